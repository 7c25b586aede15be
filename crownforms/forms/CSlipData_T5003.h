#pragma once
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include <list>

// One T5003 slip, statement of tax shelter information.
// The registered fields below are the return-file record in registration order.
class CSlipData_T5003 : public CTaxData_Form {
    Q_OBJECT
public:
    CSlipData_T5003();
    ~CSlipData_T5003() override;

    void GetDisplayName(CString& name) override;

    CStringField box_title;
    CFloatField box_3;
    CFloatField box_4;
    CFloatField box_5;
    CFloatField box_6;
    CFloatField box_7;
    CFloatField box_8;
    CFloatField box_9;
    CFloatField box_10;
    CFloatField box_11;
    CFloatField box_13;
    CFloatField box_14;
};
