// The pages of the deduction and credit forms and of the T1163 statement: each form makes its
// pages in order with their numbers, every field widget is bound once to the field of its
// name (a "_1" copy shown only), and every field a user sees has a widget on some page.
#include "BaseTaxPage.h"
#include "CTaxData_T1223.h"
#include "CTaxData_T1229.h"
#include "CTaxData_T2222.h"
#include "DoubleLineEdit.h"
#include "WST778EarnedIncome_tab1.h"
#include "PageTestSupport.h"
#include "TaxData_RC383.h"
#include "TaxData_T1163New.h"
#include "TaxData_T1MNew.h"
#include "TaxData_T2204_New.h"
#include "TaxData_T224.h"
#include "TaxData_T225.h"
#include "TaxData_T778New.h"
#include "TaxData_T90.h"
#include "TaxData_T929New.h"
#include <QWidget>
#include <functional>
#include <map>
#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace {

struct PagesCase {
    const char* name;
    std::function<std::unique_ptr<CTaxData_Form>()> make;
    std::vector<const char*> pageClasses;
    std::set<std::string> withoutWidget;  // stored fields no page shows
    std::map<QString, QString> copies = {};  // widgets repeating a field under a name of their own
};

template <typename T>
std::unique_ptr<CTaxData_Form> makeForm()
{
    return std::make_unique<T>();
}

std::set<std::string> t2222Hidden()
{
    std::set<std::string> hidden = {"fld_ZoneA_Final1"};
    for (int n = 3; n <= 4; ++n)
        for (const char* f : {"fld_AorB_%d", "fld_residence_%d", "fld_iprov_%d", "fld_fromdate_%d", "fld_todate_%d"})
            hidden.insert(CString::asprintf(f, n).toStdStringUTF8());
    for (int n = 1; n <= 4; ++n)
        for (const char* f : {"fld_notused_ADays_%d", "fld_notused_BDays_%d"})
            hidden.insert(CString::asprintf(f, n).toStdStringUTF8());
    return hidden;
}

// The children's names and birth dates are kept for the filing; the page picks the child from
// the return's dependants instead.
std::set<std::string> t778Hidden()
{
    std::set<std::string> hidden;
    for (int n = 1; n <= 8; ++n)
        for (const char* f : {"fld_fullname_%d", "fld_kid_bdate_%d", "fld_kid_fn_%d", "fld_kid_ln_%d"})
            hidden.insert(CString::asprintf(f, n).toStdStringUTF8());
    return hidden;
}

const PagesCase kCases[] = {
    {"T778",
     makeForm<TaxData_T778New>,
     {"TaxForm_T778New_tab1", "TaxForm_T778New_tab2"},
     t778Hidden(),
     {{"fld_4_2", "fld_4"}}},
    {"T2222",
     makeForm<CTaxData_T2222>,
     {"TaxForm_T2222New_tab1", "TaxForm_T2222New_tab2"},
     t2222Hidden(),
     {{"fld_ZoneA_Final_2", "fld_ZoneA_Final"}}},
    {"T1229", makeForm<CTaxData_T1229>, {"TaxForm_T1229_tab1", "TaxForm_T1229_tab2"}, {}},
    {"T1223", makeForm<CTaxData_T1223>, {"TaxForm_T1223_tab1", "TaxForm_T1223_tab2"}, {}},
    {"T1M", makeForm<TaxData_T1MNew>, {"TaxForm_T1MNew_tab1", "TaxForm_T1MNew_tab2"}, {"fld_year", "fld_net_move_exp_1"}},
    {"T90", makeForm<TaxData_T90>, {"TaxForm_T90_tab1"}, {}},
    {"T929", makeForm<TaxData_T929New>, {"TaxForm_T929New_tab1"}, {"fld_9a", "fld_12", "fld_13", "fld_14", "fld_15"}},
    {"T2204", makeForm<TaxData_T2204_New>, {"TaxForm_T2204_New_tab2"}, {}},
    {"T224", makeForm<TaxData_T224>, {"TaxForm_T224_tab1"}, {}},
    {"T225", makeForm<TaxData_T225>, {"TaxForm_T225_tab1"}, {}},
    {"RC383",
     makeForm<TaxData_RC383>,
     {"TaxForm_RC383_tab1"},
     // the form's identification comes from the return; the page shows the nine lines only
     {"fld_overwrite_5875", "fld_overwrite_5881", "fld_Lastname", "fld_Firstname", "fld_SIN"}},
    {"T1163",
     makeForm<TaxData_T1163New>,
     {"TaxForm_T1163New_tab1", "TaxForm_T1163New_tab2", "TaxForm_T1163New_tab3", "TaxForm_T1163New_tab4",
      "TaxForm_T1163New_CCA01", "TaxForm_T1163New_CCA02"},
     {"fld_SharedAmount", "fld_contact_prov", "fld_BusinessNumber", "fld_GSTNumber", "fld_accountmethodforprint",
      "fld_9934_after", "fld_extra_cca", "fld_extra_cca_count", "fld_a_cca_forprint", "fld_9925_forprint",
      "fld_9926_forprint", "fld_9927_forprint", "fld_9928_forprint"}},
};

