// The dividend and interest worksheet WS-D1 and the loss carryback request T1A: their records
// against the field-list fixtures, their calculations (figures worked by hand from the forms'
// rules and constants), their checks and filing records.
#include "FormTestSupport.h"
#include "TaxData_T1ANew.h"
#include "TaxData_WS_D1.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

using formtest::FiledRecord;

template <class Form>
std::unique_ptr<CTaxData_Form> make()
{
    return std::make_unique<Form>();
}

struct RecordCase {
    const char* fixture;
    int formId;
    size_t fields;
    size_t worksheets;
    formtest::FormMaker make;
};

const RecordCase kRecords[] = {
    {"ws_d1_fields.txt", 210, 61, 3, make<TaxData_WS_D1>},
    {"t1a_fields.txt", 39, 82, 0, make<TaxData_T1ANew>},
};

} // namespace

TEST(WSD1T1ARecords, FieldsAndWorksheetsInTheOrderOfTheFixtures)
{
    for (const RecordCase& c : kRecords) {
        SCOPED_TRACE(c.fixture);
        const formtest::NameFixture fx = formtest::readNameFixture(c.fixture, formtest::FixtureCheck::Strict);
        std::unique_ptr<CTaxData_Form> form = c.make();
        EXPECT_EQ(form->typeId(), c.formId);
        EXPECT_FALSE(form->IsShared());
        ASSERT_EQ(fx.fields.size(), c.fields);
        ASSERT_EQ(fx.worksheets.size(), c.worksheets);
        ASSERT_EQ(form->fields().size(), c.fields);
        ASSERT_EQ(form->worksheets().size(), c.worksheets);
        formtest::expectNamesInOrder(*form, fx);
    }
}

TEST(WSD1T1ARecords, ReadBackWhatTheyWroteAndRefuseDamagedRecords)
{
    for (const RecordCase& c : kRecords) {
        SCOPED_TRACE(c.fixture);
        formtest::expectReadsBackWhatItWrote(c.make);
        formtest::expectDamagedRecordsRefused(c.make);
    }
}

// --- WS-D1 -------------------------------------------------------------------------------------

TEST(WSD1, DividendsWithoutASlipAreGrossedUp)
{
    TaxData_WS_D1 ws;
    // Eligible 1000 x 1.38 = 1380: all on line 12000, nothing on line 12010.
    ws.fld_OtherElgDiv = 1000.0;
    ws.Calculate01();
    EXPECT_DOUBLE_EQ(ws.fld_OtherElgDivGrossup.value, 1380.0);
    EXPECT_DOUBLE_EQ(ws.getF12000(), 1380.0);
    EXPECT_DOUBLE_EQ(ws.getF12010(), 0.0);
    // Other than eligible 1000 x 1.15 = 1150 on both lines.
    TaxData_WS_D1 other;
    other.fld_OtherNonElgDiv = 1000.0;
    other.Calculate01();
    EXPECT_DOUBLE_EQ(other.getF12000(), 1150.0);
    EXPECT_DOUBLE_EQ(other.getF12010(), 1150.0);
    EXPECT_DOUBLE_EQ(other.fld_ws_F12010.value, 1150.0);
    EXPECT_DOUBLE_EQ(other.fld_ws_F12000.value, 1150.0);
}

TEST(WSD1, SlipDividendsEnterAtTheirTaxableAmounts)
{
    TaxData_WS_D1 ws;
    EXPECT_DOUBLE_EQ(ws.getF12010(), 0.0);  // nothing before the first calculation
    // A T5 with box 11 of 115 and box 25 of 138: 12010 = 115, 12000 = 115 + 138 = 253.
    ws.fld_Box11T5 = 115.0;
    ws.fld_FromT5 = 253.0;
    ws.Calculate01();
    EXPECT_DOUBLE_EQ(ws.getF12010(), 115.0);
    EXPECT_DOUBLE_EQ(ws.getF12000(), 253.0);
}

