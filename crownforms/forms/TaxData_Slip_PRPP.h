#pragma once
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include <list>

// One pooled registered pension plan contribution receipt.
// The registered fields below are the return-file record in registration order.
class TaxData_Slip_PRPP : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_Slip_PRPP();
    ~TaxData_Slip_PRPP() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    void GetDisplayName(CString& name) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    CStringField box_ContractNumber;                // Contract number
    CStringField box_Employer;                      // Employer
    CFloatField box_EmployeeAmtCurYear;             // employee contributed amount, current year
    CFloatField box_EmployeeAmtPriorYear;           // employee contributed amount, prior year
    CFloatField box_EmployerAmt;                    // employer contributed amount
    CFloatField box_EmployeeAmtExemptIncCurYear;    // employee contributed amount from exempt income, current year
    CFloatField box_EmployeeAmtExemptIncPriorYear;  // employee contributed amount from exempt income, prior year
    CStringField box_ReportType;                    // Report Type Code: O(Original) A(Amended) C(Cancel)
};
