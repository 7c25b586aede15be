// The Alberta form pages in the return tab of a spouse who lives in Alberta: AB428 shows its
// designed pages with the calculated return, and the disability claim ticked on page 2
// recalculates the return and refreshes what the pages show.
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

struct AlbertaPagesTab : TabFixture {
    Form_Return* tab = nullptr;

    void SetUp() override
    {
        TabFixture::SetUp();
        CMultiProvsTaxMgr::SetPluginFolder(programFolder());
        const QString file = makeReturn(QStringLiteral("alberta.r25"),
                                        {"new", "--juris", "14", "--spouse-juris", "1", "--plugins", programFolder(),
                                         "--set", "fld_FirstName=Ann", "--set2", "fld_FirstName=Bob", "--set2",
                                         "fld_DOB=1985-06-01", "--set2", "fld_121=60000"});
        tab = open(file);
        ASSERT_TRUE(tab);
        auto* persons = shelltest::child<QComboBox>(tab, QStringLiteral("comboBox"));
        ASSERT_EQ(persons->count(), 2);
        persons->setCurrentIndex(1);
        ASSERT_EQ(tab->ReturnData()->GetCurrentTaxData()->GetProvince(), PROV_AB);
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
    auto* claim = widget<StyledCheckBox>(pages[1], "fld_ws_5844_fld_ws5844_claim");
    auto* disability = widget<DoubleLineEdit>(pages[1], "fld_5844");
    ASSERT_TRUE(claim && disability);
    ASSERT_FALSE(claim->isChecked());
    EXPECT_EQ(disability->text(), QStringLiteral("0.00"));
    const QString before = widget<DoubleLineEdit>(pages[1], "fld_after_58480")->text();
    claim->click();
    // The adult disability amount of 17,219 reaches line 37 and line 39 grows by as much.
    EXPECT_TRUE(claim->isChecked());
    EXPECT_EQ(disability->text(), QStringLiteral("17,219.00"));
    const double grown = QLocale::c().toDouble(widget<DoubleLineEdit>(pages[1], "fld_after_58480")->text().remove(',')) -
                         QLocale::c().toDouble(QString(before).remove(','));
    EXPECT_DOUBLE_EQ(grown, 17219.0);
    EXPECT_TRUE(tab->IsChanged());
}
