#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CTaxData_Form.h"
#include <list>

// Federal Schedule 7 of one person: unused RRSP, PRPP and SPP contributions, the
// contributions of the year and of the first sixty days of the next, the HBP and LLP
// repayments, the transfers, the deduction for line 20800 and what is carried forward.
//
// The registered fields below are the return-file record in registration order.
class TaxData_Sch7 : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_Sch7();
    ~TaxData_Sch7() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    // Carried into the next year only with unused contributions.
    bool ShouldBeImported(unsigned char edition, ENUMTYPE_PROVINCE province) override;
    // Last year's unused contributions become this year's line 1.
    void ChangeToNewYearData(bool keep) override;
    int Warning(std::list<CString>& messages) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    // The schedule from its entries and what the driver set; returns 0.
    int Calculate01();

    CFloatField fld_1;  // line 1: Unused RRSP, PRPP and SPP contributions of earlier years (from the latest
    CFloatField fld_ws_2;  // line 2: Own RRSP contributions, 4 March to 31 December of the tax year
    CFloatField fld_ws_prpp_2;  // line 2: Own PRPP contributions of the same period, from PRPP slips (set by the
    CFloatField fld_ws_spouse_2;  // line 2: Contributions to the spouse's RRSP, same period
    CFloatField fld_2_total;  // line 2: Line 2: sum of rows 2 to 4
    CFloatField fld_ws_3;  // line 3: Own RRSP contributions, 1 January to 2 March of the next year
    CFloatField fld_ws_prpp_3;  // line 3: Own PRPP contributions of that period, from PRPP slips (set by the driver)
    CFloatField fld_ws_spouse_3;  // line 3: Contributions to the spouse's RRSP, that period
    CFloatField fld_3_total;  // line 3: Line 3: sum of rows 6 to 8
    CFloatField fld_245;  // line 4 (24500): Total contributions of the periods
    CFloatField fld_5;  // line 5: Total contributions: lines 1 + 4
    CFloatField fld_TotalContr;  // line 6: Copy of line 5
    CFloatField fld_246;  // line 7 (24600): Contributions designated as HBP repayment
    CFloatField fld_262;  // line 8 (24620): Contributions designated as LLP repayment
    CFloatField fld_TotalRepayment;  // line 9: Lines 7 + 8
    CFloatField fld_ContriAvail;  // line 10: Contributions available to deduct: line 6 - line 9
    CFloatField fld_10;  // line 11: RRSP/PRPP deduction limit of the tax year (from the notice of assessment)
    CFloatField fld_PRPPAmt;  // line 12: Employer PRPP contributions (the return's line 20810; set by the driver)
    CFloatField fld_After_PRPPAmt;  // line 13: Line 11 - line 12
    CFloatField fld_rrsp_avail1;  // line 14: Copy of line 10
    CFloatField fld_240;  // line 15 (24640): Transfers
    CFloatField fld_rrsp_avail2;  // line 16: Line 14 - line 15
    CFloatField fld_rrsp_avail3;  // line 17: Lesser of lines 13 and 16
    CFloatField fld_after_240;  // line 18: Contributions deducted for the year (calculated, or entered under the
    CBoolField fld_overwrite_13;  // line 18: "Overwrite": keep the entered line 18
    CFloatField fld_b4_20800;  // line 19: Lines 15 + 18
    CFloatField fld_208;  // line 20: RRSP deduction: lesser of lines 10 and 19 (goes to the return's line 20800)
    CFloatField fld_cont_avail;  // line 21: Copy of line 10
    CFloatField fld_rrsp_dedt;  // line 22: Copy of line 20
    CFloatField fld_Unused;  // line 23: Unused contributions carried forward: line 21 - line 22
    CFloatField fld_247;  // line 24 (24700): HBP withdrawals of the year (box 27 of the T4RSP slips; set by the
    CBoolField fld_259;  // line 25 (25900): The return's address is the address of the home bought under the HBP
    CFloatField fld_263;  // line 26 (26300): LLP withdrawals of the year (box 25 of the T4RSP slips; set by the
    CBoolField fld_264;  // line 27 (26400): The spouse is the student for whom the LLP funds were withdrawn
    CFloatField fld_267;  // line 28 (26700): Income contributed to an amateur athlete trust
};
