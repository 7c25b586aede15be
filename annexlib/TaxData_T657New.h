#pragma once
#include "CTaxData_Form.h"
#include "CFloatField.h"

// T657: capital gains deduction (line 25400).
class TaxData_T657New : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_T657New();

    int Calculate01();
    double getF254() const { return fld_254; }

    // Handed in by the calculation, in this order
    // Schedule 3 lines 10700 + 11000 + 12400
    CFloatField fld_EligibleGains{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    // eligible reserves brought into income
    CFloatField fld_T2017Line13{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    CFloatField fld_T2048Deduction{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    CFloatField fld_T2048AnnualLimit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    CFloatField fld_T2048CumulLimit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    CFloatField fld_F19900{false, 0.0, 19900, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    CFloatField fld_F17600{false, 0.0, 17600, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    CFloatField fld_T936CNIL{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    CFloatField fld_T936NILYear{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    CFloatField fld_OtherReserve1{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    CFloatField fld_T2017B1{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    CFloatField fld_OtherReserve2{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    CFloatField fld_T2017LineE{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    CFloatField fld_F107{false, 0.0, 10700, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    CFloatField fld_F110{false, 0.0, 11000, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    CFloatField fld_F124{false, 0.0, 12400, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    CFloatField fld_F25300{false, 0.0, 25300, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    CFloatField fld_F21700{false, 0.0, 21700, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};

    // Entries
    CFloatField fld_AvailableLimit{0.0, 0};  // unused deduction available this year

    // Results
    CFloatField fld_AnnualGainsLimit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    CFloatField fld_CumulGainsLimit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    CFloatField fld_254{false, 0.0, 25400, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
};
