// The principal residence designation T2091: the years owned from the acquisition year, the
// exemption worked by hand, form Part 2 and the worksheet, the checks, the filing block and
// the record; then its four pages.
#include "AddressTables.h"
#include "BaseTaxPage.h"
#include "DoubleLineEdit.h"
#include "FormTestSupport.h"
#include "NetfileGenObjParamStru.h"
#include "PageTestSupport.h"
#include "StringLineEdit.h"
#include "CT1ComboBox.h"
#include "TaxData_T2091.h"
#include <QLabel>
#include <gtest/gtest.h>
#include <memory>

namespace {

using formtest::expectAmounts;
using formtest::setAmounts;

std::vector<std::string> messagesOf(TaxData_T2091& form)
{
    std::vector<std::string> out;
    for (const CString& m : formtest::validationMessages(form))
        out.push_back(m.toStdStringUTF8());
    return out;
}

// A property in Ottawa sold for 500 000, complete enough to pass the checks.
void describeProperty(TaxData_T2091& t)
{
    t.fld_addr = "12 Elm Street";
    t.fld_city = "Ottawa";
    t.fld_iCountry = COUNTRY_CANADA;
    t.fld_iprov = 9;
    t.fld_postcode = "K1A 0B1";
    t.fld_9955 = "2015";
    t.fld_9954 = 500000.0;
    t.fld_year1 = 5.0;
}

} // namespace

