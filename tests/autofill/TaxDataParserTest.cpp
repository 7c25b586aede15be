// Reading a delivered item: the groups, their limits, the year look-ups, the FHSA plan, the
// slip list and the refund set-off programs, with and without namespace prefixes.
#include "RefundSetoffProgramTable.h"
#include "TaxSlipT4.h"
#include "TddXmlFixtures.h"
#include <QTemporaryFile>
#include <gtest/gtest.h>

namespace {

std::string repeat(const std::string& text, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += text;
    return out;
}

} // namespace

TEST(TaxDataParser, IdentifierOnlyGivesAnEmptyRecord)
{
    TDDTaxDataOnePerson r(2025);
    EXPECT_EQ(tddxml::parse(r, tddxml::item("")), 0);
    EXPECT_EQ(r.taxpayerIdentifier, "5e884898da");
    EXPECT_EQ(r.taxYear, 2025);
    EXPECT_EQ(r.unfiledYearCount, 0);
    EXPECT_EQ(r.rrspHistoryCount, 0);
    EXPECT_EQ(r.refundSetoffCount, 0);
    EXPECT_EQ(r.slipCount, 0);
    EXPECT_TRUE(r.nonCapitalLosses.empty());
    EXPECT_FALSE(r.fhsaPresent);
    EXPECT_FALSE(r.uncashedCheque);
    EXPECT_FALSE(r.bankrupt);
}

TEST(TaxDataParser, NoIdentifierReadsNothing)
{
    TDDTaxDataOnePerson r(2025);
    const std::string xml = "<EFileIndividualIncomeTaxDataItem><Summary><InstalmentAmount>500</InstalmentAmount>"
                            "<UncashedChequeIndicator>Y</UncashedChequeIndicator></Summary>"
                            "</EFileIndividualIncomeTaxDataItem>";
    EXPECT_EQ(tddxml::parse(r, xml), -1);
    EXPECT_EQ(r.instalmentAmount, "");
    EXPECT_FALSE(r.uncashedCheque);
}

TEST(TaxDataParser, GroupsAreReadWithAndWithoutPrefixes)
{
    const std::string groups =
        "<Summary><InstalmentAmount>1250.50</InstalmentAmount><UncashedChequeIndicator>Y</UncashedChequeIndicator>"
        "<RegisteredRetirementSavingsPlan updateDate=\"2025-02-01\"><DeductionLimitAmount>15000</DeductionLimitAmount>"
        "<UnusedContributionAmount>2000</UnusedContributionAmount></RegisteredRetirementSavingsPlan>"
        "<HomeBuyerPlan><updateDate>2025-01-31</updateDate><HomeBuyerPlanRequiredRepaymentAmount>"
        "<RequiredRepayment year=\"2025\">1000</RequiredRepayment></HomeBuyerPlanRequiredRepaymentAmount></HomeBuyerPlan>"
        "</Summary><Client><BankruptIndicator>true</BankruptIndicator><Reassessments><Any><TaxYear>2022</TaxYear>"
        "<ReassessmentDate>2024-05-01</ReassessmentDate></Any></Reassessments></Client>"
        "<CarryOver><FederalTuitionEducationTextBookAmounts><T><TaxYear>2024</TaxYear>"
        "<CarryForwardAvailableAmount>3200</CarryForwardAvailableAmount></T></FederalTuitionEducationTextBookAmounts>"
        "<BusinessInvestmentLossAmounts><BusinessInvestmentLossAmount year=\"2023\">700</BusinessInvestmentLossAmount>"
        "<BusinessInvestmentLossAmount>800</BusinessInvestmentLossAmount></BusinessInvestmentLossAmounts></CarryOver>";
    for (const std::string& xml : {tddxml::item(groups), tddxml::prefixed(tddxml::item(groups), "ns2")}) {
        TDDTaxDataOnePerson r(2025);
        ASSERT_EQ(tddxml::parse(r, xml), 0) << xml;
        EXPECT_EQ(r.instalmentAmount, "1250.50");
        EXPECT_TRUE(r.uncashedCheque);
        EXPECT_EQ(r.rrspUpdateDate, "2025-02-01");
        EXPECT_EQ(r.rrspDeductionLimit, "15000");
        EXPECT_EQ(r.hbpUpdateDate, "2025-01-31");
        EXPECT_DOUBLE_EQ(r.GetHBPRequiredRepayment("2025"), 1000.0);
        EXPECT_TRUE(r.bankrupt);
        ASSERT_EQ(r.reassessmentCount, 1);
        EXPECT_EQ(r.reassessments[0].date, "2024-05-01");
        EXPECT_DOUBLE_EQ(r.GetTDDFedTuitionCarryForward("2024"), 3200.0);
        ASSERT_EQ(r.businessInvestmentLosses.size(), 2u);
        EXPECT_EQ(r.businessInvestmentLosses[1]->texts[0], "");  // no year attribute
        EXPECT_EQ(r.businessInvestmentLosses[1]->texts[1], "800");
    }
}