TEST(WSD1, InterestAndCarryingChargesKeepTheirFloors)
{
    TaxData_WS_D1 ws;
    // Other interest: bank 100, bond -50 (counted 0): 100 on fld_interest_2.
    ws.fld_ws_interest_2.fld_ws_9909_2 = 100.0;
    ws.fld_ws_interest_2.fld_ws_9910_2 = -50.0;
    ws.fld_12100_T5 = 400.0;
    ws.fld_ws_foreign_source.fld_foreginsource_other = 30.0;
    ws.fld_12100_Credit = -20.0;  // not floored on its own
    // Carrying charges: slips 100, other -300 = -200; the line takes 0, the worksheet keeps -200.
    ws.fld_ws_charge_1.fld_carrycharge_slip = 100.0;
    ws.fld_ws_charge_1.fld_carrycharge_other = -300.0;
    ws.fld_charge_2 = 75.0;
    ws.fld_charge_3 = -5.0;
    ws.Calculate01();
    EXPECT_DOUBLE_EQ(ws.fld_ws_interest_2.fld_ws_9910_2.value, 0.0);
    EXPECT_DOUBLE_EQ(ws.fld_interest_2.value, 100.0);
    EXPECT_DOUBLE_EQ(ws.fld_foreign_source.value, 30.0);
    // 400 + (-20) + 30 + 100 = 510.
    EXPECT_DOUBLE_EQ(ws.fld_interest_SubTotal.value, 510.0);
    EXPECT_DOUBLE_EQ(ws.fld_interest.value, 510.0);
    EXPECT_DOUBLE_EQ(ws.fld_ws_charge_1.fld_total.value, -200.0);
    EXPECT_DOUBLE_EQ(ws.fld_charge_1.value, 0.0);
    EXPECT_DOUBLE_EQ(ws.fld_charge_3.value, 0.0);
    EXPECT_DOUBLE_EQ(ws.fld_22100.value, 75.0);

    // Reported last year more than the subtotal: 0, not a negative line.
    ws.fld_interest_LastYear = 1000.0;
    ws.Calculate01();
    EXPECT_DOUBLE_EQ(ws.fld_interest.value, 0.0);
}

TEST(WSD1, LineTwentyThreeFiveHundredRepaysAboveTheBaseAmounts)
{
    struct Case {
        const char* what;
        double line1, line6, eiBenefits, eiRate;
        double line7, line18, line19, line21;
    };
    // Line 15 = line 6 here (nothing else); line 17 = line 15 - 93454; line 18 = 15 % of it;
    // line 19 = the lesser of line 5 (= line 1) and line 18. EI: A = line 6 - 82125, repayment
    // = min(benefits, A) x rate / 100, and line 10 takes it off line 11.
    const Case cases[] = {
        {"at the base amount", 8000, 93454, 0, 0, 0, 0, 0, 0},
        // 103454 - 93454 = 10000 x 15 % = 1500, less than line 5 of 8000.
        {"10000 above, line 5 8000", 8000, 103454, 0, 0, 0, 1500, 1500, 1500},
        {"10000 above, line 5 1000", 1000, 103454, 0, 0, 0, 1500, 1000, 1000},
        // A = 83125 - 82125 = 1000; min(5000, 1000) x 30 % = 300; line 15 = 83125 - 300 < 93454.
        {"EI benefits 5000, A 1000, 30 %", 0, 83125, 5000, 30, 300, 0, 0, 300},
        {"EI with A below 0", 0, 80000, 5000, 30, 0, 0, 0, 0},
        {"negative EI benefits", 0, 83125, -5000, 30, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TaxData_WS_D1 ws;
        ws.fld_F235_1 = c.line1;
        ws.fld_F235_F23400 = c.line6;
        ws.m_EIRepayable = c.eiBenefits;
        ws.m_EIRepayRate = c.eiRate;
        ws.CalculateF23500();
        EXPECT_DOUBLE_EQ(ws.fld_F235_8_T4E.value, c.line7);
        EXPECT_DOUBLE_EQ(ws.fld_F235_baseamt.value, 93454.0);
        EXPECT_DOUBLE_EQ(ws.fld_F235_line18.value, c.line18);
        EXPECT_DOUBLE_EQ(ws.fld_F235_12.value, c.line19);
        EXPECT_DOUBLE_EQ(ws.getF23500(), c.line21);
    }
}

TEST(WSD1, TheReviewBoxIsAskedForWhenLine22100HasAnAmount)
{
    TaxData_WS_D1 ws;
    ws.fld_22100 = 0.005;
    EXPECT_TRUE(formtest::validationMessages(ws).empty());
    ws.fld_22100 = 0.01;
    const std::vector<CString> m = formtest::validationMessages(ws);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0], "Please review the supporting fields for line 22100, check the review checkbox.");
    ws.fld_review_221 = true;
    EXPECT_TRUE(formtest::validationMessages(ws).empty());
}

