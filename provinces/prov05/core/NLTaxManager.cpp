#include "NLTaxManager.h"
#include "CTaxData_T1129.h"
#include "CTaxData_T1272.h"
#include "CWizData_NL.h"
#include "ProvincialFormSlots.h"
#include "ProvincialTaxHelpers.h"
#include "TaxData_NL_Credit.h"
#include "TaxData_NL_Sch11.h"
#include "TaxData_NL_Sch2.h"
#include "TaxData_NL_Tax.h"
#include "TaxData_Sch5.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1297.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"
#include "TaxData_T2203.h"

NLTaxManager::NLTaxManager() : CProvincialTaxManager(PROV_NL)
{
    m_formSlots.add(FORM_NL_Tax, m_pNLTax);
    m_formSlots.add(FORM_NL_Sch2, m_pNLSch2);
    m_formSlots.add(FORM_NL_Sch11, m_pNLSch11);
    m_formSlots.add(FORM_T1272, m_pT1272);
    m_formSlots.add(FORM_T1129, m_pT1129);
    m_formSlots.add(FORM_T1297, m_pT1297);
    m_formSlots.add(FORM_NL_Credit, m_pNLCredit);
}

// The forms belong to the person's list and the interview data was handed back through
// FreeWizardData: nothing of them is deleted here.
NLTaxManager::~NLTaxManager() = default;

void NLTaxManager::initTaxStairs()
{
    m_taxStairs.clear();
    m_taxStairs.addLevel(0.0, 0.087, 0.0);
    m_taxStairs.addLevel(44192.0, 0.145, 3844.70);
    m_taxStairs.addLevel(88382.0, 0.158, 10252.25);
    m_taxStairs.addLevel(157792.0, 0.178, 21219.03);
    m_taxStairs.addLevel(220910.0, 0.198, 32454.04);
    m_taxStairs.addLevel(282214.0, 0.208, 44592.23);
    m_taxStairs.addLevel(564429.0, 0.213, 103292.95);
    m_taxStairs.addLevel(1128858.0, 0.218, 223516.33);
}

void NLTaxManager::SetTaxReturnDefaultValues(TaxData_T1New*, TaxData_Sch5*) {}

void NLTaxManager::SyncDepSelToSch1(int lineCode, TaxData_T1New* t1)
{
    if (!t1 || !m_pNLTax)
        return;
    const TaxData_NL_Tax& nl = *m_pNLTax;
    if (lineCode == 5820) {
        t1->fld_ws5820_1 = nl.fld_5820_dep1.getDepIndex();
        t1->fld_ws5820_2 = nl.fld_5820_dep2.getDepIndex();
        t1->fld_ws5820_3 = nl.fld_5820_dep3.getDepIndex();
    } else if (lineCode == 5840) {
        t1->fld_ws5840_1 = nl.fld_5840_dep1.getDepIndex();
        t1->fld_ws5840_2 = nl.fld_5840_dep2.getDepIndex();
        t1->fld_ws5840_3 = nl.fld_5840_dep3.getDepIndex();
    }
}

ENUMTYPE_FORM NLTaxManager::FindRelatedForm1(ENUMTYPE_FORM formId)
{
    switch (formId) {
    case FORM_Sch2: return FORM_NL_Sch2;
    case FORM_Sch11: return FORM_NL_Sch11;
    case FORM_NL_Sch2: return FORM_Sch2;
    case FORM_NL_Sch11: return FORM_Sch11;
    default: return FORM_NONE;
    }
}

CTaxData_Form* NLTaxManager::NewWizardData()
{
    // The manager owns the interview data: a replaced object would otherwise be lost.
    return provforms::renewOwned(m_pWizData);
}

bool NLTaxManager::FreeWizardData() { return provforms::freeOwned(m_pWizData); }

void NLTaxManager::ReadDataFromWizards()
{
    if (m_pWizData && m_pNLTax)
        m_pNLTax->fld_6175 = m_pWizData->wiz_6175.value;
}

void NLTaxManager::WriteDataToWizards()
{
    if (m_pWizData && m_pNLTax)
        m_pWizData->wiz_6175 = m_pNLTax->fld_6175.value;
}

bool NLTaxManager::getProvAmountClaimed(int key, double& out)
{
    out = 0.0;
    switch (key) {
    case provtax::kKeyTuitionTransferred:
        out = m_pNLSch11 ? m_pNLSch11->fld_20.value : 0.0;
        return true;
    case provtax::kKeyTuitionUnused:
        if (!m_pNLSch11)
            return false;
        out = m_pNLSch11->fld_1;
        return true;
    case kKeyPhysicalActivity:
        if (!m_pNLCredit)
            return false;
        out = m_pNLCredit->fld_62000;
        return true;
    default: break;
    }
    if (!m_pNLTax)
        return false;
    const TaxData_NL_Tax& nl = *m_pNLTax;
    switch (key) {
    case kKeyFirefighter: out = nl.fld_5830; return true;
    case kKeySearchRescue: out = nl.fld_58316; return true;
    case kKeyChildCare: out = nl.fld_58320; return true;
    case kKeyUnusedLowIncomeReduction: out = nl.fld_temp85; return true;
    default: break;
    }
    provtax::CreditLineAmounts lines;
    lines.basic = nl.fld_base_amount;
    lines.age = nl.fld_age_amount;
    lines.cpp = nl.fld_cpp_emp;
    lines.cppRc269 = nl.fld_cpp_emp_rc269;
    lines.cppSelf = nl.fld_cpp_self;
    lines.eiSelf = nl.fld_5829;
    lines.ei = nl.fld_ei;
    lines.adoption = nl.fld_adoption_exp;
    lines.pension = nl.fld_pension_inc;
    lines.disability = nl.fld_disability;
    lines.tuition = nl.fld_tuition;
    lines.adoptionSheet = &nl.fld_ws58330;
    return provtax::creditAmountByKey(key, lines, out);
}

