// The Manitoba tax and credits: MB428, MB428-A, MB479 and their feeding forms filled from the
// return form and the federal forms, calculated in their fixed order, and handed back to lines
// 42800 and 47900.
#include "AmountRules.h"
#include "CMBTaxManager.h"
#include "CTaxData_T1299.h"
#include "DependantInfoStruct.h"
#include "FormkitFunctions.h"
#include "ProvincialTaxHelpers.h"
#include "TaxData_MB_428A.h"
#include "TaxData_MB_Credit.h"
#include "TaxData_MB_Sch11.h"
#include "TaxData_MB_Sch2.h"
#include "TaxData_MB_Tax.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch2.h"
#include "TaxData_Sch5.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1206New.h"
#include "TaxData_T1241New.h"
#include "TaxData_T1256New.h"
#include "TaxData_T1256_1.h"
#include "TaxData_T1256_2.h"
#include "TaxData_T1294.h"
#include "TaxData_T1New.h"
#include "TaxData_T2203.h"
#include "TaxData_T691New.h"
#include <algorithm>

using amountrules::exceeds;
using amountrules::isPresent;

void CMBTaxManager::ExchangeDataBeforeCalc(bool fromInterview, int editedFormId, TaxData_T1New* t1)
{
    // The disability claim box of the edited form wins over its twin.
    if (fromInterview || !t1 || !m_pMBTax)
        return;
    if (editedFormId == FORM_T1New)
        m_pMBTax->fld_5844.fld_bClaim = t1->fld_ws_31600.fld_ws316_claim.isChecked();
    else if (editedFormId == FORM_MB_Tax)
        t1->fld_ws_31600.fld_ws316_claim = m_pMBTax->fld_5844.fld_bClaim.isChecked();
}

