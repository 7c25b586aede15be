// The Northwest Territories and Nunavut form pages in the return tab of a spouse who lives there:
// the territory's 428 shows its designed pages with the calculated return, and the claim boxes
// recalculate the return and refresh what the pages show.
#include "SpouseProvinceTab.h"

namespace {

struct NorthwestTerritoriesPagesTab : tabtest::SpouseProvinceTab {
    void SetUp() override
    {
        SpouseProvinceTab::SetUp();
        openSpouseIn(QStringLiteral("northwest.r25"), "7", PROV_NT);
    }
};

struct NunavutPagesTab : tabtest::SpouseProvinceTab {
    void SetUp() override
    {
        SpouseProvinceTab::SetUp();
        openSpouseIn(QStringLiteral("nunavut.r25"), "8", PROV_NU);
    }
};

using tabtest::classesOf;

} // namespace

TEST_F(NorthwestTerritoriesPagesTab, TickingTheDisabilityClaimOnTheDesignedPageRecalculates)
{
    QList<BaseTaxPage*> pages = tabtest::showForm(tab, FORM_NT_Tax);
    ASSERT_EQ(classesOf(pages), (QStringList{"TaxForm_NT_Tax_tab1", "TaxForm_NT_Tax_tab2", "TaxForm_NT_Tax_tab3"}));
    // 60,000 of interest is the taxable income of line 1; the tax on it is 3,065.88 + (60,000 -
    // 51,964) x 8.6 % = 3,756.976 (line 8). Bob's spouse Ann has no income, so his spouse amount
    // is the whole base of 17,842 (line 13).
    EXPECT_EQ(widget<DoubleLineEdit>(pages[0], "fld_t1_260")->text(), QStringLiteral("60,000.00"));
    EXPECT_EQ(widget<DoubleLineEdit>(pages[0], "fld_tax_inc_tax")->text(), QStringLiteral("3,756.98"));
    EXPECT_EQ(widget<DoubleLineEdit>(pages[0], "fld_rate")->text(), QStringLiteral("0.0860"));
    EXPECT_EQ(widget<DoubleLineEdit>(pages[0], "fld_spouse_baseamt")->text(), QStringLiteral("17,842.00"));
    EXPECT_EQ(widget<DoubleLineEdit>(pages[0], "fld_spouse_amount_1")->text(), QStringLiteral("17,842.00"));
    // The adult disability amount of 14,469 reaches line 29 and line 31 grows by as much; the
    // credits of line 51 become (17,842 + 17,842 + 14,469) x 5.9 % = 2,959.027, carried to page 3.
    expectTickAdds(pages[1], "fld_5844_fld_ws5844_claim", "fld_disability", "fld_after_58480", 14469.0);
    EXPECT_EQ(widget<DoubleLineEdit>(pages[1], "fld_6150")->text(), QStringLiteral("2,959.03"));
    EXPECT_EQ(widget<DoubleLineEdit>(pages[2], "fld_61500_1")->text(), QStringLiteral("2,959.03"));
}

TEST_F(NunavutPagesTab, TickingTheDisabilityClaimOnTheDesignedPageRecalculates)
{
    QList<BaseTaxPage*> pages = tabtest::showForm(tab, FORM_NU_Tax);
    ASSERT_EQ(classesOf(pages), (QStringList{"TaxForm_NU_Tax_tab1", "TaxForm_NU_Tax_tab2", "TaxForm_NU_Tax_tab3"}));
    // The tax on 60,000: 2,188.28 + (60,000 - 54,707) x 7 % = 2,558.79 (line 8); the spouse
    // amount is the whole base of 19,274.
    EXPECT_EQ(widget<DoubleLineEdit>(pages[0], "fld_tax_inc_tax")->text(), QStringLiteral("2,558.79"));
    EXPECT_EQ(widget<DoubleLineEdit>(pages[0], "fld_rate")->text(), QStringLiteral("0.0700"));
    EXPECT_EQ(widget<DoubleLineEdit>(pages[0], "fld_spouse_amount_1")->text(), QStringLiteral("19,274.00"));
    // The adult disability amount of 16,405 reaches line 30 and line 32 grows by as much.
    expectTickAdds(pages[1], "fld_5844_fld_ws5844_claim", "fld_disability", "fld_after_58480", 16405.0);
}
