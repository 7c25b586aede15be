// The designed pages of T2203, WS-D1, T1206, T2209/T2036, the minimum tax form T691 and the T90
// and T929 forms: each form makes its pages in order, every field widget is bound once to its
// field (the display copies shown only, the exceptions to the fields they stand for), the
// lines with a worksheet open it, and only the entries of the forms' users take input.
#include "BaseTaxPage.h"
#include "DoubleLineEdit.h"
#include "PageTestSupport.h"
#include "PpgWizardPage.h"
#include "StringLineEdit.h"
#include "TaxData_T1206New.h"
#include "TaxData_T2203.h"
#include "TaxData_T2209_2036.h"
#include "TaxData_T691New.h"
#include "TaxData_T90.h"
#include "TaxData_T929New.h"
#include "TaxData_WS_D1.h"
#include "TaxForm_T1206New_tab1.h"
#include "TaxForm_T1206New_tab2.h"
#include "TaxForm_T1206New_tab3.h"
#include "TaxForm_T2203_LastPage.h"
#include "TaxForm_T2203_tab1.h"
#include "TaxForm_T2203_tab2.h"
#include "TaxForm_T2209_2036_tab1.h"
#include "TaxForm_T2209_2036_tab2.h"
#include "TaxForm_T691New_tab1.h"
#include "TaxForm_T691New_tab2.h"
#include "TaxForm_T691New_tab3.h"
#include "TaxForm_T691New_tab4.h"
#include "TaxForm_T691New_tab5.h"
#include "TaxForm_T691New_tab6.h"
#include "TaxForm_T691New_tab7.h"
#include "TaxForm_T691New_tab8.h"
#include "TaxForm_T90_tab1.h"
#include "TaxForm_T929New_tab1.h"
#include "TaxForm_WS_D1_tab1.h"
#include "TaxForm_WS_D1_tab2.h"
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <tuple>