void CMBTaxManager::CalcProvTax_BeforeExchData(TaxData_T1New* t1, TaxData_Sch2* sch2, TaxData_Sch3*,
                                               TaxData_WS_D1*, TaxData_Sch5* sch5, TaxData_Sch9* sch9,
                                               TaxData_Sch11* sch11, TaxData_T1206New* t1206,
                                               const std::list<TaxData_T2209_2036*>&, TaxData_T691New*,
                                               CTaxData_T1219*)
{
    if (!t1 || !m_pMBTax)
        return;
    TaxData_MB_Tax& mb = *m_pMBTax;
    if (!mb.GetDepInfo() && m_pDepInfo)
        mb.SetDepInfo(m_pDepInfo);

    mb.fld_t1_260.value = t1->fld_260;
    provtax::loadBracket(m_taxStairs, mb.fld_t1_260, mb.fld_basic_inc, mb.fld_rate, mb.fld_base_tax);
    mb.fld_F23600.value = t1->fld_236;
    mb.fld_Spouse236FromT1.value = t1->getSpouseNetIncForSpouseCredit(true);
    provtax::copyContributionLines(*t1, mb.fld_cpp_emp, mb.fld_cpp_emp_rc269, mb.fld_cpp_self, mb.fld_ei, mb.fld_5829);
    mb.fld_5830.value = t1->fld_ws_b31220.isChecked() ? TaxData_MB_Tax::kVolunteerAmount : 0.0;
    mb.fld_5845.value = t1->fld_ws_b31240.isChecked() ? TaxData_MB_Tax::kVolunteerAmount : 0.0;
    mb.fld_pension_inc.value = std::min(t1->fld_314.value, TaxData_MB_Tax::kPensionMaximum);
    // With a spouse the adoption expenses may be shared: MB428 keeps its own entries.
    if (!t1->HasSpouse())
        mb.fld_ws58330.copyFrom(t1->fld_ws58330);
    mb.fld_studentloan.value = t1->fld_319;
    mb.fld_Line427FromS1.value = t1->fld_40427;
    // Line 12000 holds all taxable dividends, line 12010 the part that is not eligible.
    mb.fld_ws_6152.SetDividends(t1->fld_12000, std::max(0.0, t1->fld_12000.value - t1->fld_12010.value));

    const provtax::DayCounts days = provtax::DayCounts::fromReturn(*t1);
    mb.m_bHasSpouse = t1->HasSpouse();
    mb.m_bMaritalChange = t1->HasMaritalChange();
    mb.m_daysResident = days.resident;
    mb.m_daysBankrupt = days.bankrupt;
    mb.m_daysBasic = days.basic;
    mb.m_daysInYear = days.daysInYear;
    mb.m_bAge65 = t1->IsAgeNotUnder65();

    if (m_pMB428A) {
        TaxData_MB_428A& a = *m_pMB428A;
        a.fld_t1_236 = t1->fld_236 + t1->fld_PostBankruptNetIncome;
        a.m_bAge65 = t1->IsAgeNotUnder65();
        const bool canClaimSpouse = t1->CanClaimSpouse() && m_pMBSch2;
        a.m_bSpouseAgeAmt = canClaimSpouse && isPresent(m_pMBSch2->fld_1)
                            && exceeds(m_pMBSch2->fld_1, m_pMBSch2->fld_59120);
        a.m_bSpouseDisabilityAmt = canClaimSpouse && isPresent(m_pMBSch2->fld_3)
                                   && exceeds(m_pMBSch2->fld_result, m_pMBSch2->fld_4);
    }

    mb.fld_bclaimspouseamount = sch5 && sch5->fld_ws_303_apply.isChecked();
    mb.fld_5816_dep.fld_DepIndex = sch5 ? sch5->fld_idxDep.value : 0;

    // MB428's own selections of lines 58200 and 58400 are the ones kept: they go to the return
    // form first, so that what comes back is what the user chose.
    SyncDepSelToSch1(5820, t1);
    SyncDepSelToSch1(5840, t1);
    CWSInfirmDepAmtData* infirm[] = {&mb.fld_5820_dep1, &mb.fld_5820_dep2, &mb.fld_5820_dep3};
    CWSCaregiverAmtData* caregiver[] = {&mb.fld_5840_dep1, &mb.fld_5840_dep2, &mb.fld_5840_dep3};
    for (int k = 0; k < 3; ++k) {
        infirm[k]->fld_DepIndex = t1->m_provInfirmDep[k];
        caregiver[k]->fld_DepIndex = t1->m_provCaregiverDep[k];
    }
    mb.fld_5848_dep1.fld_DepIndex = t1->fld_318_dep1.fld_DepIndex.value;
    mb.fld_5848_dep2.fld_DepIndex = t1->fld_318_dep2.fld_DepIndex.value;
    mb.fld_5848_dep3.fld_DepIndex = t1->fld_318_dep3.fld_DepIndex.value;

    mb.fld_345FromS9.value = sch9 ? sch9->fld_Line16.value : 0.0;
    mb.fld_347FromS9.value = sch9 ? sch9->fld_347.value : 0.0;
    mb.m_netIncForCredit = t1->getNetIncForCredit(3);
    mb.m_bUnder18 = t1->IsAgeUnder18();

    mb.CalculateBeforeS11();

    if (m_pMBSch11) {
        TaxData_MB_Sch11& s11 = *m_pMBSch11;
        s11.fld_2.value = sch11 ? sch11->getF59140() : 0.0;
        s11.fld_ColB_Edu_Month.value = sch11 ? sch11->fld_ColB_Month.value : 0.0;
        s11.fld_ColC_Edu_Month.value = sch11 ? sch11->fld_ColC_Month.value : 0.0;
        s11.m_bFed32005 = sch11 && sch11->fld_345.isChecked();
        s11.fld_7.value = provtax::schedule11TaxableIncome(mb.fld_t1_260, mb.fld_tax_inc_tax,
                                                           TaxData_MB_Tax::kFirstBracketTop, TaxData_MB_Tax::kRate);
        if (t1206)
            s11.fld_7.value += t1206->fld_ProvTOSITaxInc.value;
        s11.fld_8 = mb.fld_base_amount + mb.fld_age_amount + mb.fld_spouse_amount + mb.fld_dep_amount
                    + mb.fld_infirmdep_amount + mb.fld_cpp_emp + mb.fld_cpp_emp_rc269 + mb.fld_cpp_self + mb.fld_ei
                    + mb.fld_5829 + mb.fld_5830 + mb.fld_5845 + mb.fld_5839 + mb.fld_5841 + mb.fld_adoption
                    + mb.fld_pension_inc + mb.fld_caregiver + mb.fld_disability + mb.fld_disability_transfer;
        s11.Calculate01();
        mb.fld_tuition.value = s11.fld_13;
    } else {
        mb.fld_tuition.value = 0.0;
    }

    if (m_pMBSch2) {
        TaxData_MB_Sch2& s2 = *m_pMBSch2;
        s2.m_bSpouseAge65 = t1->IsSpouseAgeNotUnder65();
        s2.m_bSpouseAge18 = t1->IsSpouseAgeNotUnder18();
        s2.m_spouseNetInc = t1->getSpouseNetIncForSpouseCredit(false);
        s2.m_bCanClaimSch2 = t1->canClaimSch2();
        s2.fld_2.value = sch2 ? sch2->fld_355.value : 0.0;
        s2.fld_6.value = CalcSpouseTaxIncForS2(t1->fld_ws_spouseinc.fld_SpouseIncomeLine260, s2.fld_SpF26000.value);
    }

    if (m_pMBCredit)
        m_pMBCredit->m_bSocialAssistance = isPresent(t1->fld_145);
}

