// The rental statement's checks: their messages and their order, the shared rules on
// identification numbers, characters, the fiscal period and the co-owners' percentages.
#include "FormTestSupport.h"
#include "TaxData_T776New.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Statement = TaxData_T776New;

const char kAddress[] = "Please enter the address, city, province and postcode of the rental business.";
const char kPostCode[] = "Postal code should be in format of ANA NAN, leaving a space in the middle.";
const char kPeriod[] = "Invalid business period dates were entered in form T776.";
const char kReview[] = "Please review the supporting field for net rental income. Check the checkbox of reviewing "
                       "supporting fields on page 1 of form T776.";
const char kCharacters[] =
    "Business name/address, business number, partnership ID and tax shelter ID have invalid characters.";
const char kCoOwnerCharacters[] = "Co-owner's name have invalid characters.";
const char kOwnZero[] = "Rental ownership percentage on page 1 must be greater than zero.";
const char kTotal[] = "The total of partners' ownership percentage is more than 100%.";
const char kZeroShare[] = "Tax payer's ownership or partner's ownership percentage can NOT be zero.";

std::vector<std::string> messagesOf(Statement& st)
{
    std::vector<std::string> out;
    for (const CString& m : formtest::validationMessages(st))
        out.push_back(m.toStdStringUTF8());
    return out;
}

// A calculated statement that passes every check.
void makeClean(Statement& st)
{
    st.fld_addr = "12 Elm Street";
    st.fld_cityprov = "Ottawa";
    st.fld_postcode = "K1A 0B1";
    st.fld_bReviewSupportFld = true;
    st.fld_SIN = "046454286";
    st.properties[0].income = 12000;
    st.Calculate01();
}

} // namespace

TEST(T776Validate, ACleanStatementPasses)
{
    Statement st;
    makeClean(st);
    EXPECT_TRUE(messagesOf(st).empty());
    std::list<CString> kept = {"earlier"};
    EXPECT_EQ(st.Validate(0, kept), 0);
    EXPECT_EQ(kept.size(), 1u);
}

TEST(T776Validate, ANewStatementBeforeAndAfterItsFirstCalculation)
{
    Statement st;
    // The empty industry code leaves two blanks between "code" and "is"; the end date has no
    // value yet.
    EXPECT_EQ(messagesOf(st), (std::vector<std::string>{kAddress, "The industry code  is empty or invalid.", kPostCode,
                                                         kPeriod, kReview}));
    st.Calculate01();
    EXPECT_EQ(messagesOf(st), (std::vector<std::string>{kAddress, kPostCode, kReview}));
}

TEST(T776Validate, IdentificationNumbers)
{
    Statement st;
    makeClean(st);
    st.fld_GSTNumber = "   ";
    st.fld_taxshelter_ID = " ";
    st.fld_partnership_ID = "";
    EXPECT_TRUE(messagesOf(st).empty());

    st.fld_GSTNumber = " 123456789RT0001 ";
    st.fld_taxshelter_ID = "TS123456";
    st.fld_partnership_ID = "123456789";
    EXPECT_TRUE(messagesOf(st).empty());

    st.fld_GSTNumber = "123456789";
    st.fld_taxshelter_ID = "TS12";
    st.fld_partnership_ID = "12345678A";
    EXPECT_EQ(messagesOf(st), (std::vector<std::string>{"Business number has the format of 123456789RT0001.",
                                                         "Tax shelter number has the format of TS999999.",
                                                         "Partnership ID is a 9 digit number."}));
}

TEST(T776Validate, PostalCodeWhateverTheProvince)
{
    Statement st;
    makeClean(st);
    st.fld_iprov = 9;
    st.fld_postcode = "90210";
    EXPECT_EQ(messagesOf(st), (std::vector<std::string>{kPostCode}));
    st.fld_postcode = "  ";
    EXPECT_EQ(messagesOf(st), (std::vector<std::string>{kAddress, kPostCode}));
}

TEST(T776Validate, FiscalPeriod)
{
    struct Case {
        QDate begin, end;
        bool valid;
    };
    const Case cases[] = {
        {QDate(2025, 1, 1), QDate(2025, 1, 1), false},    // begins and ends the same day
        {QDate(2023, 12, 31), QDate(2024, 6, 30), false},  // begins in 2023
        {QDate(2025, 6, 1), QDate(2027, 1, 31), false},    // ends in 2027
        {QDate(2024, 7, 1), QDate(2025, 6, 30), true},
        {QDate(2024, 1, 1), QDate(2025, 12, 31), false},  // 23 months
        {QDate(2025, 3, 1), QDate(2026, 2, 28), true},
    };
    for (const Case& c : cases) {
        Statement st;
        makeClean(st);
        st.fld_begindate = c.begin;
        st.fld_enddate = c.end;
        const std::vector<std::string> m = messagesOf(st);
        EXPECT_EQ(m.empty(), c.valid) << c.begin.toString().toStdString();
    }
    // After a calculation the end is 2025-12-31: a beginning on that day is invalid.
    Statement st;
    makeClean(st);
    st.fld_begindate = QDate(2025, 12, 31);
    st.Calculate01();
    EXPECT_EQ(messagesOf(st), (std::vector<std::string>{kPeriod}));
}

