// The Alberta lines of the summary and of T2203, and the checks of the Alberta claims against
// the federal forms and the spouse's return.
#include "AmountRules.h"
#include "CABTaxManager.h"
#include "ProvincialTaxHelpers.h"
#include "TaxData_AB_Sch11.h"
#include "TaxData_AB_Sch2.h"
#include "TaxData_AB_Tax.h"
#include "TaxData_Sch2.h"
#include "TaxData_Sch5.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"
#include "TaxData_T2203.h"

void CABTaxManager::UpdateT1KST2203(TaxData_T1KSNew* summary, TaxData_T2203* t2203, TaxData_Sch5* sch5,
                                    TaxData_Sch9* sch9)
{
    if (summary) {
        TaxData_T1KSNew& k = *summary;
        if (m_pABTax) {
            const TaxData_AB_Tax& ab = *m_pABTax;
            provtax::SummaryCreditLines l;
            l.basic = ab.fld_5804;
            l.age = ab.fld_5808;
            l.spouse = ab.fld_5812;
            l.eligibleDependant = ab.fld_5816;
            l.cpp = ab.fld_5824;
            l.cppSelf = ab.fld_5828;
            l.ei = ab.fld_5832;
            l.eiSelf = ab.fld_5829;
            l.pension = ab.fld_5836;
            l.disability = ab.fld_5844;
            l.disabilityTransfer = ab.fld_5848;
            l.studentLoan = ab.fld_5852;
            l.tuition = ab.fld_5856;
            l.spouseTransfer = ab.fld_5864;
            l.medical = ab.fld_5868;
            l.medicalOther = ab.fld_5872;
            l.medicalAllowed = ab.fld_5876;
            l.total = ab.fld_5880;
            l.atRate = ab.fld_5884;
            l.donations = ab.fld_5896;
            l.credits = ab.fld_6150;
            provtax::fillSummaryCreditLines(k, l);
            k.fld_5820 = ab.fld_5820.value;
            k.fld_5840 = ab.fld_5840.value;
        }
        if (m_pABSch2) {
            k.fld_5901 = 0.0;
            k.fld_5902 = m_pABSch2->fld_1.value;
            k.fld_5903 = 0.0;
            k.fld_5905 = m_pABSch2->fld_2.value;
            k.fld_5907 = m_pABSch2->fld_3.value;
            k.fld_5909 = 0.0;
            k.fld_5912 = m_pABSch2->fld_59120.value;
        }
        k.fld_Tuition_Unused_Prov = m_pABSch11 ? m_pABSch11->fld_21.value : 0.0;
    }

    if (!t2203 || !m_pABTax)
        return;
    const TaxData_AB_Tax& ab = *m_pABTax;
    TaxData_T2203& t = *t2203;
    t.fld_5804_ab = ab.fld_5804.value;
    t.fld_5808_ab = ab.fld_5808.value;
    t.fld_5812_ab = ab.fld_5812.value;
    t.fld_5612_s3 = sch5 ? sch5->fld_eqspouse_netincome.value : 0.0;
    t.fld_5816_ab = ab.fld_5816.value;
    t.fld_5820_ab = ab.fld_5820.value;
    t.fld_5824_ab = ab.fld_5824.value;
    t.fld_5828_ab = ab.fld_5828.value;
    t.fld_5832_ab = ab.fld_5832.value;
    t.fld_5829_ab = ab.fld_5829.value;
    t.fld_5833_ab = ab.fld_5833.value;
    t.fld_5836_ab = ab.fld_5836.value;
    t.fld_5840_ab = ab.fld_5840.value;
    t.fld_5844_ab = ab.fld_5844.value;
    t.fld_5848_ab = ab.fld_5848.value;
    t.fld_5852_ab = ab.fld_5852.value;
    t.fld_5856_ab = ab.fld_5856.value;
    t.fld_5860_ab = 0.0;
    t.fld_5864_ab = ab.fld_5864.value;
    t.fld_ME_ab = ab.fld_5872_before.value;
    t.fld_5872_ab = ab.fld_5872.value;
    t.fld_Amt1Sch9_ab = sch9 ? sch9->fld_Line16.value : 0.0;
    t.fld_Amt2Sch9_ab = sch9 ? sch9->fld_347.value : 0.0;
    t.calculatePart3_AB(TaxData_AB_Tax::kRate, 0.21);
    t.fld_ab_tax = ab.fld_ABTax.value;
}

void CABTaxManager::Validate(std::list<CString>& messages, TaxData_T1New* t1, TaxData_Sch2* sch2, TaxData_Sch5*,
                             TaxData_Sch9*, TaxData_Sch11* sch11, TaxData_T691New*, TaxData_T1206New*)
{
    // Without AB428 there is no Alberta claim to compare.
    if (!t1 || !m_pABTax)
        return;
    const TaxData_AB_Tax& ab = *m_pABTax;
    if (!t1->HasSpouse() && ab.isResidentInAB() && provtax::claimedApart(t1->fld_313, ab.fld_5833))
        messages.push_back(CString(
            "You must claim adoption credit at field 31300 and line 58330 on page 1 of AB Tax at the same time."));
    provtax::FederalProvincialClaims claims;
    claims.disabilityFederal = t1->fld_316;
    claims.disabilityProvincial = ab.fld_5844;
    claims.medicalFederal = t1->fld_33099;
    claims.medicalProvincial = ab.fld_5868;
    claims.federalSch2 = sch2 != nullptr;
    claims.provincialSch2 = m_pABSch2 != nullptr;
    if (sch2 && m_pABSch2) {
        claims.pensionFederal = sch2->fld_355;
        claims.pensionProvincial = m_pABSch2->fld_2;
        claims.disabilityTransferFederal = sch2->fld_357;
        claims.disabilityTransferProvincial = m_pABSch2->fld_3;
    }
    provtax::checkFederalAndProvincialClaims(messages, PROV_AB, claims);
    provtax::checkSchedule11Pair(messages, sch11 != nullptr, m_pABSch11 != nullptr);
}

void CABTaxManager::ValidateWithCoupled(std::list<CString>& messages, CProvincialTaxManager* spouseManager)
{
    if (spouseManager)
        provtax::checkAdoptionInBothReturns(messages, *this, *spouseManager, TaxData_AB_Tax::kAdoptionMaximum);
}

bool CABTaxManager::AnyMsgBeforeNetfile(TaxData_T1New*, TaxData_Sch11*, std::list<CString>&) { return true; }
