// Filling the return's slip forms from delivered slips.
#include "CSlipData_T4AOAS.h"
#include "TaxData_Slip_T2202.h"
#include "TaxData_Slip_T4.h"
#include "TaxData_Slip_T5.h"
#include "TaxData_Slip_T5013.h"
#include "TaxSlipT2202.h"
#include "TaxSlipT4.h"
#include "TaxSlipT5.h"
#include "TaxSlipT5013.h"
#include "TddXmlFixtures.h"
#include <gtest/gtest.h>

namespace {

// The first slip of an item holding the given slip elements.
const TaxSlip* firstSlip(TDDTaxDataOnePerson& record, const std::string& slips)
{
    if (tddxml::parse(record, tddxml::item("<Slips>" + slips + "</Slips>")) != 0 || record.slips.empty())
        return nullptr;
    return record.slips.front().get();
}

} // namespace

TEST(SlipFill, T4InsurableEarningsAreTakenFromACent)
{
    struct Case {
        const char* box24;
        double expected;
        bool overwritten;
    } cases[] = {{"0", 7.0, false}, {"0.005", 7.0, false}, {"0.01", 0.01, true}, {"52000", 52000.0, true}};
    for (const Case& c : cases) {
        TDDTaxDataOnePerson record(2025);
        TaxSlip* slip = const_cast<TaxSlip*>(firstSlip(
            record, "<T4Slip>" + tddxml::box("EmploymentIncomeAmount", "14", "52000") + tddxml::box("Ins", "24", c.box24)
                        + "</T4Slip>"));
        ASSERT_TRUE(slip);
        TaxData_Slip_T4 form;
        form.box_24 = 7.0;  // what the slip held before
        EXPECT_EQ(slip->FillSlipForm(&form), 0);
        EXPECT_DOUBLE_EQ(form.box_24.value, c.expected) << c.box24;
        EXPECT_EQ(form.box_bOverwrite_box_24.isChecked(), c.overwritten) << c.box24;
        EXPECT_FALSE(form.box_bOverwrite_box_26.isChecked());
        EXPECT_DOUBLE_EQ(form.box_14.value, 52000.0);
    }
}

TEST(SlipFill, T4ExemptionCodesAboveNineTenths)
{
    struct Case {
        const char* code;
        bool exempt;
    } cases[] = {{"1", true}, {"0.5", false}, {"0", false}};
    for (const Case& c : cases) {
        TDDTaxDataOnePerson record(2025);
        const std::string slips = tddxml::prefixed(
            "<T4Slip><EmployerName>Acme &amp; Sons</EmployerName>" + tddxml::box("Province", "10", "ON")
                + tddxml::box("CPPQPPExemptCode", "28", c.code) + tddxml::box("EmploymentInsurancePremiumExemptCode", "28", "1")
                + "</T4Slip>",
            "ns");
        TaxSlip* slip = const_cast<TaxSlip*>(firstSlip(record, slips));
        ASSERT_TRUE(slip);
        TaxData_Slip_T4 form;
        slip->FillSlipForm(&form);
        EXPECT_EQ(form.box_cpp_exempted.isChecked(), c.exempt) << c.code;
        EXPECT_TRUE(form.box_ei_exempted.isChecked());
        EXPECT_EQ(form.box_prov.value, 9);
        EXPECT_EQ(form.box_name.value, "Acme & Sons");
    }
}

TEST(SlipFill, T5InterestGoesToItsPartAndTheSlipRecalculates)
{
    TDDTaxDataOnePerson record(2025);
    TaxSlip* slip = const_cast<TaxSlip*>(firstSlip(
        record, "<T5Slip><RecipientPayerName>Bank</RecipientPayerName>" + tddxml::box("Interest", "13", "250.40")
                    + tddxml::box("Div", "24", "100") + "</T5Slip>"));
    ASSERT_TRUE(slip);
    TaxData_Slip_T5 form;
    slip->FillSlipForm(&form);
    EXPECT_DOUBLE_EQ(form.box_9909.value, 250.40);
    // The recalculation: box 13 is the sum of its four parts, here 250.40 alone.
    EXPECT_DOUBLE_EQ(form.box_13.value, 250.40);
    EXPECT_DOUBLE_EQ(form.box_24.value, 100.0);
    EXPECT_EQ(form.box_name.value, "Bank");
}

TEST(SlipFill, T2202KeepsFourSessions)
{
    std::string sessions;
    for (int i = 1; i <= 5; ++i)
        sessions += "<TuitionSessionPeriod><FromPeriod>2025-0" + std::to_string(i) + "</FromPeriod><ToPeriod>2025-0"
                    + std::to_string(i) + "</ToPeriod><PartTimeMonthCount>1</PartTimeMonthCount><FullTimeMonthCount>0"
                                         "</FullTimeMonthCount><TuitionSessionEligibleFeesAmount>"
                    + std::to_string(100 * i) + "</TuitionSessionEligibleFeesAmount></TuitionSessionPeriod>";
    TDDTaxDataOnePerson record(2025);
    TaxSlip* slip = const_cast<TaxSlip*>(firstSlip(
        record, "<T2202Slip>" + tddxml::box("School", "10", " Harbour College ") + tddxml::box("Course", "13", "Welding")
                    + "<TuitionSessionPeriods>" + sessions + "</TuitionSessionPeriods></T2202Slip>"));
    ASSERT_TRUE(slip);
    EXPECT_EQ(static_cast<TaxSlipT2202*>(slip)->sessionCount, 4);
    TaxData_Slip_T2202 form;
    EXPECT_EQ(slip->FillSlipForm(&form), 0);
    EXPECT_EQ(form.box_name.value, "Harbour College");
    EXPECT_EQ(form.box_course.value, "Welding");
    EXPECT_EQ(form.box_From_4.value, "2025-04");
    EXPECT_DOUBLE_EQ(form.box_Fee_4.value, 400.0);
    EXPECT_DOUBLE_EQ(form.box_MonthPT_1.value, 1.0);
    // Another class of form is left alone.
    TaxData_Slip_T4 other;
    EXPECT_EQ(slip->FillSlipForm(&other), 1);
    EXPECT_EQ(slip->FillSlipForm(nullptr), 1);
}

TEST(SlipFill, T5013PayerComesFromItsPayerNameOnly)
{
    TDDTaxDataOnePerson record(2025);
    TaxSlip* slip = const_cast<TaxSlip*>(firstSlip(
        record, "<T5013Slip><IssuerName>Issuer</IssuerName><PartnershipPayerName>Partners LP</PartnershipPayerName>"
                    + tddxml::box("Pct", "5", "25") + tddxml::box("Loss", "137", "300") + tddxml::box("B", "14", "1")
                    + tddxml::box("B", "14", "2") + "</T5013Slip>"));
    ASSERT_TRUE(slip);
    EXPECT_EQ(slip->issuerName, "");
    EXPECT_EQ(slip->boxValues.at("14"), "2");  // the later child of a box wins
    TaxData_Slip_T5013 form;
    slip->FillSlipForm(&form);
    EXPECT_EQ(form.box_name.value, "Partners LP");
    EXPECT_DOUBLE_EQ(form.box_percent.value, 25.0);
    EXPECT_DOUBLE_EQ(form.box_137.value, 300.0);
    // A slip form of another class is left alone.
    CSlipData_T4AOAS oas;
    oas.box_18 = 5.0;
    slip->FillSlipForm(&oas);
    EXPECT_DOUBLE_EQ(oas.box_18.value, 5.0);
}