namespace {

// What one page promises: its class, the bindings it makes and its exceptions.
struct PageCase {
    const char* page;
    int bindings;
    QStringList shownOnly;  // display copies
    std::map<QString, QString> boundTo;  // widget -> field of another name
};

struct FormCase {
    const char* name;
    std::function<std::unique_ptr<CTaxData_Form>()> make;
    std::vector<PageCase> pages;
};

template <typename T>
std::unique_ptr<CTaxData_Form> makeForm()
{
    return std::make_unique<T>();
}

// The line 23500 worksheet's widgets of WS-D1 page 2 show the fields "fld_F235_...".
std::map<QString, QString> ws235Widgets()
{
    std::map<QString, QString> m;
    for (const char* line : {"1", "2", "3", "20_T4AOAS", "5", "F23400", "8_T4E", "F11700", "RDSP_income", "UUCB_after",
                             "8", "F21300", "RDSP_income_repayment", "RDSP_income_repayment_after", "after_line213",
                             "baseamt", "10", "line18", "12", "line21"})
        m[QStringLiteral("fld_ws235_") + line] = QStringLiteral("fld_F235_") + line;
    m["fld_ws235_UUCB_after_1"] = "fld_F235_UUCB_after";
    m["fld_ws235_RDSP_income_repayment_after_1"] = "fld_F235_RDSP_income_repayment_after";
    m["fld_ws235_8_T4E_1"] = "fld_F235_8_T4E";
    return m;
}

// The number of bindings of each page: every amount, text and check box it shows; the T691
// pages 1 to 4 and the T90 and T929 pages as their forms' users count them.
const FormCase kForms[] = {
    {"T2203",
     makeForm<TaxData_T2203>,
     {{"TaxForm_T2203_tab1", 63, {}, {}}, {"TaxForm_T2203_tab2", 10, {}, {}}, {"TaxForm_T2203_LastPage", 13, {}, {}}}},
    {"WS_D1",
     makeForm<TaxData_WS_D1>,
     {{"TaxForm_WS_D1_tab1", 31, {"fld_OtherElgDivGrossup_1", "fld_OtherNonElgDivGrossup_1"}, {}},
      {"TaxForm_WS_D1_tab2",
       35,
       {"fld_ws235_UUCB_after_1", "fld_ws235_RDSP_income_repayment_after_1", "fld_ws235_8_T4E_1"},
       ws235Widgets()}}},
    {"T1206",
     makeForm<TaxData_T1206New>,
     {{"TaxForm_T1206New_tab1", 6, {}, {}},
      {"TaxForm_T1206New_tab2",
       32,
       {"fld_Line8", "fld_DisaCredit_1", "fld_total_credit_1"},
       {{"fld_Line8", "fld_taxonsplitincome"}}},
      {"TaxForm_T1206New_tab3",
       34,
       {"fld_ProvDisaCredit_1", "fld_eligible_prov_credit_1", "fld_noneligible_prov_credit_1",
        "fld_total_prov_credit_1"},
       {}}}},
    {"T2209",
     makeForm<TaxData_T2209_2036>,
     {{"TaxForm_T2209_2036_tab1", 22, {"fld_line10_1"}, {}}, {"TaxForm_T2209_2036_tab2", 8, {}, {}}}},
    {"T691",
     makeForm<TaxData_T691New>,
     {{"TaxForm_T691New_tab1", 15, {"fld_6782_1", "fld_6783_1", "fld_6784_1"}, {}},
      {"TaxForm_T691New_tab2", 26, {"fld_AfterF67870_1", "fld_Line32_1"}, {}},
      {"TaxForm_T691New_tab3", 24, {"fld_67918_1", "fld_AfF67922_1", "fld_Line49_1", "fld_Line52_1"}, {}},
      {"TaxForm_T691New_tab4", 32, {"fld_CreditLine65_1", "fld_67924_1", "fld_67926_1", "fld_OfceEmpyExp_1"}, {}},
      {"TaxForm_T691New_tab5", 30, {"fld_DvndCredit_1", "fld_Credit92_1", "fld_B4AdjTaxInc_1", "fld_B4MinAmt_1"}, {}},
      {"TaxForm_T691New_tab6", 36, {"fld_64_1", "fld_72_1", "fld_B4RegFedTaxPayable_1"}, {}},
      {"TaxForm_T691New_tab7", 27, {"fld_94_1"}, {}},
      {"TaxForm_T691New_tab8", 44, {"fld_part7_7_1", "fld_116_1", "fld_part8_8_1", "fld_15_1"}, {}}}},
    {"T90", makeForm<TaxData_T90>, {{"TaxForm_T90_tab1", 22, {}, {}}}},
    {"T929", makeForm<TaxData_T929New>, {{"TaxForm_T929New_tab1", 39, {}, {}}}},
};

class AdjustmentFormPages : public ::testing::TestWithParam<FormCase> {
protected:
    void SetUp() override
    {
        m_form = GetParam().make();
        m_pages = pagetest::pagesOf(*m_form, &m_parent);
    }

    QWidget m_parent;
    std::unique_ptr<CTaxData_Form> m_form;
    pagetest::Pages m_pages;
};

// Every widget that accepts input, by object name.
std::set<QString> inputs(const QWidget& page)
{
    std::set<QString> names;
    for (QLineEdit* e : page.findChildren<QLineEdit*>())
        if (e->isEnabled() && !e->isReadOnly())
            names.insert(e->objectName());
    for (QCheckBox* b : page.findChildren<QCheckBox*>())
        if (b->isEnabled())
            names.insert(b->objectName());
    return names;
}

std::set<QString> inputs(const std::unique_ptr<BaseTaxPage>& page) { return inputs(*page); }

// The page answers the line id with no worksheet and leaves the title as it was.
void expectOpensNothing(BaseTaxPage& page, int line)
{
    QString title = QStringLiteral("unchanged");
    EXPECT_EQ(page.getWorksheetEditDlg(line, 0, title), nullptr) << line;
    EXPECT_EQ(title, QStringLiteral("unchanged")) << line;
}

} // namespace

