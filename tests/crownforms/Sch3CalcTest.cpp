// Schedule 3's calculation, checks and filing records, and those of T1170 and T2017, against
// figures worked by hand from the forms' rules (the working beside each case).
#include "FormTestSupport.h"
#include "NetfileGenObjParamStru.h"
#include "TaxData_Sch3.h"
#include "TaxData_T1170.h"
#include "TaxData_T2017New.h"
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using Records = std::vector<formtest::FiledRecord>;

void calculate(TaxData_Sch3& s)
{
    s.CalculateBeforeLine193();
    s.CalculateTaxableCapGain();
}

} // namespace

TEST(Sch3Calc, LifeEventsAreListedInOrderOnlyWithAYes)
{
    TaxData_Sch3 s;
    s.fld_17905 = 0;  // yes
    for (int n : {7, 3, 1})
        s.fld_17906_boxes[size_t(n - 1)] = true;
    calculate(s);
    EXPECT_EQ(s.fld_17906.value, "137");
    CString text;
    EXPECT_EQ(s.getF17906LifeEvents(text), 3);
    EXPECT_EQ(text, "137");
    // No, not applicable or no answer clears the boxes at the next calculation.
    for (int answer : {1, 2, -1}) {
        s.fld_17905 = 0;
        s.fld_17906_boxes[4] = true;
        s.fld_17905 = answer;
        calculate(s);
        EXPECT_EQ(s.getF17906LifeEvents(text), 0) << answer;
        EXPECT_TRUE(s.fld_17906.value.IsEmpty());
    }
}

// A fresh schedule: every total 0, no life events, no mortgage amount.
TEST(Sch3Calc, AFreshScheduleGivesZeros)
{
    TaxData_Sch3 s;
    calculate(s);
    formtest::expectZeroExcept(s, {"fld_17905", "fld_179", "fld_107_percent", "fld_110_percent", "fld_124_percent",
                                   "fld_132_percent", "fld_138_percent", "fld_153_percent", "fld_15301_percent",
                                   "fld_155_percent", "fld_158_percent", "fld_159_percent"});
    EXPECT_EQ(s.getMortgageForClosureAndConditionSale(), 0.0);
}

// Row 1000 / 600 / 100 at 50 %: gain 1000 - 700 = 300; claimed 500 - (300 + 50) = 150.
TEST(Sch3Calc, TheRowRuleClaimsTheSectionsShare)
{
    TaxData_Sch3 s;
    s.fld_138_percent = 50;
    formtest::setAmounts(s,
                         {{"fld_138_disposition_2", 1000}, {"fld_138_costbase_2", 600}, {"fld_138_expenses_2", 100}});
    calculate(s);
    formtest::expectAmounts(s, {{"fld_138_gain_2", 300}, {"fld_138_gain_percent_2", 150},
                                {"fld_138_disposition_percent_2", 500}, {"fld_13599", 500}, {"fld_13800", 150}});
}

// The claim percentage is held to 0..100: 150 claims the whole row once (not one and a half
// times), -50 claims nothing (not reversed signs).
TEST(Sch3Calc, AClaimPercentageOutsideZeroToHundredIsHeld)
{
    const std::pair<double, double> cases[] = {{150.0, 300.0}, {100.0, 300.0}, {-50.0, 0.0}, {0.0, 0.0}};
    for (const auto& [percent, claimedGain] : cases) {
        TaxData_Sch3 s;
        s.fld_110_percent = percent;
        formtest::setAmounts(
            s, {{"fld_110_disposition_1", 1000}, {"fld_110_costbase_1", 600}, {"fld_110_expenses_1", 100}});
        calculate(s);
        EXPECT_EQ(s.fld_110.value, claimedGain) << percent;
        formtest::expectAmounts(s, {{"fld_110_gain_1", 300}});  // the row's own gain whatever the share
    }
}