bool NLTaxManager::setProvAmountClaimed(int key, double amount)
{
    if (key != provtax::kKeyTuitionUnused || !m_pNLSch11)
        return false;
    m_pNLSch11->fld_1 = amount;
    return true;
}

bool NLTaxManager::IsNonRefTaxCreditAllUsed() { return m_pNLTax && m_pNLTax->fld_before_AMT >= formkit::kMinAmount; }

void NLTaxManager::UpdateT1KST2203(TaxData_T1KSNew* summary, TaxData_T2203* t2203, TaxData_Sch5* sch5,
                                   TaxData_Sch9* sch9)
{
    if (summary) {
        TaxData_T1KSNew& k = *summary;
        if (m_pNLTax) {
            const TaxData_NL_Tax& nl = *m_pNLTax;
            provtax::SummaryCreditLines l;
            l.basic = nl.fld_base_amount;
            l.age = nl.fld_age_amount;
            l.spouse = nl.fld_spouse_amount;
            l.eligibleDependant = nl.fld_dep_amount;
            l.cpp = nl.fld_cpp_emp;
            l.cppSelf = nl.fld_cpp_self;
            l.ei = nl.fld_ei;
            l.eiSelf = nl.fld_5829;
            l.pension = nl.fld_pension_inc;
            l.disability = nl.fld_disability;
            l.disabilityTransfer = nl.fld_disability_transfer;
            l.studentLoan = nl.fld_studentloan;
            l.tuition = nl.fld_tuition;
            l.tuitionChild = nl.fld_5860;
            l.spouseTransfer = nl.fld_spouse_transfer;
            l.medical = nl.fld_medexpense;
            l.medicalOther = nl.fld_5872;
            l.medicalAllowed = nl.fld_5876;
            l.total = nl.fld_5880;
            l.atRate = nl.fld_5884;
            l.donations = nl.fld_35;
            l.credits = nl.fld_6150;
            provtax::fillSummaryCreditLines(k, l);
            k.fld_5820 = nl.fld_infirmdep_amount.value;
            k.fld_5840 = nl.fld_caregiver.value;
            k.fld_5860 = nl.fld_5860.value;
            k.fld_6175 = nl.fld_6175.value;
            for (CFloatField* f : {&k.fld_6177, &k.fld_6178, &k.fld_6179, &k.fld_6180})
                f->value = 0.0;
        }
        if (m_pNLSch2) {
            k.fld_5901 = 0.0;
            k.fld_5902 = m_pNLSch2->fld_1.value;
            k.fld_5903 = 0.0;
            k.fld_5905 = m_pNLSch2->fld_2.value;
            k.fld_5907 = m_pNLSch2->fld_3.value;
            k.fld_5909 = m_pNLSch2->fld_4.value;
            k.fld_5912 = m_pNLSch2->fld_59120.value;
        }
        if (m_pNLSch11) {
            k.fld_5914 = m_pNLSch11->fld_2.value;
            k.fld_5916 = m_pNLSch11->fld_3.value;
            k.fld_5918 = m_pNLSch11->fld_4.value;
            k.fld_5920 = m_pNLSch11->fld_20.value;
            k.fld_Tuition_Unused_Prov = m_pNLSch11->fld_21.value;
        } else {
            k.fld_Tuition_Unused_Prov = 0.0;
        }
    }

    if (!t2203 || !m_pNLTax)
        return;
    const TaxData_NL_Tax& nl = *m_pNLTax;
    TaxData_T2203& t = *t2203;
    t.fld_5804_nl = nl.fld_base_amount.value;
    t.fld_5808_nl = nl.fld_age_amount.value;
    t.fld_5812_nl = nl.fld_spouse_amount.value;
    t.fld_5612_s1 = sch5 ? sch5->fld_eqspouse_netincome.value : 0.0;
    t.fld_5816_nl = nl.fld_dep_amount.value;
    t.fld_5820_nl = nl.fld_infirmdep_amount.value;
    t.fld_5824_nl = nl.fld_cpp_emp.value;
    t.fld_5828_nl = nl.fld_cpp_self.value;
    t.fld_5832_nl = nl.fld_ei.value;
    t.fld_5829_nl = nl.fld_5829.value;
    t.fld_5830_nl = nl.fld_5830.value;
    t.fld_58316_nl = nl.fld_58316.value;
    t.fld_5831_nl = nl.fld_58320.value;
    t.fld_5833_nl = nl.fld_adoption_exp.value;
    t.fld_5836_nl = nl.fld_pension_inc.value;
    t.fld_5840_nl = nl.fld_caregiver.value;
    t.fld_5844_nl = nl.fld_disability.value;
    t.fld_5848_nl = nl.fld_disability_transfer.value;
    t.fld_5852_nl = nl.fld_studentloan.value;
    t.fld_5856_nl = nl.fld_tuition.value;
    t.fld_5860_nl = nl.fld_5860.value;
    t.fld_5864_nl = nl.fld_spouse_transfer.value;
    t.fld_ME_nl = nl.fld_27.value;
    t.fld_5872_nl = nl.fld_5872.value;
    t.fld_Amt1Sch9_nl = sch9 ? sch9->fld_Line16.value : 0.0;
    t.fld_Amt2Sch9_nl = sch9 ? sch9->fld_347.value : 0.0;
    t.calculatePart3_NL(TaxData_NL_Tax::kRate, TaxData_NL_Tax::kTopRate);
    t.fld_nl_tax = nl.fld_NL_tax.value;
}
