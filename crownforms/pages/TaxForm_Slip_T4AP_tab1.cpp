#include "TaxForm_Slip_T4AP_tab1.h"
#include "SlipPages.h"
#include "TaxData_Slip_T4AP.h"
#include "ui_TaxForm_Slip_T4AP_tab1.h"
#include <memory>

TaxForm_Slip_T4AP_tab1::TaxForm_Slip_T4AP_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_Slip_T4AP_tab1::TaxForm_Slip_T4AP_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

TaxForm_Slip_T4AP_tab1::~TaxForm_Slip_T4AP_tab1() { delete m_ui; }

void TaxForm_Slip_T4AP_tab1::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_Slip_T4AP_tab1>();
    ui->setupUi(this);
    m_ui = ui.release();
    SlipPages::connectDeleteButton(this);
}

void TaxForm_Slip_T4AP_tab1::AssociateFormData()
{
    auto* slip = dynamic_cast<TaxData_Slip_T4AP*>(form());
    if (!slip)
        return;
    bindText(m_ui->box_title, slip->box_title);
    bindChoice(m_ui->box_IsCPP, slip->box_IsCPP);
    bindCheck(m_ui->box_IsIndian, slip->box_IsIndian);
    bindAmount(m_ui->box_14, slip->box_14);
    bindCheck(m_ui->box_FirstYearRetirement, slip->box_FirstYearRetirement);
    bindAmount(m_ui->box_15, slip->box_15);
    bindAmount(m_ui->box_16, slip->box_16);
    bindAmount(m_ui->box_17, slip->box_17);
    bindAmount(m_ui->box_18, slip->box_18);
    bindAmount(m_ui->box_19, slip->box_19);
    bindCheck(m_ui->box_ws_overwrite20, slip->box_ws_overwrite20);
    bindAmount(m_ui->box_20, slip->box_20);
    m_ui->box_21->m_decimals = 0;
    bindAmount(m_ui->box_21, slip->box_21);
    bindAmount(m_ui->box_22, slip->box_22);
    bindAmount(m_ui->box_qc_tax, slip->box_qc_tax);
    m_ui->box_23->m_decimals = 0;
    bindAmount(m_ui->box_23, slip->box_23);
}
