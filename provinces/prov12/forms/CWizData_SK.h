#pragma once
#include "CFloatField.h"
#include "CTaxData_Form.h"

// The Saskatchewan interview amounts: the political contributions, the two venture capital
// credits and the mineral exploration credit that the manager keeps in step with SK428. The
// amounts are not registered: SK428 keeps them, not this object.
class CWizData_SK : public CTaxData_Form {
    Q_OBJECT
public:
    CWizData_SK();
    ~CWizData_SK() override;

    // Amounts below 0 become 0.
    int Calculate02() override;

    CFloatField wiz_6368{0.0, 0};          // SK428 line 63554
    CFloatField wiz_vc_sk{0.0, 0};         // venture capital, corporations registered in Saskatchewan
    CFloatField wiz_vc_fed{0.0, 0};        // venture capital, corporations registered federally
    CFloatField wiz_mineralcredit{0.0, 0}; // mineral exploration tax credit
};
