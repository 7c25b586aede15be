// The pieces of the calculation that work on their own: the child benefit estimate, the
// income thresholds of the optimiser, contributory months, the summary's RRSP limit and tax
// rate, foreign tax credit totals, pension splitting, the minimum-tax supporting lines and
// the slip totals.
#include "CBoolField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "DocumentTestSupport.h"
#include "EstimateChildBenefit.h"
#include "SlipTotals.h"
#include "TaxData_T1032_New.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"
#include "TaxData_T2209_2036.h"
#include "TaxData_T691New.h"
#include "ThresholdList.h"
#include "TaxFormEntry.h"
#include <set>

namespace {
constexpr double kTolerance = 1e-6;
using CalcHelpers = DocumentTest;

// A slip of any type with the boxes a test gives it.
class TestSlip : public CTaxData_Form {
public:
    explicit TestSlip(int type) : CTaxData_Form(ENUMTYPE_SLIP(type)) {}
    TestSlip& amount(const char* name, double v)
    {
        m_amounts.push_back(std::make_unique<CFloatField>(v, 0));
        addField(*m_amounts.back(), name);
        return *this;
    }
    TestSlip& number(const char* name, int v)
    {
        m_numbers.push_back(std::make_unique<CIntField>(v, FIELD_ATTR_NONE));
        addField(*m_numbers.back(), name);
        return *this;
    }

private:
    std::vector<std::unique_ptr<CFloatField>> m_amounts;
    std::vector<std::unique_ptr<CIntField>> m_numbers;
};
} // namespace

TEST(ChildBenefit, TheFiguresOfTheRule)
{
    struct Case {
        int under6, from6To17, disabled;
        double income;
        long double expected;
    };
    const Case cases[] = {
        // No children under 18: nothing, whatever the disabled count.
        {0, 0, 1, 20000.0, 0.0L},
        // One child under 6 below the first threshold: the maximum 7787.
        {1, 0, 0, 30000.0, 7787.0L},
        // 7787 - (50000 - 36502) x 7 % = 6842.14.
        {1, 0, 0, 50000.0, 6842.14L},
        // Two children aged 6 to 17: 13140 - (5749 + 20913 x 5.7 %) = 6198.959.
        {0, 2, 0, 100000.0, 6198.959L},
        // One child aged 6 to 17 at 300000: the reduction exceeds 6570.
        {0, 1, 0, 300000.0, 0.0L},
        // One disabled child under 6 at 100000: 7787 - (2981 + 20913 x 3.2 %) = 4136.784, plus
        // 3322 - 20913 x 3.2 % = 2652.784: 6789.568.
        {1, 0, 1, 100000.0, 6789.568L},
        // A negative income counts as one under the first threshold.
        {1, 1, 0, -5000.0, 14357.0L},
        // At the second threshold the first tier still applies: 7787 - 42585 x 7 % = 4806.05.
        {1, 0, 0, 79087.0, 4806.05L},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(double(EstimateChildBenefit(PROV_NR14, c.under6, c.from6To17, c.disabled, c.income)),
                    double(c.expected), kTolerance)
            << c.under6 << " " << c.from6To17 << " " << c.disabled << " " << c.income;
}

TEST_F(CalcHelpers, TheSummaryEstimatesTheChildBenefitFromTheDependantTable)
{
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14);
    IndividualTaxData* p = data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    TaxData_T1New* t1 = p->GetT1();
    t1->fld_177 = 2;
    t1->fld_ws_101 = 50000.0;
    _OneDependantInfoStru* child = data->Dependants().getDep(0);
    ASSERT_TRUE(child);
    child->fld_FirstName = "Kit";
    child->fld_Relationship = DependantInfoStruct::kRelationshipChild;
    child->fld_DOB = QDate(2022, 3, 1);
    data->Calculate(-1, nullptr);
    // One child under 6, family income 50000: 7787 - 13498 x 7 % = 6842.14.
    EXPECT_NEAR(p->GetSummary()->fld_CCTB, 6842.14, kTolerance);
    // The switch turns the estimate off.
    p->GetSummary()->fld_CCTB_switch = true;
    data->Calculate(-1, nullptr);
    EXPECT_DOUBLE_EQ(p->GetSummary()->fld_CCTB, 0.0);
}