TEST_P(AdjustmentFormPages, ThePagesComeInOrderEachBoundAsItsFormShowsIt)
{
    const FormCase& c = GetParam();
    ASSERT_EQ(m_pages.size(), c.pages.size());
    int number = 1;
    for (const std::unique_ptr<BaseTaxPage>& owned : m_pages) {
        BaseTaxPage* page = owned.get();
        const PageCase& pc = c.pages[number - 1];
        SCOPED_TRACE(pc.page);
        EXPECT_STREQ(page->metaObject()->className(), pc.page);
        EXPECT_EQ(page->pageNumber(), number);
        EXPECT_EQ(page->form(), m_form.get());
        EXPECT_EQ(page->parent(), &m_parent);
        EXPECT_EQ(page->windowTitle(), QString::fromLatin1(pc.page));

        pagetest::PageExpectation want;
        want.objectName = QString::fromLatin1(pc.page);
        want.shownOnly = pc.shownOnly;
        for (const auto& [widget, field] : pc.boundTo)
            want.boundTo[widget] = m_form->findField(CString(field));
        pagetest::checkPage(*page, pagetest::fieldsOf(*m_form), want);
        EXPECT_EQ(page->bindings().all().size(), size_t(pc.bindings));
        // A display copy is disabled and never written.
        for (const QString& copy : pc.shownOnly) {
            auto* w = page->findChild<DoubleLineEdit*>(copy);
            ASSERT_NE(w, nullptr) << copy.toStdString();
            EXPECT_FALSE(w->isEnabled()) << copy.toStdString();
        }
        // No read-only or disabled entry stands bound as one the user types into.
        for (const PageBindings::Binding& b : page->bindings().all()) {
            if (b.kind != PageBindings::Kind::Amount)
                continue;
            auto* w = static_cast<QLineEdit*>(b.widget);
            EXPECT_TRUE(w->isEnabled() && !w->isReadOnly()) << b.name.toStdString();
        }
        if (!inputs(*page).empty())
            pagetest::expectOneEditPerKindReachesItsField(*page);
        ++number;
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, AdjustmentFormPages, ::testing::ValuesIn(kForms),
                         [](const ::testing::TestParamInfo<FormCase>& i) { return std::string(i.param.name); });

// Percentages and rates show their decimals: four for the T2203 allocation and the ratios,
// six for the provincial rates of T1206, none for the T929 weeks.
TEST(AdjustmentFormPageDetails, PercentagesRatesAndCountsShowTheirDecimals)
{
    struct Case {
        std::function<std::unique_ptr<CTaxData_Form>()> make;
        int page;
        const char* widget;
        int decimals;
    } cases[] = {
        {makeForm<TaxData_T2203>, 0, "fld_AlocIncPercent_QC", 4},
        {makeForm<TaxData_T2203>, 0, "fld_AlocIncPercent_OT", 4},
        {makeForm<TaxData_T2203>, 0, "fld_5214_QC", 2},           {makeForm<TaxData_T2203>, 1, "fld_pcnt_QC", 4},
        {makeForm<TaxData_T2203>, 1, "fld_part2_7", 2},           {makeForm<TaxData_T1206New>, 1, "fld_ws_7a", 4},
        {makeForm<TaxData_T1206New>, 2, "fld_prov_taxrate", 6},   {makeForm<TaxData_T1206New>, 2, "fld_ProvDTCRate", 6},
        {makeForm<TaxData_T1206New>, 2, "fld_ws_rate46", 4},      {makeForm<TaxData_T1206New>, 2, "fld_20_a", 2},
        {makeForm<TaxData_T929New>, 0, "fld_8a", 0},              {makeForm<TaxData_T929New>, 0, "fld_8", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.widget);
        std::unique_ptr<CTaxData_Form> form = c.make();
        pagetest::Pages pages = pagetest::pagesOf(*form);
        auto* edit = pages[c.page]->findChild<DoubleLineEdit*>(QLatin1String(c.widget));
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->m_decimals, c.decimals);
    }
}

