// The business statement's ten pages and its income worksheet page: every field widget bound
// to its field, an edit that writes and recalculates, and the income worksheets that page 1
// opens from its two income lines.
#include "DoubleLineEdit.h"
#include "PageTestSupport.h"
#include "T1PageTestSupport.h"
#include "TaxData_T2125_New.h"
#include "TaxForm_T2125_New_tab1.h"
#include "WST2125Busi_tab1.h"
#include "WorksheetDialog.h"
#include <QApplication>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

using pagetest::whenDialogShows;

using Statement = TaxData_T2125_New;
using Kind = PageBindings::Kind;

struct StatementPages : FormPages<Statement> {
    StatementPages() : FormPages(Statement::kBusinessFormId) {}
    Statement& st = form;
};

struct PageCase {
    const char* page;
    int amounts, shown, texts, checks, choices, lists, dates;
};

// Counts from the fields each page shows; calculated lines (and the two income lines on
// page 1) are bound display-only.
const PageCase kPages[] = {
    {"TaxForm_T2125_New_tab1", 16, 11, 17, 3, 2, 1, 2},
    {"TaxForm_T2125_New_tab2", 32, 9, 1, 1, 0, 0, 0},
    {"TaxForm_T2125_New_tab3", 29, 5, 21, 3, 0, 4, 0},
    {"TaxForm_T2125_New_tab4", 408, 3, 16, 54, 0, 0, 0},
    {"TaxForm_T2125_New_tab5", 75, 3, 32, 0, 1, 0, 0},
    {"TaxForm_T2125_New_Vehicle01", 21, 12, 2, 0, 0, 0, 0},
    {"TaxForm_T2125_New_Vehicle02", 21, 12, 2, 0, 0, 0, 0},
    {"TaxForm_T2125_New_Vehicle03", 21, 12, 2, 0, 0, 0, 0},
    {"TaxForm_T2125_New_T1139Page1", 14, 4, 4, 1, 1, 0, 0},
    {"TaxForm_T2125_New_T1139Page2", 14, 4, 0, 0, 0, 0, 0},
};

class T2125Pages : public ::testing::TestWithParam<PageCase> {};

} // namespace

TEST_P(T2125Pages, EveryFieldWidgetIsBoundOnceToItsField)
{
    StatementPages all;
    BaseTaxPage* page = all.named(GetParam().page);
    ASSERT_NE(page, nullptr);
    std::map<Kind, int> kinds = pagetest::expectEveryFieldWidgetBound(*page, pagetest::fieldsOf(all.st));
    const PageCase& c = GetParam();
    EXPECT_EQ(kinds[Kind::Amount], c.amounts);
    EXPECT_EQ(kinds[Kind::ShownAmount], c.shown);
    EXPECT_EQ(kinds[Kind::Text], c.texts);
    EXPECT_EQ(kinds[Kind::Check], c.checks);
    EXPECT_EQ(kinds[Kind::Choice], c.choices);
    EXPECT_EQ(kinds[Kind::List], c.lists);
    EXPECT_EQ(kinds[Kind::Date], c.dates);
}

INSTANTIATE_TEST_SUITE_P(Pages, T2125Pages, ::testing::ValuesIn(kPages),
                         [](const ::testing::TestParamInfo<PageCase>& i) { return std::string(i.param.page); });

TEST(T2125PageSet, EveryShownFieldIsOnOnePageAndTheHiddenOnesOnNone)
{
    StatementPages all;
    std::map<const CField*, int> onPages;
    for (BaseTaxPage* p : all.pages)
        for (const auto& b : p->bindings().all())
            ++onPages[b.field];
    const std::set<std::string> hidden = {
        "fld_SharedAmount",         "fld_extra_cca",            "fld_extra_cca_count",     "fld_a_cca_forprint",
        "fld_9925_forprint",        "fld_9927_forprint",        "fld_9926_forprint",       "fld_9928_forprint",
        "fld_ws_printMoreCCA",      "fld_ws_chartC_baseamt5_1", "fld_ws_chartC_baseamt6_1", "fld_ws_chartC_baseamt7_1",
        "fld_ws_chartC_baseamt5_2", "fld_ws_chartC_baseamt6_2", "fld_ws_chartC_baseamt7_2", "fld_ws_chartC_baseamt5_3",
        "fld_ws_chartC_baseamt6_3", "fld_ws_chartC_baseamt7_3"};
    for (const CField* f : all.st.fields()) {
        const std::string name = f->name().toStdStringUTF8();
        EXPECT_EQ(onPages[f], hidden.count(name) ? 0 : 1) << name;
    }
}