TEST(ThresholdListTest, KeepsValuesInOrderAndBalancesTwoIncomes)
{
    ThresholdList list;
    for (double v : {100.0, 50.0, 100.0, 150.0})
        list.Insert(v);
    EXPECT_EQ(list.values(), (std::list<double>{50.0, 100.0, 100.0, 150.0}));
    list.Clear();
    for (double v : {50.0, 100.0, 150.0})
        list.Insert(v);

    struct Case {
        AmountPair x, y;
        double moved, back;
    };
    const Case cases[] = {
        // Both below the lowest threshold: nothing moves.
        {{40.0, 40.0}, {10.0, 10.0}, 0.0, 0.0},
        // X at 120 (bracket 2) may give 100, Y at 30 (bracket 0). Y is 20 from 50 and X 20
        // from 100; on a tie the giver steps down: 20 moves, X 100 and Y 50, both in bracket 1
        // after a step of 0. Within it X may give min(80, 100 - 50, 100 - 50) = 50 more: 70
        // moved. back: the 20 of the steps, less min(20, 50 - 50) = 0.
        {{120.0, 100.0}, {30.0, 0.0}, 70.0, 20.0},
        // The same from Y: the signs turn.
        {{30.0, 0.0}, {120.0, 100.0}, -70.0, -20.0},
        // The giver may give 10 only: the loop stops, 10 moves and comes back.
        {{120.0, 10.0}, {30.0, 0.0}, 10.0, 10.0},
        // Both in bracket 1, Y gives: at most its movable 5 ...
        {{60.0, 0.0}, {90.0, 5.0}, -5.0, 0.0},
        // ... and never lifting X above the bracket's top 100: 40 of the 100 it could give.
        {{60.0, 0.0}, {90.0, 100.0}, -40.0, 0.0},
    };
    for (const Case& c : cases) {
        double moved = -1.0, back = -1.0;
        list.FindTransferAmount(c.x, c.y, moved, back);
        EXPECT_DOUBLE_EQ(moved, c.moved) << c.x.income << " " << c.y.income;
        EXPECT_DOUBLE_EQ(back, c.back) << c.x.income << " " << c.y.income;
    }
}

TEST_F(CalcHelpers, ContributoryMonthsFollowAgeAndDeath)
{
    struct Case {
        QDate birth;
        QDate death;
        int canada;
        int quebec;
    };
    const Case cases[] = {
        {QDate(2007, 3, 10), QDate(), 9, 9},    // 18 in 2025, born in March
        {QDate(1954, 5, 1), QDate(), 0, 12},    // 71: beyond the Canada plan, within Quebec's
        {QDate(1985, 1, 1), QDate(2025, 6, 20), 6, 6},
        {QDate(1955, 8, 1), QDate(), 8, 12},    // 70 in August
        {QDate(2010, 1, 1), QDate(), 0, 0},     // 15
    };
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14);
    IndividualTaxData* p = data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    for (const Case& c : cases) {
        p->GetT1()->fld_DOB = c.birth;
        p->GetT1()->fld_DOD = c.death;
        EXPECT_EQ(p->GetCppContributoryMonths(nullptr, 0), c.canada) << c.birth.toString().toStdString();
        EXPECT_EQ(p->GetQppContributoryMonths(nullptr, 0), c.quebec) << c.birth.toString().toStdString();
    }
    p->GetT1()->fld_DOB = QDate(1985, 1, 1);
    p->GetT1()->fld_DOD = QDate();
    EXPECT_EQ(p->GetCppContributoryMonths(nullptr, 4), 8);
}

