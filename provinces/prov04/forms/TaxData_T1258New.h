#pragma once
#include "CFloatField.h"
#include "CTaxData_Form.h"
#include <list>

// T1258, the New Brunswick small business investor tax credit: the year's certificates plus the
// unused credit, at most 125000, claimed up to the New Brunswick tax left (line 5, NB428 line 95
// from the manager); the rest may go back to the three earlier years or forward (line 14, which
// becomes next year's line 2). Line 6 is NB428 line 96.
class TaxData_T1258New : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_T1258New();
    ~TaxData_T1258New() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    bool ShouldBeImported(unsigned char edition, ENUMTYPE_PROVINCE province) override;
    void ChangeToNewYearData(bool keep) override;
    int Calculate() override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    static constexpr double kMaximum = 125000.0;

    // Fields, in registration order
    CFloatField fld_6169{0.0, 6169};
    CFloatField fld_2{0.0, 2};
    CFloatField fld_3{false, 0.0, 3, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_4{false, 0.0, 4, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_5{false, 0.0, 5, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_6{false, 0.0, 6, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_7{false, 0.0, 7, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_8{false, 0.0, 8, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_9{false, 0.0, 9, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_6170{0.0, 61700};
    CFloatField fld_6171{0.0, 61710};
    CFloatField fld_6172{0.0, 61720};
    CFloatField fld_temp_12{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_unused_invcredit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
};
