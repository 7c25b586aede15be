// The Ontario tax: ON428 and its side forms fed from the return form and the federal forms,
// calculated in their fixed order, and the tax handed back to line 42800.
#include "COntarioTaxManager.h"
#include "DependantInfoStruct.h"
#include "FormkitFunctions.h"
#include "ProvincialTaxHelpers.h"
#include "TaxData_ON428_A.h"
#include "TaxData_ON_Sch11.h"
#include "TaxData_ON_Sch2.h"
#include "TaxData_ON_Tax.h"
#include "TaxData_Sch2.h"
#include "TaxData_Sch5.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1206New.h"
#include "TaxData_T1New.h"
#include "TaxData_T2203.h"
#include "TaxData_T2209_2036.h"
#include "TaxData_T691New.h"
#include <algorithm>
#include <cmath>

namespace {
constexpr double kAgeAmount = TaxData_ON_Tax::kAgeAmount;
constexpr double kAgeThreshold = TaxData_ON_Tax::kAgeThreshold;
constexpr double kAgeRate = TaxData_ON_Tax::kAgeRate;
// Medical expense limits: attendant care, attendant care of a deceased person, van, moving;
// the floor rate and cap; the cap per other dependant.
constexpr double kMedAttendantCare = 17627.0;
constexpr double kMedAttendantCareDeceased = 35254.0;
constexpr double kMedVan = 8813.0;
constexpr double kMedMoving = 3525.0;
constexpr double kMedFloorRate = 0.03;
constexpr double kMedPerDependant = 15551.0;
// The first bracket: above its top, Schedule 11 measures income by the tax it bears.
constexpr double kFirstBracketTop = 52886.0;

bool present(double amount) { return std::fabs(amount) >= formkit::kMinAmount; }
} // namespace

void COntarioTaxManager::ExchangeDataBeforeCalc(bool fromInterview, int editedFormId, TaxData_T1New* t1)
{
    // The disability claim box of the edited form wins over its twin.
    if (fromInterview || !t1 || !m_pOnTax)
        return;
    if (editedFormId == FORM_T1New)
        m_pOnTax->fld_5844.fld_bClaim = t1->fld_ws_31600.fld_ws316_claim.isChecked();
    else if (editedFormId == FORM_ON_Tax)
        t1->fld_ws_31600.fld_ws316_claim = m_pOnTax->fld_5844.fld_bClaim.isChecked();
}

