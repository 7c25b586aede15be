#include "TaxForm_Slip_T4AOAS_tab1.h"
#include "SlipPages.h"
#include "CSlipData_T4AOAS.h"
#include "ui_TaxForm_Slip_T4AOAS_tab1.h"
#include <memory>

TaxForm_Slip_T4AOAS_tab1::TaxForm_Slip_T4AOAS_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_Slip_T4AOAS_tab1::TaxForm_Slip_T4AOAS_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

TaxForm_Slip_T4AOAS_tab1::~TaxForm_Slip_T4AOAS_tab1() { delete m_ui; }

void TaxForm_Slip_T4AOAS_tab1::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_Slip_T4AOAS_tab1>();
    ui->setupUi(this);
    m_ui = ui.release();
    SlipPages::connectDeleteButton(this);
}

void TaxForm_Slip_T4AOAS_tab1::AssociateFormData()
{
    auto* slip = dynamic_cast<CSlipData_T4AOAS*>(form());
    if (!slip)
        return;
    bindText(m_ui->box_title, slip->box_title);
    bindAmount(m_ui->box_18, slip->box_18);
    bindAmount(m_ui->box_19, slip->box_19);
    bindAmount(m_ui->box_20, slip->box_20);
    bindAmount(m_ui->box_21, slip->box_21);
    bindAmount(m_ui->box_22, slip->box_22);
    bindAmount(m_ui->box_23, slip->box_23);
}
