// The Ontario credits (line 47900), the exchanges with the spouse's manager and the Ontario lines
// of the summary and of the T2203.
#include "COntarioTaxManager.h"
#include "ProvincialTaxHelpers.h"
#include "CTaxData_T1221.h"
#include "GlobalTables.h"
#include "TaxData_ON428_A.h"
#include "TaxData_ON479_A.h"
#include "TaxData_ON_BEN.h"
#include "TaxData_ON_Credit.h"
#include "TaxData_ON_Sch11.h"
#include "TaxData_ON_Sch2.h"
#include "TaxData_ON_Tax.h"
#include "TaxData_Sch5.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"
#include "TaxData_T2203.h"
#include <algorithm>

namespace {
// The lowest and the third Ontario bracket rates, for the T2203 credit worksheet.
constexpr double kLowestRate = 0.0505;
constexpr double kThirdBracketRate = 0.1116;

} // namespace

void COntarioTaxManager::CalcProvCredit(TaxData_T1New* t1, TaxData_T2203*, TaxData_Sch5*,
                                        const std::list<TaxData_T2209_2036*>&)
{
    if (!t1)
        return;
    const DataWST1SpouseInc& spouseInc = t1->fld_ws_spouseinc;
    const DataWST1F23200& ws232 = t1->fld_ws_23200;

    if (m_pOnBen) {
        TaxData_ON_BEN& ben = *m_pOnBen;
        ben.fld_t1_236 = t1->fld_236 - t1->m_dForeclosureGains;
        ben.fld_spouse_t1_236 = spouseInc.fld_SpouseIncomeLine236 - spouseInc.fld_5230;
        ben.fld_t1_213 = t1->fld_213 + ws232.fld_ws232_RDSP_repayment;
        ben.fld_spouse_t1_213 = t1->fld_SpouseUCCBRepayment + t1->fld_spouse_RDSP_repayment;
        ben.fld_UCCB = t1->fld_UUCB + t1->fld_125;
        ben.fld_spouse_UCCB = t1->fld_SpouseUUCB + t1->fld_spouse_RDSP_income;
        ben.m_bHasSpouse = t1->HasSpouse();
        ben.m_bMaritalChange = t1->fld_m_bMarritalChange.isChecked();
        ben.m_bSpouseNonResident = t1->fld_bSpouseNonResident.isChecked();
        ben.Calculate01();
    }

    // CARE and the flow-through credit are worked even without ON479, so that their own forms
    // show current amounts.
    double careCredit = 0.0;
    if (m_pOn479A) {
        TaxData_ON479_A& care = *m_pOn479A;
        care.fld_23600 = std::max(0.0, t1->fld_236 + ws232.fld_ws_232_6836);
        if (!care.fld_ws_overwrite_23600_2.isChecked())
            care.fld_23600_2 = t1->fld_SpouseF236 + spouseInc.fld_5368;
        if (care.fld_23600_2 < 0.0)
            care.fld_23600_2 = 0.0;
        care.m_bHasSpouse = t1->HasSpouse();
        care.fld_21400 = t1->fld_214.value;
        care.fld_23500 = t1->fld_235.value;
        care.Calculate01();
        careCredit = care.fld_result;
    }
    double flowThroughExpenses = 0.0;
    if (m_pT1221) {
        CTaxData_T1221& t1221 = *m_pT1221;
        CString text;
        t1221.fld_year = "2025";
        t1->ConstructFullName(text);
        t1221.fld_name = text;
        t1221.fld_SIN = t1->fld_SinNum.getValue();
        t1->GetFullAddressWithoutPostcode(0, text);
        t1221.fld_address = text;
        t1221.Calculate01();
        flowThroughExpenses = t1221.fld_exp_total;
    }

    if (!m_pOnCredit)
        return;
    TaxData_ON_Credit& credit = *m_pOnCredit;
    credit.fld_F23600 = t1->fld_236 - t1->m_dForeclosureGains + ws232.fld_ws_232_6836;
    credit.fld_F23600Spouse = IsSpouseCountedForCredit(*t1)
                                  ? spouseInc.fld_SpouseIncomeLine236 - spouseInc.fld_5230 + spouseInc.fld_5368
                                  : 0.0;
    credit.m_bDeceased = t1->IsDeceased();
    credit.m_bBankrupt = t1->IsBankrupt();
    credit.m_nAge = t1->GetAge();
    credit.m_bSeventyOrOlder = IsSelfOrSpouseAgeNotUnder70(*t1);
    credit.fld_F58769 = m_pOnTax ? m_pOnTax->fld_5876.value : 0.0;
    credit.fld_63050 = careCredit;
    credit.fld_63220 = flowThroughExpenses;
    credit.Calculate01();
    t1->fld_479 = t1->fld_479 + credit.fld_OnCredit;
}

