#pragma once
#include "CTaxData_Form.h"
#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"

// Instalment estimate for next year: four quarterly payments.
class TaxData_InstalmentCalc : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_InstalmentCalc();

    int Calculate01();

    // Handed in by the calculation
    // provincial claimed amount
    CFloatField fld_63855{false, 0.0, 63855, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    // provincial claimed amount
    CFloatField fld_63856{false, 0.0, 63856, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};

    // Entries
    CFloatField fld_NetFedTax{0.0, 0};  // net federal tax expected
    CFloatField fld_ProvTax{0.0, 0};  // provincial tax expected
    CFloatField fld_TaxWithheld{0.0, 0};  // tax expected to be withheld at source

    // Results
    CFloatField fld_NetTaxOwing{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    CFloatField fld_Instalment1{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    CFloatField fld_Instalment2{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    CFloatField fld_Instalment3{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    CFloatField fld_Instalment4{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    CBoolField fld_bInstalment{0, 0};
    CDateField fld_Instalment4Date{0, FIELD_ATTR_NONE};
};
