// The Northwest Territories tax: NT428, NT479 and the schedules filled from the return form and
// the federal forms, calculated in their fixed order, and handed back to lines 42800 and 47900.
#include "AmountRules.h"
#include "FormkitFunctions.h"
#include "NTTaxManager.h"
#include "ProvincialFormInputs.h"
#include "ProvincialTaxHelpers.h"
#include "TaxData_NT_Credit.h"
#include "TaxData_NT_Sch11.h"
#include "TaxData_NT_Sch2.h"
#include "TaxData_NT_Tax.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch2.h"
#include "TaxData_Sch5.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1206New.h"
#include "TaxData_T1New.h"
#include "TaxData_T2203.h"
#include "TaxData_T691New.h"
#include <algorithm>

void NTTaxManager::ExchangeDataBeforeCalc(bool fromInterview, int editedFormId, TaxData_T1New* t1)
{
    // The disability claim box of the edited form wins over its twin.
    if (fromInterview || !t1 || !m_ntTax)
        return;
    if (editedFormId == FORM_T1New)
        m_ntTax->fld_5844.fld_bClaim = t1->fld_ws_31600.fld_ws316_claim.isChecked();
    else if (editedFormId == FORM_NT_Tax)
        t1->fld_ws_31600.fld_ws316_claim = m_ntTax->fld_5844.fld_bClaim.isChecked();
}

void NTTaxManager::CalcProvTax_BeforeExchData(TaxData_T1New* t1, TaxData_Sch2* sch2, TaxData_Sch3*,
                                              TaxData_WS_D1* wsD1, TaxData_Sch5* sch5, TaxData_Sch9* sch9,
                                              TaxData_Sch11* sch11, TaxData_T1206New* t1206,
                                              const std::list<TaxData_T2209_2036*>&, TaxData_T691New*,
                                              CTaxData_T1219*)
{
    if (!t1 || !m_ntTax)
        return;
    TaxData_NT_Tax& nt = *m_ntTax;
    if (!nt.GetDepInfo() && m_pDepInfo)
        nt.SetDepInfo(m_pDepInfo);

    provtax::loadTaxFormInputs(nt, *t1, m_taxStairs, wsD1, sch5, sch9, PROV_NT, TaxData_NT_Tax::kPensionMaximum);
    nt.fld_427FromS1.value = t1->fld_40427;

    nt.CalculateCreditAmounts();

    if (m_ntSch11) {
        TaxData_NT_Sch11& s11 = *m_ntSch11;
        provtax::loadMonthlySchedule11Inputs(s11, sch11);
        s11.fld_7 = provtax::schedule11TaxableIncome(nt.fld_t1_260, nt.fld_tax_inc_tax,
                                                     TaxData_NT_Tax::kFirstBracketTop, TaxData_NT_Tax::kRate);
        if (t1206)
            s11.fld_7.value += t1206->fld_ProvTOSITaxInc.value;
        s11.fld_8 = nt.fld_base_amount + nt.fld_age_amount + nt.fld_spouse_amount + nt.fld_dep_amount
                    + nt.fld_infirmdep_amount + nt.fld_cpp_emp + nt.fld_cpp_emp_rc269 + nt.fld_cpp_self + nt.fld_ei
                    + nt.fld_5829 + nt.fld_pension_inc + nt.fld_caregiver + nt.fld_disability
                    + nt.fld_disability_transfer;
        s11.Calculate01();
        nt.fld_tuition.value = s11.fld_13;
    } else {
        nt.fld_tuition.value = 0.0;
    }

    if (m_ntSch2) {
        TaxData_NT_Sch2& s2 = *m_ntSch2;
        provtax::loadSpouseSchedule(s2, *t1, sch2, *this, s2.fld_SpTaxInc);
    }
}