TEST(WSD1, FilesTheInterestBreakdownWithTheSlipAmounts)
{
    TaxData_WS_D1 ws;
    ws.m_T5Box9909 = 10.0;
    ws.m_T5Box9911 = 5.0;
    ws.m_T3Box25 = 7.0;
    ws.fld_ws_interest_2.fld_ws_9909_2 = 90.0;
    ws.fld_ws_interest_2.fld_ws_9912_2 = -50.0;  // counted 0 after the calculation
    ws.fld_charge_2 = 40.0;
    ws.fld_interest_jointacct = 60.0;
    ws.Calculate01();
    // 9909: 10 + 90; 9910: 0; 9911: 7 + 5 + 0; 9912: 0 + 0; 9913 interest expenses; 9919 joint.
    EXPECT_EQ(formtest::filedRecords(ws),
              (std::vector<FiledRecord>{{9909, "100"}, {9910, "0"}, {9911, "12"}, {9912, "0"}, {9913, "40"}, {9919, "60"}}));
}

// --- T1A ---------------------------------------------------------------------------------------

TEST(T1A, PartTwoWorksOutTheNonCapitalLossAvailable)
{
    TaxData_T1ANew t1a;
    // A = 20000 (employment), B = 12000 + 8000 = 20000, E = 30000: F = 0, G = B = 20000;
    // J = H - I = 3000; K = min(20000, 3000) = 3000; L = 17000; N = K.
    TaxData_T1ANew::setIncomeOrLoss(t1a.fld_income_1, t1a.fld_loss_1, 20000.0);
    TaxData_T1ANew::setIncomeOrLoss(t1a.fld_income_5, t1a.fld_loss_5, -12000.0);
    t1a.fld_loss_25300 = 8000.0;
    t1a.fld_a1 = 30000.0;
    t1a.fld_h1 = 3500.0;
    t1a.fld_h2 = 500.0;
    t1a.fld_e = 99.0;  // replaced
    t1a.Calculate01();
    EXPECT_DOUBLE_EQ(t1a.fld_loss_5.value, 12000.0);
    EXPECT_DOUBLE_EQ(t1a.fld_income_5.value, 0.0);
    EXPECT_DOUBLE_EQ(t1a.fld_TotalInc.value, 20000.0);
    EXPECT_DOUBLE_EQ(t1a.fld_NonCapLoss.value, 20000.0);
    EXPECT_DOUBLE_EQ(t1a.fld_TotalInc_1.value, 20000.0);
    EXPECT_DOUBLE_EQ(t1a.fld_c.value, 0.0);
    EXPECT_DOUBLE_EQ(t1a.fld_d.value, 20000.0);
    EXPECT_DOUBLE_EQ(t1a.fld_h.value, 3000.0);
    EXPECT_DOUBLE_EQ(t1a.fld_e.value, 3000.0);
    EXPECT_DOUBLE_EQ(t1a.fld_f.value, 17000.0);
    EXPECT_DOUBLE_EQ(t1a.fld_i.value, 3000.0);
}

TEST(T1A, NetCapitalLossIsTakenYearByYearUpToWhatIsLeft)
{
    TaxData_T1ANew t1a;
    // R 1000 with 800, 500 and 300 asked: 800, then 1000 - 800 = 200, then 0; S 1000, balance 0.
    t1a.fld_CapLossAvail = 1000.0;
    t1a.fld_66360 = 800.0;
    t1a.fld_66370 = 500.0;
    t1a.fld_66380 = 300.0;
    t1a.Calculate01();
    EXPECT_DOUBLE_EQ(t1a.fld_66360.value, 800.0);
    EXPECT_DOUBLE_EQ(t1a.fld_66370.value, 200.0);
    EXPECT_DOUBLE_EQ(t1a.fld_66380.value, 0.0);
    EXPECT_DOUBLE_EQ(t1a.fld_o.value, 1000.0);
    EXPECT_DOUBLE_EQ(t1a.fld_CapLossFrwd.value, 0.0);
    EXPECT_TRUE(formtest::validationMessages(t1a).empty());
    // The fifteen records in their order; the net capital amounts as lowered.
    EXPECT_EQ(formtest::filedRecords(t1a),
              (std::vector<FiledRecord>{{66250, "0"}, {66260, "0"}, {66270, "0"}, {66300, "0"}, {66310, "0"},
                                        {66320, "0"}, {66360, "800"}, {66370, "200"}, {66380, "0"}, {66420, "0"},
                                        {66430, "0"}, {66440, "0"}, {66480, "0"}, {66490, "0"}, {66500, "0"}}));
}

