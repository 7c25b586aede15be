// The Northwest Territories form pages in the return tab of a spouse who lives there: NT428
// shows its designed pages with the calculated return, and the disability claim ticked on page 2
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

struct NorthwestTerritoriesPagesTab : TabFixture {
    Form_Return* tab = nullptr;

    void SetUp() override
    {
        TabFixture::SetUp();
        CMultiProvsTaxMgr::SetPluginFolder(programFolder());
        const QString file = makeReturn(QStringLiteral("northwest.r25"),
                                        {"new", "--juris", "14", "--spouse-juris", "7", "--plugins", programFolder(),
                                         "--set", "fld_FirstName=Ann", "--set2", "fld_FirstName=Bob", "--set2",
                                         "fld_DOB=1985-06-01", "--set2", "fld_121=60000"});
        tab = open(file);
        ASSERT_TRUE(tab);
        auto* persons = shelltest::child<QComboBox>(tab, QStringLiteral("comboBox"));
        ASSERT_EQ(persons->count(), 2);
        persons->setCurrentIndex(1);
        ASSERT_EQ(tab->ReturnData()->GetCurrentTaxData()->GetProvince(), PROV_NT);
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

TEST_F(NorthwestTerritoriesPagesTab, TickingTheDisabilityClaimOnTheDesignedPageRecalculates)
{
    QList<BaseTaxPage*> pages = tabtest::showForm(tab, FORM_NT_Tax);
    ASSERT_EQ(classesOf(pages), (QStringList{"TaxForm_NT_Tax_tab1", "TaxForm_NT_Tax_tab2", "TaxForm_NT_Tax_tab3"}));
    // 60,000 of interest is the taxable income of line 1; the tax on it is 3,065.88 + (60,000 -
    // 51,964) x 8.6% = 3,756.976 (line 8).
    EXPECT_EQ(widget<DoubleLineEdit>(pages[0], "fld_t1_260")->text(), QStringLiteral("60,000.00"));
    EXPECT_EQ(widget<DoubleLineEdit>(pages[0], "fld_tax_inc_tax")->text(), QStringLiteral("3,756.98"));
    EXPECT_EQ(widget<DoubleLineEdit>(pages[0], "fld_base_amount")->text(), QStringLiteral("17,842.00"));
    EXPECT_EQ(widget<DoubleLineEdit>(pages[0], "fld_rate")->text(), QStringLiteral("0.0860"));
    EXPECT_EQ(widget<DoubleLineEdit>(pages[0], "fld_spouse_baseamt")->text(), QStringLiteral("17,842.00"));
    EXPECT_EQ(widget<DoubleLineEdit>(pages[0], "fld_spouse_amount_1")->text(), QStringLiteral("17,842.00"));
    auto* claim = widget<StyledCheckBox>(pages[1], "fld_5844_fld_ws5844_claim");
    auto* disability = widget<DoubleLineEdit>(pages[1], "fld_disability");
    ASSERT_TRUE(claim && disability);
    ASSERT_FALSE(claim->isChecked());
    EXPECT_EQ(disability->text(), QStringLiteral("0.00"));
    claim->click();
    // The adult disability amount of 14,469 reaches line 29. Bob's spouse Ann has no income, so
    // his spouse amount is the base of 17,842 (line 13): line 31 = 17,842 + 17,842 + 14,469 =
    // 50,153, and the credits of line 51 = 50,153 x 5.9% = 2,959.027.
    EXPECT_TRUE(claim->isChecked());
    EXPECT_EQ(disability->text(), QStringLiteral("14,469.00"));
    EXPECT_EQ(widget<DoubleLineEdit>(pages[1], "fld_after_58480")->text(), QStringLiteral("50,153.00"));
    EXPECT_EQ(widget<DoubleLineEdit>(pages[1], "fld_6150")->text(), QStringLiteral("2,959.03"));
    EXPECT_EQ(widget<DoubleLineEdit>(pages[2], "fld_61500_1")->text(), QStringLiteral("2,959.03"));
    EXPECT_TRUE(tab->IsChanged());
}
