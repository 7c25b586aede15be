// The Prince Edward Island form pages in the return tab of a spouse who lives on the Island: PE428
// shows its four designed pages with the calculated return, and the disability claim ticked on
// page 2 recalculates the return and refreshes what the pages show.
#include "SpouseProvinceTab.h"

namespace {

struct IslandPagesTab : tabtest::SpouseProvinceTab {
    void SetUp() override
    {
        SpouseProvinceTab::SetUp();
        openSpouseIn(QStringLiteral("island.r25"), "10", PROV_PE);
    }
};

using tabtest::classesOf;

} // namespace

TEST_F(IslandPagesTab, TickingTheDisabilityClaimOnTheDesignedPageRecalculates)
{
    QList<BaseTaxPage*> pages = tabtest::showForm(tab, FORM_PE_Tax);
    ASSERT_EQ(classesOf(pages), (QStringList{"TaxForm_PE_Tax_tab1", "TaxForm_PE_Tax_tab2", "TaxForm_PE_Tax_tab3",
                                             "TaxForm_PE_Tax_tab4"}));
    // 60,000 of interest is the taxable income of line 1; a full-year resident claims the basic
    // personal amount of 14,650 on line 9.
    EXPECT_EQ(widget<DoubleLineEdit>(pages[0], "fld_t1_260")->text(), QStringLiteral("60,000.00"));
    EXPECT_EQ(widget<DoubleLineEdit>(pages[0], "fld_base_amount")->text(), QStringLiteral("14,650.00"));
    EXPECT_EQ(widget<DoubleLineEdit>(pages[0], "fld_spouse_amount_1")->text(),
              widget<DoubleLineEdit>(pages[0], "fld_spouse_amount")->text());
    // Line 26 repeats line 25 of page 1.
    EXPECT_EQ(widget<DoubleLineEdit>(pages[1], "fld_b4_58360_1")->text(),
              widget<DoubleLineEdit>(pages[0], "fld_b4_58360")->text());
    // The adult disability amount of 6,890 reaches line 31 and line 34 grows by as much.
    expectTickAdds(pages[1], "fld_5844_fld_ws5844_claim", "fld_disability", "fld_after_58500", 6890.0);
}
