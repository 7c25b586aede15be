#include "TaxForm_ON_Tax_tab3.h"
#include "TaxData_ON_Tax.h"
#include "ui_TaxForm_ON_Tax_tab3.h"
#include <memory>

TaxForm_ON_Tax_tab3::TaxForm_ON_Tax_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_ON_Tax_tab3::TaxForm_ON_Tax_tab3(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_ON_Tax_tab3::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_ON_Tax_tab3>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_ON_Tax_tab3::~TaxForm_ON_Tax_tab3() { delete m_ui; }

void TaxForm_ON_Tax_tab3::AssociateFormData()
{
    auto* f = dynamic_cast<TaxData_ON_Tax*>(m_form);
    if (!f)
        return;
    bindAmount(m_ui->fld_after_61540_1, f->fld_after_61540_1);
    bindAmount(m_ui->fld_after_61540_2, f->fld_after_61540_2);
    bindAmount(m_ui->fld_Line49, f->fld_Line49);
    bindAmount(m_ui->fld_ForSurtax, f->fld_ForSurtax);
    bindShownAmount(m_ui->fld_ForSutax_1, f->fld_ForSurtax);
    bindAmount(m_ui->fld_SurTax_1, f->fld_SurTax_1);
    bindShownAmount(m_ui->fld_ForSutax_2, f->fld_ForSurtax);
    bindAmount(m_ui->fld_SurTax_2, f->fld_SurTax_2);
    bindAmount(m_ui->fld_SurTax_Total, f->fld_SurTax_Total);
    bindShownAmount(m_ui->fld_SurTax_Total_1, f->fld_SurTax_Total);
    bindAmount(m_ui->fld_after_SurTax, f->fld_after_SurTax);
    bindAmount(m_ui->fld_61520_1, f->fld_61520_1);
    bindAmount(m_ui->fld_after_6152, f->fld_after_6152);
    bindAmount(m_ui->fld_TaxFromT691, f->fld_TaxFromT691);
    bindAmount(m_ui->fld_after_TaxFromT691, f->fld_after_TaxFromT691);
    bindAmount(m_ui->fld_basic_reduction, f->fld_basic_reduction);
    m_ui->fld_NumOfDepChildren->m_decimals = 0;
    bindAmount(m_ui->fld_NumOfDepChildren, f->fld_NumOfDepChildren);
    bindCheck(m_ui->fld_6269_overwrite, f->fld_6269_overwrite);
    bindAmount(m_ui->fld_DepChildren_Deduction, f->fld_DepChildren_Deduction);
    m_ui->fld_NumOfDisabledDep->m_decimals = 0;
    bindAmount(m_ui->fld_NumOfDisabledDep, f->fld_NumOfDisabledDep);
    bindCheck(m_ui->fld_6097_overwrite, f->fld_6097_overwrite);
    bindAmount(m_ui->fld_DisabledDep_Deduction, f->fld_DisabledDep_Deduction);
    bindAmount(m_ui->fld_Temp64, f->fld_Temp64);
    bindShownAmount(m_ui->fld_Temp64_1, f->fld_Temp64);
    bindAmount(m_ui->fld_Temp65, f->fld_Temp65);
    bindAmount(m_ui->fld_AfterT691_1, f->fld_AfterT691_1);
    bindAmount(m_ui->fld_reduction_claimed, f->fld_reduction_claimed);
    bindShownAmount(m_ui->fld_reduction_claimed_1, f->fld_reduction_claimed);
    bindAmount(m_ui->fld_tax_after_reduction, f->fld_tax_after_reduction);
    bindAmount(m_ui->fld_CreditFromT2036, f->fld_CreditFromT2036);
    bindAmount(m_ui->fld_after_CreditFromT2036, f->fld_after_CreditFromT2036);
}
