// The pages of RC381 and CPT20: made in order with their numbers, every field widget bound to
// the field of its name (calculated amounts shown only), an edit reaches its field and a
// refresh shows the calculation; the election choices, the months, the date and the telephone
// number as the forms show them.
#include "BaseTaxPage.h"
#include "DoubleLineEdit.h"
#include "PageTestSupport.h"
#include "StringLineEdit.h"
#include "StyledDateEdit.h"
#include "CTaxData_GST370.h"
#include "TaxData_CPT20_New.h"
#include "TaxData_RC267New.h"
#include "TaxData_RC268New.h"
#include "TaxData_RC269.h"
#include "TaxData_RC359.h"
#include "TaxData_RC381.h"
#include <QAbstractButton>
#include <QButtonGroup>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>

namespace {

struct PagesCase {
    const char* name;
    std::function<std::unique_ptr<CTaxData_Form>()> make;
    std::vector<const char*> pages;
    std::set<std::string> unshown;  // fields no page shows
    const char* entry;              // an amount the user types
    const char* calculated;         // an amount the calculation fills
};

template <typename T>
std::unique_ptr<CTaxData_Form> makeForm()
{
    return std::make_unique<T>();
}

const PagesCase kCases[] = {
    {"RC381",
     makeForm<TaxData_RC381>,
     {"TaxForm_RC381_tab1", "TaxForm_RC381_tab2", "TaxForm_RC381_tab3", "TaxForm_RC381_tab4", "TaxForm_RC381_tab5",
      "TaxForm_RC381_tab6", "TaxForm_RC381_tab7", "TaxForm_RC381_tab8", "TaxForm_RC381_tab9", "TaxForm_RC381_tab10",
      "TaxForm_RC381_tab11"},
     {"fld_HasPlacementAgencyIncome"},
     "fld_373",
     "fld_Part4_F22200"},
    {"CPT20",
     makeForm<TaxData_CPT20_New>,
     {"TaxForm_CPT20_New_tab1", "TaxForm_CPT20_New_tab2"},
     // Part B shows its first row only
     {"fld_reserve_detail_2", "fld_reserve_earning_2", "fld_reserve_detail_3", "fld_reserve_earning_3",
      "fld_reserve_detail_4", "fld_reserve_earning_4", "fld_reserve_earning_total"},
     "fld_F50373",
     "fld_max_earning"},
    {"GST370",
     makeForm<CTaxData_GST370>,
     {"TaxForm_GST370_tab1", "TaxForm_GST370_tab2", "TaxForm_GST370_tab3"},
     {"fld_workforfin"},
     "fld_gst_totalexp_tools",
     "fld_457"},
    {"RC359", makeForm<TaxData_RC359>, {"TaxForm_RC359_tab1"}, {"fld_lastname", "fld_firstname", "fld_sin"}, "fld_2", "fld_10"},
    {"RC267", makeForm<TaxData_RC267New>, {"TaxForm_RC267New_tab1"}, {}, "fld_5122", "fld_5123"},
    {"RC268", makeForm<TaxData_RC268New>, {"TaxForm_RC268New_tab1"}, {}, "fld_RRSP_limit", "fld_F20700"},
    {"RC269", makeForm<TaxData_RC269>, {"TaxForm_RC269_tab1", "TaxForm_RC269_tab2"}, {}, "fld_51220", "fld_51230"},
};

void PrintTo(const PagesCase& c, std::ostream* os) { *os << c.name; }

class ContributionPages : public ::testing::TestWithParam<PagesCase> {
protected:
    void SetUp() override
    {
        m_form = GetParam().make();
        EXPECT_EQ(m_form->getUIPages(m_pages, &m_parent), 1);
        for (BaseTaxPage* p : m_pages)
            p->syncData();
    }

    BaseTaxPage* pageWith(const char* name) const
    {
        for (BaseTaxPage* p : m_pages)
            if (p->findChild<QWidget*>(name))
                return p;
        return nullptr;
    }

    QWidget m_parent;
    std::unique_ptr<CTaxData_Form> m_form;
    std::list<BaseTaxPage*> m_pages;
};

} // namespace

TEST_P(ContributionPages, ThePagesComeInOrderWithTheirNumbers)
{
    const PagesCase& c = GetParam();
    ASSERT_EQ(m_pages.size(), c.pages.size());
    int number = 1;
    for (BaseTaxPage* p : m_pages) {
        EXPECT_STREQ(p->metaObject()->className(), c.pages[number - 1]);
        EXPECT_EQ(p->pageNumber(), number);
        EXPECT_EQ(p->form(), m_form.get());
        EXPECT_EQ(p->parent(), &m_parent);
        ++number;
    }
}