void NTTaxManager::ExchangeCoupledInfoForProvTax_MainlyS2(CProvincialTaxManager* spouseManager)
{
    if (!m_ntSch2 || !spouseManager)
        return;
    CProvincialTaxManager& spouse = *spouseManager;
    TaxData_NT_Sch2& s2 = *m_ntSch2;
    s2.fld_1 = provtax::spouseAmount(spouse, provtax::kKeyAge);
    const TaxData_T1New* spouseT1 = spouse.getTaxForm();
    if (m_pT1 && spouseT1 && !spouseT1->shouldProrateAsImmigrant() && m_pT1->shouldProrateAsImmigrant())
        s2.fld_1.value *= div(m_pT1->m_dDaysInCanada, m_pT1->m_dDaysInTaxYear, 0.0);
    s2.fld_2 = provtax::spouseAmount(spouse, provtax::kKeyPension);
    s2.fld_3 = provtax::spouseAmount(spouse, provtax::kKeyDisability);
    s2.fld_SpF58040 = provtax::spouseAmount(spouse, provtax::kKeyBasicPersonal);
    s2.fld_SpLine23 = provtax::spouseContributionsAndPremiums(spouse);
    s2.fld_SpF58560 = provtax::spouseAmount(spouse, provtax::kKeyTuition);
}

void NTTaxManager::CalcProvTax_AfterExchData(TaxData_T1New* t1, TaxData_T2203* t2203, TaxData_Sch2*, TaxData_Sch3*,
                                             TaxData_Sch9*, TaxData_T1206New* t1206,
                                             const std::list<TaxData_T2209_2036*>& t2209s, TaxData_T691New* t691,
                                             CTaxData_T1219*, TaxData_T2017New*)
{
    // Without NT428 there is no territorial tax: line 42800 keeps what the other managers put.
    if (!t1 || !m_ntTax)
        return;
    TaxData_NT_Tax& nt = *m_ntTax;
    if (m_ntSch2) {
        TaxData_NT_Sch2& s2 = *m_ntSch2;
        nt.fld_spouse_transfer =
            provtax::spouseTransferAmount(s2, *t1, TaxData_NT_Tax::kAgeAmount, TaxData_NT_Tax::kAgeThreshold,
                                          TaxData_NT_Tax::kAgeRate, t1->m_dDaysInTaxYear,
                                          t1->m_dReturnDays);
    } else {
        nt.fld_spouse_transfer.value = 0.0;
    }
    nt.fld_medexpense.value = t1->fld_33099;
    nt.fld_5872 = t1->GetMedExpForLine331(0.03, TaxData_NT_Tax::kMedicalFloorCap, 5000.0);
    nt.fld_61510.value = t1206 ? t1206->fld_prov_splittax_b4_credit.value : 0.0;
    nt.fld_fromT691.value = t691 ? std::max(0.0, t691->fld_CarryOverAdd.value) : 0.0;
    nt.CalculateTaxAfterCredits();
    nt.fld_t2203_nt_percent.value = t2203 ? t2203->fld_AlocIncPercent_NT.value : 100.0;
    nt.fld_foreign_taxcredit.value = 0.0;
    if (t1->getMainTaxProvince() == PROV_NT && !t2209s.empty())
        nt.fld_foreign_taxcredit = provtax::foreignTaxCredit(t2209s, nt.getAmountBeforeT2036());
    nt.CalculateTerritorialTax();
    if (t1206)
        nt.fld_NT_tax = provtax::taxWithSplitIncome(*t1206, nt.fld_disability, nt.fld_disability_transfer,
                                                    nt.fld_foreign_taxcredit, nt.fld_NT_tax);
    t1->fld_428 = t1->fld_428 + nt.fld_NT_tax;
}

void NTTaxManager::CalcProvCredit(TaxData_T1New* t1, TaxData_T2203*, TaxData_Sch5*,
                                  const std::list<TaxData_T2209_2036*>&)
{
    if (!t1 || !m_ntCredit)
        return;
    TaxData_NT_Credit& c = *m_ntCredit;
    c.fld_fromline236.value = t1->fld_236;
    c.fld_fromline250 = t1->fld_244 + t1->fld_250;
    c.fld_6054 = t1->fld_ws_25600.fld_ws256_foreigninc_undertreaty + t1->fld_ws_25600.fld_ws256_15percentUSSecurity;
    c.m_line25600Limit = t1->fld_256;
    c.hasSpouse = t1->HasSpouse();
    c.isBankrupt = t1->IsBankrupt();
    c.CalculateCostOfLivingCredits();
    t1->fld_479 = t1->fld_479 + c.fld_62510;
}

void NTTaxManager::ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(CProvincialTaxManager* spouseManager)
{
    if (m_ntCredit && spouseManager)
        m_ntCredit->fld_6248 = provtax::spouseAmount(*spouseManager, kKeyCostOfLivingCredit);
}
