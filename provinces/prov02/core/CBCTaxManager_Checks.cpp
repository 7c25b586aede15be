// The British Columbia lines of the summary and of T2203, and the checks of the British
// Columbia claims against the federal forms, the spouse's return and before filing.
#include "AmountRules.h"
#include "CBCTaxManager.h"
#include "CTaxData_BC_T1014_1.h"
#include "GlobalTables.h"
#include "ProvincialClaimChecks.h"
#include "ProvincialTaxHelpers.h"
#include "TaxData_BC_Credit.h"
#include "TaxData_BC_Sch11.h"
#include "TaxData_BC_Sch2.h"
#include "TaxData_BC_Tax.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch2.h"
#include "TaxData_Sch5.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1014_2.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"
#include "TaxData_T2203.h"

using amountrules::exceeds;
using amountrules::isZero;

void CBCTaxManager::UpdateT1KST2203(TaxData_T1KSNew* summary, TaxData_T2203* t2203, TaxData_Sch5* sch5,
                                    TaxData_Sch9*)
{
    if (summary) {
        TaxData_T1KSNew& k = *summary;
        if (m_pBCTax) {
            const TaxData_BC_Tax& bc = *m_pBCTax;
            provtax::SummaryCreditLines l;
            l.basic = bc.fld_base_amount;
            l.age = bc.fld_age_amount;
            l.spouse = bc.fld_spouse_amount;
            l.eligibleDependant = bc.fld_dep_amount;
            l.cpp = bc.fld_cpp_emp;
            l.cppSelf = bc.fld_cpp_self;
            l.ei = bc.fld_ei;
            l.eiSelf = bc.fld_5829;
            l.pension = bc.fld_pension_inc;
            l.disability = bc.fld_disability;
            l.disabilityTransfer = bc.fld_disability_transfer;
            l.studentLoan = bc.fld_studentloan;
            l.tuition = bc.fld_tuition;
            l.tuitionChild = bc.fld_5860;
            l.spouseTransfer = bc.fld_spouse_transfer;
            l.medical = bc.fld_medexpense;
            l.medicalOther = bc.fld_5872;
            l.medicalAllowed = bc.fld_5876;
            l.total = bc.fld_5880;
            l.atRate = bc.fld_5884;
            l.donations = bc.fld_5896;
            l.credits = bc.fld_6150;
            provtax::fillSummaryCreditLines(k, l);
        } else if (m_pT1 && m_pT1->getMainTaxProvince() == PROV_BC) {
            // A British Columbia return whose BC428 was removed shows no British Columbia amounts.
            provtax::fillSummaryCreditLines(k, provtax::SummaryCreditLines());
        }

        if (m_pBCCredit) {
            const TaxData_BC_Credit& credit = *m_pBCCredit;
            k.fld_6049 = credit.fld_60490.value;
            k.fld_6050 = credit.fld_60495.value;
            k.fld_6051 = credit.fld_6051.value;
            k.fld_6053 = credit.fld_6053.value;
            CFloatField* cleared[] = {&k.fld_6033, &k.fld_6035, &k.fld_6054, &k.fld_6090, &k.fld_6095,
                                      &k.fld_6097, &k.fld_6099, &k.fld_6105, &k.fld_6110, &k.fld_6112,
                                      &k.fld_6114, &k.fld_6116, &k.fld_6120, &k.fld_6122, &k.fld_6124,
                                      &k.fld_6126, &k.fld_6130, &k.fld_6328, &k.fld_6329};
            for (CFloatField* f : cleared)
                *f = 0.0;
            k.fld_6089 = 0;
            k.fld_6326 = -1;
            k.fld_6327 = "";
        }

        if (m_pBCSch2) {
            k.fld_5901 = 0.0;
            k.fld_5902 = m_pBCSch2->fld_5902.value;
            k.fld_5903 = 0.0;
            k.fld_5905 = m_pBCSch2->fld_2.value;
            k.fld_5907 = m_pBCSch2->fld_3.value;
            k.fld_5909 = m_pBCSch2->fld_4.value;
            k.fld_5912 = m_pBCSch2->fld_59120.value;
        }

        if (m_pBCSch11) {
            k.fld_5914 = m_pBCSch11->fld_59140.value;
            k.fld_5916 = 0.0;
            k.fld_5918 = 0.0;
            k.fld_5920 = m_pBCSch11->fld_59200.value;
            k.fld_Tuition_Unused_Prov = m_pBCSch11->fld_CarryFwd.value;
        } else {
            k.fld_Tuition_Unused_Prov = 0.0;
        }
    }

    if (t2203 && m_pBCTax) {
        fillT2203Column(*t2203, sch5);
        t2203->calculatePart3_BC(TaxData_BC_Tax::kRate, 0.0);
        t2203->fld_bc_tax = m_pBCTax->fld_bc_tax.value;
    }
}

