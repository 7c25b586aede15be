#include "TaxForm_Slip_T4PS_tab1.h"
#include "SlipPages.h"
#include "TaxData_Slip_T4PS.h"
#include "ui_TaxForm_Slip_T4PS_tab1.h"
#include <memory>

TaxForm_Slip_T4PS_tab1::TaxForm_Slip_T4PS_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_Slip_T4PS_tab1::TaxForm_Slip_T4PS_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

TaxForm_Slip_T4PS_tab1::~TaxForm_Slip_T4PS_tab1() { delete m_ui; }

void TaxForm_Slip_T4PS_tab1::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_Slip_T4PS_tab1>();
    ui->setupUi(this);
    m_ui = ui.release();
    SlipPages::connectDeleteButton(this);
}

void TaxForm_Slip_T4PS_tab1::AssociateFormData()
{
    auto* slip = dynamic_cast<TaxData_Slip_T4PS*>(form());
    if (!slip)
        return;
    bindText(m_ui->box_name, slip->box_name);
    bindAmount(m_ui->box_24, slip->box_24);
    bindAmount(m_ui->box_25, slip->box_25);
    bindAmount(m_ui->box_26, slip->box_26);
    bindAmount(m_ui->box_30, slip->box_30);
    bindAmount(m_ui->box_31, slip->box_31);
    bindAmount(m_ui->box_32, slip->box_32);
    bindCheck(m_ui->box_ws_bBox34Prd1, slip->box_ws_bBox34Prd1);
    bindAmount(m_ui->box_34, slip->box_34);
    bindAmount(m_ui->box_35, slip->box_35);
    bindAmount(m_ui->box_36, slip->box_36);
    bindAmount(m_ui->box_37, slip->box_37);
    bindAmount(m_ui->box_38, slip->box_38);
    bindAmount(m_ui->box_39, slip->box_39);
    bindAmount(m_ui->box_41, slip->box_41);
}
