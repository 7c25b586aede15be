// The Island lines of the summary and of T2203, and the checks of the Island claims against the
// federal forms and the spouse's return.
#include "AmountRules.h"
#include "PETaxManager.h"
#include "ProvincialTaxHelpers.h"
#include "TaxData_PE_Sch11.h"
#include "TaxData_PE_Sch2.h"
#include "TaxData_PE_Tax.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch2.h"
#include "TaxData_Sch5.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"
#include "TaxData_T2203.h"

using amountrules::isZero;

void PETaxManager::UpdateT1KST2203(TaxData_T1KSNew* summary, TaxData_T2203* t2203, TaxData_Sch5* sch5,
                                   TaxData_Sch9* sch9)
{
    if (!m_peTax)
        return;
    const TaxData_PE_Tax& pe = *m_peTax;
    if (summary) {
        TaxData_T1KSNew& k = *summary;
        provtax::SummaryCreditLines l;
        l.basic = pe.fld_base_amount;
        l.age = pe.fld_age_amount;
        l.spouse = pe.fld_spouse_amount;
        l.eligibleDependant = pe.fld_dep_amount;
        l.cpp = pe.fld_cpp_emp;
        l.cppSelf = pe.fld_cpp_self;
        l.ei = pe.fld_ei;
        l.eiSelf = pe.fld_5829;
        l.pension = pe.fld_pension_inc;
        l.disability = pe.fld_disability;
        l.disabilityTransfer = pe.fld_disability_transfer;
        l.studentLoan = pe.fld_studentloan;
        l.tuition = pe.fld_tuition;
        l.tuitionChild = pe.fld_5860;
        l.spouseTransfer = pe.fld_spouse_transfer;
        l.medical = pe.fld_medexpense;
        l.medicalOther = pe.fld_5872;
        l.medicalAllowed = pe.fld_5876;
        l.total = pe.fld_5880;
        l.atRate = pe.fld_5884;
        l.donations = pe.fld_5896;
        l.credits = pe.fld_6150;
        provtax::fillSummaryCreditLines(k, l);
        k.fld_5820 = pe.fld_infirmdep_amount.value;
        k.fld_5840 = pe.fld_caregiver.value;
        k.fld_5850 = pe.fld_5850.value;
        k.fld_6099 = pe.fld_6099.value;
        k.fld_6338 = pe.fld_6338.value;
        k.fld_6339 = pe.fld_63370.value;
        k.fld_6340 = pe.fld_63390.value;
        k.fld_6341 = pe.fld_63410.value;
        k.fld_6342 = pe.fld_6342.value;
        if (m_peSch2)
            provtax::fillSummarySchedule2Lines(k, m_peSch2->fld_1, m_peSch2->fld_2, m_peSch2->fld_5907, m_peSch2->fld_4,
                                               m_peSch2->fld_59120);
        if (m_peSch11)
            provtax::fillSummarySchedule11Lines(k, m_peSch11->fld_2, m_peSch11->fld_3, m_peSch11->fld_4,
                                                m_peSch11->fld_20);
        k.fld_Tuition_Unused_Prov = m_peSch11 ? m_peSch11->fld_21.value : 0.0;
    }

    if (!t2203)
        return;
    TaxData_T2203& t = *t2203;
    t.fld_5804_pe = pe.fld_base_amount.value;
    t.fld_5808_pe = pe.fld_age_amount.value;
    t.fld_5812_pe = pe.fld_spouse_amount.value;
    t.fld_5816_pe = pe.fld_dep_amount.value;
    t.fld_5820_pe = pe.fld_infirmdep_amount.value;
    t.fld_5612_s1 = sch5 ? sch5->fld_eqspouse_netincome.value : 0.0;
    t.fld_5824_pe = pe.fld_cpp_emp.value;
    t.fld_5828_pe = pe.fld_cpp_self.value;
    t.fld_5832_pe = pe.fld_ei.value;
    t.fld_5829_pe = pe.fld_5829.value;
    t.fld_5836_pe = pe.fld_pension_inc.value;
    t.fld_5840_pe = pe.fld_caregiver.value;
    t.fld_5844_pe = pe.fld_disability.value;
    t.fld_5848_pe = pe.fld_disability_transfer.value;
    t.fld_5852_pe = pe.fld_studentloan.value;
    t.fld_5856_pe = pe.fld_tuition.value;
    t.fld_5860_pe = pe.fld_5860.value;
    t.fld_5864_pe = pe.fld_spouse_transfer.value;
    t.fld_ME_pe = pe.fld_before_5872.value;
    t.fld_5872_pe = pe.fld_5872.value;
    t.fld_Amt1Sch9_pe = sch9 ? sch9->fld_Line16.value : 0.0;
    t.fld_Amt2Sch9_pe = sch9 ? sch9->fld_347.value : 0.0;
    t.calculatePart3_PE(TaxData_PE_Tax::kRate, TaxData_PE_Tax::kHighRate);
    t.fld_pe_tax = pe.fld_PE_tax.value;
}

