// The business statement's checks and the industry and commodity code lists.
#include "FormTestSupport.h"
#include "IndustryCodeLists.h"
#include "TaxData_T2125_New.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Statement = TaxData_T2125_New;

// A statement that passes every check.
void makeValid(Statement& st)
{
    st.fld_IsBusiOrProf = 0;
    st.fld_businessname = "Harbour Cafe";
    st.fld_businessaddr = "12 Water Street";
    st.fld_town = "Halifax";
    st.fld_iProv = PROV_NS;
    st.fld_postcode = "B3H 1A1";
    st.fld_industrycode = "722511";
}

std::vector<std::string> messagesOf(Statement& st)
{
    std::vector<std::string> out;
    for (const CString& m : formtest::validationMessages(st))
        out.push_back(m.toStdStringUTF8());
    return out;
}

const char kZeroShare[] = "Tax payer's ownership or partner's ownership percentage can NOT be zero.";

} // namespace

TEST(T2125Validate, NewStatementGivesFourMessagesInOrder)
{
    Statement st(Statement::kBusinessFormId);
    std::list<CString> list = {"earlier message"};
    EXPECT_EQ(st.Validate(0, list), 4);
    const std::vector<std::string> got = [&] {
        std::vector<std::string> v;
        for (const CString& m : list)
            v.push_back(m.toStdStringUTF8());
        return v;
    }();
    EXPECT_EQ(got, (std::vector<std::string>{"earlier message",
                                             "Please choose if it's for business or professional income.",
                                             "Please enter the business name.",
                                             "Please enter the address, city, province and postcode of the business.",
                                             "The industry code  is empty or invalid."}));
}

TEST(T2125Validate, AValidStatementPasses)
{
    Statement st(Statement::kBusinessFormId);
    makeValid(st);
    EXPECT_TRUE(messagesOf(st).empty());
}

