#include "NSTaxManager.h"
#include "CWizData_NS.h"
#include "ProvincialFormSlots.h"
#include "ProvincialTaxHelpers.h"
#include "TaxData_NS_Credit.h"
#include "TaxData_NS_Sch11.h"
#include "TaxData_NS_Sch2.h"
#include "TaxData_NS_Tax.h"
#include "TaxData_Sch5.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1285New.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"
#include "TaxData_T2203.h"

NSTaxManager::NSTaxManager() : CProvincialTaxManager(PROV_NS)
{
    m_formSlots.add(FORM_NS_Tax, m_pNSTax);
    m_formSlots.add(FORM_NS_Credit, m_pNSCredit);
    m_formSlots.add(FORM_NS_Sch2, m_pNSSch2);
    m_formSlots.add(FORM_NS_Sch11, m_pNSSch11);
    m_formSlots.add(FORM_T1285New, m_pT1285);
}

// The forms belong to the person's list and the interview data was handed back through
// FreeWizardData: nothing of them is deleted here.
NSTaxManager::~NSTaxManager() = default;

void NSTaxManager::initTaxStairs()
{
    m_taxStairs.clear();
    m_taxStairs.addLevel(0.0, 0.0879, 0.0);
    m_taxStairs.addLevel(30507.0, 0.1495, 2681.57);
    m_taxStairs.addLevel(61015.0, 0.1667, 7242.51);
    m_taxStairs.addLevel(95883.0, 0.175, 13055.01);
    m_taxStairs.addLevel(154650.0, 0.21, 23339.23);
}

void NSTaxManager::SetTaxReturnDefaultValues(TaxData_T1New*, TaxData_Sch5* sch5)
{
    if (m_pNSTax)
        m_pNSTax->fld_bclaimspouseamount = sch5 && sch5->fld_ws_303_apply.isChecked();
}

void NSTaxManager::SyncDepInfo(int, DependantInfoStruct*) {}

void NSTaxManager::SyncDepSelToSch1(int lineCode, TaxData_T1New* t1)
{
    if (!t1 || !m_pNSTax)
        return;
    const TaxData_NS_Tax& ns = *m_pNSTax;
    if (lineCode == 5820) {
        t1->fld_ws5820_1 = ns.fld_5820_dep1.getDepIndex();
        t1->fld_ws5820_2 = ns.fld_5820_dep2.getDepIndex();
        t1->fld_ws5820_3 = ns.fld_5820_dep3.getDepIndex();
    } else if (lineCode == 5840) {
        t1->fld_ws5840_1 = ns.fld_5840_dep1.getDepIndex();
        t1->fld_ws5840_2 = ns.fld_5840_dep2.getDepIndex();
        t1->fld_ws5840_3 = ns.fld_5840_dep3.getDepIndex();
    }
}

ENUMTYPE_FORM NSTaxManager::FindRelatedForm1(ENUMTYPE_FORM formId)
{
    switch (formId) {
    case FORM_Sch2: return FORM_NS_Sch2;
    case FORM_Sch11: return FORM_NS_Sch11;
    case FORM_NS_Sch2: return FORM_Sch2;
    case FORM_NS_Sch11: return FORM_Sch11;
    default: return FORM_NONE;
    }
}

CTaxData_Form* NSTaxManager::NewWizardData()
{
    // The manager owns the interview data: a replaced object would otherwise be lost.
    return provforms::renewOwned(m_pWizData);
}

bool NSTaxManager::FreeWizardData() { return provforms::freeOwned(m_pWizData); }

void NSTaxManager::ReadDataFromWizards()
{
    if (!m_pWizData || !m_pNSTax)
        return;
    m_pNSTax->fld_6099.value = m_pWizData->wiz_children;
    m_pNSTax->fld_bClaimLowIncCredit = m_pWizData->wiz_claimLowIncome.isChecked();
}

void NSTaxManager::WriteDataToWizards()
{
    if (!m_pWizData || !m_pNSTax)
        return;
    m_pWizData->wiz_children.value = m_pNSTax->fld_6099;
    m_pWizData->wiz_claimLowIncome = m_pNSTax->fld_bClaimLowIncCredit.isChecked();
}

bool NSTaxManager::getProvAmountClaimed(int key, double& out)
{
    out = 0.0;
    if (key == provtax::kKeyTuitionTransferred) {
        out = m_pNSSch11 ? m_pNSSch11->fld_20.value : 0.0;
        return true;
    }
    if (key == provtax::kKeyTuitionUnused) {
        if (!m_pNSSch11)
            return false;
        out = m_pNSSch11->fld_1;
        return true;
    }
    // Nova Scotia has no adoption amount: those codes are not answered.
    if (!m_pNSTax || key == provtax::kKeyAdoption
        || (key >= provtax::kKeyAdoptionChild1 && key <= provtax::kKeyAdoptionChild6))
        return false;
    const TaxData_NS_Tax& ns = *m_pNSTax;
    provtax::CreditLineAmounts lines;
    lines.basic = ns.fld_base_amount;
    lines.age = ns.fld_age_amount;
    lines.cpp = ns.fld_cpp_emp;
    lines.cppRc269 = ns.fld_cpp_emp_rc269;
    lines.cppSelf = ns.fld_cpp_self;
    lines.eiSelf = ns.fld_5829;
    lines.ei = ns.fld_ei;
    lines.pension = ns.fld_pension_inc;
    lines.disability = ns.fld_disability;
    lines.tuition = ns.fld_tuition;
    return provtax::creditAmountByKey(key, lines, out);
}

