#include "CString.h"
#include <gtest/gtest.h>

TEST(CString, LengthAndCutsCountCharactersNotBytes)
{
    CString s("Côté été");  // 8 characters; four of them take two bytes: 12 bytes
    EXPECT_EQ(s.GetLength(), 8);
    EXPECT_EQ(s.ByteLength(), 12);
    EXPECT_EQ(s.Left(3), CString("Côt"));
    EXPECT_EQ(s.Right(3), CString("été"));
    EXPECT_EQ(s.Mid(2, 3), CString("té "));
    EXPECT_EQ(s.Mid(5), CString("été"));
    EXPECT_EQ(s.GetAt(1), QChar(0x00F4));
    EXPECT_EQ(s.GetAt(8), QChar());
    EXPECT_EQ(s.Left(100), s);
    EXPECT_EQ(s.Mid(20, 2), CString());
}

TEST(CString, CompareNoCaseAndTrim)
{
    EXPECT_EQ(CString("Jean@Example.CA").CompareNoCase("jean@example.ca"), 0);
    EXPECT_NE(CString("jean@example.ca").CompareNoCase("jean@example.com"), 0);
    EXPECT_EQ(CString("ÉLISE").CompareNoCase("élise"), 0);
    CString t("  a b \t");
    EXPECT_EQ(t.Trim(), CString("a b"));
}

TEST(CString, QStringConversionKeepsText)
{
    QString q = QStringLiteral("Saint-Jérôme");
    CString c(q);
    EXPECT_EQ(QString(c), q);
    EXPECT_EQ(CString::asprintf("%s %d", "line", 42), CString("line 42"));
    CString r("a-b-c");
    EXPECT_EQ(r.Replace("-", "--"), 2);
    EXPECT_EQ(r, CString("a--b--c"));
    EXPECT_EQ(CString("abcabc").Find("ca"), 2);
}
