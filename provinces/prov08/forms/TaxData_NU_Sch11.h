#pragma once
#include "CFloatField.h"
#include "CTaxData_Form.h"
#include <list>

// NU(S11): the Nunavut tuition, education and textbook amounts (education 120 and textbooks 20
// a part-time month, 400 and 65 a full-time month), the part claimed this year (line 17, to
// NU428 line 58560), the transfer (line 24) and the carry-forward (line 25). The manager fills
// line 2, the month counts, the box 32005 flag and lines 11 and 12, then calls
// CalculateSchedule11 at stage 4.
class TaxData_NU_Sch11 : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_NU_Sch11();
    ~TaxData_NU_Sch11() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    bool ShouldBeImported(unsigned char edition, ENUMTYPE_PROVINCE province) override;
    void ChangeToNewYearData(bool keep) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    int CalculateSchedule11();

    // Fields, in registration order
    CFloatField fld_1{0.0, 1};
    CFloatField fld_2{true, 0.0, 59140, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_ColB_Edu_Month{0.0, 0};
    CFloatField fld_ColB_Edu{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_ColB_Txt_Month{0.0, 0};
    CFloatField fld_ColB_Txt{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_5916{false, 0.0, 59160, true, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_ColC_Edu_Month{0.0, 0};
    CFloatField fld_ColC_Edu{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_ColC_Txt_Month{0.0, 0};
    CFloatField fld_ColC_Txt{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_5918{false, 0.0, 59180, true, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_5{false, 0.0, 5, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_6{false, 0.0, 6, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_Line8ProvTax{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_7{false, 0.0, 7, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_8{false, 0.0, 8, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_9{false, 0.0, 9, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_10{false, 0.0, 10, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_11{false, 0.0, 11, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_12{false, 0.0, 12, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_13{false, 0.0, 13, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_14{false, 0.0, 14, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_15{false, 0.0, 15, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_16{false, 0.0, 16, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_17{false, 0.0, 17, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_18{false, 0.0, 18, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_19{false, 0.0, 19, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_20{true, 0.0, 59200, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_21{false, 0.0, 21, true, FIELD_ATTR_NONE, 0, 65536};

    // Set by the manager from the federal Schedule 11's box 32005; never stored.
    bool fed32005 = false;
};