bool NSTaxManager::getProvAmountClaimed(int key, int& out)
{
    out = 0;
    if (key != kKeyClaimsLowIncomeReduction || !m_pNSTax)
        return false;
    out = m_pNSTax->fld_bClaimLowIncCredit.isChecked() ? 1 : 0;
    return true;
}

bool NSTaxManager::setProvAmountClaimed(int key, double amount)
{
    if (key != provtax::kKeyTuitionUnused || !m_pNSSch11)
        return false;
    m_pNSSch11->fld_1 = amount;
    return true;
}

bool NSTaxManager::IsNonRefTaxCreditAllUsed() { return m_pNSTax && m_pNSTax->fld_before_AMT >= formkit::kMinAmount; }

void NSTaxManager::UpdateT1KST2203(TaxData_T1KSNew* summary, TaxData_T2203* t2203, TaxData_Sch5* sch5,
                                   TaxData_Sch9* sch9)
{
    if (summary) {
        TaxData_T1KSNew& k = *summary;
        if (m_pNSTax) {
            const TaxData_NS_Tax& ns = *m_pNSTax;
            provtax::SummaryCreditLines l;
            l.basic = ns.fld_base_amount;
            l.age = ns.fld_age_amount;
            l.spouse = ns.fld_spouse_amount;
            l.eligibleDependant = ns.fld_dep_amount;
            l.cpp = ns.fld_cpp_emp;
            l.cppSelf = ns.fld_cpp_self;
            l.ei = ns.fld_ei;
            l.eiSelf = ns.fld_5829;
            l.pension = ns.fld_pension_inc;
            l.disability = ns.fld_disability;
            l.disabilityTransfer = ns.fld_disability_transfer;
            l.studentLoan = ns.fld_studentloan;
            l.tuition = ns.fld_tuition;
            l.tuitionChild = ns.fld_5860;
            l.spouseTransfer = ns.fld_spouse_transfer;
            l.medical = ns.fld_medexpense;
            l.medicalOther = ns.fld_5872;
            l.medicalAllowed = ns.fld_5876;
            l.total = ns.fld_5880;
            l.atRate = ns.fld_5884;
            l.donations = ns.fld_5896;
            l.credits = ns.fld_6150;
            provtax::fillSummaryCreditLines(k, l);
            k.fld_5820 = ns.fld_infirmdep_amount.value;
            k.fld_5840 = ns.fld_caregiver.value;
            k.fld_5860 = ns.fld_5860.value;
            k.fld_6099 = ns.fld_6099.value;
            k.fld_6195 = ns.fld_6195.value;
            k.fld_6197 = ns.fld_6197.value;
            k.fld_6199 = ns.fld_6199.value;
        }
        if (m_pNSSch2) {
            k.fld_5901 = 0.0;
            k.fld_5902 = m_pNSSch2->fld_1.value;
            k.fld_5903 = 0.0;
            k.fld_5905 = m_pNSSch2->fld_2.value;
            k.fld_5907 = m_pNSSch2->fld_3.value;
            k.fld_5909 = m_pNSSch2->fld_4.value;
            k.fld_5912 = m_pNSSch2->fld_59120.value;
        }
        if (m_pNSSch11) {
            k.fld_5914 = m_pNSSch11->fld_2.value;
            k.fld_5916 = m_pNSSch11->fld_3.value;
            k.fld_5918 = m_pNSSch11->fld_4.value;
            k.fld_5920 = m_pNSSch11->fld_20.value;
            k.fld_Tuition_Unused_Prov = m_pNSSch11->fld_21.value;
        } else {
            k.fld_Tuition_Unused_Prov = 0.0;
        }
    }

    if (!t2203 || !m_pNSTax)
        return;
    const TaxData_NS_Tax& ns = *m_pNSTax;
    TaxData_T2203& t = *t2203;
    t.fld_5804_ns = ns.fld_base_amount.value;
    t.fld_5808_ns = ns.fld_age_amount.value;
    t.fld_5812_ns = ns.fld_spouse_amount.value;
    t.fld_5612_s1 = sch5 ? sch5->fld_eqspouse_netincome.value : 0.0;
    t.fld_5816_ns = ns.fld_dep_amount.value;
    t.fld_5820_ns = ns.fld_infirmdep_amount.value;
    t.fld_5824_ns = ns.fld_cpp_emp.value;
    t.fld_5828_ns = ns.fld_cpp_self.value;
    t.fld_5832_ns = ns.fld_ei.value;
    t.fld_5829_ns = ns.fld_5829.value;
    t.fld_5836_ns = ns.fld_pension_inc.value;
    t.fld_5840_ns = ns.fld_caregiver.value;
    t.fld_5844_ns = ns.fld_disability.value;
    t.fld_5848_ns = ns.fld_disability_transfer.value;
    t.fld_5852_ns = ns.fld_studentloan.value;
    t.fld_5856_ns = ns.fld_tuition.value;
    t.fld_5860_ns = ns.fld_5860.value;
    t.fld_5864_ns = ns.fld_spouse_transfer.value;
    t.fld_ME_ns = ns.fld_before_5872.value;
    t.fld_5872_ns = ns.fld_5872.value;
    t.fld_Amt1Sch9_ns = sch9 ? sch9->fld_Line16.value : 0.0;
    t.fld_Amt2Sch9_ns = sch9 ? sch9->fld_347.value : 0.0;
    t.calculatePart3_NS(TaxData_NS_Tax::kRate, TaxData_NS_Tax::kTopRate);
    t.fld_ns_tax = ns.fld_NS_tax.value;
}
