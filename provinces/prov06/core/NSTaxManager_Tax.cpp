// The Nova Scotia tax and credits: NS428, NS479 and their feeding forms filled from the return
// form and the federal forms, calculated in their fixed order, and handed back to lines 42800 and
// 47900; the T225 and T224 credits; the spouse exchanges of a coupled return.
#include "AmountRules.h"
#include "DependantInfoStruct.h"
#include "FormkitFunctions.h"
#include "NSTaxManager.h"
#include "ProvincialFormInputs.h"
#include "ProvincialTaxHelpers.h"
#include "TaxData_NS_Credit.h"
#include "TaxData_NS_Sch11.h"
#include "TaxData_NS_Sch2.h"
#include "TaxData_NS_Tax.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch2.h"
#include "TaxData_Sch5.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1206New.h"
#include "TaxData_T1285New.h"
#include "TaxData_T1New.h"
#include "TaxData_T2203.h"
#include "TaxData_T224.h"
#include "TaxData_T225.h"
#include "TaxData_T691New.h"
#include <algorithm>

namespace {
// What a spouse of no province or territory would have on NS428, from the spouse's own return
// (Nova Scotia has no adoption amount).
const provtax::ProvinceAmounts kNovaScotia{TaxData_NS_Tax::kAgeAmount,         TaxData_NS_Tax::kAgeThreshold,
                                           TaxData_NS_Tax::kAgeRate,           TaxData_NS_Tax::kPensionMaximum,
                                           TaxData_NS_Tax::kDisabilityAmount,  TaxData_NS_Tax::kDisabilitySupplement,
                                           TaxData_NS_Tax::kBasicPersonalAmount, 0.0};
} // namespace

void NSTaxManager::ExchangeDataBeforeCalc(bool fromInterview, int editedFormId, TaxData_T1New* t1)
{
    // The disability claim box of the edited form wins over its twin.
    if (fromInterview || !t1 || !m_pNSTax)
        return;
    if (editedFormId == FORM_T1New)
        m_pNSTax->fld_5844.fld_bClaim = t1->fld_ws_31600.fld_ws316_claim.isChecked();
    else if (editedFormId == FORM_NS_Tax)
        t1->fld_ws_31600.fld_ws316_claim = m_pNSTax->fld_5844.fld_bClaim.isChecked();
}