// T2209: only the country, the two check boxes and the nine amounts take input.
TEST(AdjustmentFormPageDetails, OnlyTheForeignTaxCreditEntriesTakeInput)
{
    TaxData_T2209_2036 form;
    pagetest::Pages pages = pagetest::pagesOf(form);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(inputs(pages[0]), (std::set<QString>{"fld_Country", "fld_bFromNonRealProperty", "fld_overwrite_2b",
                                                            "fld_1", "fld_2a", "fld_2b", "fld_4", "fld_5a", "fld_5b",
                                                            "fld_6"}));
    EXPECT_EQ(inputs(pages[1]), (std::set<QString>{"fld_t2036_4a", "fld_t2036_4b"}));
    EXPECT_EQ(pages[0]->findChild<StringLineEdit*>("fld_Country")->maxLength(), 40);
}

// The four foreign-income lines open their worksheets over the form's own worksheet data, under
// their titles; any other line id opens nothing and leaves the title as it was.
TEST(AdjustmentFormPageDetails, TheForeignTaxCreditLinesOpenTheirWorksheets)
{
    TaxData_T2209_2036 form;
    pagetest::Pages pages = pagetest::pagesOf(form);
    ASSERT_EQ(pages.size(), 2u);
    BaseTaxPage* page = pages[0].get();
    struct Case {
        const char* widget;
        int line;
        const char* title;
        const CWSBaseData* data;
        const char* pageClass;
        const char* entry;
    } cases[] = {
        {"fld_1", 43100, "Foreign Non-Business Tax Paid Worksheet", &form.fld_ws431, "WST2209F431_tab1", nullptr},
        {"fld_2a", 43300, "Foreign Non-Business Income Worksheet", &form.fld_ws433, "WST2209F433_tab1",
         "fld_ws_nbincome_other"},
        {"fld_4", 43400, "Foreign Business Tax Paid Worksheet", &form.fld_ws_434, "WST2209F434_tab1", nullptr},
        {"fld_5a", 43900, "Foreign Business Income Worksheet", &form.fld_ws_439, "WST2209F439_tab1", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(page->findChild<DoubleLineEdit*>(QLatin1String(c.widget))->lineId(), c.line);
        QString title = QStringLiteral("unchanged");
        std::unique_ptr<PpgWizardPage> first(page->getWorksheetEditDlg(c.line, 0, title));
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(title, QLatin1String(c.title));
        EXPECT_EQ(first->parent(), page);
        EXPECT_STREQ(first->metaObject()->className(), c.pageClass);
        // The page edits the form's own worksheet of the line.
        EXPECT_EQ(first->worksheetData(), c.data);
        EXPECT_EQ(first->form(), &form);
        if (c.entry) {
            EXPECT_NE(first->findChild<DoubleLineEdit*>(QLatin1String(c.entry)), nullptr);
        }
        // A new page each time.
        std::unique_ptr<PpgWizardPage> second(page->getWorksheetEditDlg(c.line, 0, title));
        EXPECT_NE(second.get(), first.get());
    }
    for (int line : {12100, 22100, 0, 43200})
        expectOpensNothing(*page, line);
    // The T2036 page opens nothing.
    expectOpensNothing(*pages[1], 43100);
}

// WS-D1: 12100 and 12105 open their worksheets from page 1 under one title, 22100 from page 2;
// each page answers only its own lines.
TEST(AdjustmentFormPageDetails, TheDividendWorksheetLinesOpenOnTheirPages)
{
    TaxData_WS_D1 form;
    pagetest::Pages pages = pagetest::pagesOf(form);
    ASSERT_EQ(pages.size(), 2u);
    struct Case {
        int page;
        int line;
        const char* title;
        const char* pageClass;
        const CWSBaseData* data;
    } opened[] = {
        {0, 12100, "Other Interest Worksheet", "WSOtherInterest_tab1", &form.fld_ws_interest_2},
        {0, 12105, "Other Interest Worksheet", "WSForeignSource_tab1", &form.fld_ws_foreign_source},
        {1, 22100, "Field 22100 - Carrying Charges Worksheet", "WSF22100_tab1", &form.fld_ws_charge_1},
    };
    for (const Case& c : opened) {
        SCOPED_TRACE(c.line);
        QString title;
        std::unique_ptr<PpgWizardPage> ws(pages[c.page].get()->getWorksheetEditDlg(c.line, 0, title));
        ASSERT_NE(ws, nullptr);
        EXPECT_EQ(title, QLatin1String(c.title));
        EXPECT_STREQ(ws->metaObject()->className(), c.pageClass);
        EXPECT_EQ(ws->parent(), pages[c.page].get());
        // The other page does not answer it.
        expectOpensNothing(*pages[1 - c.page], c.line);
    }
    EXPECT_EQ(pages[0]->findChild<DoubleLineEdit*>("fld_interest_2")->lineId(), 12100);
    EXPECT_EQ(pages[0]->findChild<DoubleLineEdit*>("fld_foreign_source")->lineId(), 12105);
    EXPECT_EQ(pages[1]->findChild<DoubleLineEdit*>("fld_charge_1")->lineId(), 22100);
    // Page 1: the nine amounts its users type; page 2: the line 22100 entries and nothing of
    // the line 23500 worksheet.
    EXPECT_EQ(inputs(pages[0]),
              (std::set<QString>{"fld_OtherElgDiv", "fld_OtherNonElgDiv", "fld_12100_Credit", "fld_12100_FromNOA",
                                 "fld_foreign_source", "fld_interest_2", "fld_interest_Royalty",
                                 "fld_interest_LastYear",
                                 "fld_interest_jointacct"}));
    EXPECT_EQ(inputs(pages[1]),
              (std::set<QString>{"fld_charge_specify_1", "fld_charge_1", "fld_charge_specify_2", "fld_charge_2",
                                 "fld_charge_specify_3", "fld_charge_3", "fld_review_221", "fld_221_6782",
                                 "fld_221_6784", "fld_221_6786", "fld_221_6765"}));
}

// T1206: the user types lines 1, 2, 3 and 5, the foreign amounts 68370 and 68380 and the parts a
// and b with their overwrite boxes; everything else is the form's.
TEST(AdjustmentFormPageDetails, OnlyTheSplitIncomeEntriesTakeInput)
{
    TaxData_T1206New form;
    pagetest::Pages pages = pagetest::pagesOf(form);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(inputs(pages[0]), (std::set<QString>{"fld_6835", "fld_6834", "fld_other_split_income", "fld_NetInc"}));
    EXPECT_EQ(inputs(pages[1]), (std::set<QString>{"fld_6837", "fld_6838"}));
    EXPECT_EQ(inputs(pages[2]), (std::set<QString>{"fld_6837_1", "fld_6837_1_overwrite", "fld_6838_1",
                                                            "fld_6838_1_overwrite"}));
}

// The T2203 last page and the minimum tax amounts the form works out take no input.
TEST(AdjustmentFormPageDetails, TheProvincialTaxesOfT2203TakeNoInput)
{
    TaxData_T2203 form;
    pagetest::Pages pages = pagetest::pagesOf(form);
    ASSERT_EQ(pages.size(), 3u);
    BaseTaxPage* last = pages[2].get();
    EXPECT_TRUE(inputs(*last).empty());
    EXPECT_EQ(last->findChildren<DoubleLineEdit*>().size(), 13);
    // Page 1: the overwrite box and columns 2 and 3 of the fourteen jurisdictions.
    std::set<QString> chart = inputs(pages[0]);
    EXPECT_EQ(chart.size(), 29u);
    EXPECT_TRUE(chart.count("fld_bAllocOverwrite"));
    EXPECT_TRUE(chart.count("fld_AlocBusiInc_OT"));
    EXPECT_TRUE(chart.count("fld_ExcessInc_OT"));
    EXPECT_EQ(inputs(pages[1]), (std::set<QString>{"fld_BasicFedTax", "fld_SplitIncTax", "fld_part2_11"}));
}

// A page made over another form than its own binds nothing, whatever names the two share.
TEST(AdjustmentFormPageDetails, APageOverAnotherFormBindsNothing)
{
    TaxData_T90 exempt;  // shares "fld_1" and more with the minimum tax and T2209 pages
    TaxData_T929New supports;
    struct Case {
        std::unique_ptr<BaseTaxPage> page;
        int line;  // a line the page answers over its own form
    };
    Case cases[] = {
        {std::make_unique<TaxForm_T691New_tab1>(1, &exempt, nullptr), 0},
        {std::make_unique<TaxForm_T2209_2036_tab1>(1, &supports, nullptr), 43100},
        {std::make_unique<TaxForm_T929New_tab1>(1, &exempt, nullptr), 0},
        {std::make_unique<TaxForm_WS_D1_tab2>(2, &supports, nullptr), 22100},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.page->metaObject()->className());
        pagetest::expectNothingBoundOverAnotherForm(*c.page, c.line, c.line);
    }
}

