#pragma once
#include "CTaxData_Form.h"
#include "CFloatField.h"

// T936: cumulative net investment loss (CNIL).
class TaxData_T936New : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_T936New();

    int Calculate01();
    double getCNIL() const { return fld_CNIL; }
    double getNetInvestmentLoss() const { return fld_NILYear; }

    // Handed in by the calculation, in this order
    CFloatField fld_F19900{false, 0.0, 19900, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    CFloatField fld_F107{false, 0.0, 10700, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    CFloatField fld_F110{false, 0.0, 11000, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    CFloatField fld_F124{false, 0.0, 12400, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    CFloatField fld_F22100{false, 0.0, 22100, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    // rental loss as a positive number
    CFloatField fld_F12600Loss{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    CFloatField fld_F12600Income{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    // partnership loss as a positive number
    CFloatField fld_F12200Loss{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    CFloatField fld_F12200Income{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    // line 25100 when negative, else 0
    CFloatField fld_F25100Neg{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    // half of line 22400 when negative, else 0
    CFloatField fld_F22400HalfNeg{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    CFloatField fld_F25300{false, 0.0, 25300, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    CFloatField fld_F12000_12100{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};

    // Entries
    CFloatField fld_CNILLastYear{0.0, 0};  // CNIL at the end of last year
    CFloatField fld_68080{0.0, 68080};
    CFloatField fld_68100{0.0, 68100};
    CFloatField fld_68110{0.0, 68110};
    CFloatField fld_68140{0.0, 68140};
    CFloatField fld_68150{0.0, 68150};
    CFloatField fld_AccumNetCapLoss{0.0, 0};  // accumulated net capital losses

    // Results
    CFloatField fld_InvestExpenses{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    CFloatField fld_InvestIncome{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    // net investment loss of the year (negative: net income)
    CFloatField fld_NILYear{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    // CNIL at the end of the year
    CFloatField fld_CNIL{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
};
