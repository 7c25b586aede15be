#include "TaxForm_SK_Tax_tab1.h"
#include "TaxData_SK_Tax.h"
#include "WSAgeAmount_tab1.h"
#include "WSInfirmDepAmt_Dep.h"
#include "ui_TaxForm_SK_Tax_tab1.h"
#include <memory>

TaxForm_SK_Tax_tab1::TaxForm_SK_Tax_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_SK_Tax_tab1::TaxForm_SK_Tax_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_SK_Tax_tab1::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_SK_Tax_tab1>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_SK_Tax_tab1::~TaxForm_SK_Tax_tab1() { delete m_ui; }

void TaxForm_SK_Tax_tab1::AssociateFormData()
{
    auto* f = dynamic_cast<TaxData_SK_Tax*>(m_form);
    if (!f)
        return;
    m_ui->fld_age_amount->setLineId(58080);
    m_ui->fld_infirmdep_amount->setLineId(58200);
    m_ui->fld_rate->m_decimals = 4;
    m_ui->fld_6370->m_decimals = 0;
    bindAmount(m_ui->fld_t1_260, f->fld_t1_260);
    bindAmount(m_ui->fld_t1_260_1, f->fld_t1_260_1);
    bindAmount(m_ui->fld_basic_inc, f->fld_basic_inc);
    bindAmount(m_ui->fld_margin_inc, f->fld_margin_inc);
    bindAmount(m_ui->fld_rate, f->fld_rate);
    bindAmount(m_ui->fld_margin_tax, f->fld_margin_tax);
    bindAmount(m_ui->fld_base_tax, f->fld_base_tax);
    bindAmount(m_ui->fld_tax_inc_tax, f->fld_tax_inc_tax);
    bindAmount(m_ui->fld_base_amount, f->fld_base_amount);
    bindAmount(m_ui->fld_age_amount, f->fld_age_amount);
    // Line 11, the spouse amount's base, is a line of the form that is never stored.
    bindAmount(m_ui->fld_spouseamt_a, f->spouseBaseAmount);
    bindAmount(m_ui->fld_Spouse236FromT1, f->fld_Spouse236FromT1);
    bindAmount(m_ui->fld_spouse_amount, f->fld_spouse_amount);
    bindShownAmount(m_ui->fld_spouse_amount_1, f->fld_spouse_amount);
    bindAmount(m_ui->fld_dep_base_amt, f->fld_dep_base_amt);
    bindAmount(m_ui->fld_Dep236FromT1, f->fld_Dep236FromT1);
    bindAmount(m_ui->fld_dep_amount, f->fld_dep_amount);
    bindShownAmount(m_ui->fld_dep_amount_1, f->fld_dep_amount);
    bindAmount(m_ui->fld_infirmdep_amount, f->fld_infirmdep_amount);
    bindAmount(m_ui->fld_6370, f->fld_6370);
    bindCheck(m_ui->fld_6370_overwrite, f->fld_6370_overwrite);
    bindAmount(m_ui->fld_5821, f->fld_5821);
    bindAmount(m_ui->fld_5822, f->fld_5822);
    bindAmount(m_ui->fld_after_58220, f->fld_after_58220);
    m_ui->fld_6370->setToolTip(tr("For tax payer who has a spouse, the one with lower taxable income claim this amount."));
}

PpgWizardPage* TaxForm_SK_Tax_tab1::getWorksheetEditDlg(int line, long, QString&)
{
    auto* f = dynamic_cast<TaxData_SK_Tax*>(m_form);
    if (!f || line != 58080)
        return nullptr;
    return new WSAgeAmount_tab1(&f->fld_5808, f, this);
}

int TaxForm_SK_Tax_tab1::getWorksheetEditDlg(int line, long, QString&, std::list<PpgWizardPage*>& pages)
{
    auto* f = dynamic_cast<TaxData_SK_Tax*>(m_form);
    if (!f || line != 58200)
        return int(pages.size());
    // Saskatchewan chooses its infirm dependants here, on its own worksheets.
    for (CWSInfirmDepAmtData* sheet : {&f->fld_5820_dep1, &f->fld_5820_dep2, &f->fld_5820_dep3}) {
        auto* page = new WSInfirmDepAmt_Dep(sheet, f, this);
        page->setCanSelDep(true);
        pages.push_back(page);
    }
    return int(pages.size());
}
