#include "TaxForm_Slip_T5_tab1.h"
#include "SlipPages.h"
#include "TaxData_Slip_T5.h"
#include "ui_TaxForm_Slip_T5_tab1.h"
#include <memory>

TaxForm_Slip_T5_tab1::TaxForm_Slip_T5_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_Slip_T5_tab1::TaxForm_Slip_T5_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

TaxForm_Slip_T5_tab1::~TaxForm_Slip_T5_tab1() { delete m_ui; }

void TaxForm_Slip_T5_tab1::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_Slip_T5_tab1>();
    ui->setupUi(this);
    m_ui = ui.release();
    SlipPages::connectDeleteButton(this);
}

void TaxForm_Slip_T5_tab1::AssociateFormData()
{
    auto* slip = dynamic_cast<TaxData_Slip_T5*>(form());
    if (!slip)
        return;
    bindText(m_ui->box_name, slip->box_name);
    bindText(m_ui->box_curcy_name, slip->box_curcy_name);
    m_ui->box_curcy_rate->m_decimals = 4;
    bindAmount(m_ui->box_curcy_rate, slip->box_curcy_rate);
    bindCheck(m_ui->box_bOverwritePercentIfShared, slip->box_bOverwritePercentIfShared);
    m_ui->box_percent->m_decimals = 4;
    bindAmount(m_ui->box_percent, slip->box_percent);
    bindAmount(m_ui->box_10, slip->box_10);
    bindShownAmount(m_ui->box_10_percent, slip->box_10_percent);
    bindAmount(m_ui->box_11, slip->box_11);
    bindShownAmount(m_ui->box_11_percent, slip->box_11_percent);
    bindAmount(m_ui->box_12, slip->box_12);
    bindShownAmount(m_ui->box_12_percent, slip->box_12_percent);
    bindShownAmount(m_ui->box_13, slip->box_13);
    bindShownAmount(m_ui->box_13_percent, slip->box_13_percent);
    bindAmount(m_ui->box_9909, slip->box_9909);
    bindShownAmount(m_ui->box_9909_percent, slip->box_9909_percent);
    bindAmount(m_ui->box_9910, slip->box_9910);
    bindShownAmount(m_ui->box_9910_percent, slip->box_9910_percent);
    bindAmount(m_ui->box_9911, slip->box_9911);
    bindShownAmount(m_ui->box_9911_percent, slip->box_9911_percent);
    bindAmount(m_ui->box_9912, slip->box_9912);
    bindShownAmount(m_ui->box_9912_percent, slip->box_9912_percent);
    bindAmount(m_ui->box_14, slip->box_14);
    bindShownAmount(m_ui->box_14_percent, slip->box_14_percent);
    bindAmount(m_ui->box_15, slip->box_15);
    bindShownAmount(m_ui->box_15_percent, slip->box_15_percent);
    bindAmount(m_ui->box_16, slip->box_16);
    bindShownAmount(m_ui->box_16_percent, slip->box_16_percent);
    bindAmount(m_ui->box_17, slip->box_17);
    bindShownAmount(m_ui->box_17_percent, slip->box_17_percent);
    bindCheck(m_ui->box_17_workorinvention, slip->box_17_workorinvention);
    bindAmount(m_ui->box_18, slip->box_18);
    bindShownAmount(m_ui->box_18_percent, slip->box_18_percent);
    bindAmount(m_ui->box_19, slip->box_19);
    bindShownAmount(m_ui->box_19_percent, slip->box_19_percent);
    bindCheck(m_ui->box_spousedeceased, slip->box_spousedeceased);
    bindAmount(m_ui->box_24, slip->box_24);
    bindShownAmount(m_ui->box_24_percent, slip->box_24_percent);
    bindAmount(m_ui->box_25, slip->box_25);
    bindShownAmount(m_ui->box_25_percent, slip->box_25_percent);
    bindAmount(m_ui->box_26, slip->box_26);
    bindShownAmount(m_ui->box_26_percent, slip->box_26_percent);
    bindAmount(m_ui->box_34, slip->box_34);
    bindShownAmount(m_ui->box_34_percent, slip->box_34_percent);
}
