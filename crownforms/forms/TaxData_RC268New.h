#pragma once
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include <list>

// Form RC268, employee contributions to a United States retirement plan of a cross-border
// commuter: the deduction (line 7), limited by the RRSP room left after Schedule 7, goes to the
// line 20700 worksheet and the prescribed amount (line P7) to line 20600.
class TaxData_RC268New : public CTaxData_Form {
    Q_OBJECT
public:
    static constexpr int kFormId = 137;

    TaxData_RC268New();
    ~TaxData_RC268New() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;
    int Calculate() override;

    // The kinds of plan of fld_option.
    enum PlanKind { MoneyPurchase = 0, DefinedBenefit = 1, Combination = 2 };

    CFloatField fld_1{0.0, 1};  // Line 1: contributions to the United States plan in the tax year
    CFloatField fld_2{0.0, 2};  // Line 2: contributions that would qualify for tax relief in the United States
    // Line 3 (51205): lesser of lines 1 and 2
    CFloatField fld_5125{false, 0.0, 51205, true, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_RRSP_limit{0.0, 0};  // Line 4: RRSP deduction limit for the tax year
    CFloatField fld_5{false, 0.0, 5, true, FIELD_ATTR_NONE, 0, 65536};  // Line 5: amount from line 18 of Schedule 7
    CFloatField fld_6{0.0, 6};  // Line 6: line 4 minus line 5
    // Line 7: deduction, lesser of lines 3 and 6
    CFloatField fld_F20700{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    // Line 1: money purchase limit for the tax year
    CFloatField fld_yearlimit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CIntField fld_option{-1, FIELD_ATTR_NONE};
    CFloatField fld_line2{0.0, 0};  // Line 2: money purchase plan, employer contributions made for you
    CFloatField fld_line3_a{0.0, 0};  // Line 3: defined benefit plan, resident compensation
    CFloatField fld_line3{0.0, 0};  // Line 3: 10 % of resident compensation
    CFloatField fld_line4{0.0, 0};  // Line 4: combination, employer contributions under the money purchase provisions
    CFloatField fld_line5_a{0.0, 0};  // Line 5: combination, resident compensation
    CFloatField fld_line5{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // Line 5: 10 % of resident compensation
    CFloatField fld_line6{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // Line 6: greater of lines 4 and 5
    CFloatField fld_5123{false, 0.0, 5123, true, FIELD_ATTR_NONE, 0, 65536};  // Line 7 (51230): prescribed amount

};