// Spouse exchanges ----------------------------------------------------------------------------

void COntarioTaxManager::copySpouseLinesForLift(TaxData_ON428_A& lift, const TaxData_T1New& spouseT1)
{
    lift.fld_SpouseLine21300 = spouseT1.fld_213.value;
    lift.fld_SpouseLine23200 = spouseT1.fld_ws_23200.fld_ws232_RDSP_repayment.value;
    lift.fld_SpouseLine11700 = spouseT1.fld_UUCB.value;
    lift.fld_SpouseLine12500 = spouseT1.fld_125.value;
}

void COntarioTaxManager::ExchangeCoupledInfoAfterCalcTaxableIncome(CProvincialTaxManager* spouseManager)
{
    if (!spouseManager)
        return;
    const TaxData_T1New* spouseT1 = spouseManager->getTaxForm();
    if (m_pOn479A && spouseT1) {
        m_pOn479A->fld_21400_2 = spouseT1->fld_214.value;
        m_pOn479A->fld_23500_2 = spouseT1->fld_235.value;
    }
    auto* ontarioSpouse = dynamic_cast<COntarioTaxManager*>(spouseManager);
    if (ontarioSpouse) {
        if (ontarioSpouse->m_pOn479A && m_pT1) {
            ontarioSpouse->m_pOn479A->fld_21400_2 = m_pT1->fld_214.value;
            ontarioSpouse->m_pOn479A->fld_23500_2 = m_pT1->fld_235.value;
        }
        if (m_pOn428A && spouseT1)
            copySpouseLinesForLift(*m_pOn428A, *spouseT1);
        if (ontarioSpouse->m_pOn428A && m_pT1)
            copySpouseLinesForLift(*ontarioSpouse->m_pOn428A, *m_pT1);
    } else if (m_pOn428A && spouseT1) {
        copySpouseLinesForLift(*m_pOn428A, *spouseT1);
    }
}

void COntarioTaxManager::ExchangeCoupledInfoForProvTax_MainlyS2(CProvincialTaxManager* spouseManager)
{
    if (!spouseManager || !m_pOnSch2)
        return;
    CProvincialTaxManager& spouse = *spouseManager;
    TaxData_ON_Sch2& s2 = *m_pOnSch2;
    if (!isCanProvince(spouse.getProvince())) {
        // A spouse of no province (a non-resident): the amounts from the spouse's own return.
        static const provtax::ProvinceAmounts kOntario = {TaxData_ON_Tax::kAgeAmount,
                                                          TaxData_ON_Tax::kAgeThreshold,
                                                          TaxData_ON_Tax::kAgeRate,
                                                          TaxData_ON_Tax::kPensionMaximum,
                                                          TaxData_ON_Tax::kDisabilityAmount,
                                                          TaxData_ON_Tax::kDisabilitySupplement,
                                                          TaxData_ON_Tax::kBasicPersonalAmount,
                                                          TaxData_ON_Tax::kAdoptionMaximum};
        if (TaxData_T1New* spouseT1 = spouse.getTaxForm()) {
            const provtax::SpouseSchedule2Amounts a = provtax::spouseAmountsFromReturn(*spouseT1, PROV_ON, kOntario);
            s2.fld_1 = a.age;
            s2.fld_2 = a.pension;
            s2.fld_3 = a.disability;
            s2.fld_SpF58040 = a.basic;
            s2.fld_SpLine24 = a.contributions;
            s2.fld_SpF58560 = 0.0;
        }
        return;
    }
    s2.fld_1 = provtax::spouseAmount(spouse, provtax::kKeyAge);
    s2.fld_2 = provtax::spouseAmount(spouse, provtax::kKeyPension);
    s2.fld_3 = provtax::spouseAmount(spouse, provtax::kKeyDisability);
    s2.fld_SpF58040 = provtax::spouseAmount(spouse, provtax::kKeyBasicPersonal);
    s2.fld_SpLine24 = provtax::spouseContributions(spouse);
    s2.fld_SpF58560 = provtax::spouseAmount(spouse, provtax::kKeyTuition);
}

