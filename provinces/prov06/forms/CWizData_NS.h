#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CTaxData_Form.h"

// The Nova Scotia interview answers: whether the low-income tax reduction is claimed and the
// number of dependent children it counts, kept in step with NS428 by the manager. Not
// registered: NS428 keeps them, not this object.
class CWizData_NS : public CTaxData_Form {
    Q_OBJECT
public:
    CWizData_NS();
    ~CWizData_NS() override;

    // An amount below 0 becomes 0.
    int Calculate02() override;

    CFloatField wiz_amount1{0.0, 0}, wiz_amount2{0.0, 0}, wiz_amount3{0.0, 0}, wiz_amount4{0.0, 0};
    CBoolField wiz_claimLowIncome{0, 0};
    CFloatField wiz_children{0.0, 0};
};
