// The checks of the New Brunswick claims against the federal forms and the spouse's return, and
// the questions before filing.
#include "AmountRules.h"
#include "NBTaxManager.h"
#include "ProvincialTaxHelpers.h"
#include "TaxData_NB_Sch11.h"
#include "TaxData_NB_Sch2.h"
#include "TaxData_NB_Tax.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch2.h"
#include "TaxData_T1New.h"

void NBTaxManager::Validate(std::list<CString>& messages, TaxData_T1New* t1, TaxData_Sch2* sch2, TaxData_Sch5*,
                            TaxData_Sch9*, TaxData_Sch11* sch11, TaxData_T691New*, TaxData_T1206New*)
{
    // Without NB428 there is no New Brunswick claim to compare.
    if (!t1 || !m_pNBTax)
        return;
    const TaxData_NB_Tax& nb = *m_pNBTax;
    provtax::FederalProvincialClaims claims;
    claims.disabilityFederal = t1->fld_316;
    claims.disabilityProvincial = nb.fld_disability;
    claims.medicalFederal = t1->fld_33099;
    claims.medicalProvincial = nb.fld_medexpense;
    claims.federalSch2 = sch2 != nullptr;
    claims.provincialSch2 = m_pNBSch2 != nullptr;
    if (sch2 && m_pNBSch2) {
        claims.pensionFederal = sch2->fld_355;
        claims.pensionProvincial = m_pNBSch2->fld_2;
        claims.disabilityTransferFederal = sch2->fld_357;
        claims.disabilityTransferProvincial = m_pNBSch2->fld_3;
    }
    provtax::checkFederalAndProvincialClaims(messages, PROV_NB, claims);
    if (provtax::checkSchedule11Pair(messages, sch11 != nullptr, m_pNBSch11 != nullptr) > 0 || !sch11 || !m_pNBSch11)
        return;
    if (amountrules::isZero(sch11->fld_transferamt) && !amountrules::isZero(m_pNBSch11->fld_59200))
        messages.push_back(CString("To transfer a tuition/education amount to a supporting individual, it must be "
                                   "claimed in field 327 of Federal Schedule 11 and field 5920 of Provincial Schedule "
                                   "11 at the same time."));
}

void NBTaxManager::ValidateWithCoupled(std::list<CString>& messages, CProvincialTaxManager* spouseManager)
{
    // A return without the spouse's manager has nothing to compare.
    if (!spouseManager || !m_pNBTax)
        return;
    int spouseClaims = 0;
    spouseManager->getProvAmountClaimed(kKeyClaimsLowIncomeReduction, spouseClaims);
    if (m_pNBTax->fld_bClaimLowIncCredit.isChecked() && spouseClaims != 0)
        messages.push_back(CString("You and your spouse or common-law partner can NOT claim low income tax reduction "
                                   "on provincial tax form 428 at the same time."));
}

bool NBTaxManager::AnyMsgBeforeNetfile(TaxData_T1New*, TaxData_Sch11* sch11, std::list<CString>& messages)
{
    if (m_pNBSch11)
        provtax::checkTuitionTransfersInStep(messages, sch11, true, m_pNBSch11->fld_59200);
    return true;
}
