#pragma once
// The dependant and disability lines of Part B that the provincial tax forms named after the
// federal lines work alike through their worksheets (Newfoundland and Labrador, Nova Scotia and
// New Brunswick share the names used here), and the registration of those worksheets. The
// province passes its own amounts; the maxima and thresholds handed to the worksheets are scaled
// by the days in Canada, the claims by the days of the return's period (through div, so a year
// without days gives 0).
#include "FormkitFunctions.h"
#include "ProvincialTaxHelpers.h"

namespace provtax {

template <class TaxForm>
double residenceScaled(const TaxForm& f, double amount)
{
    return div(amount, f.daysInTaxYear, 0.0) * f.daysInCanada;
}

template <class TaxForm>
double periodShare(const TaxForm& f)
{
    return div(f.daysInReturnPeriod, f.daysInTaxYear, 0.0);
}

// Line 58160 (eligible dependant): the worksheet's claim prorated, with its base and the
// dependant's net income shown on the lines before it.
template <class TaxForm>
void eligibleDependantLines(TaxForm& f, double base, double maximum)
{
    f.fld_5816_dep.SetDepInfo(f.GetDepInfo());
    f.fld_5816_dep.SetParameter(residenceScaled(f, base), residenceScaled(f, maximum));
    f.fld_5816_dep.Calculate();
    f.fld_dep_amount.value = periodShare(f) * f.fld_5816_dep.getResult();
    f.fld_dep_base_amt.value = f.fld_5816_dep.getBaseAmount();
    f.fld_Dep236FromT1.value = f.fld_5816_dep.getDepNetIncome();
}

// Line 58200 (infirm dependants) and line 58400 (caregiver), prorated; the eligible dependant's
// own claim is taken off its other lines.
template <class TaxForm>
double infirmDependantLine(TaxForm& f, double base, double maximum)
{
    return infirmDependantClaims({&f.fld_5820_dep1, &f.fld_5820_dep2, &f.fld_5820_dep3}, f.GetDepInfo(),
                                 residenceScaled(f, base), residenceScaled(f, maximum), f.fld_5816_dep.getDepIndex(),
                                 f.fld_5816_dep.getResult())
           * periodShare(f);
}

template <class TaxForm>
double caregiverLine(TaxForm& f, double base, double maximum)
{
    return caregiverClaims({&f.fld_5840_dep1, &f.fld_5840_dep2, &f.fld_5840_dep3}, f.GetDepInfo(),
                           residenceScaled(f, base), residenceScaled(f, maximum), f.fld_5816_dep.getDepIndex(),
                           f.fld_5816_dep.getResult())
           * periodShare(f);
}

// Line 58440 (own disability: the amount itself and the care threshold are not scaled) and line
// 58480 (transfers from three dependants), prorated.
template <class TaxForm>
double disabilityLine(TaxForm& f, double amount, double supplement, double careThreshold)
{
    return disabilityAmountForSelf(f.fld_5844, amount, supplement, careThreshold, f.isAgeUnder18) * periodShare(f);
}

template <class TaxForm>
double disabilityTransferLine(TaxForm& f, double amount, double supplement, double careThreshold)
{
    return disabilityTransfers({&f.fld_5848_dep1, &f.fld_5848_dep2, &f.fld_5848_dep3}, f.GetDepInfo(),
                               residenceScaled(f, amount), residenceScaled(f, supplement),
                               residenceScaled(f, careThreshold))
           * periodShare(f);
}

// The dependant, disability, tuition transfer, medical and dividend worksheets kept with the
// form, in this order.
template <class TaxForm>
void addCreditWorksheets(TaxForm& f)
{
    f.addWorksheet(f.fld_5816_dep, "fld_5816_dep");
    f.addWorksheet(f.fld_5820_dep1, "fld_5820_dep1");
    f.addWorksheet(f.fld_5820_dep2, "fld_5820_dep2");
    f.addWorksheet(f.fld_5820_dep3, "fld_5820_dep3");
    f.addWorksheet(f.fld_5840_dep1, "fld_5840_dep1");
    f.addWorksheet(f.fld_5840_dep2, "fld_5840_dep2");
    f.addWorksheet(f.fld_5840_dep3, "fld_5840_dep3");
    f.addWorksheet(f.fld_5844, "fld_5844");
    f.addWorksheet(f.fld_5848_dep1, "fld_5848_dep1");
    f.addWorksheet(f.fld_5848_dep2, "fld_5848_dep2");
    f.addWorksheet(f.fld_5848_dep3, "fld_5848_dep3");
    f.addWorksheet(f.fld_ws_58600, "fld_ws_58600");
    f.addWorksheet(f.fld_5872_dep1, "fld_5872_dep1");
    f.addWorksheet(f.fld_5872_dep2, "fld_5872_dep2");
    f.addWorksheet(f.fld_5872_dep3, "fld_5872_dep3");
    f.addWorksheet(f.fld_ws_6152, "fld_ws_6152");
}

// Lines 58400 to 58800: the running totals from the pension amount through the disability and
// tuition lines to the amounts with the medical expenses (`medical`, the form's line 58769).
template <class TaxForm>
void creditTotalsAfterBasic(TaxForm& f, const CFloatField& medical)
{
    f.fld_after_58400 = f.fld_b4_58360 + f.fld_pension_inc + f.fld_caregiver;
    f.fld_after_58480 = f.fld_after_58400 + f.fld_disability + f.fld_disability_transfer;
    f.fld_b4_med = f.fld_after_58480 + f.fld_studentloan + f.fld_tuition + f.fld_5860 + f.fld_spouse_transfer;
    f.fld_5880 = f.fld_b4_med + medical;
}

// Lines 58840 to 61500: the credit on the total at the lowest rate, the donations of Schedule 9
// (the first part at the lowest rate, the rest at the high rate), and their sum.
template <class TaxForm>
void creditsAtRates(TaxForm& f, double rate, double highRate)
{
    f.fld_5884 = f.fld_5880 * rate;
    f.fld_345S9_credit = f.fld_345FromS9 * rate;
    f.fld_347S9_credit = f.fld_347FromS9 * highRate;
    f.fld_5896 = f.fld_345S9_credit + f.fld_347S9_credit;
    f.fld_6150 = f.fld_5884 + f.fld_5896;
}

} // namespace provtax
