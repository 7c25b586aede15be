#include "TaxForm_MB_Tax_tab1.h"
#include "TaxData_MB_Tax.h"
#include "WSAdoptionExpense_tab1.h"
#include "WSAgeAmount_tab1.h"
#include "WSInfirmDepAmt_Dep.h"
#include "ui_TaxForm_MB_Tax_tab1.h"
#include <memory>

TaxForm_MB_Tax_tab1::TaxForm_MB_Tax_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_MB_Tax_tab1::TaxForm_MB_Tax_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_MB_Tax_tab1::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_MB_Tax_tab1>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_MB_Tax_tab1::~TaxForm_MB_Tax_tab1() { delete m_ui; }

void TaxForm_MB_Tax_tab1::AssociateFormData()
{
    auto* f = dynamic_cast<TaxData_MB_Tax*>(m_form);
    if (!f)
        return;
    m_ui->fld_age_amount->setLineId(58080);
    m_ui->fld_infirmdep_amount->setLineId(58200);
    m_ui->fld_adoption->setLineId(58330);
    // Without a spouse the adoption expenses are the federal ones.
    if (!f->m_bHasSpouse)
        m_ui->fld_adoption->setToolTip(tr("Please enter adoption expenses from federal field 31300."));
    bindAmount(m_ui->fld_t1_260, f->fld_t1_260);
    bindAmount(m_ui->fld_t1_260_1, f->fld_t1_260_1);
    bindAmount(m_ui->fld_basic_inc, f->fld_basic_inc);
    bindAmount(m_ui->fld_margin_inc, f->fld_margin_inc);
    m_ui->fld_rate->m_decimals = 4;
    bindAmount(m_ui->fld_rate, f->fld_rate);
    bindAmount(m_ui->fld_margin_tax, f->fld_margin_tax);
    bindAmount(m_ui->fld_base_tax, f->fld_base_tax);
    bindAmount(m_ui->fld_tax_inc_tax, f->fld_tax_inc_tax);
    bindAmount(m_ui->fld_base_amount, f->fld_base_amount);
    bindAmount(m_ui->fld_age_amount, f->fld_age_amount);
    bindAmount(m_ui->fld_spouse_base_amt, f->fld_spouse_base_amt);
    bindAmount(m_ui->fld_Spouse236FromT1, f->fld_Spouse236FromT1);
    bindAmount(m_ui->fld_spouse_amount, f->fld_spouse_amount);
    bindShownAmount(m_ui->fld_spouse_amount_1, f->fld_spouse_amount);
    bindAmount(m_ui->fld_dep_base_amt, f->fld_dep_base_amt);
    bindAmount(m_ui->fld_Dep236FromT1, f->fld_Dep236FromT1);
    bindAmount(m_ui->fld_dep_amount, f->fld_dep_amount);
    bindShownAmount(m_ui->fld_dep_amount_1, f->fld_dep_amount);
    bindAmount(m_ui->fld_infirmdep_amount, f->fld_infirmdep_amount);
    bindAmount(m_ui->fld_after_58200, f->fld_after_58200);
    bindAmount(m_ui->fld_cpp_emp, f->fld_cpp_emp);
    bindAmount(m_ui->fld_cpp_self, f->fld_cpp_self);
    bindAmount(m_ui->fld_ei, f->fld_ei);
    bindAmount(m_ui->fld_5829, f->fld_5829);
    bindAmount(m_ui->fld_5830, f->fld_5830);
    bindAmount(m_ui->fld_5845, f->fld_5845);
    bindAmount(m_ui->fld_5839, f->fld_5839);
    bindAmount(m_ui->fld_5841, f->fld_5841);
    bindAmount(m_ui->fld_adoption, f->fld_adoption);
    bindAmount(m_ui->fld_after_58330, f->fld_after_58330);
    bindShownAmount(m_ui->fld_after_58330_1, f->fld_after_58330);
    bindAmount(m_ui->fld_b4_58360, f->fld_b4_58360);
}

PpgWizardPage* TaxForm_MB_Tax_tab1::getWorksheetEditDlg(int line, long, QString&)
{
    auto* f = dynamic_cast<TaxData_MB_Tax*>(m_form);
    if (!f)
        return nullptr;
    switch (line) {
    case 58080: return new WSAgeAmount_tab1(&f->fld_5808, f, this);
    case 58330: return new WSAdoptionExpense_tab1(&f->fld_ws58330, f, this);
    default: return nullptr;
    }
}

int TaxForm_MB_Tax_tab1::getWorksheetEditDlg(int line, long, QString&, std::list<PpgWizardPage*>& pages)
{
    auto* f = dynamic_cast<TaxData_MB_Tax*>(m_form);
    if (!f || line != 58200)
        return int(pages.size());
    // Manitoba chooses its infirm dependants here, on its own worksheets.
    for (CWSInfirmDepAmtData* sheet : {&f->fld_5820_dep1, &f->fld_5820_dep2, &f->fld_5820_dep3}) {
        auto* page = new WSInfirmDepAmt_Dep(sheet, f, this);
        page->setCanSelDep(true);
        pages.push_back(page);
    }
    return int(pages.size());
}