// Summary and T2203 ---------------------------------------------------------------------------

void COntarioTaxManager::clearSummaryOnTaxLines(TaxData_T1KSNew& k) const
{
    provtax::fillSummaryCreditLines(k, provtax::SummaryCreditLines());
    CFloatField* lines[] = {&k.fld_6097, &k.fld_6269, &k.fld_6275, &k.fld_6276, &k.fld_6280};
    for (CFloatField* f : lines)
        *f = 0.0;
}

void COntarioTaxManager::fillT2203OntarioColumn(TaxData_T2203& m, TaxData_Sch5* sch5, TaxData_Sch9* sch9) const
{
    // Without ON428 the column holds zeros rather than the amounts of an earlier calculation.
    const TaxData_ON_Tax* on = m_pOnTax;
    auto amount = [on](CFloatField TaxData_ON_Tax::*line) { return on ? (on->*line).value : 0.0; };
    m.fld_5804_on = amount(&TaxData_ON_Tax::fld_5804);
    m.fld_5808_on = amount(&TaxData_ON_Tax::fld_AgeAmount);
    m.fld_5812_on = amount(&TaxData_ON_Tax::fld_5812);
    m.fld_5816_on = amount(&TaxData_ON_Tax::fld_5816);
    m.fld_5819_on = amount(&TaxData_ON_Tax::fld_5819);
    m.fld_5824_on = amount(&TaxData_ON_Tax::fld_5824);
    m.fld_5828_on = amount(&TaxData_ON_Tax::fld_5828);
    m.fld_5832_on = amount(&TaxData_ON_Tax::fld_5832);
    m.fld_5829_on = amount(&TaxData_ON_Tax::fld_5829);
    m.fld_5833_on = amount(&TaxData_ON_Tax::fld_5833);
    m.fld_5836_on = amount(&TaxData_ON_Tax::fld_5836);
    m.fld_5844_on = amount(&TaxData_ON_Tax::fld_DisabilityAmt);
    m.fld_5848_on = amount(&TaxData_ON_Tax::fld_5848);
    m.fld_5852_on = amount(&TaxData_ON_Tax::fld_5852);
    m.fld_5856_on = amount(&TaxData_ON_Tax::fld_5856);
    m.fld_5864_on = amount(&TaxData_ON_Tax::fld_5864);
    m.fld_5860_on = 0.0;
    m.fld_ME_on = amount(&TaxData_ON_Tax::fld_b4_5872);
    m.fld_5872_on = amount(&TaxData_ON_Tax::fld_5872);
    m.fld_5612_s2 = sch5 ? sch5->fld_eqspouse_netincome.value : 0.0;
    m.fld_Amt1Sch9_on = sch9 ? sch9->fld_Line16.value : 0.0;
    m.fld_Amt2Sch9_on = sch9 ? sch9->fld_347.value : 0.0;
    m.calculatePart3_ON(kLowestRate, kThirdBracketRate);
    m.fld_5788_on = amount(&TaxData_ON_Tax::fld_5868);
    m.fld_on_tax = amount(&TaxData_ON_Tax::fld_ontax);
}

