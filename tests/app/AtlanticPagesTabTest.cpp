// The Nova Scotia and New Brunswick form pages in the return tab of a spouse who lives in that
// province: NS428 and NB428 show their designed pages with the calculated return, the disability
// claim ticked on page 2 recalculates the return and refreshes what the pages show, and F2 on a
// worksheet line opens that line's worksheet pages.
#include "PageTestSupport.h"
#include "PpgWizardPage.h"
#include "SpouseProvinceTab.h"
#include "TestMessages.h"
#include "WorksheetDialog.h"
#include <QKeyEvent>

namespace {

struct AtlanticPagesTab : tabtest::SpouseProvinceTab {
    // F2 on each line's amount opens a worksheet dialog with the pages of those classes.
    struct WorksheetLine {
        BaseTaxPage* page;
        const char* line;
        QStringList classes;
    };
    void expectF2Opens(const std::vector<WorksheetLine>& lines)
    {
        for (const WorksheetLine& l : lines) {
            SCOPED_TRACE(l.line);
            QStringList opened;
            pagetest::whenDialogShows([&opened](WorksheetDialog* d) {
                for (PpgWizardPage* ws : d->pages())
                    opened << QString::fromLatin1(ws->metaObject()->className());
                d->reject();
            });
            QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
            QCoreApplication::sendEvent(widget<DoubleLineEdit>(l.page, l.line), &f2);
            EXPECT_EQ(opened, l.classes);
        }
    }
};

using tabtest::classesOf;

const QString kInfirm = QStringLiteral("WSInfirmDepAmt_Dep");
const QString kCaregiver = QStringLiteral("WSCaregiverAmt_Dep");

} // namespace

TEST_F(AtlanticPagesTab, NovaScotiaDisabilityClaimOnTheDesignedPageRecalculates)
{
    openSpouseIn(QStringLiteral("novascotia.r25"), "6", PROV_NS);
    QList<BaseTaxPage*> pages = tabtest::showForm(tab, FORM_NS_Tax);
    ASSERT_EQ(classesOf(pages), (QStringList{"TaxForm_NS_Tax_tab1", "TaxForm_NS_Tax_tab2", "TaxForm_NS_Tax_tab3",
                                             "TaxForm_NS_Tax_tab4"}));
    // 60,000 of interest is the taxable income of line 1; the basic personal amount is 11,744.
    EXPECT_EQ(widget<DoubleLineEdit>(pages[0], "fld_t1_260")->text(), QStringLiteral("60,000.00"));
    EXPECT_EQ(widget<DoubleLineEdit>(pages[0], "fld_base_amount")->text(), QStringLiteral("11,744.00"));
    // The adult disability amount of 7,341 reaches line 30 and line 32 grows by as much.
    expectTickAdds(pages[1], "fld_5844_fld_ws5844_claim", "fld_disability", "fld_after_58480", 7341.0);
}

TEST_F(AtlanticPagesTab, NovaScotiaWorksheetLinesOpenTheirPages)
{
    openSpouseIn(QStringLiteral("novascotia.r25"), "6", PROV_NS);
    QList<BaseTaxPage*> pages = tabtest::showForm(tab, FORM_NS_Tax);
    ASSERT_EQ(pages.size(), 4);
    expectF2Opens({{pages[0], "fld_age_amount", {QStringLiteral("WSAgeAmount_tab1")}},
                   {pages[0], "fld_infirmdep_amount", {kInfirm, kInfirm, kInfirm}},
                   {pages[1], "fld_caregiver", {kCaregiver, kCaregiver, kCaregiver}}});
}

TEST_F(AtlanticPagesTab, NewBrunswickDisabilityClaimOnTheDesignedPageRecalculates)
{
    openSpouseIn(QStringLiteral("newbrunswick.r25"), "4", PROV_NB);
    QList<BaseTaxPage*> pages = tabtest::showForm(tab, FORM_NB_Tax);
    ASSERT_EQ(classesOf(pages), (QStringList{"TaxForm_NB_Tax_tab1", "TaxForm_NB_Tax_tab2", "TaxForm_NB_Tax_tab3",
                                             "TaxForm_NB_Tax_tab4"}));
    // 60,000 of interest is the taxable income of line 1; the basic personal amount is 13,396.
    EXPECT_EQ(widget<DoubleLineEdit>(pages[0], "fld_t1_260")->text(), QStringLiteral("60,000.00"));
    EXPECT_EQ(widget<DoubleLineEdit>(pages[0], "fld_base_amount")->text(), QStringLiteral("13,396.00"));
    // The adult disability amount of 10,010 reaches line 31 and the sum of line 38 grows by as
    // much (the form leaves the sum of line 33 to be typed).
    expectTickAdds(pages[1], "fld_5844_fld_ws5844_claim", "fld_disability", "fld_b4_med", 10010.0);
}

TEST_F(AtlanticPagesTab, NewBrunswickWorksheetLinesOpenTheirPages)
{
    openSpouseIn(QStringLiteral("newbrunswick.r25"), "4", PROV_NB);
    QList<BaseTaxPage*> pages = tabtest::showForm(tab, FORM_NB_Tax);
    ASSERT_EQ(pages.size(), 4);
    const QString transfer = QStringLiteral("WS58480_DisabilityDepTransfer_tab1");
    expectF2Opens({{pages[0], "fld_infirmdep_amount", {kInfirm, kInfirm, kInfirm}},
                   {pages[1], "fld_disability_transfer", {transfer, transfer, transfer}},
                   {pages[1], "fld_58600", {QStringLiteral("WS58600_tab1")}}});
}

TEST_F(AtlanticPagesTab, F2OnTheInnovationEquityCreditGoesToFormT225)
{
    openSpouseIn(QStringLiteral("novascotia.r25"), "6", PROV_NS);
    QList<BaseTaxPage*> pages = tabtest::showForm(tab, FORM_NS_Tax);
    ASSERT_EQ(pages.size(), 4);
    IndividualTaxData* person = tab->ReturnData()->GetCurrentTaxData();
    ASSERT_FALSE(person->HasForm(174));
    // Line 94 links to Form T225: F2 there asks to go to the form, and yes adds and shows it.
    TestMessages::queueAnswer(true);
    QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    QCoreApplication::sendEvent(widget<DoubleLineEdit>(pages[3], "fld_T225Credit"), &f2);
    ASSERT_TRUE(person->HasForm(174));
    EXPECT_EQ(tab->ShownForm(), person->GetTaxForm(174, 0, false));
}
