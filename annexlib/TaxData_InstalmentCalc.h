#pragma once
#include "CTaxData_Form.h"
#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"

class TaxData_T1KSNew;
class TaxData_T1New;

// Instalment estimate for next year on this year's figures: the tax the year leaves to pay,
// in four equal quarterly payments.
class TaxData_InstalmentCalc : public CTaxData_Form {
    Q_OBJECT
public:
    // Instalments are asked for when the tax left to pay exceeds this (Quebec residents: the
    // lower amount, since Quebec collects its own tax).
    static constexpr double kInstalmentThreshold = 3000.0;
    static constexpr double kInstalmentThresholdQuebec = 1800.0;

    TaxData_InstalmentCalc();

    // The form's own calculation stays reachable beside the one taking the return.
    using CTaxData_Form::Calculate;
    // Takes the year's amounts from the return form, calculates, and puts the quarterly
    // payments into the summary (when there is one); 0.
    int Calculate(const TaxData_T1New* t1, TaxData_T1KSNew* summary);
    // The quarterly payments from the three amounts; 0.
    int Calculate01();

    // Handed in by the calculation
    // provincial claimed amount
    CFloatField fld_63855{false, 0.0, 63855, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    // provincial claimed amount
    CFloatField fld_63856{false, 0.0, 63856, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};

    // From the return form
    CFloatField fld_NetFedTax{0.0, 0};  // federal part of total payable (line 43500 less line 42800)
    CFloatField fld_ProvTax{0.0, 0};  // provincial or territorial tax (line 42800)
    CFloatField fld_TaxWithheld{0.0, 0};  // tax deducted and refundable credits (line 48200 less line 47600)

    // Results
    CFloatField fld_NetTaxOwing{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    CFloatField fld_Instalment1{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    CFloatField fld_Instalment2{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    CFloatField fld_Instalment3{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    CFloatField fld_Instalment4{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    CBoolField fld_bInstalment{0, 0};
    CDateField fld_Instalment4Date{0, FIELD_ATTR_NONE};

    // The person's jurisdiction, handed in with the return form.
    int m_nJurisdiction = 0;
};
