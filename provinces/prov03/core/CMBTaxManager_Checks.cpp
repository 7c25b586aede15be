// The Manitoba lines of the summary and of T2203, and the checks of the Manitoba claims
// against the federal forms, the spouse's return and before filing.
#include "AmountRules.h"
#include "CMBTaxManager.h"
#include "DependantInfoStruct.h"
#include "ProvincialClaimChecks.h"
#include "ProvincialTaxHelpers.h"
#include "TaxData_MB_428A.h"
#include "TaxData_MB_Credit.h"
#include "TaxData_MB_Sch11.h"
#include "TaxData_MB_Sch2.h"
#include "TaxData_MB_Tax.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch2.h"
#include "TaxData_Sch5.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"
#include "TaxData_T2203.h"

using amountrules::exceeds;
using amountrules::isPresent;
using amountrules::isZero;

void CMBTaxManager::UpdateT1KST2203(TaxData_T1KSNew* summary, TaxData_T2203* t2203, TaxData_Sch5* sch5,
                                    TaxData_Sch9* sch9)
{
    if (summary) {
        TaxData_T1KSNew& k = *summary;
        if (m_pMBTax) {
            const TaxData_MB_Tax& mb = *m_pMBTax;
            provtax::SummaryCreditLines l;
            l.basic = mb.fld_base_amount;
            l.age = mb.fld_age_amount;
            l.spouse = mb.fld_spouse_amount;
            l.eligibleDependant = mb.fld_dep_amount;
            l.cpp = mb.fld_cpp_emp;
            l.cppSelf = mb.fld_cpp_self;
            l.ei = mb.fld_ei;
            l.eiSelf = mb.fld_5829;
            l.pension = mb.fld_pension_inc;
            l.disability = mb.fld_disability;
            l.disabilityTransfer = mb.fld_disability_transfer;
            l.studentLoan = mb.fld_studentloan;
            l.tuition = mb.fld_tuition;
            l.tuitionChild = mb.fld_5860;
            l.spouseTransfer = mb.fld_spouse_transfer;
            l.medical = mb.fld_medexpense;
            l.medicalOther = mb.fld_5872;
            l.medicalAllowed = mb.fld_5876;
            l.total = mb.fld_5880;
            l.atRate = mb.fld_5884;
            l.donations = mb.fld_5896;
            l.credits = mb.fld_6150;
            provtax::fillSummaryCreditLines(k, l);
            k.fld_5820 = mb.fld_infirmdep_amount.value;
            k.fld_5838 = mb.fld_5839.value;
            k.fld_5833 = mb.fld_adoption.value;
            k.fld_5840 = mb.fld_caregiver.value;
            k.fld_6080 = mb.fld_60800.value;
            k.fld_6081 = 0.0;
            k.fld_6083 = mb.fld_60920.value;
            k.fld_6085 = mb.fld_60830.value;
            k.fld_6140 = mb.fld_61794.value;
        } else if (m_pT1 && m_pT1->getMainTaxProvince() == PROV_MB) {
            // A Manitoba return whose MB428 was removed shows no Manitoba amounts.
            provtax::fillSummaryCreditLines(k, provtax::SummaryCreditLines());
        }

        if (m_pMBCredit) {
            const TaxData_MB_Credit& c = *m_pMBCredit;
            for (CFloatField* f : {&k.fld_6033, &k.fld_6035, &k.fld_6049, &k.fld_6050, &k.fld_6051, &k.fld_6053,
                                   &k.fld_6054, &k.fld_6110, &k.fld_6120, &k.fld_6122, &k.fld_6124, &k.fld_6126,
                                   &k.fld_6328, &k.fld_6329})
                *f = 0.0;
            k.fld_6089 = c.fld_6089.IsEmptyIfRemoveBlank() ? 0 : 1;
            k.fld_6090 = c.fld_60900.value;
            k.fld_6095 = c.fld_6095.value;
            k.fld_6097 = c.fld_6097.value;
            k.fld_6099 = c.fld_6099.value;
            k.fld_6105 = c.fld_61050.value;
            k.fld_6112 = c.fld_61120.value;
            k.fld_6114 = c.fld_61140.value;
            k.fld_6116 = c.fld_61160.value;
            k.fld_6326 = -1;
            k.fld_6130 = c.fld_61255.value;
            k.fld_6327 = "";
        }

        if (m_pMBSch2) {
            const TaxData_MB_Sch2& s2 = *m_pMBSch2;
            k.fld_5901 = 0.0;
            k.fld_5902 = s2.fld_1.value;
            k.fld_5903 = 0.0;
            k.fld_5905 = s2.fld_2.value;
            k.fld_5907 = s2.fld_3.value;
            k.fld_5909 = s2.fld_4.value;
            k.fld_5912 = s2.fld_59120.value;
        }

        if (m_pMBSch11) {
            const TaxData_MB_Sch11& s11 = *m_pMBSch11;
            k.fld_5914 = s11.fld_2.value;
            k.fld_5916 = s11.fld_3.value;
            k.fld_5918 = s11.fld_4.value;
            k.fld_5920 = s11.fld_20.value;
            k.fld_Tuition_Unused_Prov = s11.fld_21.value;
        } else {
            k.fld_Tuition_Unused_Prov = 0.0;
        }
    }

    if (t2203 && m_pMBTax) {
        fillT2203Column(*t2203, sch5, sch9);
        t2203->calculatePart3_MB(TaxData_MB_Tax::kRate, TaxData_MB_Tax::kTopRate);
        t2203->fld_mb_tax = m_pMBTax->fld_mb_tax.value;
    }
}