// T1206 part a: with its "overwrite" box clear the provincial calculation sets the non-business
// part of 68370 to 68370; ticked, a smaller amount typed there stands and a larger one is
// lowered to 68370.
TEST(AdjustmentFormPageDetails, ThePartAOfTheForeignSplitIncomeFollowsItsOverwriteBox)
{
    TaxData_T1206New form;
    pagetest::Pages pages = pagetest::pagesOf(form);
    ASSERT_EQ(pages.size(), 3u);
    auto typeAndRecalculate = [&](int page, const char* name, const char* text) {
        pagetest::typeInto(pages[page]->findChild<DoubleLineEdit*>(QLatin1String(name)), QLatin1String(text));
        form.CalculateProvincial();
        for (auto& p : pages)
            p->GetDataFromDoc();
    };
    auto shownA = [&] { return pages[2]->findChild<DoubleLineEdit*>(QStringLiteral("fld_6837_1"))->text(); };
    typeAndRecalculate(1, "fld_6837", "500");
    typeAndRecalculate(2, "fld_6837_1", "200");
    EXPECT_EQ(shownA(), "500.00");
    pages[2]->findChild<QCheckBox*>(QStringLiteral("fld_6837_1_overwrite"))->click();
    EXPECT_TRUE(form.fld_6837_1_overwrite.value);
    typeAndRecalculate(2, "fld_6837_1", "200");
    EXPECT_EQ(shownA(), "200.00");
    typeAndRecalculate(2, "fld_6837_1", "900");
    EXPECT_EQ(shownA(), "500.00");
}

