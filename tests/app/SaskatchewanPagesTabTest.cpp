// The Saskatchewan form pages in the return tab of a spouse who lives in Saskatchewan: SK428
// shows its designed pages with the calculated return, and a tick on its second page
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

struct SaskatchewanPagesTab : TabFixture {
    Form_Return* tab = nullptr;

    void SetUp() override
    {
        TabFixture::SetUp();
        CMultiProvsTaxMgr::SetPluginFolder(programFolder());
        const QString file = makeReturn(QStringLiteral("saskatchewan.r25"),
                                        {"new", "--juris", "14", "--spouse-juris", "12", "--plugins", programFolder(),
                                         "--set", "fld_FirstName=Ann", "--set2", "fld_FirstName=Bob", "--set2",
                                         "fld_DOB=1985-06-01", "--set2", "fld_121=60000"});
        tab = open(file);
        ASSERT_TRUE(tab);
        // The spouse's side.
        auto* persons = shelltest::child<QComboBox>(tab, QStringLiteral("comboBox"));
        ASSERT_EQ(persons->count(), 2);
        persons->setCurrentIndex(1);
        ASSERT_EQ(tab->ReturnData()->GetCurrentTaxData()->GetProvince(), PROV_SK);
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

TEST_F(SaskatchewanPagesTab, TickingTheDisabilityClaimLowersTheSaskatchewanTax)
{
    QList<BaseTaxPage*> pages = tabtest::showForm(tab, FORM_SK_Tax);
    ASSERT_EQ(classesOf(pages), (QStringList{"TaxForm_SK_Tax_tab1", "TaxForm_SK_Tax_tab2", "TaxForm_SK_Tax_tab3"}));
    auto* claim = widget<StyledCheckBox>(pages[1], "fld_5844_fld_ws5844_claim");
    auto* disability = widget<DoubleLineEdit>(pages[1], "fld_disability");
    auto* credits = widget<DoubleLineEdit>(pages[1], "fld_5880");
    auto* tax = widget<DoubleLineEdit>(pages[2], "fld_SK_tax");
    ASSERT_TRUE(claim && disability && credits && tax);
    ASSERT_FALSE(claim->isChecked());
    // The calculated return: 60,000 of interest is the taxable income of line 1, in the second
    // bracket: line 8 = 5,613.62 + (60,000 - 53,463) x 12.5% = 5,613.62 + 817.125 = 6,430.745.
    EXPECT_EQ(widget<DoubleLineEdit>(pages[0], "fld_t1_260")->text(), QStringLiteral("60,000.00"));
    EXPECT_EQ(widget<DoubleLineEdit>(pages[0], "fld_base_tax")->text(), QStringLiteral("5,613.62"));
    // Lines 9 and 13: the basic amount 19,491 and the spouse amount of a partner without income,
    // 21,440 held to 19,491: line 51 = 38,982; line 53 = 38,982 x 10.5% = 4,093.11; line 82 =
    // 6,430.745 - 4,093.11 = 2,337.635.
    EXPECT_EQ(widget<DoubleLineEdit>(pages[0], "fld_spouse_amount_1")->text(), QStringLiteral("19,491.00"));
    EXPECT_EQ(disability->text(), QStringLiteral("0.00"));
    EXPECT_EQ(credits->text(), QStringLiteral("38,982.00"));
    EXPECT_EQ(widget<DoubleLineEdit>(pages[1], "fld_5884")->text(), QStringLiteral("4,093.11"));
    EXPECT_EQ(tax->text(), QStringLiteral("2,337.64"));

    claim->click();
    // The disability amount of an adult, 13,986: line 51 = 38,982 + 13,986 = 52,968; line 53 =
    // 52,968 x 10.5% = 5,561.64; line 82 = 6,430.745 - 5,561.64 = 869.105.
    EXPECT_TRUE(claim->isChecked());
    EXPECT_EQ(disability->text(), QStringLiteral("13,986.00"));
    EXPECT_EQ(credits->text(), QStringLiteral("52,968.00"));
    EXPECT_EQ(widget<DoubleLineEdit>(pages[1], "fld_5884")->text(), QStringLiteral("5,561.64"));
    EXPECT_EQ(tax->text(), QStringLiteral("869.11"));
    EXPECT_TRUE(tab->IsChanged());
}
