// The helpers the business statements use: month counts, postal codes as filed, invalid
// characters, identifier formats, code lists read from files, and the filing XML elements.
#include "FormkitFunctions.h"
#include "FormkitValidators.h"
#include "NetfileWriters.h"
#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(StatementHelpers, MonthsBetweenCountWholeMonths)
{
    struct Case {
        QDate from, to;
        int months;
    };
    const Case cases[] = {
        {QDate(2025, 1, 1), QDate(2025, 12, 31), 11},  // day 31 is past day 1: eleven whole months
        {QDate(2025, 1, 1), QDate(2026, 1, 1), 12},
        {QDate(2025, 3, 1), QDate(2026, 5, 1), 14},
        {QDate(2024, 7, 15), QDate(2025, 7, 14), 11},  // the twelfth month is one day short
        {QDate(2025, 6, 1), QDate(2025, 6, 1), 0},
        {QDate(), QDate(2025, 6, 1), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetMonthsBetween(c.from, c.to), c.months) << c.from.toString().toStdString();
}

TEST(StatementHelpers, RawPostcodeLosesBlanksAndTakesCapitals)
{
    EXPECT_EQ(GetRawPostcode("k1a 0b1"), "K1A0B1");
    EXPECT_EQ(GetRawPostcode(" M5V  2T6 "), "M5V2T6");
    EXPECT_EQ(GetRawPostcode(""), "");
}

TEST(StatementHelpers, StringHasCharsFindsAnyOfTheSet)
{
    EXPECT_TRUE(StringHasChars("Joe|s", "|@%"));
    EXPECT_TRUE(StringHasChars("50%", "|@%"));
    EXPECT_FALSE(StringHasChars("Main St. #4", "|@%^:;\"?~"));
    EXPECT_FALSE(StringHasChars("", "|"));
}

TEST(StatementHelpers, IdentifierFormats)
{
    EXPECT_TRUE(CheckGSTAccountNumber("123456789RT0001"));
    EXPECT_TRUE(CheckGSTAccountNumber("123456789rt0001"));
    EXPECT_FALSE(CheckGSTAccountNumber("123456789RC0001"));
    EXPECT_FALSE(CheckGSTAccountNumber("12345678RT0001"));
    EXPECT_FALSE(CheckGSTAccountNumber("123456789RT0001 "));
    EXPECT_TRUE(CheckTaxShelterNumber("TS123456"));
    EXPECT_TRUE(CheckTaxShelterNumber("ts123456"));
    EXPECT_FALSE(CheckTaxShelterNumber("TS12345"));
    EXPECT_FALSE(CheckTaxShelterNumber("XS123456"));
    EXPECT_TRUE(CheckPartnershipNumber("123456789"));
    EXPECT_FALSE(CheckPartnershipNumber("12345678"));
    EXPECT_FALSE(CheckPartnershipNumber("12345678A"));
    // A partnership's identification: its number, or its filer account with "RZ".
    EXPECT_TRUE(CheckPartnershipIDOrFileID("123456789"));
    EXPECT_TRUE(CheckPartnershipIDOrFileID("123456789RZ0001"));
    EXPECT_TRUE(CheckPartnershipIDOrFileID("123456789rz0001"));
    EXPECT_FALSE(CheckPartnershipIDOrFileID("123456789RT0001"));
    EXPECT_FALSE(CheckPartnershipIDOrFileID(""));
    EXPECT_FALSE(CheckPartnershipIDOrFileID(" 123456789"));
}

TEST(StatementHelpers, CodesAreTheDigitsThatOpenALine)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("codes.txt");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\t\t\t\t\r\n\tHeading text\r\n\t2\t3\tWheat\r\n  203x\tcorn\r\n111110\tSoybean farming\nnot a code 5\n\t2\t9\tagain\r\n");
    f.close();
    std::set<std::string> codes;
    EXPECT_EQ(ReadNumberFromLineBeginIntoAList(path, codes), 4);
    EXPECT_EQ(codes, (std::set<std::string>{"111110", "2", "203"}));
    std::set<std::string> none;
    EXPECT_EQ(ReadNumberFromLineBeginIntoAList(dir.filePath("absent.txt"), none), -1);
    EXPECT_TRUE(none.empty());
}

TEST(StatementHelpers, XmlElementsEscapeAndCut)
{
    CString out;
    writeXMLOpenTagString(out, "sfd:BusinessAddress");
    writeXMLString(out, "comm:BusinessAddressStreetText", "12 Main & <Co> \"A\" 'B'");
    writeXMLString(out, "sfd:BusinessName", "Abcdef", 3);
    writeXMLString(out, "sfd:Empty", "");
    writeXMLCloseTagString(out, "sfd:BusinessAddress");
    EXPECT_EQ(out, "<sfd:BusinessAddress><comm:BusinessAddressStreetText>12 Main &amp; &lt;Co&gt; &quot;A&quot; "
                   "&apos;B&apos;</comm:BusinessAddressStreetText><sfd:BusinessName>Abc</sfd:BusinessName>"
                   "<sfd:Empty></sfd:Empty></sfd:BusinessAddress>");
}

TEST(StatementHelpers, DuplicateNumbersAreFoundOnceTrimmed)
{
    EXPECT_TRUE(CheckIfAllSomeStringsAreSame({"046454286"}, {"000000000"}));
    EXPECT_TRUE(CheckIfAllSomeStringsAreSame({"046454286", "130692544"}, {}));
    EXPECT_FALSE(CheckIfAllSomeStringsAreSame({"046454286", "130692544", " 046454286 "}, {}));
    // Disregarded values and blanks are never duplicates of each other.
    EXPECT_TRUE(CheckIfAllSomeStringsAreSame({"000000000", "000000000", "", "  "}, {"000000000"}));
    EXPECT_TRUE(CheckIfAllSomeStringsAreSame({}, {}));
}
