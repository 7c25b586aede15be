#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CTaxData_Form.h"

// The New Brunswick interview answers: the spouse's unused low-income tax reduction, whether the
// reduction is claimed, the political contributions and the venture capital credit, kept in step
// with NB428 by the manager. Not registered: NB428 keeps them, not this object.
class CWizData_NB : public CTaxData_Form {
    Q_OBJECT
public:
    CWizData_NB();
    ~CWizData_NB() override;

    // An amount below 0 becomes 0.
    int Calculate02() override;

    CFloatField wiz_6156{0.0, 0};
    CBoolField wiz_claimLowIncome{0, 0};
    CFloatField wiz_6155{0.0, 0};
    CFloatField wiz_6167{0.0, 0};
};
