// Validation of one person of the return and the person's slip summary.
#include "CProvincialTaxManager.h"
#include "IndividualTaxData.h"
#include "ReturnFileData.h"
#include "ValidationGroup.h"
#include <QTextStream>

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
