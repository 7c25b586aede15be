#pragma once
#include "CTaxData_Form.h"
#include "CFloatField.h"

// T2048: capital gains deduction for a qualifying business transfer (line 25395).
class TaxData_T2048 : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_T2048();

    int Calculate01();
    double getAmount() const { return fld_25395; }
    // The three amounts the T657 takes.
    double getDeduction() const { return fld_25395; }
    double getAnnualGainsLimit() const { return fld_AnnualGainsLimit; }
    double getCumulGainsLimit() const { return fld_CumulGainsLimit; }

    // Handed in by the calculation, in this order
    CFloatField fld_F12700{false, 0.0, 12700, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    CFloatField fld_F25300{false, 0.0, 25300, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    CFloatField fld_F21700{false, 0.0, 21700, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    CFloatField fld_F22100{false, 0.0, 22100, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    // rental loss as a positive number
    CFloatField fld_F12600Loss{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    // partnership loss as a positive number
    CFloatField fld_F12200Loss{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    CFloatField fld_F25100{false, 0.0, 25100, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    CFloatField fld_F22400{false, 0.0, 22400, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    CFloatField fld_F12000_12100{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    CFloatField fld_F12600Income{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    CFloatField fld_F12200Income{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};

    // Entries
    CFloatField fld_EligibleGain{0.0, 0};  // taxable capital gain on the qualifying transfer
    CFloatField fld_AvailableLimit{0.0, 0};  // unused deduction available this year

    // Results
    // net investment loss of the year
    CFloatField fld_NILYear{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    CFloatField fld_AnnualGainsLimit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    CFloatField fld_CumulGainsLimit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    CFloatField fld_25395{false, 0.0, 25395, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
};
