#include "FormkitHtmlTable.h"
#include <QString>

namespace {
QString cell(const char* tag, const CString& text)
{
    return QStringLiteral("<%1>%2</%1>").arg(QLatin1String(tag), QString(text).toHtmlEscaped());
}
} // namespace

void toHtmlTableStart(CString& out, const CString& header1, const CString& header2)
{
    out += CString(QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">\n<tr>")
                   + cell("th", header1) + cell("th", header2) + QStringLiteral("</tr>\n"));
}

void toHtmlOneTableRow(CString& out, const CString& cell1, const CString& cell2)
{
    out += CString(QStringLiteral("<tr>") + cell("td", cell1) + cell("td", cell2) + QStringLiteral("</tr>\n"));
}

void toHtmlTableEnd(CString& out) { out += CString("</table>\n"); }
