#include "TaxForm_Sch5_tab1.h"
#include "DependantInfoStruct.h"
#include "TaxData_Sch5.h"
#include "ui_TaxForm_Sch5_tab1.h"

TaxForm_Sch5_tab1::TaxForm_Sch5_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_Sch5_tab1::TaxForm_Sch5_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(title, form, parent)
{
    setupLayout();
}

TaxForm_Sch5_tab1::~TaxForm_Sch5_tab1() { delete m_ui; }

void TaxForm_Sch5_tab1::setupLayout()
{
    m_ui = new Ui::TaxForm_Sch5_tab1;
    m_ui->setupUi(this);
}

void TaxForm_Sch5_tab1::AssociateFormData()
{
    // The lists are filled once, before they are bound, so filling writes no field. A return
    // without a dependant list still gets the empty entry.
    DependantInfoStruct none;
    const DependantInfoStruct* deps = m_form && m_form->GetDepInfo() ? m_form->GetDepInfo() : &none;
    for (StyledComboBox* list : {m_ui->fld_idxDep, m_ui->fld_idxInfirmDep1, m_ui->fld_idxInfirmDep2, m_ui->fld_idxInfirmDep3})
        deps->FillComboBox(list, nullptr);
    SameNameBindingPage::AssociateFormData();
}

void TaxForm_Sch5_tab1::GetDataFromDoc()
{
    SameNameBindingPage::GetDataFromDoc();
    auto* schedule = dynamic_cast<TaxData_Sch5*>(m_form);
    if (!schedule)
        return;
    m_ui->fld_ws_303_apply->setEnabled(schedule->m_bCanClaimSpouse);
    m_ui->fld_ws_5109_apply->setEnabled(schedule->m_bCanClaimSpouse);
    m_ui->fld_InfirmDep_claim_1->setEnabled(schedule->fld_InfirmDep_overwrite_1.isChecked());
    m_ui->fld_InfirmDep_claim_2->setEnabled(schedule->fld_InfirmDep_overwrite_2.isChecked());
    m_ui->fld_InfirmDep_claim_3->setEnabled(schedule->fld_InfirmDep_overwrite_3.isChecked());
}