TEST_P(ContributionPages, EveryFieldWidgetIsBoundToItsFieldAndCalculatedAmountsAreShownOnly)
{
    std::set<std::string> shown;
    for (BaseTaxPage* page : m_pages) {
        SCOPED_TRACE(page->metaObject()->className());
        pagetest::expectEveryFieldWidgetBound(*page, pagetest::fieldsOf(*m_form));
        for (const PageBindings::Binding& b : page->bindings().all()) {
            shown.insert(b.field->name().toStdStringUTF8());
            if (b.field->isCalculated() && !b.field->isEntry()) {
                EXPECT_EQ(b.kind, PageBindings::Kind::ShownAmount) << b.name.toStdString();
            }
        }
    }
    std::set<std::string> unshown;
    for (const CField* f : m_form->fields())
        if (!shown.count(f->name().toStdStringUTF8()))
            unshown.insert(f->name().toStdStringUTF8());
    EXPECT_EQ(unshown, GetParam().unshown);
}

TEST_P(ContributionPages, AnEditReachesItsFieldAndARefreshShowsTheCalculation)
{
    const PagesCase& c = GetParam();
    BaseTaxPage* entryPage = pageWith(c.entry);
    ASSERT_NE(entryPage, nullptr);
    pagetest::expectEditReachesField(*entryPage, c.entry, *dynamic_cast<CFloatField*>(m_form->findField(c.entry)));
    BaseTaxPage* shownPage = pageWith(c.calculated);
    ASSERT_NE(shownPage, nullptr);
    pagetest::expectRefreshShows(*shownPage, c.calculated,
                                 *dynamic_cast<CFloatField*>(m_form->findField(c.calculated)));
}

INSTANTIATE_TEST_SUITE_P(Forms, ContributionPages, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PagesCase>& i) { return std::string(i.param.name); });

TEST(ContributionPageDetails, TheRC381ElectionsAreChoicesAndTheMonthsWholeNumbers)
{
    TaxData_RC381 form;
    QWidget parent;
    std::list<BaseTaxPage*> pages;
    form.getUIPages(pages, &parent);
    BaseTaxPage* first = pages.front();
    first->syncData();
    auto* cpt30 = first->findChild<QButtonGroup*>("fld_iCPT30Filed");
    auto* status = first->findChild<QButtonGroup*>("fld_iSch8Filed");
    ASSERT_TRUE(cpt30 && status);
    EXPECT_EQ(cpt30->buttons().size(), 4);
    EXPECT_EQ(status->buttons().size(), 2);
    for (const char* month : {"fld_CPT30_Month", "fld_CPT30_Month2", "fld_372", "fld_374"}) {
        auto* edit = first->findChild<DoubleLineEdit*>(month);
        ASSERT_TRUE(edit) << month;
        EXPECT_EQ(edit->m_decimals, 0) << month;
    }
}

TEST(ContributionPageDetails, TheCPT20IdentificationDateAndTelephone)
{
    TaxData_CPT20_New form;
    QWidget parent;
    std::list<BaseTaxPage*> pages;
    form.getUIPages(pages, &parent);
    for (BaseTaxPage* p : pages)
        p->syncData();
    for (const char* name : {"fld_name", "fld_firstname", "fld_SIN", "fld_postcode"}) {
        auto* edit = pages.front()->findChild<StringLineEdit*>(name);
        ASSERT_TRUE(edit) << name;
        EXPECT_TRUE(edit->isReadOnly()) << name;
    }
    auto* date = pages.back()->findChild<StyledDateEdit*>("fld_SignDate");
    ASSERT_TRUE(date);
    EXPECT_EQ(date->displayFormat(), QStringLiteral("yyyy/MM/dd"));
    auto* phone = pages.back()->findChild<StringLineEdit*>("fld_SignPhone");
    ASSERT_TRUE(phone);
    EXPECT_EQ(phone->inputMask(), QStringLiteral("(000)-0000000"));
}

TEST(ContributionPageDetails, TheCPT20RowsTypesAndRepeatedLines)
{
    TaxData_CPT20_New form;
    QWidget parent;
    std::list<BaseTaxPage*> pages;
    form.getUIPages(pages, &parent);
    for (BaseTaxPage* p : pages)
        p->syncData();
    BaseTaxPage* first = pages.front();
    // Six employer rows and one reserve row: no seventh employer, no second reserve.
    EXPECT_NE(first->findChild<StringLineEdit*>("fld_emp_type_6"), nullptr);
    EXPECT_EQ(first->findChild<QWidget*>("fld_emp_type_7"), nullptr);
    EXPECT_EQ(first->findChild<QWidget*>("fld_reserve_detail_2"), nullptr);
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(first->findChild<StringLineEdit*>(QStringLiteral("fld_emp_type_%1").arg(n))->maxLength(), 1);
    // The address is greyed out and the totals take no typing.
    EXPECT_FALSE(first->findChild<StringLineEdit*>("fld_addr")->isEnabled());
    EXPECT_TRUE(first->findChild<DoubleLineEdit*>("fld_t4_earning_total")->isReadOnly());
    // Lines 4 and 13 show again, disabled, in the outer column.
    BaseTaxPage* second = pages.back();
    form.fld_4 = 1500.0;
    form.fld_Line13 = 250.25;
    second->GetDataFromDoc();
    for (const char* copy : {"fld_4_1", "fld_Line13_1"}) {
        auto* box = second->findChild<DoubleLineEdit*>(copy);
        ASSERT_NE(box, nullptr) << copy;
        EXPECT_FALSE(box->isEnabled()) << copy;
    }
    EXPECT_EQ(second->findChild<DoubleLineEdit*>("fld_4_1")->text(), QStringLiteral("1,500.00"));
    EXPECT_EQ(second->findChild<DoubleLineEdit*>("fld_Line13_1")->text(), QStringLiteral("250.25"));
    qDeleteAll(pages);
}

