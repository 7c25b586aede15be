// The New Brunswick tax and credits: NB428, its schedules and T1258 filled from the return form
// and the federal forms, calculated in their fixed order, and handed back to lines 42800 and
// 47900; the spouse exchanges of a coupled return.
#include "AmountRules.h"
#include "FormkitFunctions.h"
#include "NBTaxManager.h"
#include "ProvincialFormInputs.h"
#include "ProvincialTaxHelpers.h"
#include "TaxData_NB_Sch11.h"
#include "TaxData_NB_Sch12.h"
#include "TaxData_NB_Sch2.h"
#include "TaxData_NB_Tax.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch2.h"
#include "TaxData_Sch5.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1206New.h"
#include "TaxData_T1258New.h"
#include "TaxData_T1New.h"
#include "TaxData_T2203.h"
#include "TaxData_T691New.h"
#include <algorithm>

namespace {
// What a spouse of no province or territory would have on NB428, from the spouse's own return
// (New Brunswick has no adoption amount).
const provtax::ProvinceAmounts kNewBrunswick{TaxData_NB_Tax::kAgeAmount,        TaxData_NB_Tax::kAgeThreshold,
                                             TaxData_NB_Tax::kAgeRate,          TaxData_NB_Tax::kPensionMaximum,
                                             TaxData_NB_Tax::kDisabilityAmount, TaxData_NB_Tax::kDisabilitySupplement,
                                             TaxData_NB_Tax::kBasicPersonalAmount, 0.0};
} // namespace

void NBTaxManager::ExchangeDataBeforeCalc(bool fromInterview, int editedFormId, TaxData_T1New* t1)
{
    // The disability claim box of the edited form wins over its twin.
    if (fromInterview || !t1 || !m_pNBTax)
        return;
    if (editedFormId == FORM_T1New)
        m_pNBTax->fld_5844.fld_bClaim = t1->fld_ws_31600.fld_ws316_claim.isChecked();
    else if (editedFormId == FORM_NB_Tax)
        t1->fld_ws_31600.fld_ws316_claim = m_pNBTax->fld_5844.fld_bClaim.isChecked();
}

void NBTaxManager::CalcProvTax_BeforeExchData(TaxData_T1New* t1, TaxData_Sch2* sch2, TaxData_Sch3*,
                                              TaxData_WS_D1* wsD1, TaxData_Sch5* sch5, TaxData_Sch9* sch9,
                                              TaxData_Sch11* sch11, TaxData_T1206New* t1206,
                                              const std::list<TaxData_T2209_2036*>&, TaxData_T691New*,
                                              CTaxData_T1219*)
{
    if (!t1 || !m_pNBTax)
        return;
    TaxData_NB_Tax& nb = *m_pNBTax;
    if (!nb.GetDepInfo() && m_pDepInfo)
        nb.SetDepInfo(m_pDepInfo);

    nb.fld_t1_260.value = t1->fld_260;
    provtax::loadBracket(m_taxStairs, nb.fld_t1_260, nb.fld_basic_inc, nb.fld_rate, nb.fld_base_tax);
    provtax::loadTaxFormInputs(nb, *t1, sch5, sch9, PROV_NB);
    provtax::loadFamilyIncome(*t1, nb.familyIncomeLines());
    // The volunteer boxes follow the return's once ticked; only the user clears them here.
    if (t1->fld_ws_b31220.isChecked())
        nb.fld_ws_b58315 = true;
    if (t1->fld_ws_b31240.isChecked())
        nb.fld_ws_b58316 = true;
    nb.fld_pension_inc.value = std::min(t1->fld_314.value, TaxData_NB_Tax::kPensionMaximum);
    nb.fld_F427FromS1.value = t1->fld_40427;
    provtax::loadDividendWorksheet(nb.fld_ws_6152, *t1, wsD1);

    nb.hasDependantClaim = amountrules::isPresent(t1->fld_30400);

    nb.CalculateBeforeS11();

    if (m_pNBSch11) {
        TaxData_NB_Sch11& s11 = *m_pNBSch11;
        s11.fld_59140.value = sch11 ? sch11->getF59140() : 0.0;
        s11.fld_AdjTaxInc.value = provtax::schedule11TaxableIncome(
            nb.fld_t1_260, nb.fld_tax_inc_tax, TaxData_NB_Tax::kFirstBracketTop, TaxData_NB_Tax::kRate);
        if (t1206)
            s11.fld_AdjTaxInc.value += t1206->fld_ProvTOSITaxInc.value;
        s11.fld_MiscCredit = nb.fld_base_amount + nb.fld_age_amount + nb.fld_spouse_amount + nb.fld_dep_amount
                             + nb.fld_infirmdep_amount + nb.fld_cpp_emp + nb.fld_cpp_emp_rc269 + nb.fld_cpp_self
                             + nb.fld_ei + nb.fld_5829 + nb.fld_pension_inc + nb.fld_caregiver + nb.fld_disability
                             + nb.fld_disability_transfer;
        s11.Calculate01();
        nb.fld_tuition.value = s11.fld_58560;
    } else {
        nb.fld_tuition.value = 0.0;
    }

    if (m_pNBSch2)
        provtax::loadSpouseSchedule(*m_pNBSch2, *t1, sch2, *this, m_pNBSch2->fld_SpTaxInc);
}

