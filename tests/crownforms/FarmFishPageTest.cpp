// The farming and fishing statements' pages as a user meets them: an edit on a shared vehicle
// or reconciliation page writes the statement's own field and starts one recalculation, and a
// calculated line shows its result read-only at the next refresh.
#include "DoubleLineEdit.h"
#include "PageTestSupport.h"
#include "T1PageTestSupport.h"
#include "TaxData_T2042New.h"
#include "TaxData_T2121New.h"
#include <QButtonGroup>
#include <QRadioButton>
#include <gtest/gtest.h>

TEST(FarmFishPages, AVehicleEditOnTheSharedPageWritesTheFishingStatement)
{
    FormPages<TaxData_T2121New> all;
    BaseTaxPage* page = all.named("TaxForm_T2125_New_Vehicle02");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getTitle(), "Vehicle 2");
    auto* fuel = child<DoubleLineEdit>(page, "fld_chartA_3_2");
    ASSERT_NE(fuel, nullptr);
    T1CalcRecorder calc(page);
    typeKeys(fuel, "4,000");
    EXPECT_EQ(all.form.vehicles[1].fuel.value, 4000.0);
    ASSERT_EQ(calc.calls.size(), 1u);
    EXPECT_EQ(calc.calls[0].first, &all.form);
    EXPECT_EQ(calc.calls[0].second, &all.form.vehicles[1].fuel);

    // 3000 of 4000 km of the 4000 of fuel: 3000, shown on the page and on line 9281.
    all.form.vehicles[1].businessKm = 3000;
    all.form.vehicles[1].totalKm = 4000;
    all.form.Calculate01();
    page->GetDataFromDoc();
    auto* allowable = child<DoubleLineEdit>(page, "fld_chartA_AllowExp_2");
    ASSERT_NE(allowable, nullptr);
    EXPECT_EQ(allowable->text(), "3,000.00");
    EXPECT_TRUE(allowable->isReadOnly());
    EXPECT_EQ(all.form.fld_exp_9.value, 3000.0);
}

TEST(FarmFishPages, TheReconciliationPagesEditTheFarmingStatement)
{
    FormPages<TaxData_T2042New> all;
    BaseTaxPage* one = all.named("TaxForm_T2125_New_T1139Page1");
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->getTitle(), "Reconciliation 1");
    auto* method = one->findChild<QButtonGroup*>("fld_ws_iPart1");
    ASSERT_NE(method, nullptr);
    method->button(2)->click();
    EXPECT_EQ(all.form.t1139.fld_ws_iPart1.value, 2);
    auto* amount2A = child<DoubleLineEdit>(one, "fld_2A");
    ASSERT_NE(amount2A, nullptr);
    typeKeys(amount2A, "150");
    EXPECT_EQ(all.form.t1139.fld_2A.value, 150.0);
    ASSERT_NE(all.named("TaxForm_T2125_New_T1139Page2"), nullptr);
}

TEST(FarmFishPages, FarmIncomeTypedOnPageOneReachesTheGrossIncomeShownOnPageTwo)
{
    FormPages<TaxData_T2042New> all;
    BaseTaxPage* one = all.page(1);
    auto* wheat = child<DoubleLineEdit>(one, "fld_inc_1");
    ASSERT_NE(wheat, nullptr);
    typeKeys(wheat, "12,500");
    EXPECT_EQ(all.form.incomeLine(1).value, 12500.0);
    all.form.Calculate01();
    BaseTaxPage* two = all.page(2);
    two->GetDataFromDoc();
    auto* gross = child<DoubleLineEdit>(two, "fld_9659");
    ASSERT_NE(gross, nullptr);
    EXPECT_EQ(gross->text(), "12,500.00");
    EXPECT_TRUE(gross->isReadOnly());
}
