#pragma once
#include "CFloatField.h"
#include "CTaxData_Form.h"

// T79: a credit of ten per cent of an eligible base (the base carried from last year plus a
// share of the year's net amount), at most an entered maximum; the unused base is carried into
// next year's line 1. The Alberta manager calculates it; no other form reads it. A return file
// does not keep a T79 (its record is dropped when the file is read), so no province lists it
// among the forms a user may add.
class CTaxData_T79 : public CTaxData_Form {
    Q_OBJECT
public:
    CTaxData_T79();
    ~CTaxData_T79() override;

    bool ShouldBeImported(unsigned char edition, ENUMTYPE_PROVINCE province) override;
    void ChangeToNewYearData(bool keep) override;
    int Calculate() override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    static constexpr double kRate = 0.1;

    // Fields, in registration order
    CFloatField fld_1{0.0, 0, 0, 65748, FIELD_ATTR_NONE};
    CFloatField fld_2{0.0, 0, 0, 65748, FIELD_ATTR_NONE};
    CFloatField fld_3{0.0, 0, 0, 65748, FIELD_ATTR_NONE};
    CFloatField fld_4{0.0, 0, 0, 65748, FIELD_ATTR_NONE};
    CFloatField fld_5{0.0, 0, 0, 65748, FIELD_ATTR_NONE};
    CFloatField fld_6{0.0, 0, 0, 65748, FIELD_ATTR_NONE};
    CFloatField fld_7{0.0, 0, 0, 65748, FIELD_ATTR_NONE};
    CFloatField fld_8{0.0, 0, 0, 65748, FIELD_ATTR_NONE};
    CFloatField fld_9{0.0, 0, 0, 65748, FIELD_ATTR_NONE};
    CFloatField fld_10{0.0, 0, 0, 65748, FIELD_ATTR_NONE};
    CFloatField fld_11{0.0, 0, 0, 65748, FIELD_ATTR_NONE};
    CFloatField fld_12{0.0, 0, 0, 65748, FIELD_ATTR_NONE};
    CFloatField fld_13{0.0, 0, 0, 65748, FIELD_ATTR_NONE};
    CFloatField fld_5312{0.0, 5312};
    CFloatField fld_15{0.0, 0, 0, 65748, FIELD_ATTR_NONE};
    CFloatField fld_16{0.0, 0, 0, 65748, FIELD_ATTR_NONE};
    CFloatField fld_17{0.0, 0, 0, 65748, FIELD_ATTR_NONE};
    CFloatField fld_6006{0.0, 6006};
    CFloatField fld_19{0.0, 0, 0, 65748, FIELD_ATTR_NONE};
    CFloatField fld_20{0.0, 0, 0, 65748, FIELD_ATTR_NONE};
    CFloatField fld_21{0.0, 0, 0, 65748, FIELD_ATTR_NONE};
    CFloatField fld_22{0.0, 0, 0, 65748, FIELD_ATTR_NONE};
    CFloatField fld_23{0.0, 0, 0, 65748, FIELD_ATTR_NONE};
};
