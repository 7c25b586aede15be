#include "CFloatField.h"
#include "NetfileWriters.h"
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace {
CString writeOne(const std::function<void(NetfileGenObjParamStru&)>& writer, NetfileGenObjParamStru& param)
{
    CString text;
    param.recordText = &text;
    writer(param);
    param.recordText = nullptr;
    return text;
}
} // namespace

TEST(NetfileWriters, ValueTexts)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        std::function<void(NetfileGenObjParamStru&)> writer;
        const char* expected;
    };
    const Case cases[] = {
        {"dollars round half away from zero", [](auto& p) { NETFILE_DOLLAR_VALUE_Func(10100, 1234.5, p); },
         "<t1:C10100>1235</t1:C10100>"},
        {"dollars drop cents below a half", [](auto& p) { NETFILE_DOLLAR_VALUE_Func(10100, 1234.49, p); },
         "<t1:C10100>1234</t1:C10100>"},
        {"negative dollars", [](auto& p) { NETFILE_DOLLAR_VALUE_Func(13500, -250.5, p); },
         "<t1:C13500>-251</t1:C13500>"},
        {"a small negative is 0", [](auto& p) { NETFILE_DOLLAR_VALUE_Func(13500, -0.4, p); }, "<t1:C13500>0</t1:C13500>"},
        {"not a number is 0", [nan](auto& p) { NETFILE_DOLLAR_VALUE_Func(13500, nan, p); }, "<t1:C13500>0</t1:C13500>"},
        {"cents", [](auto& p) { NETFILE_DOLLARCENT_VALUE_Func(45300, 12.3, p); }, "<t1:C45300>12.30</t1:C45300>"},
        {"one cent", [](auto& p) { NETFILE_DOLLARCENT_VALUE_Func(45300, 0.01, p); }, "<t1:C45300>0.01</t1:C45300>"},
        {"negative cents", [](auto& p) { NETFILE_DOLLARCENT_VALUE_Func(45300, -0.5, p); }, "<t1:C45300>-0.50</t1:C45300>"},
        {"whole number", [](auto& p) { NETFILE_NUMERIC_VALUE_Func(17700, 3, p); }, "<t1:C17700>3</t1:C17700>"},
        {"fraction", [](auto& p) { NETFILE_NUMERIC_VALUE_Func(9999, 0.25, p); }, "<t1:C9999>0.25</t1:C9999>"},
        {"number to two decimals", [](auto& p) { NETFILE_NUMERIC_VALUE_Func(9999, 1.456, p); },
         "<t1:C9999>1.46</t1:C9999>"},
        {"text cut to its width", [](auto& p) { NETFILE_STRING_VALUE_Func(46000, 5, "1234567", p); },
         "<t1:C46000>12345</t1:C46000>"},
        {"width 0 keeps the text", [](auto& p) { NETFILE_STRING_VALUE_Func(46200, 0, "98765", p); },
         "<t1:C46200>98765</t1:C46200>"},
        {"width counts characters", [](auto& p) { NETFILE_STRING_VALUE_Func(1, 3, "Éléonore", p); },
         "<t1:C1>Élé</t1:C1>"},
        {"text is escaped", [](auto& p) { NETFILE_STRING_VALUE_Func(2, 0, "A&B <Ltd>", p); },
         "<t1:C2>A&amp;B &lt;Ltd&gt;</t1:C2>"},
        {"no text", [](auto& p) { NETFILE_STRING_VALUE_Func(3, 0, nullptr, p); }, "<t1:C3></t1:C3>"},
        {"zero sent as one", [](auto& p) { NETFILE_DOLLAR_VALUE_IFZEROTHENONE_Func(61000, 0.3, p); },
         "<t1:C61000>1</t1:C61000>"},
        {"non-zero sent as is", [](auto& p) { NETFILE_DOLLAR_VALUE_IFZEROTHENONE_Func(61000, 88.6, p); },
         "<t1:C61000>89</t1:C61000>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NetfileGenObjParamStru param;
        EXPECT_EQ(writeOne(c.writer, param), c.expected);
        EXPECT_EQ(param.records.size(), 1u);
    }
}

TEST(NetfileWriters, FieldWritersUseTheFieldsAmount)
{
    CFloatField employment(0, 101);
    employment = 60000.75;
    CFloatField nothing(0, 0);
    NetfileGenObjParamStru param;
    CString text;
    param.recordText = &text;
    NETFILE_DOLLAR_FIELD_Func(10100, employment, param);
    NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(61000, nothing, param);
    NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(61010, employment, param);
    EXPECT_EQ(text, "<t1:C10100>60001</t1:C10100><t1:C61000>1</t1:C61000><t1:C61010>60001</t1:C61010>");
    EXPECT_EQ(param.records[10100], "60001");
    EXPECT_EQ(param.records[61000], "1");
}

TEST(NetfileWriters, RecordSetWithoutTextAndRewrittenCodes)
{
    NetfileGenObjParamStru param;
    NETFILE_DOLLAR_VALUE_Func(10100, 500, param);
    NETFILE_STRING_VALUE_Func(46000, 5, "12345", param);
    NETFILE_DOLLAR_VALUE_Func(10100, 700, param);
    ASSERT_EQ(param.records.size(), 2u);
    EXPECT_EQ(param.records[10100], "700");
    EXPECT_EQ(param.records[46000], "12345");
    EXPECT_EQ(param.recordText, nullptr);
}
