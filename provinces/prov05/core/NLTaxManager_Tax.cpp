// The Newfoundland and Labrador tax and credits: NL428, NL479 and their feeding forms filled from
// the return form and the federal forms, calculated in their fixed order, and handed back to lines
// 42800 and 47900; the spouse exchanges of a coupled return.
#include "CTaxData_T1129.h"
#include "CTaxData_T1272.h"
#include "FormkitFunctions.h"
#include "NLTaxManager.h"
#include "ProvincialFormInputs.h"
#include "ProvincialTaxHelpers.h"
#include "TaxData_NL_Credit.h"
#include "TaxData_NL_Sch11.h"
#include "TaxData_NL_Sch2.h"
#include "TaxData_NL_Tax.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch2.h"
#include "TaxData_Sch5.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1206New.h"
#include "TaxData_T1297.h"
#include "TaxData_T1New.h"
#include "TaxData_T2203.h"
#include "TaxData_T691New.h"
#include <algorithm>

namespace {
// What a spouse of no province or territory would have on NL428, from the spouse's own return.
const provtax::ProvinceAmounts kNewfoundland{TaxData_NL_Tax::kAgeAmount,          TaxData_NL_Tax::kAgeThreshold,
                                             TaxData_NL_Tax::kAgeRate,            TaxData_NL_Tax::kPensionMaximum,
                                             TaxData_NL_Tax::kDisabilityAmount,   TaxData_NL_Tax::kDisabilitySupplement,
                                             TaxData_NL_Tax::kBasicPersonalAmount, TaxData_NL_Tax::kAdoptionMaximum};
} // namespace

void NLTaxManager::ExchangeDataBeforeCalc(bool fromInterview, int editedFormId, TaxData_T1New* t1)
{
    // The disability claim box of the edited form wins over its twin.
    if (fromInterview || !t1 || !m_pNLTax)
        return;
    if (editedFormId == FORM_T1New)
        m_pNLTax->fld_5844.fld_bClaim = t1->fld_ws_31600.fld_ws316_claim.isChecked();
    else if (editedFormId == FORM_NL_Tax)
        t1->fld_ws_31600.fld_ws316_claim = m_pNLTax->fld_5844.fld_bClaim.isChecked();
}

void NLTaxManager::CalcProvTax_BeforeExchData(TaxData_T1New* t1, TaxData_Sch2* sch2, TaxData_Sch3*,
                                              TaxData_WS_D1* wsD1, TaxData_Sch5* sch5, TaxData_Sch9* sch9,
                                              TaxData_Sch11* sch11, TaxData_T1206New* t1206,
                                              const std::list<TaxData_T2209_2036*>&, TaxData_T691New*,
                                              CTaxData_T1219*)
{
    if (!t1 || !m_pNLTax)
        return;
    TaxData_NL_Tax& nl = *m_pNLTax;
    if (!nl.GetDepInfo() && m_pDepInfo)
        nl.SetDepInfo(m_pDepInfo);

    nl.fld_t1_260.value = t1->fld_260;
    provtax::loadBracket(m_taxStairs, nl.fld_t1_260, nl.fld_basic_inc, nl.fld_rate, nl.fld_base_tax);
    provtax::loadTaxFormInputs(nl, *t1, sch5, sch9, PROV_NL);
    provtax::loadFamilyIncome(*t1, nl.familyIncomeLines());
    nl.fld_5830.value = t1->fld_ws_b31220.isChecked() ? TaxData_NL_Tax::kVolunteerAmount : 0.0;
    nl.fld_58316.value = t1->fld_ws_b31240.isChecked() ? TaxData_NL_Tax::kVolunteerAmount : 0.0;
    nl.fld_58320.value = t1->fld_214;
    // A couple shares the adoption claim: each spouse keeps the rows of the own NL428.
    if (!t1->HasSpouse())
        nl.fld_ws58330.copyFrom(t1->fld_ws58330);
    nl.fld_pension_inc.value = std::min(t1->fld_314.value, TaxData_NL_Tax::kPensionMaximum);
    nl.fld_427FromS1.value = t1->fld_40427;
    nl.fld_120T1.value = t1->fld_12000;
    nl.fld_180T1.value = provtax::dividendsOtherThanEligible(*t1, wsD1);
    // The worksheet takes the eligible part of line 12000.
    nl.fld_ws_6152.SetDividends(nl.fld_120T1, std::max(0.0, nl.fld_120T1.value - nl.fld_180T1.value));

    nl.CalculateBeforeS11();

    if (m_pNLSch11) {
        TaxData_NL_Sch11& s11 = *m_pNLSch11;
        provtax::loadMonthlySchedule11Inputs(s11, sch11);
        s11.fld_7.value = provtax::schedule11TaxableIncome(nl.fld_t1_260, nl.fld_8, TaxData_NL_Tax::kFirstBracketTop,
                                                           TaxData_NL_Tax::kRate);
        if (t1206)
            s11.fld_7.value += t1206->fld_ProvTOSITaxInc.value;
        s11.fld_8 = nl.fld_base_amount + nl.fld_age_amount + nl.fld_spouse_amount + nl.fld_dep_amount
                    + nl.fld_infirmdep_amount + nl.fld_cpp_emp + nl.fld_cpp_emp_rc269 + nl.fld_cpp_self + nl.fld_ei
                    + nl.fld_5829 + nl.fld_5830 + nl.fld_58316 + nl.fld_58320 + nl.fld_adoption_exp
                    + nl.fld_pension_inc + nl.fld_caregiver + nl.fld_disability + nl.fld_disability_transfer;
        s11.Calculate01();
        nl.fld_tuition.value = s11.fld_13;
    } else {
        nl.fld_tuition.value = 0.0;
    }

    if (m_pNLSch2)
        provtax::loadSpouseSchedule(*m_pNLSch2, *t1, sch2, *this, m_pNLSch2->fld_SpTaxInc);
}

