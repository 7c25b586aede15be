// The British Columbia tax and credits: BC428, BC479 and their feeding forms filled from the
// return form and the federal forms, calculated in their fixed order, and handed back to lines
// 42800 and 47900.
#include "CBCTaxManager.h"
#include "CTaxData_BC_T1014.h"
#include "CTaxData_BC_T1014_1.h"
#include "CTaxData_T1231.h"
#include "FormkitFunctions.h"
#include "GlobalTables.h"
#include "ProvincialTaxHelpers.h"
#include "TaxData_BC_Credit.h"
#include "TaxData_BC_Sch11.h"
#include "TaxData_BC_Sch12.h"
#include "TaxData_BC_Sch2.h"
#include "TaxData_BC_Tax.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch2.h"
#include "TaxData_Sch5.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1014_2.h"
#include "TaxData_T1206New.h"
#include "TaxData_T1356.h"
#include "TaxData_T1New.h"
#include "TaxData_T2203.h"
#include "TaxData_T691New.h"
#include <algorithm>

void CBCTaxManager::CalcLoggingCredit(TaxData_T1New* t1)
{
    if (!t1 || !m_pBCTax)
        return;
    const double income = t1->fld_ws_logging.fld_loggingincome;
    const double tax = t1->fld_ws_logging.fld_loggingtax;
    m_pBCTax->fld_logging_credit = std::min(tax, 0.1 * income) / 3.0;
}

void CBCTaxManager::ExchangeDataBeforeCalc(bool fromInterview, int editedFormId, TaxData_T1New* t1)
{
    // The disability claim box of the edited form wins over its twin.
    if (fromInterview || !t1 || !m_pBCTax)
        return;
    if (editedFormId == FORM_T1New)
        m_pBCTax->fld_5844.fld_bClaim = t1->fld_ws_31600.fld_ws316_claim.isChecked();
    else if (editedFormId == FORM_BC_Tax)
        t1->fld_ws_31600.fld_ws316_claim = m_pBCTax->fld_5844.fld_bClaim.isChecked();
}

