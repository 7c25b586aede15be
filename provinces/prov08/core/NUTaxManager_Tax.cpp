// The Nunavut tax: NU428, NU479 and the schedules filled from the return form and the federal
// forms, calculated in their fixed order, and handed back to lines 42800 and 47900.
#include "AmountRules.h"
#include "FormkitFunctions.h"
#include "NUTaxManager.h"
#include "ProvincialFormInputs.h"
#include "ProvincialTaxHelpers.h"
#include "TaxData_NU_Credit.h"
#include "TaxData_NU_Sch11.h"
#include "TaxData_NU_Sch2.h"
#include "TaxData_NU_Tax.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch2.h"
#include "TaxData_Sch5.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1206New.h"
#include "TaxData_T1New.h"
#include "TaxData_T2203.h"
#include "TaxData_T691New.h"
#include <algorithm>

void NUTaxManager::ExchangeDataBeforeCalc(bool fromInterview, int editedFormId, TaxData_T1New* t1)
{
    // The disability claim box of the edited form wins over its twin.
    if (fromInterview || !t1 || !m_nuTax)
        return;
    if (editedFormId == FORM_T1New)
        m_nuTax->fld_5844.fld_bClaim = t1->fld_ws_31600.fld_ws316_claim.isChecked();
    else if (editedFormId == FORM_NU_Tax)
        t1->fld_ws_31600.fld_ws316_claim = m_nuTax->fld_5844.fld_bClaim.isChecked();
}

void NUTaxManager::CalcProvTax_BeforeExchData(TaxData_T1New* t1, TaxData_Sch2* sch2, TaxData_Sch3*,
                                              TaxData_WS_D1* wsD1, TaxData_Sch5* sch5, TaxData_Sch9* sch9,
                                              TaxData_Sch11* sch11, TaxData_T1206New* t1206,
                                              const std::list<TaxData_T2209_2036*>&, TaxData_T691New*,
                                              CTaxData_T1219*)
{
    if (!t1 || !m_nuTax)
        return;
    TaxData_NU_Tax& nu = *m_nuTax;
    if (!nu.GetDepInfo() && m_pDepInfo)
        nu.SetDepInfo(m_pDepInfo);

    provtax::loadTaxFormInputs(nu, *t1, m_taxStairs, wsD1, sch5, sch9, PROV_NU, TaxData_NU_Tax::kPensionMaximum);
    nu.fld_line427_S1.value = t1->fld_40427;

    nu.CalculateCreditAmounts();

    if (m_nuSch11) {
        TaxData_NU_Sch11& s11 = *m_nuSch11;
        provtax::loadMonthlySchedule11Inputs(s11, sch11);
        s11.fld_7 = provtax::schedule11TaxableIncome(nu.fld_t1_260, nu.fld_tax_inc_tax,
                                                     TaxData_NU_Tax::kFirstBracketTop, TaxData_NU_Tax::kRate);
        if (t1206)
            s11.fld_7.value += t1206->fld_ProvTOSITaxInc.value;
        s11.fld_8 = nu.fld_base_amount + nu.fld_age_amount + nu.fld_spouse_amount + nu.fld_dep_amount
                    + nu.fld_infirmdep_amount + nu.fld_YoungChild_Amt + nu.fld_cpp_emp + nu.fld_cpp_emp_rc269
                    + nu.fld_cpp_self + nu.fld_ei
                    + nu.fld_5829 + nu.fld_pension_inc + nu.fld_caregiver + nu.fld_disability
                    + nu.fld_disability_transfer;
        s11.CalculateSchedule11();
        nu.fld_tuition.value = s11.fld_13;
    } else {
        nu.fld_tuition.value = 0.0;
    }

    if (m_nuSch2) {
        TaxData_NU_Sch2& s2 = *m_nuSch2;
        provtax::loadSpouseSchedule(s2, *t1, sch2, *this, s2.fld_SpTaxInc);
    }
}

