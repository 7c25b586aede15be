#include "FormkitClock.h"
#include "FormkitFunctions.h"
#include <QCryptographicHash>
#include <gtest/gtest.h>

TEST(FormkitFunctions, DivFallsBackOnZero)
{
    EXPECT_DOUBLE_EQ(div(10, 4, -1), 2.5);
    EXPECT_DOUBLE_EQ(div(10, 0, -1), -1);
    EXPECT_DOUBLE_EQ(div(0, 0, 0), 0);
}

TEST(FormkitFunctions, DaysInCanada)
{
    struct Case {
        QDate entry, departure;
        int days;
    } cases[] = {
        {{}, {}, 365},
        {{2025, 7, 1}, {}, 184},                 // July 1 to Dec 31
        {{}, {2025, 3, 31}, 90},                 // Jan 1 to Mar 31
        {{2025, 2, 1}, {2025, 2, 28}, 28},
        {{2025, 10, 1}, {2025, 1, 31}, 31 + 92}, // left in January, back in October
        {{2024, 5, 1}, {}, 365},                 // entry in an earlier year
    };
    for (const auto& c : cases)
        EXPECT_EQ(DaysInCanadaInTaxYear(2025, c.entry, c.departure), c.days)
            << c.entry.toString().toStdString() << " " << c.departure.toString().toStdString();
}

TEST(FormkitFunctions, AgeDaysAndTexts)
{
    EXPECT_EQ(GetAge(2025, QDate(1960, 12, 31)), 65);
    EXPECT_EQ(GetAge(2025, QDate()), -1);
    EXPECT_EQ(GetDaysInYear(2024), 366);
    EXPECT_EQ(GetDaysFromYearStart(2025, 3, 1), 60);
    EXPECT_EQ(GetDateStr(QDate(2025, 4, 30), 2), CString("2025-04-30"));
    EXPECT_EQ(GetPureDigitStr("046-454 286"), CString("046454286"));
    EXPECT_EQ(makeValidFilename("../Smith/John:1"), CString("_Smith_John_1"));
    bool ok = true;
    EXPECT_DOUBLE_EQ(myStringToDouble(" 1,234.50 ", &ok), 1234.5);
    EXPECT_TRUE(ok);
    myStringToDouble("abc", &ok);
    EXPECT_FALSE(ok);
}

TEST(FormkitFunctions, ClockCanBeFixed)
{
    FormkitClock::setFixed(QDateTime(QDate(2026, 3, 15), QTime(9, 30)));
    EXPECT_EQ(getCurTimeStr(), CString("2026-03-15 09:30:00"));
    FormkitClock::setFixed(QDateTime());
    EXPECT_EQ(FormkitClock::currentDate(), QDate::currentDate());
}

TEST(FormkitFunctions, SHA256GivesThePublishedDigestsInHexadecimal)
{
    // The test vectors of FIPS 180-2 and of the empty message.
    EXPECT_EQ(SHA256(CString("abc")), CString("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    EXPECT_EQ(SHA256(CString("")), CString("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));
    EXPECT_EQ(SHA256(CString("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")),
              CString("248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"));
    // A text is hashed as its UTF-8 bytes.
    const QString accented = QString::fromUtf8("Zo\xc3\xab");
    EXPECT_EQ(SHA256(CString(accented)),
              CString(QCryptographicHash::hash(accented.toUtf8(), QCryptographicHash::Sha256).toHex().toStdString()));
}
