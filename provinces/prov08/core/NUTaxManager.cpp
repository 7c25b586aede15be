#include "NUTaxManager.h"
#include "CTaxData_T1317.h"
#include "ProvincialFormSlots.h"
#include "TaxData_NU_Credit.h"
#include "TaxData_NU_Sch11.h"
#include "TaxData_NU_Sch2.h"
#include "TaxData_NU_Tax.h"
#include "TaxData_Sch5.h"
#include "TaxData_T1New.h"

NUTaxManager::NUTaxManager() : CProvincialTaxManager(PROV_NU)
{
    m_formSlots.add(FORM_NU_Tax, m_nuTax);
    m_formSlots.add(FORM_NU_Credit, m_nuCredit);
    m_formSlots.add(FORM_NU_Sch2, m_nuSch2);
    m_formSlots.add(FORM_NU_Sch11, m_nuSch11);
    m_formSlots.add(FORM_T1317, m_t1317);
}

// The forms belong to the person's list: nothing of them is deleted here.
NUTaxManager::~NUTaxManager() = default;

// The thresholds follow from the taxes on them: 2188.28 = 54707 x 4 %,
// 6017.70 = 2188.28 + (109413 - 54707) x 7 %, 12179.82 = 6017.70 + (177881 - 109413) x 9 %.
void NUTaxManager::initTaxStairs()
{
    m_taxStairs.clear();
    m_taxStairs.addLevel(0.0, 0.04, 0.0);
    m_taxStairs.addLevel(54707.0, 0.07, 2188.28);
    m_taxStairs.addLevel(109413.0, 0.09, 6017.70);
    m_taxStairs.addLevel(177881.0, 0.115, 12179.82);
}

void NUTaxManager::SetTaxReturnDefaultValues(TaxData_T1New*, TaxData_Sch5* sch5)
{
    if (m_nuTax)
        m_nuTax->fld_bclaimspouseamount = sch5 && sch5->fld_ws_303_apply.isChecked();
}

void NUTaxManager::SyncDepSelToSch1(int lineCode, TaxData_T1New* t1)
{
    if (!t1 || !m_nuTax)
        return;
    const TaxData_NU_Tax& nu = *m_nuTax;
    if (lineCode == 5820) {
        t1->fld_ws5820_1 = nu.fld_5820_dep1.getDepIndex();
        t1->fld_ws5820_2 = nu.fld_5820_dep2.getDepIndex();
        t1->fld_ws5820_3 = nu.fld_5820_dep3.getDepIndex();
    } else if (lineCode == 5840) {
        t1->fld_ws5840_1 = nu.fld_5840_dep1.getDepIndex();
        t1->fld_ws5840_2 = nu.fld_5840_dep2.getDepIndex();
        t1->fld_ws5840_3 = nu.fld_5840_dep3.getDepIndex();
    }
}

ENUMTYPE_FORM NUTaxManager::FindRelatedForm1(ENUMTYPE_FORM formId)
{
    switch (formId) {
    case FORM_Sch2: return FORM_NU_Sch2;
    case FORM_Sch11: return FORM_NU_Sch11;
    case FORM_NU_Sch2: return FORM_Sch2;
    case FORM_NU_Sch11: return FORM_Sch11;
    default: return FORM_NONE;
    }
}

int NUTaxManager::IsEligibleForElectronicFile() { return 0; }

bool NUTaxManager::getProvAmountClaimed(int key, double& out)
{
    out = 0.0;
    if (key == provtax::kKeyTuitionTransferred) {
        out = m_nuSch11 ? m_nuSch11->fld_20.value : 0.0;
        return true;
    }
    if (key == provtax::kKeyTuitionUnused) {
        if (!m_nuSch11)
            return false;
        out = m_nuSch11->fld_1;
        return true;
    }
    if (!m_nuTax || key == provtax::kKeyAdoption
        || (key >= provtax::kKeyAdoptionChild1 && key <= provtax::kKeyAdoptionChild6))
        return false;
    const TaxData_NU_Tax& nu = *m_nuTax;
    if (key == kKeyYoungChildren) {
        out = nu.fld_YoungChild_Amt;
        return true;
    }
    provtax::CreditLineAmounts lines;
    lines.basic = nu.fld_base_amount;
    lines.age = nu.fld_age_amount;
    lines.cpp = nu.fld_cpp_emp;
    lines.cppRc269 = nu.fld_cpp_emp_rc269;
    lines.cppSelf = nu.fld_cpp_self;
    lines.eiSelf = nu.fld_5829;
    lines.ei = nu.fld_ei;
    lines.pension = nu.fld_pension_inc;
    lines.disability = nu.fld_disability;
    lines.tuition = nu.fld_tuition;
    return provtax::creditAmountByKey(key, lines, out);
}

bool NUTaxManager::getProvAmountClaimed(int, int& out)
{
    out = 0;
    return false;
}

bool NUTaxManager::setProvAmountClaimed(int key, double amount)
{
    if (key != provtax::kKeyTuitionUnused || !m_nuSch11)
        return false;
    m_nuSch11->fld_1 = amount;
    return true;
}

bool NUTaxManager::IsNonRefTaxCreditAllUsed() { return m_nuTax && m_nuTax->fld_before_AMT >= formkit::kMinAmount; }