void NUTaxManager::ExchangeCoupledInfoForProvTax_MainlyS2(CProvincialTaxManager* spouseManager)
{
    if (!m_nuSch2 || !spouseManager)
        return;
    CProvincialTaxManager& spouse = *spouseManager;
    TaxData_NU_Sch2& s2 = *m_nuSch2;
    s2.fld_1 = provtax::spouseAmount(spouse, provtax::kKeyAge);
    s2.fld_5900 = provtax::spouseAmount(spouse, kKeyYoungChildren);
    const TaxData_T1New* spouseT1 = spouse.getTaxForm();
    if (m_pT1 && spouseT1 && !spouseT1->shouldProrateAsImmigrant() && m_pT1->shouldProrateAsImmigrant()) {
        const double inCanada = div(m_pT1->m_dDaysInCanada, m_pT1->m_dDaysInTaxYear, 0.0);
        s2.fld_1.value *= inCanada;
        s2.fld_5900.value *= inCanada;
    }
    s2.fld_2 = provtax::spouseAmount(spouse, provtax::kKeyPension);
    s2.fld_3 = provtax::spouseAmount(spouse, provtax::kKeyDisability);
    s2.fld_SpF58040 = provtax::spouseAmount(spouse, provtax::kKeyBasicPersonal);
    s2.fld_SpLine24 = provtax::spouseContributionsAndPremiums(spouse);
    s2.fld_SpF58560 = provtax::spouseAmount(spouse, provtax::kKeyTuition);
}

void NUTaxManager::CalcProvTax_AfterExchData(TaxData_T1New* t1, TaxData_T2203* t2203, TaxData_Sch2*, TaxData_Sch3*,
                                             TaxData_Sch9*, TaxData_T1206New* t1206,
                                             const std::list<TaxData_T2209_2036*>& t2209s, TaxData_T691New* t691,
                                             CTaxData_T1219*, TaxData_T2017New*)
{
    // Without NU428 there is no territorial tax: line 42800 keeps what the other managers put.
    if (!t1 || !m_nuTax)
        return;
    TaxData_NU_Tax& nu = *m_nuTax;
    if (m_nuSch2) {
        TaxData_NU_Sch2& s2 = *m_nuSch2;
        nu.fld_spouse_transfer =
            provtax::spouseTransferAmount(s2, *t1, TaxData_NU_Tax::kAgeAmount, TaxData_NU_Tax::kAgeThreshold,
                                          TaxData_NU_Tax::kAgeRate, t1->m_dDaysInTaxYear,
                                          t1->m_dReturnDays);
    } else {
        nu.fld_spouse_transfer.value = 0.0;
    }
    nu.fld_medexpense.value = t1->fld_33099;
    nu.fld_5872.value = t1->fld_33199;
    nu.fld_6151.value = t1206 ? t1206->fld_prov_splittax_b4_credit.value : 0.0;
    nu.fld_line117_691.value = t691 ? std::max(0.0, t691->fld_CarryOverAdd.value) : 0.0;
    nu.CalculateTaxAfterCredits();
    nu.fld_t2203_nu_percent.value = t2203 ? t2203->fld_AlocIncPercent_NU.value : 100.0;
    nu.fld_foreign_credit.value = 0.0;
    if (t1->getMainTaxProvince() == PROV_NU && !t2209s.empty())
        nu.fld_foreign_credit = provtax::foreignTaxCredit(t2209s, nu.getAmountBeforeT2036());
    nu.CalculateTerritorialTax();
    if (t1206)
        nu.fld_NU_tax = provtax::taxWithSplitIncome(*t1206, nu.fld_disability, nu.fld_disability_transfer,
                                                    nu.fld_foreign_credit, nu.fld_NU_tax);
    t1->fld_428 = t1->fld_428 + nu.fld_NU_tax;
}

void NUTaxManager::CalcProvCredit(TaxData_T1New* t1, TaxData_T2203* t2203, TaxData_Sch5*,
                                  const std::list<TaxData_T2209_2036*>&)
{
    if (!t1 || !m_nuCredit)
        return;
    TaxData_NU_Credit& c = *m_nuCredit;
    c.fld_Line236T1.value = t2203 ? t2203->fld_5223_NU.value : t1->fld_236.value;
    c.fld_Line250And244T1 = t1->fld_250 + t1->fld_244;
    c.fld_NU_Tax.value = m_nuTax ? m_nuTax->fld_NU_tax.value : 0.0;
    c.fld_6054 = t1->fld_ws_25600.fld_ws256_foreigninc_undertreaty + t1->fld_ws_25600.fld_ws256_15percentUSSecurity;
    c.isBankrupt = t1->IsBankrupt();
    c.CalculateCredits();
    t1->fld_479 = t1->fld_479 + c.fld_NU_credit;
}
