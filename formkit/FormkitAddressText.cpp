#include "FormkitAddressText.h"
#include <QString>

CString removeContinuousSpace(const CString& text)
{
    const QString in = QString(text).trimmed();
    QString out;
    out.reserve(in.size());
    bool lastBlank = false;
    for (const QChar c : in) {
        const bool blank = c == QLatin1Char(' ');
        if (blank && lastBlank)
            continue;
        out.append(c);
        lastBlank = blank;
    }
    return CString(out);
}

CString removeCOInAddr(const CString& text)
{
    QString s = QString(text);
    int i = 0;
    while (i < s.size() && s.at(i).isSpace())
        ++i;
    s = s.mid(i);
    if (s.startsWith(QLatin1String("c/o"), Qt::CaseInsensitive)) {
        s = s.mid(3);
        int j = 0;
        while (j < s.size() && s.at(j).isSpace())
            ++j;
        s = s.mid(j);
    }
    return CString(s);
}
