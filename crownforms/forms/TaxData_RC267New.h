#pragma once
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include <list>

// Form RC267, employee contributions to a United States retirement plan during a temporary
// assignment in Canada: the deduction (line 3) goes to the line 20700 worksheet and the pension
// adjustment (line 8) to line 20600.
class TaxData_RC267New : public CTaxData_Form {
    Q_OBJECT
public:
    static constexpr int kFormId = 136;

    TaxData_RC267New();
    ~TaxData_RC267New() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;
    int Calculate() override;

    static constexpr double kMoneyPurchaseLimit = 33810.0;

    CFloatField fld_contribution{0.0, 0};  // Line 1: contributions to the United States plan in the tax year
    CFloatField fld_exclusion{0.0, 0};  // Line 2: contributions that would qualify for tax relief in the United States
    // Line 3 (51204): deduction, lesser of lines 1 and 2
    CFloatField fld_5124{false, 0.0, 51204, true, FIELD_ATTR_NONE, 1, 65536};
    // Line 4 (51220): resident compensation in the tax year
    CFloatField fld_5122{true, 0.0, 51220, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_part2_1{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // Line 6: line 4 x 18 %
    // Line 7: money purchase limit for the tax year
    CFloatField fld_PurchaseLimit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    // Line 8 (51230): pension adjustment, lesser of lines 6 and 7
    CFloatField fld_5123{false, 0.0, 51230, true, FIELD_ATTR_NONE, 1, 65536};

};
