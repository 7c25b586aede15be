#include "FileNameRules.h"
#include <gtest/gtest.h>

TEST(FileNameRules, NamesFromAReturnStayInsideTheirFolder)
{
    struct Case {
        QString in;
        QString out;
    };
    const Case cases[] = {
        {QStringLiteral("Ann_Lee"), QStringLiteral("Ann_Lee")},
        {QStringLiteral("Ann Lee-Roy"), QStringLiteral("Ann Lee-Roy")},
        {QStringLiteral("../../etc/passwd"), QStringLiteral("____etc_passwd")},
        {QStringLiteral("a/b\\c:d"), QStringLiteral("a_b_c_d")},
        {QStringLiteral(".."), QStringLiteral("_")},
        {QStringLiteral(". ."), QStringLiteral("unknown")},
        {QStringLiteral("..."), QStringLiteral("_.")},
        {QStringLiteral(".hidden"), QStringLiteral("hidden")},
        {QStringLiteral("  "), QStringLiteral("unknown")},
        {QString(), QStringLiteral("unknown")},
        {QStringLiteral("Zo\u00e9_\u00c9mile"), QStringLiteral("Zo\u00e9_\u00c9mile")},
        {QStringLiteral("tab\there"), QStringLiteral("tab_here")},
    };
    for (const Case& c : cases) {
        const QString out = CleanFileNameBase(c.in);
        EXPECT_EQ(out, c.out) << c.in.toStdString();
        EXPECT_FALSE(out.contains(QLatin1Char('/')));
        EXPECT_FALSE(out.contains(QLatin1String("..")));
    }
    EXPECT_LE(CleanFileNameBase(QString(300, QChar(0x00e9))).toUtf8().size(), 200);
}
