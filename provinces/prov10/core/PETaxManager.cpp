#include "PETaxManager.h"
#include "CWizData_PE.h"
#include "ProvincialFormSlots.h"
#include "TaxData_PE_Sch11.h"
#include "TaxData_PE_Sch2.h"
#include "TaxData_PE_Tax.h"
#include "TaxData_Sch5.h"
#include "TaxData_T1New.h"

PETaxManager::PETaxManager() : CProvincialTaxManager(PROV_PE)
{
    m_formSlots.add(FORM_PE_Tax, m_peTax);
    m_formSlots.add(FORM_PE_Sch2, m_peSch2);
    m_formSlots.add(FORM_PE_Sch11, m_peSch11);
}

// The forms belong to the person's list and the interview data was handed back through
// FreeWizardData: nothing of them is deleted here.
PETaxManager::~PETaxManager() = default;

void PETaxManager::initTaxStairs()
{
    m_taxStairs.clear();
    m_taxStairs.addLevel(0.0, 0.095, 0.0);
    m_taxStairs.addLevel(33328.0, 0.1347, 3166.16);
    m_taxStairs.addLevel(64656.0, 0.166, 7386.04);
    m_taxStairs.addLevel(105000.0, 0.1762, 14083.15);
    m_taxStairs.addLevel(140000.0, 0.19, 20250.15);
}

void PETaxManager::SetTaxReturnDefaultValues(TaxData_T1New*, TaxData_Sch5* sch5)
{
    if (m_peTax)
        m_peTax->fld_bclaimspouseamount = sch5 && sch5->fld_ws_303_apply.isChecked();
}

void PETaxManager::SyncDepSelToSch1(int lineCode, TaxData_T1New* t1)
{
    if (!t1 || !m_peTax)
        return;
    const TaxData_PE_Tax& pe = *m_peTax;
    if (lineCode == 5820) {
        t1->fld_ws5820_1 = pe.fld_5820_dep1.getDepIndex();
        t1->fld_ws5820_2 = pe.fld_5820_dep2.getDepIndex();
        t1->fld_ws5820_3 = pe.fld_5820_dep3.getDepIndex();
    } else if (lineCode == 5840) {
        t1->fld_ws5840_1 = pe.fld_5840_dep1.getDepIndex();
        t1->fld_ws5840_2 = pe.fld_5840_dep2.getDepIndex();
        t1->fld_ws5840_3 = pe.fld_5840_dep3.getDepIndex();
    }
}

ENUMTYPE_FORM PETaxManager::FindRelatedForm1(ENUMTYPE_FORM formId)
{
    switch (formId) {
    case FORM_Sch2: return FORM_PE_Sch2;
    case FORM_Sch11: return FORM_PE_Sch11;
    case FORM_PE_Sch2: return FORM_Sch2;
    case FORM_PE_Sch11: return FORM_Sch11;
    default: return FORM_NONE;
    }
}

CTaxData_Form* PETaxManager::NewWizardData() { return provforms::renewOwned(m_wizData); }

bool PETaxManager::FreeWizardData() { return provforms::freeOwned(m_wizData); }

void PETaxManager::ReadDataFromWizards()
{
    if (!m_wizData || !m_peTax)
        return;
    m_peTax->fld_6342 = m_wizData->m_line63360.value;
    m_peTax->fld_bClaimLowIncCredit = m_wizData->m_claimLowIncomeReduction.isChecked();
    m_peTax->fld_6099 = m_wizData->m_line60999.value;
    m_peTax->fld_6338 = m_wizData->m_line63420.value;
}

void PETaxManager::WriteDataToWizards()
{
    if (!m_wizData || !m_peTax)
        return;
    m_wizData->m_line63360 = m_peTax->fld_6342.value;
    m_wizData->m_claimLowIncomeReduction = m_peTax->fld_bClaimLowIncCredit.isChecked();
    m_wizData->m_line60999 = m_peTax->fld_6099.value;
    m_wizData->m_line63420 = m_peTax->fld_6338.value;
}

int PETaxManager::IsEligibleForElectronicFile() { return 0; }

bool PETaxManager::getProvAmountClaimed(int key, double& out)
{
    out = 0.0;
    if (key == provtax::kKeyTuitionTransferred) {
        out = m_peSch11 ? m_peSch11->fld_20.value : 0.0;
        return true;
    }
    if (key == provtax::kKeyTuitionUnused) {
        if (!m_peSch11)
            return false;
        out = m_peSch11->fld_1;
        return true;
    }
    if (!m_peTax)
        return false;
    const TaxData_PE_Tax& pe = *m_peTax;
    if (key == kKeyUnusedLowIncomeReduction) {
        out = pe.fld_unused_lowinccredit;
        return true;
    }
    if (key == provtax::kKeyAdoption || (key >= provtax::kKeyAdoptionChild1 && key <= provtax::kKeyAdoptionChild6))
        return false;  // the Island has no adoption amount
    provtax::CreditLineAmounts lines;
    lines.basic = pe.fld_base_amount;
    lines.age = pe.fld_age_amount;
    lines.cpp = pe.fld_cpp_emp;
    lines.cppRc269 = pe.fld_cpp_emp_rc269;
    lines.cppSelf = pe.fld_cpp_self;
    lines.eiSelf = pe.fld_5829;
    lines.ei = pe.fld_ei;
    lines.pension = pe.fld_pension_inc;
    lines.disability = pe.fld_disability;
    lines.tuition = pe.fld_tuition;
    return provtax::creditAmountByKey(key, lines, out);
}

bool PETaxManager::getProvAmountClaimed(int key, int& out)
{
    if (key == kKeyLivesInProvince) {
        out = 1;
        return true;
    }
    if (key == kKeyClaimsLowIncomeReduction) {
        out = m_peTax && m_peTax->fld_bClaimLowIncCredit.isChecked() ? 1 : 0;
        return true;
    }
    return false;
}

bool PETaxManager::setProvAmountClaimed(int key, double amount)
{
    if (key != provtax::kKeyTuitionUnused || !m_peSch11)
        return false;
    m_peSch11->fld_1 = amount;
    return true;
}

bool PETaxManager::IsNonRefTaxCreditAllUsed() { return m_peTax && m_peTax->fld_before_AMT >= formkit::kMinAmount; }