void CMBTaxManager::fillT2203Column(TaxData_T2203& t, TaxData_Sch5* sch5, TaxData_Sch9* sch9) const
{
    const TaxData_MB_Tax& mb = *m_pMBTax;
    t.fld_5804_mb = mb.fld_base_amount.value;
    t.fld_5808_mb = mb.fld_age_amount.value;
    t.fld_5812_mb = mb.fld_spouse_amount.value;
    t.fld_5612_s2 = sch5 ? sch5->fld_eqspouse_netincome.value : 0.0;
    t.fld_5816_mb = mb.fld_dep_amount.value;
    t.fld_5820_mb = mb.fld_infirmdep_amount.value;
    t.fld_5824_mb = mb.fld_cpp_emp.value;
    t.fld_5828_mb = mb.fld_cpp_self.value;
    t.fld_5832_mb = mb.fld_ei.value;
    t.fld_5829_mb = mb.fld_5829.value;
    t.fld_5830_mb = mb.fld_5830.value;
    t.fld_5845_mb = mb.fld_5845.value;
    t.fld_5839_mb = mb.fld_5839.value;
    t.fld_5841_mb = mb.fld_5841.value;
    t.fld_5833_mb = mb.fld_adoption.value;
    t.fld_5836_mb = mb.fld_pension_inc.value;
    t.fld_5840_mb = mb.fld_caregiver.value;
    t.fld_5844_mb = mb.fld_disability.value;
    t.fld_5848_mb = mb.fld_disability_transfer.value;
    t.fld_5852_mb = mb.fld_studentloan.value;
    t.fld_5856_mb = mb.fld_tuition.value;
    t.fld_5864_mb = mb.fld_spouse_transfer.value;
    t.fld_6147_mb = mb.fld_6147.value;
    t.fld_ME_mb = mb.fld_before_5872.value;
    t.fld_5872_mb = mb.fld_5872.value;
    t.fld_Amt1Sch9_mb = sch9 ? sch9->fld_Line16.value : 0.0;
    t.fld_Amt2Sch9_mb = sch9 ? sch9->fld_347.value : 0.0;
}

void CMBTaxManager::Validate(std::list<CString>& messages, TaxData_T1New* t1, TaxData_Sch2* sch2, TaxData_Sch5*,
                             TaxData_Sch9*, TaxData_Sch11* sch11, TaxData_T691New*, TaxData_T1206New*)
{
    // Without MB428 there is no Manitoba claim to compare.
    if (!t1 || !m_pMBTax)
        return;
    const TaxData_MB_Tax& mb = *m_pMBTax;
    if (!t1->HasSpouse() && mb.isResidentInMB() && provtax::claimedApart(t1->fld_313, mb.fld_adoption))
        messages.push_back(CString("You must claim adoption credit at line 313 on page 1 of Schedule 1 and line 5833 "
                                   "on page 1 of MB Tax at the same time."));
    provtax::checkDisabilityInStep(messages, t1->fld_316, mb.fld_disability);

    if (m_pDepInfo) {
        const int children =
            m_pDepInfo->GetDepChildrenNumberBetweenAges(0, 16) + m_pDepInfo->GetDisabledDependantsBetweenAges(17, 18);
        const int disabled = m_pDepInfo->GetDisabledDependantsBetweenAges(0, 18);
        if (exceeds(mb.fld_5841, 500.0 * children + 500.0 * disabled))
            messages.push_back(
                CString("According to dependant information, Field 58326 in MB tax form exceeds the limit."));
    }
    provtax::checkMedicalInStep(messages, t1->fld_33099, mb.fld_medexpense);

    provtax::checkSchedule2Pair(messages, sch2, m_pMBSch2 != nullptr, m_pMBSch2 ? m_pMBSch2->fld_2.value : 0.0,
                                m_pMBSch2 ? m_pMBSch2->fld_3.value : 0.0, PROV_MB);
    provtax::checkSchedule11Pair(messages, sch11 != nullptr, m_pMBSch11 != nullptr);

    if (m_pMBCredit) {
        const TaxData_MB_Credit& c = *m_pMBCredit;
        if (isPresent(c.fld_60900) && !c.fld_6089.IsEmptyIfRemoveBlank() && !isPresent(mb.fld_spouse_amount))
            messages.push_back(CString("When there is an entry at field 6090 and involuntary separation applies in MB "
                                       "Credit, an entry for spousal amount at line 5812 on page 1 of MB Tax is "
                                       "required."));
    }
    if (m_pMB428A) {
        if (isPresent(m_pMB428A->fld_60700) && (!m_pMBSch2 || isZero(m_pMBSch2->fld_1)))
            messages.push_back(CString("Field 60700 of MB-428A requires an amount at field 59020 in MB Schedule 2."));
        if (isPresent(m_pMB428A->fld_60710) && (!m_pMBSch2 || isZero(m_pMBSch2->fld_3)))
            messages.push_back(CString("Field 60710 of MB-428A requires an amount at field 59070 in MB Schedule 2."));
    }
    if (m_pMBCredit) {
        const TaxData_MB_Credit& c = *m_pMBCredit;
        if (!isZero(c.fld_6131) && !t1->HasSelfEmploymentIncome())
            messages.push_back(CString("CO-OP credit at field 6131 on page 3 of MB Credit can NOT be claimed if there "
                                       "is no self-employment income."));
        if ((!isZero(c.fld_6143) || !isZero(c.fld_6148)) && isZero(t1->fld_122) && isZero(t1->fld_162)
            && isZero(t1->fld_164))
            messages.push_back(CString("Field 6143 or 6148 in form MB Credit requires an entry at field 122, 135, or "
                                       "137 on page 2 of T1."));
        if (provtax::claimedApart(c.fld_61495, t1->fld_468))
            messages.push_back(CString("Field 61495 of MB Credit and Field 46800 of T1 should be claimed at the same "
                                       "time."));
    }
}

