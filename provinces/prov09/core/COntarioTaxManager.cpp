#include "COntarioTaxManager.h"
#include "CTaxData_T1219ON.h"
#include "CTaxData_T1221.h"
#include "CWizData_Ontario.h"
#include "TaxData_ON428_A.h"
#include "TaxData_ON479_A.h"
#include "TaxData_ON_BEN.h"
#include "TaxData_ON_Credit.h"
#include "TaxData_ON_Sch11.h"
#include "TaxData_ON_Sch2.h"
#include "TaxData_ON_Tax.h"
#include "TaxData_Sch5.h"
#include "ProvincialFormSlots.h"
#include "TaxData_T1New.h"
#include <cmath>


COntarioTaxManager::COntarioTaxManager() : CProvincialTaxManager(PROV_ON)
{
    m_formSlots.add(FORM_ON_Tax, m_pOnTax);
    m_formSlots.add(FORM_ON428_A, m_pOn428A);
    m_formSlots.add(FORM_ON_Credit, m_pOnCredit);
    m_formSlots.add(FORM_ON479_A, m_pOn479A);
    m_formSlots.add(FORM_ON_BEN, m_pOnBen);
    m_formSlots.add(FORM_ON_Sch2, m_pOnSch2);
    m_formSlots.add(FORM_ON_Sch11, m_pOnSch11);
    m_formSlots.add(FORM_T1219ON, m_pT1219On);
    m_formSlots.add(FORM_T1221, m_pT1221);
}

// The forms belong to the person's list and the interview data was handed back through
// FreeWizardData: nothing of them is deleted here.
COntarioTaxManager::~COntarioTaxManager() = default;

void COntarioTaxManager::initTaxStairs()
{
    m_taxStairs.addLevel(0.0, 0.0505, 0.0);
    m_taxStairs.addLevel(52886.0, 0.0915, 2670.74);
    m_taxStairs.addLevel(105775.0, 0.1116, 7510.09);
    m_taxStairs.addLevel(150000.0, 0.1216, 12445.60);
    m_taxStairs.addLevel(220000.0, 0.1316, 20957.60);
}

// Forms ---------------------------------------------------------------------------------------

ENUMTYPE_FORM COntarioTaxManager::FindRelatedForm1(ENUMTYPE_FORM formId)
{
    constexpr int kFederalSch11 = 11;
    constexpr int kChildCareExpenses = 13;  // T778; ON479-A has no federal twin to go back to
    switch (int(formId)) {
    case FORM_Sch2: return FORM_ON_Sch2;
    case kFederalSch11: return FORM_ON_Sch11;
    case kChildCareExpenses: return FORM_ON479_A;
    case FORM_ON_Sch2: return FORM_Sch2;
    case FORM_ON_Sch11: return ENUMTYPE_FORM(kFederalSch11);
    default: return FORM_NONE;
    }
}

void COntarioTaxManager::SetTaxReturnDefaultValues(TaxData_T1New* t1, TaxData_Sch5* sch5)
{
    if (m_pOnTax)
        m_pOnTax->fld_bclaimspouseamount = sch5 ? sch5->fld_ws_303_apply.isChecked() : false;
    if (t1 && !t1->HasSpouse() && m_pOnBen)
        m_pOnBen->fld_OEPTC_apply = true;
}

// Interview data ------------------------------------------------------------------------------

CTaxData_Form* COntarioTaxManager::NewWizardData()
{
    // The manager owns the interview data: a replaced object would otherwise be lost.
    return provforms::renewOwned(m_pWizData);
}

bool COntarioTaxManager::FreeWizardData()
{
    return provforms::freeOwned(m_pWizData);
}

void COntarioTaxManager::ReadDataFromWizards()
{
    if (m_pOnCredit) {
        if (!m_pWizData)
            return;
        m_pOnCredit->fld_63110 = m_pWizData->fld_PoliticalContributions.value;
    }
    if (!m_pOnBen || !m_pWizData)
        return;
    if (m_pWizData->fld_InvoluntarySeparation.isChecked()) {
        if (m_pOnBen->fld_AddrF6108.IsEmptyIfRemoveBlank())
            m_pOnBen->fld_AddrF6108 = "enter spouse's address";
        m_pOnBen->fld_6108 = true;
    } else {
        m_pOnBen->fld_6108 = false;
        m_pOnBen->fld_AddrF6108 = "";
    }
    m_pOnBen->fld_bStudent = m_pWizData->fld_StudentResidence.isChecked();
    m_pOnBen->fld_6110 = m_pWizData->fld_RentPaid.value;
    m_pOnBen->fld_OEPTC_apply = m_pWizData->fld_ApplyOEPTC.isChecked();
    m_pOnBen->fld_6112 = m_pWizData->fld_PropertyTaxPaid.value;
}

