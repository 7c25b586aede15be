// The Prince Edward Island tax: PE428 and its schedules filled from the return form and the
// federal forms, calculated in their fixed order, and handed back to lines 42800 and 47900.
#include "PETaxManager.h"
#include "AmountRules.h"
#include "FormkitFunctions.h"
#include "ProvincialFormInputs.h"
#include "ProvincialTaxHelpers.h"
#include "TaxData_PE_Sch11.h"
#include "TaxData_PE_Sch2.h"
#include "TaxData_PE_Tax.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch2.h"
#include "TaxData_Sch5.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1206New.h"
#include "TaxData_T1New.h"
#include "TaxData_T2203.h"
#include "TaxData_T691New.h"
#include <algorithm>

void PETaxManager::ExchangeDataBeforeCalc(bool fromInterview, int editedFormId, TaxData_T1New* t1)
{
    // The disability claim box of the edited form wins over its twin.
    if (fromInterview || !t1 || !m_peTax)
        return;
    if (editedFormId == FORM_T1New)
        m_peTax->fld_5844.fld_bClaim = t1->fld_ws_31600.fld_ws316_claim.isChecked();
    else if (editedFormId == FORM_PE_Tax)
        t1->fld_ws_31600.fld_ws316_claim = m_peTax->fld_5844.fld_bClaim.isChecked();
}

void PETaxManager::CalcProvTax_BeforeExchData(TaxData_T1New* t1, TaxData_Sch2* sch2, TaxData_Sch3*,
                                              TaxData_WS_D1* wsD1, TaxData_Sch5* sch5, TaxData_Sch9* sch9,
                                              TaxData_Sch11* sch11, TaxData_T1206New* t1206,
                                              const std::list<TaxData_T2209_2036*>&, TaxData_T691New*,
                                              CTaxData_T1219*)
{
    if (!t1 || !m_peTax)
        return;
    TaxData_PE_Tax& pe = *m_peTax;
    if (!pe.GetDepInfo() && m_pDepInfo)
        pe.SetDepInfo(m_pDepInfo);

    provtax::loadTaxFormInputs(pe, *t1, m_taxStairs, wsD1, sch5, sch9, PROV_PE, TaxData_PE_Tax::kPensionMaximum);
    pe.fld_t1_236 = t1->m_dAdjNetIncome;
    pe.fld_spouse_t1_236 = t1->getSpouseNetIncF52300F53680();
    pe.fld_t1_213.value = t1->fld_213;
    pe.fld_spouse_t1_213.value = t1->fld_SpouseUCCBRepayment;
    pe.fld_UCCB.value = t1->fld_UUCB;
    pe.fld_spouse_UCCB.value = t1->fld_SpouseUUCB;
    pe.fld_427FromS1.value = t1->fld_40427;
    pe.m_canClaimSpouse = t1->CanClaimSpouse();
    pe.m_dependantAmountClaimed = amountrules::isPresent(pe.fld_dep_amount);
    pe.m_bankruptMonths = t1->GetBankruptMonthsInTaxYear();
    pe.isSpouseAgeNotUnder65 = t1->IsSpouseAgeNotUnder65();

    pe.CalculateCreditAmounts();

    if (m_peSch11) {
        TaxData_PE_Sch11& s11 = *m_peSch11;
        provtax::loadMonthlySchedule11Inputs(s11, sch11);
        s11.fld_7 = provtax::schedule11TaxableIncome(pe.fld_t1_260, pe.fld_tax_inc_tax,
                                                     TaxData_PE_Tax::kFirstBracketTop, TaxData_PE_Tax::kRate);
        if (t1206)
            s11.fld_7.value += t1206->fld_ProvTOSITaxInc.value;
        s11.fld_8 = pe.fld_base_amount + pe.fld_age_amount + pe.fld_spouse_amount + pe.fld_dep_amount
                    + pe.fld_infirmdep_amount + pe.fld_YoungChild_Amount + pe.fld_cpp_emp + pe.fld_cpp_emp_rc269
                    + pe.fld_cpp_self + pe.fld_ei + pe.fld_5829 + pe.fld_pension_inc + pe.fld_58365
                    + pe.fld_caregiver + pe.fld_disability + pe.fld_disability_transfer + pe.fld_5850;
        s11.Calculate01();
        pe.fld_tuition.value = s11.fld_13;
    } else {
        pe.fld_tuition.value = 0.0;
    }

    if (m_peSch2) {
        TaxData_PE_Sch2& s2 = *m_peSch2;
        provtax::loadSchedule2Inputs(s2, *t1, *this, s2.fld_6);
        s2.m_fedLine35200 = sch2 ? sch2->fld_35200.value : 0.0;
        s2.m_fedLine35500 = sch2 ? sch2->fld_355.value : 0.0;
        s2.m_fedLine35700 = sch2 ? sch2->fld_357.value : 0.0;
    }
}