void CMBTaxManager::ExchangeCoupledInfoAfterCalcTaxableIncome(CProvincialTaxManager*) {}

void CMBTaxManager::ExchangeCoupledInfoForProvTax_MainlyS2(CProvincialTaxManager* spouseManager)
{
    if (!spouseManager)
        return;
    CProvincialTaxManager& spouse = *spouseManager;
    if (m_pMBSch2) {
        static const provtax::ProvinceAmounts kManitoba = {
            TaxData_MB_Tax::kAgeAmount,        TaxData_MB_Tax::kAgeThreshold,        TaxData_MB_Tax::kAgeRate,
            TaxData_MB_Tax::kPensionMaximum,   TaxData_MB_Tax::kDisabilityAmount,    TaxData_MB_Tax::kDisabilitySupplement,
            TaxData_MB_Tax::kBasicPersonalAmount, TaxData_MB_Tax::kAdoptionMaximum};
        TaxData_MB_Sch2& s2 = *m_pMBSch2;
        // The spouse's contributions, volunteer, fitness, arts and adoption amounts; another
        // province's manager answers none of the Manitoba keys.
        provtax::fillSpouseSchedule2(
            spouse, m_pT1, PROV_MB, kManitoba,
            {kKeyVolunteerFirefighter, kKeySearchRescue, kKeyFitness, kKeyChildrenArts},
            {s2.fld_1, s2.fld_2, s2.fld_3, s2.fld_SpF58040, s2.fld_SpLine24, s2.fld_SpF58560});
    }
    if (m_pMBCredit) {
        int spouseAssisted = 0;
        spouse.getProvAmountClaimed(kKeySocialAssistance, spouseAssisted);
        m_pMBCredit->m_bSpouseNoSocialAssistance = spouseAssisted == 0;
    }
}

// Whether the spouse claims the personal or the education property tax credit is asked in
// ValidateWithCoupled; nothing is kept from this exchange.
void CMBTaxManager::ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(CProvincialTaxManager*) {}

