// The territorial lines of the summary and of T2203, and the checks of the territorial claims
// against the federal forms and the spouse's return.
#include "AmountRules.h"
#include "NTTaxManager.h"
#include "ProvincialTaxHelpers.h"
#include "TaxData_NT_Credit.h"
#include "TaxData_NT_Sch11.h"
#include "TaxData_NT_Sch2.h"
#include "TaxData_NT_Tax.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch2.h"
#include "TaxData_Sch5.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"
#include "TaxData_T2203.h"

void NTTaxManager::UpdateT1KST2203(TaxData_T1KSNew* summary, TaxData_T2203* t2203, TaxData_Sch5* sch5,
                                   TaxData_Sch9* sch9)
{
    if (summary) {
        TaxData_T1KSNew& k = *summary;
        if (m_ntSch2)
            provtax::fillSummarySchedule2Lines(k, m_ntSch2->fld_1, m_ntSch2->fld_2, m_ntSch2->fld_3, m_ntSch2->fld_4,
                                               m_ntSch2->fld_59120);
        if (m_ntSch11)
            provtax::fillSummarySchedule11Lines(k, m_ntSch11->fld_2, m_ntSch11->fld_3, m_ntSch11->fld_4,
                                                m_ntSch11->fld_20);
        k.fld_Tuition_Unused_Prov = m_ntSch11 ? m_ntSch11->fld_21.value : 0.0;
    }
    if (!t2203 || !m_ntTax)
        return;
    const TaxData_NT_Tax& nt = *m_ntTax;
    TaxData_T2203& t = *t2203;
    t.fld_5804_nt = nt.fld_base_amount.value;
    t.fld_5808_nt = nt.fld_age_amount.value;
    t.fld_5812_nt = nt.fld_spouse_amount.value;
    t.fld_5612_s4 = sch5 ? sch5->fld_eqspouse_netincome.value : 0.0;
    t.fld_5816_nt = nt.fld_dep_amount.value;
    t.fld_5820_nt = nt.fld_infirmdep_amount.value;
    t.fld_5824_nt = nt.fld_cpp_emp.value;
    t.fld_5828_nt = nt.fld_cpp_self.value;
    t.fld_5832_nt = nt.fld_ei.value;
    t.fld_5829_nt = nt.fld_5829.value;
    t.fld_5836_nt = nt.fld_pension_inc.value;
    t.fld_5840_nt = nt.fld_caregiver.value;
    t.fld_5844_nt = nt.fld_disability.value;
    t.fld_5848_nt = nt.fld_disability_transfer.value;
    t.fld_5852_nt = nt.fld_studentloan.value;
    t.fld_5856_nt = nt.fld_tuition.value;
    t.fld_5860_nt = nt.fld_5860.value;
    t.fld_5864_nt = nt.fld_spouse_transfer.value;
    t.fld_ME_nt = nt.fld_before_5872.value;
    t.fld_5872_nt = nt.fld_5872.value;
    t.fld_Amt1Sch9_nt = sch9 ? sch9->fld_Line16.value : 0.0;
    t.fld_Amt2Sch9_nt = sch9 ? sch9->fld_347.value : 0.0;
    t.calculatePart3_NT(TaxData_NT_Tax::kRate, TaxData_NT_Tax::kHighRate);
    t.fld_nt_tax = nt.fld_NT_tax.value;
}

void NTTaxManager::Validate(std::list<CString>& messages, TaxData_T1New* t1, TaxData_Sch2* sch2, TaxData_Sch5*,
                            TaxData_Sch9*, TaxData_Sch11* sch11, TaxData_T691New*, TaxData_T1206New*)
{
    if (!t1 || !m_ntTax)
        return;
    const double pension = m_ntSch2 ? m_ntSch2->fld_2.value : 0.0;
    const double transfer = m_ntSch2 ? m_ntSch2->fld_3.value : 0.0;
    provtax::checkClaimsAgainstReturn(messages, PROV_NT, *t1, m_ntTax->fld_disability, m_ntTax->fld_medexpense, sch2,
                                      m_ntSch2 != nullptr, pension, transfer);
    provtax::checkSchedule11Pair(messages, sch11 != nullptr, m_ntSch11 != nullptr);
}

void NTTaxManager::ValidateWithCoupled(std::list<CString>& messages, CProvincialTaxManager* spouseManager)
{
    if (!spouseManager)
        return;
    int spouseClaims = 0;
    if (m_ntCredit && m_ntCredit->fld_bClaimCostLivingSupplement.isChecked()
        && spouseManager->getProvAmountClaimed(kKeyClaimsSupplement, spouseClaims) && spouseClaims != 0)
        messages.push_back(CString("Only one spouse can claim NT Cost of Living Supplement in form NT479."));
    if (m_ntSch2)
        provtax::checkTuitionDesignatedBySpouse(messages, m_ntSch2->fld_4, *spouseManager);
}

bool NTTaxManager::AnyMsgBeforeNetfile(TaxData_T1New* t1, TaxData_Sch11* sch11, std::list<CString>& messages)
{
    provtax::checkTuitionTransfersInStep(messages, sch11, m_ntSch11 != nullptr, m_ntSch11 ? m_ntSch11->fld_20.value : 0.0);
    if (!m_ntCredit)
        return true;
    const bool claims = m_ntCredit->fld_bClaimCostLivingSupplement.isChecked();
    const bool hasSpouse = t1 && t1->HasSpouse();
    if (!claims)
        messages.push_back(CString("Please confirm that you didn't want to claim cost of living supplement in form NT "
                                   "Credit. \n\nOr maybe your spouse claims it for the family?"));
    else if (hasSpouse)
        messages.push_back(CString("Please confirm that only you claim the cost of living supplement in form NT Credit. "
                                   "Only one spouse may claim it for the family."));
    if (hasSpouse && claims && amountrules::isZero(m_ntCredit->fld_6248))
        messages.push_back(CString("Please confirm that your spouse's basic credit for self at line 62480 in form NT "
                                   "Credit is zero.\n\nDo you want to continue?"));
    return true;
}
