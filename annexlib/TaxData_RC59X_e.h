#pragma once
#include "CTaxData_Form.h"
#include "CBoolField.h"
#include "CDateField.h"
#include "CStringField.h"

// RC59X: cancelling a business consent (kept and stored).
class TaxData_RC59X_e : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_RC59X_e();

    CStringField fld_BusinessName{0, "", 60, formkit::kFirstFileVersion};
    CStringField fld_BusinessNumber{0, "", 15, formkit::kFirstFileVersion};
    CStringField fld_RepName{0, "", 60, formkit::kFirstFileVersion};
    CStringField fld_RepID{0, "", 20, formkit::kFirstFileVersion};
    CStringField fld_GroupID{0, "", 20, formkit::kFirstFileVersion};
    CBoolField fld_bCancelAll{0, 0};
    CStringField fld_SignerName{0, "", 60, formkit::kFirstFileVersion};
    CDateField fld_SignDate{0, FIELD_ATTR_NONE};
};
