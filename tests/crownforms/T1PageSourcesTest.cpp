// Where the lines of the return form's pages take their amounts from: lines the slips or other
// forms fill are read-only and say so; an amount typed on a line the calculation works out from
// its worksheet is kept in the worksheet's own entry; the worksheets open on double-click or
// F2; the section 31 box follows the year's farm loss.
#include "PageTestSupport.h"
#include "GenericWorksheetPage.h"
#include "T1PageTestSupport.h"
#include "WorksheetDialog.h"
#include <QApplication>
#include <QCheckBox>
#include <QTimer>
#include <functional>

namespace {

using pagetest::whenDialogShows;

void pressF2(QWidget* w)
{
    QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &f2);
}

} // namespace

TEST(T1PageSources, LinesTheSlipsOrOtherFormsFillAreReadOnlyAndSaySo)
{
    T1Pages all;
    auto* tab2 = all.page<TaxForm_T1New_tab2>();
    const std::pair<const char*, const char*> lines[] = {
        {"fld_102", "Please add T4 slip, line 10200 is from box 42 of your T4 slips."},
        {"fld_113", "Please add T4A(OAS) slip, line 11300 is from box 18 of your T4A(OAS) slips."},
        {"fld_125", "From box 131 of T4A slip"},
        {"fld_146", "Please add T4A(OAS) slip, line 14600 is from your T4A(OAS) slips."},
        {"fld_168", "Line 14099 comes from your farming statements (form T2042)."},
        // A linked line names its form through the link.
        {"fld_127", "Line 12700 comes from Schedule 3 Capital Gains (or Losses). Double-click to go to that form."},
    };
    for (const auto& [name, source] : lines) {
        auto* e = child<DoubleLineEdit>(tab2, name);
        EXPECT_TRUE(e->isReadOnly()) << name;
        EXPECT_EQ(e->toolTip(), QString::fromUtf8(source)) << name;
        EXPECT_EQ(e->statusTip(), e->toolTip()) << name;
    }

    // Typing into them is impossible; passing through writes nothing.
    all.t1.fld_102 = 250.0;
    tab2->GetDataFromDoc();
    T1CalcRecorder calc(tab2);
    auto* commission = child<DoubleLineEdit>(tab2, "fld_102");
    typeKeys(commission, "999");
    EXPECT_EQ(commission->text(), "250.00");
    EXPECT_EQ(all.t1.fld_102.value, 250.0);
    EXPECT_TRUE(calc.calls.empty());
}

TEST(T1PageSources, AnAmountTypedOnAWorksheetLineIsKeptInTheWorksheet)
{
    struct Case {
        const char* page;
        const char* widget;
        std::function<CFloatField&(TaxData_T1New&)> entry;
    };
    const Case cases[] = {
        {"TaxForm_T1New_tab2", "fld_101", [](TaxData_T1New& t) -> CFloatField& { return t.fld_ws_101; }},
        {"TaxForm_T1New_tab2", "fld_104",
         [](TaxData_T1New& t) -> CFloatField& { return t.fld_ws_10400.fld_ws_104_other; }},
        {"TaxForm_T1New_tab2", "fld_130",
         [](TaxData_T1New& t) -> CFloatField& { return t.fld_ws_13000.fld_ws_other_130; }},
        {"TaxForm_T1New_tab2", "fld_145",
         [](TaxData_T1New& t) -> CFloatField& { return t.fld_ws_14500.fld_ws_145_other; }},
        {"TaxForm_T1New_tab3", "fld_212",
         [](TaxData_T1New& t) -> CFloatField& { return t.fld_ws_212.fld_ws_212fromother; }},
        {"TaxForm_T1New_tab3", "fld_232",
         [](TaxData_T1New& t) -> CFloatField& { return t.fld_ws_23200.fld_ws_232_other; }},
        {"TaxForm_T1New_tab4", "fld_437",
         [](TaxData_T1New& t) -> CFloatField& { return t.fld_ws_43700.fld_ws437_other; }},
    };
    for (const Case& c : cases) {
        T1Pages all;
        BaseTaxPage* page = nullptr;
        for (BaseTaxPage* p : all.pages)
            if (p->objectName() == c.page)
                page = p;
        ASSERT_TRUE(page) << c.page;
        auto* e = child<DoubleLineEdit>(page, c.widget);
        EXPECT_FALSE(e->isReadOnly()) << c.widget;
        T1CalcRecorder calc(page);
        typeKeys(e, "1,000");
        CFloatField& entry = c.entry(all.t1);
        EXPECT_EQ(entry.value, 1000.0) << c.widget;
        ASSERT_EQ(calc.calls.size(), 1u) << c.widget;
        EXPECT_EQ(calc.calls[0].second, &entry) << c.widget;
        EXPECT_EQ(e->text(), "1,000.00") << c.widget;
    }
}

