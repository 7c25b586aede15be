#pragma once
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include <list>

// T1232, the Yukon research and development tax credit: 15 % of the year's eligible
// expenditures, 5 % more on the part paid to the Yukon University, and the credits allocated
// from partnerships and trusts (line 8, to YT479 line 63840). The manager fills the
// identification and calls CalculateT1232 at stage 5.
class TaxData_YT_T1232 : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_YT_T1232();
    ~TaxData_YT_T1232() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    int CalculateT1232();

    // Fields, in registration order
    CStringField fld_name{0, "", 80, 65536};
    CStringField fld_SIN{0, "", 12, 65536};
    CStringField fld_addr{0, "", 120, 65536};
    CStringField fld_year{0, "", 10, 65536};
    CFloatField fld_totalexp{0.0, 0};
    CFloatField fld_line2_a{0.0, 0};
    CFloatField fld_line2{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_line3_a{0.0, 0};
    CFloatField fld_line3{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_line4{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_line5{0.0, 0};
    CFloatField fld_line6{0.0, 0};
    CFloatField fld_line7{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_line8{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
};