void CBCTaxManager::CalcProvTax_BeforeExchData(TaxData_T1New* t1, TaxData_Sch2* sch2, TaxData_Sch3*, TaxData_WS_D1* wsD1,
                                               TaxData_Sch5* sch5, TaxData_Sch9* sch9, TaxData_Sch11* sch11,
                                               TaxData_T1206New* t1206, const std::list<TaxData_T2209_2036*>&,
                                               TaxData_T691New*, CTaxData_T1219*)
{
    if (!t1 || !m_pBCTax)
        return;
    TaxData_BC_Tax& bc = *m_pBCTax;
    if (!bc.GetDepInfo() && m_pDepInfo)
        bc.SetDepInfo(m_pDepInfo);

    bc.fld_t1_260.value = t1->fld_260;
    provtax::loadBracket(m_taxStairs, bc.fld_t1_260, bc.fld_basic_inc, bc.fld_rate, bc.fld_base_tax);

    provtax::copyContributionLines(*t1, bc.fld_cpp_emp, bc.fld_cpp_emp_rc269, bc.fld_cpp_self, bc.fld_ei, bc.fld_5829);
    bc.fld_5830.value = t1->fld_ws_b31220.isChecked() ? TaxData_BC_Tax::kVolunteerAmount : 0.0;
    bc.fld_5845.value = t1->fld_ws_b31240.isChecked() ? TaxData_BC_Tax::kVolunteerAmount : 0.0;
    bc.fld_ws58330.copyFrom(t1->fld_ws58330);
    bc.fld_pension_inc.value = std::min(t1->fld_314.value, TaxData_BC_Tax::kPensionMaximum);
    bc.fld_studentloan.value = t1->fld_319;
    bc.fld_427FromS1.value = t1->fld_40427;
    provtax::loadDividendWorksheet(bc.fld_ws_6152, *t1, wsD1);

    const provtax::DayCounts days = provtax::DayCounts::fromReturn(*t1);
    bc.m_daysResident = days.resident;
    bc.m_daysBankrupt = days.bankrupt;
    bc.m_daysBasic = days.basic;
    bc.m_daysInYear = days.daysInYear;
    bc.m_bEmigrant = t1->IsEmmigrant();

    bc.m_bSpouseAmountApplies = sch5 && sch5->fld_ws_303_apply.isChecked();
    const int eligibleDep = sch5 ? sch5->fld_idxDep.value : 0;
    bc.fld_5816_dep.fld_DepIndex = eligibleDep;
    int caregiverFirst = 0;
    if (sch5 && sch5->fld_ws_iF304Use303or305.value == 305)
        caregiverFirst = eligibleDep;
    else if (sch5 && sch5->fld_ws_iF304Use303or305.value == 303)
        caregiverFirst = TaxData_BC_Tax::kSpouseAsCaregiverDependant;
    bc.fld_5817_dep0.fld_DepIndex = caregiverFirst;
    bc.fld_5817_dep1.fld_DepIndex = sch5 ? sch5->fld_idxInfirmDep1.value : 0;
    bc.fld_5817_dep2.fld_DepIndex = sch5 ? sch5->fld_idxInfirmDep2.value : 0;
    bc.fld_5817_dep3.fld_DepIndex = sch5 ? sch5->fld_idxInfirmDep3.value : 0;

    bc.fld_5848_dep1.fld_DepIndex = t1->fld_318_dep1.fld_DepIndex.value;
    bc.fld_5848_dep2.fld_DepIndex = t1->fld_318_dep2.fld_DepIndex.value;
    bc.fld_5848_dep3.fld_DepIndex = t1->fld_318_dep3.fld_DepIndex.value;
    bc.fld_5848_dep4.fld_DepIndex = t1->fld_318_dep4.fld_DepIndex.value;
    bc.fld_5848_dep5.fld_DepIndex = t1->fld_318_dep5.fld_DepIndex.value;

    bc.fld_Line16FromS9.value = sch9 ? sch9->fld_34200_after.value : 0.0;
    bc.fld_F23600.value = t1->fld_236;
    bc.fld_NetInc4Reduction.value = t1->fld_236;
    bc.fld_Spouse236FromT1.value = t1->getSpouseNetIncForSpouseCredit(true);
    bc.m_bAge65 = t1->IsAgeNotUnder65();
    bc.m_netIncForCredit = t1->getNetIncForCredit(2);
    bc.m_bUnder18 = t1->IsAgeUnder18();

    bc.CalculateBeforeS11();

    if (m_pBCSch11) {
        TaxData_BC_Sch11& s11 = *m_pBCSch11;
        s11.fld_59140.value = sch11 ? sch11->getF59140() : 0.0;
        s11.fld_7.value = provtax::schedule11TaxableIncome(bc.fld_t1_260, bc.fld_total_tax,
                                                           TaxData_BC_Tax::kFirstBracketTop, TaxData_BC_Tax::kRate);
        if (t1206)
            s11.fld_7.value += t1206->fld_ProvTOSITaxInc.value;
        // Shown beside line 4: the BC428 tax that line 4 divides by the lowest rate, when it does.
        s11.fld_Line8ProvTax.value =
            bc.fld_t1_260 - TaxData_BC_Tax::kFirstBracketTop >= formkit::kMinAmount ? bc.fld_total_tax.value : 0.0;
        s11.fld_8 = bc.fld_base_amount + bc.fld_age_amount + bc.fld_spouse_amount + bc.fld_dep_amount + bc.fld_5817
                    + bc.fld_cpp_emp + bc.fld_cpp_emp_rc269 + bc.fld_cpp_self + bc.fld_ei + bc.fld_5829 + bc.fld_5830
                    + bc.fld_5845 + bc.fld_adoption + bc.fld_pension_inc + bc.fld_disability
                    + bc.fld_disability_transfer;
        s11.Calculate01();
        bc.fld_tuition.value = s11.fld_AmtClaimed;
    } else {
        bc.fld_tuition.value = 0.0;
    }

    if (m_pBCSch2) {
        TaxData_BC_Sch2& s2 = *m_pBCSch2;
        s2.m_bSpouse65OrOver = t1->IsSpouseAgeNotUnder65();
        s2.m_bSpouse18OrOver = t1->IsSpouseAgeNotUnder18();
        s2.m_dSpouseNetIncome = t1->getSpouseNetIncForSpouseCredit(false);
        s2.m_bCanClaim = t1->canClaimSch2();
        s2.fld_2.value = sch2 ? sch2->fld_355.value : 0.0;
        s2.fld_SpTaxInc.value =
            CalcSpouseTaxIncForS2(t1->fld_ws_spouseinc.fld_SpouseIncomeLine260, s2.fld_SpF26000.value);
    }
}

