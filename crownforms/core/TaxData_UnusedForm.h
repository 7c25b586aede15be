#pragma once
#include "CFloatField.h"
#include "CIntField.h"
#include "CTaxData_Form.h"

// The placeholder into which the records of retired form ids are read, so that an old return
// file still loads. Its fields take whatever the stored record carries under their names;
// anything else in the record is skipped.
class TaxData_UnusedForm : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_UnusedForm();
    ~TaxData_UnusedForm() override;

    int Calculate01() { return 0; }

    CIntField fld_separate90_notused;
    CIntField fld_prison90;
    CIntField fld_child18;
    CFloatField fld_Tax46;
    CFloatField fld_Tax46_spouse;
    CFloatField fld_NonRefCredit;
    CFloatField fld_NonRefCredit_spouse;
};
