#pragma once
#include "CDateField.h"
#include "CFloatField.h"
#include "CTaxData_Form.h"
#include <list>

// T1279: the Saskatchewan mineral exploration tax credit. 30 % of the eligible amounts plus last
// year's unused credit, claimed up to the SK428 tax left before it (the manager sets line 6 and
// takes line 7 to SK428); the rest may be carried back to the three years before, each
// carry-back limited by what is still unused.
class TaxData_T1279 : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_T1279();
    ~TaxData_T1279() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    int Calculate01();

    static constexpr double kRate = 0.3;

    // Fields, in registration order
    CFloatField fld_unused_credit{0.0, 0};
    CFloatField fld_ElgbleAmt{0.0, 0};
    CFloatField fld_63600{false, 0.0, 63600, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_CreditAvail{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_TaxFromSK428{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_CurClaim{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_CreditAvail_1{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_CurClaim_1{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_total_unused_credit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_63601{0.0, 63601};
    CFloatField fld_63602{0.0, 63602};
    CFloatField fld_63603{0.0, 63603};
    CDateField fld_CertDate{0, FIELD_ATTR_NONE};
};