class DeductionFormPages : public ::testing::TestWithParam<PagesCase> {
protected:
    void SetUp() override
    {
        m_form = GetParam().make();
        EXPECT_EQ(m_form->getUIPages(m_pages, &m_parent), 1);
        for (BaseTaxPage* p : m_pages)
            p->syncData();
    }

    QWidget m_parent;
    std::unique_ptr<CTaxData_Form> m_form;
    std::list<BaseTaxPage*> m_pages;
};

} // namespace

TEST_P(DeductionFormPages, ThePagesComeInOrderWithTheirNumbers)
{
    const PagesCase& c = GetParam();
    ASSERT_EQ(m_pages.size(), c.pageClasses.size());
    int number = 1;
    for (BaseTaxPage* p : m_pages) {
        EXPECT_STREQ(p->metaObject()->className(), c.pageClasses[number - 1]);
        EXPECT_EQ(p->pageNumber(), number);
        EXPECT_EQ(p->form(), m_form.get());
        EXPECT_EQ(p->parent(), &m_parent);
        ++number;
    }
}

TEST_P(DeductionFormPages, EveryFieldWidgetIsBoundAndEveryShownFieldHasOne)
{
    std::set<const CField*> bound;
    const pagetest::FieldForName byName = pagetest::fieldsOf(*m_form);
    const std::map<QString, QString>& copies = GetParam().copies;
    const pagetest::FieldForName fieldFor = [&](const QString& name) {
        auto copy = copies.find(name);
        return copy == copies.end() ? byName(name) : byName(copy->second);
    };
    for (BaseTaxPage* page : m_pages) {
        SCOPED_TRACE(page->metaObject()->className());
        pagetest::expectEveryFieldWidgetBound(*page, fieldFor);
        for (const PageBindings::Binding& b : page->bindings().all())
            bound.insert(b.field);
    }
    for (const CField* f : m_form->fields()) {
        const std::string name = f->name().toStdStringUTF8();
        EXPECT_EQ(bound.count(f) != 0, GetParam().withoutWidget.count(name) == 0) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, DeductionFormPages, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PagesCase>& i) { return std::string(i.param.name); });

TEST(DeductionFormPage, T778OpensItsEarnedIncomeWorksheetAsLine600)
{
    QWidget parent;
    TaxData_T778New form;
    std::list<BaseTaxPage*> pages;
    form.getUIPages(pages, &parent);
    ASSERT_FALSE(pages.empty());
    QString title;
    std::unique_ptr<PpgWizardPage> worksheet(pages.front()->getWorksheetEditDlg(600, 0, title));
    ASSERT_TRUE(worksheet);
    EXPECT_EQ(title, QStringLiteral("Earned (Work) Income Worksheet"));
    ASSERT_TRUE(dynamic_cast<WST778EarnedIncome_tab1*>(worksheet.get()));
    EXPECT_TRUE(worksheet->findChild<DoubleLineEdit*>(QStringLiteral("fld_ws_adjustment")));
    QString none;
    EXPECT_EQ(pages.front()->getWorksheetEditDlg(601, 0, none), nullptr);
}
