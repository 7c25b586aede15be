#include "NTTaxManager.h"
#include "ProvincialFormSlots.h"
#include "TaxData_NT_Credit.h"
#include "TaxData_NT_Sch11.h"
#include "TaxData_NT_Sch2.h"
#include "TaxData_NT_Tax.h"
#include "TaxData_Sch5.h"
#include "TaxData_T1New.h"

NTTaxManager::NTTaxManager() : CProvincialTaxManager(PROV_NT)
{
    m_formSlots.add(FORM_NT_Tax, m_ntTax);
    m_formSlots.add(FORM_NT_Credit, m_ntCredit);
    m_formSlots.add(FORM_NT_Sch2, m_ntSch2);
    m_formSlots.add(FORM_NT_Sch11, m_ntSch11);
}

// The forms belong to the person's list: nothing of them is deleted here.
NTTaxManager::~NTTaxManager() = default;

void NTTaxManager::initTaxStairs()
{
    m_taxStairs.clear();
    m_taxStairs.addLevel(0.0, 0.059, 0.0);
    m_taxStairs.addLevel(51964.0, 0.086, 3065.88);
    m_taxStairs.addLevel(103930.0, 0.122, 7534.95);
    m_taxStairs.addLevel(168967.0, 0.1405, 15469.47);
}

void NTTaxManager::SetTaxReturnDefaultValues(TaxData_T1New* t1, TaxData_Sch5*)
{
    // A person without a spouse claims the supplement unless told otherwise.
    if (m_ntCredit && t1 && !t1->HasSpouse())
        m_ntCredit->fld_bClaimCostLivingSupplement = true;
}

void NTTaxManager::SyncDepSelToSch1(int lineCode, TaxData_T1New* t1)
{
    if (!t1 || !m_ntTax)
        return;
    const TaxData_NT_Tax& nt = *m_ntTax;
    if (lineCode == 5820) {
        t1->fld_ws5820_1 = nt.fld_5820_dep1.getDepIndex();
        t1->fld_ws5820_2 = nt.fld_5820_dep2.getDepIndex();
        t1->fld_ws5820_3 = nt.fld_5820_dep3.getDepIndex();
    } else if (lineCode == 5840) {
        t1->fld_ws5840_1 = nt.fld_5840_dep1.getDepIndex();
        t1->fld_ws5840_2 = nt.fld_5840_dep2.getDepIndex();
        t1->fld_ws5840_3 = nt.fld_5840_dep3.getDepIndex();
    }
}

ENUMTYPE_FORM NTTaxManager::FindRelatedForm1(ENUMTYPE_FORM formId)
{
    switch (formId) {
    case FORM_Sch2: return FORM_NT_Sch2;
    case FORM_Sch11: return FORM_NT_Sch11;
    case FORM_NT_Sch2: return FORM_Sch2;
    case FORM_NT_Sch11: return FORM_Sch11;
    default: return FORM_NONE;
    }
}

int NTTaxManager::IsEligibleForElectronicFile() { return 0; }

bool NTTaxManager::getProvAmountClaimed(int key, double& out)
{
    out = 0.0;
    if (key == provtax::kKeyTuitionTransferred) {
        out = m_ntSch11 ? m_ntSch11->fld_20.value : 0.0;
        return true;
    }
    if (key == provtax::kKeyTuitionUnused) {
        if (!m_ntSch11)
            return false;
        out = m_ntSch11->fld_1;
        return true;
    }
    if (key == kKeyCostOfLivingCredit) {
        if (!m_ntCredit)
            return false;
        out = m_ntCredit->fld_62460;
        return true;
    }
    if (!m_ntTax || key == provtax::kKeyAdoption
        || (key >= provtax::kKeyAdoptionChild1 && key <= provtax::kKeyAdoptionChild6))
        return false;
    const TaxData_NT_Tax& nt = *m_ntTax;
    provtax::CreditLineAmounts lines;
    lines.basic = nt.fld_base_amount;
    lines.age = nt.fld_age_amount;
    lines.cpp = nt.fld_cpp_emp;
    lines.cppRc269 = nt.fld_cpp_emp_rc269;
    lines.cppSelf = nt.fld_cpp_self;
    lines.eiSelf = nt.fld_5829;
    lines.ei = nt.fld_ei;
    lines.pension = nt.fld_pension_inc;
    lines.disability = nt.fld_disability;
    lines.tuition = nt.fld_tuition;
    return provtax::creditAmountByKey(key, lines, out);
}

bool NTTaxManager::getProvAmountClaimed(int key, int& out)
{
    out = 0;
    if (key != kKeyClaimsSupplement)
        return false;
    out = m_ntCredit && m_ntCredit->fld_bClaimCostLivingSupplement.isChecked() ? 1 : 0;
    return true;
}

bool NTTaxManager::setProvAmountClaimed(int key, double amount)
{
    if (key != provtax::kKeyTuitionUnused || !m_ntSch11)
        return false;
    m_ntSch11->fld_1 = amount;
    return true;
}

bool NTTaxManager::IsNonRefTaxCreditAllUsed() { return m_ntTax && m_ntTax->fld_before_AMT >= formkit::kMinAmount; }
