#include "TaxForm_Slip_T4_tab1.h"
#include "SlipPages.h"
#include "TaxData_Slip_T4.h"
#include "ui_TaxForm_Slip_T4_tab1.h"
#include <memory>

TaxForm_Slip_T4_tab1::TaxForm_Slip_T4_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_Slip_T4_tab1::TaxForm_Slip_T4_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

TaxForm_Slip_T4_tab1::~TaxForm_Slip_T4_tab1() { delete m_ui; }

void TaxForm_Slip_T4_tab1::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_Slip_T4_tab1>();
    ui->setupUi(this);
    m_ui = ui.release();
    SlipPages::connectDeleteButton(this);
}

void TaxForm_Slip_T4_tab1::AssociateFormData()
{
    auto* slip = dynamic_cast<TaxData_Slip_T4*>(form());
    if (!slip)
        return;
    bindText(m_ui->box_name, slip->box_name);
    m_ui->box_prov->LoadProvs();
    bindList(m_ui->box_prov, slip->box_prov);
    bindCheck(m_ui->box_40percent_control, slip->box_40percent_control);
    bindAmount(m_ui->box_14, slip->box_14);
    bindAmount(m_ui->box_16, slip->box_16);
    bindAmount(m_ui->box_16A, slip->box_16A);
    bindAmount(m_ui->box_17, slip->box_17);
    bindAmount(m_ui->box_17A, slip->box_17A);
    bindAmount(m_ui->box_18, slip->box_18);
    bindAmount(m_ui->box_20, slip->box_20);
    bindAmount(m_ui->box_22, slip->box_22);
    bindAmount(m_ui->box_tax_quebec, slip->box_tax_quebec);
    bindAmount(m_ui->box_24, slip->box_24);
    bindCheck(m_ui->box_ei_exempted, slip->box_ei_exempted);
    bindAmount(m_ui->box_26, slip->box_26);
    bindCheck(m_ui->box_cpp_exempted, slip->box_cpp_exempted);
    bindCheck(m_ui->box_bOverwrite_box_24, slip->box_bOverwrite_box_24);
    bindCheck(m_ui->box_bOverwrite_box_26, slip->box_bOverwrite_box_26);
    bindChoice(m_ui->box_29, slip->box_29);
    bindAmount(m_ui->box_29_code11_grossincome, slip->box_29_code11_grossincome);
    bindAmount(m_ui->box_29_code12_grossincome, slip->box_29_code12_grossincome);
    bindAmount(m_ui->box_29_code13_grossincome, slip->box_29_code13_grossincome);
    bindAmount(m_ui->box_30, slip->box_30);
    bindAmount(m_ui->box_31, slip->box_31);
    bindAmount(m_ui->box_39, slip->box_39);
    bindAmount(m_ui->box_41, slip->box_41);
    bindChoice(m_ui->box_31_iForZoneAorB, slip->box_31_iForZoneAorB);
    bindAmount(m_ui->box_42, slip->box_42);
    bindAmount(m_ui->box_43, slip->box_43);
    bindAmount(m_ui->box_44, slip->box_44);
    bindText(m_ui->box_45, slip->box_45);
    bindAmount(m_ui->box_46, slip->box_46);
    bindAmount(m_ui->box_46_government, slip->box_46_government);
    bindAmount(m_ui->box_52, slip->box_52);
    bindAmount(m_ui->box_55, slip->box_55);
    bindAmount(m_ui->box_66, slip->box_66);
    bindAmount(m_ui->box_67, slip->box_67);
    bindAmount(m_ui->box_71, slip->box_71);
    bindAmount(m_ui->box_77, slip->box_77);
    bindCheck(m_ui->box_fisher_related, slip->box_fisher_related);
    bindCheck(m_ui->box_85_claimed, slip->box_85_claimed);
    bindAmount(m_ui->box_85, slip->box_85);
    bindAmount(m_ui->box_87, slip->box_87);
    bindAmount(m_ui->box_88, slip->box_88);
    bindAmount(m_ui->box_90, slip->box_90);
    bindAmount(m_ui->box_91, slip->box_91);
    bindAmount(m_ui->box_92, slip->box_92);
}

void TaxForm_Slip_T4_tab1::GetDataFromDoc()
{
    BaseTaxPage::GetDataFromDoc();
    auto* slip = dynamic_cast<TaxData_Slip_T4*>(form());
    if (!slip)
        return;
    // The slip's own calculation clears or fills what is disabled here; the page only keeps
    // the user from typing into it.
    const bool quebec = slip->box_prov.value == PROV_QC;
    m_ui->box_tax_quebec->setEnabled(quebec);
    m_ui->box_17->setEnabled(quebec);
    m_ui->box_55->setEnabled(quebec);
    m_ui->box_24->setEnabled(slip->box_bOverwrite_box_24.isChecked());
    m_ui->box_26->setEnabled(slip->box_bOverwrite_box_26.isChecked());
    m_ui->box_bOverwrite_box_26->setEnabled(!slip->box_cpp_exempted.isChecked());
    if (!slip->box_cpp_exempted.isChecked()) {
        m_ui->box_16->setEnabled(true);
        m_ui->box_17->setEnabled(quebec);
    }
    m_ui->box_bOverwrite_box_24->setEnabled(!slip->box_ei_exempted.isChecked());
    const int code = slip->box_29.value;
    m_ui->box_29_code11_grossincome->setEnabled(code == 0);
    m_ui->box_29_code12_grossincome->setEnabled(code == 1);
    m_ui->box_29_code13_grossincome->setEnabled(code == 2);
}