namespace {
using Make = BaseTaxPage* (*)(CTaxData_Form*);
template <class Page>
BaseTaxPage* titled(CTaxData_Form* form)
{
    return new Page("Page", form, nullptr);
}
} // namespace

// A page made with the title constructor binds the same widgets to the same fields, in the same
// kinds, as the page the form makes with its page number.
TEST(AdjustmentFormPageDetails, ATitledPageBindsAsTheNumberedOne)
{
    const std::vector<std::pair<FormCase, std::vector<Make>>> cases = {
        {kForms[0],
         {titled<TaxForm_T2203_tab1>, titled<TaxForm_T2203_tab2>,
          titled<TaxForm_T2203_LastPage>}},
        {kForms[1], {titled<TaxForm_WS_D1_tab1>, titled<TaxForm_WS_D1_tab2>}},
        {kForms[2],
         {titled<TaxForm_T1206New_tab1>, titled<TaxForm_T1206New_tab2>,
          titled<TaxForm_T1206New_tab3>}},
        {kForms[3], {titled<TaxForm_T2209_2036_tab1>, titled<TaxForm_T2209_2036_tab2>}},
        {kForms[4],
         {titled<TaxForm_T691New_tab1>, titled<TaxForm_T691New_tab2>,
          titled<TaxForm_T691New_tab3>, titled<TaxForm_T691New_tab4>,
          titled<TaxForm_T691New_tab5>, titled<TaxForm_T691New_tab6>,
          titled<TaxForm_T691New_tab7>, titled<TaxForm_T691New_tab8>}},
        {kForms[5], {titled<TaxForm_T90_tab1>}},
        {kForms[6], {titled<TaxForm_T929New_tab1>}},
    };
    auto bindingsOf = [](const BaseTaxPage& page) {
        std::set<std::tuple<QString, int, const CField*>> out;
        for (const PageBindings::Binding& b : page.bindings().all())
            out.insert({b.name, int(b.kind), b.field});
        return out;
    };
    for (const auto& [formCase, makers] : cases) {
        std::unique_ptr<CTaxData_Form> form = formCase.make();
        pagetest::Pages numbered = pagetest::pagesOf(*form);
        ASSERT_EQ(numbered.size(), makers.size()) << formCase.name;
        for (size_t i = 0; i < makers.size(); ++i) {
            std::unique_ptr<BaseTaxPage> page(makers[i](form.get()));
            SCOPED_TRACE(page->metaObject()->className());
            EXPECT_STREQ(page->metaObject()->className(), numbered[i]->metaObject()->className());
            page->syncData();
            EXPECT_FALSE(page->bindings().all().empty());
            EXPECT_EQ(bindingsOf(*page), bindingsOf(*numbered[i]));
        }
    }
}

