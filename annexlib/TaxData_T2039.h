#pragma once
#include "CTaxData_Form.h"
#include "CFloatField.h"
#include "CStringField.h"

// T2039: air quality improvement tax credit (kept and stored).
class TaxData_T2039 : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_T2039();

    CFloatField fld_QualifyingExpenses{0.0, 0};
    CFloatField fld_Credit{0.0, 0};
    CStringField fld_PartnershipID{0, "", 20, formkit::kFirstFileVersion};
    CFloatField fld_PartnershipCredit{0.0, 0};
};