void CBCTaxManager::ExchangeCoupledInfoForProvTax_MainlyS2(CProvincialTaxManager* spouseManager)
{
    if (!m_pBCSch2 || !spouseManager)
        return;
    static const provtax::ProvinceAmounts kBritishColumbia = {
        TaxData_BC_Tax::kAgeAmount,        TaxData_BC_Tax::kAgeThreshold,        TaxData_BC_Tax::kAgeRate,
        TaxData_BC_Tax::kPensionMaximum,   TaxData_BC_Tax::kDisabilityAmount,    TaxData_BC_Tax::kDisabilitySupplement,
        TaxData_BC_Tax::kBasicPersonalAmount, TaxData_BC_Tax::kAdoptionMaximum};
    TaxData_BC_Sch2& s2 = *m_pBCSch2;
    // The spouse's contributions and the other amounts of the spouse's line 33; the keys of
    // other provinces' lines give 0 from a British Columbia spouse.
    provtax::fillSpouseSchedule2(*spouseManager, m_pT1, PROV_BC, kBritishColumbia, {5838, 5842, 5841, 5843},
                                 {s2.fld_5902, s2.fld_2, s2.fld_3, s2.fld_SpF58040, s2.fld_SpLine24, s2.fld_SpF58560});
}

void CBCTaxManager::CalcProvTax_AfterExchData(TaxData_T1New* t1, TaxData_T2203* t2203, TaxData_Sch2*, TaxData_Sch3*,
                                              TaxData_Sch9*, TaxData_T1206New* t1206,
                                              const std::list<TaxData_T2209_2036*>& t2209s, TaxData_T691New* t691,
                                              CTaxData_T1219*, TaxData_T2017New*)
{
    // Without BC428 there is no British Columbia tax: line 42800 keeps what the other
    // managers put there.
    if (!t1 || !m_pBCTax)
        return;
    TaxData_BC_Tax& bc = *m_pBCTax;

    if (m_pBCSch2) {
        TaxData_BC_Sch2& s2 = *m_pBCSch2;
        const int days = int(t1->m_dDaysInTaxYear);
        s2.m_dSpouseAgeAmount = TaxData_T1New::CalculateAgeAmount(
            s2.m_bSpouse65OrOver, s2.m_dSpouseNetIncome, days, days, TaxData_BC_Tax::kAgeAmount,
            TaxData_BC_Tax::kAgeThreshold, TaxData_BC_Tax::kAgeRate);
        if (t1->canNotOverwriteSpouseAgeAmount())
            s2.fld_overwrite_5902 = false;
        s2.Calculate01();
        bc.fld_spouse_transfer.value = div(s2.fld_result * bc.m_daysBankrupt, bc.m_daysInYear, 0.0);
    } else {
        bc.fld_spouse_transfer.value = 0.0;
    }

    bc.fld_medexpense.value = t1->fld_33099;
    bc.fld_5872 = t1->GetMedExpForLine331(TaxData_BC_Tax::kMedicalFloorRate, TaxData_BC_Tax::kMedicalFloorCap, 0.0);
    bc.fld_6151.value = t1206 ? t1206->fld_prov_splittax_b4_credit.value : 0.0;
    bc.CalculateLine65();

    bc.fld_fromT691 = t691 ? std::max(0.0, t691->fld_CarryOverAdd.value) : 0.0;
    bc.CalculateLine70();

    bc.fld_t2203_bc_percent.value = t2203 ? t2203->fld_AlocIncPercent_BC.value : 100.0;
    bc.fld_foreign_taxcredit.value = 0.0;
    if (t1->getMainTaxProvince() == PROV_BC && !t2209s.empty())
        bc.fld_foreign_taxcredit.value = provtax::foreignTaxCredit(t2209s, bc.getAmountForfld_t2036_4c());
    bc.CalculateLine89();

    if (m_pT1231) {
        m_pT1231->fld_7.value = bc.fld_after_emp_inv_credit;
        m_pT1231->Calculate01();
        bc.fld_6881.value = m_pT1231->fld_9;
    } else {
        bc.fld_6881.value = 0.0;
    }
    bc.CalculateLine91();

    if (t1206)
        bc.fld_bc_tax.value = provtax::taxWithSplitIncome(*t1206, bc.fld_disability, bc.fld_disability_transfer,
                                                          bc.fld_foreign_taxcredit, bc.fld_bc_tax);
    t1->fld_428 = t1->fld_428 + bc.fld_bc_tax;
}

