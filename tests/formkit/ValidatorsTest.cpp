// The validators of entered texts, each over a table of accepted and refused values.
#include "FormkitValidators.h"
#include <gtest/gtest.h>

namespace {

struct TextCase {
    const char* text;
    bool accepted;
};

template <class Check>
void expectTable(const char* what, Check check, std::initializer_list<TextCase> cases)
{
    for (const TextCase& c : cases)
        EXPECT_EQ(check(c.text), c.accepted) << what << " of \"" << c.text << "\"";
}

} // namespace

TEST(Validators, SocialInsuranceNumber)
{
    expectTable("CheckSIN", [](const char* t) { return CheckSIN(t); },
                {{"046454286", true},
                 {"000000000", true},
                 {"046454287", false},   // check digit
                 {"04645428", false},    // eight digits
                 {"0464542860", false},  // ten digits
                 {"046 454 286", false},
                 {"046-454-286", false},
                 {"", false}});
    EXPECT_FALSE(CheckSIN(nullptr));
}

TEST(Validators, SinSeparatorsOnlyAreRemoved)
{
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {
        {"046 454 286", "046454286"},
        {"046-454-286", "046454286"},
        // A mistyped long number keeps its length so that the check refuses it.
        {"046-454-2861", "0464542861"},
        {"04645428X", "04645428X"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RemoveSINSeparators(CString(c.typed)), c.kept) << c.typed;
    EXPECT_FALSE(CheckSIN(RemoveSINSeparators(CString("046-454-2861")).c_str()));
    EXPECT_TRUE(CheckSIN(RemoveSINSeparators(CString("046 454 286")).c_str()));
}

TEST(Validators, PersonNames)
{
    const std::initializer_list<TextCase> shared = {{"Ada", true},
                                                    {"Mary-Ann", true},
                                                    {"O'Brien", true},
                                                    {"Van der Berg", true},
                                                    {"Ren\xc3\xa9\x65", true},  // accented letter inside
                                                    {"\xc3\x89mile", true},     // accented first letter
                                                    {"J. R.", false},
                                                    {"Smith/Jones", false},
                                                    {"Smith & Co", false},
                                                    {"Ada2", false},
                                                    {"-Ada", false},
                                                    {"Ada-", false},
                                                    {" Ada", false}};
    expectTable("CheckName", [](const char* t) { return CheckName(t); }, shared);
    expectTable("CheckSpouseName", [](const char* t) { return CheckSpouseName(t); }, shared);
    // A person may have one name only; a spouse's first name is needed.
    EXPECT_TRUE(CheckName(""));
    EXPECT_FALSE(CheckSpouseName(""));
}

TEST(Validators, AddressLines)
{
    expectTable("CheckAddress", [](const char* t) { return CheckAddress(CString(t)); },
                {{"", true},
                 {"12 Main St", true},
                 {"Apt. 4, 12-B Rue St-Jean", true},
                 {"Unit #5, Smith's Lane", true},
                 {"#5 Smith's Lane", false},
                 {"PO Box 77", true},
                 {"12 Main St.", false},  // ends with a period
                 {"-12 Main", false},
                 {"12 Main; St", false},
                 {"12 <Main> St", false}});
    expectTable("CheckAddrCO", [](const char* t) { return CheckAddrCO(CString(t)); },
                {{"", true},
                 {"Jo Roe", true},
                 {"Smith & Sons, Ltd", true},
                 {"Jo Roe#2", false},
                 {"(Jo Roe)", false}});
    expectTable("CheckCityName", [](const char* t) { return CheckCityName(CString(t)); },
                {{"", true},
                 {"Hull", true},
                 {"St. John's", true},
                 {"Trois-Rivi\xc3\xa8res", true},
                 {"Ste.", true},
                 {"Hull 2", false},
                 {"'Hull", false},
                 {"Hull-", false}});
}

TEST(Validators, EmailAddresses)
{
    expectTable("checkEmail", [](const char* t) { return checkEmail(t); },
                {{"ada@example.com", true},
                 {"ada.quill+tax@mail.example.ca", true},
                 {"a_b%c-d@ex-ample.org", true},
                 {"", false},
                 {"ada", false},
                 {"@example.com", false},
                 {"ada@", false},
                 {"ada@example", false},
                 {"ada@@example.com", false},
                 {"ada@ex@ample.com", false},
                 {".ada@example.com", false},
                 {"ada.@example.com", false},
                 {"a..da@example.com", false},
                 {"ada@-example.com", false},
                 {"ada@example..com", false},
                 {"ada@example.c", false},
                 {"ada@example.c0m", false},
                 {"ada quill@example.com", false}});
}

TEST(Validators, PhoneNumbers)
{
    const struct {
        const char* phone;
        bool hasSomething;
        bool flatOk;
        const char* raw;
    } cases[] = {
        {"", false, false, ""},
        {"( ) -", false, false, ""},
        {"(000)-0000000", false, true, "0000000000"},
        {"(613) 555-0123", true, true, "6135550123"},
        {"613.555.0123", true, true, "6135550123"},
        {"+1 613 555 0123", true, true, "6135550123"},
        {"1-613-555-0123", true, true, "6135550123"},
        {"555-0123", true, false, "5550123"},
        {"2-613-555-0123", true, false, "26135550123"},
        {"613-555-0123 x4", true, false, "61355501234"},
        {"013-555-0123", true, true, "0135550123"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChkPhoneStrHasSomething(CString(c.phone)), c.hasSomething) << c.phone;
        EXPECT_EQ(CheckPhoneFlatEditNumber(CString(c.phone), true), c.flatOk) << c.phone;
        EXPECT_EQ(GetRawPhoneStr(CString(c.phone), true), c.raw) << c.phone;
    }
    // Without the country code allowance an eleven-digit number is refused and kept whole.
    EXPECT_FALSE(CheckPhoneFlatEditNumber(CString("1-613-555-0123"), false));
    EXPECT_EQ(GetRawPhoneStr(CString("1-613-555-0123"), false), "16135550123");
}

TEST(Validators, CanadianPostalCodes)
{
    expectTable("CheckCAPostCode", [](const char* t) { return CheckCAPostCode(CString(t)); },
                {{"K1A 0B1", true},
                 {"k1a0b1", true},
                 {"J8X 1A1", true},
                 {"K1A  0B1", false},
                 {"K1A-0B1", false},
                 {"D1A 0B1", false},  // D never appears
                 {"K1O 0B1", false},  // nor O
                 {"W1A 0B1", false},  // W never first
                 {"Z1A 0B1", false},
                 {"KKA 0B1", false},
                 {"K1A 0B", false},
                 {"", false}});
}