TEST(TaxDataParser, ListsKeepTheirLimits)
{
    // 101 unfiled years keep 100; an element of another name after them is one more year.
    TDDTaxDataOnePerson r(2025);
    const std::string summary = "<Summary><UnfiledReturn>" + repeat("<TaxYear>2019</TaxYear>", 101)
                                + "</UnfiledReturn><RRSPContributionHistory>"
                                + repeat("<RRSPContribution><TaxYear>2020</TaxYear></RRSPContribution>", 101)
                                + "</RRSPContributionHistory><HomeBuyerPlan><HomeBuyerPlanRequiredRepaymentAmount>"
                                + repeat("<RequiredRepayment year=\"2030\">1</RequiredRepayment>", 11)
                                + "</HomeBuyerPlanRequiredRepaymentAmount></HomeBuyerPlan></Summary>";
    const std::string client = "<Client><RefundSetOffs>"
                               + repeat("<RefundSetoff><RefundSetoffProgramCode>EI</RefundSetoffProgramCode></RefundSetoff>", 41)
                               + "</RefundSetOffs><Reassessments>" + repeat("<R><TaxYear>2021</TaxYear></R>", 21)
                               + "</Reassessments></Client>";
    const std::string carry = "<CarryOver><NonCapitalLosses>" + repeat("<L><TaxYear>2018</TaxYear></L>", 101)
                              + "</NonCapitalLosses><ProvincialTuitionEducationTextBookAmounts>"
                              + repeat("<P><TaxYear>2017</TaxYear></P>", 21) + "</ProvincialTuitionEducationTextBookAmounts></CarryOver>";
    ASSERT_EQ(tddxml::parse(r, tddxml::item(summary + client + carry)), 0);
    EXPECT_EQ(r.unfiledYearCount, 100);
    EXPECT_EQ(r.rrspHistoryCount, 100);
    EXPECT_EQ(r.hbpRequiredCount, 10);
    EXPECT_EQ(r.refundSetoffCount, 40);
    EXPECT_EQ(r.reassessmentCount, 20);
    EXPECT_EQ(r.nonCapitalLosses.size(), 100u);
    EXPECT_EQ(r.provincialTuition.size(), 20u);

    TDDTaxDataOnePerson other(2025);
    ASSERT_EQ(tddxml::parse(other, tddxml::item("<Summary><UnfiledReturn><TaxYear>2020</TaxYear>"
                                                "<Note>2019</Note></UnfiledReturn></Summary>")),
              0);
    ASSERT_EQ(other.unfiledYearCount, 2);
    EXPECT_EQ(other.unfiledYears[1], "2019");
}

TEST(TaxDataParser, YearLookUpsTakeTheFirstExactMatch)
{
    TDDTaxDataOnePerson r(2025);
    ASSERT_EQ(tddxml::parse(r, tddxml::item(
                                   "<Summary><HomeBuyerPlan><HomeBuyerPlanRequiredRepaymentAmount>"
                                   "<RequiredRepayment year=\" 2025\">111</RequiredRepayment>"
                                   "<RequiredRepayment year=\"2025\">1,000.50</RequiredRepayment>"
                                   "<RequiredRepayment year=\"2025\">999</RequiredRepayment>"
                                   "</HomeBuyerPlanRequiredRepaymentAmount></HomeBuyerPlan></Summary>"
                                   "<CarryOver><FederalTuitionEducationTextBookAmounts>"
                                   "<A><TaxYear>2024</TaxYear><CarryForwardAvailableAmount>300</CarryForwardAvailableAmount></A>"
                                   "<A><TaxYear>2024</TaxYear><CarryForwardAvailableAmount>400</CarryForwardAvailableAmount></A>"
                                   "</FederalTuitionEducationTextBookAmounts></CarryOver>")),
              0);
    EXPECT_DOUBLE_EQ(r.GetHBPRequiredRepayment("2025"), 1000.5);
    EXPECT_DOUBLE_EQ(r.GetHBPRequiredRepayment(" 2025"), 111.0);
    EXPECT_DOUBLE_EQ(r.GetHBPRequiredRepayment("2024"), 0.0);
    EXPECT_DOUBLE_EQ(r.GetLLPRequiredRepayment("2025"), 0.0);
    EXPECT_DOUBLE_EQ(r.GetTDDFedTuitionCarryForward("2024"), 300.0);
    EXPECT_DOUBLE_EQ(r.GetTDDProvTuitionCarryForward("2024"), 0.0);
}

TEST(TaxDataParser, FhsaAmountsCountFromACent)
{
    struct Case {
        const char* text;
        bool set;
    } cases[] = {{"0.00", false}, {"0.005", false}, {"0.01", true}, {"-5", false}, {"", false}};
    for (const Case& c : cases) {
        TDDTaxDataOnePerson r(2025);
        ASSERT_EQ(tddxml::parse(r, tddxml::item(std::string("<Summary><FHSAPlan><FHSAContributionAmount>") + c.text
                                                + "</FHSAContributionAmount><FHSAUnusedContributionsAmount>0.00"
                                                  "</FHSAUnusedContributionsAmount></FHSAPlan></Summary>")),
                  0);
        EXPECT_TRUE(r.fhsaPresent);
        EXPECT_EQ(r.LoadTDDFHSAPlanAmounts(), c.set) << c.text;
    }
}

