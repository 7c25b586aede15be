#include "TaxForm_Slip_T2202_tab1.h"
#include "SlipPages.h"
#include "TaxData_Slip_T2202.h"
#include "ui_TaxForm_Slip_T2202_tab1.h"
#include <memory>

TaxForm_Slip_T2202_tab1::TaxForm_Slip_T2202_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_Slip_T2202_tab1::TaxForm_Slip_T2202_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

TaxForm_Slip_T2202_tab1::~TaxForm_Slip_T2202_tab1() { delete m_ui; }

void TaxForm_Slip_T2202_tab1::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_Slip_T2202_tab1>();
    ui->setupUi(this);
    m_ui = ui.release();
    SlipPages::connectDeleteButton(this);
}

void TaxForm_Slip_T2202_tab1::AssociateFormData()
{
    auto* slip = dynamic_cast<TaxData_Slip_T2202*>(form());
    if (!slip)
        return;
    bindText(m_ui->box_name, slip->box_name);
    bindText(m_ui->box_11, slip->box_11);
    bindText(m_ui->box_12, slip->box_12);
    bindText(m_ui->box_course, slip->box_course);
    bindText(m_ui->box_14, slip->box_14);
    bindText(m_ui->box_15, slip->box_15);
    bindText(m_ui->box_From_1, slip->box_From_1);
    bindText(m_ui->box_To_1, slip->box_To_1);
    bindAmount(m_ui->box_MonthPT_1, slip->box_MonthPT_1);
    bindAmount(m_ui->box_MonthFT_1, slip->box_MonthFT_1);
    m_ui->box_Fee_1->m_decimals = 2;
    bindAmount(m_ui->box_Fee_1, slip->box_Fee_1);
    bindText(m_ui->box_From_2, slip->box_From_2);
    bindText(m_ui->box_To_2, slip->box_To_2);
    bindAmount(m_ui->box_MonthPT_2, slip->box_MonthPT_2);
    bindAmount(m_ui->box_MonthFT_2, slip->box_MonthFT_2);
    m_ui->box_Fee_2->m_decimals = 2;
    bindAmount(m_ui->box_Fee_2, slip->box_Fee_2);
    bindText(m_ui->box_From_3, slip->box_From_3);
    bindText(m_ui->box_To_3, slip->box_To_3);
    bindAmount(m_ui->box_MonthPT_3, slip->box_MonthPT_3);
    bindAmount(m_ui->box_MonthFT_3, slip->box_MonthFT_3);
    m_ui->box_Fee_3->m_decimals = 2;
    bindAmount(m_ui->box_Fee_3, slip->box_Fee_3);
    bindText(m_ui->box_From_4, slip->box_From_4);
    bindText(m_ui->box_To_4, slip->box_To_4);
    bindAmount(m_ui->box_MonthPT_4, slip->box_MonthPT_4);
    bindAmount(m_ui->box_MonthFT_4, slip->box_MonthFT_4);
    m_ui->box_Fee_4->m_decimals = 2;
    bindAmount(m_ui->box_Fee_4, slip->box_Fee_4);
    bindShownAmount(m_ui->box_TotalMonthPT, slip->box_TotalMonthPT);
    bindShownAmount(m_ui->box_TotalMonthFT, slip->box_TotalMonthFT);
    bindShownAmount(m_ui->box_TotalFee, slip->box_TotalFee);
}