// Lines 5, 6 and 7 by the acquisition year: after 1981 the years up to 2025 (2026 - y), before
// 1982 every post-1981 year counts (44, 1982 to 2025) with the years from y to 1981 (at most
// 10). Texts shorter than four characters leave the entered 3 and 4 (total 7). A year after
// 2026 counts no years rather than a negative number.
TEST(T2091Calc, YearsOwnedFollowTheAcquisitionYear)
{
    struct Case {
        const char* year;
        double after1981, before1982, total;
    };
    const Case cases[] = {{"1971", 44, 10, 54}, {"1972", 44, 10, 54}, {"1981", 44, 1, 45}, {"1982", 44, 0, 44},
                          {"2025", 1, 0, 1},    {"2026", 0, 0, 0},    {"2030", 0, 0, 0},    {"199", 3, 4, 7},     {"", 3, 4, 7},
                          {" 12 ", 3, 4, 7},    {"abcd", 3, 4, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        TaxData_T2091 t;
        t.fld_9955 = c.year;
        t.fld_Years2After1981 = 3.0;
        t.fld_Years2Before1982 = 4.0;
        EXPECT_EQ(t.Calculate01(), 0);
        expectAmounts(t, {{"fld_Years2After1981", c.after1981},
                          {"fld_Years2Before1982", c.before1982},
                          {"fld_Year2Total", c.total}});
    }
}

// Acquired 2015, designated 5 years, proceeds 500 000, outlays 20 000, cost 300 000, Part 2 off:
//   line 5 = 2026 - 2015 = 11, line 6 = 0, line 7 = 11; lines 3 and 4 = 5
//   line 17 = 300 000 + 20 000 = 320 000; line 18 = 500 000 - 320 000 = 180 000
//   line 20 = 5 + 1 = 6; line 21 = 180 000 x 6 = 1 080 000; line 22 = 11
//   line 23 = 1 080 000 / 11 = 98 181.8181...; line 24 = 180 000 - 98 181.8181... = 81 818.1818...
//   line 54 = line 24 (no Part 2); worksheet all nil, so line 56 = 0 and line 57 = 81 818.18.
TEST(T2091Calc, ExemptionWorkedByHand)
{
    TaxData_T2091 t;
    t.fld_9955 = "2015";
    setAmounts(t, {{"fld_year1", 5}, {"fld_7", 500000}, {"fld_8", 20000}, {"fld_9", 300000}, {"fld_55", 999}});
    t.Calculate01();
    expectAmounts(t, {{"fld_9956", 5}, {"fld_Year1Total", 5}, {"fld_Years2After1981", 11}, {"fld_Year2Total", 11},
                      {"fld_13", 500000}, {"fld_16", 320000}, {"fld_17", 180000}, {"fld_18", 180000},
                      {"fld_19", 6}, {"fld_20", 1080000}, {"fld_21", 11}, {"fld_55", 0}});
    EXPECT_NEAR(t.fld_22.value, 98181.82, 0.005);
    EXPECT_NEAR(t.fld_23.value, 81818.18, 0.005);
    EXPECT_DOUBLE_EQ(t.fld_53.value, t.fld_23.value);
    EXPECT_DOUBLE_EQ(t.fld_54.value, t.fld_23.value);
    EXPECT_NEAR(t.fld_56.value, 81818.18, 0.005);
    EXPECT_EQ(t.fld_year.value, CString("2025"));

    // Acquired 2026 or later: line 22 = 0, so line 23 = 0 (a division by nil) and line 24 is
    // line 18, 180 000; a negative count would have made it 180 000 + 180 000 x 6 / 4.
    for (const char* year : {"2026", "2030"}) {
        t.fld_9955 = year;
        t.Calculate01();
        EXPECT_EQ(t.fld_22.value, 0.0) << year;
        EXPECT_EQ(t.fld_23.value, 180000.0) << year;
    }
}

// Part 2 with an acquisition in 1975 (line 6 = 1982 - 1975 = 7, line 5 = 44, line 7 = 51),
// 10 years designated after 1981 and 2 before 1982; proceeds 400 000, outlays 10 000, cost
// 100 000, 1981 cost 40 000, 1981 value 60 000, later adjustments 30 000:
//   A: 27 = 60 000 - 40 000 = 20 000; 29 = 2 + 1 = 3; 30 = 60 000; 32 = 60 000 / 7 = 8 571.43;
//      33 = 20 000 - 8 571.43 = 11 428.57
//   B: 38 = 60 000 + 30 000 + 10 000 = 100 000; 39 = 300 000; 42 = 300 000 x 10 = 3 000 000;
//      44 = 3 000 000 / 44 = 68 181.82; 45 = 300 000 - 68 181.82 = 231 818.18
//   C: 48 = 60 000 - 400 000 < 0, so 0; D: 51 = 243 246.75 = line 53
//   Part 1: 18 = 400 000 - 110 000 = 290 000; 20 = 12 + 1 = 13; 23 = 290 000 x 13 / 51 =
//      73 921.57; 24 = 216 078.43, less than line 53, so line 54 = line 24.
TEST(T2091Calc, PartTwoSplitsTheGainByPeriod)
{
    TaxData_T2091 t;
    t.fld_9955 = "1975";
    t.fld_Part2Apply = true;
    setAmounts(t, {{"fld_year1", 10}, {"fld_year2", 2}, {"fld_7", 400000}, {"fld_8", 10000}, {"fld_9", 100000},
                   {"fld_10", 40000}, {"fld_11", 60000}, {"fld_12", 30000}});
    t.Calculate01();
    expectAmounts(t, {{"fld_Years2After1981", 44}, {"fld_Years2Before1982", 7}, {"fld_26", 20000},
                      {"fld_28", 3}, {"fld_29", 60000}, {"fld_30", 7}, {"fld_37", 100000}, {"fld_38", 300000},
                      {"fld_41", 3000000}, {"fld_42", 44}, {"fld_47", 0}});
    EXPECT_NEAR(t.fld_31.value, 8571.43, 0.005);
    EXPECT_NEAR(t.fld_32.value, 11428.57, 0.005);
    EXPECT_NEAR(t.fld_43.value, 68181.82, 0.005);
    EXPECT_NEAR(t.fld_44.value, 231818.18, 0.005);
    EXPECT_NEAR(t.fld_52.value, 243246.75, 0.005);
    EXPECT_NEAR(t.fld_23.value, 216078.43, 0.005);
    EXPECT_DOUBLE_EQ(t.fld_53.value, t.fld_23.value);

    // Proceeds of 120 000: line 18 = 10 000, 23 = 130 000 / 51 = 2 549.02, 24 = 7 450.98;
    // B: 39 = 120 000 - 100 000 = 20 000, 42 = 200 000, 44 = 4 545.45, 45 = 15 454.55; C 0;
    // 53 = 11 428.57 + 15 454.55 = 26 883.12: line 54 stays line 24.
    t.fld_7 = 120000.0;
    t.Calculate01();
    EXPECT_NEAR(t.fld_23.value, 7450.98, 0.005);
    EXPECT_NEAR(t.fld_52.value, 26883.12, 0.005);
    EXPECT_DOUBLE_EQ(t.fld_53.value, t.fld_23.value);

    // One year before 1982 does not qualify for area A; with Part 2 off, all of it is 0.
    t.fld_9955 = "1981";
    t.Calculate01();
    expectAmounts(t, {{"fld_24", 0}, {"fld_26", 0}, {"fld_32", 0}});
    EXPECT_GT(t.fld_37.value, 0.0);
    t.fld_Part2Apply = false;
    t.Calculate01();
    expectAmounts(t, {{"fld_33", 0}, {"fld_37", 0}, {"fld_52", 0}, {"fld_p2Line58", 0}});
}

// Line 54 with Part 2: the lesser of lines 24 and 53. Acquired 1975 (line 6 = 7, line 7 = 51),
// nothing designated (line 20 = 1, line 29 = 1, line 41 = 0).
TEST(T2091Calc, LineFiftyFourIsTheLesserWhenPartTwoApplies)
{
    TaxData_T2091 t;
    t.fld_9955 = "1975";
    t.fld_Part2Apply = true;
    setAmounts(t, {{"fld_7", 100000}, {"fld_9", 90000}, {"fld_11", 120000}});
    t.Calculate01();
    // Proceeds 100 000, cost 90 000, 1981 value 120 000: line 24 = 10 000 - 10 000 / 51 = 9 803.92;
    // A: 27 = 120 000, 32 = 120 000 / 7 = 17 142.86, 33 = 102 857.14; B: 39 = 100 000 - 120 000
    // = -20 000, 42 = 0, 45 = 0; C: 48 = 120 000 - 100 000 = 20 000; 53 = 102 857.14 - 20 000 =
    // 82 857.14, above line 24: line 54 = 9 803.92.
    EXPECT_NEAR(t.fld_52.value, 82857.14, 0.005);
    EXPECT_NEAR(t.fld_53.value, 9803.92, 0.005);
    // Proceeds 15 000, cost 14 000, 1981 cost 9 000 and value 10 000: line 24 = 1 000 - 1 000 / 51
    // = 980.39; A: 27 = 1 000, 33 = 1 000 - 1 000 / 7 = 857.14; B: 39 = 15 000 - 10 000 = 5 000,
    // 45 = 5 000; C 0; 53 = 5 857.14, still above: line 54 = 980.39.
    t.fld_11 = 10000.0;
    t.fld_10 = 9000.0;
    t.fld_7 = 15000.0;
    t.fld_9 = 14000.0;
    t.Calculate01();
    EXPECT_NEAR(t.fld_23.value, 980.39, 0.005);
    EXPECT_NEAR(t.fld_52.value, 5857.14, 0.005);
    EXPECT_NEAR(t.fld_53.value, 980.39, 0.005);
    // 1981 cost 10 000 (A: 27 = 0) and later adjustments 4 900 (B: 38 = 14 900, 39 = 100): line 53
    // = 100, below line 24, so line 54 = 100.
    t.fld_10 = 10000.0;
    t.fld_12 = 4900.0;
    t.Calculate01();
    EXPECT_NEAR(t.fld_52.value, 100.0, 0.005);
    EXPECT_NEAR(t.fld_53.value, 100.0, 0.005);
}

// Worksheet: years capped at 13; Chart 1 against 110 % of the 1994 value; Part 3's reduction
// replaces line 56 and a reduction above line 55 leaves line 57 at 0.
TEST(T2091Calc, WorksheetCapsChartAndReduction)
{
    TaxData_T2091 t;
    setAmounts(t, {{"fld_p1year1res", 20}, {"fld_p1year4own", 15}, {"fld_p1FMV1994", 100000}});
    struct Chart {
        double proceeds, line16, line17, line19;
    };
    // Equal: chart not used (lines 14 to 18 0), line 19 the value. 1.05 times: line 16 110 000,
    // line 17 0, line 19 the value. 110 100: line 17 100, line 19 99 900.
    const Chart charts[] = {{100000, 0, 0, 100000}, {105000, 110000, 0, 100000}, {110100, 110000, 100, 99900}};
    for (const Chart& c : charts) {
        t.fld_p1DesProcDisp = c.proceeds;
        t.Calculate01();
        EXPECT_NEAR(t.fld_p1Line14Mul1Pt1.value, c.line16, 1e-6);
        EXPECT_NEAR(t.fld_p1Line17.value, c.line17, 1e-6);
        EXPECT_NEAR(t.fld_p1Line19.value, c.line19, 1e-6);
    }
    expectAmounts(t, {{"fld_p1year1res", 13}, {"fld_p1year4own", 13}, {"fld_p1year3res", 13}, {"fld_p1year6own", 13}});

    // Worksheet Part 1 with cost 40 000 at line 19 = 99 900: 21 = 59 900; 23 = 14; 24 = 838 600;
    // 25 = 13; 26 = 64 507.69; 27 = -4 607.69 (neither floored nor rounded).
    t.fld_p1AdjCost1994 = 40000.0;
    t.Calculate01();
    EXPECT_NEAR(t.fld_p1Line26.value, 64507.69, 0.005);
    EXPECT_NEAR(t.fld_p1NetAdjGain.value, -4607.69, 0.005);

    // Part 3 on the hand case's form gain of 81 818.18 (line 6 stays 0, so worksheet line 6 stays
    // 13), elected gain 50 000, months 6 of 24:
    //   59 = line 27 = -4 607.69; 61 = -4 607.69 x 6 = -27 646.15; 63 = -27 646.15 / 24 = -1 151.92;
    //   64 = -4 607.69 + 1 151.92 = -3 455.77; 66 = the lesser of 64 and 65, but a reduction is
    //   never below nil: 0 = line 56; line 57 = 81 818.18 (not 81 818.18 + 3 455.77).
    t.fld_9955 = "2015";
    setAmounts(t, {{"fld_year1", 5}, {"fld_7", 500000}, {"fld_8", 20000}, {"fld_9", 300000},
                   {"fld_p1EleCapGain", 50000}, {"fld_part3numofmonth", 6}, {"fld_part3numofmonth2", 24}});
    t.Calculate01();
    EXPECT_NEAR(t.fld_part3AdjGain.value, -3455.77, 0.005);
    EXPECT_EQ(t.fld_part3Result.value, 0.0);
    EXPECT_EQ(t.fld_55.value, 0.0);
    EXPECT_NEAR(t.fld_56.value, 81818.18, 0.005);
    // A reduction larger than line 55: no cost, no years, no months, elected gain 90 000:
    //   21 = 99 900; 23 = 1; 24 = 99 900; 25 = 0 so 26 = 0; 27 = 99 900; 59 = 99 900; 61 = 0;
    //   63 = 0; 64 = 99 900; 66 = the lesser of 99 900 and 90 000 = 90 000 = line 56;
    //   line 57 = 81 818.18 - 90 000 < 0, so 0.
    setAmounts(t, {{"fld_p1AdjCost1994", 0}, {"fld_p1year1res", 0}, {"fld_p1year4own", 0}, {"fld_part3numofmonth", 0},
                   {"fld_p1EleCapGain", 90000}});
    t.Calculate01();
    EXPECT_NEAR(t.fld_55.value, 90000.0, 1e-6);
    EXPECT_EQ(t.fld_56.value, 0.0);
}

// The address: the province's code for Canada and the United States, none elsewhere; the
// country code from the country table.
TEST(T2091Calc, AddressFollowsTheCountry)
{
    TaxData_T2091 t;
    EXPECT_EQ(t.fld_iCountry.value, COUNTRY_CANADA);
    EXPECT_EQ(t.fld_country.value, CString("CAN"));
    t.Calculate01();
    EXPECT_EQ(t.fld_iprov.value, 1);
    EXPECT_EQ(t.fld_prov.value, CString("AB"));
    t.fld_iCountry = COUNTRY_USA;
    t.fld_iprov = 5;
    t.Calculate01();
    EXPECT_EQ(t.fld_prov.value, CString("CA"));
    EXPECT_EQ(t.fld_country.value, CString("USA"));
    t.fld_iCountry = 0;
    t.fld_country = "XYZ";
    t.Calculate01();
    EXPECT_EQ(t.fld_iprov.value, 0);
    EXPECT_TRUE(t.fld_prov.value.IsEmpty());
    EXPECT_EQ(t.fld_country.value, CString("XYZ"));
    // Beyond the tables nothing is read from outside them.
    t.fld_iCountry = 500;
    t.Calculate01();
    EXPECT_EQ(t.fld_country.value, CString("XYZ"));
    t.fld_iCountry = COUNTRY_USA;
    t.fld_iprov = 9999;
    t.Calculate01();
    EXPECT_TRUE(t.fld_prov.value.IsEmpty());
    t.fld_iCountry = -4;
    t.Calculate01();
    EXPECT_EQ(t.fld_iCountry.value, 0);
}

TEST(T2091Validate, MessagesInOrder)
{
    TaxData_T2091 own;
    describeProperty(own);
    own.Calculate01();
    EXPECT_TRUE(messagesOf(own).empty());

    TaxData_T2091 estate(FORM_T2091_160);
    describeProperty(estate);
    estate.fld_RepName = "   ";
    estate.Calculate01();
    EXPECT_EQ(messagesOf(estate), std::vector<std::string>{"Please enter the legal representative name."});
    estate.fld_RepName = "Jo Quill";
    EXPECT_TRUE(messagesOf(estate).empty());

    TaxData_T2091 empty(FORM_T2091_160);
    empty.Calculate01();
    EXPECT_EQ(messagesOf(empty),
              (std::vector<std::string>{"Please enter the legal representative name.",
                                        "Street address in [designated property address] is empty or invalid.",
                                        "City in [designated property address] is empty or invalid.",
                                        "Postal code in [designated property address] is empty or invalid.",
                                        "Please enter the acquisition year on page 1.",
                                        "Please enter the proceeds of disposition on page 1.",
                                        "Please enter the total years designated (9956) on page 1."}));
}

// The filing block: the element by form id, the address by country, the three coded values.
TEST(T2091Filing, BlockAndCodedValues)
{
    TaxData_T2091 t;
    describeProperty(t);
    t.fld_year1 = 7.9;
    t.Calculate01();
    const formtest::FiledElement e = formtest::fileElement(t);
    EXPECT_EQ(formtest::xmlElementsAt(e.xml, 1), std::vector<std::string>{"sfd:DesignationPropertyPrincipalResidenceData"});
    EXPECT_EQ(formtest::xmlTexts(e.xml, "sfd:ProvinceTerritoryStateCode"), std::vector<std::string>{"ON"});
    EXPECT_EQ(formtest::xmlTexts(e.xml, "sfd:PostalZipCode"), std::vector<std::string>{"K1A0B1"});
    EXPECT_EQ(formtest::xmlTexts(e.xml, "sfd:CountryCode"), std::vector<std::string>{"CAN"});
    EXPECT_EQ(e.records, (std::vector<formtest::FiledRecord>{{9955, "2015"}, {9954, "500000"}, {9956, "07"}}));

    t.fld_year1 = 12.0;
    t.fld_iCountry = 0;
    t.fld_country = "ZZZ";
    t.fld_postcode = "ab 12";
    t.Calculate01();
    const formtest::FiledElement other = formtest::fileElement(t);
    EXPECT_TRUE(formtest::xmlTexts(other.xml, "sfd:ProvinceTerritoryStateCode").empty());
    EXPECT_EQ(formtest::xmlTexts(other.xml, "sfd:PostalZipCode"), std::vector<std::string>{"ab 12"});
    EXPECT_EQ(formtest::xmlTexts(other.xml, "sfd:CountryCode"), std::vector<std::string>{"ZZZ"});
    EXPECT_EQ(other.records.back(), (formtest::FiledRecord{9956, "12"}));

    TaxData_T2091 estate(FORM_T2091_160);
    describeProperty(estate);
    estate.fld_iCountry = COUNTRY_USA;
    estate.fld_iprov = 33;  // New York
    estate.fld_postcode = "10001-1234";
    estate.Calculate01();
    const formtest::FiledElement us = formtest::fileElement(estate);
    EXPECT_EQ(formtest::xmlElementsAt(us.xml, 1),
              std::vector<std::string>{"sfd:DesignationPropertyPrincipalResidenceDeceasedData"});
    EXPECT_EQ(formtest::xmlTexts(us.xml, "sfd:ProvinceTerritoryStateCode"), std::vector<std::string>{"NY"});
    EXPECT_EQ(formtest::xmlTexts(us.xml, "sfd:PostalZipCode"), std::vector<std::string>{"100011234"});
    EXPECT_EQ(formtest::xmlTexts(us.xml, "sfd:CountryCode"), std::vector<std::string>{"USA"});
}

TEST(T2091Record, ReadsBackWhatItWroteAndRefusesDamage)
{
    EXPECT_EQ(TaxData_T2091().fields().size(), 139u);
    formtest::expectReadsBackWhatItWrote([] { return std::make_unique<TaxData_T2091>(FORM_T2091_160); });
    formtest::expectDamagedRecordsRefused([] { return std::make_unique<TaxData_T2091>(); });
}

// --- Pages -----------------------------------------------------------------------------------

namespace {

std::vector<std::unique_ptr<BaseTaxPage>> pagesOf(TaxData_T2091& form, QWidget* parent = nullptr)
{
    std::list<BaseTaxPage*> raw;
    EXPECT_EQ(form.getUIPages(raw, parent), 1);
    std::vector<std::unique_ptr<BaseTaxPage>> pages;
    for (BaseTaxPage* p : raw) {
        pages.emplace_back(p);
        p->syncData();
    }
    return pages;
}

} // namespace

TEST(T2091Pages, EveryFieldWidgetBoundOnce)
{
    TaxData_T2091 form(FORM_T2091_160);
    auto pages = pagesOf(form);
    ASSERT_EQ(pages.size(), 4u);
    const char* classes[] = {"TaxForm_T2091_tab1", "TaxForm_T2091_tab2", "TaxForm_T2091_tab3", "TaxForm_T2091_tab4"};
    for (size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(classes[i]);
        EXPECT_STREQ(pages[i]->metaObject()->className(), classes[i]);
        EXPECT_EQ(pages[i]->pageNumber(), int(i) + 1);
        pagetest::expectEveryFieldWidgetBound(*pages[i], pagetest::fieldsOf(form));
    }
}

// The representative's name shows only on the estate's form; the lists fill without writing.
TEST(T2091Pages, FirstPageRepresentativeAndLists)
{
    for (ENUMTYPE_FORM id : {FORM_T2091, FORM_T2091_160}) {
        TaxData_T2091 form(id);
        form.fld_iprov = 0;
        form.fld_iCountry = 0;
        QWidget parent;
        auto pages = pagesOf(form, &parent);
        parent.show();
        BaseTaxPage& page = *pages[0];
        int calcs = 0;
        QObject::connect(&page, &BaseTaxPage::signalCalc, [&calcs] { ++calcs; });
        page.GetDataFromDoc();
        const bool estate = id == FORM_T2091_160;
        EXPECT_EQ(page.findChild<StringLineEdit*>("fld_RepName")->isVisibleTo(&page), estate);
        EXPECT_EQ(page.findChild<QLabel*>("DESC_LEGALREP")->isVisibleTo(&page), estate);
        EXPECT_TRUE(page.findChild<StringLineEdit*>("fld_Name")->isVisibleTo(&page));
        auto* countries = page.findChild<CT1ComboBox*>("fld_iCountry");
        EXPECT_EQ(countries->count(), Global_Countries_Num - 1);
        EXPECT_EQ(page.findChild<CT1ComboBox*>("fld_iprov")->count(), 13);
        EXPECT_EQ(form.fld_iprov.value, 0);
        EXPECT_EQ(form.fld_iCountry.value, 0);
        EXPECT_EQ(calcs, 0);

        // Choosing the United States stores its row; the recalculation and refresh then offer states.
        countries->setCurrentIndex(countries->findData(COUNTRY_USA));
        EXPECT_EQ(form.fld_iCountry.value, COUNTRY_USA);
        EXPECT_EQ(calcs, 1);
        form.Calculate01();
        page.GetDataFromDoc();
        EXPECT_EQ(page.findChild<CT1ComboBox*>("fld_iprov")->count(), Global_USStates_Num - 1);
        EXPECT_EQ(page.findChild<CT1ComboBox*>("fld_iprov")->currentData().toInt(), 1);
        EXPECT_EQ(calcs, 1);
        EXPECT_EQ(page.findChild<DoubleLineEdit*>("fld_year1")->m_decimals, 0);
    }
}

// The display copies show the lines they repeat after a refresh; an entry reaches its field.
TEST(T2091Pages, DisplayCopiesAndEntries)
{
    TaxData_T2091 form;
    form.fld_9955 = "2015";
    setAmounts(form, {{"fld_year1", 5}, {"fld_7", 500000}, {"fld_8", 20000}, {"fld_9", 300000}});
    form.Calculate01();
    auto pages = pagesOf(form);
    pages[1]->GetDataFromDoc();
    auto* line23 = pages[1]->findChild<DoubleLineEdit*>("fld_22_1");
    ASSERT_NE(line23, nullptr);
    EXPECT_FALSE(line23->isEnabled());
    EXPECT_EQ(line23->text(), pages[1]->findChild<DoubleLineEdit*>("fld_22")->text());
    EXPECT_EQ(line23->text(), QStringLiteral("98,181.82"));
    pagetest::expectEditReachesField(*pages[3], "fld_part3numofmonth", form.fld_part3numofmonth);
    pagetest::expectEditReachesField(*pages[2], "fld_p1DesProcDisp", form.fld_p1DesProcDisp);
    pagetest::expectEditReachesField(*pages[0], "fld_7", form.fld_7);
    EXPECT_TRUE(pages[3]->findChild<DoubleLineEdit*>("fld_p2year2plus1")->isReadOnly());
    EXPECT_EQ(pages[3]->findChild<DoubleLineEdit*>("fld_p2year4")->m_decimals, 2);
}
