// A delivery of the auto-fill service with every list at its limit and a growing number of
// slips: parsing the item and building its report should grow linearly with its size.
#include "MyTiXmlHandle.h"
#include "TDDTaxDataOnePerson.h"
#include <benchmark/benchmark.h>
#include <string>

namespace {

std::string repeat(const std::string& text, int n)
{
    std::string out;
    out.reserve(text.size() * size_t(n));
    for (int i = 0; i < n; ++i)
        out += text;
    return out;
}

std::string box(const char* number, const char* text)
{
    return std::string("<B boxNumber=\"") + number + "\">" + text + "</B>";
}

// Every list of the item at its limit, and the given number of slips of mixed kinds.
std::string delivery(int slips)
{
    std::string x = "<EFileIndividualIncomeTaxDataItem><IndividualTaxpayerIdentifier>ab12</IndividualTaxpayerIdentifier>";
    x += "<Summary><InstalmentAmount>1200</InstalmentAmount><UnfiledReturn>" + repeat("<TaxYear>2019</TaxYear>", 100)
         + "</UnfiledReturn><RRSPContributionHistory>"
         + repeat("<RRSPContribution><TaxYear>2020</TaxYear><CurrentYearContributionsAmount>100"
                  "</CurrentYearContributionsAmount></RRSPContribution>",
                  100)
         + "</RRSPContributionHistory><HomeBuyerPlan><updateDate>2025-01-01</updateDate>"
           "<HomeBuyerPlanRequiredRepaymentAmount>"
         + repeat("<RequiredRepayment year=\"2025\">1000</RequiredRepayment>", 10)
         + "</HomeBuyerPlanRequiredRepaymentAmount></HomeBuyerPlan></Summary>";
    x += "<Client><RefundSetOffs>"
         + repeat("<RefundSetoff><RefundSetoffProgramCode>EI</RefundSetoffProgramCode><RefundSetoffProgramAmount>5"
                  "</RefundSetoffProgramAmount></RefundSetoff>",
                  40)
         + "</RefundSetOffs><Reassessments>" + repeat("<R><TaxYear>2021</TaxYear></R>", 20) + "</Reassessments></Client>";
    x += "<CarryOver><NonCapitalLosses>" + repeat("<L><TaxYear>2018</TaxYear></L>", 100)
         + "</NonCapitalLosses><CapitalGainLosses>" + repeat("<L><TaxYear>2018</TaxYear></L>", 100)
         + "</CapitalGainLosses><FederalTuitionEducationTextBookAmounts>" + repeat("<T><TaxYear>2017</TaxYear></T>", 20)
         + "</FederalTuitionEducationTextBookAmounts></CarryOver>";
    const std::string kinds[4] = {
        "<T4Slip><EmployerName>Mill</EmployerName>" + box("14", "52000") + box("16", "3500") + box("22", "9000")
            + "</T4Slip>",
        "<T5Slip><PayerName>Bank</PayerName>" + box("13", "250") + "</T5Slip>",
        "<T5008Slip>" + box("16", "10") + box("17", "ACME") + box("20", "100") + box("21", "150") + "</T5008Slip>",
        "<T2202Slip>" + box("10", "College")
            + "<TuitionSessionPeriods><TuitionSessionPeriod><FromPeriod>2025-01</FromPeriod>"
              "</TuitionSessionPeriod></TuitionSessionPeriods></T2202Slip>",
    };
    x += "<Slips>";
    for (int i = 0; i < slips; ++i)
        x += kinds[i % 4];
    x += "</Slips></EFileIndividualIncomeTaxDataItem>";
    return x;
}

void BM_ParseAndReportDelivery(benchmark::State& state)
{
    const std::string xml = delivery(int(state.range(0)));
    for (auto _ : state) {
        TiXmlDocument doc;
        parseXmlDocument(doc, xml);
        TDDTaxDataOnePerson record(2025);
        record.ParseTaxDataItem(doc.RootElement());
        CString report;
        record.BuildHtmlReport(report, "123456782", "2026-03-02T10:30:00");
        benchmark::DoNotOptimize(report);
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(xml.size()));
}
BENCHMARK(BM_ParseAndReportDelivery)->RangeMultiplier(2)->Range(64, 2048)->Complexity(benchmark::oN);

} // namespace
