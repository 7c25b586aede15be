#include "TaxForm_Slip_T4FHSA_tab1.h"
#include "SlipPages.h"
#include "TaxData_Slip_T4FHSA.h"
#include "ui_TaxForm_Slip_T4FHSA_tab1.h"
#include <memory>

TaxForm_Slip_T4FHSA_tab1::TaxForm_Slip_T4FHSA_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_Slip_T4FHSA_tab1::TaxForm_Slip_T4FHSA_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

TaxForm_Slip_T4FHSA_tab1::~TaxForm_Slip_T4FHSA_tab1() { delete m_ui; }

void TaxForm_Slip_T4FHSA_tab1::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_Slip_T4FHSA_tab1>();
    ui->setupUi(this);
    m_ui = ui.release();
    SlipPages::connectDeleteButton(this);
}

void TaxForm_Slip_T4FHSA_tab1::AssociateFormData()
{
    auto* slip = dynamic_cast<TaxData_Slip_T4FHSA*>(form());
    if (!slip)
        return;
    bindText(m_ui->box_name, slip->box_name);
    bindAmount(m_ui->box_18, slip->box_18);
    bindAmount(m_ui->box_20, slip->box_20);
    bindAmount(m_ui->box_22, slip->box_22);
    bindCheck(m_ui->box_26_is_bene, slip->box_26_is_bene);
    bindAmount(m_ui->box_24, slip->box_24);
    bindAmount(m_ui->box_26, slip->box_26);
    bindAmount(m_ui->box_28, slip->box_28);
    bindAmount(m_ui->box_30, slip->box_30);
    bindAmount(m_ui->box_32, slip->box_32);
    bindAmount(m_ui->box_34, slip->box_34);
    bindAmount(m_ui->box_36, slip->box_36);
    bindAmount(m_ui->box_38, slip->box_38);
}
