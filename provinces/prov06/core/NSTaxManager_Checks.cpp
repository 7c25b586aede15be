// The checks of the Nova Scotia claims against the federal forms and the spouse's return, and the
// questions before filing.
#include "AmountRules.h"
#include "NSTaxManager.h"
#include "ProvincialTaxHelpers.h"
#include "TaxData_NS_Sch11.h"
#include "TaxData_NS_Sch2.h"
#include "TaxData_NS_Tax.h"
#include "TaxData_Sch2.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1New.h"

void NSTaxManager::Validate(std::list<CString>& messages, TaxData_T1New* t1, TaxData_Sch2* sch2, TaxData_Sch5*,
                            TaxData_Sch9* sch9, TaxData_Sch11* sch11, TaxData_T691New*, TaxData_T1206New*)
{
    // Without NS428 there is no Nova Scotia claim to compare.
    if (!t1 || !m_pNSTax)
        return;
    const TaxData_NS_Tax& ns = *m_pNSTax;
    if (t1->HasSpouse() && !amountrules::isZero(ns.fld_YoungChild_Amount) && !amountrules::isZero(t1->fld_236)
        && amountrules::exceeds(t1->fld_236, t1->fld_ws_spouseinc.fld_SpouseIncomeLine236)
        && amountrules::isZero(t1->fld_UUCB))
        messages.push_back(CString("Field 58230 of NS Tax must be claimed by the one who has lower net income if the "
                                   "tax payer has spouse."));
    provtax::FederalProvincialClaims claims;
    claims.disabilityFederal = t1->fld_316;
    claims.disabilityProvincial = ns.fld_disability;
    claims.medicalFederal = t1->fld_33099;
    claims.medicalProvincial = ns.fld_medexpense;
    claims.federalSch2 = sch2 != nullptr;
    claims.provincialSch2 = m_pNSSch2 != nullptr;
    if (sch2 && m_pNSSch2) {
        claims.pensionFederal = sch2->fld_355;
        claims.pensionProvincial = m_pNSSch2->fld_2;
        claims.disabilityTransferFederal = sch2->fld_357;
        claims.disabilityTransferProvincial = m_pNSSch2->fld_3;
    }
    provtax::checkFederalAndProvincialClaims(messages, PROV_NS, claims);
    provtax::checkSchedule11Pair(messages, sch11 != nullptr, m_pNSSch11 != nullptr);
    if (amountrules::isZero(ns.fld_6098))
        return;
    if (amountrules::exceeds(ns.fld_6098, sch9 ? sch9->fld_34000.value : 0.0))
        messages.push_back(
            CString::asprintf("%s cannot be greater than %s.", "Field 62150", "field 34000 of Schedule 9"));
    if (t1->m_nFarmCount < 1 && !ns.fld_bSpouseHasFarmingIncome.isChecked())
        messages.push_back(
            CString("Field 6098 in NS tax form requires you or your spouse have a farming activity in the return."));
}

void NSTaxManager::ValidateWithCoupled(std::list<CString>& messages, CProvincialTaxManager* spouseManager)
{
    // A return without the spouse's manager has nothing to compare.
    if (!spouseManager || !m_pNSTax)
        return;
    int spouseClaims = 0;
    spouseManager->getProvAmountClaimed(kKeyClaimsLowIncomeReduction, spouseClaims);
    if (m_pNSTax->fld_bClaimLowIncCredit.isChecked() && spouseClaims != 0)
        messages.push_back(CString("You and your spouse or common-law partner can NOT claim low income tax reduction "
                                   "on provincial tax form 428 at the same time."));
    if (m_pNSSch2)
        provtax::checkTuitionDesignatedBySpouse(messages, m_pNSSch2->fld_4, *spouseManager);
}

bool NSTaxManager::AnyMsgBeforeNetfile(TaxData_T1New*, TaxData_Sch11* sch11, std::list<CString>& messages)
{
    if (m_pNSSch11)
        provtax::checkTuitionTransfersInStep(messages, sch11, true, m_pNSSch11->fld_20);
    if (!m_pNSTax)
        return true;
    const TaxData_NS_Tax& ns = *m_pNSTax;
    if (ns.fld_bClaimLowIncCredit.isChecked() && ns.hasSpouse)
        messages.push_back(CString("Please confirm that you want to claim NS Low Income Tax Credit, and acknowledge "
                                   "only one person in the family can claim it."));
    else if (!ns.fld_bClaimLowIncCredit.isChecked() && ns.isResidentInNS())
        messages.push_back(CString("Please confirm that you don't want to claim NS Low Income Tax Credit. e.g. Your "
                                   "spouse may choose to claim it, and only one person can claim."));
    return true;
}
