#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CTaxData_Form.h"
#include <list>

// Federal Schedule 11 of one person: the tuition amount with the Canada training credit, the
// unused amounts of earlier years, the amount claimed on line 32300, the transfer to a spouse,
// parent or grandparent and the amount carried forward.
//
// The registered fields below are the return-file record in registration order.
class TaxData_Sch11 : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_Sch11();
    ~TaxData_Sch11() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    // Carried into the next year only with an amount to carry forward.
    bool ShouldBeImported(unsigned char edition, ENUMTYPE_PROVINCE province) override;
    // This year's carry-forward becomes next year's unused amount.
    void ChangeToNewYearData(bool keep) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    // The schedule from its entries and what the driver set; returns 0.
    int Calculate01();
    // The current-year tuition amount (line 8).
    double getF59140() const { return fld_CurTuitionAmt.value; }

    static constexpr double kTrainingCreditLimit = 1500.0;
    static constexpr double kTransferMaximum = 5000.0;
    static constexpr double kMonthsMaximum = 12.0;

    // Whether the Canada training credit may be claimed; set by the driver before each
    // calculation (not stored). Without it line 5 is 0.
    bool m_bTrainingCreditAllowed = true;

    CFloatField fld_320;  // line 1 (32000): Eligible tuition fees paid to Canadian institutions for the year
    CFloatField fld_half320;  // line 2: Line 1 x 50%
    CFloatField fld_CTC_limit;  // line 3: Canada training credit limit from the notice of assessment
    CFloatField fld_CTC_avail;  // line 4: Lesser of lines 2 and 3
    CBoolField fld_overwrite_45350;  // line 5: "overwrite": keep the entered line 5
    CFloatField fld_45350;  // line 5: Canada training credit claimed (the return's line 45350)
    CFloatField fld_AvailTuitionAmt;  // line 6: Available Canadian tuition amount: line 1 - line 5
    CFloatField fld_32001;  // line 7 (32001): Eligible tuition fees paid to foreign institutions
    CFloatField fld_CurTuitionAmt;  // line 8: Current-year tuition amount: line 6 + line 7
    CFloatField fld_Unused;  // line 9: Unused federal amounts of earlier years (notice of assessment)
    CFloatField fld_TotalAmt;  // line 10: Total available: line 8 + line 9
    CFloatField fld_BaseTax;  // (11): The return's tax figure used by line 11 (set by the driver)
    CFloatField fld_TaxInc;  // line 11: Income figure for the claim (set by the driver)
    CFloatField fld_CreditsFromS1;  // line 12: Non-refundable credit amounts claimed before tuition (set by the driver)
    CFloatField fld_Line12;  // line 13: Line 11 - line 12, not below 0
    CFloatField fld_UnusedAmtInClaim;  // line 14: Unused amounts claimed this year: lesser of lines 9 and 13
    CFloatField fld_Line14;  // line 15: Line 13 - line 14
    CFloatField fld_YearAmtInClaim;  // line 16: Current-year amount claimed: lesser of lines 8 and 15
    CFloatField fld_educlaim_amt;  // line 17: Total claimed: lines 14 + 16 (goes to line 32300)
    CBoolField fld_345;  // (32005): Eligible for the disability tax credit or certified impairment (enrolment
    CBoolField fld_overwrite_ColBMonth;  // (32010): "overwrite": keep the entered part-time months
    CFloatField fld_ColB_Month;  // (32010): Months enrolled part-time (maximum 12)
    CBoolField fld_overwrite_ColCMonth;  // (32020): "overwrite": keep the entered full-time months
    CFloatField fld_ColC_Month;  // (32020): Months enrolled full-time (maximum 12)
    CFloatField fld_Line11;  // line 18: Copy of line 10
    CFloatField fld_educlaim_amt_1;  // line 19: Copy of line 17
    CFloatField fld_total_unused;  // line 20: Total unused amount: line 18 - line 19
    CFloatField fld_max_amt;  // line 21: Line 8, at most 5000
    CFloatField fld_18;  // line 22: Copy of line 16
    CFloatField fld_MaxTransfer;  // line 23: Amount available to transfer: line 21 - line 22, not below 0
    CFloatField fld_transferamt;  // line 24 (32700): Federal amount transferred
    CFloatField fld_carryforward;  // line 25: Unused amount carried forward: line 20 - line 24
};
