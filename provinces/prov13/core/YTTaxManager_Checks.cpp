// The Yukon lines of the summary and of T2203, and the checks of the Yukon claims against the
// federal forms and the spouse's return.
#include "AmountRules.h"
#include "DependantInfoStruct.h"
#include "ProvincialTaxHelpers.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch2.h"
#include "TaxData_Sch5.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"
#include "TaxData_T2203.h"
#include "TaxData_YT_Sch11.h"
#include "TaxData_YT_Sch14.h"
#include "TaxData_YT_Sch2.h"
#include "TaxData_YT_Tax.h"
#include "YTTaxManager.h"

using amountrules::isZero;

void YTTaxManager::UpdateT1KST2203(TaxData_T1KSNew* summary, TaxData_T2203* t2203, TaxData_Sch5* sch5,
                                   TaxData_Sch9* sch9)
{
    if (summary) {
        TaxData_T1KSNew& k = *summary;
        if (m_ytTax) {
            const TaxData_YT_Tax& yt = *m_ytTax;
            provtax::SummaryCreditLines l;
            l.basic = yt.fld_base_amount;
            l.age = yt.fld_age_amount;
            l.spouse = yt.fld_spouse_amount;
            l.eligibleDependant = yt.fld_dep_amount;
            l.cpp = yt.fld_cpp_emp;
            l.cppSelf = yt.fld_cpp_self;
            l.ei = yt.fld_ei;
            l.eiSelf = yt.fld_5829;
            l.pension = yt.fld_pension_inc;
            l.disability = yt.fld_disability;
            l.disabilityTransfer = yt.fld_5848;
            l.studentLoan = yt.fld_studentloan;
            l.tuition = yt.fld_tuition;
            l.tuitionChild = yt.fld_5860;
            l.spouseTransfer = yt.fld_spouse_transfer;
            l.medical = yt.fld_medexpense;
            l.medicalOther = yt.fld_5872;
            l.medicalAllowed = yt.fld_5876;
            l.total = yt.fld_5880;
            l.atRate = yt.fld_5884;
            l.credits = yt.fld_6150;
            provtax::fillSummaryCreditLines(k, l);
        }
        if (m_ytSch2)
            provtax::fillSummarySchedule2Lines(k, m_ytSch2->fld_5902, m_ytSch2->fld_5905, m_ytSch2->fld_5907,
                                               m_ytSch2->fld_5909, m_ytSch2->fld_59120);
        if (m_ytSch11)
            provtax::fillSummarySchedule11Lines(k, m_ytSch11->fld_59140, 0.0, 0.0, m_ytSch11->fld_transfer);
        k.fld_Tuition_Unused_Prov = m_ytSch11 ? m_ytSch11->fld_carry.value : 0.0;
    }
    if (!t2203 || !m_ytTax)
        return;
    const TaxData_YT_Tax& yt = *m_ytTax;
    TaxData_T2203& t = *t2203;
    t.fld_5804_yt = yt.fld_base_amount.value;
    t.fld_5808_yt = yt.fld_age_amount.value;
    t.fld_5812_yt = yt.fld_spouse_amount.value;
    t.fld_5814_yt = yt.fld_5814.value;
    t.fld_5612_s4 = sch5 ? sch5->fld_eqspouse_netincome.value : 0.0;
    t.fld_5816_yt = yt.fld_dep_amount.value;
    t.fld_5818_yt = yt.fld_5818.value;
    t.fld_5825_yt = yt.fld_5825.value;
    t.fld_5824_yt = yt.fld_cpp_emp.value;
    t.fld_5828_yt = yt.fld_cpp_self.value;
    t.fld_5832_yt = yt.fld_ei.value;
    t.fld_5829_yt = yt.fld_5829.value;
    t.fld_5834_yt = yt.fld_CanEmp_Amt.value;
    t.fld_5841_yt = yt.fld_58326.value;
    t.fld_5833_yt = yt.fld_Adoption_Exp.value;
    t.fld_5836_yt = yt.fld_pension_inc.value;
    t.fld_5844_yt = yt.fld_disability.value;
    t.fld_5848_yt = yt.fld_5848.value;
    t.fld_5852_yt = yt.fld_studentloan.value;
    t.fld_5856_yt = yt.fld_tuition.value;
    t.fld_5860_yt = yt.fld_5860.value;
    t.fld_5864_yt = yt.fld_spouse_transfer.value;
    t.fld_ME_yt = yt.fld_before_5872.value;
    t.fld_5872_yt = yt.fld_5872.value;
    t.fld_Amt1Sch9_yt = sch9 ? sch9->fld_Line16.value : 0.0;
    t.fld_Amt2Sch9_yt = sch9 ? sch9->fld_347.value : 0.0;
    t.calculatePart3_YT(TaxData_YT_Tax::kRate, TaxData_YT_Tax::kHighRate);
    t.fld_yt_tax = yt.fld_YT_tax.value;
}

