#include "AnnexFilingXml.h"
#include <cmath>
#include <cstdio>

namespace AnnexFilingXml {

int fillRaw(CString& out, const TemplateKeyMap& templates, const char* templateKey, const TemplateKeyMap& values)
{
    const auto raw = templates.find(templateKey);
    if (raw == templates.end() || raw->second.IsEmpty())
        return kTemplateUnreadable;
    std::string text;
    const int code = processTemplateText(text, raw->second.toStdStringUTF8(), values);
    if (code != kTemplateFilled)
        return code;
    out += CString(text);
    return kTemplateFilled;
}

CString amount(double value)
{
    const double cents = std::round(value * 100.0) / 100.0;
    return CString::asprintf("%.2f", cents == 0.0 ? 0.0 : cents);
}

CString digits(const CString& text)
{
    std::string d;
    for (char c : text.toStdStringUTF8())
        if (c >= '0' && c <= '9')
            d += c;
    return CString(d);
}

} // namespace AnnexFilingXml
