#pragma once
#include "CTaxData_Form.h"
#include "CBoolField.h"
#include "CDateField.h"
#include "CIntField.h"
#include "CStringField.h"

// RC59: business consent for a representative (kept and stored).
class TaxData_RC59_e : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_RC59_e();

    CStringField fld_BusinessName{0, "", 60, formkit::kFirstFileVersion};
    CStringField fld_BusinessNumber{0, "", 15, formkit::kFirstFileVersion};
    CStringField fld_ProgramAccount{0, "", 20, formkit::kFirstFileVersion};
    CStringField fld_RepName{0, "", 60, formkit::kFirstFileVersion};
    CStringField fld_RepID{0, "", 20, formkit::kFirstFileVersion};
    CStringField fld_GroupID{0, "", 20, formkit::kFirstFileVersion};
    CIntField fld_AuthLevel{-1, FIELD_ATTR_NONE};  // -1 not chosen, 0 level 1, 1 level 2
    CBoolField fld_bAllYears{0, 0};
    CDateField fld_ExpiryDate{0, FIELD_ATTR_NONE};
    CStringField fld_SignerName{0, "", 60, formkit::kFirstFileVersion};
    CDateField fld_SignDate{0, FIELD_ATTR_NONE};
};
