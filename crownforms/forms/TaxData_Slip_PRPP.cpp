#include "TaxData_Slip_PRPP.h"
#include "TaxForm_Slip_PRPP_tab1.h"

TaxData_Slip_PRPP::TaxData_Slip_PRPP()
    : CTaxData_Form(SLIP_PRPP)
    , box_ContractNumber(0, "", 80, 65536)
    , box_Employer(0, "", 80, 65536)
    , box_EmployeeAmtCurYear(0.0, 0)
    , box_EmployeeAmtPriorYear(0.0, 0)
    , box_EmployerAmt(0.0, 0)
    , box_EmployeeAmtExemptIncCurYear(0.0, 0)
    , box_EmployeeAmtExemptIncPriorYear(0.0, 0)
    , box_ReportType(0, "", 1, 65536)
{
    addField(box_ContractNumber, "box_ContractNumber");
    addField(box_Employer, "box_Employer");
    addField(box_EmployeeAmtCurYear, "box_EmployeeAmtCurYear");
    addField(box_EmployeeAmtPriorYear, "box_EmployeeAmtPriorYear");
    addField(box_EmployerAmt, "box_EmployerAmt");
    addField(box_EmployeeAmtExemptIncCurYear, "box_EmployeeAmtExemptIncCurYear");
    addField(box_EmployeeAmtExemptIncPriorYear, "box_EmployeeAmtExemptIncPriorYear");
    addField(box_ReportType, "box_ReportType");
}

TaxData_Slip_PRPP::~TaxData_Slip_PRPP() = default;

int TaxData_Slip_PRPP::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_Slip_PRPP_tab1(1, this, parent));
    return 1;
}

// The employer, then "Contract" and the contract number when there is one.
void TaxData_Slip_PRPP::GetDisplayName(CString& name)
{
    name = box_Employer.value;
    if (box_ContractNumber.value.IsEmpty())
        return;
    if (!name.IsEmpty())
        name += " ";
    name += "Contract ";
    name += box_ContractNumber.value;
}

int TaxData_Slip_PRPP::Validate(unsigned char, std::list<CString>&) { return 0; }

// The slip's amounts reach the filing through the return's lines.
void TaxData_Slip_PRPP::WriteNetfile(unsigned char, NetfileGenObjParamStru&) {}
