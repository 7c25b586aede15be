#include "CMBTaxManager.h"
#include "CTaxData_T1299.h"
#include "CTaxData_T4164.h"
#include "CWizData_MB.h"
#include "ProvincialFormSlots.h"
#include "TaxData_MB_428A.h"
#include "TaxData_MB_Credit.h"
#include "TaxData_MB_Sch11.h"
#include "TaxData_MB_Sch2.h"
#include "TaxData_MB_Tax.h"
#include "TaxData_T1005.h"
#include "TaxData_T1241New.h"
#include "TaxData_T1256New.h"
#include "TaxData_T1256_1.h"
#include "TaxData_T1256_2.h"
#include "TaxData_T1294.h"
#include "TaxData_T1New.h"

CMBTaxManager::CMBTaxManager() : CProvincialTaxManager(PROV_MB)
{
    m_formSlots.add(FORM_MB_Tax, m_pMBTax);
    m_formSlots.add(FORM_MB_428A, m_pMB428A);
    m_formSlots.add(FORM_MB_Credit, m_pMBCredit);
    m_formSlots.add(FORM_MB_Sch2, m_pMBSch2);
    m_formSlots.add(FORM_MB_Sch11, m_pMBSch11);
    m_formSlots.add(FORM_T1241New, m_pT1241);
    m_formSlots.add(FORM_T1256New, m_pT1256);
    m_formSlots.add(FORM_T1256_1, m_pT1256_1);
    m_formSlots.add(FORM_T1256_2, m_pT1256_2);
    m_formSlots.add(FORM_T4164, m_pT4164);
    m_formSlots.add(FORM_T1005, m_pT1005);
    m_formSlots.add(FORM_T1294, m_pT1294);
    m_formSlots.add(FORM_T1299, m_pT1299);
}

// The forms belong to the person's list and the interview data was handed back through
// FreeWizardData: nothing of them is deleted here.
CMBTaxManager::~CMBTaxManager() = default;

void CMBTaxManager::initTaxStairs()
{
    m_taxStairs.clear();
    m_taxStairs.addLevel(0.0, 0.108, 0.0);
    m_taxStairs.addLevel(47000.0, 0.1275, 5076.0);
    m_taxStairs.addLevel(100000.0, 0.174, 11833.5);
}

// Forms ---------------------------------------------------------------------------------------

void CMBTaxManager::SetTaxReturnDefaultValues(TaxData_T1New* t1, TaxData_Sch5*)
{
    if (!m_pMBCredit)
        return;
    m_pMBCredit->fld_bClaimPersonCredit = true;
    if (!t1 || !t1->HasSpouse())
        m_pMBCredit->fld_bClaimEduCredit = true;
}

void CMBTaxManager::SyncDepSelToSch1(int line, TaxData_T1New* t1)
{
    if (!t1 || !m_pMBTax)
        return;
    const TaxData_MB_Tax& mb = *m_pMBTax;
    if (line == 5820) {
        const std::vector<int> rows = mb.infirmSelections();
        std::copy(rows.begin(), rows.end(), t1->m_provInfirmDep);
    } else if (line == 5840) {
        const std::vector<int> rows = mb.caregiverSelections();
        std::copy(rows.begin(), rows.end(), t1->m_provCaregiverDep);
    }
}

ENUMTYPE_FORM CMBTaxManager::FindRelatedForm1(ENUMTYPE_FORM formId)
{
    switch (formId) {
    case FORM_Sch2: return FORM_MB_Sch2;
    case FORM_Sch11: return FORM_MB_Sch11;
    case FORM_MB_Sch2: return FORM_Sch2;
    case FORM_MB_Sch11: return FORM_Sch11;
    default: return FORM_NONE;
    }
}

// Interview data ------------------------------------------------------------------------------

CTaxData_Form* CMBTaxManager::NewWizardData()
{
    // The manager owns the interview data: a replaced object would otherwise be lost.
    return provforms::renewOwned(m_pWizData);
}

bool CMBTaxManager::FreeWizardData()
{
    return provforms::freeOwned(m_pWizData);
}

namespace {
// The interview entries and their form fields, in one direction or the other.
template <class To, class From>
void copyValue(To& to, const From& from)
{
    to = from.value;
}
} // namespace

void CMBTaxManager::ReadDataFromWizards()
{
    if (!m_pWizData)
        return;
    const CWizData_MB& w = *m_pWizData;
    if (m_pMBCredit) {
        TaxData_MB_Credit& c = *m_pMBCredit;
        copyValue(c.fld_bClaimPersonCredit, w.wiz_bClaimPersonCredit);
        copyValue(c.fld_6095, w.wiz_6095);
        copyValue(c.fld_6097, w.wiz_6097);
        copyValue(c.fld_6099, w.wiz_6099);
        copyValue(c.fld_bClaimEduCredit, w.wiz_bClaimEduCredit);
        copyValue(c.fld_61120, w.wiz_61120);
        copyValue(c.fld_61140, w.wiz_61140);
    }
    if (m_pMB428A) {
        copyValue(m_pMB428A->fld_60720, w.wiz_60720);
        copyValue(m_pMB428A->fld_60740, w.wiz_60740);
        copyValue(m_pMB428A->fld_60760, w.wiz_60760);
    }
    if (m_pMBTax) {
        copyValue(m_pMBTax->fld_61794, w.wiz_61794);
        copyValue(m_pMBTax->fld_60800, w.wiz_60800);
    }
}

