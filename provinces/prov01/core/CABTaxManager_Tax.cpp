// The Alberta tax: AB428 and its schedules filled from the return form and the federal forms,
// calculated in their fixed order, and handed back to line 42800.
#include "CABTaxManager.h"
#include "CTaxData_T79.h"
#include "FormkitFunctions.h"
#include "ProvincialTaxHelpers.h"
#include "TaxData_AB_Sch11.h"
#include "TaxData_AB_Sch2.h"
#include "TaxData_AB_Tax.h"
#include "TaxData_Sch2.h"
#include "TaxData_Sch5.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1206New.h"
#include "TaxData_T1New.h"
#include "TaxData_T2203.h"
#include "TaxData_T691New.h"
#include <algorithm>

void CABTaxManager::ExchangeDataBeforeCalc(bool fromInterview, int editedFormId, TaxData_T1New* t1)
{
    // The disability claim box of the edited form wins over its twin.
    if (fromInterview || !t1 || !m_pABTax)
        return;
    if (editedFormId == FORM_T1New)
        m_pABTax->fld_ws_5844.fld_bClaim = t1->fld_ws_31600.fld_ws316_claim.isChecked();
    else if (editedFormId == FORM_AB_Tax)
        t1->fld_ws_31600.fld_ws316_claim = m_pABTax->fld_ws_5844.fld_bClaim.isChecked();
}

