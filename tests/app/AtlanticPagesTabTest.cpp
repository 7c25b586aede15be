// The Nova Scotia and New Brunswick form pages in the return tab of a spouse who lives in that
// province: NS428 and NB428 show their designed pages with the calculated return, and the
// disability claim ticked on page 2 recalculates the return and refreshes what the pages show.
#include "CMultiProvsTaxMgr.h"
#include "FormReturnTestSupport.h"
#include "IndividualTaxData.h"
#include "ReturnFileData.h"
#include "StyledCheckBox.h"
#include "TaxData_T1New.h"
#include <QComboBox>
#include <QFileInfo>

using tabtest::TabFixture;

namespace {

QString programFolder() { return QFileInfo(QStringLiteral(RETURNSTUDIO_EXE)).absolutePath(); }

struct AtlanticPagesTab : TabFixture {
    Form_Return* tab = nullptr;

    void TearDown() override
    {
        TabFixture::TearDown();
        CMultiProvsTaxMgr::SetPluginFolder(QString());
    }

    // A couple whose spouse, born in 1985, lives in the province and has 60,000 of interest;
    // the tab shows the spouse.
    void openSpouseIn(const char* juris, int province)
    {
        CMultiProvsTaxMgr::SetPluginFolder(programFolder());
        const QString file = makeReturn(QStringLiteral("atlantic.r25"),
                                        {"new", "--juris", "14", "--spouse-juris", juris, "--plugins", programFolder(),
                                         "--set", "fld_FirstName=Ann", "--set2", "fld_FirstName=Bob", "--set2",
                                         "fld_DOB=1985-06-01", "--set2", "fld_121=60000"});
        tab = open(file);
        ASSERT_TRUE(tab);
        auto* persons = shelltest::child<QComboBox>(tab, QStringLiteral("comboBox"));
        ASSERT_EQ(persons->count(), 2);
        persons->setCurrentIndex(1);
        ASSERT_EQ(tab->ReturnData()->GetCurrentTaxData()->GetProvince(), province);
    }

    template <class W> W* widget(BaseTaxPage* page, const char* name)
    {
        W* w = page->findChild<W*>(QLatin1String(name));
        EXPECT_TRUE(w) << name;
        return w;
    }

    static double amountOf(const QString& text) { return QLocale::c().toDouble(QString(text).remove(',')); }

    // Ticks the disability claim on page 2: the adult amount reaches the disability line and
    // the total after it grows by as much.
    void expectDisabilityClaimAdds(BaseTaxPage* second, const char* total, double adultAmount, const QString& shown)
    {
        auto* claim = widget<StyledCheckBox>(second, "fld_5844_fld_ws5844_claim");
        auto* disability = widget<DoubleLineEdit>(second, "fld_disability");
        ASSERT_TRUE(claim && disability);
        ASSERT_FALSE(claim->isChecked());
        EXPECT_EQ(disability->text(), QStringLiteral("0.00"));
        const double before = amountOf(widget<DoubleLineEdit>(second, total)->text());
        claim->click();
        EXPECT_TRUE(claim->isChecked());
        EXPECT_EQ(disability->text(), shown);
        EXPECT_DOUBLE_EQ(amountOf(widget<DoubleLineEdit>(second, total)->text()) - before, adultAmount);
        EXPECT_TRUE(tab->IsChanged());
    }
};

using tabtest::classesOf;

} // namespace

TEST_F(AtlanticPagesTab, NovaScotiaDisabilityClaimOnTheDesignedPageRecalculates)
{
    openSpouseIn("6", PROV_NS);
    QList<BaseTaxPage*> pages = tabtest::showForm(tab, FORM_NS_Tax);
    ASSERT_EQ(classesOf(pages), (QStringList{"TaxForm_NS_Tax_tab1", "TaxForm_NS_Tax_tab2", "TaxForm_NS_Tax_tab3",
                                             "TaxForm_NS_Tax_tab4"}));
    // 60,000 of interest is the taxable income of line 1; the basic personal amount is 11,744.
    EXPECT_EQ(widget<DoubleLineEdit>(pages[0], "fld_t1_260")->text(), QStringLiteral("60,000.00"));
    EXPECT_EQ(widget<DoubleLineEdit>(pages[0], "fld_base_amount")->text(), QStringLiteral("11,744.00"));
    // The adult disability amount of 7,341 reaches line 30 and line 32 grows by as much.
    expectDisabilityClaimAdds(pages[1], "fld_after_58480", 7341.0, QStringLiteral("7,341.00"));
}

TEST_F(AtlanticPagesTab, NewBrunswickDisabilityClaimOnTheDesignedPageRecalculates)
{
    openSpouseIn("4", PROV_NB);
    QList<BaseTaxPage*> pages = tabtest::showForm(tab, FORM_NB_Tax);
    ASSERT_EQ(classesOf(pages), (QStringList{"TaxForm_NB_Tax_tab1", "TaxForm_NB_Tax_tab2", "TaxForm_NB_Tax_tab3",
                                             "TaxForm_NB_Tax_tab4"}));
    // 60,000 of interest is the taxable income of line 1; the basic personal amount is 13,396.
    EXPECT_EQ(widget<DoubleLineEdit>(pages[0], "fld_t1_260")->text(), QStringLiteral("60,000.00"));
    EXPECT_EQ(widget<DoubleLineEdit>(pages[0], "fld_base_amount")->text(), QStringLiteral("13,396.00"));
    // The adult disability amount of 10,010 reaches line 31 and the sum of line 38 grows by as
    // much (the form leaves the sum of line 33 to be typed).
    expectDisabilityClaimAdds(pages[1], "fld_b4_med", 10010.0, QStringLiteral("10,010.00"));
}
