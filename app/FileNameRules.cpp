#include "FileNameRules.h"
#include <QRegularExpression>

QString CleanFileNameBase(const QString& base)
{
    QString s = base;
    s.replace(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f\\x7f]")), QStringLiteral("_"));
    while (s.contains(QLatin1String("..")))
        s.replace(QLatin1String(".."), QLatin1String("_"));
    s = s.trimmed();
    while (s.startsWith(QLatin1Char('.')) || s.startsWith(QLatin1Char(' ')))
        s.remove(0, 1);
    // Most file systems allow 255 bytes per name; leave room for suffixes.
    while (s.toUtf8().size() > 200)
        s.chop(1);
    return s.isEmpty() ? QStringLiteral("unknown") : s;
}
