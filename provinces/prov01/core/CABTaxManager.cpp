#include "CABTaxManager.h"
#include "CTaxData_T79.h"
#include "CWizData_AB.h"
#include "ProvincialFormSlots.h"
#include "TaxData_AB_Sch11.h"
#include "TaxData_AB_Sch2.h"
#include "TaxData_AB_Tax.h"
#include "TaxData_T1New.h"

CABTaxManager::CABTaxManager() : CProvincialTaxManager(PROV_AB)
{
    m_formSlots.add(FORM_AB_Tax, m_pABTax);
    m_formSlots.add(FORM_AB_Sch2, m_pABSch2);
    m_formSlots.add(FORM_AB_Sch11, m_pABSch11);
    m_formSlots.add(FORM_T79, m_pT79);
}

// The forms belong to the person's list and the interview data was handed back through
// FreeWizardData: nothing of them is deleted here.
CABTaxManager::~CABTaxManager() = default;

void CABTaxManager::initTaxStairs()
{
    m_taxStairs.clear();
    m_taxStairs.addLevel(0.0, 0.08, 0.0);
    m_taxStairs.addLevel(60000.0, 0.10, 4800.0);
    m_taxStairs.addLevel(151234.0, 0.12, 13923.40);
    m_taxStairs.addLevel(181481.0, 0.13, 17553.04);
    m_taxStairs.addLevel(241974.0, 0.14, 25417.13);
    m_taxStairs.addLevel(362961.0, 0.15, 42355.31);
}

void CABTaxManager::SyncDepSelToSch1(int lineCode, TaxData_T1New* t1)
{
    if (!t1 || !m_pABTax)
        return;
    const TaxData_AB_Tax& ab = *m_pABTax;
    if (lineCode == 5820) {
        t1->fld_ws5820_1 = ab.fld_5820_dep1.getDepIndex();
        t1->fld_ws5820_2 = ab.fld_5820_dep2.getDepIndex();
        t1->fld_ws5820_3 = ab.fld_5820_dep3.getDepIndex();
    } else if (lineCode == 5840) {
        t1->fld_ws5840_1 = ab.fld_5840_dep1.getDepIndex();
        t1->fld_ws5840_2 = ab.fld_5840_dep2.getDepIndex();
        t1->fld_ws5840_3 = ab.fld_5840_dep3.getDepIndex();
    }
}

ENUMTYPE_FORM CABTaxManager::FindRelatedForm1(ENUMTYPE_FORM formId)
{
    switch (formId) {
    case FORM_Sch2: return FORM_AB_Sch2;
    case FORM_Sch11: return FORM_AB_Sch11;
    case FORM_AB_Sch2: return FORM_Sch2;
    case FORM_AB_Sch11: return FORM_Sch11;
    default: return FORM_NONE;
    }
}

CTaxData_Form* CABTaxManager::NewWizardData()
{
    // The manager owns the interview data: a replaced object would otherwise be lost.
    return provforms::renewOwned(m_pWizData);
}

bool CABTaxManager::FreeWizardData() { return provforms::freeOwned(m_pWizData); }

void CABTaxManager::ReadDataFromWizards()
{
    if (m_pWizData && m_pABTax)
        m_pABTax->fld_6003 = m_pWizData->wiz_6003.value;
}

void CABTaxManager::WriteDataToWizards()
{
    if (m_pWizData && m_pABTax)
        m_pWizData->wiz_6003 = m_pABTax->fld_6003.value;
}

int CABTaxManager::IsEligibleForElectronicFile() { return 0; }

bool CABTaxManager::getProvAmountClaimed(int key, double& out)
{
    out = 0.0;
    if (key == provtax::kKeyTuitionUnused) {
        if (!m_pABSch11)
            return false;
        out = m_pABSch11->fld_1;
        return true;
    }
    if (!m_pABTax)
        return false;
    const TaxData_AB_Tax& ab = *m_pABTax;
    provtax::CreditLineAmounts lines;
    lines.basic = ab.fld_5804;
    lines.age = ab.fld_5808;
    lines.cpp = ab.fld_5824;
    lines.cppRc269 = ab.fld_5824_rc269;
    lines.cppSelf = ab.fld_5828;
    lines.eiSelf = ab.fld_5829;
    lines.ei = ab.fld_5832;
    lines.adoption = ab.fld_5833;
    lines.pension = ab.fld_5836;
    lines.disability = ab.fld_5844;
    lines.tuition = ab.fld_5856;
    lines.adoptionSheet = &ab.fld_ws58330;
    return provtax::creditAmountByKey(key, lines, out);
}

bool CABTaxManager::getProvAmountClaimed(int, int& out)
{
    out = 0;
    return false;
}

bool CABTaxManager::setProvAmountClaimed(int key, double amount)
{
    if (key != provtax::kKeyTuitionUnused || !m_pABSch11)
        return false;
    m_pABSch11->fld_1 = amount;
    return true;
}

bool CABTaxManager::IsNonRefTaxCreditAllUsed() { return m_pABTax && m_pABTax->fld_before_AMT >= formkit::kMinAmount; }
