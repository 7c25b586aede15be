// Every delivered slip kind that fills a slip form: the fields it sets from a small delivery.
#include "CSlipData_T4AOAS.h"
#include "CSlipData_T5007.h"
#include "FormkitHtmlReport.h"
#include "TaxData_Slip_MBShelterAssist.h"
#include "TaxData_Slip_PRPP.h"
#include "TaxData_Slip_RC210.h"
#include "TaxData_Slip_RC62.h"
#include "TaxData_Slip_T1204.h"
#include "TaxData_Slip_T3.h"
#include "TaxData_Slip_T4A.h"
#include "TaxData_Slip_T4AP.h"
#include "TaxData_Slip_T4E.h"
#include "TaxData_Slip_T4FHSA.h"
#include "TaxData_Slip_T4RIF.h"
#include "TaxData_Slip_T4RSP.h"
#include "TddXmlFixtures.h"
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

using tddxml::box;

struct Expect {
    const char* field;
    double amount;
    const char* text;  // null: an amount field
};

struct KindCase {
    const char* element;
    int kind;
    std::string children;
    std::function<std::unique_ptr<CTaxData_Form>()> makeForm;
    std::vector<Expect> fields;
};

template <class F> std::function<std::unique_ptr<CTaxData_Form>()> form()
{
    return [] { return std::make_unique<F>(); };
}

double amountOf(CTaxData_Form* f, const char* name)
{
    auto* field = dynamic_cast<CFloatField*>(f->findField(name));
    return field ? field->value : -999.0;
}

CString textOf(CTaxData_Form* f, const char* name)
{
    auto* field = dynamic_cast<CStringField*>(f->findField(name));
    return field ? field->value : CString("<no such field>");
}

} // namespace

TEST(SlipKinds, EachKindFillsItsForm)
{
    const KindCase cases[] = {
        {"T4ASlip", 2, "<PayerName>Pension Co</PayerName>" + box("P", "16", "1200") + box("F", "48", "300"),
         form<TaxData_Slip_T4A>(), {{"box_title", 0, "Pension Co"}, {"box_16", 1200, nullptr}, {"box_48", 300, nullptr}}},
        {"T4ESlip", 5, box("R", "7", "30") + box("B", "14", "5000") + box("T", "22", "500"), form<TaxData_Slip_T4E>(),
         {{"box_7", 30, nullptr}, {"box_14", 5000, nullptr}, {"box_22", 500, nullptr}}},
        {"RC62Slip", 17, box("U", "10", "100") + box("R", "12", "20"), form<TaxData_Slip_RC62>(),
         {{"box_10", 100, nullptr}, {"box_12", 20, nullptr}}},
        {"T3Slip", 9, "<TrustName>Fund Trust</TrustName>" + box("G", "21", "400") + box("O", "26", "50"),
         form<TaxData_Slip_T3>(), {{"box_name", 0, "Fund Trust"}, {"box_21", 400, nullptr}, {"box_26", 50, nullptr}}},
        {"T4AOASSlip", 6, box("N", "18", "8000") + box("G", "19", "8100"), form<CSlipData_T4AOAS>(),
         {{"box_18", 8000, nullptr}, {"box_19", 8100, nullptr}}},
        {"T4RSPSlip", 4, "<PayerName>Bank</PayerName>" + box("W", "22", "3000") + box("T", "30", "300"),
         form<TaxData_Slip_T4RSP>(), {{"box_title", 0, "Bank"}, {"box_22", 3000, nullptr}, {"box_30", 300, nullptr}}},
        {"T4APSlip", 3, box("E", "13", "2025-01") + box("R", "14", "9000") + box("T", "22", "900"),
         form<TaxData_Slip_T4AP>(), {{"box_14", 9000, nullptr}, {"box_22", 900, nullptr}}},
        {"T5007Slip", 11, "<PayerName>WCB</PayerName>" + box("W", "10", "700") + box("S", "11", "80"),
         form<CSlipData_T5007>(), {{"box_title", 0, "WCB"}, {"box_10", 700, nullptr}, {"box_11", 80, nullptr}}},
        {"T4RIFSlip", 7, "<PayerName>RIF Co</PayerName>" + box("T", "16", "6000") + box("D", "28", "600"),
         form<TaxData_Slip_T4RIF>(), {{"box_title", 0, "RIF Co"}, {"box_16", 6000, nullptr}, {"box_28", 600, nullptr}}},
        {"RC210Slip", 18, box("B", "10", "400") + box("D", "11", "100"), form<TaxData_Slip_RC210>(),
         {{"box_10", 400, nullptr}, {"box_11", 100, nullptr}}},
        {"ManitobaRentAssistSlip", 21,
         "<PayerName>Manitoba</PayerName><ManitobaShelterBenefitAmount>1200</ManitobaShelterBenefitAmount>",
         form<TaxData_Slip_MBShelterAssist>(), {{"box_payer", 0, "Manitoba"}, {"box_benefit", 1200, nullptr}}},
        {"PRPPSlip", 22,
         "<PooledRegisteredPensionPlanContractNumber>C-9</PooledRegisteredPensionPlanContractNumber>"
         "<EmployeeCurrentYearPooledRegisteredPensionPlanContributionAmount>500"
         "</EmployeeCurrentYearPooledRegisteredPensionPlanContributionAmount>"
         "<EmployerPooledRegisteredPensionPlanContributionAmount>250</EmployerPooledRegisteredPensionPlanContributionAmount>"
         "<SlipVersionDescription>Original</SlipVersionDescription>",
         form<TaxData_Slip_PRPP>(),
         {{"box_ContractNumber", 0, "C-9"},
          {"box_ReportType", 0, "Original"},
          {"box_EmployeeAmtCurYear", 500, nullptr},
          {"box_EmployerAmt", 250, nullptr}}},
        {"T1204Slip", 23, "<PayerName>Works</PayerName>" + box("S", "82", "1000") + box("G", "84", "500"),
         form<TaxData_Slip_T1204>(), {{"box_82", 1000, nullptr}, {"box_84", 500, nullptr}}},
        {"T4FHSASlip", 26, "<IssuerPayerName>FHSA Bank</IssuerPayerName>" + box("C", "18", "8000"),
         form<TaxData_Slip_T4FHSA>(), {{"box_name", 0, "FHSA Bank"}, {"box_18", 8000, nullptr}}},
    };
    for (const KindCase& c : cases) {
        TDDTaxDataOnePerson record(2025);
        const std::string xml = std::string("<Slips><") + c.element + ">" + c.children + "</" + c.element + "></Slips>";
        ASSERT_EQ(tddxml::parse(record, tddxml::item(xml)), 0) << c.element;
        ASSERT_EQ(record.slipCount, 1) << c.element;
        TaxSlip& slip = *record.slips.front();
        EXPECT_EQ(slip.kind, c.kind) << c.element;
        std::unique_ptr<CTaxData_Form> f = c.makeForm();
        EXPECT_EQ(slip.FillSlipForm(f.get()), 0) << c.element;
        for (const Expect& e : c.fields) {
            if (e.text)
                EXPECT_EQ(textOf(f.get(), e.field), e.text) << c.element << " " << e.field;
            else
                EXPECT_DOUBLE_EQ(amountOf(f.get(), e.field), e.amount) << c.element << " " << e.field;
        }
        // A form of another class is left alone.
        TaxData_Slip_RC62 other;
        other.box_10 = 7.0;
        if (c.kind != 17) {
            slip.FillSlipForm(&other);
            EXPECT_DOUBLE_EQ(other.box_10.value, 7.0) << c.element;
        }
    }
}

