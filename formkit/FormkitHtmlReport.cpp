#include "FormkitHtmlReport.h"

CString htmlEscaped(const CString& text)
{
    const std::string& in = text.toStdStringUTF8();
    if (in.find_first_of("&<>\"") == std::string::npos)
        return text;
    std::string out;
    out.reserve(in.size() + 16);
    for (char c : in) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return CString(std::move(out));
}

void toHtmlOneLineItem(CString& report, const CString& value, const CString& label, const CString& omit)
{
    if (value.IsEmpty() || value == omit)
        return;
    report += label;
    report += ": ";
    report += htmlEscaped(value);
    report += "<br>\n";
}

void toHtmlNewLine(CString& report) { report += "<br>\n"; }
