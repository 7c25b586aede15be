#pragma once
#include "CFloatField.h"
#include "CTaxData_Form.h"
#include <list>

// T1297, the Newfoundland and Labrador resort property investment tax credit: this year's credit
// plus last year's unused credit, at most 50000, claimed up to the Newfoundland and Labrador tax
// left (line 5, from the manager); the rest may be carried back to the three earlier years and
// what remains is carried forward.
class TaxData_T1297 : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_T1297();
    ~TaxData_T1297() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    int Calculate01();

    static constexpr double kMaximum = 50000.0;

    // Fields, in registration order
    CFloatField fld_61740{0.0, 61740};
    CFloatField fld_unused_credit{0.0, 0};
    CFloatField fld_total_credit{0.0, 0};
    CFloatField fld_maxallowable_credit{0.0, 0};
    CFloatField fld_line57_NLtax{0.0, 0};
    CFloatField fld_current_year_claim{0.0, 0};
    CFloatField fld_total_credit_1{0.0, 0};
    CFloatField fld_current_year_claim_1{0.0, 0};
    CFloatField fld_unused_credit_available{0.0, 0};
    CFloatField fld_6183{0.0, 6183};
    CFloatField fld_6184{0.0, 6184};
    CFloatField fld_6185{0.0, 6185};
    CFloatField fld_total_credit_applied{0.0, 0};
    CFloatField fld_unused_credit_forward{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
};
