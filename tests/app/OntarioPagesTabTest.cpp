// The Ontario form pages in the return tab of a spouse who lives in Ontario: the forms show
// their designed pages, an edit recalculates the return and refreshes what the page shows.
#include "CMultiProvsTaxMgr.h"
#include "FormReturnTestSupport.h"
#include "FormkitTypes.h"
#include "ReturnFileData.h"
#include "StyledCheckBox.h"
#include <QComboBox>
#include <QLibrary>
#include <QTabWidget>

using tabtest::TabFixture;

namespace {

QString programFolder() { return QFileInfo(QStringLiteral(RETURNSTUDIO_EXE)).absolutePath(); }

struct OntarioPagesTab : TabFixture {
    Form_Return* tab = nullptr;

    void SetUp() override
    {
        TabFixture::SetUp();
        CMultiProvsTaxMgr::SetPluginFolder(programFolder());
        const QString file = makeReturn(QStringLiteral("ontario.r25"),
                                        {"new", "--juris", "14", "--spouse-juris", "9", "--plugins", programFolder(),
                                         "--set", "fld_FirstName=Ann", "--set2", "fld_FirstName=Bob", "--set2",
                                         "fld_ws_101=30000"});
        tab = open(file);
        ASSERT_TRUE(tab);
        // The spouse's side.
        auto* persons = shelltest::child<QComboBox>(tab, QStringLiteral("comboBox"));
        ASSERT_EQ(persons->count(), 2);
        persons->setCurrentIndex(1);
    }
    void TearDown() override
    {
        TabFixture::TearDown();
        CMultiProvsTaxMgr::SetPluginFolder(QString());
    }

    // Shows the spouse's form of that type; its pages.
    QList<BaseTaxPage*> show(int type) { return tabtest::showForm(tab, type); }

    template <class W>
    W* widget(BaseTaxPage* page, const char* name)
    {
        W* w = page->findChild<W*>(QLatin1String(name));
        EXPECT_TRUE(w) << name;
        return w;
    }
};

using tabtest::classesOf;

} // namespace

TEST_F(OntarioPagesTab, TheOntarioFormsOfASpouseShowTheirDesignedPages)
{
    EXPECT_EQ(classesOf(show(24)), (QStringList{"TaxForm_ON_Tax_tab1", "TaxForm_ON_Tax_tab2", "TaxForm_ON_Tax_tab3",
                                                "TaxForm_ON_Tax_tab4"}));
    EXPECT_EQ(classesOf(show(25)), (QStringList{"TaxForm_ON_Credit_tab1", "TaxForm_ON_Credit_tab2"}));
    EXPECT_EQ(classesOf(show(140)), (QStringList{"TaxForm_ON_BEN_tab1", "TaxForm_ON_BEN_tab2"}));
    auto* pageTabs = shelltest::child<QTabWidget>(tab, QStringLiteral("tabForm"));
    ASSERT_EQ(pageTabs->count(), 2);
    EXPECT_EQ(pageTabs->tabText(0), QStringLiteral("Page 1"));

    // ON428 page 1 shows the calculated return: taxable income of 30000 on line 1.
    QList<BaseTaxPage*> on428 = show(24);
    ASSERT_EQ(on428.size(), 4);
    EXPECT_EQ(widget<DoubleLineEdit>(on428[0], "fld_t1_260")->text(), QStringLiteral("30,000.00"));
    // 30,000 is more than 25,000 and not more than 36,000: the health premium is the flat $300 of
    // that band, and no working row of the chart holds an amount.
    EXPECT_EQ(widget<DoubleLineEdit>(on428[3], "fld_inc_260")->text(), QStringLiteral("30,000.00"));
    EXPECT_EQ(widget<DoubleLineEdit>(on428[3], "fld_ohp")->text(), QStringLiteral("300.00"));
    EXPECT_EQ(widget<DoubleLineEdit>(on428[3], "fld_inc360_385_hp")->text(), QStringLiteral("0.00"));

    action("actionClose_Return")->trigger();
    EXPECT_EQ(window->OpenReturns(), 0);
}

TEST_F(OntarioPagesTab, AnEditOnON479RecalculatesTheReturnAndRefreshesThePage)
{
    QList<BaseTaxPage*> pages = show(25);
    ASSERT_EQ(pages.size(), 2);
    auto* expenses = widget<DoubleLineEdit>(pages[0], "fld_61268");
    auto* credit = widget<DoubleLineEdit>(pages[0], "fld_61268Credit");
    auto* total = widget<DoubleLineEdit>(pages[0], "fld_after_631000");
    ASSERT_TRUE(expenses && credit && total);
    EXPECT_TRUE(credit->isReadOnly());
    tabtest::typeAmount(expenses, QStringLiteral("1200"));
    // 25% of 1,200 of fertility treatment expenses = 300, and line 18 adds it.
    EXPECT_EQ(credit->text(), QStringLiteral("300.00"));
    EXPECT_EQ(total->text(), QStringLiteral("300.00"));
    // Page 2 carries line 18 over as line 19.
    EXPECT_EQ(widget<DoubleLineEdit>(pages[1], "fld_after_631000_1")->text(), QStringLiteral("300.00"));
    EXPECT_TRUE(tab->IsChanged());
}