void NBTaxManager::ExchangeCoupledInfoForProvTax_MainlyS2(CProvincialTaxManager* spouseManager)
{
    if (!m_pNBSch2 || !spouseManager)
        return;
    TaxData_NB_Sch2& s2 = *m_pNBSch2;
    provtax::fillSpouseSchedule2(*spouseManager, m_pT1, PROV_NB, kNewBrunswick, {},
                                 {s2.fld_1, s2.fld_2, s2.fld_3, s2.fld_SpF58040, s2.fld_SpLine24, s2.fld_SpF58560});
    // New Brunswick counts no adoption amount among the spouse's contribution lines.
    s2.fld_SpLine24.value -= provtax::spouseAmount(*spouseManager, provtax::kKeyAdoption);
}

void NBTaxManager::ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(CProvincialTaxManager* spouseManager)
{
    if (!m_pNBTax)
        return;
    TaxData_NB_Tax& nb = *m_pNBTax;
    if (nb.fld_bClaimLowIncCredit.isChecked() || !spouseManager)
        nb.fld_6156.value = 0.0;
    else
        nb.fld_6156.value = provtax::spouseAmount(*spouseManager, kKeyUnusedLowIncomeReduction);
}

void NBTaxManager::CalcProvTax_AfterExchData(TaxData_T1New* t1, TaxData_T2203* t2203, TaxData_Sch2*, TaxData_Sch3*,
                                             TaxData_Sch9*, TaxData_T1206New* t1206,
                                             const std::list<TaxData_T2209_2036*>& t2209s, TaxData_T691New* t691,
                                             CTaxData_T1219*, TaxData_T2017New*)
{
    // Without NB428 there is no New Brunswick tax: line 42800 keeps what the other managers put.
    if (!t1 || !m_pNBTax)
        return;
    TaxData_NB_Tax& nb = *m_pNBTax;

    nb.fld_spouse_transfer.value =
        m_pNBSch2 ? provtax::spouseTransferAmount(*m_pNBSch2, *t1, kNewBrunswick.ageMaximum,
                                                  kNewBrunswick.ageThreshold, kNewBrunswick.ageRate,
                                                  nb.daysInTaxYear, nb.daysInReturnPeriod)
                  : 0.0;
    nb.fld_medexpense.value = t1->fld_33099;
    nb.fld_5872 = t1->GetMedExpForLine331(0.03, TaxData_NB_Tax::kMedicalFloorCap, 0.0);
    nb.fld_6151.value = t1206 ? t1206->fld_prov_splittax_b4_credit.value : 0.0;
    nb.fld_fromT691.value = t691 ? t691->getProvAMTAmount() : 0.0;
    nb.CalculateBeforeForeignTaxCredit();
    nb.fld_t2203_nb_percent.value = t2203 ? t2203->fld_AlocIncPercent_NB.value : 100.0;
    nb.fld_fromT2036.value = 0.0;
    if (t1->getMainTaxProvince() == PROV_NB && !t2209s.empty())
        nb.fld_fromT2036.value = provtax::foreignTaxCredit(t2209s, nb.getAmountForfld_t2036_4c());
    nb.CalculateBeforeT1258Credit();
    if (m_pT1258) {
        m_pT1258->fld_5.value = nb.fld_after_6167;
        m_pT1258->Calculate();
        nb.fld_fromT1258.value = m_pT1258->fld_6;
    } else {
        nb.fld_fromT1258.value = 0.0;
    }
    nb.CalculateTax();

    if (t1206)
        nb.fld_nbtax.value = provtax::taxWithSplitIncome(*t1206, nb.fld_disability, nb.fld_disability_transfer,
                                                         nb.fld_fromT2036, nb.fld_nbtax);
    t1->fld_428 = t1->fld_428 + nb.fld_nbtax;
}

void NBTaxManager::CalcProvCredit(TaxData_T1New* t1, TaxData_T2203*, TaxData_Sch5*,
                                  const std::list<TaxData_T2209_2036*>&)
{
    if (!t1 || !m_pNBSch12)
        return;
    m_pNBSch12->Calculate01();
    t1->fld_479 = t1->fld_479 + m_pNBSch12->fld_FinalCredit;
}