// Section 132 row 10 000 / 6 000 / 100 at 100 %, the slips' gains as the driver writes them
// (500 to line 17400, 1 000 to line 17600) and T2017 line 31 2 000:
//   13199 = 10 000; 13200 = 10 000 - 6 100 = 3 900
//   19100 = 3 900 + 500 + 1 000 = 5 400; 19700 = 5 400 + 2 000 = 7 400; 19900 = 7 400 x 50 % = 3 700
// At 50 % with an extra row of 2 000 proceeds and 2 500 cost:
//   fixed row claimed 5 000 / 3 000 / 50, gain 1 950; extra row claimed 1 000 / 1 250, gain -250
//   13199 = 5 000 + 1 000 = 6 000; 13200 = 1 950 - 250 = 1 700
TEST(Sch3Calc, PublicSharesSlipsAndReservesDownToLine19900)
{
    TaxData_Sch3 s;
    formtest::setAmounts(s, {{"fld_132_disposition_1", 10000},
                             {"fld_132_costbase_1", 6000},
                             {"fld_132_expenses_1", 100},
                             {"fld_ws_174_fromslips", 500}, {"fld_17600", 1000}, {"fld_19200", 2000}});
    s.fld_ws_174_other = 75;  // kept at 0: line 17400 comes from the slips alone
    calculate(s);
    formtest::expectAmounts(s, {{"fld_13199", 10000}, {"fld_13200", 3900}, {"fld_17400", 500}, {"fld_ws_174_other", 0},
                                {"fld_19100", 5400}, {"fld_19700", 7400}, {"fld_b4_19890", 3700}, {"fld_19900", 3700}});

    s.fld_132_percent = 50;
    s.AllocateMoreEquityEntries(1);
    s.extraRow(0).fld_disposition = 2000;
    s.extraRow(0).fld_costbase = 2500;
    calculate(s);
    formtest::expectAmounts(s, {{"fld_13199", 6000}, {"fld_13200", 1700}});
    EXPECT_EQ(s.extraRow(0).fld_gain.value, -500.0);
    EXPECT_EQ(s.extraRow(0).fld_gain_percent.value, -250.0);
}

// T1170 amounts enter the totals as they stand, whatever the claim percentage.
TEST(Sch3Calc, GiftsOfCapitalPropertyEnterTheTotalsWhole)
{
    TaxData_Sch3 s;
    s.fld_132_percent = 0;
    formtest::setAmounts(s, {{"fld_F68220T1170", 1000}, {"fld_13200_fromT1170", 250}, {"fld_F68251T1170", 400},
                             {"fld_13800_fromT1170", 40}, {"fld_F68240T1170", 300}, {"fld_15300_fromT1170", 30}});
    calculate(s);
    formtest::expectAmounts(s, {{"fld_13199", 1000}, {"fld_13200", 250}, {"fld_13599", 400}, {"fld_13800", 40},
                                {"fld_15199", 300}, {"fld_15300", 30}, {"fld_P2_afterF15900", 320}});
}

// Personal-use: 200 from T2091 against a loss of 500 gives 0. Listed personal property: 300
// against unapplied losses of 1 000 gives 0. Line 19100 of -1 000 gives 19900 of -500.
TEST(Sch3Calc, PersonalPropertyNeverLosesButOtherLossesStay)
{
    TaxData_Sch3 s;
    s.m_dGainFromT2091 = 200;
    formtest::setAmounts(s, {{"fld_158_disposition_1", 500},
                             {"fld_158_costbase_1", 1000},
                             {"fld_159_disposition_1", 300},
                             {"fld_159_unapplied_loss", 1000}, {"fld_15301_disposition_1", 1000},
                             {"fld_15301_costbase_1", 2000}});
    calculate(s);
    formtest::expectAmounts(s, {{"fld_GainFromT2091_percent", 200}, {"fld_158_netgain", 0}, {"fld_159_netgain", 0},
                                {"fld_15301", -1000}, {"fld_19100", -1000}, {"fld_19700", -1000},
                                {"fld_b4_19890", -500}, {"fld_19900", -500}});
}

// Gains 10 000 on line 12400 and -4 000 on line 15500: (10 000 + 0) x 50 % = 5 000, limited
// to line 19900 (20 000: 5 000; 3 000: 3 000; -2 000: 0).
TEST(Sch3Calc, TheMortgageAmountIsTheTaxableHalfLimitedToLine19900)
{
    const std::pair<double, double> cases[] = {{20000, 5000}, {3000, 3000}, {-2000, 0}};
    for (const auto& [line19900, expected] : cases) {
        TaxData_Sch3 s;
        s.fld_124 = 10000;
        s.fld_155 = -4000;
        s.fld_19900 = line19900;
        EXPECT_EQ(s.getMortgageForClosureAndConditionSale(), expected) << line19900;
    }
}

