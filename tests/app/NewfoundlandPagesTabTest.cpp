// The Newfoundland and Labrador form pages in the return tab of a spouse who lives there: NL428
// shows its four designed pages with the calculated return, and the disability claim ticked on
// page 2 recalculates the return and refreshes what the pages show; F2 on a worksheet line
// opens that line's worksheet pages.
#include "PageTestSupport.h"
#include "PpgWizardPage.h"
#include "SpouseProvinceTab.h"
#include "WorksheetDialog.h"
#include <QKeyEvent>

namespace {

struct NewfoundlandPagesTab : tabtest::SpouseProvinceTab {
    void SetUp() override
    {
        SpouseProvinceTab::SetUp();
        openSpouseIn(QStringLiteral("newfoundland.r25"), "5", PROV_NL);
    }
};

using tabtest::classesOf;

} // namespace

TEST_F(NewfoundlandPagesTab, TickingTheDisabilityClaimOnTheDesignedPageRecalculates)
{
    QList<BaseTaxPage*> pages = tabtest::showForm(tab, FORM_NL_Tax);
    ASSERT_EQ(classesOf(pages), (QStringList{"TaxForm_NL_Tax_tab1", "TaxForm_NL_Tax_tab2", "TaxForm_NL_Tax_tab3",
                                             "TaxForm_NL_Tax_tab4"}));
    // 60,000 of interest is the taxable income of line 1; line 16 claims the basic 11,067.
    EXPECT_EQ(widget<DoubleLineEdit>(pages[0], "fld_t1_260")->text(), QStringLiteral("60,000.00"));
    EXPECT_EQ(widget<DoubleLineEdit>(pages[0], "fld_base_amount")->text(), QStringLiteral("11,067.00"));
    // The adult disability amount of 7,467 reaches line 40 and line 42 grows by as much.
    expectTickAdds(pages[1], "fld_5844_fld_ws5844_claim", "fld_disability", "fld_after_58480", 7467.0);
}

TEST_F(NewfoundlandPagesTab, F2OnAWorksheetLineOpensItsWorksheetPages)
{
    QList<BaseTaxPage*> pages = tabtest::showForm(tab, FORM_NL_Tax);
    ASSERT_EQ(pages.size(), 4);
    // Line 24 (58200) and line 41 (58480) open one page per dependant, line 17 (58080) one page.
    struct Case {
        BaseTaxPage* page;
        const char* line;
        QStringList classes;
    };
    const QString infirm = QStringLiteral("WSInfirmDepAmt_Dep");
    const QString transfer = QStringLiteral("WS58480_DisabilityDepTransfer_tab1");
    const Case cases[] = {{pages[0], "fld_infirmdep_amount", {infirm, infirm, infirm}},
                          {pages[0], "fld_age_amount", {QStringLiteral("WSAgeAmount_tab1")}},
                          {pages[1], "fld_disability_transfer", {transfer, transfer, transfer}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        QStringList opened;
        pagetest::whenDialogShows([&opened](WorksheetDialog* d) {
            for (PpgWizardPage* ws : d->pages())
                opened << QString::fromLatin1(ws->metaObject()->className());
            d->reject();
        });
        QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
        QCoreApplication::sendEvent(widget<DoubleLineEdit>(c.page, c.line), &f2);
        EXPECT_EQ(opened, c.classes);
    }
}
