#pragma once
// What the managers of Prince Edward Island and the territories copy alike from the return form
// and the federal forms into their tax form and Schedule 2. Their forms name these lines and
// members the same way, so one template serves each of them.
#include "CWSAgeAmtData.h"
#include "FormkitFunctions.h"
#include "ProvincialTaxHelpers.h"
#include "STRUCT_TAX_STAIRS_JURISDICTION.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch5.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1New.h"
#include <algorithm>

namespace provtax {

// Stage 4: the bracket of the taxable income, the net incomes, the contribution lines, the
// pension amount (at most pensionMaximum), the student loan interest, the dividends, the day
// counts, the spouse claim, the dependants chosen and the donations.
template <class TaxForm>
void loadTaxFormInputs(TaxForm& f, const TaxData_T1New& t1, const STRUCT_TAX_STAIRS_JURISDICTION& stairs,
                       const TaxData_WS_D1* wsD1, const TaxData_Sch5* sch5, const TaxData_Sch9* sch9, int province,
                       double pensionMaximum)
{
    f.fld_t1_260.value = t1.fld_260;
    loadBracket(stairs, f.fld_t1_260, f.fld_basic_inc, f.fld_rate, f.fld_base_tax);
    f.fld_F23600.value = t1.fld_236;
    f.fld_Spouse236FromT1 = t1.getSpouseNetIncForSpouseCredit(true);
    copyContributionLines(t1, f.fld_cpp_emp, f.fld_cpp_emp_rc269, f.fld_cpp_self, f.fld_ei, f.fld_5829);
    f.fld_pension_inc = std::min(t1.fld_314.value, pensionMaximum);
    f.fld_studentloan.value = t1.fld_319;
    // Line 12000 holds all taxable dividends, line 12010 the part that is not eligible.
    const double otherThanEligible = dividendsOtherThanEligible(t1, wsD1);
    f.fld_ws_6152.SetDividends(t1.fld_12000, t1.fld_12000.value - otherThanEligible);

    f.m_hasSpouse = t1.HasSpouse();
    const DayCounts days = DayCounts::fromReturn(t1);
    f.m_daysForCredits = days.basic;
    f.m_daysInReturnPeriod = days.bankrupt;
    f.m_daysInCanada = days.resident;
    f.m_daysInTaxYear = days.daysInYear;
    f.fld_bclaimspouseamount = sch5 && sch5->fld_ws_303_apply.isChecked();
    f.fld_5816_dep.fld_DepIndex = sch5 ? sch5->fld_idxDep.value : 0;
    f.fld_5820_dep1.fld_DepIndex = t1.fld_ws5820_1.value;
    f.fld_5820_dep2.fld_DepIndex = t1.fld_ws5820_2.value;
    f.fld_5820_dep3.fld_DepIndex = t1.fld_ws5820_3.value;
    f.fld_5840_dep1.fld_DepIndex = t1.fld_ws5840_1.value;
    f.fld_5840_dep2.fld_DepIndex = t1.fld_ws5840_2.value;
    f.fld_5840_dep3.fld_DepIndex = t1.fld_ws5840_3.value;
    f.fld_5848_dep1.fld_DepIndex = t1.fld_318_dep1.fld_DepIndex.value;
    f.fld_5848_dep2.fld_DepIndex = t1.fld_318_dep2.fld_DepIndex.value;
    f.fld_5848_dep3.fld_DepIndex = t1.fld_318_dep3.fld_DepIndex.value;
    f.fld_345FromS9.value = sch9 ? sch9->fld_Line16.value : 0.0;
    f.fld_347FromS9.value = sch9 ? sch9->fld_347.value : 0.0;
    f.m_isAge65OrOlder = t1.IsAgeNotUnder65();
    f.m_netIncomeForCredits = t1.getNetIncForCredit(province);
    f.m_isUnder18 = t1.IsAgeUnder18();
}

// Stage 4: the spouse's ages, net income and claim of a Schedule 2.
template <class Schedule2>
void loadSchedule2Inputs(Schedule2& s2, const TaxData_T1New& t1)
{
    s2.m_isSpouseAge65OrOlder = t1.IsSpouseAgeNotUnder65();
    s2.m_isSpouseAge18OrOlder = t1.IsSpouseAgeNotUnder18();
    s2.m_spouseNetIncome = t1.getSpouseNetIncForSpouseCredit(false);
    s2.m_canClaimSch2 = t1.canClaimSch2();
}

// Stage 5: the spouse's age amount of the year (no proration), the overwrite box cleared when
// the return may not keep a typed amount, the schedule's calculation, and its result prorated by
// the days of the return's period: the amount the tax form takes as line 58640.
template <class Schedule2, class Calculation>
double spouseTransferAmount(Schedule2& s2, const TaxData_T1New& t1, double ageMaximum, double ageThreshold,
                            double ageRate, Calculation calculate)
{
    const int days = int(t1.m_dDaysInTaxYear);
    s2.m_spouseAgeAmount = TaxData_T1New::CalculateAgeAmount(s2.m_isSpouseAge65OrOlder, s2.m_spouseNetIncome, days,
                                                             days, ageMaximum, ageThreshold, ageRate);
    if (t1.canNotOverwriteSpouseAgeAmount())
        s2.fld_overwrite_5902 = false;
    calculate();
    return div(s2.fld_result * t1.m_dReturnDays, t1.m_dDaysInTaxYear, 0.0);
}

// Stage 4: the year's tuition (line 59140), the part-time and full-time months and box 32005 of
// the federal Schedule 11 in a provincial Schedule 11 that counts education by the month;
// without a federal Schedule 11 the amounts are 0 and the box keeps its value.
template <class Schedule11>
void loadMonthlySchedule11Inputs(Schedule11& s11, const TaxData_Sch11* federal)
{
    if (federal) {
        s11.fld_2 = federal->getF59140();
        s11.fld_ColB_Edu_Month.value = federal->fld_ColB_Month;
        s11.fld_ColC_Edu_Month.value = federal->fld_ColC_Month;
        s11.m_fedBox32005 = federal->fld_345.isChecked();
    } else {
        s11.fld_2.value = 0.0;
        s11.fld_ColB_Edu_Month.value = 0.0;
        s11.fld_ColC_Edu_Month.value = 0.0;
    }
}

// Lines 2 to 8 of a tax form: the tax on taxable income from the bracket the manager loaded.
template <class TaxForm>
void taxOnTaxableIncome(TaxForm& f)
{
    f.fld_t1_260_1.value = f.fld_t1_260;
    f.fld_margin_inc = f.fld_t1_260 - f.fld_basic_inc;
    f.fld_margin_tax = f.fld_margin_inc * f.fld_rate;
    f.fld_tax_inc_tax = f.fld_margin_tax + f.fld_base_tax;
}

// The day counts the manager loaded into a tax form.
template <class TaxForm>
DayCounts dayCountsOf(const TaxForm& f)
{
    DayCounts days;
    days.daysInYear = f.m_daysInTaxYear;
    days.resident = f.m_daysInCanada;
    days.bankrupt = f.m_daysInReturnPeriod;
    days.basic = f.m_daysForCredits;
    return days;
}

// The first step of a territorial tax form: the tax on taxable income, the basic personal
// amount (the year's amount by the basic days), the age amount and the dependant credits.
template <class TaxForm>
void territorialCreditStep(TaxForm& f, CWSAgeAmtData& ageSheet, CFloatField& spouseBase,
                           const TerritorialCreditAmounts& amounts, double ageMaximum, double ageThreshold,
                           double ageRate)
{
    taxOnTaxableIncome(f);
    const DayCounts days = dayCountsOf(f);
    f.fld_base_amount = amounts.spouseBase * days.basicFactor();
    ageSheet.SetAgeParameter(ageMaximum, ageThreshold, ageRate, f.m_daysInCanada, f.m_daysInReturnPeriod,
                             f.m_isAge65OrOlder, f.m_netIncomeForCredits);
    ageSheet.Calculate();
    f.fld_age_amount.value = ageSheet.getResult();
    territorialCredits({f.fld_bclaimspouseamount, spouseBase, f.fld_Spouse236FromT1, f.fld_spouse_amount,
                        f.fld_5816_dep, f.fld_dep_base_amt, f.fld_Dep236FromT1, f.fld_dep_amount,
                        {&f.fld_5820_dep1, &f.fld_5820_dep2, &f.fld_5820_dep3}, f.fld_infirmdep_amount,
                        {&f.fld_5840_dep1, &f.fld_5840_dep2, &f.fld_5840_dep3}, f.fld_caregiver, f.fld_5844,
                        f.fld_disability, {&f.fld_5848_dep1, &f.fld_5848_dep2, &f.fld_5848_dep3},
                        f.fld_disability_transfer},
                       amounts, days, f.GetDepInfo(), f.m_hasMaritalChange || f.m_hasSpouse, f.m_isUnder18);
}

} // namespace provtax
