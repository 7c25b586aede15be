// The checks of the Newfoundland and Labrador claims against the federal forms and the spouse's
// return, and the questions before filing.
#include "AmountRules.h"
#include "CTaxData_T1272.h"
#include "NLTaxManager.h"
#include "ProvincialTaxHelpers.h"
#include "TaxData_NL_Credit.h"
#include "TaxData_NL_Sch11.h"
#include "TaxData_NL_Sch2.h"
#include "TaxData_NL_Tax.h"
#include "TaxData_Sch2.h"
#include "TaxData_T1New.h"

void NLTaxManager::Validate(std::list<CString>& messages, TaxData_T1New* t1, TaxData_Sch2* sch2, TaxData_Sch5*,
                            TaxData_Sch9*, TaxData_Sch11* sch11, TaxData_T691New*, TaxData_T1206New*)
{
    // Without NL428 there is no Newfoundland and Labrador claim to compare.
    if (!t1 || !m_pNLTax)
        return;
    const TaxData_NL_Tax& nl = *m_pNLTax;
    if (!t1->HasSpouse() && nl.isResidentInNL() && provtax::claimedApart(t1->fld_313, nl.fld_adoption_exp))
        messages.push_back(CString("You must claim adoption credit at line 313 on page 1 of Schedule 1 and line 5833 "
                                   "on page 1 of NL Tax at the same time."));
    provtax::FederalProvincialClaims claims;
    claims.disabilityFederal = t1->fld_316;
    claims.disabilityProvincial = nl.fld_disability;
    claims.medicalFederal = t1->fld_33099;
    claims.medicalProvincial = nl.fld_medexpense;
    claims.federalSch2 = sch2 != nullptr;
    claims.provincialSch2 = m_pNLSch2 != nullptr;
    if (sch2 && m_pNLSch2) {
        claims.pensionFederal = sch2->fld_355;
        claims.pensionProvincial = m_pNLSch2->fld_2;
        claims.disabilityTransferFederal = sch2->fld_357;
        claims.disabilityTransferProvincial = m_pNLSch2->fld_3;
    }
    provtax::checkFederalAndProvincialClaims(messages, PROV_NL, claims);
    provtax::checkSchedule11Pair(messages, sch11 != nullptr, m_pNLSch11 != nullptr);
    if (m_pT1272 && !amountrules::isZero(m_pT1272->fld_6177) && t1->IsAgeUnder18())
        messages.push_back(CString("Tax payer under age 18 can NOT claim amount at field 61770 in form T1272."));
}

void NLTaxManager::ValidateWithCoupled(std::list<CString>& messages, CProvincialTaxManager* spouseManager)
{
    // A return without the spouse's manager has nothing to compare.
    if (!spouseManager)
        return;
    provtax::checkAdoptionInBothReturns(messages, *this, *spouseManager, TaxData_NL_Tax::kAdoptionMaximum);
    if (m_pNLSch2)
        provtax::checkTuitionDesignatedBySpouse(messages, m_pNLSch2->fld_4, *spouseManager);
    const double activity = provtax::spouseAmount(*spouseManager, kKeyPhysicalActivity)
                            + (m_pNLCredit ? m_pNLCredit->fld_62000.value : 0.0);
    if (amountrules::exceeds(activity, TaxData_NL_Credit::kCoupleMaximum))
        messages.push_back(CString(
            "The total amount of Physical Activity Expenses (field 62000) from the couple exceeds maximum $2,000."));
}

bool NLTaxManager::AnyMsgBeforeNetfile(TaxData_T1New*, TaxData_Sch11* sch11, std::list<CString>& messages)
{
    if (m_pNLSch11)
        provtax::checkTuitionTransfersInStep(messages, sch11, true, m_pNLSch11->fld_20);
    return true;
}
