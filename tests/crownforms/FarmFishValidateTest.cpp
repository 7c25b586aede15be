// The farming and fishing statements' checks: their messages in their order, the province's
// postal code, the accounting method, name lengths, characters and the partners' percentages.
#include "FormTestSupport.h"
#include "TaxData_T2042New.h"
#include "TaxData_T2121New.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

const char kPostCode[] = "Postal code should be in format of ANA NAN, leaving a space in the middle.";
const char kMethod[] = "Please choose the accounting method on page 1.";
const char kTotal[] = "The total of partners' ownership percentage is more than 100%.";
const char kZeroShare[] = "Tax payer's ownership or partner's ownership percentage can NOT be zero.";
const char kPartnerNames[] = "Partner's name have invalid characters.";
const char kFarmName[] = "Please enter the farm name.";
const char kFarmNameLength[] = "Farm name is too long, make it shorter than 24 letters including spaces.";
const char kFarmAddress[] = "Please enter the address, city, province and postcode of the farm business.";
const char kFilingAddress[] = "Farm street/city/province address can not be more than 50 characters.";
const char kCash[] = "Accounting method should be Cash since field 9937, 9938, 9941, and/or 9942 is claimed.";
const char kFarmReview[] = "Please review the supporting fields for net farm income. Check the checkbox of reviewing "
                           "supporting fields on page 1 of form T2042.";
const char kFarmZero[] = "Farming ownership percentage on page 1 must be greater than zero.";
const char kFarmCharacters[] = "Farm name/address, business number and partnership ID have invalid characters.";
const char kBoatName[] = "Please enter the boat name.";
const char kFishReview[] = "Please review the supporting fields for net fishing income. Check the checkbox of "
                           "reviewing supporting fields on page 1 of form T2121.";
const char kFishZero[] = "Fishing ownership percentage on page 1 must be greater than zero.";
const char kBoatCharacters[] = "Boat name, business number and partnership ID have invalid characters.";

std::vector<std::string> messagesOf(CTaxData_Form& st)
{
    std::vector<std::string> out;
    for (const CString& m : formtest::validationMessages(st))
        out.push_back(m.toStdStringUTF8());
    return out;
}

int countOf(const std::vector<std::string>& messages, const char* text)
{
    return int(std::count(messages.begin(), messages.end(), std::string(text)));
}

void makeClean(TaxData_T2042New& st)
{
    st.fld_farmname = "Hillside Farm";
    st.fld_farmaddr = "12 Concession Road";
    st.fld_town = "Guelph";
    st.fld_iProv = 9;
    st.fld_postcode = "N1G 2W1";
    st.fld_industrycode = "115110";
    st.fld_accountmethod = 1;
    st.fld_bReviewSupportFld = true;
}

void makeClean(TaxData_T2121New& st)
{
    st.fld_boatname = "Sea Lark";
    st.fld_iProv = 6;
    st.fld_postcode = "B3H 1A1";
    st.fld_industrycode = "115110";
    st.fld_accountmethod = 0;
    st.fld_bReviewSupportFld = true;
}

template <class Statement>
class FarmFishValidate : public ::testing::Test {
};
using Statements = ::testing::Types<TaxData_T2042New, TaxData_T2121New>;
TYPED_TEST_SUITE(FarmFishValidate, Statements);

}  // namespace

TYPED_TEST(FarmFishValidate, ACleanStatementPasses)
{
    TypeParam st;
    makeClean(st);
    EXPECT_TRUE(messagesOf(st).empty());
    std::list<CString> kept = {"earlier"};
    EXPECT_EQ(st.Validate(0, kept), 0);
    EXPECT_EQ(kept.size(), 1u);
}

TEST(T2042Validate, ANewStatementInOrder)
{
    TaxData_T2042New st;
    // Nothing in place of the code: two blanks stand between "code" and "is".
    const std::vector<std::string> expected = {kFarmName, kFarmAddress, "The industry code  is empty or invalid.",
                                               kMethod, kFarmReview};
    EXPECT_EQ(messagesOf(st), expected);
}

