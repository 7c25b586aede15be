#include "TaxSlipT4A.h"
#include "TaxData_Slip_T4A.h"
#include "FormkitFunctions.h"
#include <tinyxml.h>

TaxSlipT4A::TaxSlipT4A() : TaxSlip(kKind)
{
    // One table per kind, shared by its slips.
    static const LabelMap kLabels{{"15", "Box 15 - Payer-offered Dental Benefits"},
                                  {"16", "Box 16 - Pension Superannuation Payment"},
                                  {"18", "Box 18 - Lumpsum Payment"},
                                  {"20", "Box 20 - Self-employment commission"},
                                  {"22", "Box 22 - Income Tax Deducted"},
                                  {"24", "Box 24 - Annuity Income Amount"},
                                  {"28", "Box 28 - Other Income"},
                                  {"30", "Box 30 - Patronage allocations"},
                                  {"32", "Box 32 - Registered pension plan contribution (past service)"},
                                  {"34", "Box 34 - Pension adjustment"},
                                  {"37", "Box 37 - Advanced life deferred annuity purchase"},
                                  {"40", "Box 40 - RESP accumulated income payments"},
                                  {"42", "Box 42 - RESP educational assisstance payments"},
                                  {"46", "Box 46 - Charitable Donation Amount"},
                                  {"48", "Box 48 - Fees for services"},
                                  {"104", "Box 104 - Research grants"},
                                  {"105", "Box 105 - Scholarships, bursaries"},
                                  {"106", "Box 106 - Death benefits"},
                                  {"107", "Box 107 - Payments from a wage-loss replacement plan"},
                                  {"109", "Box 109 - Periodic payments from unregistered plan"},
                                  {"118", "Box 118 - Medical premium benefits"},
                                  {"119", "Box 119 - Premium paid to group life insurance plan"},
                                  {"124", "Box 124 - Board and lodging at special work sites"},
                                  {"125", "Box 125 - Disability benefits paid out of a pension plan"},
                                  {"128", "Box 128 - Veterans' benefits eligible for pension splitting"},
                                  {"131", "Box 131 - RDSP Income"},
                                  {"135", "Box 135 - Premium paid for health plan"},
                                  {"196", "Box 196 - Tuition assistance for adult basic education"},
                                  {"197", "Box 197 - CERB amount"},
                                  {"198", "Box 198 - CESB amount"},
                                  {"199", "Box 199 - CEB amount"},
                                  {"200", "Box 200 - Prov. Covid-10 support"},
                                  {"201", "Box 201 - Repayment of Covid-10 Benefit"},
                                  {"202", "Box 202 - CRB amount"},
                                  {"203", "Box 203 - CRSB amount"},
                                  {"204", "Box 204 - CRCB amount"},
                                  {"210", "Box 210 - Postdoctoral Fellowship income"},
                                  {"211", "Box 211 - CAN Worker Lockdown Benefit"}};
    boxLabels = &kLabels;
}

int TaxSlipT4A::ParseSlipElement(const TiXmlElement* slip)
{
    readByEnding(slip, {{"PayerName", &payerName}}, true);
    return 0;
}

int TaxSlipT4A::WriteHtml(CString& report, int index)
{
    (void)index;
    report += "<h4>";
    line(report, "Payer", payerName);
    report += "</h4>";
    return 0;
}

int TaxSlipT4A::FillSlipForm(CTaxData_Form* form)
{
    auto* slip = dynamic_cast<TaxData_Slip_T4A*>(form);
    if (!slip)
        return 0;
    setText(slip, "box_title", CString(payerName));
    setBoxAmounts(slip, {"16", "18", "20", "22", "24", "28", "30", "32", "34", "37", "40", "42", "46", "48", "104", "105",
                         "106", "107", "109", "118", "119", "124", "125", "127", "128", "131", "135", "196", "197",
                         "198", "199", "200", "201", "202", "203", "204", "210", "211"});
    return 0;
}
