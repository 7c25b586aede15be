#pragma once
#include "CTaxData_Form.h"
#include "CBoolField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"

// T1172: additional tax on accumulated income payments from an RESP (line 41800).
class TaxData_T1172New : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_T1172New();

    // Tax on accumulated income payments (Income Tax Act s. 204.94): 20 %, 12 % for residents
    // of Quebec.
    static constexpr double kGeneralRate = 0.20;
    static constexpr double kQuebecRate = 0.12;

    int Calculate01();
    double getAmount() const { return fld_418; }

    // What the calculation hands in
    CIntField fld_Province{0, FIELD_ATTR_NONE};  // jurisdiction code of the person
    CStringField fld_Name{0, "", 120, formkit::kFirstFileVersion};
    CStringField fld_Address{0, "", 250, formkit::kFirstFileVersion};

    // Entries
    CFloatField fld_AIPIncome{0.0, 0};  // payments included in income at line 13000
    CFloatField fld_68270{0.0, 68270};  // part transferred to an RRSP
    CFloatField fld_68280{0.0, 68280};  // part transferred to an RDSP
    CBoolField fld_bOwnAmount{0, 0};  // use the amount the preparer enters instead
    CFloatField fld_OwnAmount{0.0, 0};

    // Results
    CBoolField fld_bQuebecRate{0, 0};
    CFloatField fld_TaxableAIP{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    CFloatField fld_TaxGeneral{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    CFloatField fld_TaxQuebec{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    // the one of the three amounts that goes to line 41800
    CFloatField fld_418{false, 0.0, 41800, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
};