TEST(T2125PageSet, AnEditWritesItsFieldAndStartsOneRecalculation)
{
    StatementPages all;
    BaseTaxPage* page = all.named("TaxForm_T2125_New_tab2");
    auto* edit = child<DoubleLineEdit>(page, "fld_exp_8810");
    ASSERT_NE(edit, nullptr);
    T1CalcRecorder calc(page);
    typeKeys(edit, "2,000.50");
    EXPECT_EQ(all.st.fld_exp_8810.value, 2000.5);
    ASSERT_EQ(calc.calls.size(), 1u);
    EXPECT_EQ(calc.calls[0].first, &all.st);
    EXPECT_EQ(calc.calls[0].second, &all.st.fld_exp_8810);

    // A calculated line shows the result at the next refresh and cannot be typed into.
    all.st.Calculate01();
    page->GetDataFromDoc();
    auto* total = child<DoubleLineEdit>(page, "fld_exp_total");
    EXPECT_EQ(total->text(), "2,000.50");
    EXPECT_TRUE(total->isReadOnly());
}

TEST(T2125PageSet, IncomeLinesOpenTheirOwnWorksheets)
{
    StatementPages all;
    auto* page1 = static_cast<TaxForm_T2125_New_tab1*>(all.named("TaxForm_T2125_New_tab1"));
    struct Case {
        int line;
        const char* title;
        DataWST2125Busi* data;
    };
    const Case cases[] = {{100, "Business Income Worksheet", &all.st.fld_ws_busi_sales},
                          {200, "Professional Income Worksheet", &all.st.fld_ws_prof_fee}};
    for (const Case& c : cases) {
        QString title = "unchanged";
        std::unique_ptr<PpgWizardPage> ws(page1->getWorksheetEditDlg(c.line, 0, title));
        ASSERT_NE(ws, nullptr);
        EXPECT_EQ(title, c.title);
        EXPECT_NE(dynamic_cast<WST2125Busi_tab1*>(ws.get()), nullptr);
        EXPECT_EQ(ws->worksheetData(), c.data);
        EXPECT_EQ(ws->form(), &all.st);
    }
    for (int other : {0, 300}) {
        QString title = "unchanged";
        EXPECT_EQ(page1->getWorksheetEditDlg(other, 0, title), nullptr);
        EXPECT_EQ(title, "unchanged");
    }
    EXPECT_EQ(child<DoubleLineEdit>(page1, "fld_busi_sales")->lineId(), 100);
    EXPECT_EQ(child<DoubleLineEdit>(page1, "fld_prof_fee")->lineId(), 200);
}

TEST(T2125PageSet, GrossSalesComeFromTheWorksheetTheUserFillsIn)
{
    StatementPages all;
    all.st.fld_IsBusiOrProf = 0;
    BaseTaxPage* page1 = all.named("TaxForm_T2125_New_tab1");
    T1CalcRecorder calc(page1);
    QString title;
    whenDialogShows([&](WorksheetDialog* d) {
        title = d->windowTitle();
        PpgWizardPage* ws = d->pages().at(0);
        ws->syncData();
        auto* income = child<DoubleLineEdit>(ws, "fld_ws_a");
        ASSERT_NE(income, nullptr);
        typeKeys(income, "50000");
        typeKeys(child<DoubleLineEdit>(ws, "fld_ws_5345"), "1200");
        // The same page shows the business heading for both worksheets.
        d->accept();
    });
    page1->openLine(100);
    EXPECT_EQ(title, "Business Income Worksheet");
    EXPECT_EQ(all.st.fld_ws_busi_sales.fld_ws_a.value, 50000.0);
    EXPECT_EQ(all.st.fld_ws_busi_sales.fld_ws_5345.value, 1200.0);
    EXPECT_EQ(all.st.fld_ws_prof_fee.fld_ws_a.value, 0.0);
    ASSERT_EQ(calc.calls.size(), 1u);
    EXPECT_EQ(calc.calls[0].second, nullptr);

    all.st.Calculate01();
    page1->GetDataFromDoc();
    auto* sales = child<DoubleLineEdit>(page1, "fld_busi_sales");
    EXPECT_EQ(sales->text(), "50,000.00");
    EXPECT_TRUE(sales->isReadOnly());
}