void NLTaxManager::ExchangeCoupledInfoForProvTax_MainlyS2(CProvincialTaxManager* spouseManager)
{
    if (!m_pNLSch2 || !spouseManager)
        return;
    TaxData_NL_Sch2& s2 = *m_pNLSch2;
    provtax::fillSpouseSchedule2(*spouseManager, m_pT1, PROV_NL, kNewfoundland,
                                 {kKeyFirefighter, kKeySearchRescue, kKeyChildCare},
                                 {s2.fld_1, s2.fld_2, s2.fld_3, s2.fld_SpF58040, s2.fld_SpLine24, s2.fld_SpF58560});
}

void NLTaxManager::ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(CProvincialTaxManager* spouseManager)
{
    if (!m_pNLTax)
        return;
    TaxData_NL_Tax& nl = *m_pNLTax;
    if (nl.fld_bClaimLowIncCredit.isChecked() || !spouseManager)
        nl.fld_6186.value = 0.0;
    else
        nl.fld_6186.value = provtax::spouseAmount(*spouseManager, kKeyUnusedLowIncomeReduction);
}

void NLTaxManager::CalcProvTax_AfterExchData(TaxData_T1New* t1, TaxData_T2203* t2203, TaxData_Sch2*, TaxData_Sch3*,
                                             TaxData_Sch9*, TaxData_T1206New* t1206,
                                             const std::list<TaxData_T2209_2036*>& t2209s, TaxData_T691New* t691,
                                             CTaxData_T1219*, TaxData_T2017New*)
{
    // Without NL428 there is no Newfoundland and Labrador tax: line 42800 keeps what the other
    // managers put.
    if (!t1 || !m_pNLTax)
        return;
    TaxData_NL_Tax& nl = *m_pNLTax;

    nl.fld_spouse_transfer.value =
        m_pNLSch2 ? provtax::spouseTransferAmount(*m_pNLSch2, *t1, kNewfoundland.ageMaximum,
                                                  kNewfoundland.ageThreshold, kNewfoundland.ageRate,
                                                  nl.daysInTaxYear, nl.daysInReturnPeriod)
                  : 0.0;
    nl.fld_medexpense.value = t1->fld_33099;
    nl.fld_5872 = t1->GetMedExpForLine331(0.03, TaxData_NL_Tax::kMedicalFloorCap, 0.0);
    nl.fld_6151.value = t1206 ? t1206->fld_prov_splittax_b4_credit.value : 0.0;
    nl.fld_fromT691.value = t691 ? std::max(0.0, t691->fld_CarryOverAdd.value) : 0.0;
    nl.fld_t2203_nl_percent.value = t2203 ? t2203->fld_AlocIncPercent_NL.value : 100.0;
    nl.CalculateBeforeForeignTaxCredit();

    nl.fld_foreign_taxcredit.value = 0.0;
    if (t1->getMainTaxProvince() == PROV_NL && !t2209s.empty())
        nl.fld_foreign_taxcredit.value = provtax::foreignTaxCredit(t2209s, nl.getAmountForfld_t2036_4c());
    nl.CalculateBeforeDirectEquityCredit();

    if (m_pT1272) {
        m_pT1272->fld_line57_NLtax.value = nl.fld_58;
        m_pT1272->Calculate01();
        nl.fld_fromT1272.value = m_pT1272->fld_current_year_claim;
    } else {
        nl.fld_fromT1272.value = 0.0;
    }
    // T1297 claims against the tax left after T1272; line 79 is worked out again here for it.
    nl.fld_fromT1272_after.value = std::max(0.0, nl.fld_58 - nl.fld_fromT1272);
    if (m_pT1297) {
        m_pT1297->fld_line57_NLtax.value = nl.fld_fromT1272_after;
        m_pT1297->Calculate01();
        nl.fld_fromT1297.value = m_pT1297->fld_current_year_claim;
    } else {
        nl.fld_fromT1297.value = 0.0;
    }
    nl.CalculateTax();

    if (t1206)
        nl.fld_NL_tax.value =
            provtax::taxWithSplitIncome(*t1206, nl.fld_disability, nl.fld_disability_transfer, nl.fld_foreign_taxcredit,
                                        nl.fld_NL_tax);
    t1->fld_428 = t1->fld_428 + nl.fld_NL_tax;
}

void NLTaxManager::CalcProvCredit(TaxData_T1New* t1, TaxData_T2203*, TaxData_Sch5*,
                                  const std::list<TaxData_T2209_2036*>&)
{
    // Without NL479 there is no Newfoundland and Labrador credit on line 47900.
    if (!t1 || !m_pNLCredit)
        return;
    if (m_pT1129) {
        m_pT1129->Calculate01();
        m_pNLCredit->fld_T1129Credit.value = m_pT1129->fld_totalcredit;
    }
    m_pNLCredit->Calculate01();
    t1->fld_479 = t1->fld_479 + m_pNLCredit->fld_TotalCredit;
}
