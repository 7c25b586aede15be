// The Nunavut lines of the summary and of T2203, and the checks of the territorial claims
// against the federal forms and the spouse's return.
#include "AmountRules.h"
#include "NUTaxManager.h"
#include "ProvincialTaxHelpers.h"
#include "TaxData_NU_Credit.h"
#include "TaxData_NU_Sch11.h"
#include "TaxData_NU_Sch2.h"
#include "TaxData_NU_Tax.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch2.h"
#include "TaxData_Sch5.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"
#include "TaxData_T2203.h"

void NUTaxManager::UpdateT1KST2203(TaxData_T1KSNew* summary, TaxData_T2203* t2203, TaxData_Sch5* sch5,
                                   TaxData_Sch9* sch9)
{
    if (summary) {
        TaxData_T1KSNew& k = *summary;
        if (m_nuSch2)
            provtax::fillSummarySchedule2Lines(k, m_nuSch2->fld_1, m_nuSch2->fld_2, m_nuSch2->fld_3, m_nuSch2->fld_4,
                                               m_nuSch2->fld_59120);
        if (m_nuSch11)
            provtax::fillSummarySchedule11Lines(k, m_nuSch11->fld_2, m_nuSch11->fld_5916, m_nuSch11->fld_5918,
                                                m_nuSch11->fld_20);
        k.fld_Tuition_Unused_Prov = m_nuSch11 ? m_nuSch11->fld_21.value : 0.0;
    }
    if (!t2203 || !m_nuTax)
        return;
    const TaxData_NU_Tax& nu = *m_nuTax;
    TaxData_T2203& t = *t2203;
    t.fld_5804_nu = nu.fld_base_amount.value;
    t.fld_5808_nu = nu.fld_age_amount.value;
    t.fld_5812_nu = nu.fld_spouse_amount.value;
    t.fld_5612_s4 = sch5 ? sch5->fld_eqspouse_netincome.value : 0.0;
    t.fld_5816_nu = nu.fld_dep_amount.value;
    t.fld_5820_nu = nu.fld_infirmdep_amount.value;
    t.fld_6371_nu = nu.fld_YoungChild_Num.value;
    t.fld_5823_nu = nu.fld_YoungChild_Amt.value;
    t.fld_5824_nu = nu.fld_cpp_emp.value;
    t.fld_5828_nu = nu.fld_cpp_self.value;
    t.fld_5832_nu = nu.fld_ei.value;
    t.fld_5829_nu = nu.fld_5829.value;
    t.fld_5836_nu = nu.fld_pension_inc.value;
    t.fld_5840_nu = nu.fld_caregiver.value;
    t.fld_5844_nu = nu.fld_disability.value;
    t.fld_5848_nu = nu.fld_disability_transfer.value;
    t.fld_5852_nu = nu.fld_studentloan.value;
    t.fld_5856_nu = nu.fld_tuition.value;
    t.fld_5860_nu = nu.fld_5860.value;
    t.fld_5864_nu = nu.fld_spouse_transfer.value;
    t.fld_ME_nu = nu.fld_before_5872.value;
    t.fld_5872_nu = nu.fld_5872.value;
    t.fld_Amt1Sch9_nu = sch9 ? sch9->fld_Line16.value : 0.0;
    t.fld_Amt2Sch9_nu = sch9 ? sch9->fld_347.value : 0.0;
    t.calculatePart3_NU(TaxData_NU_Tax::kRate, TaxData_NU_Tax::kHighRate);
    t.fld_nu_tax = nu.fld_NU_tax.value;
}

void NUTaxManager::Validate(std::list<CString>& messages, TaxData_T1New* t1, TaxData_Sch2* sch2, TaxData_Sch5*,
                            TaxData_Sch9*, TaxData_Sch11* sch11, TaxData_T691New*, TaxData_T1206New*)
{
    if (!t1 || !m_nuTax)
        return;
    const bool youngChildren = !amountrules::isZero(m_nuTax->fld_YoungChild_Amt);
    if (t1->HasSpouse() && youngChildren && !amountrules::isZero(t1->fld_236)
        && amountrules::exceeds(t1->fld_236, t1->fld_ws_spouseinc.fld_SpouseIncomeLine236))
        messages.push_back(
            CString("Field 58230 on page 1 of NU Tax must be claimed by the spouse who has lower net income."));
    const double pension = m_nuSch2 ? m_nuSch2->fld_2.value : 0.0;
    const double transfer = m_nuSch2 ? m_nuSch2->fld_3.value : 0.0;
    provtax::checkClaimsAgainstReturn(messages, PROV_NU, *t1, m_nuTax->fld_disability, m_nuTax->fld_medexpense, sch2,
                                      m_nuSch2 != nullptr, pension, transfer);
    if (m_nuSch2 && !amountrules::isZero(m_nuSch2->fld_5900) && youngChildren)
        messages.push_back(CString("Field 58230 (page 1 of NU Tax) and field 59000 (NU Schedule 2) cannot be claimed at "
                                   "the same time."));
    provtax::checkSchedule11Pair(messages, sch11 != nullptr, m_nuSch11 != nullptr);
}

void NUTaxManager::ValidateWithCoupled(std::list<CString>& messages, CProvincialTaxManager* spouseManager)
{
    if (!spouseManager)
        return;
    if (m_nuSch2 && !amountrules::isZero(m_nuSch2->fld_4)
        && amountrules::exceeds(m_nuSch2->fld_4, provtax::spouseAmount(*spouseManager, provtax::kKeyTuitionTransferred)))
        messages.push_back(CString("To claim field 59090 in NU Schedule 2, there must be an larger amount in field "
                                   "59200 of spouse's NU Schedule 11."));
    if (m_nuTax && !amountrules::isZero(m_nuTax->fld_YoungChild_Amt)
        && !amountrules::isZero(provtax::spouseAmount(*spouseManager, kKeyYoungChildren)))
        messages.push_back(CString("You and your spouse can NOT claim field 58230 of NU Tax form at the same time."));
}

bool NUTaxManager::AnyMsgBeforeNetfile(TaxData_T1New*, TaxData_Sch11* sch11, std::list<CString>& messages)
{
    provtax::checkTuitionTransfersInStep(messages, sch11, m_nuSch11 != nullptr, m_nuSch11 ? m_nuSch11->fld_20.value : 0.0);
    return true;
}
