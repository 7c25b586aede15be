// A line worksheet opened from the net income page of a non-resident return made by rstool: the
// return's calculation fills the worksheet, the page shows it, and OK carries its total to the
// line.
#include "FormReturnTestSupport.h"
#include "IndividualTaxData.h"
#include "PageTestSupport.h"
#include "PpgWizardPage.h"
#include "TaxData_T1New.h"
#include "WorksheetDialog.h"
#include <QKeyEvent>

using tabtest::TabFixture;

namespace {

struct LineWorksheetTab : TabFixture {};

QString shown(const QObject* page, const char* name)
{
    auto* e = page->findChild<QLineEdit*>(QLatin1String(name));
    EXPECT_TRUE(e) << name;
    return e ? e->text() : QString();
}

} // namespace

// No Schedule 3: the return sets A to 0, B to line 21699 and the rate H to 50. With 1000 on line
// 21699 and no reductions: C = 0 + 1000 = 1000, E = 1000 - 0, G = 1000 - 0, I = 1000 x 50 / 100
// = 500, the return's line 21700.
TEST_F(LineWorksheetTab, TheBusinessInvestmentLossWorksheetShowsTheReturnsLines)
{
    Form_Return* tab = open(makeReturn(QStringLiteral("abil.r25"), tabtest::owingReturn() + QStringList{"--set", "fld_21699=1000"}));
    ASSERT_TRUE(tab);
    QList<BaseTaxPage*> pages = tabtest::showForm(tab, FORM_T1New);
    BaseTaxPage* netIncome = nullptr;
    for (BaseTaxPage* p : pages)
        if (p->findChild<DoubleLineEdit*>(QStringLiteral("fld_21700")))
            netIncome = p;
    ASSERT_TRUE(netIncome);
    EXPECT_EQ(shown(netIncome, "fld_21700"), "500.00");

    bool opened = false;
    pagetest::whenDialogShows([&](WorksheetDialog* d) {
        opened = true;
        ASSERT_EQ(d->pages().size(), 1u);
        PpgWizardPage* ws = d->pages().front();
        EXPECT_EQ(QString(ws->metaObject()->className()), "WST1F21700_tab1");
        EXPECT_EQ(shown(ws, "fld_21698"), "0.00");
        EXPECT_EQ(shown(ws, "fld_21699"), "1,000.00");
        EXPECT_EQ(shown(ws, "fld_ws217_TotalLoss"), "1,000.00");
        EXPECT_EQ(shown(ws, "fld_ws_217_E"), "1,000.00");
        EXPECT_EQ(shown(ws, "fld_ws_217_G"), "1,000.00");
        EXPECT_EQ(shown(ws, "fld_21700"), "500.00");
        // A reduction of 200 for period 1: E = G = 800, I = 800 x 50 / 100 = 400.
        tabtest::typeAmount(ws->findChild<DoubleLineEdit*>(QStringLiteral("fld_ws_217_reduction1")), QStringLiteral("200"));
        EXPECT_EQ(shown(ws, "fld_21700"), "400.00");
        d->accept();
    });
    QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    QCoreApplication::sendEvent(netIncome->findChild<DoubleLineEdit*>(QStringLiteral("fld_21700")), &f2);
    EXPECT_TRUE(opened);
    TaxData_T1New* t1 = tab->ReturnData()->GetCurrentTaxData()->GetT1();
    EXPECT_DOUBLE_EQ(t1->fld_21700.value, 400.0);
    EXPECT_TRUE(tab->IsChanged());
}
