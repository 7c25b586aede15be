#pragma once
#include "CFloatField.h"
#include "CTaxData_Form.h"
#include <list>

// YT(S11): the Yukon tuition, education and textbook amounts: the federal lines 1 and 7 make
// this year's amount (line 4), the part the income leaves room for is claimed (line 12, to
// YT428 line 31), the transfer (line 19) and the carry-forward (line 20). The manager fills lines
// 2, 3, 6 and 7 and calls CalculateSchedule11 at stage 4.
class TaxData_YT_Sch11 : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_YT_Sch11();
    ~TaxData_YT_Sch11() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    bool ShouldBeImported(unsigned char edition, ENUMTYPE_PROVINCE province) override;
    void ChangeToNewYearData(bool keep) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    int CalculateSchedule11();

    // Fields, in registration order
    CFloatField fld_1{0.0, 1};
    CFloatField fld_sch11_line2{0.0, 0};
    CFloatField fld_sch11_line7{0.0, 0};
    CFloatField fld_59140{false, 0.0, 59140, true, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_6{false, 0.0, 6, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_Line8ProvTax{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_TaxInc{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_FromYT428{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_UnusedMax{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_10{false, 0.0, 10, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_UnusedLeft{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_NewClaim{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_TotalClaim{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_14{false, 0.0, 14, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_15{false, 0.0, 15, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_16{false, 0.0, 16, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_17{false, 0.0, 17, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_18{false, 0.0, 18, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_19{false, 0.0, 19, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_transfer{true, 0.0, 59200, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_carry{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
};