TEST(Sch3Check, MessagesOfTheSchedule)
{
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, double>> amounts;
        int answers;  // 17905 and 17900 answered
        std::vector<CString> messages;
    };
    const CString zero = "Percentage of some claimed entries in Schedule 3 is zero. Please either clear the entry or "
                         "change the claim percentage.";
    // The format "Please answer %s." takes an argument that ends with its own full stop.
    const CString ask179 = "Please answer the question for field 17900..";
    const CString ask17905 = "Please answer the question for field 17905..";
    const Case cases[] = {
        {"fresh", {}, -1, {ask179, ask17905}},
        {"answered", {}, 1, {}},
        {"zero claim, no totals", {{"fld_110_percent", 0}}, 1, {}},
        {"zero claim on shares with a T1170 gain", {{"fld_132_percent", 0}, {"fld_13200", 250}}, 1, {zero}},
        {"two sections at zero, once", {{"fld_107_percent", 0}, {"fld_107", 5}, {"fld_155_percent", 0}, {"fld_154", 9}},
         1, {zero}},
        {"crypto-assets checked too", {{"fld_15301_percent", 0}, {"fld_15200", 100}}, 1, {zero}},
        {"a negative claim counts as none", {{"fld_15301_percent", -20}, {"fld_15301", 100}}, 1, {zero}},
        {"designation 3 does not apply", {{"fld_179", 3}}, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TaxData_Sch3 s;
        s.fld_17905 = c.answers >= 0 ? 1 : -1;
        s.fld_179 = c.answers >= 0 ? 0 : -1;
        for (const auto& [name, value] : c.amounts) {
            if (auto* n = dynamic_cast<CIntField*>(s.findField(name)))
                n->value = int(value);
            else
                formtest::setAmounts(s, {{name, value}});
        }
        EXPECT_EQ(formtest::validationMessages(s), c.messages);
    }
}

// A fresh schedule files the eight always-written lines at zero and nothing else.
TEST(Sch3Filing, AFreshScheduleFilesEightZeroRecords)
{
    TaxData_Sch3 s;
    calculate(s);
    EXPECT_EQ(formtest::filedRecords(s), (Records{{15800, "0"}, {15900, "0"}, {16100, "0"}, {17400, "0"},
                                                  {17600, "0"}, {17800, "0"}, {19890, "0"}, {12700, "0"}}));
}

TEST(Sch3Filing, PairsAnswersAndTheTaxableGain)
{
    TaxData_Sch3 s;
    // Proceeds with no gain: both records, the zero one as one; T1170 line 68230 alone asks
    // for the shares pair.
    s.fld_13599 = 800;
    s.m_dT1170F68230 = 40;
    s.fld_19900 = -500;
    s.fld_179 = 1;
    s.fld_17905 = 0;
    s.fld_17906_boxes[1] = true;
    s.fld_17906_boxes[4] = true;
    Records r = formtest::filedRecords(s);
    const Records expected = {{13199, "1"}, {13200, "1"}, {13599, "800"}, {13800, "1"}, {15800, "0"}, {15900, "0"},
                              {16100, "0"}, {17400, "0"},  {17600, "0"},  {17800, "0"}, {19890, "0"}, {17900, "2"},
                              {17905, "1"}, {17906, "25"}};
    EXPECT_EQ(r, expected);
    // A net capital loss goes out on line 12700 only for a deceased person; a loss under the
    // tolerance always.
    s.m_bDeceased = true;
    r = formtest::filedRecords(s);
    EXPECT_NE(std::find(r.begin(), r.end(), formtest::FiledRecord{12700, "-500"}), r.end());
    s.m_bDeceased = false;
    s.fld_19900 = -0.005;
    s.fld_17905 = 1;
    r = formtest::filedRecords(s);
    EXPECT_NE(std::find(r.begin(), r.end(), formtest::FiledRecord{12700, "0"}), r.end());
    EXPECT_NE(std::find(r.begin(), r.end(), formtest::FiledRecord{17905, "2"}), r.end());
    EXPECT_EQ(std::count_if(r.begin(), r.end(), [](const auto& x) { return x.first == 17906; }), 0);
    // A T3 capital gain reported: line 17600 goes out as one when zero.
    s.m_bT3CapGainReported = true;
    r = formtest::filedRecords(s);
    EXPECT_NE(std::find(r.begin(), r.end(), formtest::FiledRecord{17600, "1"}), r.end());
}

