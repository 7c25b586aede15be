// The Saskatchewan lines of the summary and of T2203, and the checks of the Saskatchewan claims
// against the federal forms and the spouse's return.
#include "AmountRules.h"
#include "CSKTaxManager.h"
#include "ProvincialTaxHelpers.h"
#include "TaxData_SK_Sch11.h"
#include "TaxData_SK_Sch2.h"
#include "TaxData_SK_Tax.h"
#include "TaxData_Sch2.h"
#include "TaxData_Sch5.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"
#include "TaxData_T2203.h"
#include <algorithm>

using amountrules::exceeds;
using amountrules::isPresent;
using amountrules::isZero;

void CSKTaxManager::UpdateT1KST2203(TaxData_T1KSNew* summary, TaxData_T2203* t2203, TaxData_Sch5* sch5,
                                    TaxData_Sch9* sch9)
{
    if (summary) {
        TaxData_T1KSNew& k = *summary;
        if (m_pSKTax) {
            const TaxData_SK_Tax& sk = *m_pSKTax;
            provtax::SummaryCreditLines l;
            l.basic = sk.fld_base_amount;
            l.age = sk.fld_age_amount;
            l.spouse = sk.fld_spouse_amount;
            l.eligibleDependant = sk.fld_dep_amount;
            l.cpp = sk.fld_cpp_emp;
            l.cppSelf = sk.fld_cpp_self;
            l.ei = sk.fld_ei;
            l.eiSelf = sk.fld_5829;
            l.pension = sk.fld_pension_inc;
            l.disability = sk.fld_disability;
            l.disabilityTransfer = sk.fld_disability_transfer;
            l.studentLoan = sk.fld_studentloan;
            l.tuition = sk.fld_tuition;
            l.spouseTransfer = sk.fld_spouse_transfer;
            l.medical = sk.fld_medexpense;
            l.medicalOther = sk.fld_5872;
            l.medicalAllowed = sk.fld_5876;
            l.total = sk.fld_5880;
            l.atRate = sk.fld_5884;
            l.donations = sk.fld_5896;
            l.credits = sk.fld_6150;
            provtax::fillSummaryCreditLines(k, l);
            k.fld_5820 = sk.fld_infirmdep_amount.value;
            k.fld_5840 = sk.fld_caregiver.value;
            k.fld_5821 = sk.fld_5821.value;
            k.fld_5822 = sk.fld_5822.value;
            k.fld_6370 = sk.fld_6370.value;
            k.fld_6355 = sk.fld_6355.value;
            for (CFloatField* f : {&k.fld_6360, &k.fld_6361, &k.fld_6362, &k.fld_6363})
                *f = 0.0;
            k.fld_6368 = sk.fld_6368.value;
            k.fld_6374 = sk.fld_63557.value;
        }
        if (m_pSKSch2) {
            const TaxData_SK_Sch2& s2 = *m_pSKSch2;
            k.fld_5901 = s2.fld_5901.value;
            k.fld_5902 = s2.fld_5902.value;
            k.fld_5903 = s2.fld_5903.value;
            k.fld_5905 = s2.fld_5905.value;
            k.fld_5907 = s2.fld_5907.value;
            k.fld_5909 = 0.0;
            k.fld_5912 = s2.fld_59120.value;
        }
        if (m_pSKSch11) {
            for (CFloatField* f : {&k.fld_5914, &k.fld_5916, &k.fld_5918, &k.fld_5920})
                *f = 0.0;
            k.fld_Tuition_Unused_Prov = m_pSKSch11->fld_16.value;
        } else {
            k.fld_Tuition_Unused_Prov = 0.0;
        }
    }

    if (!t2203 || !m_pSKTax)
        return;
    const TaxData_SK_Tax& sk = *m_pSKTax;
    TaxData_T2203& t = *t2203;
    t.fld_5804_sk = sk.fld_base_amount.value;
    t.fld_5808_sk = sk.fld_age_amount.value;
    t.fld_5812_sk = sk.fld_spouse_amount.value;
    t.fld_5612_s3 = sch5 ? sch5->fld_eqspouse_netincome.value : 0.0;
    t.fld_5816_sk = sk.fld_dep_amount.value;
    t.fld_5820_sk = sk.fld_infirmdep_amount.value;
    t.fld_6370_sk = sk.fld_6370.value;
    t.fld_5821_sk = sk.fld_5821.value;
    t.fld_5822_sk = sk.fld_5822.value;
    t.fld_5824_sk = sk.fld_cpp_emp.value;
    t.fld_5828_sk = sk.fld_cpp_self.value;
    t.fld_5832_sk = sk.fld_ei.value;
    t.fld_5829_sk = sk.fld_5829.value;
    t.fld_5837_sk = sk.fld_58357.value;
    t.fld_5836_sk = sk.fld_pension_inc.value;
    t.fld_5840_sk = sk.fld_caregiver.value;
    t.fld_5844_sk = sk.fld_disability.value;
    t.fld_5848_sk = sk.fld_disability_transfer.value;
    t.fld_5852_sk = sk.fld_studentloan.value;
    t.fld_5856_sk = sk.fld_tuition.value;
    t.fld_5860_sk = 0.0;
    t.fld_5864_sk = sk.fld_spouse_transfer.value;
    t.fld_ME_sk = sk.fld_before_5872.value;
    t.fld_5872_sk = sk.fld_5872.value;
    t.fld_Amt1Sch9_sk = sch9 ? sch9->fld_Line16.value : 0.0;
    t.fld_Amt2Sch9_sk = sch9 ? sch9->fld_347.value : 0.0;
    t.calculatePart3_SK(TaxData_SK_Tax::kRate, 0.145);
    t.fld_sk_tax = sk.fld_SK_tax.value;
}