void COntarioTaxManager::CalcProvTax_BeforeExchData(TaxData_T1New* t1, TaxData_Sch2* sch2, TaxData_Sch3*,
                                                    TaxData_WS_D1* wsD1, TaxData_Sch5* sch5, TaxData_Sch9* sch9,
                                                    TaxData_Sch11*, TaxData_T1206New*,
                                                    const std::list<TaxData_T2209_2036*>&, TaxData_T691New*,
                                                    CTaxData_T1219*)
{
    if (!t1 || !m_pOnTax)
        return;
    TaxData_ON_Tax& on = *m_pOnTax;
    if (!on.GetDepInfo() && m_pDepInfo)
        on.SetDepInfo(m_pDepInfo);

    on.m_bEmigrant = t1->IsEmmigrant();
    on.m_bImmigrant = t1->IsImmigrant();
    on.m_bFullYearResident = !((on.m_bImmigrant && t1->fld_DOEntry.IsAfter(formkit::kTaxYear, 1, 1))
                               || (on.m_bEmigrant && t1->fld_DODepart.IsBefore(formkit::kTaxYear, 12, 31)));

    on.fld_t1_260 = t1->fld_260.value;
    provtax::loadBracket(m_taxStairs, on.fld_t1_260, on.fld_base_inc, on.fld_tax_rate, on.fld_base_tax);

    provtax::copyContributionLines(*t1, on.fld_5824, on.fld_5824_rc269, on.fld_5828, on.fld_5832, on.fld_5829);

    // A single person's adoption claim is the federal one; with a spouse it is entered here.
    if (!t1->HasSpouse())
        on.fld_ws58330.copyFrom(t1->fld_ws58330);

    on.fld_5836 = std::min(t1->fld_314.value, TaxData_ON_Tax::kPensionMaximum);
    on.fld_5852 = t1->fld_319.value;
    on.fld_427FromS1 = t1->fld_40427.value;
    provtax::loadDividendWorksheet(on.fld_ws_6152, *t1, wsD1);

    on.m_bHasSpouse = t1->HasSpouse();
    on.m_bMaritalChange = t1->HasMaritalChange();
    on.m_bBankrupt = t1->IsBankrupt();
    const provtax::DayCounts days = provtax::DayCounts::fromReturn(*t1);
    on.m_dDaysInYear = days.daysInYear;
    on.m_dDaysInCanada = days.resident;
    on.m_dDaysNotBankrupt = days.bankrupt;
    on.m_dDaysForCredits = days.basic;
    // The return form keeps no dependant counts of its own: they come from the shared table.
    on.m_nDepChildren = m_pDepInfo ? m_pDepInfo->GetDepChildrenNumberBetweenAges(0, 18) : 0;
    on.m_nInfirmDependants = m_pDepInfo ? m_pDepInfo->GetInfirmDependantsNumberNotUnderAge(18) : 0;

    on.fld_bclaimspouseamount = sch5 ? sch5->fld_ws_303_apply.isChecked() : false;
    const int eligibleDep = sch5 ? sch5->fld_idxDep.value : 0;
    on.fld_5816_dep.fld_DepIndex = eligibleDep;
    on.fld_5819_dep0.fld_DepIndex = sch5 && sch5->IsEligibleForInfirmDepAmount(eligibleDep) ? eligibleDep : 0;
    on.fld_5819_dep1.fld_DepIndex = sch5 ? sch5->fld_idxInfirmDep1.value : 0;
    on.fld_5819_dep2.fld_DepIndex = sch5 ? sch5->fld_idxInfirmDep2.value : 0;
    on.fld_5819_dep3.fld_DepIndex = sch5 ? sch5->fld_idxInfirmDep3.value : 0;

    on.fld_5848_dep1.fld_DepIndex = t1->fld_318_dep1.fld_DepIndex.value;
    on.fld_5848_dep2.fld_DepIndex = t1->fld_318_dep2.fld_DepIndex.value;
    on.fld_5848_dep3.fld_DepIndex = t1->fld_318_dep3.fld_DepIndex.value;
    on.fld_5848_dep4.fld_DepIndex = t1->fld_318_dep4.fld_DepIndex.value;
    on.fld_5848_dep5.fld_DepIndex = t1->fld_318_dep5.fld_DepIndex.value;

    // The federal donations at the lowest rate and above it.
    on.fld_345FromS9 = sch9 ? sch9->fld_Line16.value : 0.0;
    on.fld_347FromS9 = sch9 ? sch9->fld_347.value : 0.0;

    on.fld_F23600 = t1->fld_236.value;
    on.fld_Spouse236FromT1 = t1->getSpouseNetIncForSpouseCredit(true);
    on.m_bAge65OrOver = t1->IsAgeNotUnder65();
    on.m_dNetIncomeForCredit = t1->getNetIncForCredit(PROV_ON);
    on.m_bUnder18 = t1->IsAgeUnder18();

    on.CalculateBeforeS11();

    if (m_pOnSch11) {
        TaxData_ON_Sch11& s11 = *m_pOnSch11;
        s11.fld_7 = provtax::schedule11TaxableIncome(on.fld_t1_260, on.fld_tax_inc_tax, kFirstBracketTop,
                                                     TaxData_ON_Tax::kRate);
        s11.fld_8 = on.fld_5804 + on.fld_AgeAmount + on.fld_5812 + on.fld_5816 + on.fld_5819 + on.fld_5824
                    + on.fld_5824_rc269 + on.fld_5828 + on.fld_5832 + on.fld_5829 + on.fld_5833 + on.fld_5836
                    + on.fld_DisabilityAmt + on.fld_5848;
        s11.Calculate01();
        on.fld_5856 = s11.fld_10.value;
    } else {
        on.fld_5856 = 0.0;
    }

    if (m_pOnSch2) {
        TaxData_ON_Sch2& s2 = *m_pOnSch2;
        s2.m_bSpouse65OrOver = t1->IsSpouseAgeNotUnder65();
        s2.m_bSpouse18OrOver = t1->IsSpouseAgeNotUnder18();
        s2.m_dSpouseNetIncome = t1->getSpouseNetIncForSpouseCredit(false);
        s2.m_bCanClaim = t1->canClaimSch2();
        s2.fld_2 = sch2 ? sch2->fld_355.value : 0.0;
        s2.fld_6 = CalcSpouseTaxIncForS2(t1->fld_ws_spouseinc.fld_SpouseIncomeLine260, s2.fld_SpF26000.value);
    }
}

