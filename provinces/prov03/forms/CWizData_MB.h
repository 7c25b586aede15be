#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CTaxData_Form.h"

// The Manitoba interview entries: a copy of two MB479 boxes and ten amounts of MB479, MB428-A
// and MB428 that the manager keeps in step with the forms. Nothing is registered: the forms
// keep the amounts, not this object.
class CWizData_MB : public CTaxData_Form {
    Q_OBJECT
public:
    CWizData_MB();
    ~CWizData_MB() override;

    // Amounts below 0 become 0; the boxes stay.
    int Calculate02() override;

    CBoolField wiz_bClaimPersonCredit; // MB479 claim the personal tax credit
    CFloatField wiz_6095;              // MB479 line 60950
    CFloatField wiz_6097;              // MB479 line 60970
    CFloatField wiz_6099;              // MB479 line 60999
    CBoolField wiz_bClaimEduCredit;    // MB479 claim the education property tax credit
    CFloatField wiz_61120;             // MB479 line 61120
    CFloatField wiz_61140;             // MB479 line 61140
    CFloatField wiz_60720;             // MB428-A line 60720
    CFloatField wiz_60740;             // MB428-A line 60740
    CFloatField wiz_60760;             // MB428-A line 60760
    CFloatField wiz_61794;             // MB428 line 61794
    CFloatField wiz_60800;             // MB428 line 60800
};
