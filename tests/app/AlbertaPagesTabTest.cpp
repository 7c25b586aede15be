// The Alberta form pages in the return tab of a spouse who lives in Alberta: AB428 shows its
// designed pages with the calculated return, and the disability claim ticked on page 2
// recalculates the return and refreshes what the pages show.
#include "SpouseProvinceTab.h"

namespace {

struct AlbertaPagesTab : tabtest::SpouseProvinceTab {
    void SetUp() override
    {
        SpouseProvinceTab::SetUp();
        openSpouseIn(QStringLiteral("alberta.r25"), "1", PROV_AB);
    }
};

using tabtest::classesOf;

} // namespace

TEST_F(AlbertaPagesTab, TickingTheDisabilityClaimOnTheDesignedPageRecalculates)
{
    QList<BaseTaxPage*> pages = tabtest::showForm(tab, FORM_AB_Tax);
    ASSERT_EQ(classesOf(pages), (QStringList{"TaxForm_AB_Tax_tab1", "TaxForm_AB_Tax_tab2", "TaxForm_AB_Tax_tab3"}));
    // 60,000 of interest is the taxable income of line 1.
    EXPECT_EQ(widget<DoubleLineEdit>(pages[0], "fld_t1_260")->text(), QStringLiteral("60,000.00"));
    EXPECT_EQ(widget<DoubleLineEdit>(pages[0], "fld_5804")->text(), QStringLiteral("22,323.00"));
    // The adult disability amount of 17,219 reaches line 37 and line 39 grows by as much.
    expectTickAdds(pages[1], "fld_ws_5844_fld_ws5844_claim", "fld_5844", "fld_after_58480", 17219.0);
}
