// The HTML report of a delivered record.
#include "FormkitHtmlReport.h"
#include "TddXmlFixtures.h"
#include <gtest/gtest.h>

namespace {

CString reportOf(const std::string& groups)
{
    TDDTaxDataOnePerson r(2025);
    EXPECT_EQ(tddxml::parse(r, tddxml::item(groups)), 0);
    CString report;
    EXPECT_EQ(r.BuildHtmlReport(report, "123456782", "2026-03-02T10:30:00"), 0);
    return report;
}

bool has(const CString& report, const char* text) { return report.toStdStringUTF8().find(text) != std::string::npos; }

} // namespace

TEST(TaxDataReport, TheEmptyRecordGivesTheWholePage)
{
    const CString report = reportOf("");
    EXPECT_EQ(report.toStdStringUTF8(),
              "<body>\n"
              "<h3>SIN: 123456782, update time: 2026-03-02T10:30:00</h3><br>\n"
              "<h3>Summary</h3>"
              "<ul></ul></h3><br>\n"
              "<h3>Client Information</h3><br><h4>"
              "- Receive WITB benefit: No<br>"
              "- CRA may review tax return: No<br>"
              "<br>\n</h4>"
              "<br>\n<h3>Re-Assessment</h3>\n"
              "Re-assessment in progress: No<br>\n"
              "<br>\n<h3>CarryOver Amounts</h3><br>"
              "<br><br>\n"
              "</body>\n");
}

TEST(TaxDataReport, OmissionTexts)
{
    struct Case {
        const char* instalment;
        bool shown;
    } cases[] = {{"0.0", false}, {"0.00", true}, {"", false}, {"1500", true}};
    for (const Case& c : cases) {
        const CString report = reportOf(std::string("<Summary><InstalmentAmount>") + c.instalment
                                        + "</InstalmentAmount></Summary>");
        EXPECT_EQ(has(report, (std::string("Instalment: ") + c.instalment + "<br>\n").c_str()), c.shown) << c.instalment;
    }
}

TEST(TaxDataReport, SetoffPhonesLoseExtAndKeepTheirBlanks)
{
    const CString report = reportOf(
        "<Client><RefundSetOffs><RefundSetoff><RefundSetoffProgramCode>CSL</RefundSetoffProgramCode>"
        "<RefundSetoffProgramID>77</RefundSetoffProgramID><RefundSetoffProgramAmount>120.00</RefundSetoffProgramAmount>"
        "</RefundSetoff><RefundSetoff><RefundSetoffProgramCode>NOPE</RefundSetoffProgramCode>"
        "<RefundSetoffProgramAmount>5</RefundSetoffProgramAmount></RefundSetoff></RefundSetOffs></Client>");
    EXPECT_TRUE(has(report, "<h3>Total records: 2 - Refund Set-off Codes</h3><br>\n"));
    EXPECT_TRUE(has(report, "Refund Setoff Program :(77)<br>Code:(CSL)  Amount:($120.00) Phone:(1-888-555-0101 204    )<br><br>"));
    EXPECT_TRUE(has(report, "Code:(NOPE)  Amount:($5)<br><br>"));
}

TEST(TaxDataReport, SlipsAreNumberedAndTheirBoxesInBoxOrder)
{
    const CString report = reportOf("<Slips><T4Slip>" + tddxml::box("A", "16A", "100") + tddxml::box("B", "14", "52000")
                                    + tddxml::box("C", "99", "9") + "<EmployerName>Acme</EmployerName></T4Slip>"
                                      "<T4APSlip>"
                                    + tddxml::box("D", "14", "800") + "</T4APSlip></Slips>");
    const std::string text = report.toStdStringUTF8();
    EXPECT_TRUE(has(report, "<h3>Tax Slips, number of slips = 2</h3><br>\n"));
    EXPECT_TRUE(has(report, "1 - T4</font>"));
    EXPECT_TRUE(has(report, "2 - T4A(P)</font>"));
    const size_t box14 = text.find("Box 14 - Employment income: 52000<br>\n");
    const size_t box16a = text.find("Box 16A - 2nd CPP Contribution: 100<br>\n");
    ASSERT_NE(box14, std::string::npos);
    ASSERT_NE(box16a, std::string::npos);
    EXPECT_LT(box14, box16a);
    EXPECT_FALSE(has(report, ": 9<br>"));  // a box without a label is not reported
    // The T4A(P) has no labelled boxes: only its own lines.
    EXPECT_TRUE(has(report, "<h4>Box 14 - Retirement Benefit Amount: 800<br>\n</h4>"));
}

