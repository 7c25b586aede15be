#include "TaxForm_Slip_PRPP_tab1.h"
#include "SlipPages.h"
#include "TaxData_Slip_PRPP.h"
#include "ui_TaxForm_Slip_PRPP_tab1.h"
#include <memory>

TaxForm_Slip_PRPP_tab1::TaxForm_Slip_PRPP_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_Slip_PRPP_tab1::TaxForm_Slip_PRPP_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

TaxForm_Slip_PRPP_tab1::~TaxForm_Slip_PRPP_tab1() { delete m_ui; }

void TaxForm_Slip_PRPP_tab1::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_Slip_PRPP_tab1>();
    ui->setupUi(this);
    m_ui = ui.release();
    SlipPages::connectDeleteButton(this);
}

void TaxForm_Slip_PRPP_tab1::AssociateFormData()
{
    auto* slip = dynamic_cast<TaxData_Slip_PRPP*>(form());
    if (!slip)
        return;
    bindText(m_ui->box_ContractNumber, slip->box_ContractNumber);
    bindText(m_ui->box_Employer, slip->box_Employer);
    m_ui->box_EmployeeAmtCurYear->m_decimals = 2;
    bindAmount(m_ui->box_EmployeeAmtCurYear, slip->box_EmployeeAmtCurYear);
    m_ui->box_EmployeeAmtPriorYear->m_decimals = 2;
    bindAmount(m_ui->box_EmployeeAmtPriorYear, slip->box_EmployeeAmtPriorYear);
    m_ui->box_EmployerAmt->m_decimals = 2;
    bindAmount(m_ui->box_EmployerAmt, slip->box_EmployerAmt);
    m_ui->box_EmployeeAmtExemptIncCurYear->m_decimals = 2;
    bindAmount(m_ui->box_EmployeeAmtExemptIncCurYear, slip->box_EmployeeAmtExemptIncCurYear);
    m_ui->box_EmployeeAmtExemptIncPriorYear->m_decimals = 2;
    bindAmount(m_ui->box_EmployeeAmtExemptIncPriorYear, slip->box_EmployeeAmtExemptIncPriorYear);
    bindText(m_ui->box_ReportType, slip->box_ReportType);
}