void CMBTaxManager::CalcProvTax_AfterExchData(TaxData_T1New* t1, TaxData_T2203* t2203, TaxData_Sch2*, TaxData_Sch3*,
                                              TaxData_Sch9*, TaxData_T1206New* t1206,
                                              const std::list<TaxData_T2209_2036*>& t2209s, TaxData_T691New* t691,
                                              CTaxData_T1219*, TaxData_T2017New*)
{
    // Without MB428 there is no Manitoba tax: line 42800 keeps what the other managers put
    // there.
    if (!t1 || !m_pMBTax)
        return;
    TaxData_MB_Tax& mb = *m_pMBTax;
    const double daysInYear = t1->m_dDaysInTaxYear;

    if (m_pMBSch2) {
        TaxData_MB_Sch2& s2 = *m_pMBSch2;
        const int days = int(daysInYear);
        s2.m_spouseAgeAmount =
            TaxData_T1New::CalculateAgeAmount(s2.m_bSpouseAge65, s2.m_spouseNetInc, days, days,
                                              TaxData_MB_Tax::kAgeAmount, TaxData_MB_Tax::kAgeThreshold,
                                              TaxData_MB_Tax::kAgeRate);
        if (t1->canNotOverwriteSpouseAgeAmount())
            s2.fld_overwrite_5902 = false;
        s2.Calculate01();
        mb.fld_spouse_transfer.value = div(s2.fld_result * mb.m_daysBankrupt, mb.m_daysInYear, 0.0);
    } else {
        mb.fld_spouse_transfer.value = 0.0;
    }

    if (m_pMB428A) {
        TaxData_MB_428A& a = *m_pMB428A;
        a.m_nInfirmDeps = m_pDepInfo ? m_pDepInfo->GetInfirmDependantsNumberNotUnderAge(18) : 0;
        a.m_nChildren = m_pDepInfo ? m_pDepInfo->GetDepChildrenNumberBetweenAges(0, 18) : 0;
        a.m_depAmount = mb.fld_dep_amount;
        a.m_spouseAmount = mb.fld_spouse_amount;
        a.m_daysBankrupt = mb.m_daysBankrupt;
        a.m_daysInYear = mb.m_daysInYear;
        a.m_bHasSpouse = t1->HasSpouse();
        a.m_bHigherIncome =
            !a.m_bHasSpouse || exceeds(t1->fld_236, t1->fld_ws_spouseinc.fld_SpouseIncomeLine236);
        a.m_bDisabilityClaimed = t1->fld_ws_31600.fld_ws316_claim.isChecked();
        a.Calculate01();
        mb.fld_6147.value = a.fld_familyreduction;
    } else {
        mb.fld_6147.value = 0.0;
    }

    mb.fld_medexpense.value = t1->fld_33099;
    mb.fld_5872 = t1->GetMedExpForLine331(TaxData_MB_Tax::kMedicalFloorRate, TaxData_MB_Tax::kMedicalFloorCap, 0.0);
    mb.fld_6151.value = t1206 ? t1206->fld_prov_splittax_b4_credit.value : 0.0;
    mb.fld_fromT691 = t691 ? t691->getProvAMTAmount() : 0.0;
    mb.fld_t2203_mb_percent.value = t2203 ? t2203->fld_AlocIncPercent_MB.value : 100.0;
    mb.CalculateBeforeForeignTaxCredit();

    mb.fld_foreign_tax_credit.value = 0.0;
    if (t1->getMainTaxProvince() == PROV_MB && (!t691 || mb.fld_minimum_tax < formkit::kMinAmount))
        mb.fld_foreign_tax_credit.value = provtax::foreignTaxCredit(t2209s, mb.getAmountForfld_t2036_4c());
    mb.CalculateLine74();
    runInvestmentCredits();

    if (t1206)
        mb.fld_mb_tax.value = provtax::taxWithSplitIncome(*t1206, mb.fld_disability, mb.fld_disability_transfer,
                                                          mb.fld_foreign_tax_credit, mb.fld_mb_tax);
    t1->fld_428 = t1->fld_428 + mb.fld_mb_tax;
}

void CMBTaxManager::runInvestmentCredits()
{
    // Each credit takes what Manitoba tax is left at its own line; an absent form claims 0.
    // The refundable steps run first, so that the claims count this calculation's entries and
    // not those of the one before.
    TaxData_MB_Tax& mb = *m_pMBTax;
    if (m_pT1256) {
        m_pT1256->CalculateRefundable();
        m_pT1256->fld_line61MB428.value = mb.fld_b4_6083;
        m_pT1256->CalculateNonRefundable();
        mb.fld_60830.value = m_pT1256->fld_6085;
    } else {
        mb.fld_60830.value = 0.0;
    }
    mb.CalculateLine76();
    if (m_pT1256_1) {
        m_pT1256_1->fld_LineFrom428.value = mb.fld_b4_6085;
        m_pT1256_1->Calculate01();
        mb.fld_60850.value = m_pT1256_1->fld_CurClaim;
    } else {
        mb.fld_60850.value = 0.0;
    }
    mb.CalculateLine78();
    if (m_pT1256_2) {
        m_pT1256_2->CalculateRefundable();
        m_pT1256_2->fld_line5.value = mb.fld_b4_60860;
        m_pT1256_2->CalculateNonRefundable();
        mb.fld_60860.value = m_pT1256_2->fld_NonRefCredit;
    } else {
        mb.fld_60860.value = 0.0;
    }
    mb.CalculateLine80();
    if (m_pT1241) {
        m_pT1241->fld_line69from428.value = mb.fld_b4_6092;
        m_pT1241->Calculate01();
        mb.fld_60920.value = m_pT1241->fld_currentclaim;
    } else {
        mb.fld_60920.value = 0.0;
    }
    mb.CalculateLine82();
}

