#pragma once
#include "CFloatField.h"
#include "CTaxData_Form.h"
#include <list>

// Last year's carry-forward amounts of the interview. A view of the return: each amount mirrors
// the return form's field of the same name ending in "_LYA", or the form that owns the current
// value when the return holds it; never stored in the return file.
class TaxData_LastYearAmounts : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_LastYearAmounts();
    ~TaxData_LastYearAmounts() override;

    // Appends the interview page (page 1); returns 1.
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    CFloatField fld_RRSP_limit;  // Schedule 7's fld_10 when present
    CFloatField fld_RRSP_Unused;  // Schedule 7's fld_1 when present
    CFloatField fld_RRSP_HBPRepay;
    CFloatField fld_RRSP_LLPRepay;
    CFloatField fld_TuitionUnusedAmtFed;  // Schedule 11 when present
    CFloatField fld_TuitionUnusedAmtProv;  // the province manager's amount 11001 when it has one
    CFloatField fld_NetCapitalLoss;
    CFloatField fld_Section31FarmLoss;
    CFloatField fld_CloseDeferSecOptAmt;  // T1212 when present
};
