// Validation of one person of the return and the person's slip summary.
#include "CProvincialTaxManager.h"
#include "FormkitMessages.h"
#include "IndividualTaxData.h"
#include "ReturnFileData.h"
#include "ValidationGroup.h"
#include "WorkersBenefitThresholds.h"
#include <QTextStream>

namespace {

constexpr int kSch6 = 119;
const char* const kWarningTitle = "Brindlewharf Warning Message";

bool ask(const char* text, const CString& title) { return gMsgQuestion(CString(text), title); }

bool claimsLine30500(const IndividualTaxData& person)
{
    double amount = 0.0;
    return person.GetFedAmount(367, amount);
}

} // namespace

int ReturnFileData::ValidatePerson(unsigned char flags, std::list<ValidationGroup>& groups, QString& name,
                                   bool secondPerson)
{
    if (secondPerson && !IsCoupled())
        return 0;
    IndividualTaxData* person = secondPerson ? m_pPerson2 : m_pPerson1;
    IndividualTaxData* other = secondPerson ? m_pPerson1 : m_pPerson2;
    CString display;
    person->GetInfoText(17, display);
    name = display;
    const size_t before = groups.size();
    person->Validate(flags, groups);
    const bool returnGroupAdded = groups.size() > before && groups.back().nKind == ValidationGroup::Return;

    // The province checks across the couple, asked once of the person's first manager; like the
    // spouse exchange, not for a return whose forms were made by the new-return wizard's rules.
    CProvincialTaxManager* mine = person->m_TaxMgr.GetFirstManager();
    CProvincialTaxManager* theirs = IsCoupled() ? other->m_TaxMgr.GetFirstManager() : nullptr;
    if (person->GetProvince() != PROV_NR15 && m_nPerFormProvince == 0 && mine && theirs) {
        std::list<CString> coupled;
        mine->ValidateWithCoupled(coupled, theirs);
        if (!coupled.empty()) {
            if (!returnGroupAdded)
                groups.emplace_back(ValidationGroup::Return, 0);
            groups.back().messages.splice(groups.back().messages.end(), coupled);
        }
    }
    return int(groups.size());
}

int ReturnFileData::WriteSlipSummary(QTextStream& out)
{
    IndividualTaxData* person = GetCurrentTaxData();
    return person ? person->WriteSlipSummary(out) : 0;
}

bool ReturnFileData::ShouldSuggestSch6() const
{
    if (GetCurrentTaxData()->HasForm(kSch6))
        return false;
    if (!IsCoupled())
        return m_pPerson1->ShouldSuggestSch6();
    const double* r = WorkersBenefitThresholds::row(m_pPerson1->GetProvince());
    if (!r)
        return false;
    const double working = m_pPerson1->WorkersBenefitWorkingIncome() + m_pPerson2->WorkersBenefitWorkingIncome();
    const double net = m_pPerson2->WorkersBenefitAdjustedNetIncome() + m_pPerson1->WorkersBenefitAdjustedNetIncome();
    return r[1] > working ? false : net <= r[3];
}

bool ReturnFileData::CheckBeforeFiling(int mode, bool dcnConfirmed)
{
    const CString warning(kWarningTitle);
    if (!dcnConfirmed
        && !ask("Each return must be efiled with a unique DCN? Please confirm this return has a unique DCN in form "
                "T183 and proceed.",
                gMsgGetTitle()))
        return false;
    const bool coupled = IsCoupled();
    if (!coupled && m_pPerson1->HasSharedSlip()
        && !ask("This single return file has shared tax slips or tax forms. Make sure other returns claim the rest of "
                "the shared part.",
                warning))
        return false;
    const char* const oneClaimPerChild =
        "As married or common-law, each child eligible for field 30500 can only be claimed by one person.";
    if (coupled) {
        if (claimsLine30500(*m_pPerson1) && claimsLine30500(*m_pPerson2) && !ask(oneClaimPerChild, warning))
            return false;
    } else {
        const unsigned status = unsigned(m_pPerson1->GetMaritalStatus());
        if (status <= 1) {
            if (claimsLine30500(*m_pPerson1) && !ask(oneClaimPerChild, warning))
                return false;
        } else if (m_DepInfo.GetDepChildrenNumberBetweenAges_Infirm(0, 17, true) > 0 && !claimsLine30500(*m_pPerson1)
                   && !ask("You may be eligible to claim Canada caregiver amount for infirm children under age 18 at "
                           "field 30500.",
                           warning)) {
            return false;
        }
    }
    if (ShouldSuggestSch6()
        && !ask("You may want to include Schedule 6 to calculate Canada Workers Benefit. Press 'OK' button to skip "
                "Schedule 6.",
                warning))
        return false;
    return GetCurrentTaxData()->CheckBeforeFiling(mode);
}
