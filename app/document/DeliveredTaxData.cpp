#include "DeliveredTaxData.h"
#include "CField.h"
#include "CTaxData_Form.h"
#include "FormkitFunctions.h"
#include "FormkitTypes.h"
#include <set>

namespace {

double amountFor(const std::map<CString, CString>& byYear, const CString& year)
{
    auto it = byYear.find(year);
    return it == byYear.end() ? 0.0 : myStringToDouble(it->second.toStdStringUTF8());
}

// Boxes the return keeps as the user or an older file left them: the authority's figures for
// them are not taken.
bool isKeptFromImport(int kind, const CString& name)
{
    static const std::set<CString> t4 = {"box_40", "box_78", "box_79", "box_80", "box_emergency_volunteer_income"};
    static const std::set<CString> t4rsp = {"box_24", "box_40"};
    return (kind == SLIP_T4 && t4.count(name)) || (kind == SLIP_T4RSP && t4rsp.count(name));
}

} // namespace

void TaxSlip::CopyToReturnSlip(CTaxData_Form& slip) const
{
    for (const auto& box : boxes)
        if (CField* f = slip.findField(box.first); f && !isKeptFromImport(m_kind, box.first))
            f->fromText(box.second);
    if (m_kind == SLIP_T4) {
        // Imported insurable and pensionable earnings stand as the authority has them.
        for (const char* overwrite : {"box_24", "box_26"})
            if (boxes.count(CString(overwrite)))
                if (CField* flag = slip.findField(CString("box_bOverwrite_") + overwrite))
                    flag->fromText(CString("1"));
    }
    // These slips put their claimed amounts and rates right at once; the others at the next
    // calculation.
    if (m_kind == SLIP_T3 || m_kind == SLIP_T5 || m_kind == SLIP_T4RSP || m_kind == SLIP_T4RIF)
        slip.Calculate02();
}

double TDDTaxDataOnePerson::GetTDDFedTuitionCarryForward(const CString& year) const
{
    return amountFor(fedTuitionCarryForward, year);
}

double TDDTaxDataOnePerson::GetTDDProvTuitionCarryForward(const CString& year) const
{
    return amountFor(provTuitionCarryForward, year);
}

double TDDTaxDataOnePerson::GetHBPRequiredRepayment(const CString& year) const
{
    return amountFor(hbpRepayment, year);
}

double TDDTaxDataOnePerson::GetLLPRequiredRepayment(const CString& year) const
{
    return amountFor(llpRepayment, year);
}

bool TDDTaxDataOnePerson::LoadTDDFHSAPlanAmounts(FhsaPlanAmounts& out) const
{
    out.participationRoom = myStringToDouble(fhsaParticipationRoom.toStdStringUTF8());
    out.unusedContributions = myStringToDouble(fhsaUnusedContributions.toStdStringUTF8());
    out.contributions = myStringToDouble(fhsaContributions.toStdStringUTF8());
    return !fhsaParticipationRoom.IsEmpty() || !fhsaUnusedContributions.IsEmpty() || !fhsaContributions.IsEmpty();
}
