// The business statement's ten pages and its income worksheet page: every field widget bound
// to its field, an edit that writes and recalculates, and the income worksheets that page 1
// opens from its two income lines.
#include "DoubleLineEdit.h"
#include "ExternalLinks.h"
#include "TaxData_T2042New.h"
#include "TaxData_T2121New.h"
#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>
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

// Counts from the fields each page shows; read-only calculated lines and the disabled copies
// ("_1": 3F, 3M and 3O on page 1, 8518, 9368 and 5C on page 2) are bound display-only. Page 1
// binds 51 names, page 2 47, page 3 62, page 4 440 (378 amounts, 54 check boxes, 8 texts) and
// page 5 152.
const PageCase kPages[] = {
    {"TaxForm_T2125_New_tab1", 15, 11, 17, 3, 2, 1, 2},
    {"TaxForm_T2125_New_tab2", 32, 13, 1, 1, 0, 0, 0},
    {"TaxForm_T2125_New_tab3", 29, 5, 21, 3, 0, 4, 0},
    {"TaxForm_T2125_New_tab4", 376, 2, 8, 54, 0, 0, 0},
    {"TaxForm_T2125_New_tab5", 107, 4, 40, 0, 1, 0, 0},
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
        "fld_ws_chartC_baseamt6_3", "fld_ws_chartC_baseamt7_3", "fld_busi_return_notused", "fld_prof_wip1_notused",
        "fld_prof_b4_wip2_notused"};
    // Shown twice: by their own entry and by a disabled copy in the next column.
    const std::set<std::string> twice = {"fld_busi_iv", "fld_prof_iv", "fld_before_8299",
                                         "fld_8518",    "fld_exp_total", "fld_after_9974"};
    for (const CField* f : all.st.fields()) {
        const std::string name = f->name().toStdStringUTF8();
        EXPECT_EQ(onPages[f], hidden.count(name) ? 0 : (twice.count(name) ? 2 : 1)) << name;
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
    for (int other : {0, 300, 5, -1}) {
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
    // The line stays editable, but what is typed there gives way to the worksheet at the next
    // recalculation.
    EXPECT_FALSE(sales->isReadOnly());
    typeKeys(sales, "70000");
    all.st.Calculate01();
    page1->GetDataFromDoc();
    EXPECT_EQ(sales->text(), "50,000.00");
}

TEST(T2125PageSet, CopyFromT1AddressSendsOneEventToTheTab)
{
    StatementPages all;
    BaseTaxPage* page1 = all.named("TaxForm_T2125_New_tab1");
    T1CalcRecorder calc(page1);
    auto* copy = page1->findChild<QPushButton*>("btnCopy_From_T1_Addr");
    ASSERT_NE(copy, nullptr);
    copy->click();
    ASSERT_EQ(all.tab.eventTypes.size(), 1u);
    EXPECT_EQ(all.tab.eventTypes[0], 1873);
    // The page itself changes nothing and asks for no recalculation.
    EXPECT_TRUE(calc.calls.empty());
}

TEST(T2125PageSet, TheIndustryCodeLinkOpensTheConfiguredAddressAndWritesNothing)
{
    formkit::setIndustryCodeAddress(QStringLiteral("https://stats.example.test/codes?lang=en"));
    std::vector<QUrl> opened;
    formkit::setLinkOpener([&opened](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    StatementPages all;
    BaseTaxPage* page1 = all.named("TaxForm_T2125_New_tab1");
    auto* link = page1->findChild<QLabel*>("URL_INDUSTRY_CODE");
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->textFormat(), Qt::RichText);
    EXPECT_TRUE(link->text().contains(QLatin1String(">get industry code</a>")));
    EXPECT_TRUE(link->text().contains(QLatin1String("https://stats.example.test/codes?lang=en")));
    T1CalcRecorder calc(page1);
    const CString before = all.st.fld_industrycode.value;
    emit link->linkActivated(QStringLiteral("https://stats.example.test/codes?lang=en"));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl(QStringLiteral("https://stats.example.test/codes?lang=en")));
    EXPECT_TRUE(calc.calls.empty());
    EXPECT_EQ(all.st.fld_industrycode.value, before);
    // Only https pages leave the program.
    EXPECT_FALSE(formkit::openExternalLink(QUrl(QStringLiteral("file:///etc/passwd"))));
    EXPECT_EQ(opened.size(), 1u);
    formkit::setLinkOpener(nullptr);
    formkit::setIndustryCodeAddress(QString());
}

TEST(T2125PageSet, CodeMasksRefuseLettersAndChoicesStoreTheirSuffix)
{
    StatementPages all;
    BaseTaxPage* page1 = all.named("TaxForm_T2125_New_tab1");
    auto* industry = child<StringLineEdit>(page1, "fld_industrycode");
    typeKeys(industry, "54a1x611");
    EXPECT_EQ(industry->text(), "541611");
    EXPECT_EQ(all.st.fld_industrycode.value, CString("541611"));
    auto* partner = child<StringLineEdit>(page1, "fld_partnerID");
    typeKeys(partner, "12b3456789012");
    EXPECT_EQ(partner->text(), "123456789");
    child<QRadioButton>(page1, "fld_accountmethod_1")->click();
    EXPECT_EQ(all.st.fld_accountmethod.value, 1);
    child<QRadioButton>(page1, "fld_IsBusiOrProf_1")->click();
    EXPECT_EQ(all.st.fld_IsBusiOrProf.value, 1);
    child<QRadioButton>(page1, "fld_IsBusiOrProf_0")->click();
    EXPECT_EQ(all.st.fld_IsBusiOrProf.value, 0);
    // The reconciliation's second method option stores 1.
    BaseTaxPage* rec = all.named("TaxForm_T2125_New_T1139Page1");
    ASSERT_NE(rec, nullptr);
    auto* method = rec->findChild<QButtonGroup*>("fld_ws_iPart1");
    ASSERT_NE(method, nullptr);
    method->button(1)->click();
    EXPECT_EQ(static_cast<CIntField*>(all.st.findField(CString("fld_ws_iPart1")))->value, 1);
}

TEST(T2125PageSet, AVehiclePageBindsTheFieldsOfTheStatementThatMadeIt)
{
    FormPages<TaxData_T2042New> farm;
    StatementPages business;
    FormPages<TaxData_T2121New> fishing;
    const std::pair<const std::list<BaseTaxPage*>*, CTaxData_Form*> statements[] = {
        {&farm.pages, &farm.form}, {&business.pages, &business.form}, {&fishing.pages, &fishing.form}};
    for (const auto& [pages, form] : statements) {
        SCOPED_TRACE(form->metaObject()->className());
        BaseTaxPage* vehicle2 = nullptr;
        for (BaseTaxPage* p : *pages)
            if (QString(p->metaObject()->className()) == QLatin1String("TaxForm_T2125_New_Vehicle02"))
                vehicle2 = p;
        ASSERT_NE(vehicle2, nullptr);
        auto* fuel = child<DoubleLineEdit>(vehicle2, "fld_chartA_3_2");
        ASSERT_NE(fuel, nullptr);
        const PageBindings::Binding* b = vehicle2->bindings().find(fuel);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->field, form->findField(CString("fld_chartA_3_2")));
        typeKeys(fuel, "640");
        EXPECT_EQ(static_cast<CFloatField*>(form->findField(CString("fld_chartA_3_2")))->value, 640.0);
    }
    // No statement wrote another's field.
    EXPECT_EQ(static_cast<CFloatField*>(business.form.findField(CString("fld_chartA_3_1")))->value, 0.0);
}

