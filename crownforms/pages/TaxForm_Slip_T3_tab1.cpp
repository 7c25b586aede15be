#include "TaxForm_Slip_T3_tab1.h"
#include "SlipPages.h"
#include "TaxData_Slip_T3.h"
#include "ui_TaxForm_Slip_T3_tab1.h"
#include <memory>

TaxForm_Slip_T3_tab1::TaxForm_Slip_T3_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_Slip_T3_tab1::TaxForm_Slip_T3_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

TaxForm_Slip_T3_tab1::~TaxForm_Slip_T3_tab1() { delete m_ui; }

void TaxForm_Slip_T3_tab1::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_Slip_T3_tab1>();
    ui->setupUi(this);
    m_ui = ui.release();
    SlipPages::connectDeleteButton(this);
}

void TaxForm_Slip_T3_tab1::AssociateFormData()
{
    auto* slip = dynamic_cast<TaxData_Slip_T3*>(form());
    if (!slip)
        return;
    bindText(m_ui->box_name, slip->box_name);
    bindText(m_ui->box_curcy_name, slip->box_curcy_name);
    m_ui->box_curcy_rate->m_decimals = 4;
    bindAmount(m_ui->box_curcy_rate, slip->box_curcy_rate);
    bindCheck(m_ui->box_bOverwritePercentIfShared, slip->box_bOverwritePercentIfShared);
    m_ui->box_percent->m_decimals = 4;
    bindAmount(m_ui->box_percent, slip->box_percent);
    bindAmount(m_ui->box_21, slip->box_21);
    bindAmount(m_ui->box_21_percent, slip->box_21_percent);
    bindCheck(m_ui->box_21_5365, slip->box_21_5365);
    bindAmount(m_ui->box_22, slip->box_22);
    bindAmount(m_ui->box_22_percent, slip->box_22_percent);
    bindAmount(m_ui->box_23, slip->box_23);
    bindAmount(m_ui->box_23_percent, slip->box_23_percent);
    bindAmount(m_ui->box_24, slip->box_24);
    bindAmount(m_ui->box_24_percent, slip->box_24_percent);
    bindCheck(m_ui->box_24_T2125, slip->box_24_T2125);
    bindAmount(m_ui->box_25, slip->box_25);
    bindAmount(m_ui->box_25_percent, slip->box_25_percent);
    bindAmount(m_ui->box_26, slip->box_26);
    bindAmount(m_ui->box_26_percent, slip->box_26_percent);
    bindCheck(m_ui->box_26_T2125, slip->box_26_T2125);
    bindCheck(m_ui->box_26_6810, slip->box_26_6810);
    bindCheck(m_ui->box_26_53650, slip->box_26_53650);
    bindAmount(m_ui->box_30, slip->box_30);
    bindAmount(m_ui->box_30_percent, slip->box_30_percent);
    bindAmount(m_ui->box_31, slip->box_31);
    bindAmount(m_ui->box_31_percent, slip->box_31_percent);
    bindAmount(m_ui->box_32, slip->box_32);
    bindAmount(m_ui->box_32_percent, slip->box_32_percent);
    bindAmount(m_ui->box_33, slip->box_33);
    bindAmount(m_ui->box_33_percent, slip->box_33_percent);
    bindAmount(m_ui->box_34, slip->box_34);
    bindAmount(m_ui->box_34_percent, slip->box_34_percent);
    bindAmount(m_ui->box_35, slip->box_35);
    bindAmount(m_ui->box_35_percent, slip->box_35_percent);
    bindAmount(m_ui->box_37, slip->box_37);
    bindAmount(m_ui->box_37_percent, slip->box_37_percent);
    bindAmount(m_ui->box_38, slip->box_38);
    bindAmount(m_ui->box_38_percent, slip->box_38_percent);
    bindAmount(m_ui->box_39, slip->box_39);
    bindAmount(m_ui->box_39_percent, slip->box_39_percent);
    bindAmount(m_ui->box_49, slip->box_49);
    bindAmount(m_ui->box_49_percent, slip->box_49_percent);
    bindAmount(m_ui->box_50, slip->box_50);
    bindAmount(m_ui->box_50_percent, slip->box_50_percent);
    bindAmount(m_ui->box_51, slip->box_51);
    bindAmount(m_ui->box_51_percent, slip->box_51_percent);
    bindAmount(m_ui->box_55, slip->box_55);
    bindAmount(m_ui->box_55_percent, slip->box_55_percent);
    bindAmount(m_ui->box_57, slip->box_57);
    bindAmount(m_ui->box_57_percent, slip->box_57_percent);
    bindAmount(m_ui->box_59, slip->box_59);
    bindAmount(m_ui->box_59_percent, slip->box_59_percent);
}
