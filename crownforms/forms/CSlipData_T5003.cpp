#include "CSlipData_T5003.h"
#include "SlipRules.h"

CSlipData_T5003::CSlipData_T5003()
    : CTaxData_Form(SLIP_T5003)
    , box_title(0, "", 80, 65700)
    , box_3(0.0, 3, 0, 65832, FIELD_ATTR_NONE)
    , box_4(0.0, 4, 0, 65832, FIELD_ATTR_NONE)
    , box_5(0.0, 5, 0, 65832, FIELD_ATTR_NONE)
    , box_6(0.0, 6, 0, 65832, FIELD_ATTR_NONE)
    , box_7(0.0, 7, 0, 65832, FIELD_ATTR_NONE)
    , box_8(0.0, 8, 0, 65832, FIELD_ATTR_NONE)
    , box_9(0.0, 9, 0, 65832, FIELD_ATTR_NONE)
    , box_10(0.0, 10, 0, 65832, FIELD_ATTR_NONE)
    , box_11(0.0, 11)
    , box_13(0.0, 13, 0, 65832, FIELD_ATTR_NONE)
    , box_14(0.0, 14, 0, 65832, FIELD_ATTR_NONE)
{
    addField(box_title, "box_title");
    addField(box_3, "box_3");
    addField(box_4, "box_4");
    addField(box_5, "box_5");
    addField(box_6, "box_6");
    addField(box_7, "box_7");
    addField(box_8, "box_8");
    addField(box_9, "box_9");
    addField(box_10, "box_10");
    addField(box_11, "box_11");
    addField(box_13, "box_13");
    addField(box_14, "box_14");
}

CSlipData_T5003::~CSlipData_T5003() = default;

void CSlipData_T5003::GetDisplayName(CString& name) { SlipRules::titleOverBase(*this, box_title, name); }
