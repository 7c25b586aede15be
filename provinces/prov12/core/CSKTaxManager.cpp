#include "CSKTaxManager.h"
#include "CWizData_SK.h"
#include "DependantInfoStruct.h"
#include "DependantTexts.h"
#include "ProvincialFormSlots.h"
#include "TaxData_SK_Credit.h"
#include "TaxData_SK_RC360.h"
#include "TaxData_SK_Sch11.h"
#include "TaxData_SK_Sch12.h"
#include "TaxData_SK_Sch2.h"
#include "TaxData_SK_Tax.h"
#include "TaxData_Sch5.h"
#include "TaxData_T1237New.h"
#include "TaxData_T1279.h"
#include "TaxData_T1New.h"

CSKTaxManager::CSKTaxManager() : CProvincialTaxManager(PROV_SK)
{
    m_formSlots.add(FORM_SK_Tax, m_pSKTax);
    m_formSlots.add(FORM_SK_Credit, m_pSKCredit);
    m_formSlots.add(FORM_SK_Sch2, m_pSKSch2);
    m_formSlots.add(FORM_SK_Sch11, m_pSKSch11);
    m_formSlots.add(FORM_SK_Sch12, m_pSKSch12);
    m_formSlots.add(FORM_T1279, m_pT1279);
    m_formSlots.add(FORM_T1237New, m_pT1237);
    m_formSlots.add(FORM_SK_RC360, m_pRC360);
}

// The forms belong to the person's list and the interview data was handed back through
// FreeWizardData: nothing of them is deleted here.
CSKTaxManager::~CSKTaxManager() = default;

void CSKTaxManager::initTaxStairs()
{
    TaxData_SK_Tax::loadTaxStairs(m_taxStairs);
}

void CSKTaxManager::SetTaxReturnDefaultValues(TaxData_T1New*, TaxData_Sch5* sch5)
{
    if (m_pSKTax)
        m_pSKTax->fld_bclaimspouseamount = sch5 && sch5->fld_ws_303_apply.isChecked();
}

void CSKTaxManager::SyncDepInfo(int formId, DependantInfoStruct* deps)
{
    if (formId == FORM_SK_Tax && m_pSKTax && deps)
        m_pSKTax->chartChildren(*deps);
}

void CSKTaxManager::SyncDepSelToSch1(int lineCode, TaxData_T1New* t1)
{
    if (!t1 || !m_pSKTax)
        return;
    const TaxData_SK_Tax& sk = *m_pSKTax;
    if (lineCode == 5820) {
        t1->fld_ws5820_1 = sk.fld_5820_dep1.getDepIndex();
        t1->fld_ws5820_2 = sk.fld_5820_dep2.getDepIndex();
        t1->fld_ws5820_3 = sk.fld_5820_dep3.getDepIndex();
    } else if (lineCode == 5840) {
        t1->fld_ws5840_1 = sk.fld_5840_dep1.getDepIndex();
        t1->fld_ws5840_2 = sk.fld_5840_dep2.getDepIndex();
        t1->fld_ws5840_3 = sk.fld_5840_dep3.getDepIndex();
    }
}

ENUMTYPE_FORM CSKTaxManager::FindRelatedForm1(ENUMTYPE_FORM formId)
{
    switch (formId) {
    case FORM_Sch2: return FORM_SK_Sch2;
    case FORM_Sch11: return FORM_SK_Sch11;
    case FORM_SK_Sch2: return FORM_Sch2;
    case FORM_SK_Sch11: return FORM_Sch11;
    default: return FORM_NONE;
    }
}

CTaxData_Form* CSKTaxManager::NewWizardData()
{
    // The manager owns the interview data: a replaced object would otherwise be lost.
    return provforms::renewOwned(m_pWizData);
}

bool CSKTaxManager::FreeWizardData() { return provforms::freeOwned(m_pWizData); }

void CSKTaxManager::ReadDataFromWizards()
{
    if (!m_pWizData || !m_pSKTax)
        return;
    m_pSKTax->fld_6368 = m_pWizData->wiz_6368.value;
    m_pSKTax->fld_vc_sk = m_pWizData->wiz_vc_sk.value;
    m_pSKTax->fld_vc_fed = m_pWizData->wiz_vc_fed.value;
    m_pSKTax->fld_mineralcredit = m_pWizData->wiz_mineralcredit.value;
}

void CSKTaxManager::WriteDataToWizards()
{
    if (!m_pWizData || !m_pSKTax)
        return;
    m_pWizData->wiz_6368 = m_pSKTax->fld_6368.value;
    m_pWizData->wiz_vc_sk = m_pSKTax->fld_vc_sk.value;
    m_pWizData->wiz_vc_fed = m_pSKTax->fld_vc_fed.value;
    m_pWizData->wiz_mineralcredit = m_pSKTax->fld_mineralcredit.value;
}

// Amounts by key ------------------------------------------------------------------------------

bool CSKTaxManager::getProvAmountClaimed(int key, double& out)
{
    out = 0.0;
    if (key == provtax::kKeyTuitionUnused) {
        if (!m_pSKSch11)
            return false;
        out = m_pSKSch11->fld_1;
        return true;
    }
    // Every other key is an SK428 amount; without SK428 nothing is claimed.
    if (!m_pSKTax)
        return false;
    const TaxData_SK_Tax& sk = *m_pSKTax;
    switch (key) {
    case kKeyChildren: out = sk.fld_5821; return true;
    case kKeySeniorSupplement: out = sk.fld_5822; return true;
    case kKeyChildrenCount: out = sk.fld_6370; return true;
    case kKeyHomeRenovation: out = sk.fld_58340; return true;
    case kKeyHomeRenovationLimit:
        // The schedule's cap less its base: the largest line 5 the person can have.
        out = (sk.isAgeNotUnder65 ? TaxData_SK_Sch12::kCapSenior : TaxData_SK_Sch12::kCap) - TaxData_SK_Sch12::kBase;
        return true;
    case provtax::kKeyAdoption: return false;
    default: break;
    }
    provtax::CreditLineAmounts lines;
    lines.basic = sk.fld_base_amount;
    lines.age = sk.fld_age_amount;
    lines.cpp = sk.fld_cpp_emp;
    lines.cppRc269 = sk.fld_cpp_emp_rc269;
    lines.cppSelf = sk.fld_cpp_self;
    lines.eiSelf = sk.fld_5829;
    lines.ei = sk.fld_ei;
    lines.pension = sk.fld_pension_inc;
    lines.disability = sk.fld_disability;
    lines.tuition = sk.fld_tuition;
    // Saskatchewan has no adoption line: the adoption keys stay unanswered.
    if (key >= provtax::kKeyAdoptionChild1 && key <= provtax::kKeyAdoptionChild6)
        return false;
    return provtax::creditAmountByKey(key, lines, out);
}

bool CSKTaxManager::getProvAmountClaimed(int, int& out)
{
    out = 0;
    return false;
}

bool CSKTaxManager::setProvAmountClaimed(int key, double amount)
{
    if (key != provtax::kKeyTuitionUnused || !m_pSKSch11)
        return false;
    m_pSKSch11->fld_1 = amount;
    return true;
}

bool CSKTaxManager::IsNonRefTaxCreditAllUsed() { return m_pSKTax && m_pSKTax->fld_before_AMT >= formkit::kMinAmount; }
