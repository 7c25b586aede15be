#include "NBTaxManager.h"
#include "CWizData_NB.h"
#include "ProvincialFormSlots.h"
#include "ProvincialTaxHelpers.h"
#include "TaxData_NB_Sch11.h"
#include "TaxData_NB_Sch12.h"
#include "TaxData_NB_Sch2.h"
#include "TaxData_NB_Tax.h"
#include "TaxData_Sch5.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1258New.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"
#include "TaxData_T2203.h"

NBTaxManager::NBTaxManager() : CProvincialTaxManager(PROV_NB)
{
    m_formSlots.add(FORM_NB_Tax, m_pNBTax);
    m_formSlots.add(FORM_NB_Sch2, m_pNBSch2);
    m_formSlots.add(FORM_NB_Sch11, m_pNBSch11);
    m_formSlots.add(FORM_T1258New, m_pT1258);
    m_formSlots.add(FORM_NB_Sch12, m_pNBSch12);
}

// The forms belong to the person's list and the interview data was handed back through
// FreeWizardData: nothing of them is deleted here.
NBTaxManager::~NBTaxManager() = default;

void NBTaxManager::initTaxStairs()
{
    m_taxStairs.clear();
    m_taxStairs.addLevel(0.0, 0.094, 0.0);
    m_taxStairs.addLevel(51306.0, 0.14, 4822.76);
    m_taxStairs.addLevel(102614.0, 0.16, 12005.88);
    m_taxStairs.addLevel(190060.0, 0.195, 25997.24);
}

void NBTaxManager::SetTaxReturnDefaultValues(TaxData_T1New*, TaxData_Sch5*) {}

void NBTaxManager::SyncDepSelToSch1(int lineCode, TaxData_T1New* t1)
{
    if (!t1 || !m_pNBTax)
        return;
    const TaxData_NB_Tax& nb = *m_pNBTax;
    if (lineCode == 5820) {
        t1->fld_ws5820_1 = nb.fld_5820_dep1.getDepIndex();
        t1->fld_ws5820_2 = nb.fld_5820_dep2.getDepIndex();
        t1->fld_ws5820_3 = nb.fld_5820_dep3.getDepIndex();
    } else if (lineCode == 5840) {
        t1->fld_ws5840_1 = nb.fld_5840_dep1.getDepIndex();
        t1->fld_ws5840_2 = nb.fld_5840_dep2.getDepIndex();
        t1->fld_ws5840_3 = nb.fld_5840_dep3.getDepIndex();
    }
}

ENUMTYPE_FORM NBTaxManager::FindRelatedForm1(ENUMTYPE_FORM formId)
{
    switch (formId) {
    case FORM_Sch2: return FORM_NB_Sch2;
    case FORM_Sch11: return FORM_NB_Sch11;
    case FORM_NB_Sch2: return FORM_Sch2;
    case FORM_NB_Sch11: return FORM_Sch11;
    default: return FORM_NONE;
    }
}

CTaxData_Form* NBTaxManager::NewWizardData()
{
    // The manager owns the interview data: a replaced object would otherwise be lost.
    return provforms::renewOwned(m_pWizData);
}

bool NBTaxManager::FreeWizardData() { return provforms::freeOwned(m_pWizData); }

void NBTaxManager::ReadDataFromWizards()
{
    if (!m_pWizData || !m_pNBTax)
        return;
    TaxData_NB_Tax& nb = *m_pNBTax;
    nb.fld_6156.value = m_pWizData->wiz_6156;
    nb.fld_bClaimLowIncCredit = m_pWizData->wiz_claimLowIncome.isChecked();
    nb.fld_6155.value = m_pWizData->wiz_6155;
    nb.fld_6167.value = m_pWizData->wiz_6167;
}

void NBTaxManager::WriteDataToWizards()
{
    if (!m_pWizData || !m_pNBTax)
        return;
    const TaxData_NB_Tax& nb = *m_pNBTax;
    m_pWizData->wiz_6156.value = nb.fld_6156;
    m_pWizData->wiz_claimLowIncome = nb.fld_bClaimLowIncCredit.isChecked();
    m_pWizData->wiz_6155.value = nb.fld_6155;
    m_pWizData->wiz_6167.value = nb.fld_6167;
}

void NBTaxManager::ExchangeCoupledInfoAfterCalcTaxableIncome(CProvincialTaxManager*) {}

bool NBTaxManager::getProvAmountClaimed(int key, double& out)
{
    out = 0.0;
    if (key == provtax::kKeyTuitionTransferred) {
        out = m_pNBSch11 ? m_pNBSch11->fld_59200.value : 0.0;
        return true;
    }
    if (key == provtax::kKeyTuitionUnused) {
        if (!m_pNBSch11)
            return false;
        out = m_pNBSch11->fld_1;
        return true;
    }
    if (!m_pNBTax)
        return false;
    const TaxData_NB_Tax& nb = *m_pNBTax;
    if (key == kKeyUnusedLowIncomeReduction) {
        out = nb.fld_unused_lowinccredit;
        return true;
    }
    // New Brunswick has no adoption amount: those codes are not answered.
    if (key == provtax::kKeyAdoption || (key >= provtax::kKeyAdoptionChild1 && key <= provtax::kKeyAdoptionChild6))
        return false;
    provtax::CreditLineAmounts lines;
    lines.basic = nb.fld_base_amount;
    lines.age = nb.fld_age_amount;
    lines.cpp = nb.fld_cpp_emp;
    lines.cppRc269 = nb.fld_cpp_emp_rc269;
    lines.cppSelf = nb.fld_cpp_self;
    lines.eiSelf = nb.fld_5829;
    lines.ei = nb.fld_ei;
    lines.pension = nb.fld_pension_inc;
    lines.disability = nb.fld_disability;
    lines.tuition = nb.fld_tuition;
    return provtax::creditAmountByKey(key, lines, out);
}

