// The Newfoundland and Labrador form pages in the return tab of a spouse who lives there: NL428
// shows its four designed pages with the calculated return, and the disability claim ticked on
// page 2 recalculates the return and refreshes what the pages show.
#include "SpouseProvinceTab.h"

namespace {

struct NewfoundlandPagesTab : tabtest::SpouseProvinceTab {
    void SetUp() override
    {
        SpouseProvinceTab::SetUp();
        openSpouseIn(QStringLiteral("newfoundland.r25"), "5", PROV_NL);
    }
};

using tabtest::classesOf;

} // namespace

TEST_F(NewfoundlandPagesTab, TickingTheDisabilityClaimOnTheDesignedPageRecalculates)
{
    QList<BaseTaxPage*> pages = tabtest::showForm(tab, FORM_NL_Tax);
    ASSERT_EQ(classesOf(pages), (QStringList{"TaxForm_NL_Tax_tab1", "TaxForm_NL_Tax_tab2", "TaxForm_NL_Tax_tab3",
                                             "TaxForm_NL_Tax_tab4"}));
    // 60,000 of interest is the taxable income of line 1; line 16 claims the basic 11,067.
    EXPECT_EQ(widget<DoubleLineEdit>(pages[0], "fld_t1_260")->text(), QStringLiteral("60,000.00"));
    EXPECT_EQ(widget<DoubleLineEdit>(pages[0], "fld_base_amount")->text(), QStringLiteral("11,067.00"));
    // The adult disability amount of 7,467 reaches line 40 and line 42 grows by as much.
    expectTickAdds(pages[1], "fld_5844_fld_ws5844_claim", "fld_disability", "fld_after_58480", 7467.0);
}