TEST_F(CalcHelpers, TheSummaryWorksOutNextYearsRrspLimitAndTheTaxRate)
{
    struct Case {
        double employment, carryingCharges, pensionAdjustment;
        double limit;
    };
    const Case cases[] = {
        {300000.0, 0.0, 1000.0, 32810.0},  // 18 % of 300000 capped at 33810, less 1000
        {50000.0, 0.0, 2000.0, 7000.0},    // 9000 - 2000
        {0.0, 5000.0, 1000.0, 0.0},        // earned income -5000: 0, and never below 0
    };
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14);
    IndividualTaxData* p = data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    TaxData_T1New* t1 = p->GetT1();
    for (const Case& c : cases) {
        t1->fld_101 = c.employment;
        t1->fld_220 = c.carryingCharges;
        t1->fld_206 = c.pensionAdjustment;
        p->AfterCalculate(true, nullptr);
        EXPECT_NEAR(p->GetSummary()->fld_RRSP_Limit_NextYear, c.limit, kTolerance) << c.employment;
    }
    // Tax rate: payable over total income; nothing at all with no income.
    t1->fld_150 = 0.0;
    t1->fld_435 = 500.0;
    p->AfterCalculate(true, nullptr);
    EXPECT_DOUBLE_EQ(p->GetSummary()->field_taxrate, 0.0);
    t1->fld_150 = 40000.0;
    t1->fld_435 = 5000.0;
    p->AfterCalculate(true, nullptr);
    EXPECT_NEAR(p->GetSummary()->field_taxrate, 12.5, kTolerance);
}

TEST_F(CalcHelpers, ForeignTaxCreditFormsAreTotalledIntoTheReturn)
{
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14);
    IndividualTaxData* p = data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    TaxData_T1New* t1 = p->GetT1();
    t1->fld_177 = 2;
    t1->fld_ws_101 = 60000.0;
    const double taxPaid[] = {100.4, 200.6};
    const double income[] = {10.5, 2.5};
    for (int i = 0; i < 2; ++i) {
        TaxFormEntry* e = p->NewFormEntry(35, 0, true, 0, true);
        auto* f = qobject_cast<TaxData_T2209_2036*>(e->pForm);
        ASSERT_TRUE(f);
        f->fld_ws431.fld_ws_1_other = taxPaid[i];
        f->fld_ws433.fld_ws_nbincome_other = income[i];
    }
    data->Calculate(-1, nullptr);
    // Line 43100 adds the tax paid as it is: 100.4 + 200.6 = 301; line 43300 each income
    // rounded half away from zero: 11 + 3 = 14.
    EXPECT_NEAR(t1->fld_431, 301.0, kTolerance);
    EXPECT_DOUBLE_EQ(t1->fld_433, 14.0);
    // The credit never exceeds line 42900.
    EXPECT_LE(t1->fld_405.value, t1->fld_429.value);
    EXPECT_GE(t1->fld_405.value, 0.0);
}

TEST_F(CalcHelpers, APensionerSplittingHalfTheirPensionKeepsAPensionAmountOf2000)
{
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14);
    IndividualTaxData* p = data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    TaxData_T1New* t1 = p->GetT1();
    t1->fld_177 = 2;
    t1->fld_ws_101 = 60000.0;
    auto* split = qobject_cast<TaxData_T1032_New*>(p->GetTaxForm(118, 0, true));
    ASSERT_TRUE(split);
    split->fld_IsPensioner = TaxData_T1032_New::RolePensioner;
    split->fld_ws_68020.fld_6802 = 5000.0;
    data->Calculate(-1, nullptr);
    // Half of 5000 may be split: 2500 deducted on line 21000, and the pensioner's pension
    // amount 5000 - 2500 = 2500 is capped at 2000 on line 31400.
    EXPECT_DOUBLE_EQ(t1->fld_PensionSplitDeduction, 2500.0);
    EXPECT_DOUBLE_EQ(t1->fld_236, 57500.0);
    EXPECT_DOUBLE_EQ(split->fld_PensionIncAmtPensioner, 2500.0);
    EXPECT_DOUBLE_EQ(t1->fld_314, 2000.0);
}