void YTTaxManager::Validate(std::list<CString>& messages, TaxData_T1New* t1, TaxData_Sch2* sch2, TaxData_Sch5*,
                            TaxData_Sch9*, TaxData_Sch11* sch11, TaxData_T691New*, TaxData_T1206New*)
{
    if (!t1 || !m_ytTax)
        return;
    const TaxData_YT_Tax& yt = *m_ytTax;
    if (!t1->HasSpouse() && yt.isResident() && provtax::claimedApart(t1->fld_313, yt.fld_Adoption_Exp))
        messages.push_back(CString("You must claim adoption credit at line 313 on page 1 of Schedule 1 and line 5833 "
                                   "on page 1 of YT Tax at the same time."));
    provtax::checkDisabilityInStep(messages, t1->fld_316, yt.fld_disability);
    if (const DependantInfoStruct* deps = m_pDepInfo) {
        const int children = deps->GetDepChildrenNumberBetweenAges(0, 16) + deps->GetDisabledDependantsBetweenAges(17, 18);
        const int disabled = deps->GetDisabledDependantsBetweenAges(0, 18);
        if (amountrules::exceeds(yt.fld_58326, 500.0 * children + 500.0 * disabled))
            messages.push_back(
                CString("According to dependant information, Field 5841 in YT tax form exceeds the limit."));
    }
    provtax::checkMedicalInStep(messages, t1->fld_33099, yt.fld_medexpense);
    provtax::checkSchedule2Pair(messages, sch2, m_ytSch2 != nullptr, m_ytSch2 ? m_ytSch2->fld_5905.value : 0.0,
                                m_ytSch2 ? m_ytSch2->fld_5907.value : 0.0, PROV_YT);
    provtax::checkSchedule11Pair(messages, sch11 != nullptr, m_ytSch11 != nullptr);
    if (m_ytSch14 && !isZero(m_ytSch14->fld_F63855 + m_ytSch14->fld_F63856) && !t1->HasSelfEmploymentIncome()
        && t1->m_nRentalCount == 0)
        messages.push_back(CString("To claim YT business carbon price rebate (YT Sch14), there should be a "
                                   "self-employment activity, or rental/partnership income/loss."));
}

void YTTaxManager::ValidateWithCoupled(std::list<CString>& messages, CProvincialTaxManager* spouseManager)
{
    if (!spouseManager)
        return;
    provtax::checkAdoptionInBothReturns(messages, *this, *spouseManager, TaxData_YT_Tax::kAdoptionMaximum);
    if (m_ytSch2)
        provtax::checkTuitionDesignatedBySpouse(messages, m_ytSch2->fld_5909, *spouseManager);
}

bool YTTaxManager::AnyMsgBeforeNetfile(TaxData_T1New*, TaxData_Sch11* sch11, std::list<CString>& messages)
{
    provtax::checkTuitionTransfersInStep(messages, sch11, m_ytSch11 != nullptr,
                                         m_ytSch11 ? m_ytSch11->fld_transfer.value : 0.0);
    return true;
}
