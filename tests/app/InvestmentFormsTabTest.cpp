// The partnership summary and the dividend worksheet in the return tab of a return made by
// rstool: a worksheet opened from the page and closed with OK recalculates the return, and the
// pages show the new lines; Cancel leaves everything as it was.
#include "FormReturnTestSupport.h"
#include "IndividualTaxData.h"
#include "PageTestSupport.h"
#include "PpgWizardPage.h"
#include "TestMessages.h"
#include "ReturnFileData.h"
#include "TaxData_T1New.h"
#include "WorksheetDialog.h"

using tabtest::TabFixture;

namespace {

struct InvestmentFormsTab : TabFixture {
    Form_Return* tab = nullptr;

    void SetUp() override
    {
        TabFixture::SetUp();
        // A business partnership at 50 % and a dividend worksheet, made as a user's return.
        const QString file =
            makeReturn(QStringLiteral("partners.r25"),
                       {"new", "--juris", "14", "--set", "fld_FirstName=Ann", "--set", "38:fld_businesstype_1=2",
                        "--set", "38:fld_share_1=50", "--set", "38:fld_name_1=Harbour Partners", "--set",
                        "210:fld_OtherNonElgDiv=0"});
        tab = open(file);
        ASSERT_TRUE(tab);
    }

    static QString shown(BaseTaxPage* page, const char* name)
    {
        auto* e = page->findChild<DoubleLineEdit*>(QLatin1String(name));
        EXPECT_TRUE(e) << name;
        return e ? e->text() : QString();
    }

    const TaxData_T1New& returnForm() const
    {
        return *tab->ReturnData()->GetTaxDataByIndex(ReturnFileData::kPerson1)->GetT1();
    }

    // Opens the line's worksheet on the page, types the amounts and closes it with OK or Cancel.
    static void editWorksheet(BaseTaxPage* page, int line, const std::vector<std::pair<QString, QString>>& typed,
                              bool ok)
    {
        bool opened = false;
        pagetest::whenDialogShows([&](WorksheetDialog* d) {
            opened = true;
            ASSERT_EQ(d->pages().size(), 1u);
            for (const auto& [name, text] : typed) {
                auto* entry = d->pages().front()->findChild<DoubleLineEdit*>(name);
                ASSERT_TRUE(entry) << name.toStdString();
                tabtest::typeAmount(entry, text);
            }
            if (ok)
                d->accept();
            else
                d->reject();
        });
        page->openLine(line);
        EXPECT_TRUE(opened);
    }
};

} // namespace

// The worksheet of partnership 1: 1000 + 200 of fuel charge credit = 1200, on the page's net
// income and the return's line 13500 as soon as the dialog closes.
TEST_F(InvestmentFormsTab, APartnershipWorksheetReachesLine13500AfterOk)
{
    QList<BaseTaxPage*> pages = tabtest::showForm(tab, 38);
    ASSERT_EQ(tabtest::classesOf(pages), (QStringList{"TaxForm_T5013New_tab1"}));
    EXPECT_EQ(shown(pages[0], "fld_netincome_1"), "0.00");
    editWorksheet(pages[0], 1, {{"fld_ws_9946", "1000"}, {"fld_ws_9951", "200"}}, false);
    EXPECT_DOUBLE_EQ(returnForm().fld_135.value, 0.0);
    EXPECT_FALSE(tab->IsChanged());

    editWorksheet(pages[0], 1, {{"fld_ws_9946", "1000"}, {"fld_ws_9951", "200"}}, true);
    EXPECT_DOUBLE_EQ(returnForm().fld_135.value, 1200.0);
    QList<BaseTaxPage*> after = tab->Pages();
    ASSERT_FALSE(after.isEmpty());
    EXPECT_EQ(shown(after[0], "fld_netincome_1"), "1,200.00");
    EXPECT_TRUE(tab->IsChanged());
}

// Bank interest of 250 typed in the other-interest worksheet: line 12100 250.
TEST_F(InvestmentFormsTab, TheOtherInterestWorksheetReachesLine12100AfterOk)
{
    QList<BaseTaxPage*> pages = tabtest::showForm(tab, 210);
    ASSERT_EQ(tabtest::classesOf(pages), (QStringList{"TaxForm_WS_D1_tab1", "TaxForm_WS_D1_tab2"}));
    editWorksheet(pages[0], 12100, {{"fld_ws_9909_2", "250"}}, true);
    EXPECT_DOUBLE_EQ(returnForm().fld_121.value, 250.0);
    QList<BaseTaxPage*> after = tab->Pages();
    ASSERT_FALSE(after.isEmpty());
    EXPECT_EQ(shown(after[0], "fld_interest_2"), "250.00");
    EXPECT_EQ(shown(after[0], "fld_interest"), "250.00");
}

// Line 12100 of the return comes from the worksheet: asked from the return's page, the tab goes
// to WS-D1 on Yes.
TEST_F(InvestmentFormsTab, TheReturnsInterestLineGoesToTheWorksheet)
{
    QList<BaseTaxPage*> t1Pages = tabtest::showForm(tab, 1);
    BaseTaxPage* withInterest = nullptr;
    for (BaseTaxPage* p : t1Pages)
        if (p->findChild<DoubleLineEdit*>(QStringLiteral("fld_121")))
            withInterest = p;
    ASSERT_TRUE(withInterest);
    TestMessages::queueAnswer(true);
    withInterest->openLine(12100);
    ASSERT_EQ(tabtest::classesOf(tab->Pages()), (QStringList{"TaxForm_WS_D1_tab1", "TaxForm_WS_D1_tab2"}));
}