TEST_F(CalcHelpers, MinimumTaxSupportingLinesAreMarked)
{
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14);
    IndividualTaxData* p = data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    TaxData_T1New* t1 = p->GetT1();
    struct Case {
        double rental, grossRents;
        double marked;
    };
    // A rental loss, or gross rents with a net of nil, ask for line 6783; a net rental income
    // without dividends does not.
    for (const Case& c : {Case{-500.0, 0.0, 1.0}, Case{0.0, 100.0, 1.0}, Case{800.0, 900.0, 0.0}}) {
        t1->fld_ws_6783 = 0.0;
        t1->fld_126 = c.rental;
        t1->fld_160 = c.grossRents;
        p->MarkMinimumTaxLines();
        EXPECT_DOUBLE_EQ(t1->fld_ws_6783, c.marked) << c.rental;
    }
    // With the minimum tax form the marks go to it: line 6782 for carrying charges.
    auto* t691 = qobject_cast<TaxData_T691New*>(p->GetTaxForm(31, 0, true));
    ASSERT_TRUE(t691);
    t1->fld_126 = -500.0;
    t1->fld_221 = 1.0;
    p->MarkMinimumTaxLines();
    EXPECT_DOUBLE_EQ(t691->fld_t1con_6783, 1.0);
    EXPECT_DOUBLE_EQ(t691->fld_t1con_6782, 1.0);
}

TEST_F(CalcHelpers, APersonWithoutSlipsHasEmptySlipTotalsAndGainsNoForm)
{
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14);
    IndividualTaxData* p = data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    const size_t forms = p->forms().size();
    for (bool createForms : {false, true}) {
        SlipTotals totals;
        std::set<int> required;
        p->TotalSlipsIfAny(totals, required, createForms);
        p->TotalSlips(totals, required, createForms);
        EXPECT_TRUE(required.empty());
        EXPECT_EQ(totals.GetT4Count(), 0);
        EXPECT_DOUBLE_EQ(totals.Get("T4.14"), 0.0);
        EXPECT_DOUBLE_EQ(totals.m_dLowestT5007Box14, 1.0);
        EXPECT_EQ(totals.m_bAllT4EIExempt, 1);
    }
    EXPECT_EQ(p->forms().size(), forms);
}

