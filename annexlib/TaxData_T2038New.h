#pragma once
#include "CTaxData_Form.h"
#include "CBoolField.h"
#include "CFloatField.h"

// T2038(IND): investment tax credit, its recapture and its refundable part.
class TaxData_T2038New : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_T2038New();

    // Called in this order by the calculation, which sets the inputs in between.
    int CalculateToLineC();
    int CalculateToLineD();
    int CalculateToEnd(bool minTaxApplies);

    double getRecapture() const { return fld_RecapITC; }
    double getCredit() const { return fld_ITC; }
    double getF412() const { return fld_412; }
    double getF454() const { return fld_454; }

    // Entries
    CFloatField fld_ITCCarryForward{0.0, 0};  // unused credits of earlier years
    CFloatField fld_ITCCurrentYear{0.0, 0};  // credits earned this year, other than lines 67170 and 67175
    CFloatField fld_RecapProperty{0.0, 0};  // recapture on property a credit was claimed for
    CFloatField fld_RecapOther{0.0, 0};  // other recapture
    CFloatField fld_RefundClaim{0.0, 0};  // refundable part asked for

    // Handed in by the calculation
    CFloatField fld_67170{false, 0.0, 67170, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};  // from T1229
    CFloatField fld_67175{false, 0.0, 67175, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};  // from T1229
    CFloatField fld_F40600{false, 0.0, 40600, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    CFloatField fld_F41000{false, 0.0, 41000, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    CFloatField fld_F41400{false, 0.0, 41400, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    // minimum amount of T691
    CFloatField fld_MinAmt{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    CFloatField fld_F40500{false, 0.0, 40500, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    CBoolField fld_bMinTax{0, 0};  // minimum tax applies

    // Results
    CFloatField fld_RecapITC{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};  // line C
    CFloatField fld_ITCAvailable{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};  // line D
    CFloatField fld_TaxLimit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    CFloatField fld_ITC{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};  // line I
    CFloatField fld_412{false, 0.0, 41200, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    CFloatField fld_454{false, 0.0, 45400, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    // carried to next year
    CFloatField fld_ITCUnused{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
};
