#include "TaxSlipT2202.h"
#include "FormkitFunctions.h"
#include "MyTiXmlHandle.h"
#include "TaxData_Slip_T2202.h"
#include <tinyxml.h>

TaxSlipT2202::TaxSlipT2202() : TaxSlip(kKind) {}

int TaxSlipT2202::ParseSlipElement(const TiXmlElement* slip)
{
    const TiXmlElement* period = MyTiXmlHandle(slip, true)
                                     .FirstChildElement("TuitionSessionPeriods")
                                     .FirstChildElement("TuitionSessionPeriod")
                                     .ToElement();
    for (; period && sessionCount < kMaxSessions; period = period->NextSiblingElement()) {
        Session& s = sessions[sessionCount++];
        s.from = getElementSubEleString(period, "FromPeriod", true);
        s.to = getElementSubEleString(period, "ToPeriod", true);
        s.partTimeMonths = getElementSubEleString(period, "PartTimeMonthCount", true);
        s.fullTimeMonths = getElementSubEleString(period, "FullTimeMonthCount", true);
        s.fees = getElementSubEleString(period, "TuitionSessionEligibleFeesAmount", true);
    }
    return 0;
}

int TaxSlipT2202::WriteHtml(CString& report, int index)
{
    (void)index;
    report += "<h4>";
    line(report, "School Name", issuerName);
    line(report, "Box 11 - School Type", GetBoxText("11"));
    line(report, "Box 12 - Flying School or club", GetBoxText("12"));
    line(report, "Box 13 - Name of Program or Course", GetBoxText("13"));
    line(report, "Box 14 - Student Number", GetBoxText("14"));
    line(report, "Box 15 - Filer Account Number", GetBoxText("15"));
    line(report, "Box 24 - Total number of months part-time", GetBoxText("24"));
    line(report, "Box 25 - Total number of months full-time", GetBoxText("25"));
    line(report, "Box 26 - Total eligible tuition fee", GetBoxText("26"));
    for (int i = 0; i < sessionCount; ++i) {
        const Session& s = sessions[i];
        report += "<br>\n";
        report += CString::asprintf("Session: %d<br>\n", i + 1);
        line(report, "Box 19 - From (YYYY-MM)", s.from);
        line(report, "Box 20 - To (YYYY-MM)", s.to);
        line(report, "Box 21 - Number of months part-time", s.partTimeMonths, "0");
        line(report, "Box 22 - Number of months full-time", s.fullTimeMonths, "0");
        line(report, "Box 23 - Eligible tuition fee", s.fees);
    }
    report += "</h4>";
    return 0;
}

int TaxSlipT2202::FillSlipForm(CTaxData_Form* form)
{
    auto* slip = dynamic_cast<TaxData_Slip_T2202*>(form);
    if (!slip)
        return 1;
    setText(slip, "box_name", GetBoxCString("10"));
    setText(slip, "box_11", GetBoxCString("11"));
    setText(slip, "box_12", GetBoxCString("12"));
    setText(slip, "box_course", GetBoxCString("13"));
    setText(slip, "box_14", GetBoxCString("14"));
    setText(slip, "box_15", GetBoxCString("15"));
    for (int i = 0; i < sessionCount; ++i) {
        const Session& s = sessions[i];
        const std::string n = std::to_string(i + 1);
        setText(slip, ("box_From_" + n).c_str(), CString(s.from));
        setText(slip, ("box_To_" + n).c_str(), CString(s.to));
        setAmount(slip, ("box_MonthPT_" + n).c_str(), myStringToDouble(s.partTimeMonths));
        setAmount(slip, ("box_MonthFT_" + n).c_str(), myStringToDouble(s.fullTimeMonths));
        setAmount(slip, ("box_Fee_" + n).c_str(), myStringToDouble(s.fees));
    }
    return 0;
}
