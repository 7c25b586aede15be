// The Manitoba form pages in the return tab of a spouse who lives in Manitoba: the forms show
// their designed pages with the calculated return, and a tick on an MB428 page recalculates the
// return and refreshes what the pages show.
#include "ReturnFileData.h"
#include "SpouseProvinceTab.h"
#include "StyledCheckBox.h"
#include "TaxData_T1New.h"

namespace {

struct ManitobaPagesTab : tabtest::SpouseProvinceTab {
    void SetUp() override
    {
        SpouseProvinceTab::SetUp();
        openSpouseIn(QStringLiteral("manitoba.r25"), "3", PROV_MB);
    }
};

using tabtest::classesOf;

} // namespace

TEST_F(ManitobaPagesTab, TheManitobaFormsOfASpouseShowTheirDesignedPages)
{
    EXPECT_EQ(classesOf(tabtest::showForm(tab, FORM_MB_Credit)),
              (QStringList{"TaxForm_MB_Credit_tab1", "TaxForm_MB_Credit_tab2", "TaxForm_MB_Credit_tab3",
                           "TaxForm_MB_Credit_tab4", "TaxForm_MB_Credit_tab5"}));
    QList<BaseTaxPage*> mb428 = tabtest::showForm(tab, FORM_MB_Tax);
    ASSERT_EQ(classesOf(mb428), (QStringList{"TaxForm_MB_Tax_tab1", "TaxForm_MB_Tax_tab2", "TaxForm_MB_Tax_tab3"}));
    // The calculated return: 60,000 of interest is the taxable income of line 1; it stands in the
    // second bracket: 5,076 + (60,000 - 47,000) x 12.75% = 6,733.50.
    EXPECT_EQ(widget<DoubleLineEdit>(mb428[0], "fld_t1_260")->text(), QStringLiteral("60,000.00"));
    EXPECT_EQ(widget<DoubleLineEdit>(mb428[0], "fld_rate")->text(), QStringLiteral("0.1275"));
    EXPECT_EQ(widget<DoubleLineEdit>(mb428[0], "fld_tax_inc_tax")->text(), QStringLiteral("6,733.50"));
    EXPECT_EQ(widget<DoubleLineEdit>(mb428[0], "fld_base_amount")->text(), QStringLiteral("15,780.00"));

    action("actionClose_Return")->trigger();
    EXPECT_EQ(window->OpenReturns(), 0);
}

TEST_F(ManitobaPagesTab, TickingTheDisabilityClaimLowersTheManitobaTax)
{
    QList<BaseTaxPage*> pages = tabtest::showForm(tab, FORM_MB_Tax);
    ASSERT_EQ(pages.size(), 3);
    auto* claim = widget<StyledCheckBox>(pages[1], "fld_5844_fld_ws5844_claim");
    auto* disability = widget<DoubleLineEdit>(pages[1], "fld_disability");
    auto* credits = widget<DoubleLineEdit>(pages[1], "fld_5880");
    auto* tax = widget<DoubleLineEdit>(pages[2], "fld_mb_tax");
    ASSERT_TRUE(claim && disability && credits && tax);
    ASSERT_FALSE(claim->isChecked());
    // Line 8 = 6,733.50. Lines 9 and 13: 15,780 + the spouse amount 9,134 (a partner without
    // income) = 24,914; the family tax benefit is nil (2,065 + 2,065 less 9% of 60,000). Line 82 =
    // 6,733.50 - 24,914 x 10.8% (2,690.71) = 4,042.79.
    EXPECT_EQ(disability->text(), QStringLiteral("0.00"));
    EXPECT_EQ(credits->text(), QStringLiteral("24,914.00"));
    EXPECT_EQ(tax->text(), QStringLiteral("4,042.79"));

    claim->click();
    // The disability amount of 6,180, and the family tax benefit gains one disability claim:
    // 2,065 + 2,065 + 2,752 - 5,400 = 1,482. Line 51 = 24,914 + 6,180 + 1,482 = 32,576; line 82 =
    // 6,733.50 - 32,576 x 10.8% (3,518.21) = 3,215.29.
    EXPECT_TRUE(claim->isChecked());
    EXPECT_EQ(disability->text(), QStringLiteral("6,180.00"));
    EXPECT_EQ(widget<DoubleLineEdit>(pages[1], "fld_6147")->text(), QStringLiteral("1,482.00"));
    EXPECT_EQ(credits->text(), QStringLiteral("32,576.00"));
    EXPECT_EQ(tax->text(), QStringLiteral("3,215.29"));
    EXPECT_TRUE(tab->IsChanged());
}