void NSTaxManager::CalcProvTax_BeforeExchData(TaxData_T1New* t1, TaxData_Sch2* sch2, TaxData_Sch3*,
                                              TaxData_WS_D1* wsD1, TaxData_Sch5* sch5, TaxData_Sch9* sch9,
                                              TaxData_Sch11* sch11, TaxData_T1206New* t1206,
                                              const std::list<TaxData_T2209_2036*>&, TaxData_T691New*,
                                              CTaxData_T1219*)
{
    if (!t1 || !m_pNSTax)
        return;
    TaxData_NS_Tax& ns = *m_pNSTax;
    if (!ns.GetDepInfo() && m_pDepInfo)
        ns.SetDepInfo(m_pDepInfo);

    ns.fld_t1_260.value = t1->fld_260;
    provtax::loadBracket(m_taxStairs, ns.fld_t1_260, ns.fld_basic_inc, ns.fld_rate, ns.fld_base_tax);
    provtax::loadTaxFormInputs(ns, *t1, sch5, sch9, PROV_NS);
    provtax::loadFamilyIncome(*t1, ns.familyIncomeLines());
    ns.fld_pension_inc.value = std::min(t1->fld_314.value, TaxData_NS_Tax::kPensionMaximum);
    ns.fld_427FromS1.value = t1->fld_40427;
    provtax::loadDividendWorksheet(ns.fld_ws_6152, *t1, wsD1);

    ns.hasDependantClaim = amountrules::isPresent(t1->fld_30400) || amountrules::isPresent(ns.fld_dep_amount);
    ns.bankruptMonths = t1->GetBankruptMonthsInTaxYear();
    const int youngFamily = m_pDepInfo ? m_pDepInfo->GetDepNumberBetweenAgesAndRelation(0, 0, 0)
                                             + m_pDepInfo->GetDepNumberBetweenAgesAndRelation(0, 0, 1)
                                       : 0;
    ns.isAdultOrHasFamily = t1->GetAge() > 18 || t1->HasSpouse() || youngFamily > 0;

    ns.CalculateBeforeS11();

    if (m_pNSSch11) {
        TaxData_NS_Sch11& s11 = *m_pNSSch11;
        provtax::loadMonthlySchedule11Inputs(s11, sch11);
        s11.fld_7.value = provtax::schedule11TaxableIncome(ns.fld_t1_260, ns.fld_tax_inc_tax,
                                                           TaxData_NS_Tax::kFirstBracketTop, TaxData_NS_Tax::kRate);
        if (t1206)
            s11.fld_7.value += t1206->fld_ProvTOSITaxInc.value;
        s11.fld_8 = ns.fld_base_amount + ns.fld_age_amount + ns.fld_spouse_amount + ns.fld_dep_amount
                    + ns.fld_infirmdep_amount + ns.fld_YoungChild_Amount + ns.fld_cpp_emp + ns.fld_cpp_emp_rc269
                    + ns.fld_cpp_self + ns.fld_ei + ns.fld_5829 + ns.fld_pension_inc + ns.fld_caregiver
                    + ns.fld_disability + ns.fld_disability_transfer;
        s11.Calculate01();
        ns.fld_tuition.value = s11.fld_13;
    } else {
        ns.fld_tuition.value = 0.0;
    }

    if (m_pNSSch2)
        provtax::loadSpouseSchedule(*m_pNSSch2, *t1, sch2, *this, m_pNSSch2->fld_6);
}

void NSTaxManager::ExchangeCoupledInfoAfterCalcTaxableIncome(CProvincialTaxManager*) {}

void NSTaxManager::ExchangeCoupledInfoForProvTax_MainlyS2(CProvincialTaxManager* spouseManager)
{
    if (!m_pNSSch2 || !spouseManager)
        return;
    TaxData_NS_Sch2& s2 = *m_pNSSch2;
    // Nova Scotia counts no adoption amount among the spouse's contribution lines.
    provtax::fillSpouseSchedule2(*spouseManager, m_pT1, PROV_NS, kNovaScotia, {},
                                 {s2.fld_1, s2.fld_2, s2.fld_3, s2.fld_SpF58040, s2.fld_SpLine24, s2.fld_SpF58560});
    s2.fld_SpLine24.value -= provtax::spouseAmount(*spouseManager, provtax::kKeyAdoption);
}

// Only one spouse claims the reduction: the rule is checked, not enforced, here.
void NSTaxManager::ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(CProvincialTaxManager*) {}

