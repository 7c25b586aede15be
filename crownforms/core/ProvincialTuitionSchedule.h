#pragma once
#include "CFloatField.h"
#include "CTaxData_Form.h"
#include <list>

// A provincial Schedule 11 whose education amount goes by the month: the year's tuition amount
// (line 2) and the education amounts by months of part-time and full-time study (60 and 200 a
// month in Newfoundland and Labrador and Nova Scotia, 120 and 400 in Prince Edward Island and the
// Northwest Territories), the unused amounts carried forward (line 1), the part the income
// leaves room for (line 13, to the tax form's line 58560), the part transferred (line 59200, at
// most 5000 less the year's claim) and the rest carried forward (line 21). The manager fills
// lines 2, 7 and 8, the month counts and the box 32005 flag before Calculate01.
//
// The fields' names, kinds and order are part of the return-file format; a province whose
// schedule also keeps line 8's provincial tax names it on construction.
class ProvincialTuitionSchedule : public CTaxData_Form {
    Q_OBJECT
public:
    ~ProvincialTuitionSchedule() override;

    bool ShouldBeImported(unsigned char edition, ENUMTYPE_PROVINCE province) override;
    void ChangeToNewYearData(bool keep) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    int Calculate01();

    static constexpr double kPartTimeMonth = 60.0;
    static constexpr double kFullTimeMonth = 200.0;

    // Fields, in registration order (fld_Line8ProvTax only where the province keeps it).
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

    // The federal box 32005 (disability credit or an impairment): part-time months count as
    // full-time. Set by the manager; not stored.
    bool fed32005 = false;

protected:
    ProvincialTuitionSchedule(ENUMTYPE_FORM formId, bool keepsLine8ProvTax, double partTimeMonth = kPartTimeMonth,
                              double fullTimeMonth = kFullTimeMonth);
    // The month total above 12 appends the text once; returns the number appended.
    int checkMonths(std::list<CString>& messages, const char* text) const;

private:
    double m_partTimeMonth;
    double m_fullTimeMonth;
};