TEST(SlipKinds, OwnLinesAndLabelledBoxesInTheReport)
{
    struct Case {
        const char* element;
        std::string children;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    } cases[] = {
        // Box 104 before box 15: box numbers in byte order.
        {"T4ASlip", box("A", "15", "1") + box("B", "104", "2"),
         {"Box 104 - Research grants: 2<br>\nBox 15 - Payer-offered Dental Benefits: 1<br>\n"}, {}},
        // These kinds write no lines (not even the heading tags) but their labelled boxes appear.
        {"T4ESlip", box("B", "14", "5000"), {"Box 14 - EI Benefit Payment Amount: 5000"}, {"<h4>"}},
        {"RC62Slip", box("U", "10", "100"), {"Box 10 - UCCB Payment Amount: 100"}, {"<h4>"}},
        {"T4AOASSlip", box("N", "18", "8000"), {"Box 18 - Net OAS Payment: 8000"}, {"<h4>"}},
        {"RC210Slip", box("B", "10", "400"), {"Box 10 - Basic ACWB benefit Amount: 400"}, {"<h4>"}},
        {"T5008Slip", "<IssuerName>Broker</IssuerName>" + box("Q", "16", "10") + box("R", "11", "1"),
         {"Issuer Name: Broker", "Box 11 - Recipient Type: 1", "Box 16 - Quantity of securities: 10"}, {}},
        {"RRSPContributionReceiptSlip",
         "<IssuerName>Bank</IssuerName><RRSPSpouseContributionIndicator>0</RRSPSpouseContributionIndicator>"
         "<CurrentYearRRSPContributionAmount>900</CurrentYearRRSPContributionAmount>",
         {"Issuer Name: Bank", "Current Year RRSP Contribution Amount: 900"}, {"Spouse RRSP"}},
        {"T2202Slip",
         "<IssuerName>College</IssuerName>" + box("T", "11", " 1 ")
             + "<TuitionSessionPeriods><TuitionSessionPeriod><FromPeriod>2025-01</FromPeriod>"
               "<PartTimeMonthCount>0</PartTimeMonthCount><FullTimeMonthCount>4</FullTimeMonthCount>"
               "</TuitionSessionPeriod></TuitionSessionPeriods>",
         {"School Name: College", "Box 11 - School Type: 1<br>", "<br>\nSession: 1<br>\n",
          "Box 22 - Number of months full-time: 4"},
         {"Box 21 - Number of months part-time"}},
        {"T1204Slip", "<PayerName>Works</PayerName>" + box("S", "82", "1000"),
         {"<h4>Payer Name: Works<br>\nContract Service Payment: 1000<br>\n</h4>"}, {}},
    };
    for (const Case& c : cases) {
        TDDTaxDataOnePerson record(2025);
        const std::string xml = std::string("<Slips><") + c.element + ">" + c.children + "</" + c.element + "></Slips>";
        ASSERT_EQ(tddxml::parse(record, tddxml::item(xml)), 0) << c.element;
        CString report;
        record.BuildHtmlReport(report, "123456782", "now");
        const std::string text = report.toStdStringUTF8();
        const std::string slipPart = text.substr(text.find("<h3>Tax Slips"));
        for (const std::string& p : c.present)
            EXPECT_NE(slipPart.find(p), std::string::npos) << c.element << ": " << p << "\n" << slipPart;
        for (const std::string& a : c.absent)
            EXPECT_EQ(slipPart.find(a), std::string::npos) << c.element << ": " << a;
    }
}