TEST(T2121Validate, ANewStatementInOrder)
{
    TaxData_T2121New st;
    const std::vector<std::string> expected = {kBoatName, kMethod, "The industry code  is empty or invalid.",
                                               kFishReview};
    EXPECT_EQ(messagesOf(st), expected);
}

TEST(T2042Validate, FarmNameAndFilingAddressLengths)
{
    struct Case {
        std::string name, street, town;
        std::vector<std::string> messages;
    };
    const std::string s49(49 - 7, 'a');  // street + " " + "Guelph" = 49 characters
    const Case cases[] = {
        {std::string(24, 'F'), "1 Road", "Guelph", {}},
        {std::string(25, 'F'), "1 Road", "Guelph", {kFarmNameLength}},
        {std::string(26, ' '), "1 Road", "Guelph", {kFarmName, kFarmNameLength}},
        {"Farm", s49, "Guelph", {}},
        {"Farm", s49 + "b", "Guelph", {kFilingAddress}},
        // The city empty: the filing address is the street alone, and the city is reported.
        {"Farm", std::string(49, 'a'), "", {kFarmAddress}},
        {"Farm", std::string(50, 'a'), "", {kFarmAddress, kFilingAddress}},
    };
    for (const Case& c : cases) {
        TaxData_T2042New st;
        makeClean(st);
        st.fld_farmname = c.name.c_str();
        st.fld_farmaddr = c.street.c_str();
        st.fld_town = c.town.c_str();
        EXPECT_EQ(messagesOf(st), c.messages) << c.name << "|" << c.street;
    }
}

TYPED_TEST(FarmFishValidate, PostalCodeOfACanadianProvinceOnly)
{
    struct Case {
        int province;
        const char* code;
        int messages;
    };
    // A blank code of a province is reported twice (entered, then well formed); a code of
    // another province once; a province outside Canada tests nothing.
    const Case cases[] = {{9, "", 2},       {9, "B3H 1A1", 1}, {9, "N1G2W1", 0},
                          {9, "N1G 2W", 1}, {0, "", 0},        {14, "SW1A 1AA", 0}};
    for (const Case& c : cases) {
        TypeParam st;
        makeClean(st);
        st.fld_iProv = c.province;
        st.fld_postcode = c.code;
        EXPECT_EQ(countOf(messagesOf(st), kPostCode), c.messages) << c.province << " " << c.code;
    }
}

TEST(T2042Validate, CashMethodWhenInventoryAdjustmentsAreClaimed)
{
    struct Case {
        int method;
        double adjustment;
        std::vector<std::string> messages;
    };
    const Case cases[] = {{-1, 0, {kMethod}}, {-1, 0.01, {kMethod, kCash}},
                          {0, 250, {kCash}},  {1, 250, {}},
                          {0, 0.005, {}},     {0, -40, {kCash}}};
    for (const Case& c : cases) {
        TaxData_T2042New st;
        makeClean(st);
        st.fld_accountmethod = c.method;
        st.fld_9941 = c.adjustment;
        EXPECT_EQ(messagesOf(st), c.messages) << c.method << " " << c.adjustment;
    }
}

TEST(T2121Validate, AnUnchosenMethodIsReportedWhateverIsClaimed)
{
    TaxData_T2121New st;
    makeClean(st);
    st.fld_accountmethod = -1;
    st.fld_inc_1 = 5000;
    EXPECT_EQ(messagesOf(st), std::vector<std::string>{kMethod});
}

TEST(T2042Validate, IdentificationCharactersAndNumbers)
{
    struct Case {
        const char* what;
        void (*set)(TaxData_T2042New&);
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"a semicolon in the farm name", [](TaxData_T2042New& s) { s.fld_farmname = "Hill;side"; }, {kFarmCharacters}},
        {"a bar in the town", [](TaxData_T2042New& s) { s.fld_town = "Gue|ph"; }, {kFarmCharacters}},
        {"an at sign in the tax shelter number is not a character check",
         [](TaxData_T2042New& s) { s.fld_taxshelterID = "TS12@456"; },
         {"Tax shelter number has the format of TS999999."}},
        {"a business number of blanks", [](TaxData_T2042New& s) { s.fld_GSTNumber = "   "; }, {}},
        {"a bad business number",
         [](TaxData_T2042New& s) { s.fld_GSTNumber = "12345"; },
         {"Business number has the format of 123456789RT0001."}},
        {"a short partnership number",
         [](TaxData_T2042New& s) { s.fld_partnerID = "1234"; },
         {"Partnership ID is a 9 digit number."}},
        {"a question mark in a partner's name",
         [](TaxData_T2042New& s) {
             s.coOwners[2].lastname = "Qu?ll";
             s.coOwners[2].percent = 10;
             s.fld_percentowner = 90;
         },
         {kPartnerNames}},
    };
    for (const Case& c : cases) {
        TaxData_T2042New st;
        makeClean(st);
        c.set(st);
        EXPECT_EQ(messagesOf(st), c.messages) << c.what;
    }
}

