// The Saskatchewan tax and credits: SK428, SK479 and their feeding forms filled from the return
// form and the federal forms, calculated in their fixed order, and handed back to lines 42800
// and 47900.
#include "CSKTaxManager.h"
#include "FormkitFunctions.h"
#include "ProvincialTaxHelpers.h"
#include "TaxData_SK_Credit.h"
#include "TaxData_SK_RC360.h"
#include "TaxData_SK_Sch11.h"
#include "TaxData_SK_Sch12.h"
#include "TaxData_SK_Sch2.h"
#include "TaxData_SK_Tax.h"
#include "TaxData_Sch2.h"
#include "TaxData_Sch3.h"
#include "TaxData_Sch5.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1206New.h"
#include "TaxData_T1237New.h"
#include "TaxData_T1279.h"
#include "TaxData_T1New.h"
#include "TaxData_T2203.h"
#include "TaxData_T691New.h"
#include <algorithm>

void CSKTaxManager::ExchangeDataBeforeCalc(bool fromInterview, int editedFormId, TaxData_T1New* t1)
{
    // The disability claim box of the edited form wins over its twin.
    if (fromInterview || !t1 || !m_pSKTax)
        return;
    if (editedFormId == FORM_T1New)
        m_pSKTax->fld_5844.fld_bClaim = t1->fld_ws_31600.fld_ws316_claim.isChecked();
    else if (editedFormId == FORM_SK_Tax)
        t1->fld_ws_31600.fld_ws316_claim = m_pSKTax->fld_5844.fld_bClaim.isChecked();
}