void COntarioTaxManager::CalcProvTax_AfterExchData(TaxData_T1New* t1, TaxData_T2203* t2203, TaxData_Sch2*,
                                                   TaxData_Sch3*, TaxData_Sch9*, TaxData_T1206New* t1206,
                                                   const std::list<TaxData_T2209_2036*>& t2209s,
                                                   TaxData_T691New* t691, CTaxData_T1219*, TaxData_T2017New*)
{
    // Without ON428 there is no Ontario tax: line 42800 keeps what the other managers put there.
    if (!t1 || !m_pOnTax)
        return;
    TaxData_ON_Tax& on = *m_pOnTax;

    if (m_pOnSch2) {
        TaxData_ON_Sch2& s2 = *m_pOnSch2;
        const int days = int(t1->m_dDaysInTaxYear);
        s2.m_dSpouseAgeAmount = TaxData_T1New::CalculateAgeAmount(s2.m_bSpouse65OrOver, s2.m_dSpouseNetIncome, days,
                                                                  days, kAgeAmount, kAgeThreshold, kAgeRate);
        if (t1->canNotOverwriteSpouseAgeAmount())
            s2.fld_overwrite_5902 = false;
        s2.Calculate01();
        on.fld_5864 = div(s2.fld_result * on.m_dDaysNotBankrupt, on.m_dDaysInYear, 0.0);
    } else {
        on.fld_5864 = 0.0;
    }

    on.fld_5868 = t1->GetMedExpForLine330(kMedAttendantCare, kMedAttendantCareDeceased, kMedVan, kMedMoving);
    on.fld_5872 = t1->GetMedExpForLine331(kMedFloorRate, TaxData_ON_Tax::kMedicalFloorCap, kMedPerDependant,
                                          kMedAttendantCare, kMedVan, kMedMoving);
    on.fld_61510 = t1206 ? t1206->fld_prov_splittax_b4_credit.value : 0.0;
    on.fld_Line95FromT691 = t691 ? std::max(0.0, t691->fld_95.value) : 0.0;
    on.fld_t2203_on_percent = t2203 ? t2203->fld_AlocIncPercent_ON.value : 100.0;

    on.CalculateBeforeForeignTaxCredit(true);
    on.CalculateBeforeForeignTaxCredit(false);

    on.fld_CreditFromT2036 = 0.0;
    if (t1->getMainTaxProvince() == PROV_ON)
        on.fld_CreditFromT2036 = provtax::foreignTaxCredit(t2209s, on.getAmountForfld_t2036_4c());
    on.CalculateAfterForeignTaxCredit();

    if (m_pOn428A) {
        TaxData_ON428_A& lift = *m_pOn428A;
        lift.m_bClaimAllowed = t1->isClaimAllowed(PROV_ON, 62140) && !present(on.fld_Line95FromT691);
        if (t1->HasSpouse() && !t1->IsDeceased()) {
            lift.fld_SpouseLine23600 = t1->getSpouseNetIncForSpouseCredit(true);
            lift.fld_SpouseLine21300 = t1->fld_SpouseUCCBRepayment.value;
            lift.fld_SpouseLine23200 = t1->fld_spouse_RDSP_repayment.value;
            lift.fld_SpouseLine11700 = t1->fld_SpouseUUCB.value;
            lift.fld_SpouseLine12500 = t1->fld_spouse_RDSP_income.value;
            lift.m_bNoSpouse = false;
        } else {
            lift.m_bNoSpouse = true;
        }
        lift.fld_Line10100 = t1->fld_101.value;
        lift.fld_Line10400 = t1->fld_104.value;
        lift.fld_Line23600 = t1->getNetIncForCredit(PROV_ON);
        lift.fld_Line21300 = t1->fld_213.value;
        // Line 11700 alone, as on the spouse's side; line 12500 is its own line of the form.
        lift.fld_Line11700 = t1->fld_UUCB.value;
        lift.Calculate01();
        on.fld_62140 = lift.getLiftCredit();
    } else {
        on.fld_62140 = 0.0;
    }

    on.m_dT1206Line68360 = t1206 ? t1206->fld_6836.value : 0.0;
    on.CalculateAfterLiftCredit();

    if (t1206)
        on.fld_after_FoodCredit = provtax::taxWithSplitIncome(*t1206, on.fld_DisabilityAmt, on.fld_5848,
                                                              on.fld_CreditFromT2036, on.fld_after_FoodCredit);

    on.CalculateTax();
    t1->fld_428 = t1->fld_428 + on.fld_ontax;
}

bool COntarioTaxManager::IsNonRefTaxCreditAllUsed()
{
    return m_pOnTax && m_pOnTax->fld_after_6154 >= formkit::kMinAmount;
}