TEST(T2125Validate, EachCheckAlone)
{
    struct Case {
        const char* what;
        void (*change)(Statement&);
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"name of 25 letters", [](Statement& s) { s.fld_businessname = "ABCDEFGHIJKLMNOPQRSTUVWXY"; },
         {"Please shorten the business name to no more than 24 letters."}},
        {"name of 24 letters", [](Statement& s) { s.fld_businessname = "ABCDEFGHIJKLMNOPQRSTUVWX"; }, {}},
        {"name of blanks", [](Statement& s) { s.fld_businessname = "   "; }, {}},
        {"business number", [](Statement& s) { s.fld_GSTNumber = "12345"; },
         {"Business number has the format of 123456789RT0001."}},
        {"business number with blanks around", [](Statement& s) { s.fld_GSTNumber = " 123456789RT0001 "; }, {}},
        {"tax shelter", [](Statement& s) { s.fld_taxshelter_num = "TS12"; },
         {"Tax shelter number has the format of TS999999."}},
        {"partnership", [](Statement& s) { s.fld_partnerID = "12AB"; }, {"Partnership ID is a 9 digit number."}},
        {"blank postal code", [](Statement& s) { s.fld_postcode = " "; },
         {"Postal code should be in format of ANA NAN, leaving a space in the middle.",
          "Postal code should be in format of ANA NAN, leaving a space in the middle."}},
        {"postal code of another province", [](Statement& s) { s.fld_postcode = "K1A 0B1"; },
         {"Postal code should be in format of ANA NAN, leaving a space in the middle."}},
        {"no province: no postal code check", [](Statement& s) { s.fld_iProv = 0; s.fld_postcode = ""; }, {}},
        {"industry code", [](Statement& s) { s.fld_industrycode = "999999"; },
         {"The industry code 999999 is empty or invalid."}},
        {"period over twelve months", [](Statement& s) { s.fld_beginperiod = QDate(2025, 3, 1);
                                                         s.fld_endperiod = QDate(2026, 5, 1); },
         {"Invalid business period dates were entered in form T2125 or Commission."}},
        {"period starting in 2023", [](Statement& s) { s.fld_beginperiod = QDate(2023, 6, 1);
                                                       s.fld_endperiod = QDate(2024, 5, 31); },
         {"Invalid business period dates were entered in form T2125 or Commission."}},
        {"period of one day", [](Statement& s) { s.fld_endperiod = QDate(2025, 1, 1); },
         {"Invalid business period dates were entered in form T2125 or Commission."}},
        {"period ending 2026", [](Statement& s) { s.fld_beginperiod = QDate(2025, 7, 1);
                                                  s.fld_endperiod = QDate(2026, 6, 30); }, {}},
        {"ownership 0", [](Statement& s) { s.fld_percentowner = 0; },
         {"Business ownership percentage on page 1 must be greater than zero.", kZeroShare}},
        {"invalid character", [](Statement& s) { s.fld_town = "Hali;fax"; },
         {"Business name/address, business number, partnership ID and tax shelter ID have invalid characters.",
          "Business address or city name is invalid."}},
        {"address text", [](Statement& s) { s.fld_businessaddr = "-12 Water"; },
         {"Business address or city name is invalid."}},
        {"partner name character", [](Statement& s) { s.fld_coowner_name_3 = "A@b"; s.fld_percentowner = 50;
                                                      s.fld_coowner_lastname_3 = "Lee"; s.fld_coowner_percent_3 = 50; },
         {"Partner's name have invalid characters."}},
        {"websites 2 with three addresses", [](Statement& s) { s.fld_websites = 2; s.fld_http_1 = "a.ca";
                                                              s.fld_http_2 = "b.ca"; s.fld_http_4 = "c.ca"; },
         {"Income-related website count is entered incorrectly."}},
        {"websites 7 before the cap", [](Statement& s) { s.fld_websites = 7; s.fld_http_1 = "a.ca"; }, {}},
        {"line 8000 negative", [](Statement& s) { s.fld_8000 = -1; }, {"Field 8000 on page 1 cannot be negative."}},
        {"ownership above the whole", [](Statement& s) { s.fld_percentowner = 60; s.fld_coowner_name_1 = "Bo";
                                                         s.fld_coowner_lastname_1 = "Lee"; s.fld_coowner_percent_1 = 50; },
         {"The total of partners' ownership percentage is more than 100%."}},
        {"ownership adding up", [](Statement& s) { s.fld_percentowner = 60; s.fld_coowner_name_1 = "Bo";
                                                   s.fld_coowner_lastname_1 = "Lee"; s.fld_coowner_percent_1 = 40; },
         {}},
        {"named partner without a share", [](Statement& s) { s.fld_coowner_name_2 = "Bo"; }, {kZeroShare}},
        {"partner with a share and no last name", [](Statement& s) { s.fld_percentowner = 75;
                                                                     s.fld_coowner_percent_1 = 25; },
         {"Partner's firstname or lastname, or business name is missing at row 1."}},
        {"partner's long first name", [](Statement& s) { s.fld_percentowner = 75; s.fld_coowner_percent_2 = 25;
                                                         s.fld_coowner_lastname_2 = "Lee";
                                                         s.fld_coowner_name_2 = "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDE"; },
         {"Make sure co-owner 2 first/last name length is less than 30 characters"}},
    };
    for (const Case& c : cases) {
        Statement st(Statement::kBusinessFormId);
        makeValid(st);
        c.change(st);
        EXPECT_EQ(messagesOf(st), c.messages) << c.what;
    }
}

TEST(T2125Codes, IndustryCodes)
{
    EXPECT_EQ(CheckNAICS("541213"), 1);  // built in
    EXPECT_EQ(CheckNAICS("313114"), 1);  // built in, last of the table
    EXPECT_EQ(CheckNAICS("111110"), 1);  // from the list
    EXPECT_EQ(CheckNAICS("999999"), 0);
    EXPECT_EQ(CheckNAICS("54121"), 0);
    EXPECT_EQ(CheckNAICS("5412130"), 0);
    EXPECT_EQ(CheckNAICS(""), 0);
    EXPECT_EQ(CheckNAICS(" 54121"), 0);
    EXPECT_EQ(CheckNAICS(nullptr), 0);
    // The list is read once: asking again gives the same answers.
    EXPECT_EQ(CheckNAICS("111110"), 1);
    EXPECT_EQ(CheckNAICS("999999"), 0);
}

TEST(T2125Codes, CommodityCodesAreComparedInThreeDigits)
{
    EXPECT_TRUE(IsValidSection4Code(""));
    EXPECT_TRUE(IsValidSection4Code("002"));
    EXPECT_TRUE(IsValidSection4Code("203"));
    EXPECT_TRUE(IsValidSection4Code("010"));
    EXPECT_FALSE(IsValidSection4Code("2"));
    EXPECT_FALSE(IsValidSection4Code("999"));
    EXPECT_FALSE(IsValidSection4Code(" 002"));
}