void CMBTaxManager::ValidateWithCoupled(std::list<CString>& messages, CProvincialTaxManager* spouseManager)
{
    if (!spouseManager)
        return;
    CProvincialTaxManager& spouse = *spouseManager;
    if (m_pMBCredit) {
        const TaxData_MB_Credit& c = *m_pMBCredit;
        CString spouseAddress;
        spouse.getProvAmountClaimed(kKeySeparateResidenceAddress, spouseAddress);
        // Both may claim only when both kept separate residences for medical reasons.
        const bool apart = !c.fld_6089.IsEmptyIfRemoveBlank() && !spouseAddress.IsEmpty();
        int spouseClaims = 0;
        spouse.getProvAmountClaimed(kKeyClaimsPersonalCredit, spouseClaims);
        if (c.fld_bClaimPersonCredit.isChecked() && spouseClaims != 0 && !apart)
            messages.push_back(CString("You and your spouse or common-law partner can NOT claim personal tax credit on "
                                       "provincial credit form 479 at the same time."));
        spouseClaims = 0;
        spouse.getProvAmountClaimed(kKeyClaimsEducationCredit, spouseClaims);
        if (c.fld_bClaimEduCredit.isChecked() && spouseClaims != 0 && !apart)
            messages.push_back(CString("You and your spouse or common-law partner can NOT claim education property tax "
                                       "credit on provincial credit form 479 at the same time."));
    }
    provtax::checkAdoptionInBothReturns(messages, *this, spouse, kAdoptionLimitPerChild);
    if (m_pMBSch2)
        provtax::checkTuitionDesignatedBySpouse(messages, m_pMBSch2->fld_4, spouse);
}

bool CMBTaxManager::AnyMsgBeforeNetfile(TaxData_T1New*, TaxData_Sch11* sch11, std::list<CString>& messages)
{
    if (m_pMBTax && m_pMBCredit) {
        const TaxData_MB_Credit& c = *m_pMBCredit;
        if (isPresent(m_pMBTax->fld_disability) && c.fld_bClaimPersonCredit.isChecked() && isZero(c.fld_6095))
            messages.push_back(CString("You claimed disability amount, however field 6095 of disability credit on "
                                       "page 1 of MB479 is zero."));
    }
    if (m_pMBCredit && m_pMBCredit->assistanceQuestionApplies()) {
        const TaxData_MB_Credit& c = *m_pMBCredit;
        switch (c.fld_61255_option.value) {
        case 0:
            messages.push_back(CString("Please confirm that you didn't receive social assistance benefit from Manitoba "
                                       "in tax year."));
            break;
        case 1:
            messages.push_back(CString("Please confirm that you received social assistance benefit from Manitoba for "
                                       "the full tax year."));
            break;
        case 2:
            messages.push_back(CString::asprintf(
                "Please confirm that you received social assistance benefit from Manitoba in tax year, and box 14 of "
                "T5007(MB) slip shows an amount of %.2f as your MB credit fraction.",
                c.fld_61255.value));
            break;
        default: break;
        }
    }
    provtax::checkTuitionTransfersInStep(messages, sch11, m_pMBSch11 != nullptr,
                                         m_pMBSch11 ? m_pMBSch11->fld_20.value : 0.0);
    if (m_pMBCredit && isPresent(m_pMBCredit->fld_61120) && isZero(m_pMBCredit->fld_61140))
        messages.push_back(CString("Please confirm that tax payer didn't receive Manitoba education property tax "
                                   "credit advance at field 61140 of MB credit."));
    return true;
}
