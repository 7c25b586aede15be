#include "TaxForm_Slip_T4E_tab1.h"
#include "SlipPages.h"
#include "TaxData_Slip_T4E.h"
#include "ui_TaxForm_Slip_T4E_tab1.h"
#include <memory>

TaxForm_Slip_T4E_tab1::TaxForm_Slip_T4E_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_Slip_T4E_tab1::TaxForm_Slip_T4E_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

TaxForm_Slip_T4E_tab1::~TaxForm_Slip_T4E_tab1() { delete m_ui; }

void TaxForm_Slip_T4E_tab1::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_Slip_T4E_tab1>();
    ui->setupUi(this);
    m_ui = ui.release();
    SlipPages::connectDeleteButton(this);
}

void TaxForm_Slip_T4E_tab1::AssociateFormData()
{
    auto* slip = dynamic_cast<TaxData_Slip_T4E*>(form());
    if (!slip)
        return;
    bindText(m_ui->box_title, slip->box_title);
    bindCheck(m_ui->box_IsIndian, slip->box_IsIndian);
    m_ui->box_7->m_decimals = 4;
    bindAmount(m_ui->box_7, slip->box_7);
    bindAmount(m_ui->box_14, slip->box_14);
    bindAmount(m_ui->box_15, slip->box_15);
    bindAmount(m_ui->box_17, slip->box_17);
    bindAmount(m_ui->box_18, slip->box_18);
    bindAmount(m_ui->box_20, slip->box_20);
    bindAmount(m_ui->box_21, slip->box_21);
    bindAmount(m_ui->box_22, slip->box_22);
    bindAmount(m_ui->box_23, slip->box_23);
    bindAmount(m_ui->box_24, slip->box_24);
    bindAmount(m_ui->box_30, slip->box_30);
    bindAmount(m_ui->box_30_F23210, slip->box_30_F23210);
    bindAmount(m_ui->box_33, slip->box_33);
    bindAmount(m_ui->box_36, slip->box_36);
    bindAmount(m_ui->box_37, slip->box_37);
}