void NSTaxManager::CalcProvTax_AfterExchData(TaxData_T1New* t1, TaxData_T2203* t2203, TaxData_Sch2*, TaxData_Sch3*,
                                             TaxData_Sch9*, TaxData_T1206New* t1206,
                                             const std::list<TaxData_T2209_2036*>& t2209s, TaxData_T691New* t691,
                                             CTaxData_T1219*, TaxData_T2017New*)
{
    // Without NS428 there is no Nova Scotia tax: line 42800 keeps what the other managers put.
    if (!t1 || !m_pNSTax)
        return;
    TaxData_NS_Tax& ns = *m_pNSTax;
    ns.dependentChildren = m_pDepInfo ? m_pDepInfo->GetDepNumberBetweenAgesAndRelation(0, 18, -1) : 0;

    ns.fld_spouse_transfer.value =
        m_pNSSch2 ? provtax::spouseTransferAmount(*m_pNSSch2, *t1, kNovaScotia.ageMaximum,
                                                  kNovaScotia.ageThreshold, kNovaScotia.ageRate,
                                                  ns.daysInTaxYear, ns.daysInReturnPeriod)
                  : 0.0;
    ns.fld_medexpense.value = t1->fld_33099;
    ns.fld_5872 = t1->GetMedExpForLine331(0.03, TaxData_NS_Tax::kMedicalFloorCap, 0.0);
    ns.fld_6151.value = t1206 ? t1206->fld_prov_splittax_b4_credit.value : 0.0;
    ns.fld_fromT691.value = t691 ? std::max(0.0, t691->fld_CarryOverAdd.value) : 0.0;
    ns.CalculateBeforeForeignTaxCredit();
    ns.fld_t2203_ns_percent.value = t2203 ? t2203->fld_AlocIncPercent_NS.value : 100.0;
    ns.fld_foreign_taxcredit.value = 0.0;
    if (t1->getMainTaxProvince() == PROV_NS && !t2209s.empty())
        ns.fld_foreign_taxcredit.value = provtax::foreignTaxCredit(t2209s, ns.getAmountForfld_t2036_4c());
    ns.CalculateBeforeDirectEquityCredit();
    if (m_pT1285) {
        m_pT1285->fld_line76_fromNS428.value = ns.fld_LSVC_Credit_After;
        m_pT1285->Calculate01();
        ns.fld_Equity_Credit.value = m_pT1285->fld_cur_claim;
    } else {
        ns.fld_Equity_Credit.value = 0.0;
    }
    ns.CalculateAfterDirectEquityCredit();
    ns.CalculateAfterT225Credit();
    ns.CalculateTax();

    if (t1206)
        ns.fld_NS_tax.value = provtax::taxWithSplitIncome(*t1206, ns.fld_disability, ns.fld_disability_transfer,
                                                          ns.fld_foreign_taxcredit, ns.fld_NS_tax);
    t1->fld_428 = t1->fld_428 + ns.fld_NS_tax;
}

bool NSTaxManager::beforeCalcFormData(int formId, CTaxData_Form* form)
{
    // The Nova Scotia tax left before each credit limits the claim of the form.
    if (!m_pNSTax || !form)
        return false;
    if (formId == kFormT225) {
        if (auto* t225 = qobject_cast<TaxData_T225*>(form))
            t225->fld_line2.value = m_pNSTax->fld_b4_T225;
    } else if (formId == kFormT224) {
        if (auto* t224 = qobject_cast<TaxData_T224*>(form))
            t224->fld_line2.value = m_pNSTax->fld_b4_T224;
    }
    return false;
}

bool NSTaxManager::afterCalcFormData(int formId, CTaxData_Form* form)
{
    if (!m_pNSTax || !form)
        return false;
    if (formId == kFormT224) {
        if (auto* t224 = qobject_cast<TaxData_T224*>(form))
            m_pNSTax->fld_T224Credit.value = t224->fld_Claim;
    } else if (formId == kFormT225) {
        if (auto* t225 = qobject_cast<TaxData_T225*>(form))
            m_pNSTax->fld_T225Credit.value = t225->fld_Claim;
    }
    return false;
}

void NSTaxManager::CalcProvCredit(TaxData_T1New* t1, TaxData_T2203*, TaxData_Sch5*,
                                  const std::list<TaxData_T2209_2036*>&)
{
    // Without NS479 there is no Nova Scotia credit on line 47900.
    if (!t1 || !m_pNSCredit)
        return;
    TaxData_NS_Credit& credit = *m_pNSCredit;
    credit.isBankrupt = t1->IsBankrupt();
    credit.claimAllowed = t1->isClaimAllowed(PROV_NS, 62410);
    if (t1->fld_ws_b31240.isChecked())
        credit.fld_ws_b62400 = true;
    credit.Calculate01();
    t1->fld_479 = t1->fld_479 + credit.fld_TotalCredit;
}
