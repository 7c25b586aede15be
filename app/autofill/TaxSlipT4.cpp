#include "TaxSlipT4.h"
#include "FormProvinces.h"
#include "FormkitFunctions.h"
#include "TaxData_Slip_T4.h"
#include <tinyxml.h>

namespace {
// Insurable and pensionable earnings are taken only from this amount up.
constexpr double kEarningsFloor = 0.009;
constexpr double kExemptCodeFloor = 0.9;
} // namespace

TaxSlipT4::TaxSlipT4() : TaxSlip(kKind)
{
    // One table per kind, shared by its slips.
    static const LabelMap kLabels{{"14", "Box 14 - Employment income"},
                                  {"16", "Box 16 - CPP Contribution"},
                                  {"16A", "Box 16A - 2nd CPP Contribution"},
                                  {"17", "Box 17 - QPP Contribution"},
                                  {"17A", "Box 17 - 2nd QPP Contribution"},
                                  {"18", "Box 18 - EI Premium Amount"},
                                  {"20", "Box 20 - RPP Contribution"},
                                  {"22", "Box 22 - Income Tax Deducted"},
                                  {"24", "Box 24 - EI Insurable Earning"},
                                  {"26", "Box 26 - CPP/QPP Pensionable Earning"},
                                  {"30", "Box 30 - Housing, board and lodging"},
                                  {"42", "Box 42 - Employment Commissions"},
                                  {"44", "Box 44 - Union Due"},
                                  {"45", "Box 45 - Employer Offered Dental Benefits"},
                                  {"46", "Box 46 - Charitable Donation"},
                                  {"52", "Box 52 - Pension Adjustment"},
                                  {"55", "Box 55 - Quebec PPIP premium"},
                                  {"56", "Box 56 - Quebec PPIP insurable earning"},
                                  {"57", "Box 57 - Period 1/2 income"},
                                  {"58", "Box 58 - Period 3/4 income"},
                                  {"59", "Box 59 - Period 5/6 income"},
                                  {"60", "Box 60 - Period 7 income"},
                                  {"66", "Box 66 - Eligible retiring allowance"},
                                  {"67", "Box 67 - Non-eligible retiring allowance"},
                                  {"71", "Box 71 - Indian Exempt Income Employment Amount"},
                                  {"85", "Box 85 - Employee paid premium for health plan"},
                                  {"87", "Box 87 - Volunteer firefighter exempt Amount"},
                                  {"88", "Box 88 - Indian self-employment"},
                                  {"90", "Box 90 - Security option benefits"},
                                  {"91", "Box 91 - Security options deduction 110(1)(d)"},
                                  {"92", "Box 92 - Security options deduction 110(1)(d.1)"}};
    boxLabels = &kLabels;
}

int TaxSlipT4::ParseSlipElement(const TiXmlElement* slip)
{
    if (!slip)
        return 0;
    for (const TiXmlElement* child = slip->FirstChildElement(); child; child = child->NextSiblingElement()) {
        const char* text = child->GetText();
        if (!text)
            continue;
        const char* name = child->Value();
        const char* box = child->Attribute("boxNumber");
        if (!box) {
            if (nameEndsWith(name, "EmployerName"))
                employerName = text;
            continue;
        }
        const std::string number(box);
        if (number == "10") {
            province = text;
        } else if (number == "28") {
            if (nameEndsWith(name, "CPPQPPExemptCode"))
                cppExemptCode = text;
            else if (nameEndsWith(name, "EmploymentInsurancePremiumExemptCode"))
                eiExemptCode = text;
            else if (nameEndsWith(name, "ProvincialParentalInsurancePlanExemptCode"))
                ppipExemptCode = text;
        }
    }
    return 0;
}

int TaxSlipT4::WriteHtml(CString& report, int index)
{
    (void)index;
    line(report, "Employer", employerName);
    line(report, "Box 10 - Province", province);
    line(report, "Box 28 - CPP/QPP exempt", cppExemptCode, "0");
    line(report, "Box 28 - EI exempt", eiExemptCode, "0");
    line(report, "Box 28 - PPIP exempt", ppipExemptCode, "0");
    return 0;
}

int TaxSlipT4::FillSlipForm(CTaxData_Form* form)
{
    auto* slip = dynamic_cast<TaxData_Slip_T4*>(form);
    if (!slip)
        return 0;
    setText(slip, "box_name", CString(employerName));
    setInt(slip, "box_prov", getProvince(province.c_str()));
    setBoxAmounts(slip, {"14", "16", "16A", "17", "17A", "18", "20", "22"});
    // Earnings the authority delivered stand in place of the ones the slip would work out.
    for (const char* box : {"24", "26"}) {
        const double amount = GetBoxAmount(box);
        if (amount >= kEarningsFloor) {
            setAmount(slip, (std::string("box_") + box).c_str(), amount);
            setFlag(slip, (std::string("box_bOverwrite_box_") + box).c_str(), true);
        }
    }
    setFlag(slip, "box_cpp_exempted", myStringToDouble(cppExemptCode) > kExemptCodeFloor);
    setFlag(slip, "box_ei_exempted", myStringToDouble(eiExemptCode) > kExemptCodeFloor);
    setBoxAmounts(slip, {"30", "42", "44", "46", "52", "55", "66", "67", "71", "85", "87", "90", "91", "92"});
    return 0;
}
