#pragma once
// The stage-4 inputs that the provincial tax forms named after the federal lines take alike from
// the return form and the federal schedules, the Schedule 2 steps around the spouse exchange, and
// the first steps of the tax forms built the same way. The forms and schedules only need the
// members used here under these names (Newfoundland and Labrador, Nova Scotia, New Brunswick,
// Prince Edward Island and the territories share them).
#include "CProvincialTaxManager.h"
#include "CWSAgeAmtData.h"
#include "FormkitFunctions.h"
#include "ProvincialTaxHelpers.h"
#include "STRUCT_TAX_STAIRS_JURISDICTION.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch2.h"
#include "TaxData_Sch5.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1New.h"
#include <algorithm>

namespace provtax {

// The person's status and day counts, the spouse's net income for the spouse amount, the
// contribution lines, the spouse amount box and the dependants chosen on the return (the eligible
// dependant of Schedule 5, the infirm dependants, caregivers and disability transfers), the
// donations of Schedule 9 and the student loan interest.
template <class TaxForm>
void loadTaxFormInputs(TaxForm& f, const TaxData_T1New& t1, const TaxData_Sch5* sch5, const TaxData_Sch9* sch9,
                       int province)
{
    f.fld_F23600.value = t1.fld_236;
    f.fld_Spouse236FromT1.value = t1.getSpouseNetIncForSpouseCredit(true);
    copyContributionLines(t1, f.fld_cpp_emp, f.fld_cpp_emp_rc269, f.fld_cpp_self, f.fld_ei, f.fld_5829);
    f.fld_studentloan.value = t1.fld_319;
    f.hasSpouse = t1.HasSpouse();
    f.hasMaritalChange = t1.HasMaritalChange();
    f.isWidowedInTaxYear = t1.IsWidowedInTaxYear();
    f.isBankrupt = t1.IsBankrupt();
    const DayCounts days = DayCounts::fromReturn(t1);
    f.daysInCanada = days.resident;
    f.daysInReturnPeriod = days.bankrupt;
    f.daysForBasicAmount = days.basic;
    f.daysInTaxYear = days.daysInYear;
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
    f.isAgeNotUnder65 = t1.IsAgeNotUnder65();
    f.netIncForCredit = t1.getNetIncForCredit(province);
    f.isAgeUnder18 = t1.IsAgeUnder18();
}

// The same, after the bracket of the taxable income, the pension amount (at most
// pensionMaximum) and the dividends of the dividend tax credit worksheet.
template <class TaxForm>
void loadTaxFormInputs(TaxForm& f, const TaxData_T1New& t1, const STRUCT_TAX_STAIRS_JURISDICTION& stairs,
                       const TaxData_WS_D1* wsD1, const TaxData_Sch5* sch5, const TaxData_Sch9* sch9, int province,
                       double pensionMaximum)
{
    f.fld_t1_260.value = t1.fld_260;
    loadBracket(stairs, f.fld_t1_260, f.fld_basic_inc, f.fld_rate, f.fld_base_tax);
    f.fld_pension_inc = std::min(t1.fld_314.value, pensionMaximum);
    loadDividendWorksheet(f.fld_ws_6152, t1, wsD1);
    loadTaxFormInputs(f, t1, sch5, sch9, province);
}

// Stage 4, before the exchange: who the spouse is for the schedule (ages, net income, whether
// the schedule may be claimed) and the spouse's taxable income through the manager's brackets.
template <class Schedule2>
void loadSchedule2Inputs(Schedule2& s2, const TaxData_T1New& t1, CProvincialTaxManager& manager,
                         CFloatField& spouseTaxableIncome)
{
    s2.isSpouseAgeNotUnder65 = t1.IsSpouseAgeNotUnder65();
    s2.isSpouseAgeNotUnder18 = t1.IsSpouseAgeNotUnder18();
    s2.spouseNetIncForCredit = t1.getSpouseNetIncForSpouseCredit(false);
    s2.canClaim = t1.canClaimSch2();
    spouseTaxableIncome.value =
        manager.CalcSpouseTaxIncForS2(t1.fld_ws_spouseinc.fld_SpouseIncomeLine260, s2.fld_SpF26000.value);
}

// The same with the federal pension amount transferred (line 2) of a schedule that takes it
// from the federal Schedule 2.
template <class Schedule2>
void loadSpouseSchedule(Schedule2& s2, const TaxData_T1New& t1, const TaxData_Sch2* sch2,
                        CProvincialTaxManager& manager, CFloatField& spouseTaxableIncome)
{
    s2.fld_2.value = sch2 ? sch2->fld_355.value : 0.0;
    loadSchedule2Inputs(s2, t1, manager, spouseTaxableIncome);
}

// Stage 5: the spouse's age amount of the year by the province's figures (no proration), the
// overwrite box cleared when the return may not keep a typed amount, the schedule's calculation,
// and its result prorated by the days given (those of the return's period over those of the
// year): the amount the tax form takes as line 58640.
template <class Schedule2>
double spouseTransferAmount(Schedule2& s2, const TaxData_T1New& t1, double ageMaximum, double ageThreshold,
                            double ageRate, double daysInTaxYear, double daysInReturnPeriod)
{
    const int days = int(t1.m_dDaysInTaxYear);
    s2.spouseAgeAmount = TaxData_T1New::CalculateAgeAmount(s2.isSpouseAgeNotUnder65, s2.spouseNetIncForCredit, days,
                                                           days, ageMaximum, ageThreshold, ageRate);
    if (t1.canNotOverwriteSpouseAgeAmount())
        s2.fld_overwrite_5902 = false;
    s2.Calculate01();
    return div(s2.fld_result, daysInTaxYear, 0.0) * daysInReturnPeriod;
}

// Stage 4: the year's tuition (line 59140), the part-time and full-time months and box 32005 of
// the federal Schedule 11 in a provincial Schedule 11 that counts education by the month;
// without a federal Schedule 11 the amounts are 0 and the box keeps its value.
template <class Schedule11>
void loadMonthlySchedule11Inputs(Schedule11& s11, const TaxData_Sch11* federal)
{
    if (federal) {
        s11.fld_2.value = federal->getF59140();
        s11.fld_ColB_Edu_Month.value = federal->fld_ColB_Month;
        s11.fld_ColC_Edu_Month.value = federal->fld_ColC_Month;
        s11.fed32005 = federal->fld_345.isChecked();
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
    days.daysInYear = f.daysInTaxYear;
    days.resident = f.daysInCanada;
    days.bankrupt = f.daysInReturnPeriod;
    days.basic = f.daysForBasicAmount;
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
    ageSheet.SetAgeParameter(ageMaximum, ageThreshold, ageRate, f.daysInCanada, f.daysInReturnPeriod,
                             f.isAgeNotUnder65, f.netIncForCredit);
    ageSheet.Calculate();
    f.fld_age_amount.value = ageSheet.getResult();
    territorialCredits({f.fld_bclaimspouseamount, spouseBase, f.fld_Spouse236FromT1, f.fld_spouse_amount,
                        f.fld_5816_dep, f.fld_dep_base_amt, f.fld_Dep236FromT1, f.fld_dep_amount,
                        {&f.fld_5820_dep1, &f.fld_5820_dep2, &f.fld_5820_dep3}, f.fld_infirmdep_amount,
                        {&f.fld_5840_dep1, &f.fld_5840_dep2, &f.fld_5840_dep3}, f.fld_caregiver, f.fld_5844,
                        f.fld_disability, {&f.fld_5848_dep1, &f.fld_5848_dep2, &f.fld_5848_dep3},
                        f.fld_disability_transfer},
                       amounts, days, f.GetDepInfo(), f.hasMaritalChange || f.hasSpouse, f.isAgeUnder18);
}

} // namespace provtax
