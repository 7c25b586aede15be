#pragma once
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include <list>

// Form T929, the disability supports deduction (line 21500), limited to earned income raised for
// a student.
class TaxData_T929New : public CTaxData_Form {
    Q_OBJECT
public:
    static constexpr int kFormId = 14;

    TaxData_T929New();
    ~TaxData_T929New() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;
    int Calculate01();

    // The record, in registration order.
    CStringField fld_device_1{0, "", 80, 65536};
    CFloatField fld_amount_1{0.0, 0};
    CFloatField fld_reimbursed_amount_1{0.0, 0};
    CStringField fld_device_2{0, "", 80, 65536};
    CFloatField fld_amount_2{0.0, 0};
    CFloatField fld_reimbursed_amount_2{0.0, 0};
    CStringField fld_device_3{0, "", 80, 65536};
    CFloatField fld_amount_3{0.0, 0};
    CFloatField fld_reimbursed_amount_3{0.0, 0};
    CStringField fld_device_4{0, "", 80, 65536};
    CFloatField fld_amount_4{0.0, 0};
    CFloatField fld_reimbursed_amount_4{0.0, 0};
    CStringField fld_device_5{0, "", 80, 65536};
    CFloatField fld_amount_5{0.0, 0};
    CFloatField fld_reimbursed_amount_5{0.0, 0};
    CStringField fld_device_6{0, "", 80, 65536};
    CFloatField fld_amount_6{0.0, 0};
    CFloatField fld_reimbursed_amount_6{0.0, 0};
    CStringField fld_device_7{0, "", 80, 65536};
    CFloatField fld_amount_7{0.0, 0};
    CFloatField fld_reimbursed_amount_7{0.0, 0};
    CStringField fld_device_8{0, "", 80, 65536};
    CFloatField fld_amount_8{0.0, 0};
    CFloatField fld_reimbursed_amount_8{0.0, 0};
    CStringField fld_device_9{0, "", 80, 65536};
    CFloatField fld_amount_9{0.0, 0};
    CFloatField fld_reimbursed_amount_9{0.0, 0};
    CFloatField fld_1{false, 0.0, 1, true, FIELD_ATTR_NONE, 0, 65536};  // line 1
    CFloatField fld_2{false, 0.0, 2, true, FIELD_ATTR_NONE, 0, 65536};  // line 2
    CFloatField fld_3{false, 0.0, 3, true, FIELD_ATTR_NONE, 0, 65536};  // line 3
    CFloatField fld_4{0.0, 4};  // line 4: earned income (driver)
    CFloatField fld_5{0.0, 5};  // line 5: net income
    CFloatField fld_6{0.0, 6};  // line 6
    CFloatField fld_7{false, 0.0, 7, true, FIELD_ATTR_NONE, 0, 65536};  // line 7
    CFloatField fld_8a{true, 0.0, 0, false, FIELD_ATTR_NONE, 0, 65731};  // weeks of attendance
    CFloatField fld_8{false, 0.0, 8, true, FIELD_ATTR_NONE, 0, 65536};  // line 9: weeks x 375
    CFloatField fld_9{0.0, 9};  // line 10
    CFloatField fld_9a{0.0, 0};  // retired
    CFloatField fld_10{false, 0.0, 10, true, FIELD_ATTR_NONE, 0, 65536};  // line 11
    CFloatField fld_11{false, 0.0, 11, true, FIELD_ATTR_NONE, 0, 65536};  // line 12: deduction for line 21500
    CFloatField fld_12{0.0, 0};  // retired
    CFloatField fld_13{0.0, 0};  // retired
    CFloatField fld_14{0.0, 0};  // retired
    CFloatField fld_15{0.0, 0};  // retired
};
