// The employment expenses statement's zero-claim check and its statement block.
#include "FormTestSupport.h"
#include "NetfileGenObjParamStru.h"
#include "TaxData_T777New.h"
#include <gtest/gtest.h>

namespace {
using Statement = TaxData_T777New;
const char kZeroClaim[] = "Total claimable expense is 0, please remove this form from tax return.";
} // namespace

TEST(T777Filing, AClaimBelowACentAsksToRemoveTheForm)
{
    struct Case {
        double line17;
        bool message;
    };
    for (const Case& c : {Case{0, true}, Case{0.005, true}, Case{-0.005, true}, Case{0.009, false},
                          Case{-20, false}, Case{150, false}}) {
        Statement st;
        st.fld_9368 = c.line17;
        const std::vector<CString> messages = formtest::validationMessages(st);
        ASSERT_EQ(messages.size(), c.message ? 1u : 0u) << c.line17;
        if (c.message) {
            EXPECT_EQ(messages[0], kZeroClaim);
        }
    }
    // The message goes after those already in the list.
    Statement st;
    std::list<CString> list = {CString("earlier")};
    EXPECT_EQ(st.Validate(7, list), 1);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.front(), "earlier");
    EXPECT_EQ(list.back(), kZeroClaim);
}

TEST(T777Filing, TheBlockHoldsLinesOneToSeventeenButFifteen)
{
    Statement st;
    st.fld_1 = 100;
    st.fld_1770 = 1500;  // filed as 1000 once calculated
    st.fld_4a = 301;     // 150.5 filed in whole dollars
    st.Calculate01();
    CString text;
    NetfileGenObjParamStru param;
    param.recordText = &text;
    st.WriteNetfile(1, param);
    const QString xml = text;
    EXPECT_TRUE(xml.startsWith("<sfd:EmploymentExpenseData>"));
    EXPECT_TRUE(xml.endsWith("</sfd:EmploymentExpenseData>"));
    const std::vector<formtest::FiledRecord> records = formtest::parseFiledRecords(text);
    const std::vector<formtest::FiledRecord> expected = {
        {8862, "100"}, {8520, "0"}, {9281, "0"}, {8523, "151"}, {9200, "0"}, {8910, "0"}, {8810, "0"}, {9270, "0"},
        {1770, "1000"}, {9131, "0"}, {1771, "0"}, {1776, "0"}, {1777, "0"}, {9973, "0"}, {9945, "0"},
        // 100 + 150.5 + 1000
        {9368, "1251"}};
    EXPECT_EQ(records, expected);
}

TEST(T777Filing, AnEmptyStatementStillWritesItsElementAndEveryRecord)
{
    Statement st;
    CString text;
    NetfileGenObjParamStru param;
    param.recordText = &text;
    st.WriteNetfile(0, param);
    EXPECT_EQ(formtest::parseFiledRecords(text).size(), 16u);
    EXPECT_EQ(param.records.size(), 16u);
    EXPECT_TRUE(QString(text).startsWith("<sfd:EmploymentExpenseData><t1:C8862>0</t1:C8862>"));

    // The three parts give the same text as the whole.
    CString parts;
    NetfileGenObjParamStru partsParam;
    partsParam.recordText = &parts;
    st.WriteXmlFileHeader(0, partsParam);
    EXPECT_EQ(parts, "<sfd:EmploymentExpenseData>");
    st.WriteFreeData(0, partsParam);
    st.WriteXmlFileTrailer(0, partsParam);
    EXPECT_EQ(parts, text);

    // Without a text to collect into, the records are still entered.
    NetfileGenObjParamStru bare;
    st.WriteNetfile(1, bare);
    EXPECT_EQ(bare.records.size(), 16u);
}
