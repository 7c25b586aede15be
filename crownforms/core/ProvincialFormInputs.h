#pragma once
// The stage-4 inputs that the provincial tax forms named after the federal lines take alike from
// the return form and the federal schedules, and the Schedule 2 steps around the spouse
// exchange. The forms and schedules only need the members used here under these names
// (Newfoundland and Labrador, Nova Scotia and New Brunswick share them).
#include "CProvincialTaxManager.h"
#include "FormkitFunctions.h"
#include "ProvincialTaxHelpers.h"
#include "TaxData_Sch2.h"
#include "TaxData_Sch5.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1New.h"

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

// Stage 4, before the exchange: who the spouse is for the schedule, the federal pension amount
// transferred and the spouse's taxable income through the manager's brackets.
template <class Schedule2>
void loadSpouseSchedule(Schedule2& s2, const TaxData_T1New& t1, const TaxData_Sch2* sch2,
                        CProvincialTaxManager& manager, CFloatField& spouseTaxableIncome)
{
    s2.isSpouseAgeNotUnder65 = t1.IsSpouseAgeNotUnder65();
    s2.isSpouseAgeNotUnder18 = t1.IsSpouseAgeNotUnder18();
    s2.spouseNetIncForCredit = t1.getSpouseNetIncForSpouseCredit(false);
    s2.canClaim = t1.canClaimSch2();
    s2.fld_2.value = sch2 ? sch2->fld_355.value : 0.0;
    spouseTaxableIncome.value =
        manager.CalcSpouseTaxIncForS2(t1.fld_ws_spouseinc.fld_SpouseIncomeLine260, s2.fld_SpF26000.value);
}

// Stage 5: the spouse's age amount by the province's figures, the schedule worked out, and the
// amount transferred prorated to the days of the return's period (tax form line 58640).
template <class Schedule2>
double spouseScheduleTransfer(Schedule2& s2, const TaxData_T1New& t1, const ProvinceAmounts& amounts,
                              double daysInTaxYear, double daysInReturnPeriod)
{
    const int days = int(t1.m_dDaysInTaxYear);
    s2.spouseAgeAmount = TaxData_T1New::CalculateAgeAmount(s2.isSpouseAgeNotUnder65, s2.spouseNetIncForCredit, days,
                                                           days, amounts.ageMaximum, amounts.ageThreshold,
                                                           amounts.ageRate);
    if (t1.canNotOverwriteSpouseAgeAmount())
        s2.fld_overwrite_5902 = false;
    s2.Calculate01();
    return div(s2.fld_result, daysInTaxYear, 0.0) * daysInReturnPeriod;
}

} // namespace provtax