// Row 1 000 / 400 / 100, eligible 500: gain 500, column 7 500 x 500 / 1 000 = 250, column 8 250.
TEST(T1170Calc, GainsSplitByTheEligibleShareOfTheProceeds)
{
    TaxData_T1170 f;
    formtest::setAmounts(f, {{"fld_share_disposition_1", 1000}, {"fld_share_costbase_1", 400},
                             {"fld_share_outlays_1", 100}, {"fld_share_eligibleamt_1", 500},
                             // proceeds 0.005 count as none: columns 7 and 8 stay 0
                             {"fld_bond_disposition_2", 0.005}, {"fld_bond_costbase_2", 300},
                             // land row 4: 2 000 - 1 000, all eligible
                             {"fld_land_disposition_4", 2000}, {"fld_land_costbase_4", 1000},
                             {"fld_land_eligibleamt_4", 2000}});
    EXPECT_EQ(f.getF67890(), 0.0);
    EXPECT_EQ(f.Calculate01(), 0);
    formtest::expectAmounts(f, {{"fld_share_gain_1", 500}, {"fld_share_col7_1", 250}, {"fld_share_col8_1", 250},
                                {"fld_68220", 1000}, {"fld_68230", 250}, {"fld_share_col8_total", 250},
                                {"fld_bond_col7_2", 0}, {"fld_bond_col8_2", 0}, {"fld_68240", 0.005},
                                {"fld_land_col7_4", 1000}, {"fld_68252", 1000}, {"fld_land_col8_total", 0}});
    EXPECT_DOUBLE_EQ(f.getF67890(), 250.0);
    EXPECT_EQ(formtest::filedRecords(f), (Records{{68220, "1000"}, {68230, "250"}, {68231, "0"}, {68240, "0"},
                                                  {68250, "0"}, {68251, "2000"}, {68252, "1000"}}));
}

TEST(T1170Check, EachTotalNeedsItsPartner)
{
    TaxData_T1170 f;
    EXPECT_TRUE(formtest::validationMessages(f).empty());
    f.fld_68220 = 500;
    f.fld_68250 = 20;
    f.fld_68251 = 10;
    f.fld_68252 = 5;
    EXPECT_EQ(formtest::validationMessages(f), (std::vector<CString>{"Field 68220 must co-exist with field 68230.",
                                                                     "Field 68240 must co-exist with field 68250."}));
}

// QFFP: last year 10 000, this year 2 000 + 3 000 + 1 000 = 6 000; line 6 4 000, through to
// line 31 4 000. A reserve this year without one last year: line 21 500 gives lines 22 and 31 -500.
TEST(T2017Calc, ReservesOfLastYearLessThisYear)
{
    TaxData_T2017New f;
    formtest::setAmounts(f, {{"fld_66843", 10000}, {"fld_b4_66831", 2000}, {"fld_66831", 3000}, {"fld_66832", 1000}});
    EXPECT_EQ(f.Calculate01(), 0);
    formtest::expectAmounts(f, {{"fld_66844", 6000}, {"fld_B1", 4000}, {"fld_line13", 4000}, {"fld_line13_1", 4000},
                                {"fld_line19", 4000}, {"fld_Line24", 4000}, {"fld_67060", 4000}});
    TaxData_T2017New g;
    g.fld_66935 = 500;
    g.Calculate01();
    formtest::expectAmounts(g, {{"fld_After66935", -500}, {"fld_67060", -500}});
    const Records r = formtest::filedRecords(g);
    ASSERT_EQ(r.size(), 19u);
    EXPECT_EQ(r.front(), (formtest::FiledRecord{66843, "0"}));
    EXPECT_EQ(r.back(), (formtest::FiledRecord{67060, "-500"}));
}

TEST(T2017Check, Line14AgainstLines7And11)
{
    struct Case {
        double f66883, f66850, f66905;
        std::vector<CString> messages;
    };
    const Case cases[] = {
        {200, 100, 100.005, {}},
        {200, 100, 100.01, {"Field 66905 cannot be greater than field 66850."}},
        {0,
         0,
         50,
         {"Field 66905 cannot be greater than field 66850.", "Field 66905 requires an amount in field 66883."}},
    };
    for (const Case& c : cases) {
        TaxData_T2017New f;
        f.fld_66883 = c.f66883;
        f.fld_66850 = c.f66850;
        f.fld_66905 = c.f66905;
        EXPECT_EQ(formtest::validationMessages(f), c.messages) << c.f66905;
    }
}
