#include "PreparerSettings.h"

namespace {
PreparerSettings::Source& source()
{
    static PreparerSettings::Source s;
    return s;
}
} // namespace

void PreparerSettings::setSource(Source s) { source() = std::move(s); }

CString PreparerSettings::text(const char* key)
{
    return source() ? source()(key) : CString();
}

int PreparerSettings::number(const char* key)
{
    bool ok = false;
    const int v = QString(text(key)).trimmed().toInt(&ok);
    return ok ? v : 0;
}

CString PreparerSettings::efileSoftwareDate()
{
    CString date = text("EfileSoftwareDate");
    date.Trim();
    return date.IsEmpty() ? CString(kDefaultEfileSoftwareDate) : date;
}
