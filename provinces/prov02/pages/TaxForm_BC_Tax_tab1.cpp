#include "TaxForm_BC_Tax_tab1.h"
#include "TaxData_BC_Tax.h"
#include "WSAgeAmount_tab1.h"
#include "WSInfirmDepAmt_Dep.h"
#include "ui_TaxForm_BC_Tax_tab1.h"
#include <memory>

TaxForm_BC_Tax_tab1::TaxForm_BC_Tax_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_BC_Tax_tab1::TaxForm_BC_Tax_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_BC_Tax_tab1::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_BC_Tax_tab1>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_BC_Tax_tab1::~TaxForm_BC_Tax_tab1() { delete m_ui; }

void TaxForm_BC_Tax_tab1::AssociateFormData()
{
    auto* f = dynamic_cast<TaxData_BC_Tax*>(m_form);
    if (!f)
        return;
    m_ui->fld_age_amount->setLineId(58080);
    m_ui->fld_5817->setLineId(58175);
    bindAmount(m_ui->fld_t1_260, f->fld_t1_260);
    bindAmount(m_ui->fld_t1_260_again, f->fld_t1_260_again);
    bindAmount(m_ui->fld_basic_inc, f->fld_basic_inc);
    bindAmount(m_ui->fld_margin_inc, f->fld_margin_inc);
    m_ui->fld_rate->m_decimals = 4;
    bindAmount(m_ui->fld_rate, f->fld_rate);
    bindAmount(m_ui->fld_margin_tax, f->fld_margin_tax);
    bindAmount(m_ui->fld_base_tax, f->fld_base_tax);
    bindAmount(m_ui->fld_total_tax, f->fld_total_tax);
    bindAmount(m_ui->fld_base_amount, f->fld_base_amount);
    bindAmount(m_ui->fld_age_amount, f->fld_age_amount);
    bindAmount(m_ui->fld_11_a, f->m_spouseBase);
    bindAmount(m_ui->fld_Spouse236FromT1, f->fld_Spouse236FromT1);
    bindAmount(m_ui->fld_spouse_amount, f->fld_spouse_amount);
    bindShownAmount(m_ui->fld_spouse_amount_1, f->fld_spouse_amount);
    bindAmount(m_ui->fld_dep_base_amt, f->fld_dep_base_amt);
    bindAmount(m_ui->fld_Dep236FromT1, f->fld_Dep236FromT1);
    bindAmount(m_ui->fld_dep_amount, f->fld_dep_amount);
    bindShownAmount(m_ui->fld_dep_amount_1, f->fld_dep_amount);
    bindAmount(m_ui->fld_5817, f->fld_5817);
    bindAmount(m_ui->fld_after_58160, f->fld_after_58160);
}

PpgWizardPage* TaxForm_BC_Tax_tab1::getWorksheetEditDlg(int line, long, QString& title)
{
    auto* f = dynamic_cast<TaxData_BC_Tax*>(m_form);
    if (!f || line != 58080)
        return nullptr;
    title = tr("BC Age Amount Details");
    return new WSAgeAmount_tab1(&f->m_ageWorksheet, f, this);
}

int TaxForm_BC_Tax_tab1::getWorksheetEditDlg(int line, long, QString&, std::list<PpgWizardPage*>& pages)
{
    auto* f = dynamic_cast<TaxData_BC_Tax*>(m_form);
    if (!f || line != 58175)
        return int(pages.size());
    // The eligible dependant's (or the spouse's) slot first, then the three infirm dependants of
    // Schedule 5, whose dependants are chosen there.
    return WSInfirmDepAmt_Dep::appendCaregiverGroup(&f->fld_5817_dep0, tr("Eligible dependant or spouse"),
                                                    {&f->fld_5817_dep1, &f->fld_5817_dep2, &f->fld_5817_dep3}, f,
                                                    this, pages);
}