TEST(T776Validate, ReviewOfTheSupportingFields)
{
    Statement st;
    makeClean(st);
    st.fld_bReviewSupportFld = false;
    EXPECT_EQ(messagesOf(st), (std::vector<std::string>{kReview}));
}

TEST(T776Validate, IdentificationCharacters)
{
    const std::pair<const char*, const char*> cases[] = {
        {"fld_businessname", "Maple @ Flats"}, {"fld_partnership_ID", "12345678?"}, {"fld_taxshelter_ID", "TS~1"},
        {"fld_addr", "12 Elm; Street"},       {"fld_cityprov", "Ottawa:"},
        // Not a refused character, but not an address either.
        {"fld_addr", "12 Elm $treet"},
    };
    for (const auto& [name, text] : cases) {
        Statement st;
        makeClean(st);
        *dynamic_cast<CStringField*>(st.findField(CString(name))) = text;
        const std::vector<std::string> m = messagesOf(st);
        SCOPED_TRACE(name);
        EXPECT_EQ(std::count(m.begin(), m.end(), std::string(kCharacters)), 1);
    }
    // The business number is not part of this check.
    Statement st;
    makeClean(st);
    st.fld_GSTNumber = "12345@789RT0001";
    EXPECT_EQ(messagesOf(st), (std::vector<std::string>{"Business number has the format of 123456789RT0001."}));
}

TEST(T776Validate, CoOwnerNamesOnce)
{
    Statement st;
    makeClean(st);
    st.fld_ownership_percent = 80;
    st.coOwners[0].firstname = "A@a";
    st.coOwners[0].lastname = "Quill";
    st.coOwners[2].firstname = "Bo";
    st.coOwners[2].lastname = "Qu|ll";
    st.coOwners[0].percent = 10;
    st.coOwners[2].percent = 10;
    EXPECT_EQ(messagesOf(st), (std::vector<std::string>{kCoOwnerCharacters}));
}

TEST(T776Validate, AZeroOwnPercentageGivesTwoMessages)
{
    for (double percent : {0.0, 0.005}) {
        Statement st;
        makeClean(st);
        st.fld_ownership_percent = percent;
        EXPECT_EQ(messagesOf(st), (std::vector<std::string>{kOwnZero, kZeroShare})) << percent;
    }
}

TEST(T776Validate, ShortTermLinesAgainstTheirTotals)
{
    struct Case {
        double otherIncome;
        bool reported;
    };
    // Short-term rents 3000 of gross rents 3000: line 8299 = 3000 + other income.
    for (const Case c : {Case{-0.005, false}, Case{-0.01, true}, Case{0, false}}) {
        Statement st;
        makeClean(st);
        st.properties[0].income = 3000;
        st.properties[0].shortTermIncome = 3000;
        st.fld_property_other_income = c.otherIncome;
        st.Calculate01();
        const std::vector<std::string> m = messagesOf(st);
        EXPECT_EQ(!m.empty(), c.reported) << c.otherIncome;
        if (c.reported) {
            EXPECT_EQ(m, (std::vector<std::string>{"field 8140 cannot be greater than field 8299."}));
        }
    }
    Statement st;
    makeClean(st);
    st.fld_9365 = 100;
    st.fld_9366 = 100.01;
    EXPECT_EQ(messagesOf(st), (std::vector<std::string>{"field 9366 cannot be greater than field 9365."}));
}

TEST(T776Validate, TotalOwnership)
{
    Statement st;
    makeClean(st);
    st.fld_ownership = 2;
    st.fld_ownership_percent = 50;
    st.coOwners[0].lastname = "Quill";
    st.coOwners[0].percent = 50.005;
    EXPECT_TRUE(messagesOf(st).empty());
    st.coOwners[0].percent = 50.01;
    EXPECT_EQ(messagesOf(st), (std::vector<std::string>{kTotal}));
    // A negative percentage lowers the total and puts no row in use.
    st.coOwners[1].percent = -10;
    EXPECT_TRUE(messagesOf(st).empty());
}

TEST(T776Validate, CoOwnerRows)
{
    Statement st;
    makeClean(st);
    st.fld_ownership_percent = 20;
    // Row 1: a percentage and no names.
    st.coOwners[0].percent = 50;
    // Row 2: a first name, no last name, 0 %: not in use.
    st.coOwners[1].firstname = "Bo";
    // Row 3: a last name only, in use: fine.
    st.coOwners[2].lastname = "Quill Holdings";
    st.coOwners[2].percent = 10;
    // Row 4: both names too long; 31 characters.
    st.coOwners[3].firstname = std::string(31, 'a').c_str();
    st.coOwners[3].lastname = std::string(31, 'b').c_str();
    st.coOwners[3].percent = 10;
    EXPECT_EQ(messagesOf(st),
              (std::vector<std::string>{kZeroShare, "Partner's firstname or lastname, or business name is missing at row 1.",
                                        "Make sure co-owner 4 first/last name length is less than 30 characters"}));
    // 30 characters are accepted.
    st.coOwners[3].firstname = std::string(30, 'a').c_str();
    st.coOwners[3].lastname = std::string(30, 'b').c_str();
    st.coOwners[0].lastname = "Quill";
    st.coOwners[1].firstname = "";
    EXPECT_TRUE(messagesOf(st).empty());
}
