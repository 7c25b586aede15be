#pragma once
#include "CFloatField.h"
#include "CIntField.h"
#include "CTaxData_Form.h"
#include <list>

// RC360: the Saskatchewan graduate retention program tuition tax credit. For up to three
// eligibility certificates the lesser of the certificate's maximum and its program type's amount,
// 10 % of their total plus last year's unused credit, claimed up to the SK428 tax left before it
// (the manager sets line 9 and takes line 10 to SK428 line 63640); the rest is carried forward.
class TaxData_SK_RC360 : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_SK_RC360();
    ~TaxData_SK_RC360() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    int Calculate01();

    // The eligible tuition of a program type (1 to 4); 0 for no type or an unknown one.
    static double programTypeAmount(int type);
    static constexpr double kRate = 0.1;

    // Fields, in registration order
    CIntField fld_5970{5970, 0, FIELD_ATTR_NONE};
    CFloatField fld_5971{0.0, 59710};
    CFloatField fld_5972{0.0, 5972};
    CFloatField fld_2{false, 0.0, 2, true, FIELD_ATTR_NONE, 0, 65536};
    CIntField fld_5973{5973, 0, FIELD_ATTR_NONE};
    CFloatField fld_5974{0.0, 59740};
    CFloatField fld_5975{0.0, 5975};
    CFloatField fld_3{false, 0.0, 3, true, FIELD_ATTR_NONE, 0, 65536};
    CIntField fld_5976{5976, 0, FIELD_ATTR_NONE};
    CFloatField fld_5977{0.0, 59770};
    CFloatField fld_5978{0.0, 5978};
    CFloatField fld_4{false, 0.0, 4, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_5{false, 0.0, 5, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_7{false, 0.0, 7, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_AmtFromAssess{0.0, 0};
    CFloatField fld_8{false, 0.0, 8, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_AmtFromSKTax{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_GradTaxCredit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_11{false, 0.0, 11, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_12{false, 0.0, 12, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_unused{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};

private:
    struct Certificate {
        CIntField& type;    // column 1
        CFloatField& most;  // column 2, the certificate's eligibility maximum
        CFloatField& owed;  // column 3, the program type's amount
        CFloatField& least; // column 4
        int line;           // the filing code of column 1
    };
    std::list<Certificate> certificates();
};
