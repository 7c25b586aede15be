#include "DeliveredTaxData.h"
#include "CField.h"
#include "CTaxData_Form.h"
#include "FormkitFunctions.h"

namespace {

double amountFor(const std::map<CString, CString>& byYear, const CString& year)
{
    auto it = byYear.find(year);
    return it == byYear.end() ? 0.0 : myStringToDouble(it->second.toStdStringUTF8());
}

} // namespace

void TaxSlip::CopyToReturnSlip(CTaxData_Form& slip) const
{
    for (const auto& box : boxes)
        if (CField* f = slip.findField(box.first))
            f->fromText(box.second);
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
