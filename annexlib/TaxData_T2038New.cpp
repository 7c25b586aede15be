#include "TaxData_T2038New.h"
#include <algorithm>

TaxData_T2038New::TaxData_T2038New() : CTaxData_Form(ENUMTYPE_FORM(20))
{
    addField(fld_ITCCarryForward, "fld_ITCCarryForward");
    addField(fld_ITCCurrentYear, "fld_ITCCurrentYear");
    addField(fld_RecapProperty, "fld_RecapProperty");
    addField(fld_RecapOther, "fld_RecapOther");
    addField(fld_RefundClaim, "fld_RefundClaim");
    addField(fld_67170, "fld_67170");
    addField(fld_67175, "fld_67175");
    addField(fld_F40600, "fld_F40600");
    addField(fld_F41000, "fld_F41000");
    addField(fld_F41400, "fld_F41400");
    addField(fld_MinAmt, "fld_MinAmt");
    addField(fld_F40500, "fld_F40500");
    addField(fld_bMinTax, "fld_bMinTax");
    addField(fld_RecapITC, "fld_RecapITC");
    addField(fld_ITCAvailable, "fld_ITCAvailable");
    addField(fld_TaxLimit, "fld_TaxLimit");
    addField(fld_ITC, "fld_ITC");
    addField(fld_412, "fld_412");
    addField(fld_454, "fld_454");
    addField(fld_ITCUnused, "fld_ITCUnused");
}

int TaxData_T2038New::CalculateToLineC()
{
    fld_RecapITC = std::max(0.0, fld_RecapProperty + fld_RecapOther);
    return 0;
}

int TaxData_T2038New::CalculateToLineD()
{
    fld_ITCAvailable = std::max(0.0, fld_ITCCarryForward + fld_ITCCurrentYear + fld_67170 + fld_67175);
    // The credit cannot take federal tax below zero.
    fld_TaxLimit = std::max(0.0, fld_F40600 - fld_F41000 - fld_F41400);
    fld_ITC = std::min(fld_ITCAvailable.value, fld_TaxLimit.value);
    return 0;
}

int TaxData_T2038New::CalculateToEnd(bool minTaxApplies)
{
    fld_bMinTax = minTaxApplies;
    double claim = fld_ITC;
    if (minTaxApplies) {
        // Under minimum tax the credit may not take tax below the minimum amount
        // (after the foreign tax credit).
        double floorTax = std::max(0.0, fld_MinAmt - fld_F40500);
        claim = std::min(claim, std::max(0.0, fld_TaxLimit - floorTax));
    }
    fld_412 = claim;
    double left = std::max(0.0, fld_ITCAvailable - claim);
    fld_454 = std::min(std::max(0.0, fld_RefundClaim.value), left);
    fld_ITCUnused = left - fld_454;
    return 0;
}