void CSKTaxManager::Validate(std::list<CString>& messages, TaxData_T1New* t1, TaxData_Sch2* sch2, TaxData_Sch5*,
                             TaxData_Sch9*, TaxData_Sch11* sch11, TaxData_T691New*, TaxData_T1206New*)
{
    // Without SK428 there is no Saskatchewan claim to compare.
    if (!t1 || !m_pSKTax)
        return;
    const TaxData_SK_Tax& sk = *m_pSKTax;
    provtax::FederalProvincialClaims claims;
    claims.disabilityFederal = t1->fld_316;
    claims.disabilityProvincial = sk.fld_disability;
    claims.medicalFederal = t1->fld_33099;
    claims.medicalProvincial = sk.fld_medexpense;
    claims.federalSch2 = sch2 != nullptr;
    claims.provincialSch2 = m_pSKSch2 != nullptr;
    if (sch2 && m_pSKSch2) {
        claims.pensionFederal = sch2->fld_355;
        claims.pensionProvincial = m_pSKSch2->fld_5905;
        claims.disabilityTransferFederal = sch2->fld_357;
        claims.disabilityTransferProvincial = m_pSKSch2->fld_5907;
    }
    provtax::checkFederalAndProvincialClaims(messages, PROV_SK, claims);
    if (m_pSKSch2 && !isZero(m_pSKSch2->fld_5901) && !isZero(sk.fld_5821))
        messages.push_back(CString("Field 58210 in form SK Tax and field 59010 in from SK Schedule 2 cannot be claimed "
                                   "at the same time. \nOnly one person of spouses/common-law partners can claim the "
                                   "amount."));
    provtax::checkSchedule11Pair(messages, sch11 != nullptr, m_pSKSch11 != nullptr);
}

void CSKTaxManager::ValidateWithCoupled(std::list<CString>& messages, CProvincialTaxManager* spouseManager)
{
    if (!spouseManager || !m_pSKTax)
        return;
    CProvincialTaxManager& spouse = *spouseManager;
    if (isPresent(m_pSKTax->fld_6370) && isPresent(provtax::spouseAmount(spouse, kKeyChildrenCount)))
        messages.push_back(CString("Your spouse or common-law partner already claimed field 58210 in form SK Tax. The "
                                   "one whose has less taxable income (line 26000 in T1) should claim this credit; The "
                                   "other can claim any unused amount by completing SK Schedule 2."));
    const double total = m_pSKTax->fld_58340 + provtax::spouseAmount(spouse, kKeyHomeRenovation);
    const double limit = std::max(provtax::spouseAmount(*this, kKeyHomeRenovationLimit),
                                  provtax::spouseAmount(spouse, kKeyHomeRenovationLimit));
    // The text names the limit tested, the larger of the two spouses' own limits.
    if (exceeds(total, limit))
        messages.push_back(CString::asprintf("Home Renovation Expense Field 58340 claimed from both couple exceed "
                                             "maximum amount of $%s.",
                                             limit >= 5000.0 ? "5,000" : "4,000"));
}

bool CSKTaxManager::AnyMsgBeforeNetfile(TaxData_T1New*, TaxData_Sch11*, std::list<CString>&) { return true; }