bool NBTaxManager::getProvAmountClaimed(int key, int& out)
{
    out = 0;
    if (key != kKeyClaimsLowIncomeReduction || !m_pNBTax)
        return false;
    out = m_pNBTax->fld_bClaimLowIncCredit.isChecked() ? 1 : 0;
    return true;
}

bool NBTaxManager::setProvAmountClaimed(int key, double amount)
{
    if (key != provtax::kKeyTuitionUnused || !m_pNBSch11)
        return false;
    m_pNBSch11->fld_1 = amount;
    return true;
}

bool NBTaxManager::IsNonRefTaxCreditAllUsed() { return m_pNBTax && m_pNBTax->fld_before_AMT >= formkit::kMinAmount; }

void NBTaxManager::UpdateT1KST2203(TaxData_T1KSNew* summary, TaxData_T2203* t2203, TaxData_Sch5* sch5,
                                   TaxData_Sch9* sch9)
{
    if (summary) {
        TaxData_T1KSNew& k = *summary;
        if (m_pNBTax) {
            const TaxData_NB_Tax& nb = *m_pNBTax;
            provtax::SummaryCreditLines l;
            l.basic = nb.fld_base_amount;
            l.age = nb.fld_age_amount;
            l.spouse = nb.fld_spouse_amount;
            l.eligibleDependant = nb.fld_dep_amount;
            l.cpp = nb.fld_cpp_emp;
            l.cppSelf = nb.fld_cpp_self;
            l.ei = nb.fld_ei;
            l.eiSelf = nb.fld_5829;
            l.pension = nb.fld_pension_inc;
            l.disability = nb.fld_disability;
            l.disabilityTransfer = nb.fld_disability_transfer;
            l.studentLoan = nb.fld_studentloan;
            l.tuition = nb.fld_tuition;
            l.tuitionChild = nb.fld_58600;
            l.spouseTransfer = nb.fld_spouse_transfer;
            l.medical = nb.fld_medexpense;
            l.medicalOther = nb.fld_5872;
            l.medicalAllowed = nb.fld_5876;
            l.total = nb.fld_5880;
            l.atRate = nb.fld_5884;
            l.donations = nb.fld_5896;
            l.credits = nb.fld_6150;
            provtax::fillSummaryCreditLines(k, l);
            k.fld_5820 = nb.fld_infirmdep_amount.value;
            k.fld_5840 = nb.fld_caregiver.value;
            k.fld_5860 = nb.fld_58600.value;
        }
        if (m_pNBSch2) {
            k.fld_5901 = 0.0;
            k.fld_5902 = m_pNBSch2->fld_1.value;
            k.fld_5903 = 0.0;
            k.fld_5905 = m_pNBSch2->fld_2.value;
            k.fld_5907 = m_pNBSch2->fld_3.value;
            k.fld_5909 = 0.0;
            k.fld_5912 = m_pNBSch2->fld_59120.value;
        }
        if (m_pNBSch11) {
            for (CFloatField* f : {&k.fld_5914, &k.fld_5916, &k.fld_5918, &k.fld_5920})
                f->value = 0.0;
            k.fld_Tuition_Unused_Prov = m_pNBSch11->fld_CarryOver.value;
        } else {
            k.fld_Tuition_Unused_Prov = 0.0;
        }
    }

    if (!t2203 || !m_pNBTax)
        return;
    const TaxData_NB_Tax& nb = *m_pNBTax;
    TaxData_T2203& t = *t2203;
    t.fld_5804_nb = nb.fld_base_amount.value;
    t.fld_5808_nb = nb.fld_age_amount.value;
    t.fld_5812_nb = nb.fld_spouse_amount.value;
    t.fld_5612_s2 = sch5 ? sch5->fld_eqspouse_netincome.value : 0.0;
    t.fld_5816_nb = nb.fld_dep_amount.value;
    t.fld_5820_nb = nb.fld_infirmdep_amount.value;
    t.fld_5824_nb = nb.fld_cpp_emp.value;
    t.fld_5828_nb = nb.fld_cpp_self.value;
    t.fld_5832_nb = nb.fld_ei.value;
    t.fld_5829_nb = nb.fld_5829.value;
    t.fld_5836_nb = nb.fld_pension_inc.value;
    t.fld_5840_nb = nb.fld_caregiver.value;
    t.fld_5844_nb = nb.fld_disability.value;
    t.fld_5848_nb = nb.fld_disability_transfer.value;
    t.fld_5852_nb = nb.fld_studentloan.value;
    t.fld_5856_nb = nb.fld_tuition.value;
    t.fld_5860_nb = nb.fld_58600.value;
    t.fld_5864_nb = nb.fld_spouse_transfer.value;
    t.fld_ME_nb = nb.fld_before_5872.value;
    t.fld_5872_nb = nb.fld_5872.value;
    t.fld_Amt1Sch9_nb = sch9 ? sch9->fld_Line16.value : 0.0;
    t.fld_Amt2Sch9_nb = sch9 ? sch9->fld_347.value : 0.0;
    t.calculatePart3_NB(TaxData_NB_Tax::kRate, TaxData_NB_Tax::kDonationTopRate);
    t.fld_nb_tax = nb.fld_nbtax.value;
}