TEST(T1PageSources, TheEntryTakesWhatTheSlipsLeaveOfTheAmountTyped)
{
    T1Pages all;
    auto* tab2 = all.page<TaxForm_T1New_tab2>();
    // Line 10400 holds 300.00 from box 30 of the T4 slips.
    all.t1.fld_ws_10400.fld_ws_104_box30_t4 = 300.0;
    all.t1.CalculateLine104ByWorkSheet();
    tab2->GetDataFromDoc();
    auto* line = child<DoubleLineEdit>(tab2, "fld_104");
    EXPECT_EQ(line->text(), "300.00");

    typeKeys(line, "1000");
    // 1000 typed - 300 from the slips = 700 in the worksheet's own entry.
    EXPECT_EQ(all.t1.fld_ws_10400.fld_ws_104_other.value, 700.0);
    all.t1.CalculateLine104ByWorkSheet();
    tab2->GetDataFromDoc();
    EXPECT_EQ(line->text(), "1,000.00");
    EXPECT_EQ(all.t1.fld_104.value, 1000.0);
}

TEST(T1PageSources, DoubleClickOrF2OpensTheLinesWorksheetOnItsPage)
{
    T1Pages all;
    auto* tab2 = all.page<TaxForm_T1New_tab2>();
    T1CalcRecorder calc(tab2);
    QString title;
    bool checked = false;
    whenDialogShows([&](WorksheetDialog* d) {
        title = d->windowTitle();
        ASSERT_EQ(d->pages().size(), 1u);
        PpgWizardPage* page = d->pages().front();
        EXPECT_EQ(QString(page->metaObject()->className()), "WST1F10400_tab1");
        EXPECT_EQ(page->worksheetData(), &all.t1.fld_ws_10400);
        // The slip rows and the total are shown only; the user's own amount is an entry.
        auto* total = page->findChild<DoubleLineEdit*>("fld_ws_104_total");
        ASSERT_TRUE(total);
        EXPECT_FALSE(total->isEnabled());
        auto* other = page->findChild<DoubleLineEdit*>("fld_ws_104_other");
        ASSERT_TRUE(other);
        EXPECT_TRUE(page->bindings().isBound(other));
        typeKeys(other, "250");
        // The worksheet recalculates at once.
        EXPECT_EQ(total->text(), "250.00");
        checked = true;
        d->accept();
    });
    pressF2(child<DoubleLineEdit>(tab2, "fld_104"));
    EXPECT_TRUE(checked);
    EXPECT_EQ(title, "Field 10400 - Other Employment Income Worksheet");
    EXPECT_EQ(all.t1.fld_ws_10400.fld_ws_104_other.value, 250.0);
    // Closing with OK recalculates the return once.
    ASSERT_EQ(calc.calls.size(), 1u);
    EXPECT_EQ(calc.calls[0].second, nullptr);

    // Cancel puts the worksheet back.
    whenDialogShows([&](WorksheetDialog* d) {
        typeKeys(d->pages().front()->findChild<DoubleLineEdit*>("fld_ws_104_other"), "900");
        d->reject();
    });
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(child<DoubleLineEdit>(tab2, "fld_104"), &dbl);
    EXPECT_EQ(all.t1.fld_ws_10400.fld_ws_104_other.value, 250.0);
}