void COntarioTaxManager::WriteDataToWizards()
{
    if (!m_pWizData)
        return;
    if (m_pOnCredit)
        m_pWizData->fld_PoliticalContributions = m_pOnCredit->fld_63110.value;
    if (m_pOnBen) {
        m_pWizData->fld_InvoluntarySeparation = m_pOnBen->fld_6108.isChecked();
        m_pWizData->fld_StudentResidence = m_pOnBen->fld_bStudent.isChecked();
        m_pWizData->fld_RentPaid = m_pOnBen->fld_6110.value;
        m_pWizData->fld_ApplyOEPTC = m_pOnBen->fld_OEPTC_apply.isChecked();
        m_pWizData->fld_PropertyTaxPaid = m_pOnBen->fld_6112.value;
    }
}

// Amounts by key ------------------------------------------------------------------------------

bool COntarioTaxManager::getProvAmountClaimed(int key, double& out)
{
    out = 0.0;
    if (key == provtax::kKeyTuitionUnused) {
        if (!m_pOnSch11)
            return false;
        out = m_pOnSch11->fld_1;
        return true;
    }
    // Every other key is an ON428 amount; without ON428 nothing is claimed.
    if (!m_pOnTax)
        return false;
    const TaxData_ON_Tax& on = *m_pOnTax;
    switch (key) {
    case kKeyDependantChildren: out = on.fld_NumOfDepChildren; return true;
    case kKeyImpairedDependants: out = on.fld_NumOfDisabledDep; return true;
    default: break;
    }
    provtax::CreditLineAmounts lines;
    lines.basic = on.fld_5804;
    lines.age = on.fld_AgeAmount;
    lines.cpp = on.fld_5824;
    lines.cppRc269 = on.fld_5824_rc269;
    lines.cppSelf = on.fld_5828;
    lines.eiSelf = on.fld_5829;
    lines.ei = on.fld_5832;
    lines.adoption = on.fld_5833;
    lines.pension = on.fld_5836;
    lines.disability = on.fld_DisabilityAmt;
    lines.tuition = on.fld_5856;
    lines.adoptionSheet = &on.fld_ws58330;
    return provtax::creditAmountByKey(key, lines, out);
}

bool COntarioTaxManager::getProvAmountClaimed(int key, int& out)
{
    out = 0;
    if (key != kKeyApplyOeptc && key != kKeyInvoluntarySeparation)
        return false;
    if (!m_pOnBen)
        return false;
    out = key == kKeyApplyOeptc ? int(m_pOnBen->fld_OEPTC_apply.isChecked()) : int(m_pOnBen->fld_6108.isChecked());
    return true;
}

bool COntarioTaxManager::setProvAmountClaimed(int key, double amount)
{
    if (key != provtax::kKeyTuitionUnused || !m_pOnSch11)
        return false;
    m_pOnSch11->fld_1 = amount;
    return true;
}

// Helpers -------------------------------------------------------------------------------------

bool COntarioTaxManager::claimedTogether(double federal, double ontario)
{
    return (std::fabs(federal) >= formkit::kMinAmount) == (std::fabs(ontario) >= formkit::kMinAmount);
}

bool COntarioTaxManager::IsSpouseCountedForCredit(const TaxData_T1New& t1)
{
    if (!t1.CanClaimSpouse())
        return false;
    if (!t1.IsWidowedInTaxYear())
        return true;
    return t1.fld_ws_maritalchg_date.value == QDate(formkit::kTaxYear, 12, 31);
}

bool COntarioTaxManager::IsSelfOrSpouseAgeNotUnder70(const TaxData_T1New& t1)
{
    return t1.GetAge() > 69 || (t1.CanClaimSpouse() && t1.GetSpouseAge() > 69);
}