void CABTaxManager::CalcProvTax_BeforeExchData(TaxData_T1New* t1, TaxData_Sch2* sch2, TaxData_Sch3*, TaxData_WS_D1*,
                                               TaxData_Sch5* sch5, TaxData_Sch9* sch9, TaxData_Sch11*,
                                               TaxData_T1206New* t1206, const std::list<TaxData_T2209_2036*>&,
                                               TaxData_T691New*, CTaxData_T1219*)
{
    if (!t1 || !m_pABTax)
        return;
    TaxData_AB_Tax& ab = *m_pABTax;
    if (!ab.GetDepInfo() && m_pDepInfo)
        ab.SetDepInfo(m_pDepInfo);

    ab.fld_t1_260.value = t1->fld_260;
    provtax::loadBracket(m_taxStairs, ab.fld_t1_260, ab.fld_basic_inc, ab.fld_rate, ab.fld_base_tax);
    provtax::copyContributionLines(*t1, ab.fld_5824, ab.fld_5824_rc269, ab.fld_5828, ab.fld_5832, ab.fld_5829);
    // A couple shares the adoption claim: each spouse keeps the rows of the own AB428.
    if (!t1->HasSpouse())
        ab.fld_ws58330.copyFrom(t1->fld_ws58330);
    ab.fld_5836.value = std::min(t1->fld_314.value, TaxData_AB_Tax::kPensionMaximum);
    ab.fld_5852.value = t1->fld_319;
    ab.fld_427FromS1.value = t1->fld_40427;
    // Line 12000 holds all taxable dividends, line 12010 the part that is not eligible.
    ab.fld_ws_6152.SetDividends(t1->fld_12000, std::max(0.0, t1->fld_12000.value - t1->fld_12010.value));
    ab.hasSpouse = t1->HasSpouse();
    ab.hasMaritalChange = t1->HasMaritalChange();
    const provtax::DayCounts days = provtax::DayCounts::fromReturn(*t1);
    ab.daysInCanada = days.resident;
    ab.daysInReturnPeriod = days.bankrupt;
    ab.daysForBasicAmount = days.basic;
    ab.daysInTaxYear = days.daysInYear;
    ab.fld_m_iDepIdx = sch5 ? sch5->fld_idxDep.value : 0;
    ab.claimSpouseAmount = sch5 && sch5->fld_ws_303_apply.isChecked();
    ab.fld_5820_dep1.fld_DepIndex = t1->fld_ws5820_1.value;
    ab.fld_5820_dep2.fld_DepIndex = t1->fld_ws5820_2.value;
    ab.fld_5820_dep3.fld_DepIndex = t1->fld_ws5820_3.value;
    ab.fld_5840_dep1.fld_DepIndex = t1->fld_ws5840_1.value;
    ab.fld_5840_dep2.fld_DepIndex = t1->fld_ws5840_2.value;
    ab.fld_5840_dep3.fld_DepIndex = t1->fld_ws5840_3.value;
    ab.fld_5848_dep1.fld_DepIndex = t1->fld_318_dep1.fld_DepIndex.value;
    ab.fld_5848_dep2.fld_DepIndex = t1->fld_318_dep2.fld_DepIndex.value;
    ab.fld_5848_dep3.fld_DepIndex = t1->fld_318_dep3.fld_DepIndex.value;
    ab.fld_5848_dep4.fld_DepIndex = t1->fld_318_dep4.fld_DepIndex.value;
    ab.fld_5848_dep5.fld_DepIndex = t1->fld_318_dep5.fld_DepIndex.value;
    ab.fld_345FromS9.value = sch9 ? sch9->fld_Line16.value : 0.0;
    ab.fld_347FromS9.value = sch9 ? sch9->fld_347.value : 0.0;
    ab.fld_F23600.value = t1->fld_236;
    ab.fld_Spouse236FromT1.value = t1->getSpouseNetIncForSpouseCredit(true);
    ab.isAgeNotUnder65 = t1->IsAgeNotUnder65();
    ab.isAgeUnder18 = t1->IsAgeUnder18();
    ab.fld_ws5836_4.value =
        t1->fld_ws_25600.fld_ws256_15percentUSSecurity.value + t1->fld_ws_25600.fld_ws256_foreignpension.value;
    ab.netIncForCredit = t1->getNetIncForCredit(PROV_AB);
    ab.fld_6151.value = t1206 ? t1206->fld_prov_splittax_b4_credit.value : 0.0;

    ab.CalculateBeforeS11();

    if (m_pABSch11) {
        TaxData_AB_Sch11& s11 = *m_pABSch11;
        s11.fld_7.value = provtax::schedule11TaxableIncome(ab.fld_t1_260, ab.fld_tax_inc_tax,
                                                           TaxData_AB_Tax::kFirstBracketTop, TaxData_AB_Tax::kRate);
        if (t1206)
            s11.fld_7.value += t1206->fld_ProvTOSITaxInc.value;
        s11.fld_8 = ab.fld_5804 + ab.fld_5808 + ab.fld_5812 + ab.fld_5816 + ab.fld_5820 + ab.fld_5824
                    + ab.fld_5824_rc269 + ab.fld_5828 + ab.fld_5832 + ab.fld_5829 + ab.fld_5833 + ab.fld_5836
                    + ab.fld_5840 + ab.fld_5844 + ab.fld_5848;
        s11.Calculate01();
        ab.fld_5856.value = s11.fld_13;
    } else {
        ab.fld_5856.value = 0.0;
    }

    if (m_pABSch2) {
        TaxData_AB_Sch2& s2 = *m_pABSch2;
        s2.isSpouseAgeNotUnder65 = t1->IsSpouseAgeNotUnder65();
        s2.isSpouseAgeNotUnder18 = t1->IsSpouseAgeNotUnder18();
        s2.spouseNetIncForCredit = t1->getSpouseNetIncForSpouseCredit(false);
        s2.canClaim = t1->canClaimSch2();
        s2.fld_2.value = sch2 ? sch2->fld_355.value : 0.0;
        s2.fld_SpTaxInc.value =
            CalcSpouseTaxIncForS2(t1->fld_ws_spouseinc.fld_SpouseIncomeLine260, s2.fld_SpF26000.value);
    }
}

