#pragma once
#include "CTaxData_Form.h"
#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CStringField.h"

// T1044: non-profit organisation information return (kept and stored).
class TaxData_T1044 : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_T1044();

    CStringField fld_OrgName{0, "", 60, formkit::kFirstFileVersion};
    CStringField fld_BusinessNumber{0, "", 15, formkit::kFirstFileVersion};
    CDateField fld_PeriodStart{0, FIELD_ATTR_NONE};
    CDateField fld_PeriodEnd{0, FIELD_ATTR_NONE};
    CBoolField fld_bFirstReturn{0, 0};
    CFloatField fld_TotalRevenue{0.0, 0};
    CFloatField fld_TotalExpenses{0.0, 0};
    CFloatField fld_TotalAssets{0.0, 0};
    CFloatField fld_TotalLiabilities{0.0, 0};
};
