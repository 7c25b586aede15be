#pragma once
#include "CFloatField.h"
#include "CTaxData_Form.h"
#include <list>

// The provincial Schedule 11 of a province whose education amount goes by the month (120 a
// part-time month, 400 a full-time month): the unused amounts of earlier years and the year's
// tuition and education amounts (lines 1 to 6), the part the income leaves room for (lines 7 to
// 13, line 13 to the tax form), the transfer (line 20, at most 5000 less this year's claim) and
// the carry-forward (line 21). Prince Edward Island and the Northwest Territories keep it; the
// manager fills line 2, the month counts, the box 32005 flag and lines 7 and 8 first.
class TuitionEducationSchedule11 : public CTaxData_Form {
    Q_OBJECT
public:
    explicit TuitionEducationSchedule11(ENUMTYPE_FORM formId);
    ~TuitionEducationSchedule11() override;

    bool ShouldBeImported(unsigned char edition, ENUMTYPE_PROVINCE province) override;
    void ChangeToNewYearData(bool keep) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    int calculateLines();
    // The month total above 12 appends the text once; returns the number appended.
    int checkMonths(std::list<CString>& messages, const char* text) const;

    // Fields, in registration order
    CFloatField fld_1{0.0, 1};
    CFloatField fld_2{true, 0.0, 59140, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_ColB_Edu_Month{0.0, 0};
    CFloatField fld_3{false, 0.0, 59160, true, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_ColC_Edu_Month{0.0, 0};
    CFloatField fld_4{false, 0.0, 59180, true, FIELD_ATTR_NONE, 1, 65536};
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

    // Set by the manager from the federal Schedule 11's box 32005: part-time months count as
    // full-time. Never stored.
    bool fed32005 = false;
};
