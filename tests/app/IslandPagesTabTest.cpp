// The Prince Edward Island form pages in the return tab of a spouse who lives on the Island: PE428
// shows its four designed pages with the calculated return, and the disability claim ticked on
// page 2 recalculates the return and refreshes what the pages show.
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

struct IslandPagesTab : TabFixture {
    Form_Return* tab = nullptr;

    void SetUp() override
    {
        TabFixture::SetUp();
        CMultiProvsTaxMgr::SetPluginFolder(programFolder());
        const QString file = makeReturn(QStringLiteral("island.r25"),
                                        {"new", "--juris", "14", "--spouse-juris", "10", "--plugins", programFolder(),
                                         "--set", "fld_FirstName=Ann", "--set2", "fld_FirstName=Bob", "--set2",
                                         "fld_DOB=1985-06-01", "--set2", "fld_121=60000"});
        tab = open(file);
        ASSERT_TRUE(tab);
        auto* persons = shelltest::child<QComboBox>(tab, QStringLiteral("comboBox"));
        ASSERT_EQ(persons->count(), 2);
        persons->setCurrentIndex(1);
        ASSERT_EQ(tab->ReturnData()->GetCurrentTaxData()->GetProvince(), PROV_PE);
    }
    void TearDown() override
    {
        TabFixture::TearDown();
        CMultiProvsTaxMgr::SetPluginFolder(QString());
    }

    template <class W> W* widget(BaseTaxPage* page, const char* name)
    {
        W* w = page->findChild<W*>(QLatin1String(name));
        EXPECT_TRUE(w) << name;
        return w;
    }
    double amount(BaseTaxPage* page, const char* name)
    {
        return QLocale::c().toDouble(widget<DoubleLineEdit>(page, name)->text().remove(','));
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
    auto* claim = widget<StyledCheckBox>(pages[1], "fld_5844_fld_ws5844_claim");
    auto* disability = widget<DoubleLineEdit>(pages[1], "fld_disability");
    ASSERT_TRUE(claim && disability);
    ASSERT_FALSE(claim->isChecked());
    EXPECT_EQ(disability->text(), QStringLiteral("0.00"));
    const double before = amount(pages[1], "fld_after_58500");
    claim->click();
    // The adult disability amount of 6,890 reaches line 31 and line 34 grows by as much.
    EXPECT_TRUE(claim->isChecked());
    EXPECT_EQ(disability->text(), QStringLiteral("6,890.00"));
    EXPECT_DOUBLE_EQ(amount(pages[1], "fld_after_58500") - before, 6890.0);
    EXPECT_TRUE(tab->IsChanged());
}