// Part 5 of the minimum tax, with a minimum amount of 1,000 and no other tax:
//   line 3 = 1,000; line 6 = 0; line 7 = 1,000
//   line 10 = line 8 - line 9 = 500 - 200 = 300, shown in both of its boxes
//   line 11 = 1,000 - 300 = 700
// 999 typed into the right-hand box of line 10 gives way to 300 at the recalculation, and
// line 11 never reads it.
TEST(AdjustmentFormPageDetails, TheRightHandBoxOfMinimumTaxLine10CarriesLine10)
{
    TaxData_T691New form;
    pagetest::Pages pages = pagetest::pagesOf(form);
    ASSERT_EQ(pages.size(), 8u);
    BaseTaxPage& page7 = *pages[6];
    auto recalculate = [&] {
        form.CalculateToLine95();
        page7.GetDataFromDoc();
    };
    form.fld_MinAmt = 1000.0;
    form.fld_part5_8 = 500.0;
    form.fld_part5_9 = 200.0;
    recalculate();
    EXPECT_EQ(form.fld_part5_AfSurTax.value, 1000.0);
    EXPECT_EQ(form.fld_95.value, 700.0);
    EXPECT_EQ(page7.findChild<DoubleLineEdit*>(QStringLiteral("fld_part5_10"))->text(), "300.00");
    auto* right = page7.findChild<DoubleLineEdit*>(QStringLiteral("fld_part5_10_1"));
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->text(), "300.00");
    pagetest::typeInto(right, QStringLiteral("999"));
    EXPECT_EQ(form.fld_part5_10_1.value, 999.0);
    recalculate();
    EXPECT_EQ(right->text(), "300.00");
    EXPECT_EQ(form.fld_95.value, 700.0);
}