TEST(TaxDataParser, EmptyRRSPHistoryRecords)
{
    RRSPContributionRecord r;
    r.taxYear = "2024";
    r.undeducted = "0";
    r.currentYear = "0.00";
    EXPECT_TRUE(TDDTaxDataOnePerson::IsRRSPRecordEmpty(r));
    r.deducted = "12.5";
    EXPECT_FALSE(TDDTaxDataOnePerson::IsRRSPRecordEmpty(r));
}

TEST(TaxDataParser, SlipElementsByNameWithoutPrefixOrCase)
{
    TDDTaxDataOnePerson r(2025);
    const std::string slips = "<Slips remark=\"partial\"><ns:T4Slip><EmployerName>Acme</EmployerName></ns:T4Slip>"
                              "<t4slip/><T9Slip/><other:T5008Slip/><RRSPCONTRIBUTIONRECEIPTSLIP/></Slips>";
    ASSERT_EQ(tddxml::parse(r, tddxml::item(slips)), 0);
    ASSERT_EQ(r.slipCount, 4);
    EXPECT_EQ(r.slipsRemark, "partial");
    EXPECT_EQ(r.slips[0]->kind, 1);
    EXPECT_EQ(r.slips[1]->kind, 1);
    EXPECT_EQ(r.slips[2]->kind, 19);
    EXPECT_EQ(r.slips[3]->kind, 20);
    EXPECT_EQ(static_cast<TaxSlipT4*>(r.slips[0].get())->employerName, "Acme");
}

TEST(TaxDataParser, TheSlipAfterTheLimitIsIgnored)
{
    TDDTaxDataOnePerson r(2025);
    const std::string slips = "<Slips>" + repeat("<T4Slip/>", 2048) + "<T5Slip/></Slips>";
    ASSERT_EQ(tddxml::parse(r, tddxml::item(slips)), 0);
    EXPECT_EQ(r.slipCount, 2048);
    EXPECT_EQ(r.slips.back()->kind, 1);
}

TEST(TaxDataParser, RefundSetoffsTakeTheProgramsContact)
{
    TDDTaxDataOnePerson r(2025);
    const std::string client = "<Client><RefundSetoffCode>Y</RefundSetoffCode><RefundSetOffs>"
                               "<RefundSetoff><RefundSetoffProgramCode>CSL</RefundSetoffProgramCode>"
                               "<RefundSetoffProgramAmount>120.00</RefundSetoffProgramAmount></RefundSetoff>"
                               "<RefundSetoff><RefundSetoffProgramCode>ONSA</RefundSetoffProgramCode></RefundSetoff>"
                               "<RefundSetoff><RefundSetoffProgramCode>NOPE</RefundSetoffProgramCode></RefundSetoff>"
                               "</RefundSetOffs></Client>";
    ASSERT_EQ(tddxml::parse(r, tddxml::item(client)), 0);
    ASSERT_EQ(r.refundSetoffCount, 3);
    // The first CSL line wins, its telephone padded to the column's width.
    EXPECT_EQ(r.refundSetoffs[0].phone, "1-888-555-0101 Ext 204    ");
    EXPECT_EQ(r.refundSetoffs[0].amount, "120.00");
    // No telephone: the other contact.
    EXPECT_EQ(r.refundSetoffs[1].phone, "Write to the regional office            ");
    EXPECT_EQ(r.refundSetoffs[2].phone, "");
    // Codes match exactly, blanks included (the XML reader itself trims element texts).
    EXPECT_EQ(LookupRefundSetoffPhone("CSL "), "");
    EXPECT_EQ(LookupRefundSetoffPhone("QCREV"), "1-800-555-0606            ");
}

TEST(TaxDataParser, ADamagedProgramListKeepsWhatItRead)
{
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    // Header, a good line, a line of three fields, then a quote left open to the end.
    file.write("Prog Nbr,Eng Abbr,Fre Abbr,x,Telephone,Other,\r\n"
               "1,AAA,A,name,111,,\r\n"
               "2,BBB,B,\r\n"
               "3,CCC,C,\"never closed,222,,\r\n");
    file.close();
    const auto table = RefundSetoffProgramTable::load(file.fileName());
    ASSERT_EQ(table.count("AAA"), 1u);
    EXPECT_EQ(table.at("AAA"), "111");
    EXPECT_EQ(table.count("BBB"), 0u);
    EXPECT_TRUE(RefundSetoffProgramTable::load(QStringLiteral("/nonexistent/list.csv")).empty());
}

TEST(TaxDataParser, ProgramContactsTurnFromLatin1IntoUtf8)
{
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write("Prog Nbr,Eng Abbr,x,Telephone,Other,\r\n1,RQ,y,,Qu\xe9" "bec office,\r\n");
    file.close();
    const auto table = RefundSetoffProgramTable::load(file.fileName());
    ASSERT_EQ(table.count("RQ"), 1u);
    EXPECT_EQ(table.at("RQ"), "Qu\xc3\xa9" "bec office");
}
