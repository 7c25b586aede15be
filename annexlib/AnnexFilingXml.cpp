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

} // namespace AnnexFilingXml
