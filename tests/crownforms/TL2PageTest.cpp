// The three pages of the meals and lodging claim: every entry bound once to the field of its
// name (line 11's second entry to line 11), and an edit that writes its field.
#include "PageTestSupport.h"
#include "T1PageTestSupport.h"
#include "TaxData_TL2_New.h"
#include <QButtonGroup>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

using Kind = PageBindings::Kind;

struct ClaimPages : FormPages<TaxData_TL2_New> {
    TaxData_TL2_New& claim = form;
};

} // namespace

TEST(TL2Pages, EveryFieldIsOnOnePageBoundToTheEntryOfItsName)
{
    ClaimPages all;
    struct Counts {
        int amounts, shown, texts, choices, dates;
    };
    // Page 1: 7 amounts of 36 rows, 3 texts of 36 rows and 4 of Part 1; the totals are shown.
    // Page 3: lines 2, 5, 10 and the four employer amounts; 11 computed lines and line 11 again.
    const Counts counts[] = {{252, 2, 112, 1, 2}, {252, 2, 108, 0, 0}, {7, 12, 5, 8, 2}};
    std::map<const CField*, int> onPages;
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        std::map<Kind, int> kinds = pagetest::expectEveryFieldWidgetBound(*all.page(n), pagetest::fieldsOf(all.claim));
        EXPECT_EQ(kinds[Kind::Amount], counts[n - 1].amounts);
        EXPECT_EQ(kinds[Kind::ShownAmount], counts[n - 1].shown);
        EXPECT_EQ(kinds[Kind::Text], counts[n - 1].texts);
        EXPECT_EQ(kinds[Kind::Choice], counts[n - 1].choices);
        EXPECT_EQ(kinds[Kind::Date], counts[n - 1].dates);
        for (const PageBindings::Binding& b : all.page(n)->bindings().all())
            if (b.name != "fld_9200_1")
                ++onPages[b.field];
    }
    for (const CField* f : all.claim.fields())
        EXPECT_EQ(onPages[f], 1) << f->name().toStdStringUTF8();
}

TEST(TL2Pages, EditsWriteTheirFieldsOnce)
{
    ClaimPages all;
    T1CalcRecorder calc1(all.page(1));
    typeKeys(child<DoubleLineEdit>(all.page(1), "fld_meal_36"), "40");
    EXPECT_EQ(all.claim.part2A[35].meal.value, 40.0);
    child<QRadioButton>(all.page(1), "fld_method_1")->click();
    EXPECT_EQ(all.claim.fld_method.value, 1);
    EXPECT_EQ(calc1.calls.size(), 2u);

    T1CalcRecorder calc3(all.page(3));
    child<QRadioButton>(all.page(3), "fld_bQuestion4a_1")->click();
    EXPECT_EQ(all.claim.fld_bQuestion4a.value, 1);  // "No"
    typeKeys(child<DoubleLineEdit>(all.page(3), "fld_before_9200"), "100");
    EXPECT_EQ(all.claim.fld_before_9200.value, 100.0);
    EXPECT_EQ(calc3.calls.size(), 2u);

    all.claim.part2B[0].lodge = 500;
    all.claim.Calculate01();
    all.page(3)->GetDataFromDoc();
    EXPECT_EQ(child<DoubleLineEdit>(all.page(3), "fld_9200")->text(), "400.00");
    EXPECT_EQ(child<DoubleLineEdit>(all.page(3), "fld_9200_1")->text(), "400.00");
    EXPECT_EQ(child<DoubleLineEdit>(all.page(3), "fld_total")->text(), "420.00");  // 400 + 40 x 50 %
}

TEST(TL2Pages, TheLastTripRowOfPartTwoBReachesItsFieldLikeTheFirst)
{
    ClaimPages all;
    T1CalcRecorder calc(all.page(2));
    typeKeys(child<DoubleLineEdit>(all.page(2), "fld_part2B_day_1"), "3");
    typeKeys(child<DoubleLineEdit>(all.page(2), "fld_part2B_day_36"), "4");
    EXPECT_EQ(all.claim.part2B[0].day.value, 3.0);
    EXPECT_EQ(all.claim.part2B[35].day.value, 4.0);
    EXPECT_EQ(&all.claim.part2B[35].day, all.claim.findField("fld_part2B_day_36"));
    EXPECT_EQ(calc.calls.size(), 2u);
}

TEST(TL2Pages, ANonTaxableAmountAboveTheMealsLeavesLineThreeAndItsHalfAtZero)
{
    ClaimPages all;
    BaseTaxPage* claimPage = all.page(3);
    // Meals of 100 on line 1 (total (i) of Part 2A), 150 received tax-free on line 2:
    // line 3 = max(100 - 150, 0) = 0 and its 50 % = 0.
    all.claim.part2A[0].meal = 100.0;
    typeKeys(child<DoubleLineEdit>(claimPage, "fld_after_8523"), "150");
    EXPECT_EQ(all.claim.fld_after_8523.value, 150.0);
    all.claim.Calculate01();
    claimPage->GetDataFromDoc();
    EXPECT_EQ(child<DoubleLineEdit>(claimPage, "fld_8523")->text(), "100.00");
    EXPECT_EQ(child<DoubleLineEdit>(claimPage, "fld_3")->text(), "0.00");
    EXPECT_EQ(child<DoubleLineEdit>(claimPage, "fld_meal1")->text(), "0.00");
    // 40 tax-free instead: line 3 = 60, half of it 30.
    typeKeys(child<DoubleLineEdit>(claimPage, "fld_after_8523"), "40");
    all.claim.Calculate01();
    claimPage->GetDataFromDoc();
    EXPECT_EQ(child<DoubleLineEdit>(claimPage, "fld_3")->text(), "60.00");
    EXPECT_EQ(child<DoubleLineEdit>(claimPage, "fld_meal1")->text(), "30.00");
}