TEST(SlipTotalsTest, SlipsAreTotalledByWhatEachBoxMeans)
{
    const SlipTotals::Person person;
    {
        // A T4 of Quebec employment without CPP contributions counts in the first counter only.
        SlipTotals t;
        t.AddSlip(1, TestSlip(1).number("box_prov", PROV_QC).amount("box_14", 40000.0).amount("box_26", 40000.0),
                  person);
        EXPECT_EQ(t.GetT4Count(), 1);
        EXPECT_EQ(t.GetT4CppCount(), 0);
        EXPECT_DOUBLE_EQ(t.Get("T4.14.QC"), 40000.0);
        EXPECT_DOUBLE_EQ(t.Get("T4.26.QCnoCPP"), 40000.0);
        EXPECT_EQ(t.m_bAllT4EIExempt, 0);
    }
    {
        // Box 17 asks for RC381 and not Schedule 8; box 16 alone for Schedule 8.
        SlipTotals qpp, cpp;
        qpp.AddSlip(1, TestSlip(1).number("box_prov", PROV_QC).amount("box_17", 100.0), person);
        cpp.AddSlip(1, TestSlip(1).number("box_prov", PROV_ON).amount("box_16", 100.0), person);
        auto requires = [](const SlipTotals& t, int type) {
            for (const SlipTotals::RequiredForm& r : t.RequiredForms(true))
                if (r.require == type)
                    return true;
            return false;
        };
        EXPECT_TRUE(requires(qpp, 148));
        EXPECT_FALSE(requires(qpp, 150));
        EXPECT_TRUE(requires(cpp, 150));
        EXPECT_FALSE(requires(cpp, 148));
        // Without a T4 slip among them neither rule holds.
        EXPECT_FALSE(requires(cpp, 150) && cpp.RequiredForms(false).size() == cpp.RequiredForms(true).size());
    }
    {
        // A T4A box 105 of 800: education flag 0 makes 300 taxable, 1 nothing, 2 all of it.
        for (const auto& [flag, taxable] : {std::pair<int, double>{0, 300.0}, {1, 0.0}, {2, 800.0}}) {
            SlipTotals t;
            t.AddSlip(2, TestSlip(2).amount("box_105", 800.0).number("box_105_edueligible", flag), person);
            t.Finish();
            EXPECT_DOUBLE_EQ(t.Get("T4A.105.taxable"), taxable) << flag;
        }
    }
    {
        // Two T4A(P) slips with box 21 of 10 and 10.005: the kept highest stays 10.
        SlipTotals t;
        t.AddSlip(3, TestSlip(3).amount("box_14", 500.0).amount("box_21", 10.0), person);
        t.AddSlip(3, TestSlip(3).amount("box_14", 500.0).amount("box_21", 10.005), person);
        EXPECT_DOUBLE_EQ(t.m_dMaxT4APBox21, 10.0);
    }
    {
        // A T5013 with box_percent 50 adds half of each box.
        SlipTotals t;
        t.AddSlip(13, TestSlip(13).amount("box_percent", 50.0).amount("box_101", 1000.0), person);
        EXPECT_DOUBLE_EQ(t.Get("T5013.101"), 500.0);
    }
}

TEST(SlipTotalsTest, TheTrustTableShowsOnlyTheBox35PartAbove10000)
{
    const SlipTotals::Person person;
    struct Case {
        double box35;
        const char* totalIncome;
    };
    for (const Case& c : {Case{12000.0, "2000.00"}, Case{10000.005, "0.00"}}) {
        SlipTotals t;
        t.AddSlip(9, TestSlip(9).amount("box_35", c.box35), person);
        CString table;
        t.WriteT3Table(table);
        const QString html = table;
        EXPECT_TRUE(html.contains(QStringLiteral("<tr><td>%1</td><td>Total Income</td></tr>").arg(c.totalIncome)))
            << html.toStdString();
        EXPECT_TRUE(html.startsWith(QStringLiteral("<table")));
        EXPECT_TRUE(html.contains(QStringLiteral("<th>Amounts</th><th>Totalled into</th>")));
    }
}

// The slips' capital gains as Schedule 3 takes them: T5 box 18 (the person's share after it),
// T5013 box 151 at the person's 50 %, T4PS box 34 to line 17400: 300 + 400 x 50 % + 100 = 600;
// the person's share of T3 box 21 to line 17600: 1 000.
TEST(SlipTotalsTest, CapitalGainsOfTheSlipsForScheduleThree)
{
    SlipTotals t;
    SlipTotals::Person person;
    t.AddSlip(8, TestSlip(8).amount("box_18", 600.0).amount("box_18_share", 300.0), person);
    t.AddSlip(13, TestSlip(13).amount("box_percent", 50.0).amount("box_151", 400.0), person);
    t.AddSlip(14, TestSlip(14).amount("box_34", 100.0), person);
    t.AddSlip(9, TestSlip(9).amount("box_21", 2000.0).amount("box_21_percent", 1000.0), person);
    t.Finish();
    EXPECT_DOUBLE_EQ(t.CapitalGainsOfLine17400(), 600.0);
    EXPECT_DOUBLE_EQ(t.CapitalGainsOfLine17600(), 1000.0);
}