// The amounts applied stay as entered (and are filed so), the balances stop where the form
// says; the checks now tell the user when more is applied than is available.
TEST(T1A, AppliedAmountsAboveTheLossAvailableAreReported)
{
    TaxData_T1ANew t1a;
    // L = G = B - F = 5000 (a loss of 5000, no income); 4000 three times: M 12000, balance 0.
    TaxData_T1ANew::setIncomeOrLoss(t1a.fld_income_4, t1a.fld_loss_4, -5000.0);
    t1a.fld_6625 = 4000.0;
    t1a.fld_6626 = 4000.0;
    t1a.fld_6627 = 4000.0;
    // T 1000 with 600 and 600: U 1000, balance 0, both 600 filed.
    t1a.fld_area4_1 = 1000.0;
    t1a.fld_6642 = 600.0;
    t1a.fld_6643 = 600.0;
    // P 100 with 300: Q 300 and a balance of -200.
    t1a.fld_area5_1 = 100.0;
    t1a.fld_6648 = 300.0;
    t1a.Calculate01();
    EXPECT_DOUBLE_EQ(t1a.fld_f.value, 5000.0);
    EXPECT_DOUBLE_EQ(t1a.fld_g.value, 12000.0);
    EXPECT_DOUBLE_EQ(t1a.fld_NonCapLossEnd.value, 0.0);
    EXPECT_DOUBLE_EQ(t1a.fld_area4_2.value, 1000.0);
    EXPECT_DOUBLE_EQ(t1a.fld_area4_3.value, 0.0);
    EXPECT_DOUBLE_EQ(t1a.fld_area5_2.value, 300.0);
    EXPECT_DOUBLE_EQ(t1a.fld_area5_3.value, -200.0);
    const std::vector<FiledRecord> filed = formtest::filedRecords(t1a);
    EXPECT_EQ(filed[0], (FiledRecord{66250, "4000"}));
    EXPECT_EQ(filed[9], (FiledRecord{66420, "600"}));
    EXPECT_EQ(filed[10], (FiledRecord{66430, "600"}));
    EXPECT_EQ(filed[12], (FiledRecord{66480, "300"}));

    const std::vector<CString> m = formtest::validationMessages(t1a);
    ASSERT_EQ(m.size(), 4u);
    EXPECT_EQ(m[0], "Form T1A: the non-capital loss applied to previous years (12000.00) is more than the loss "
                    "available for carryback (5000.00).");
    EXPECT_EQ(m[1], "Form T1A: the restricted farm loss applied to previous years (300.00) is more than the loss "
                    "available for carryback (100.00).");
    EXPECT_EQ(m[2], "Form T1A: the listed personal property loss applied to previous years (1200.00) is more than "
                    "the loss available for carryback (1000.00).");
    EXPECT_EQ(m[3], "Form T1A: the restricted farm loss left to carry forward is negative.");
}

TEST(T1A, FarmingOrFishingLossAppliedAboveNIsReported)
{
    TaxData_T1ANew t1a;
    // G = 2000 (loss), J = 2000: K = N = 2000; 2500 applied to 2023.
    TaxData_T1ANew::setIncomeOrLoss(t1a.fld_income_8, t1a.fld_loss_8, -2000.0);
    t1a.fld_h1 = 2000.0;
    t1a.fld_6631 = 2500.0;
    t1a.Calculate01();
    EXPECT_DOUBLE_EQ(t1a.fld_i.value, 2000.0);
    EXPECT_DOUBLE_EQ(t1a.fld_j1.value, 0.0);
    const std::vector<CString> m = formtest::validationMessages(t1a);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0], "Form T1A: the farming or fishing loss applied to previous years (2500.00) is more than the loss "
                    "available for carryback (2000.00).");
}
