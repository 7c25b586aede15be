#pragma once
#include "CFloatField.h"
#include "CTaxData_Form.h"
#include <list>

// T1285, the Nova Scotia equity tax credit: the year's certificates plus the unused credit, at
// most 17500, claimed up to the Nova Scotia tax left (line 5, NS428 line 91 from the manager);
// the rest may go back to the three earlier years or forward. Line 6 is NS428 line 92.
class TaxData_T1285New : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_T1285New();
    ~TaxData_T1285New() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    int Calculate01();

    static constexpr double kMaximum = 17500.0;

    // Fields, in registration order
    CFloatField fld_6220{0.0, 62200};
    CFloatField fld_unused_equity_credit{0.0, 0};
    CFloatField fld_total_credit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_allowable_credit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_line76_fromNS428{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_cur_claim{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_7{0.0, 7};
    CFloatField fld_8{0.0, 8};
    CFloatField fld_total_unused_credit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_6225{0.0, 62201};
    CFloatField fld_6226{0.0, 62202};
    CFloatField fld_6227{0.0, 62203};
    CFloatField fld_total_applied_previous{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_carryforward_credit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
};