void CBCTaxManager::fillT2203Column(TaxData_T2203& t, TaxData_Sch5* sch5) const
{
    const TaxData_BC_Tax& bc = *m_pBCTax;
    t.fld_5804_bc = bc.fld_base_amount.value;
    t.fld_5808_bc = bc.fld_age_amount.value;
    t.fld_5812_bc = bc.fld_spouse_amount.value;
    t.fld_5612_s3 = sch5 ? sch5->fld_eqspouse_netincome.value : 0.0;
    t.fld_5816_bc = bc.fld_dep_amount.value;
    t.fld_5820_bc = 0.0;
    t.fld_5824_bc = bc.fld_cpp_emp.value;
    t.fld_5828_bc = bc.fld_cpp_self.value;
    t.fld_5832_bc = bc.fld_ei.value;
    t.fld_5829_bc = bc.fld_5829.value;
    t.fld_5830_bc = bc.fld_5830.value;
    t.fld_5845_bc = bc.fld_5845.value;
    t.fld_5833_bc = bc.fld_adoption.value;
    t.fld_5838_bc = 0.0;
    t.fld_5842_bc = 0.0;
    t.fld_5841_bc = 0.0;
    t.fld_5843_bc = 0.0;
    t.fld_5836_bc = bc.fld_pension_inc.value;
    t.fld_5840_bc = 0.0;
    t.fld_5844_bc = bc.fld_disability.value;
    t.fld_5848_bc = bc.fld_disability_transfer.value;
    t.fld_5852_bc = bc.fld_studentloan.value;
    t.fld_5856_bc = bc.fld_tuition.value;
    t.fld_5860_bc = bc.fld_5860.value;
    t.fld_5864_bc = bc.fld_spouse_transfer.value;
    t.fld_ME_bc = bc.fld_before_5872.value;
    t.fld_5872_bc = bc.fld_5872.value;
    t.fld_Amt1Sch9_bc = bc.fld_5896.value;
    t.fld_Amt2Sch9_bc = 0.0;
    t.fld_5898_bc = bc.fld_5898.value;
}

void CBCTaxManager::Validate(std::list<CString>& messages, TaxData_T1New* t1, TaxData_Sch2* sch2, TaxData_Sch5*,
                             TaxData_Sch9* sch9, TaxData_Sch11* sch11, TaxData_T691New*, TaxData_T1206New*)
{
    // Without BC428 there is no British Columbia claim to compare.
    if (!t1 || !m_pBCTax)
        return;
    const TaxData_BC_Tax& bc = *m_pBCTax;
    provtax::checkDisabilityInStep(messages, t1->fld_316, bc.fld_disability);
    provtax::checkMedicalInStep(messages, t1->fld_33099, bc.fld_medexpense);
    provtax::checkSchedule2Pair(messages, sch2, m_pBCSch2 != nullptr, m_pBCSch2 ? m_pBCSch2->fld_2.value : 0.0,
                                m_pBCSch2 ? m_pBCSch2->fld_3.value : 0.0, PROV_BC);
    provtax::checkSchedule11Pair(messages, sch11 != nullptr, m_pBCSch11 != nullptr);
    if (!isZero(bc.fld_5898a)) {
        if (exceeds(bc.fld_5898a, sch9 ? sch9->fld_34000.value : 0.0))
            messages.push_back(CString::asprintf("%s cannot be greater than %s.",
                                                 "The amount of qualifying gifts for field 58980 in BC tax form",
                                                 "field 34000 of Schedule 9"));
        const bool spouseFarms = t1->CanClaimSpouse() && t1->fld_bSpouseSelfEmp.isChecked()
                                 && bc.fld_bSpouseHasFarmingIncome.isChecked();
        if (t1->m_nFarmCount <= 0 && !spouseFarms)
            messages.push_back(CString(
                "Field 5898 in BC tax form requires you or your spouse have a farming activity in the return."));
    }
    if (m_pBCT1014_1 && !t1->HasSelfEmploymentIncome2(0))
        messages.push_back(CString("Form T1014-1 requires a self-employment income."));
    if (m_pT1014_2 && !t1->HasSelfEmploymentIncome2(0))
        messages.push_back(CString("Form T1014-2 requires a self-employment income."));
}

void CBCTaxManager::ValidateWithCoupled(std::list<CString>& messages, CProvincialTaxManager* spouseManager)
{
    if (!spouseManager)
        return;
    provtax::checkAdoptionInBothReturns(messages, *this, *spouseManager, kAdoptionLimitPerChild);
    if (m_pBCSch2)
        provtax::checkTuitionDesignatedBySpouse(messages, m_pBCSch2->fld_4, *spouseManager);
}

bool CBCTaxManager::AnyMsgBeforeNetfile(TaxData_T1New*, TaxData_Sch11* sch11, std::list<CString>& messages)
{
    provtax::checkTuitionTransfersInStep(messages, sch11, m_pBCSch11 != nullptr,
                                         m_pBCSch11 ? m_pBCSch11->fld_59200.value : 0.0);
    return true;
}
