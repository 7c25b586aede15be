#include "TaxForm_Slip_T4ARCA_tab1.h"
#include "SlipPages.h"
#include "TaxData_Slip_T4ARCA.h"
#include "ui_TaxForm_Slip_T4ARCA_tab1.h"
#include <memory>

TaxForm_Slip_T4ARCA_tab1::TaxForm_Slip_T4ARCA_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_Slip_T4ARCA_tab1::TaxForm_Slip_T4ARCA_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

TaxForm_Slip_T4ARCA_tab1::~TaxForm_Slip_T4ARCA_tab1() { delete m_ui; }

void TaxForm_Slip_T4ARCA_tab1::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_Slip_T4ARCA_tab1>();
    ui->setupUi(this);
    m_ui = ui.release();
    SlipPages::connectDeleteButton(this);
}

void TaxForm_Slip_T4ARCA_tab1::AssociateFormData()
{
    auto* slip = dynamic_cast<TaxData_Slip_T4ARCA*>(form());
    if (!slip)
        return;
    bindText(m_ui->box_name, slip->box_name);
    m_ui->box_12->m_decimals = 2;
    bindAmount(m_ui->box_12, slip->box_12);
    m_ui->box_14->m_decimals = 2;
    bindAmount(m_ui->box_14, slip->box_14);
    m_ui->box_16->m_decimals = 2;
    bindAmount(m_ui->box_16, slip->box_16);
    m_ui->box_17->m_decimals = 2;
    bindAmount(m_ui->box_17, slip->box_17);
    m_ui->box_18->m_decimals = 2;
    bindAmount(m_ui->box_18, slip->box_18);
    m_ui->box_20->m_decimals = 2;
    bindAmount(m_ui->box_20, slip->box_20);
    m_ui->box_22->m_decimals = 2;
    bindAmount(m_ui->box_22, slip->box_22);
}