TEST(T2125PageSet, EachVehiclePageShowsItsOwnLeasingFiguresAndTwelveCalculatedLines)
{
    StatementPages all;
    const std::pair<const char*, const char*> vehicles[] = {{"TaxForm_T2125_New_Vehicle01", "$900"},
                                                            {"TaxForm_T2125_New_Vehicle02", "$1,050"},
                                                            {"TaxForm_T2125_New_Vehicle03", "$950"}};
    for (const auto& [cls, figure] : vehicles) {
        SCOPED_TRACE(cls);
        BaseTaxPage* page = all.named(cls);
        ASSERT_NE(page, nullptr);
        int readOnly = 0;
        for (auto* e : page->findChildren<DoubleLineEdit*>())
            readOnly += e->isReadOnly() ? 1 : 0;
        EXPECT_EQ(readOnly, 12);
        bool found = false;
        for (auto* l : page->findChildren<QLabel*>())
            found = found || l->text().contains(QString::fromLatin1(figure) + QLatin1String(" + GST* and PST"));
        EXPECT_TRUE(found);
    }
    // The reconciliation's second page: 18 amounts, four of them calculated.
    BaseTaxPage* rec2 = all.named("TaxForm_T2125_New_T1139Page2");
    ASSERT_NE(rec2, nullptr);
    int amounts = 0, readOnly = 0;
    for (auto* e : rec2->findChildren<DoubleLineEdit*>()) {
        ++amounts;
        readOnly += e->isReadOnly() ? 1 : 0;
    }
    EXPECT_EQ(amounts, 18);
    EXPECT_EQ(readOnly, 4);
}
