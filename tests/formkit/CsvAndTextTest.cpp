#include "FormProvinces.h"
#include "FormkitCsv.h"
#include "FormkitFunctions.h"
#include <gtest/gtest.h>

using Lines = std::vector<std::vector<std::string>>;

TEST(Csv, LinesOfFields)
{
    struct Case {
        const char* text;
        Lines expected;
    } cases[] = {
        // A closing comma adds no field; CR LF and LF both end a line; blank lines give none.
        {"a,b,\r\nc,d,\r\n", {{"a", "b"}, {"c", "d"}}},
        {"a,,c\n\n\nd", {{"a", "", "c"}, {"d"}}},
        // Quoted values keep commas, blanks and doubled quotes.
        {"1,\"x, y \",\"say \"\"hi\"\"\",\r\n", {{"1", "x, y ", "say \"hi\""}}},
        // Blanks are kept.
        {" a , b ,", {{" a ", " b "}}},
        // A quote left open ends its field at the end of the text.
        {"1,\"open,2\n3", {{"1", "open,2\n3"}}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseCSV(c.text), c.expected) << c.text;
}

TEST(Csv, FilesAndResourcesThatCannotBeRead)
{
    std::string text = "old";
    EXPECT_FALSE(loadFileToString(QStringLiteral("/nonexistent/file.csv"), text));
    EXPECT_TRUE(text.empty());
}

TEST(TextHelpers, EndingsAndProvinces)
{
    EXPECT_TRUE(stringEndwith("ns:EmployerName", "EmployerName", true));
    EXPECT_TRUE(stringEndwith("ns:employername", "EmployerName", false));
    EXPECT_FALSE(stringEndwith("ns:employername", "EmployerName", true));
    EXPECT_FALSE(stringEndwith("Name", "EmployerName", false));
    EXPECT_EQ(getProvince("ON"), 9);
    EXPECT_EQ(getProvince(" bc "), 2);
    EXPECT_EQ(getProvince("Prince Edward Island"), 10);
    EXPECT_EQ(getProvince("QC"), 11);
    EXPECT_EQ(getProvince("ZZ"), 0);
    EXPECT_EQ(getProvince(""), 0);
    EXPECT_EQ(getProvince(nullptr), 0);
}
