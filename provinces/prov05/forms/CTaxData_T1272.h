#pragma once
#include "CFloatField.h"
#include "CTaxData_Form.h"
#include <list>

// T1272, the Newfoundland and Labrador direct equity tax credit: this year's credit plus last
// year's unused credit, at most 50000, claimed up to the Newfoundland and Labrador tax left (line
// 5, from the manager); the rest may be carried back to the three earlier years and what remains
// is carried forward.
class CTaxData_T1272 : public CTaxData_Form {
    Q_OBJECT
public:
    CTaxData_T1272();
    ~CTaxData_T1272() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    int Calculate01();

    static constexpr double kMaximum = 50000.0;

    // Fields, in registration order
    CFloatField fld_6177{0.0, 6177};
    CFloatField fld_unused_credit{0.0, 0};
    CFloatField fld_total_credit{0.0, 0};
    CFloatField fld_maxallowable_credit{0.0, 0};
    CFloatField fld_line57_NLtax{0.0, 0};
    CFloatField fld_current_year_claim{0.0, 0};
    CFloatField fld_total_credit_1{0.0, 0};
    CFloatField fld_current_year_claim_1{0.0, 0};
    CFloatField fld_unused_credit_available{0.0, 0};
    CFloatField fld_6178{0.0, 6178};
    CFloatField fld_6179{0.0, 6179};
    CFloatField fld_6180{0.0, 6180};
    CFloatField fld_total_credit_applied{0.0, 0};
    CFloatField fld_unused_credit_forward{0.0, 0};
};