TEST(T1PageSources, EveryWorksheetLineOfTheResidentPagesOpensAPage)
{
    T1Pages all;
    const std::pair<const char*, int> lines[] = {
        {"TaxForm_T1New_BC_tab1", 236}, {"TaxForm_T1New_BC_tab1", 1001},   {"TaxForm_T1New_tab2", 10400},
        {"TaxForm_T1New_tab2", 11500},  {"TaxForm_T1New_tab2", 11700},  {"TaxForm_T1New_tab2", 12200},
        {"TaxForm_T1New_tab2", 12900},  {"TaxForm_T1New_tab2", 13000},  {"TaxForm_T1New_tab2", 14400},
        {"TaxForm_T1New_tab2", 14500},  {"TaxForm_T1New_tab2", 15000},  {"TaxForm_T1New_tab3", 20700},
        {"TaxForm_T1New_tab3", 21200},  {"TaxForm_T1New_tab3", 21300},  {"TaxForm_T1New_tab3", 21700},
        {"TaxForm_T1New_tab3", 23200},  {"TaxForm_T1New_tab3", 24900},  {"TaxForm_T1New_tab3", 25100},
        {"TaxForm_T1New_tab3", 25200},  {"TaxForm_T1New_tab3", 25600},
        {"TaxForm_T1New_Sch1_NonRefCredit", 30100}, {"TaxForm_T1New_Sch1_FedTax", 31300},
        {"TaxForm_T1New_Sch1_FedTax", 31400}, {"TaxForm_T1New_Sch1_FedTax", 31600},
        {"TaxForm_T1New_Sch1_FedTax", 32400}, {"TaxForm_T1New_Sch1_FedTax", 41300},
        {"TaxForm_T1New_Sch1_FedTax", 1000},  {"TaxForm_T1New_tab4", 43700},
        {"TaxForm_T1New_tab4", 45200},
    };
    for (const auto& [pageName, line] : lines) {
        BaseTaxPage* page = nullptr;
        for (BaseTaxPage* p : all.pages)
            if (p->objectName() == pageName)
                page = p;
        ASSERT_TRUE(page) << pageName;
        QString title;
        std::unique_ptr<PpgWizardPage> ws(page->getWorksheetEditDlg(line, 0, title));
        ASSERT_TRUE(ws) << line;
        ws->syncData();
        EXPECT_FALSE(ws->bindings().all().empty()) << line;
        const char* expected = T1FormPage::worksheetTitle(line);
        EXPECT_EQ(title, expected ? QString::fromUtf8(expected) : QString()) << line;
    }
    // Line 31800: one page per disability transfer.
    std::list<PpgWizardPage*> pages;
    QString title;
    EXPECT_EQ(all.page<TaxForm_T1New_Sch1_FedTax>()->getWorksheetEditDlg(31800, 0, title, pages), 5);
    for (PpgWizardPage* p : pages)
        delete p;
}

TEST(T1PageSources, TheSection31BoxFollowsTheYearsFarmLoss)
{
    struct Case {
        double loss;
        bool enabled;
    };
    // A loss counts from 0.009 on.
    const Case cases[] = {{-0.009, true}, {-15000.0, true}, {-0.0089, false}, {0.0, false}, {2500.0, false}};
    for (const Case& c : cases) {
        T1Pages all;
        auto* tab2 = all.page<TaxForm_T1New_tab2>();
        auto* box = child<QCheckBox>(tab2, "fld_ws141_farmincome_section31");
        all.t1.fld_ws141_farmincome_section31 = true;
        all.t1.m_dActualFarmingLoss = c.loss;
        tab2->GetDataFromDoc();
        EXPECT_EQ(box->isEnabled(), c.enabled) << c.loss;
        EXPECT_EQ(all.t1.fld_ws141_farmincome_section31.isChecked(), c.enabled) << c.loss;
        // The box shows what the form holds at the following refresh.
        tab2->GetDataFromDoc();
        EXPECT_EQ(box->isChecked(), c.enabled) << c.loss;
    }
}

TEST(T1PageSources, TotalIncomeIsTheCalculationsAlone)
{
    T1Pages all;
    auto* total = child<DoubleLineEdit>(all.page<TaxForm_T1New_tab2>(), "fld_150");
    EXPECT_TRUE(total->isReadOnly());
    EXPECT_EQ(total->lineId(), 15000);  // its foreign income worksheet still opens
}