TEST_F(OntarioPagesTab, OnONBenALongTermCareRowDropsItsPropertyTaxBoxAndMonthsStopAtTwelve)
{
    QList<BaseTaxPage*> pages = show(140);
    ASSERT_EQ(pages.size(), 2);
    BaseTaxPage* page2 = pages[1];
    auto* months = widget<DoubleLineEdit>(page2, "fld_month_1");
    auto* amount = widget<DoubleLineEdit>(page2, "fld_proptax_1");
    auto* propertyTax = widget<StyledCheckBox>(page2, "fld_isPropTax_1");
    auto* careHome = widget<StyledCheckBox>(page2, "fld_isLongTermCareHome_1");
    ASSERT_TRUE(months && amount && propertyTax && careHome);

    tabtest::typeAmount(months, QStringLiteral("14"));
    EXPECT_EQ(months->text(), QStringLiteral("12"));

    tabtest::typeAmount(amount, QStringLiteral("800"));
    propertyTax->click();
    EXPECT_TRUE(propertyTax->isChecked());
    // A ticked property-tax row counts as property tax on line 61120.
    EXPECT_EQ(widget<DoubleLineEdit>(page2, "fld_6112")->text(), QStringLiteral("800.00"));
    careHome->click();
    // Now a long-term care payment: the property-tax box is cleared, 61120 drops to 0 and
    // 61230 takes the 800.
    EXPECT_FALSE(propertyTax->isChecked());
    EXPECT_TRUE(careHome->isChecked());
    EXPECT_EQ(widget<DoubleLineEdit>(page2, "fld_6112")->text(), QStringLiteral("0.00"));
    EXPECT_EQ(widget<DoubleLineEdit>(page2, "fld_6123")->text(), QStringLiteral("800.00"));
}

TEST_F(OntarioPagesTab, T1221TotalsItsEntriesAndKeepsTheReturnsIdentification)
{
    ReturnFileData* data = tab->ReturnData();
    ASSERT_TRUE(data->AddForm(FORM_T1221, 0, true, 0, true));
    tab->UpdateFormTrees(true, false);
    QList<BaseTaxPage*> pages = show(FORM_T1221);
    ASSERT_EQ(pages.size(), 1);
    BaseTaxPage* page = pages[0];
    tabtest::typeAmount(widget<DoubleLineEdit>(page, "fld_exp_1"), QStringLiteral("1000"));
    tabtest::typeAmount(widget<DoubleLineEdit>(page, "fld_exp_10"), QStringLiteral("250.5"));
    // 1,000 + 250.50
    EXPECT_EQ(widget<DoubleLineEdit>(page, "fld_exp_total")->text(), QStringLiteral("1,250.50"));
    EXPECT_EQ(widget<QLineEdit>(page, "fld_year")->text(), QStringLiteral("2025"));
    EXPECT_EQ(widget<QLineEdit>(page, "fld_name")->text().section(QLatin1Char(' '), 0, 0), QStringLiteral("Bob"));
    // The address is the return's: what is typed there gives way at the recalculation.
    auto* address = widget<QLineEdit>(page, "fld_address");
    const QString returnsAddress = address->text();
    tabtest::typeText(address, QStringLiteral("1 Elsewhere Road"));
    emit address->editingFinished();
    EXPECT_EQ(address->text(), returnsAddress);
}

TEST(OntarioPagesModule, TheExportedPageClassesAreVisibleFromThePlugIn)
{
    QLibrary plugin(programFolder() + QStringLiteral("/libprov09.so"));
    ASSERT_TRUE(plugin.load()) << plugin.errorString().toStdString();
    // The page-number constructors of the ON428 pages (the health premium page among them) and
    // of the two ON-BEN pages, by their C++ names.
    const char* const exported[] = {
        "_ZN19TaxForm_ON_Tax_tab1C1EiP13CTaxData_FormP7QWidget", "_ZN19TaxForm_ON_Tax_tab2C1EiP13CTaxData_FormP7QWidget",
        "_ZN19TaxForm_ON_Tax_tab3C1EiP13CTaxData_FormP7QWidget", "_ZN19TaxForm_ON_Tax_tab4C1EiP13CTaxData_FormP7QWidget",
        "_ZN19TaxForm_ON_Tax_tab5C1EiP13CTaxData_FormP7QWidget", "_ZN19TaxForm_ON_BEN_tab1C1EiP13CTaxData_FormP7QWidget",
        "_ZN19TaxForm_ON_BEN_tab2C1EiP13CTaxData_FormP7QWidget",
    };
    for (const char* symbol : exported)
        EXPECT_TRUE(plugin.resolve(symbol)) << symbol;
}
