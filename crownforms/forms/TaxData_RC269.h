#pragma once
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include <list>

// Form RC269, employee contributions to a foreign pension plan or social security arrangement
// other than a United States one. Part 1 splits social security contributions into a credit
// amount (line 28) and a deduction amount (line 30) as if they were CPP contributions; Part 2
// gives the deduction for an employer-sponsored plan (line 10, to line 20700); the last section
// the pension adjustment (line 15, to line 20600).
class TaxData_RC269 : public CTaxData_Form {
    Q_OBJECT
public:
    static constexpr int kFormId = 138;

    TaxData_RC269();
    ~TaxData_RC269() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;
    int Calculate01();

    CFloatField fld_cpp_months{0.0, 0};  // Line A: months in the tax year in which CPP applied
    // Line B: maximum pensionable earnings for those months
    CFloatField fld_YMPE{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    // Line C: additional maximum pensionable earnings for those months
    CFloatField fld_YAMPE{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    // Line D: basic exemption for those months
    CFloatField fld_BasicExempt{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_cpp_earning{0.0, 0};  // Line 1: total CPP pensionable earnings
    CFloatField fld_qpp_earning{0.0, 0};  // Line 2: total QPP pensionable earnings
    CFloatField fld_selfemp_inc{0.0, 0};  // Line 3: Canadian pensionable self-employment income
    // Line 4 (51180): earnings for services in Canada on which the contributions were made
    CFloatField fld_51180{true, 0.0, 51180, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_total_earning{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // Line 5: lines 1 to 4
    // Line 6: lesser of line 5 and line C
    CFloatField fld_pension_earning{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_YMPE1{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // Line 7: amount from line B
    // Line 8: earnings subject to second additional contributions
    CFloatField fld_IncSubj2ndCPP{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_Line7{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // Line 9: line 6 minus line 8
    CFloatField fld_cpp_exempt{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // Line 10: amount from line D
    // Line 11: earnings subject to base and first additional contributions
    CFloatField fld_IncSubj1stCPP{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_1stCppInc_1{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // Line 12: amount from line 11
    CFloatField fld_BaseCPP{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // Line 12: base contributions (4.95 %)
    // Line 13: amount from line 30800 of the return
    CFloatField fld_F30800{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    // Line 14: amount from line 31000 of the return
    CFloatField fld_F31000{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_ln15{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // Line 15: line 13 plus line 14
    CFloatField fld_ln16{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // Line 16: line 12 minus line 15
    CFloatField fld_1stCppInc_2{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // Line 17: amount from line 11
    // Line 17: first additional contributions (1 %)
    CFloatField fld_EnhCPP{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_2ndCppInc_1{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // Line 18: amount from line 8
    // Line 18: second additional contributions (4 %)
    CFloatField fld_2ndCPP{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_AddnCPP{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // Line 19: line 17 plus line 18
    // Line 20: amount from line 22215 of the return
    CFloatField fld_F22215{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    // Line 21: amount from line 22200 of the return
    CFloatField fld_F22200{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_ln22{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // Line 22: amount from line 14
    CFloatField fld_ln23{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // Line 23: line 21 minus line 22
    CFloatField fld_ln23_1{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // Line 24: amount from line 23
    CFloatField fld_ln24{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // Line 24: line 23 x 50 %
    CFloatField fld_ln25{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // Line 25: line 20 plus line 24
    CFloatField fld_ln26{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // Line 26: line 19 minus line 25
    // Line 27 (51190): contributions to the social security arrangement for the earnings of line 4
    CFloatField fld_51190{true, 0.0, 51190, false, FIELD_ATTR_NONE, 1, 65536};
    // Line 28 (51200): credit amount, lesser of lines 16 and 27
    CFloatField fld_51200{false, 0.0, 51200, true, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_ln29{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // Line 29: line 27 minus line 28
    // Line 30 (51201): deduction amount, lesser of lines 26 and 29
    CFloatField fld_51201{false, 0.0, 51201, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_ln31{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // Line 31: line 28 plus line 30
    // Line 1 (51210): contributions to the foreign employer-sponsored pension plan
    CFloatField fld_51210{true, 0.0, 51210, false, FIELD_ATTR_NONE, 1, 65536};
    // Line 2: amount from line 27 of Part 1
    CFloatField fld_Line20PartA{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    // Line 3: amount from line 31 of Part 1
    CFloatField fld_Line24PartA{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_partB_2{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // Line 4: line 2 minus line 3
    CFloatField fld_partB_3{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // Line 5: line 1 plus line 4
    // Line 6 (51220): resident compensation in the tax year
    CFloatField fld_51220{true, 0.0, 51220, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_partB_4{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // Line 8: line 6 x 9 %
    CFloatField fld_partB_5{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // Line 9: half the money purchase limit
    // Line 10: deduction, least of lines 5, 8 and 9
    CFloatField fld_partB_6{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_51220_1{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // Line 11: amount from line 6
    CFloatField fld_partC_1{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // Line 13: line 11 x 18 %
    // Line 14: money purchase limit for the tax year
    CFloatField fld_purchase_limit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    // Line 15 (51230): pension adjustment, lesser of lines 13 and 14
    CFloatField fld_51230{false, 0.0, 51230, true, FIELD_ATTR_NONE, 1, 65536};

};