void CSKTaxManager::CalcProvTax_BeforeExchData(TaxData_T1New* t1, TaxData_Sch2* sch2, TaxData_Sch3*, TaxData_WS_D1*,
                                               TaxData_Sch5* sch5, TaxData_Sch9* sch9, TaxData_Sch11*,
                                               TaxData_T1206New* t1206, const std::list<TaxData_T2209_2036*>&,
                                               TaxData_T691New*, CTaxData_T1219*)
{
    if (!t1 || !m_pSKTax)
        return;
    TaxData_SK_Tax& sk = *m_pSKTax;
    if (!sk.GetDepInfo() && m_pDepInfo)
        sk.SetDepInfo(m_pDepInfo);

    sk.fld_t1_260.value = t1->fld_260;
    provtax::loadBracket(m_taxStairs, sk.fld_t1_260, sk.fld_basic_inc, sk.fld_rate, sk.fld_base_tax);
    sk.spouseTaxableIncome = t1->fld_ws_spouseinc.fld_SpouseIncomeLine260;
    sk.fld_F23600.value = t1->fld_236;
    provtax::copyContributionLines(*t1, sk.fld_cpp_emp, sk.fld_cpp_emp_rc269, sk.fld_cpp_self, sk.fld_ei, sk.fld_5829);
    if (t1->fld_ws_b31220.isChecked())
        sk.fld_ws_b58315 = true;
    if (t1->fld_ws_b31240.isChecked())
        sk.fld_ws_b58316 = true;
    sk.fld_pension_inc.value = std::min(t1->fld_314.value, TaxData_SK_Tax::kPensionMaximum);
    sk.fld_studentloan.value = t1->fld_319;
    sk.fld_427FromS1.value = t1->fld_40427;
    // Line 12000 holds all taxable dividends, line 12010 the part that is not eligible.
    sk.fld_ws_6152.SetDividends(t1->fld_12000, std::max(0.0, t1->fld_12000.value - t1->fld_12010.value));

    sk.hasSpouse = t1->HasSpouse();
    sk.hasMaritalChange = t1->HasMaritalChange();
    sk.fld_Spouse236FromT1.value = t1->getSpouseNetIncForSpouseCredit(true);
    const provtax::DayCounts days = provtax::DayCounts::fromReturn(*t1);
    sk.daysInCanada = days.resident;
    sk.daysInReturnPeriod = days.bankrupt;
    sk.daysForBasicAmount = days.basic;
    sk.daysInTaxYear = days.daysInYear;

    sk.fld_bclaimspouseamount = sch5 && sch5->fld_ws_303_apply.isChecked();
    sk.fld_5816_dep.fld_DepIndex = sch5 ? sch5->fld_idxDep.value : 0;
    sk.fld_5820_dep1.fld_DepIndex = t1->fld_ws5820_1.value;
    sk.fld_5820_dep2.fld_DepIndex = t1->fld_ws5820_2.value;
    sk.fld_5820_dep3.fld_DepIndex = t1->fld_ws5820_3.value;
    sk.fld_5840_dep1.fld_DepIndex = t1->fld_ws5840_1.value;
    sk.fld_5840_dep2.fld_DepIndex = t1->fld_ws5840_2.value;
    sk.fld_5840_dep3.fld_DepIndex = t1->fld_ws5840_3.value;
    // Only the spouse with the lower taxable income counts the dependent children.
    if (sk.hasSpouse && sk.fld_t1_260 - sk.spouseTaxableIncome >= formkit::kMinAmount) {
        sk.fld_6370_overwrite = true;
        sk.fld_6370 = 0.0;
    }
    sk.fld_5848_dep1.fld_DepIndex = t1->fld_318_dep1.fld_DepIndex.value;
    sk.fld_5848_dep2.fld_DepIndex = t1->fld_318_dep2.fld_DepIndex.value;
    sk.fld_5848_dep3.fld_DepIndex = t1->fld_318_dep3.fld_DepIndex.value;
    sk.fld_345FromS9.value = sch9 ? sch9->fld_Line16.value : 0.0;
    sk.fld_347FromS9.value = sch9 ? sch9->fld_347.value : 0.0;
    sk.isAgeNotUnder65 = t1->IsAgeNotUnder65();
    sk.netIncForCredit = t1->getNetIncForCredit(PROV_SK);
    sk.isAgeUnder18 = t1->IsAgeUnder18();

    sk.CalculateBeforeS11();

    // Line 31 took the renovation amount of the previous pass; the second pass brings it in.
    if (m_pSKSch12) {
        m_pSKSch12->taxpayerAge = t1->GetAge();
        m_pSKSch12->Calculate01();
        sk.fld_58340.value = m_pSKSch12->fld_RenoExpense;
    } else {
        sk.fld_58340.value = 0.0;
    }

    if (m_pSKSch11) {
        TaxData_SK_Sch11& s11 = *m_pSKSch11;
        s11.fld_7.value = provtax::schedule11TaxableIncome(sk.fld_t1_260, sk.fld_tax_inc_tax,
                                                           TaxData_SK_Tax::kFirstBracketTop, TaxData_SK_Tax::kRate);
        s11.fld_Line8ProvTax.value =
            sk.fld_t1_260 - TaxData_SK_Tax::kFirstBracketTop >= formkit::kMinAmount ? sk.fld_tax_inc_tax.value : 0.0;
        if (t1206)
            s11.fld_7.value += t1206->fld_ProvTOSITaxInc.value;
        s11.fld_8 = sk.fld_base_amount + sk.fld_age_amount + sk.fld_spouse_amount + sk.fld_dep_amount
                    + sk.fld_infirmdep_amount + sk.fld_5821 + sk.fld_5822 + sk.fld_cpp_emp + sk.fld_cpp_emp_rc269
                    + sk.fld_cpp_self + sk.fld_ei + sk.fld_5829 + sk.fld_pension_inc + sk.fld_caregiver
                    + sk.fld_disability + sk.fld_disability_transfer;
        s11.Calculate01();
        sk.fld_tuition.value = s11.fld_10;
    } else {
        sk.fld_tuition.value = 0.0;
    }

    if (m_pSKSch2) {
        TaxData_SK_Sch2& s2 = *m_pSKSch2;
        s2.isSpouseAgeNotUnder65 = t1->IsSpouseAgeNotUnder65();
        s2.isSpouseAgeNotUnder18 = t1->IsSpouseAgeNotUnder18();
        s2.spouseNetIncForCredit = t1->getSpouseNetIncForSpouseCredit(false);
        s2.canClaim = t1->canClaimSch2();
        s2.fld_5905.value = sch2 ? sch2->fld_355.value : 0.0;
        s2.fld_SpTaxInc.value =
            CalcSpouseTaxIncForS2(t1->fld_ws_spouseinc.fld_SpouseIncomeLine260, s2.fld_SpF26000.value);
    }
}