void CMBTaxManager::CalcProvCredit(TaxData_T1New* t1, TaxData_T2203*, TaxData_Sch5* sch5,
                                   const std::list<TaxData_T2209_2036*>&)
{
    // Without MB479 there is no Manitoba credit on line 47900.
    if (!t1 || !m_pMBCredit)
        return;
    TaxData_MB_Credit& c = *m_pMBCredit;
    c.m_bHasSpouse = t1->HasSpouse();
    c.m_bWidowed = t1->IsWidowedInTaxYear();
    c.fld_ws_bSpouseNonResident = t1->fld_bSpouseNonResident.isChecked();
    c.m_bSpouseAge65 = t1->IsSpouseAgeNotUnder65();
    const provtax::DayCounts days = provtax::DayCounts::fromReturn(*t1);
    c.m_daysBankrupt = days.bankrupt;
    c.m_daysInYear = days.daysInYear;
    if (c.fld_bClaimPersonCredit.isChecked() && t1->fld_ws_31600.fld_ws316_claim.isChecked())
        amountrules::raiseTo(c.fld_6095, 1.0);

    c.fld_t1_236 = t1->fld_236 - t1->m_dForeclosureGains + t1->fld_PostBankruptNetIncome
                   + t1->fld_ws_23200.fld_ws_232_6836;
    const DataWST1SpouseInc& spouseInc = t1->fld_ws_spouseinc;
    c.fld_spouse_t1_236 = spouseInc.fld_SpouseIncomeLine236 - spouseInc.fld_5230 + spouseInc.fld_5368;
    c.fld_t1_213 = t1->fld_213 + t1->fld_ws_23200.fld_ws232_RDSP_repayment;
    c.fld_spouse_t1_213 = t1->fld_SpouseUCCBRepayment + t1->fld_spouse_RDSP_repayment;
    c.fld_UCCB = t1->fld_UUCB + t1->fld_125;
    c.fld_spouse_UCCB = t1->fld_SpouseUUCB + t1->fld_spouse_RDSP_income;
    c.m_age = t1->GetAge();
    c.m_bAge65 = t1->IsAgeNotUnder65();
    c.m_bClaimsEligibleDep = sch5 && sch5->fld_idxDep.value > 0;
    c.Calculate01();
    runCreditForms(*t1);
    c.CalculateAfterCreditForms();
    t1->fld_479 = t1->fld_479 + c.fld_mb_credit;
}

void CMBTaxManager::runCreditForms(TaxData_T1New& t1)
{
    // The credit forms' results on MB479; an absent form gives 0.
    TaxData_MB_Credit& c = *m_pMBCredit;
    if (m_pT1294) {
        m_pT1294->Calculate01();
        c.fld_61380.value = m_pT1294->fld_line4;
    } else {
        c.fld_61380.value = 0.0;
    }
    if (m_pT1299) {
        CTaxData_T1299& book = *m_pT1299;
        CString text;
        t1.ConstructFullName(text);
        book.fld_name = text;
        book.fld_SIN = t1.fld_SinNum.value;
        t1.GetFullAddressWithoutPostcode(0, text);
        book.fld_addr = text;
        book.Calculate();
        c.fld_6143.value = book.fld_credit;
    } else {
        c.fld_6143.value = 0.0;
    }
    if (m_pT1256) {
        m_pT1256->CalculateRefundable();
        c.fld_61484.value = m_pT1256->fld_RefTC;
    } else {
        c.fld_61484.value = 0.0;
    }
    if (m_pT1256_2) {
        m_pT1256_2->CalculateRefundable();
        c.fld_61490.value = m_pT1256_2->fld_RefCredit;
    } else {
        c.fld_61490.value = 0.0;
    }
}

bool CMBTaxManager::IsNonRefTaxCreditAllUsed()
{
    return m_pMBTax && m_pMBTax->fld_before_AMT >= formkit::kMinAmount;
}