TEST(ContributionPageDetails, CarriedLinesShowInBothColumnsAndRatesTheirDecimals)
{
    struct Case {
        std::function<std::unique_ptr<CTaxData_Form>()> make;
        int page;
        std::vector<const char*> lines;  // each shown again, disabled, as "<line>_1"
    };
    const Case cases[] = {
        {makeForm<TaxData_RC267New>, 0, {"fld_part2_1"}},
        {makeForm<TaxData_RC268New>, 0, {"fld_line6"}},
        {makeForm<TaxData_RC269>, 0,
         {"fld_pension_earning", "fld_IncSubj2ndCPP", "fld_ln15", "fld_AddnCPP", "fld_ln25", "fld_51200"}},
        {makeForm<TaxData_RC269>, 1, {"fld_partB_2"}},
        {makeForm<TaxData_RC359>, 0, {"fld_6"}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CTaxData_Form> form = c.make();
        QWidget parent;
        std::list<BaseTaxPage*> pages;
        form->getUIPages(pages, &parent);
        BaseTaxPage* page = *std::next(pages.begin(), c.page);
        page->syncData();
        double amount = 100.25;
        for (const char* line : c.lines) {
            SCOPED_TRACE(line);
            *dynamic_cast<CFloatField*>(form->findField(line)) = amount;
            amount += 1000.0;
        }
        page->GetDataFromDoc();
        for (const char* line : c.lines) {
            SCOPED_TRACE(line);
            auto* copy = page->findChild<DoubleLineEdit*>(QLatin1String(line) + QLatin1String("_1"));
            ASSERT_NE(copy, nullptr);
            EXPECT_FALSE(copy->isEnabled());
            EXPECT_EQ(copy->text(), page->findChild<DoubleLineEdit*>(QLatin1String(line))->text());
            EXPECT_FALSE(copy->text().isEmpty());
        }
        qDeleteAll(pages);
    }
    // RC269's months show whole; the RC359 rate four decimals (Ontario's 0.5353).
    TaxData_RC269 rc269;
    TaxData_RC359 rc359;
    QWidget parent;
    std::list<BaseTaxPage*> pages;
    rc269.getUIPages(pages, &parent);
    rc359.getUIPages(pages, &parent);
    EXPECT_EQ(pages.front()->findChild<DoubleLineEdit*>("fld_cpp_months")->m_decimals, 0);
    auto* rate = pages.back()->findChild<DoubleLineEdit*>("fld_9");
    EXPECT_EQ(rate->m_decimals, 4);
    pages.back()->syncData();
    rc359.fld_9 = 0.5353;
    pages.back()->GetDataFromDoc();
    EXPECT_EQ(rate->text(), QStringLiteral("0.5353"));
    qDeleteAll(pages);
}

TEST(ContributionPageDetails, TheRC268PlanKindIsAChoiceAndRC359ShowsLineSixTwice)
{
    TaxData_RC268New rc268;
    TaxData_RC359 rc359;
    CTaxData_GST370 gst;
    QWidget parent;
    std::list<BaseTaxPage*> pages;
    rc268.getUIPages(pages, &parent);
    pages.front()->syncData();
    auto* kind = pages.front()->findChild<QButtonGroup*>("fld_option");
    ASSERT_TRUE(kind);
    ASSERT_EQ(kind->buttons().size(), 3);
    for (int i = 0; i < 3; ++i) {
        QAbstractButton* button = kind->button(i);
        ASSERT_TRUE(button);
        EXPECT_EQ(button->objectName(), QStringLiteral("fld_option_%1").arg(i));
    }

    std::list<BaseTaxPage*> rcPages;
    rc359.getUIPages(rcPages, &parent);
    rc359.fld_6 = 600.0;
    rcPages.front()->syncData();
    auto* copy = rcPages.front()->findChild<DoubleLineEdit*>("fld_6_1");
    auto* line6 = rcPages.front()->findChild<DoubleLineEdit*>("fld_6");
    ASSERT_TRUE(copy && line6);
    EXPECT_FALSE(copy->isEnabled());  // a disabled repeat of line 6
    EXPECT_EQ(copy->text(), line6->text());
    EXPECT_FALSE(copy->text().isEmpty());

    std::list<BaseTaxPage*> gstPages;
    gst.getUIPages(gstPages, &parent);
    auto* year = gstPages.front()->findChild<StringLineEdit*>("fld_taxyear");
    ASSERT_TRUE(year);
    EXPECT_TRUE(year->isReadOnly());
}
