#include "CBCTaxManager.h"
#include "CTaxData_BCFIN_542.h"
#include "CTaxData_BC_T1014.h"
#include "CTaxData_BC_T1014_1.h"
#include "CTaxData_T1231.h"
#include "CWizData_BC.h"
#include "ProvincialFormSlots.h"
#include "TaxData_BC_Credit.h"
#include "TaxData_BC_Sch11.h"
#include "TaxData_BC_Sch12.h"
#include "TaxData_BC_Sch2.h"
#include "TaxData_BC_Tax.h"
#include "TaxData_T1014_2.h"
#include "TaxData_T1356.h"


CBCTaxManager::CBCTaxManager() : CProvincialTaxManager(PROV_BC)
{
    m_formSlots.add(FORM_BC_Tax, m_pBCTax);
    m_formSlots.add(FORM_BC_Credit, m_pBCCredit);
    m_formSlots.add(FORM_BC_Sch2, m_pBCSch2);
    m_formSlots.add(FORM_BC_Sch11, m_pBCSch11);
    m_formSlots.add(FORM_T1231, m_pT1231);
    m_formSlots.add(FORM_BCFIN_542, m_pBCFIN542);
    m_formSlots.add(FORM_BC_T1014, m_pBCT1014);
    m_formSlots.add(FORM_BC_T1014_1, m_pBCT1014_1);
    m_formSlots.add(FORM_BC_Sch12, m_pBCSch12);
    m_formSlots.add(FORM_T1014_2, m_pT1014_2);
    m_formSlots.add(FORM_T1356, m_pT1356);
}

// The forms belong to the person's list and the interview data was handed back through
// FreeWizardData: nothing of them is deleted here.
CBCTaxManager::~CBCTaxManager() = default;

void CBCTaxManager::initTaxStairs()
{
    // The taxes on the thresholds are the published figures, not recomputed.
    m_taxStairs.clear();
    m_taxStairs.addLevel(0.0, 0.0506, 0.0);
    m_taxStairs.addLevel(49279.0, 0.077, 2493.52);
    m_taxStairs.addLevel(98560.0, 0.105, 6288.15);
    m_taxStairs.addLevel(113158.0, 0.1229, 7820.94);
    m_taxStairs.addLevel(137407.0, 0.147, 10801.15);
    m_taxStairs.addLevel(186306.0, 0.168, 17989.3);
    m_taxStairs.addLevel(259829.0, 0.205, 30341.16);
}

// Forms ---------------------------------------------------------------------------------------

ENUMTYPE_FORM CBCTaxManager::FindRelatedForm1(ENUMTYPE_FORM formId)
{
    switch (formId) {
    case FORM_Sch2: return FORM_BC_Sch2;
    case FORM_Sch11: return FORM_BC_Sch11;
    case FORM_BC_Sch2: return FORM_Sch2;
    case FORM_BC_Sch11: return FORM_Sch11;
    default: return FORM_NONE;
    }
}

// Interview data ------------------------------------------------------------------------------

CTaxData_Form* CBCTaxManager::NewWizardData()
{
    // The manager owns the interview data: a replaced object would otherwise be lost.
    return provforms::renewOwned(m_pWizData);
}

bool CBCTaxManager::FreeWizardData()
{
    return provforms::freeOwned(m_pWizData);
}

void CBCTaxManager::ReadDataFromWizards()
{
    if (!m_pWizData)
        return;
    if (m_pBCCredit) {
        m_pBCCredit->fld_60490.value = m_pWizData->wiz_60490;
        m_pBCCredit->fld_UnusedVC.value = m_pWizData->wiz_UnusedVC;
        m_pBCCredit->fld_6051.value = m_pWizData->wiz_6051;
    }
    if (m_pBCTax) {
        m_pBCTax->fld_6040.value = m_pWizData->wiz_6040;
        m_pBCTax->fld_6045.value = m_pWizData->wiz_6045;
        m_pBCTax->fld_6047.value = m_pWizData->wiz_6047;
    }
}

void CBCTaxManager::WriteDataToWizards()
{
    if (!m_pWizData)
        return;
    if (m_pBCCredit) {
        m_pWizData->wiz_60490.value = m_pBCCredit->fld_60490;
        m_pWizData->wiz_UnusedVC.value = m_pBCCredit->fld_UnusedVC;
        m_pWizData->wiz_6051.value = m_pBCCredit->fld_6051;
    }
    if (m_pBCTax) {
        m_pWizData->wiz_6040.value = m_pBCTax->fld_6040;
        m_pWizData->wiz_6045.value = m_pBCTax->fld_6045;
        m_pWizData->wiz_6047.value = m_pBCTax->fld_6047;
    }
}

// Amounts by key ------------------------------------------------------------------------------

bool CBCTaxManager::getProvAmountClaimed(int key, double& out)
{
    out = 0.0;
    if (key == provtax::kKeyTuitionTransferred) {
        // Answered also without the schedule: nothing transferred.
        if (m_pBCSch11)
            out = m_pBCSch11->fld_59200;
        return true;
    }
    if (key == provtax::kKeyTuitionUnused) {
        if (!m_pBCSch11)
            return false;
        out = m_pBCSch11->fld_1;
        return true;
    }
    // Every other key is a BC428 amount; without BC428 nothing is claimed.
    if (!m_pBCTax)
        return false;
    const TaxData_BC_Tax& bc = *m_pBCTax;
    provtax::CreditLineAmounts lines;
    lines.basic = bc.fld_base_amount;
    lines.age = bc.fld_age_amount;
    lines.cpp = bc.fld_cpp_emp;
    lines.cppRc269 = bc.fld_cpp_emp_rc269;
    lines.cppSelf = bc.fld_cpp_self;
    lines.eiSelf = bc.fld_5829;
    lines.ei = bc.fld_ei;
    lines.adoption = bc.fld_adoption;
    lines.pension = bc.fld_pension_inc;
    lines.disability = bc.fld_disability;
    lines.tuition = bc.fld_tuition;
    lines.adoptionSheet = &bc.fld_ws58330;
    return provtax::creditAmountByKey(key, lines, out);
}

bool CBCTaxManager::getProvAmountClaimed(int, int& out)
{
    out = 0;
    return false;
}

bool CBCTaxManager::setProvAmountClaimed(int key, double amount)
{
    if (key != provtax::kKeyTuitionUnused || !m_pBCSch11)
        return false;
    m_pBCSch11->fld_1 = amount;
    return true;
}