void PETaxManager::Validate(std::list<CString>& messages, TaxData_T1New* t1, TaxData_Sch2* sch2, TaxData_Sch5*,
                            TaxData_Sch9*, TaxData_Sch11* sch11, TaxData_T691New*, TaxData_T1206New*)
{
    // Without PE428 there is no Island claim to compare.
    if (!t1 || !m_peTax)
        return;
    const TaxData_PE_Tax& pe = *m_peTax;
    if (t1->getMainTaxProvince() == PROV_PE) {
        const bool volunteerLines = !isZero(t1->fld_31220) || !isZero(t1->fld_31240);
        if (isZero(pe.fld_6351) == volunteerLines)
            messages.push_back(CString("Amount must be claimed at field 31220 or 31240 of T1 when Volunteer "
                                       "FireFighter Amount at field 63510 in PE tax form is claimed."));
        if (!isZero(t1->fld_10105) && !isZero(pe.fld_6351))
            messages.push_back(CString("T1 Field 10105 and Field 63510 of PE Tax cannot be claimed at the same time."));
    }
    if (t1->HasSpouse() && !isZero(pe.fld_YoungChild_Amount) && !isZero(t1->fld_236)
        && amountrules::exceeds(t1->fld_236, t1->fld_ws_spouseinc.fld_SpouseIncomeLine236))
        messages.push_back(CString("Line 5823 on page 1 of PE Tax must be claimed by the one who has lower net income "
                                   "if the tax payer has a spouse."));
    const double pension = m_peSch2 ? m_peSch2->fld_2.value : 0.0;
    const double transfer = m_peSch2 ? m_peSch2->fld_5907.value : 0.0;
    provtax::checkClaimsAgainstReturn(messages, PROV_PE, *t1, pe.fld_disability, pe.fld_medexpense, sch2,
                                      m_peSch2 != nullptr, pension, transfer);
    provtax::checkSchedule11Pair(messages, sch11 != nullptr, m_peSch11 != nullptr);
}

void PETaxManager::ValidateWithCoupled(std::list<CString>& messages, CProvincialTaxManager* spouseManager)
{
    if (!spouseManager)
        return;
    int spouseClaims = 0;
    if (m_peTax && m_peTax->fld_bClaimLowIncCredit.isChecked()
        && spouseManager->getProvAmountClaimed(kKeyClaimsLowIncomeReduction, spouseClaims) && spouseClaims != 0)
        messages.push_back(CString("You and your spouse or common-law partner can NOT claim low income tax reduction "
                                   "on provincial tax form 428 at the same time."));
    if (m_peSch2)
        provtax::checkTuitionDesignatedBySpouse(messages, m_peSch2->fld_4, *spouseManager);
}

bool PETaxManager::AnyMsgBeforeNetfile(TaxData_T1New*, TaxData_Sch11* sch11, std::list<CString>& messages)
{
    provtax::checkTuitionTransfersInStep(messages, sch11, m_peSch11 != nullptr, m_peSch11 ? m_peSch11->fld_20.value : 0.0);
    return true;
}