void CSKTaxManager::ExchangeCoupledInfoForProvTax_MainlyS2(CProvincialTaxManager* spouseManager)
{
    if (!m_pSKSch2 || !spouseManager)
        return;
    CProvincialTaxManager& spouse = *spouseManager;
    TaxData_SK_Sch2& s2 = *m_pSKSch2;
    s2.fld_5902.value = provtax::spouseAmount(spouse, provtax::kKeyAge);
    s2.fld_5901.value = provtax::spouseAmount(spouse, kKeyChildren);
    s2.fld_5905.value = provtax::spouseAmount(spouse, provtax::kKeyPension);
    s2.fld_5903.value = provtax::spouseAmount(spouse, kKeySeniorSupplement);
    s2.fld_5907.value = provtax::spouseAmount(spouse, provtax::kKeyDisability);
    s2.fld_SpF58040 = provtax::spouseAmount(spouse, provtax::kKeyBasicPersonal);
    s2.fld_SpLine24 = provtax::spouseAmount(spouse, provtax::kKeyCpp) + provtax::spouseAmount(spouse, provtax::kKeyCppRc269)
                      + provtax::spouseAmount(spouse, provtax::kKeyCppSelfEmployed)
                      + provtax::spouseAmount(spouse, provtax::kKeyEi)
                      + provtax::spouseAmount(spouse, provtax::kKeyEiSelfEmployed);
    s2.fld_SpF58560 = provtax::spouseAmount(spouse, provtax::kKeyTuition);
    const TaxData_T1New* spouseT1 = spouse.getTaxForm();
    if (m_pT1 && spouseT1 && !spouseT1->shouldProrateAsImmigrant() && m_pT1->shouldProrateAsImmigrant()) {
        const double part = div(m_pT1->m_dDaysInCanada, m_pT1->m_dDaysInTaxYear, 0.0);
        s2.fld_5902.value *= part;
        s2.fld_5901.value *= part;
        s2.fld_5903.value *= part;
    }
}