void PETaxManager::ExchangeCoupledInfoForProvTax_MainlyS2(CProvincialTaxManager* spouseManager)
{
    if (!m_peSch2 || !spouseManager)
        return;
    CProvincialTaxManager& spouse = *spouseManager;
    TaxData_PE_Sch2& s2 = *m_peSch2;
    int livesOnIsland = 0;
    if (spouse.getProvAmountClaimed(kKeyLivesInProvince, livesOnIsland)) {
        s2.fld_bSpouseNotResidentInPEI = livesOnIsland == 0;
        if (livesOnIsland != 0) {
            s2.fld_1 = provtax::spouseAmount(spouse, provtax::kKeyAge);
            const TaxData_T1New* spouseT1 = spouse.getTaxForm();
            if (m_pT1 && spouseT1 && !spouseT1->shouldProrateAsImmigrant() && m_pT1->shouldProrateAsImmigrant())
                s2.fld_1.value *= div(m_pT1->m_dDaysInCanada, m_pT1->m_dDaysInTaxYear, 0.0);
            s2.fld_2 = provtax::spouseAmount(spouse, provtax::kKeyPension);
            s2.fld_5907 = provtax::spouseAmount(spouse, provtax::kKeyDisability);
        }
    } else {
        // A spouse of another province: the federal amounts stand in for lines 1 to 3.
        s2.fld_bSpouseNotResidentInPEI = true;
    }
    s2.fld_SpF58040 = provtax::spouseAmount(spouse, provtax::kKeyBasicPersonal);
    s2.fld_SpLine24 = provtax::spouseContributionsAndPremiums(spouse);
    s2.fld_SpF58560 = provtax::spouseAmount(spouse, provtax::kKeyTuition);
}

void PETaxManager::CalcProvTax_AfterExchData(TaxData_T1New* t1, TaxData_T2203* t2203, TaxData_Sch2*, TaxData_Sch3*,
                                             TaxData_Sch9*, TaxData_T1206New* t1206,
                                             const std::list<TaxData_T2209_2036*>& t2209s, TaxData_T691New* t691,
                                             CTaxData_T1219*, TaxData_T2017New*)
{
    // Without PE428 there is no Island tax: line 42800 keeps what the other managers put.
    if (!t1 || !m_peTax)
        return;
    TaxData_PE_Tax& pe = *m_peTax;
    if (m_peSch2) {
        TaxData_PE_Sch2& s2 = *m_peSch2;
        pe.fld_spouse_transfer =
            provtax::spouseTransferAmount(s2, *t1, TaxData_PE_Tax::kAgeAmount, TaxData_PE_Tax::kAgeThreshold,
                                          TaxData_PE_Tax::kAgeRate, t1->m_dDaysInTaxYear,
                                          t1->m_dReturnDays);
    } else {
        pe.fld_spouse_transfer.value = 0.0;
    }
    pe.fld_medexpense.value = t1->fld_33099;
    pe.fld_5872 = t1->GetMedExpForLine331(0.03, TaxData_PE_Tax::kMedicalFloorCap, 0.0);
    pe.fld_6151.value = t1206 ? t1206->fld_prov_splittax_b4_credit.value : 0.0;
    pe.fld_fromT691.value = t691 ? std::max(0.0, t691->fld_CarryOverAdd.value) : 0.0;
    pe.fld_t2203_pe_percent.value = t2203 ? t2203->fld_AlocIncPercent_PE.value : 100.0;
    pe.CalculateTax();
    pe.fld_foreign_taxcredit.value = 0.0;
    if (t1->getMainTaxProvince() == PROV_PE && !t2209s.empty())
        pe.fld_foreign_taxcredit = provtax::foreignTaxCredit(t2209s, pe.getLine88());
    pe.CalculateFinalTax();
    if (t1206)
        pe.fld_PE_tax = provtax::taxWithSplitIncome(*t1206, pe.fld_disability, pe.fld_disability_transfer,
                                                    pe.fld_foreign_taxcredit, pe.fld_PE_tax);
    t1->fld_428 = t1->fld_428 + pe.fld_PE_tax;
}

void PETaxManager::CalcProvCredit(TaxData_T1New* t1, TaxData_T2203*, TaxData_Sch5*,
                                  const std::list<TaxData_T2209_2036*>&)
{
    if (t1 && m_peTax)
        t1->fld_479 = t1->fld_479 + m_peTax->fld_6351;
}

void PETaxManager::ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(CProvincialTaxManager* spouseManager)
{
    if (!m_peTax)
        return;
    if (m_peTax->fld_bClaimLowIncCredit.isChecked() || !spouseManager)
        m_peTax->fld_6342.value = 0.0;
    else
        m_peTax->fld_6342 = provtax::spouseAmount(*spouseManager, kKeyUnusedLowIncomeReduction);
}