void CABTaxManager::ExchangeCoupledInfoForProvTax_MainlyS2(CProvincialTaxManager* spouseManager)
{
    if (!m_pABSch2 || !spouseManager)
        return;
    CProvincialTaxManager& spouse = *spouseManager;
    TaxData_AB_Sch2& s2 = *m_pABSch2;
    s2.fld_1.value = provtax::spouseAmount(spouse, provtax::kKeyAge);
    const TaxData_T1New* spouseT1 = spouse.getTaxForm();
    if (m_pT1 && spouseT1 && !spouseT1->shouldProrateAsImmigrant() && m_pT1->shouldProrateAsImmigrant())
        s2.fld_1.value *= div(m_pT1->m_dDaysInCanada, m_pT1->m_dDaysInTaxYear, 0.0);
    s2.fld_2.value = provtax::spouseAmount(spouse, provtax::kKeyPension);
    s2.fld_3.value = provtax::spouseAmount(spouse, provtax::kKeyDisability);
    s2.fld_SpF58040 = provtax::spouseAmount(spouse, provtax::kKeyBasicPersonal);
    s2.fld_SpLine24 = provtax::spouseContributions(spouse);
    s2.fld_SpF58560 = provtax::spouseAmount(spouse, provtax::kKeyTuition);
}

void CABTaxManager::CalcProvTax_AfterExchData(TaxData_T1New* t1, TaxData_T2203* t2203, TaxData_Sch2*, TaxData_Sch3*,
                                              TaxData_Sch9*, TaxData_T1206New* t1206,
                                              const std::list<TaxData_T2209_2036*>& t2209s, TaxData_T691New* t691,
                                              CTaxData_T1219*, TaxData_T2017New*)
{
    // Without AB428 there is no Alberta tax: line 42800 keeps what the other managers put.
    if (!t1 || !m_pABTax)
        return;
    TaxData_AB_Tax& ab = *m_pABTax;

    if (m_pABSch2) {
        TaxData_AB_Sch2& s2 = *m_pABSch2;
        const int days = int(t1->m_dDaysInTaxYear);
        s2.spouseAgeAmount = TaxData_T1New::CalculateAgeAmount(s2.isSpouseAgeNotUnder65, s2.spouseNetIncForCredit,
                                                               days, days, TaxData_AB_Tax::kAgeAmount,
                                                               TaxData_AB_Tax::kAgeThreshold, TaxData_AB_Tax::kAgeRate);
        if (t1->canNotOverwriteSpouseAgeAmount())
            s2.fld_overwrite_5902 = false;
        s2.Calculate01();
        ab.fld_5864.value = div(ab.daysInReturnPeriod, ab.daysInTaxYear, 0.0) * s2.fld_result;
    } else {
        ab.fld_5864.value = 0.0;
    }
    ab.fld_5868.value = t1->fld_33099;
    ab.fld_5872 = t1->GetMedExpForLine331(0.03, TaxData_AB_Tax::kMedicalFloorCap, 0.0);
    ab.CalculateBeforeAMT();
    ab.fld_fromT691.value = t691 ? t691->getProvAMTAmount() : 0.0;
    ab.CalculateAMT();
    ab.fld_t2203_ab_percent.value = t2203 ? t2203->fld_AlocIncPercent_AB.value : 100.0;
    ab.fld_from_T2036.value = 0.0;
    if (t1->getMainTaxProvince() == PROV_AB && !t2209s.empty())
        ab.fld_from_T2036.value = provtax::foreignTaxCredit(t2209s, ab.getAmountForfld_t2036_4c());
    // Nothing of AB428 reads the T79: it is worked out for its own lines and carry-forward.
    if (m_pT79)
        m_pT79->Calculate();
    ab.CalculateTax();
    if (t1206)
        ab.fld_ABTax.value =
            provtax::taxWithSplitIncome(*t1206, ab.fld_5844, ab.fld_5848, ab.fld_from_T2036, ab.fld_ABTax);
    t1->fld_428 = t1->fld_428 + ab.fld_ABTax;
}