void CMBTaxManager::WriteDataToWizards()
{
    if (!m_pWizData)
        return;
    CWizData_MB& w = *m_pWizData;
    if (m_pMBCredit) {
        const TaxData_MB_Credit& c = *m_pMBCredit;
        copyValue(w.wiz_bClaimPersonCredit, c.fld_bClaimPersonCredit);
        copyValue(w.wiz_6095, c.fld_6095);
        copyValue(w.wiz_6097, c.fld_6097);
        copyValue(w.wiz_6099, c.fld_6099);
        copyValue(w.wiz_bClaimEduCredit, c.fld_bClaimEduCredit);
        copyValue(w.wiz_61120, c.fld_61120);
        copyValue(w.wiz_61140, c.fld_61140);
    }
    if (m_pMB428A) {
        copyValue(w.wiz_60720, m_pMB428A->fld_60720);
        copyValue(w.wiz_60740, m_pMB428A->fld_60740);
        copyValue(w.wiz_60760, m_pMB428A->fld_60760);
    }
    if (m_pMBTax) {
        copyValue(w.wiz_61794, m_pMBTax->fld_61794);
        copyValue(w.wiz_60800, m_pMBTax->fld_60800);
    }
}

// Amounts by key ------------------------------------------------------------------------------

bool CMBTaxManager::getProvAmountClaimed(int key, double& out)
{
    out = 0.0;
    if (key == provtax::kKeyTuitionTransferred) {
        // Answered also without the schedule: nothing transferred.
        if (m_pMBSch11)
            out = m_pMBSch11->fld_20;
        return true;
    }
    if (key == provtax::kKeyTuitionUnused) {
        if (!m_pMBSch11)
            return false;
        out = m_pMBSch11->fld_1;
        return true;
    }
    // Every other key is an MB428 amount; without MB428 nothing is claimed.
    if (!m_pMBTax)
        return false;
    const TaxData_MB_Tax& mb = *m_pMBTax;
    switch (key) {
    case kKeyVolunteerFirefighter: out = mb.fld_5830; return true;
    case kKeyFitness: out = mb.fld_5839; return true;
    case kKeyChildrenArts: out = mb.fld_5841; return true;
    case kKeySearchRescue: out = mb.fld_5845; return true;
    default: break;
    }
    provtax::CreditLineAmounts lines;
    lines.basic = mb.fld_base_amount;
    lines.age = mb.fld_age_amount;
    lines.cpp = mb.fld_cpp_emp;
    lines.cppRc269 = mb.fld_cpp_emp_rc269;
    lines.cppSelf = mb.fld_cpp_self;
    lines.eiSelf = mb.fld_5829;
    lines.ei = mb.fld_ei;
    lines.adoption = mb.fld_adoption;
    lines.pension = mb.fld_pension_inc;
    lines.disability = mb.fld_disability;
    lines.tuition = mb.fld_tuition;
    lines.adoptionSheet = &mb.fld_ws58330;
    return provtax::creditAmountByKey(key, lines, out);
}

bool CMBTaxManager::getProvAmountClaimed(int key, int& out)
{
    if (key == kKeyAgreed612001) {
        out = 0;
        return true;
    }
    if (key != kKeySocialAssistance && key != kKeyClaimsPersonalCredit && key != kKeyClaimsEducationCredit)
        return false;
    out = 0;
    // Without MB479 nothing is claimed and no assistance recorded.
    if (!m_pMBCredit)
        return true;
    const TaxData_MB_Credit& c = *m_pMBCredit;
    if (key == kKeySocialAssistance)
        out = c.m_bSocialAssistance ? 1 : 0;
    else if (key == kKeyClaimsPersonalCredit)
        out = c.fld_bClaimPersonCredit.isChecked() ? 1 : 0;
    else
        out = c.fld_bClaimEduCredit.isChecked() ? 1 : 0;
    return true;
}

bool CMBTaxManager::getProvAmountClaimed(int key, CString& out)
{
    out = CString();
    if (key != kKeySeparateResidenceAddress)
        return false;
    if (m_pMBCredit)
        out = m_pMBCredit->fld_6089.value;
    return true;
}

bool CMBTaxManager::setProvAmountClaimed(int key, double amount)
{
    if (key != provtax::kKeyTuitionUnused || !m_pMBSch11)
        return false;
    m_pMBSch11->fld_1 = amount;
    return true;
}