TEST(T2121Validate, OnlyAsterisksAndExclamationMarksAreRefused)
{
    struct Case {
        const char* what;
        void (*set)(TaxData_T2121New&);
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"an at sign and a semicolon in the boat name", [](TaxData_T2121New& s) { s.fld_boatname = "Sea@Lark;"; }, {}},
        {"an exclamation mark in the boat name",
         [](TaxData_T2121New& s) { s.fld_boatname = "Sea Lark!"; },
         {kBoatCharacters}},
        {"an exclamation mark in the tax shelter number",
         [](TaxData_T2121New& s) { s.fld_taxshelterID = "TS12345!"; },
         {"Tax shelter number has the format of TS999999.", kBoatCharacters}},
        {"a question mark in a partner's last name",
         [](TaxData_T2121New& s) {
             s.coOwners[0].lastname = "Qu?ll";
             s.coOwners[0].percent = 20;
             s.fld_percentowner = 80;
         },
         {}},
        {"an asterisk in a partner's last name",
         [](TaxData_T2121New& s) {
             s.coOwners[0].lastname = "Qu*ll";
             s.coOwners[0].percent = 20;
             s.fld_percentowner = 80;
         },
         {kPartnerNames}},
    };
    for (const Case& c : cases) {
        TaxData_T2121New st;
        makeClean(st);
        c.set(st);
        EXPECT_EQ(messagesOf(st), c.messages) << c.what;
    }
}

TYPED_TEST(FarmFishValidate, PartnersPercentages)
{
    const std::string zeroOwn = std::is_same<TypeParam, TaxData_T2042New>::value ? kFarmZero : kFishZero;
    struct Case {
        const char* what;
        double own, first, second;
        const char* firstName;
        const char* lastName;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        // 60 + 40.005 = 100.005 is within the tolerance; 60 + 40.01 = 100.01 is not.
        {"total of 100.005", 60, 40.005, 0, "Ada", "Quill", {}},
        {"total of 100.01", 60, 40.01, 0, "Ada", "Quill", {kTotal}},
        // A named partner at 0 %.
        {"named partner at nothing", 100, 0, 0, "Ada", "", {kZeroShare}},
        // A partner at 25 % with a first name but no last name.
        {"missing last name",
         75,
         25,
         0,
         "Ada",
         "",
         {"Partner's firstname or lastname, or business name is missing at "
          "row 1."}},
        // Names longer than 30 characters are accepted on these statements.
        {"long names", 60, 40, 0, "Adalberta Marguerite Josephine X", "Quill-Featherstonehaugh-Smythe-B", {}},
        // The own percentage at 0: its own message, then the zero-share message once more.
        {"owner at nothing", 0, 0, 0, "", "", {"OWN", kZeroShare}},
    };
    for (const Case& c : cases) {
        TypeParam st;
        makeClean(st);
        st.fld_percentowner = c.own;
        st.coOwners[0].percent = c.first;
        st.coOwners[1].percent = c.second;
        st.coOwners[0].name = c.firstName;
        st.coOwners[0].lastname = c.lastName;
        std::vector<std::string> expected = c.messages;
        for (std::string& m : expected)
            if (m == "OWN")
                m = zeroOwn;
        std::vector<std::string> got = messagesOf(st);
        // The own-percentage message stands before the partners' checks.
        EXPECT_EQ(got, expected) << c.what;
    }
}