TEST(TaxDataReport, DeliveredTextsAreEscaped)
{
    const CString report = reportOf("<Summary><AccessCode>&lt;script&gt;alert(1)&lt;/script&gt;</AccessCode>"
                                    "<UnfiledReturn><TaxYear>&lt;b&gt;</TaxYear></UnfiledReturn></Summary>"
                                    "<Slips><T4Slip><EmployerName>A&amp;B</EmployerName>"
                                    + tddxml::box("I", "14", "&lt;i&gt;1") + "</T4Slip></Slips>");
    EXPECT_FALSE(has(report, "<script>"));
    EXPECT_TRUE(has(report, "Access Code: &lt;script&gt;alert(1)&lt;/script&gt;<br>\n"));
    EXPECT_TRUE(has(report, "<font>&lt;b&gt; </font>"));
    EXPECT_TRUE(has(report, "Employer: A&amp;B<br>\n"));
    EXPECT_TRUE(has(report, "Box 14 - Employment income: &lt;i&gt;1<br>\n"));
    // The fixed markup stays.
    EXPECT_TRUE(has(report, "<h3>Summary</h3>"));
}

TEST(TaxDataReport, LineWriters)
{
    CString out;
    toHtmlOneLineItem(out, "", "Empty", "");
    toHtmlOneLineItem(out, "x", "Omitted", "x");
    toHtmlOneLineItem(out, "a<b", "Shown", "");
    toHtmlNewLine(out);
    EXPECT_EQ(out.toStdStringUTF8(), "Shown: a&lt;b<br>\n<br>\n");
}

TEST(TaxDataReport, PlanBlocksAndHistory)
{
    // Without an update date the plan's lines stand without the breaks around them.
    CString report = reportOf("<Summary><HomeBuyerPlan><HomeBuyerPlanRepayableBalanceAmount>500"
                              "</HomeBuyerPlanRepayableBalanceAmount><HomeBuyerPlanRepaymentToDateAmount>0.0"
                              "</HomeBuyerPlanRepaymentToDateAmount></HomeBuyerPlan></Summary>");
    EXPECT_TRUE(has(report, "<h3>Summary</h3>HBP Repayable Balance: 500<br>\n<ul>"));
    report = reportOf("<Summary><LifeLongLearningPlan><updateDate>2025-01-31</updateDate>"
                      "<LifeLongLearningPlanRequiredRepaymentAmount><RequiredRepayment year=\"2025\">300"
                      "</RequiredRepayment></LifeLongLearningPlanRequiredRepaymentAmount></LifeLongLearningPlan></Summary>");
    EXPECT_TRUE(has(report, "<h3>Summary</h3><br>\nLLP Update Time: 2025-01-31<br>\n"
                            "LLP Required Repayment: tax year: 2025, required amount: 300<br>\n<br>\n<ul>"));
    // History records that are all zero are left out; the heading stays.
    report = reportOf("<Summary><RRSPContributionHistory><RRSPContribution><TaxYear>2023</TaxYear>"
                      "<UndeductedContributionsAmount>0.00</UndeductedContributionsAmount></RRSPContribution>"
                      "</RRSPContributionHistory></Summary>");
    EXPECT_TRUE(has(report, "<h3>Summary</h3><br>\n<h4>RRSP History, RRSP Limit, HBP/LLP:</h4>\n<br>\n<ul>"));
    EXPECT_FALSE(has(report, "Tax Year: 2023"));
}