void CBCTaxManager::CalcProvCredit(TaxData_T1New* t1, TaxData_T2203*, TaxData_Sch5*,
                                   const std::list<TaxData_T2209_2036*>&)
{
    // Without BC479 there is no British Columbia credit on line 47900.
    if (!t1 || !m_pBCCredit)
        return;
    TaxData_BC_Credit& credit = *m_pBCCredit;
    credit.fld_bSpouseNonResident = t1->fld_bSpouseNonResident.isChecked();
    credit.m_bHasSpouse = t1->HasSpouse();
    credit.m_age = t1->GetAge();
    credit.m_bDeceased = t1->IsDeceased();
    credit.m_bBankrupt = t1->IsBankrupt();

    const double netIncome = t1->fld_236.value - t1->m_dForeclosureGains
                             + (t1->IsBankrupt() ? t1->fld_PostBankruptNetIncome.value : 0.0);
    credit.fld_t1_236_after_F5230 = netIncome;
    credit.fld_spouse_t1_236_after_F5230 = t1->getSpouseNetIncForSpouseCredit(false) - t1->fld_ws_spouseinc.fld_5230;
    credit.fld_t1_213 = t1->fld_213 + t1->fld_ws_23200.fld_ws232_RDSP_repayment;
    credit.fld_spouse_t1_213 = t1->fld_SpouseUCCBRepayment + t1->fld_spouse_RDSP_repayment;
    credit.fld_UCCB = t1->fld_UUCB + t1->fld_125;
    credit.fld_spouse_UCCB = t1->fld_SpouseUUCB + t1->fld_spouse_RDSP_income;

    if (m_pBCSch12) {
        m_pBCSch12->Calculate01();
        credit.fld_6048.value = m_pBCSch12->fld_RenoExpense;
    } else {
        credit.fld_6048.value = 0.0;
    }
    if (m_pT1356) {
        m_pT1356->Calculate01();
        credit.fld_60545.value = m_pT1356->fld_60545;
        credit.fld_60546.value = m_pT1356->fld_60546;
    } else {
        credit.fld_60545.value = 0.0;
        credit.fld_60546.value = 0.0;
    }
    if (m_pBCT1014) {
        m_pBCT1014->Calculate01();
        credit.fld_6055.value = m_pBCT1014->fld_FinalResult;
    } else {
        credit.fld_6055.value = 0.0;
    }
    if (m_pBCT1014_1) {
        m_pBCT1014_1->Calculate01();
        credit.fld_6056.value = m_pBCT1014_1->fld_FinalResult;
    } else {
        credit.fld_6056.value = 0.0;
    }
    if (m_pT1014_2) {
        m_pT1014_2->Calculate01();
        credit.fld_60570.value = m_pT1014_2->fld_TotalTC;
    } else {
        credit.fld_60570.value = 0.0;
    }
    credit.Calculate01();
    t1->fld_479 = t1->fld_479 + credit.fld_bc_credit;
}

bool CBCTaxManager::IsNonRefTaxCreditAllUsed()
{
    return m_pBCTax && m_pBCTax->fld_before_AMT >= formkit::kMinAmount;
}
