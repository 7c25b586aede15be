#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include <list>

// Form RC383, tax-exempt earned income and PRPP contributions from it, with the parts designated
// as HBP and LLP repayments.
class TaxData_RC383 : public CTaxData_Form {
    Q_OBJECT
public:
    static constexpr int kFormId = 149;

    TaxData_RC383();
    ~TaxData_RC383() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;
    int Calculate01();

    // The record, in registration order.
    CStringField fld_Lastname{0, "", 40, 65536};
    CStringField fld_Firstname{0, "", 40, 65536};
    CStringField fld_SIN{0, "", 20, 65536};
    CBoolField fld_overwrite_5875{0, 0};
    CFloatField fld_5875{true, 0.0, 58750, false, FIELD_ATTR_NONE, 1, 65536};  // line 1 (58750)
    CBoolField fld_overwrite_5881{0, 0};
    CFloatField fld_5881{true, 0.0, 58810, false, FIELD_ATTR_NONE, 1, 65536};  // line 2 (58810)
    CFloatField fld_total{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // line 3
    CFloatField fld_Line4{0.0, 0};  // line 4
    CFloatField fld_Line5{0.0, 0};  // line 5
    CFloatField fld_5882{false, 0.0, 58820, true, FIELD_ATTR_NONE, 1, 65536};  // line 6 (58820)
    CFloatField fld_5883{true, 0.0, 58830, false, FIELD_ATTR_NONE, 1, 65536};  // line 7 (58830): HBP
    CFloatField fld_5897{true, 0.0, 58970, false, FIELD_ATTR_NONE, 1, 65536};  // line 8 (58970): LLP
    CFloatField fld_TotalRepayment{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // line 9
};