void COntarioTaxManager::UpdateT1KST2203(TaxData_T1KSNew* summary, TaxData_T2203* t2203, TaxData_Sch5* sch5,
                                         TaxData_Sch9* sch9)
{
    if (summary) {
        TaxData_T1KSNew& k = *summary;
        if (m_pOnTax) {
            const TaxData_ON_Tax& on = *m_pOnTax;
            provtax::SummaryCreditLines l;
            l.basic = on.fld_5804;
            l.age = on.fld_AgeAmount;
            l.spouse = on.fld_5812;
            l.eligibleDependant = on.fld_5816;
            l.cpp = on.fld_5824;
            l.cppSelf = on.fld_5828;
            l.ei = on.fld_5832;
            l.eiSelf = on.fld_5829;
            l.pension = on.fld_5836;
            l.disability = on.fld_DisabilityAmt;
            l.disabilityTransfer = on.fld_5848;
            l.studentLoan = on.fld_5852;
            l.tuition = on.fld_5856;
            l.spouseTransfer = on.fld_5864;
            l.medical = on.fld_5868;
            l.medicalOther = on.fld_5872;
            l.medicalAllowed = on.fld_5876;
            l.total = on.fld_5880;
            l.atRate = on.fld_5884;
            l.donations = on.fld_5896;
            l.credits = on.fld_6150;
            provtax::fillSummaryCreditLines(k, l);
            k.fld_6097 = on.fld_NumOfDisabledDep.value;
            k.fld_6269 = on.fld_NumOfDepChildren.value;
            k.fld_6275 = 0.0;
            k.fld_6276 = 0.0;
            k.fld_6280 = 0.0;
        } else if (m_pT1 && m_pT1->getMainTaxProvince() == PROV_ON) {
            // An Ontario return whose ON428 was removed shows no Ontario amounts any more.
            clearSummaryOnTaxLines(k);
        }

        if (m_pOnCredit) {
            const TaxData_ON_Credit& credit = *m_pOnCredit;
            k.fld_6089 = m_pOnBen ? m_pOnBen->fld_6108.isChecked() : false;
            k.fld_6114 = m_pOnBen && m_pOnBen->fld_bStudent.isChecked() ? 25.0 : 0.0;
            k.fld_6326 = credit.fld_63265.value;
            k.fld_6327 = credit.fld_63270.getValue();
            CFloatField* cleared[] = {&k.fld_6033, &k.fld_6035, &k.fld_6049, &k.fld_6050, &k.fld_6051,
                                      &k.fld_6053, &k.fld_6054, &k.fld_6090, &k.fld_6095, &k.fld_6099,
                                      &k.fld_6105, &k.fld_6110, &k.fld_6112, &k.fld_6116, &k.fld_6120,
                                      &k.fld_6122, &k.fld_6124, &k.fld_6126, &k.fld_6130};
            for (CFloatField* f : cleared)
                *f = 0.0;
        }

        if (m_pOnSch2) {
            k.fld_5902 = m_pOnSch2->fld_1.value;
            k.fld_5905 = m_pOnSch2->fld_2.value;
            k.fld_5907 = m_pOnSch2->fld_3.value;
            k.fld_5912 = m_pOnSch2->fld_59120.value;
            k.fld_5901 = 0.0;
            k.fld_5903 = 0.0;
            k.fld_5909 = 0.0;
        }

        if (m_pOnSch11) {
            k.fld_5914 = 0.0;
            k.fld_5916 = 0.0;
            k.fld_5918 = 0.0;
            k.fld_5920 = 0.0;
            k.fld_Tuition_Unused_Prov = m_pOnSch11->fld_16.value;
        } else {
            k.fld_Tuition_Unused_Prov = 0.0;
        }
    }

    if (t2203)
        fillT2203OntarioColumn(*t2203, sch5, sch9);
}
