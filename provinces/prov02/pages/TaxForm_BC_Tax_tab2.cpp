#include "TaxForm_BC_Tax_tab2.h"
#include "TaxData_BC_Tax.h"
#include "WS58440_DisabilitySelf_tab1.h"
#include "WS58480_DisabilityDepTransfer_tab1.h"
#include "WS58600_tab1.h"
#include "WSAdoptionExpense_tab1.h"
#include "ui_TaxForm_BC_Tax_tab2.h"
#include <memory>

TaxForm_BC_Tax_tab2::TaxForm_BC_Tax_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_BC_Tax_tab2::TaxForm_BC_Tax_tab2(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_BC_Tax_tab2::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_BC_Tax_tab2>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_BC_Tax_tab2::~TaxForm_BC_Tax_tab2() { delete m_ui; }

void TaxForm_BC_Tax_tab2::AssociateFormData()
{
    auto* f = dynamic_cast<TaxData_BC_Tax*>(m_form);
    if (!f)
        return;
    m_ui->fld_adoption->setLineId(58330);
    m_ui->fld_adoption->setToolTip(tr("Please enter adoption expenses from federal field 31300."));
    m_ui->fld_disability->setLineId(58440);
    m_ui->fld_disability_transfer->setLineId(58480);
    m_ui->fld_5860->setLineId(58600);
    bindAmount(m_ui->fld_after_58160_1, f->fld_after_58160_1);
    bindAmount(m_ui->fld_cpp_emp, f->fld_cpp_emp);
    bindAmount(m_ui->fld_cpp_self, f->fld_cpp_self);
    bindAmount(m_ui->fld_ei, f->fld_ei);
    bindAmount(m_ui->fld_5829, f->fld_5829);
    bindAmount(m_ui->fld_5830, f->fld_5830);
    bindAmount(m_ui->fld_5845, f->fld_5845);
    bindAmount(m_ui->fld_after_58305, f->fld_after_58305);
    bindShownAmount(m_ui->fld_after_58305_1, f->fld_after_58305);
    bindAmount(m_ui->fld_adoption, f->fld_adoption);
    bindAmount(m_ui->fld_b4_58360, f->fld_b4_58360);
    bindAmount(m_ui->fld_pension_inc, f->fld_pension_inc);
    bindAmount(m_ui->fld_b4_58440, f->fld_b4_58440);
    bindCheck(m_ui->fld_5844_fld_ws5844_claim, f->fld_5844.fld_bClaim);
    bindAmount(m_ui->fld_disability, f->fld_disability);
    bindAmount(m_ui->fld_disability_transfer, f->fld_disability_transfer);
    bindAmount(m_ui->fld_after_58480, f->fld_after_58480);
    bindAmount(m_ui->fld_studentloan, f->fld_studentloan);
    bindAmount(m_ui->fld_tuition, f->fld_tuition);
    bindAmount(m_ui->fld_5860, f->fld_5860);
    bindAmount(m_ui->fld_spouse_transfer, f->fld_spouse_transfer);
    bindAmount(m_ui->fld_b4_med, f->fld_b4_med);
    bindAmount(m_ui->fld_medexpense, f->fld_medexpense);
    bindAmount(m_ui->fld_F23600, f->fld_F23600);
    bindAmount(m_ui->fld_3PcntF23600, f->fld_3PcntF23600);
    bindAmount(m_ui->fld_after_5868, f->fld_after_5868);
    bindAmount(m_ui->fld_before_5872, f->fld_before_5872);
    bindAmount(m_ui->fld_5872, f->fld_5872);
    bindAmount(m_ui->fld_5876, f->fld_5876);
    bindShownAmount(m_ui->fld_5876_1, f->fld_5876);
    bindAmount(m_ui->fld_5880, f->fld_5880);
    m_ui->fld_nonref_rate->m_decimals = 4;
    bindAmount(m_ui->fld_nonref_rate, f->fld_nonref_rate);
    bindAmount(m_ui->fld_5884, f->fld_5884);
    bindAmount(m_ui->fld_5896, f->fld_5896);
    bindAmount(m_ui->fld_after5896, f->fld_after5896);
    bindCheck(m_ui->fld_bSpouseHasFarmingIncome, f->fld_bSpouseHasFarmingIncome);
    bindAmount(m_ui->fld_5898a, f->fld_5898a);
    bindAmount(m_ui->fld_5898, f->fld_5898);
    bindAmount(m_ui->fld_6150, f->fld_6150);
}

PpgWizardPage* TaxForm_BC_Tax_tab2::getWorksheetEditDlg(int line, long, QString& title)
{
    auto* f = dynamic_cast<TaxData_BC_Tax*>(m_form);
    if (!f)
        return nullptr;
    switch (line) {
    case 58330:
        title = tr("BC Adoption Amount Worksheet");
        return new WSAdoptionExpense_tab1(&f->fld_ws58330, f, this);
    case 58440: return new WS58440_DisabilitySelf_tab1(&f->fld_5844, f, this);
    case 58600: return new WS58600_tab1(&f->fld_ws_58600, f, this);
    default: return nullptr;
    }
}

int TaxForm_BC_Tax_tab2::getWorksheetEditDlg(int line, long, QString&, std::list<PpgWizardPage*>& pages)
{
    auto* f = dynamic_cast<TaxData_BC_Tax*>(m_form);
    if (!f || line != 58480)
        return int(pages.size());
    return WS58480_DisabilityDepTransfer_tab1::appendGroup(
        {&f->fld_5848_dep1, &f->fld_5848_dep2, &f->fld_5848_dep3, &f->fld_5848_dep4, &f->fld_5848_dep5}, f, this,
        pages);
}
