#include "TaxForm_SK_Tax_tab2.h"
#include "TaxData_SK_Tax.h"
#include "WS58440_DisabilitySelf_tab1.h"
#include "WS58480_DisabilityDepTransfer_tab1.h"
#include "WSCaregiverAmt_Dep.h"
#include "ui_TaxForm_SK_Tax_tab2.h"
#include <memory>

TaxForm_SK_Tax_tab2::TaxForm_SK_Tax_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_SK_Tax_tab2::TaxForm_SK_Tax_tab2(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_SK_Tax_tab2::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_SK_Tax_tab2>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_SK_Tax_tab2::~TaxForm_SK_Tax_tab2() { delete m_ui; }

void TaxForm_SK_Tax_tab2::AssociateFormData()
{
    auto* f = dynamic_cast<TaxData_SK_Tax*>(m_form);
    if (!f)
        return;
    // Lines a schedule supplies go to that schedule.
    linkLine(m_ui->fld_58340, 58340, FORM_SK_Sch12);
    linkLine(m_ui->fld_tuition, 58560, FORM_SK_Sch11);
    linkLine(m_ui->fld_spouse_transfer, 58640, FORM_SK_Sch2);
    m_ui->fld_caregiver->setLineId(58400);
    m_ui->fld_disability->setLineId(58440);
    m_ui->fld_disability_transfer->setLineId(58480);
    bindAmount(m_ui->fld_b4_58240, f->fld_b4_58240);
    bindAmount(m_ui->fld_cpp_emp, f->fld_cpp_emp);
    bindAmount(m_ui->fld_cpp_self, f->fld_cpp_self);
    bindAmount(m_ui->fld_ei, f->fld_ei);
    bindAmount(m_ui->fld_5829, f->fld_5829);
    bindCheck(m_ui->fld_ws_b58315, f->fld_ws_b58315);
    bindAmount(m_ui->fld_58315, f->fld_58315);
    bindCheck(m_ui->fld_ws_b58316, f->fld_ws_b58316);
    bindAmount(m_ui->fld_58316, f->fld_58316);
    bindCheck(m_ui->fld_ws_b58317, f->fld_ws_b58317);
    bindAmount(m_ui->fld_58317, f->fld_58317);
    bindAmount(m_ui->fld_58340, f->fld_58340);
    bindAmount(m_ui->fld_58357, f->fld_58357);
    bindAmount(m_ui->fld_after_58357, f->fld_after_58357);
    bindShownAmount(m_ui->fld_after_58357_1, f->fld_after_58357);
    bindAmount(m_ui->fld_b4_58360, f->fld_b4_58360);
    bindAmount(m_ui->fld_pension_inc, f->fld_pension_inc);
    bindAmount(m_ui->fld_caregiver, f->fld_caregiver);
    bindAmount(m_ui->fld_b4_58440, f->fld_b4_58440);
    bindCheck(m_ui->fld_5844_fld_ws5844_claim, f->fld_5844.fld_bClaim);
    bindAmount(m_ui->fld_disability, f->fld_disability);
    bindAmount(m_ui->fld_disability_transfer, f->fld_disability_transfer);
    bindAmount(m_ui->fld_after_58480, f->fld_after_58480);
    bindAmount(m_ui->fld_studentloan, f->fld_studentloan);
    bindAmount(m_ui->fld_tuition, f->fld_tuition);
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
    bindAmount(m_ui->fld_5884, f->fld_5884);
    bindAmount(m_ui->fld_345FromS9, f->fld_345FromS9);
    bindAmount(m_ui->fld_345S9_credit, f->fld_345S9_credit);
    bindAmount(m_ui->fld_347FromS9, f->fld_347FromS9);
    bindAmount(m_ui->fld_347S9_credit, f->fld_347S9_credit);
    bindAmount(m_ui->fld_5896, f->fld_5896);
    bindShownAmount(m_ui->fld_5896_1, f->fld_5896);
    bindAmount(m_ui->fld_6150, f->fld_6150);
}

PpgWizardPage* TaxForm_SK_Tax_tab2::getWorksheetEditDlg(int line, long, QString&)
{
    auto* f = dynamic_cast<TaxData_SK_Tax*>(m_form);
    if (!f || line != 58440)
        return nullptr;
    return new WS58440_DisabilitySelf_tab1(&f->fld_5844, f, this);
}

int TaxForm_SK_Tax_tab2::getWorksheetEditDlg(int line, long, QString&, std::list<PpgWizardPage*>& pages)
{
    auto* f = dynamic_cast<TaxData_SK_Tax*>(m_form);
    if (!f)
        return int(pages.size());
    if (line == 58400) {
        for (CWSCaregiverAmtData* sheet : {&f->fld_5840_dep1, &f->fld_5840_dep2, &f->fld_5840_dep3})
            pages.push_back(new WSCaregiverAmt_Dep(sheet, f, this));
        return int(pages.size());
    }
    if (line != 58480)
        return int(pages.size());
    return WS58480_DisabilityDepTransfer_tab1::appendGroup({&f->fld_5848_dep1, &f->fld_5848_dep2, &f->fld_5848_dep3}, f,
                                                           this, pages);
}