void CSKTaxManager::CalcProvTax_AfterExchData(TaxData_T1New* t1, TaxData_T2203* t2203, TaxData_Sch2*, TaxData_Sch3* sch3,
                                              TaxData_Sch9*, TaxData_T1206New* t1206,
                                              const std::list<TaxData_T2209_2036*>& t2209s, TaxData_T691New* t691,
                                              CTaxData_T1219*, TaxData_T2017New*)
{
    // Without SK428 there is no Saskatchewan tax: line 42800 keeps what the other managers put.
    if (!t1 || !m_pSKTax)
        return;
    TaxData_SK_Tax& sk = *m_pSKTax;

    if (m_pSKSch2) {
        TaxData_SK_Sch2& s2 = *m_pSKSch2;
        const int days = int(t1->m_dDaysInTaxYear);
        s2.spouseAgeAmount = TaxData_T1New::CalculateAgeAmount(s2.isSpouseAgeNotUnder65, s2.spouseNetIncForCredit,
                                                               days, days, TaxData_SK_Tax::kAgeAmount,
                                                               TaxData_SK_Tax::kAgeThreshold, TaxData_SK_Tax::kAgeRate);
        if (t1->canNotOverwriteSpouseAgeAmount() && !t1->isMJ()) {
            s2.fld_overwrite_5902 = false;
            s2.fld_overwrite_5903 = false;
        }
        s2.Calculate01();
        sk.fld_spouse_transfer.value = div(s2.fld_result * sk.daysInReturnPeriod, sk.daysInTaxYear, 0.0);
    } else {
        sk.fld_spouse_transfer.value = 0.0;
    }

    sk.fld_medexpense.value = t1->fld_33099;
    sk.fld_5872.value = t1->fld_33199;
    // The farm and small business capital gains credit comes only from T1237.
    if (m_pT1237) {
        TaxData_T1237New& t1237 = *m_pT1237;
        t1237.fld_t1_260.value = t1->fld_260;
        t1237.fld_FromSch3.value = sch3 ? sch3->fld_107 + sch3->fld_110 + sch3->fld_124 : 0.0;
        t1237.fld_t1_127.value = t1->fld_127;
        t1237.fld_t1_253.value = t1->fld_253;
        t1237.fld_t1_254.value = t1->fld_254;
        t1237.fld_30.value = sk.fld_tax_inc_tax;
        t1237.Calculate();
        sk.fld_6355.value = t1237.fld_taxcredit;
    } else {
        sk.fld_6355.value = 0.0;
    }
    sk.fld_6151.value = t1206 ? t1206->fld_prov_splittax_b4_credit.value : 0.0;
    sk.fld_fromT691.value = t691 ? t691->getProvAMTAmount() : 0.0;
    sk.CalculateBeforeForeignTaxCredit();

    sk.fld_t2203_sk_percent.value = t2203 ? t2203->fld_AlocIncPercent_SK.value : 100.0;
    sk.fld_foreign_tax_credit.value = 0.0;
    if (t1->getMainTaxProvince() == PROV_SK && !t2209s.empty())
        sk.fld_foreign_tax_credit.value = provtax::foreignTaxCredit(t2209s, sk.getAmountForfld_t2036_4c());
    sk.CalculateBeforeMineralCredit();
    // The mineral exploration credit comes only from T1279, whatever the interview brought.
    if (m_pT1279) {
        m_pT1279->fld_TaxFromSK428.value = sk.fld_after_63557;
        m_pT1279->Calculate01();
        sk.fld_mineralcredit.value = m_pT1279->fld_CurClaim;
    } else {
        sk.fld_mineralcredit.value = 0.0;
    }
    sk.CalculateBeforeGradTuitionCredit();
    // The graduate tuition credit comes only from RC360.
    if (m_pRC360) {
        m_pRC360->fld_AmtFromSKTax.value = sk.fld_after_mineralcredit;
        m_pRC360->Calculate01();
        sk.fld_gradtuition_credit.value = m_pRC360->fld_GradTaxCredit;
    } else {
        sk.fld_gradtuition_credit.value = 0.0;
    }
    sk.CalculateTax();

    if (t1206)
        sk.fld_SK_tax.value = provtax::taxWithSplitIncome(*t1206, sk.fld_disability, sk.fld_disability_transfer,
                                                          sk.fld_foreign_tax_credit, sk.fld_SK_tax);
    t1->fld_428 = t1->fld_428 + sk.fld_SK_tax;
}

void CSKTaxManager::CalcProvCredit(TaxData_T1New* t1, TaxData_T2203*, TaxData_Sch5*,
                                   const std::list<TaxData_T2209_2036*>&)
{
    // Without SK479 there is no Saskatchewan credit on line 47900.
    if (!t1 || !m_pSKCredit)
        return;
    if (!m_pSKCredit->GetDepInfo() && m_pDepInfo)
        m_pSKCredit->SetDepInfo(m_pDepInfo);
    m_pSKCredit->Calculate01();
    t1->fld_479 = t1->fld_479 + m_pSKCredit->fld_credit;
}
