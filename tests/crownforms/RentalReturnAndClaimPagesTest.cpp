// The designed pages of the section 216 return, the direct deposit request, T1170, T1A and T1M:
// each page binds every field widget once (a disabled "_1" copy to the field it repeats), an
// edit of each kind reaches its field, and the page rules of each form.
#include "BaseTaxPage.h"
#include "CT1ComboBox.h"
#include "CTaxData_T1DD.h"
#include "PageTestSupport.h"
#include "StringLineEdit.h"
#include "T1SyncPreparerEvent.h"
#include "TaxData_T1159.h"
#include "TaxData_T1170.h"
#include "TaxData_T1ANew.h"
#include "TaxData_T1MNew.h"
#include "TaxForm_T1159_Page2.h"
#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <vector>

namespace {

// Stands in for the return tab: records the events its pages send it.
class TabStandIn : public QWidget {
public:
    std::vector<int> eventTypes;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() >= QEvent::User)
            eventTypes.push_back(int(e->type()));
        return QWidget::event(e);
    }
};

// A form with its pages made as the return tab makes them, bound and filled.
struct ShownForm {
    explicit ShownForm(CTaxData_Form* f, QWidget* parent) : form(f)
    {
        EXPECT_EQ(form->getUIPages(pages, parent), 1);
        for (BaseTaxPage* p : pages)
            p->syncData();
    }
    ~ShownForm()
    {
        for (BaseTaxPage* p : pages)
            delete p;
    }
    BaseTaxPage* page(size_t i) const { return *std::next(pages.begin(), long(i)); }

    std::unique_ptr<CTaxData_Form> form;
    std::list<BaseTaxPage*> pages;
};

// Counts the recalculations a page asks for.
struct CalcCount {
    explicit CalcCount(BaseTaxPage* page)
    {
        QObject::connect(page, &BaseTaxPage::signalCalc, page, [this](CTaxData_Form*, CField*) { ++calls; });
    }
    int calls = 0;
};

struct PageCase {
    const char* name;
    std::function<CTaxData_Form*()> make;
    size_t index;            // the page's place among the form's pages
    const char* objectName;  // its class
    QString title;           // its tab caption
    int bindings;            // widgets bound
    int fields;              // distinct fields they show
    std::vector<const char*> copies;  // disabled "_1" copies
};

const PageCase kPages[] = {
    {"T1159Page1", [] { return new TaxData_T1159; }, 0, "TaxForm_T1159_Page1", "Page 1", 50, 49, {"fld_233_1"}},
    {"T1159Page2",
     [] { return new TaxData_T1159; },
     1,
     "TaxForm_T1159_Page2",
     "Page 2",
     17,
     15,
     {"fld_after_427_1", "fld_482_1"}},
    {"T1DD", [] { return new CTaxData_T1DD; }, 0, "TaxForm_T1DD_tab1", "Page 1", 11, 11, {}},
    {"T1170", [] { return new TaxData_T1170; }, 0, "TaxForm_T1170_Page1", "Page 1", 190, 190, {}},
    {"T1APage1", [] { return new TaxData_T1ANew; }, 0, "TaxForm_T1ANew_tab1", "Page 1", 36, 36, {}},
    {"T1APage2",
     [] { return new TaxData_T1ANew; },
     1,
     "TaxForm_T1ANew_tab2",
     "Page 2",
     48,
     42,
     {"fld_c_1", "fld_g_1", "fld_j_1", "fld_area5_2_1", "fld_o_1", "fld_area4_2_1"}},
    {"T1MPage1", [] { return new TaxData_T1MNew; }, 0, "TaxForm_T1MNew_tab1", "Page 1", 25, 25, {}},
    {"T1MPage2",
     [] { return new TaxData_T1MNew; },
     1,
     "TaxForm_T1MNew_tab2",
     "Page 2",
     43,
     38,
     {"fld_SumTrvlExp_1", "fld_TempLivExp_1", "fld_ExtraCost_1", "fld_SaleCost_1", "fld_PurchaseCost_1"}},
};

class LaidOutPages : public ::testing::TestWithParam<PageCase> {};

} // namespace

TEST_P(LaidOutPages, EveryFieldWidgetIsBoundOnceAndAnEditOfEachKindReachesItsField)
{
    const PageCase& c = GetParam();
    TabStandIn tab;
    ShownForm shown(c.make(), &tab);
    BaseTaxPage* page = shown.page(c.index);
    EXPECT_STREQ(page->metaObject()->className(), c.objectName);
    EXPECT_EQ(page->getTitle(), c.title);
    EXPECT_EQ(page->form(), shown.form.get());
    EXPECT_EQ(page->parent(), &tab);
    EXPECT_EQ(page->windowTitle(), QString::fromLatin1(c.objectName));

    pagetest::PageExpectation want;
    want.objectName = QString::fromLatin1(c.objectName);
    pagetest::checkPage(*page, pagetest::fieldsOf(*shown.form), want);

    const std::vector<PageBindings::Binding> all = page->bindings().all();
    std::set<const CField*> fields;
    for (const PageBindings::Binding& b : all)
        fields.insert(b.field);
    EXPECT_EQ(int(all.size()), c.bindings);
    EXPECT_EQ(int(fields.size()), c.fields);
    for (const char* copy : c.copies) {
        auto* w = page->findChild<QWidget*>(QLatin1String(copy));
        ASSERT_NE(w, nullptr) << copy;
        EXPECT_FALSE(w->isEnabled()) << copy;
        const PageBindings::Binding* b = page->bindings().find(w);
        ASSERT_NE(b, nullptr) << copy;
        EXPECT_EQ(b->field, shown.form->findField(CString(QString::fromLatin1(copy).chopped(2)))) << copy;
        EXPECT_EQ(b->kind, PageBindings::Kind::ShownAmount) << copy;
    }
    pagetest::expectOneEditPerKindReachesItsField(*page);
}

INSTANTIATE_TEST_SUITE_P(Forms, LaidOutPages, ::testing::ValuesIn(kPages),
                         [](const ::testing::TestParamInfo<PageCase>& i) { return std::string(i.param.name); });

TEST(T1159Pages, TheDeductionTotalAndTheChartAreShownOnlyAndTheLanguageIsAChoiceOfTwo)
{
    TabStandIn tab;
    auto* t = new TaxData_T1159;
    ShownForm shown(t, &tab);
    BaseTaxPage* page1 = shown.page(0);
    CalcCount calc(page1);

    // 1000 + 500 + 250 of deductions: the total shows twice, in its column and carried right.
    t->fld_208 = 1000.0;
    t->fld_220 = 500.0;
    t->fld_232 = 250.0;
    t->Calculate01();
    page1->GetDataFromDoc();
    EXPECT_EQ(page1->findChild<StringLineEdit*>("fld_233")->text(), "1,750.00");
    EXPECT_EQ(page1->findChild<StringLineEdit*>("fld_233_1")->text(), "1,750.00");
    for (const char* stem : {"fld_33_", "fld_35_", "fld_37_", "fld_39_"})
        for (int n = 1; n <= TaxData_T1159::kTaxColumns; ++n) {
            auto* w = page1->findChild<QWidget*>(QString::fromLatin1(stem) + QString::number(n));
            ASSERT_NE(w, nullptr);
            EXPECT_FALSE(w->isEnabled());
        }
    EXPECT_EQ(calc.calls, 0);

    // A new return answers neither language; English stores 0 and French 1.
    auto* language = page1->findChild<QButtonGroup*>("fld_nLanguage");
    ASSERT_NE(language, nullptr);
    EXPECT_EQ(t->fld_nLanguage.value, -1);
    EXPECT_EQ(language->checkedButton(), nullptr);
    page1->findChild<QAbstractButton*>("fld_nLanguage_1")->click();
    EXPECT_EQ(t->fld_nLanguage.value, 1);
    page1->findChild<QAbstractButton*>("fld_nLanguage_0")->click();
    EXPECT_EQ(t->fld_nLanguage.value, 0);
    EXPECT_EQ(calc.calls, 2);
}

TEST(T1159Pages, TheCopyButtonSendsOnePreparerEventToTheTabAndNothingWithoutOne)
{
    TabStandIn tab;
    auto* t = new TaxData_T1159;
    ShownForm shown(t, &tab);
    auto* page2 = qobject_cast<TaxForm_T1159_Page2*>(shown.page(1));
    ASSERT_NE(page2, nullptr);
    CalcCount calc(page2);
    auto* copy = page2->findChild<QPushButton*>("btnCOPY_TAXPREPARER_INFO");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->text(), "Copy preparer info from preference");
    EXPECT_FALSE(page2->bindings().isBound(copy));
    copy->click();
    EXPECT_EQ(tab.eventTypes, std::vector<int>{T1SyncPreparerEvent::kType});
    EXPECT_EQ(T1SyncPreparerEvent::kType, 5000);
    EXPECT_EQ(calc.calls, 0);

    // A page without a tab has nowhere to send the event: the click does nothing.
    TaxForm_T1159_Page2 alone(2, t, nullptr);
    alone.syncData();
    alone.OnCopyTaxPreparerAddr();
    EXPECT_EQ(tab.eventTypes.size(), 1u);

    // The fee answer: "1 - Yes" stores 0, "2 - No" 1.
    EXPECT_EQ(t->fld_49000.value, -1);
    page2->findChild<QAbstractButton*>("fld_49000_1")->click();
    EXPECT_EQ(t->fld_49000.value, 1);
    page2->findChild<QAbstractButton*>("fld_49000_0")->click();
    EXPECT_EQ(t->fld_49000.value, 0);
}

TEST(T1DDPage, TheProvinceListIsFilledWithoutAWriteOrASignalAndStaysDisabled)
{
    TabStandIn tab;
    auto* dd = new CTaxData_T1DD;
    dd->fld_prov = 9;
    dd->fld_firstname = "Ann";
    std::unique_ptr<CTaxData_Form> owner(dd);
    std::list<BaseTaxPage*> pages;
    ASSERT_EQ(dd->getUIPages(pages, &tab), 1);
    ASSERT_EQ(pages.size(), 1u);
    std::unique_ptr<BaseTaxPage> page(pages.front());
    CalcCount calc(page.get());
    page->syncData();

    auto* list = page->findChild<CT1ComboBox*>("fld_prov");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 13);
    EXPECT_FALSE(list->isEnabled());
    EXPECT_EQ(list->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(calc.calls, 0);
    EXPECT_EQ(dd->fld_prov.value, 9);
    // Identification is shown only; the bank numbers are typed.
    for (const char* name : {"fld_firstname", "fld_lastname", "fld_SIN", "fld_addr", "fld_pobox", "fld_city", "fld_postcode"})
        EXPECT_FALSE(page->findChild<QWidget*>(name)->isEnabled()) << name;
    EXPECT_EQ(page->findChild<StringLineEdit*>("fld_firstname")->text(), "Ann");
    auto* branch = page->findChild<StringLineEdit*>("fld_460");
    EXPECT_EQ(branch->maxLength(), 10);
    EXPECT_EQ(page->findChild<StringLineEdit*>("fld_462")->maxLength(), 20);
    pagetest::typeInto(branch, "12345");
    EXPECT_EQ(dd->fld_460.value, "12345");
    EXPECT_EQ(calc.calls, 1);
}

TEST(T1APages, TheTotalsOfPageOneAreFieldsOfTheirOwnOnPageTwo)
{
    TabStandIn tab;
    auto* t = new TaxData_T1ANew;
    ShownForm shown(t, &tab);
    BaseTaxPage* page2 = shown.page(1);
    // C and D look like copies of B and A but show fields of their own.
    const PageBindings::Binding* c = page2->bindings().find(page2->findChild<QWidget*>("fld_NonCapLoss_1"));
    const PageBindings::Binding* d = page2->bindings().find(page2->findChild<QWidget*>("fld_TotalInc_1"));
    ASSERT_TRUE(c && d);
    EXPECT_EQ(c->field, &t->fld_NonCapLoss_1);
    EXPECT_EQ(d->field, &t->fld_TotalInc_1);
    // The overwrite box takes focus by tab and click; the certification date opens a calendar.
    EXPECT_EQ(page2->findChild<QWidget*>("fld_a1_overwrite")->focusPolicy(), Qt::StrongFocus);
    CalcCount calc(page2);
    page2->findChild<QAbstractButton*>("fld_a1_overwrite")->click();
    EXPECT_TRUE(t->fld_a1_overwrite.isChecked());
    EXPECT_EQ(calc.calls, 1);
}

TEST(T1MPages, ANewFormShowsNoReasonAndEachButtonStoresItsId)
{
    TabStandIn tab;
    auto* t = new TaxData_T1MNew;
    ShownForm shown(t, &tab);
    BaseTaxPage* page1 = shown.page(0);
    auto* reason = page1->findChild<QButtonGroup*>("fld_move_reason");
    ASSERT_NE(reason, nullptr);
    EXPECT_EQ(t->fld_move_reason.value, -1);
    EXPECT_EQ(reason->checkedButton(), nullptr);
    CalcCount calc(page1);
    auto* work = page1->findChild<QAbstractButton*>("fld_move_reason_0");
    auto* study = page1->findChild<QAbstractButton*>("fld_move_reason_1");
    EXPECT_EQ(work->text(), "To work or to run a business");
    EXPECT_EQ(study->text(), "To study full time");
    work->click();
    EXPECT_EQ(t->fld_move_reason.value, 0);
    study->click();
    EXPECT_EQ(t->fld_move_reason.value, 1);
    EXPECT_EQ(calc.calls, 2);
    // Line 3 can be typed into; the calculation puts back line 1 minus line 2 (120 - 15 = 105).
    t->fld_1 = 120.0;
    t->fld_2 = 15.0;
    pagetest::typeInto(page1->findChild<QLineEdit*>("fld_3"), "7");
    EXPECT_DOUBLE_EQ(t->fld_3.value, 7.0);
    t->Calculate01();
    page1->GetDataFromDoc();
    EXPECT_EQ(page1->findChild<QLineEdit*>("fld_3")->text(), "105.00");
}

TEST(LaidOutPageEntries, TextLimitsAndDateFormatsAreTheFormsOwn)
{
    struct Limit {
        std::function<CTaxData_Form*()> make;
        size_t page;
        const char* name;
        int maxLength;  // 32767: no limit of the entry's own
    };
    const Limit limits[] = {
        {[] { return new TaxData_T1159; }, 0, "fld_ProvinceResidence", 40},
        {[] { return new TaxData_T1159; }, 0, "fld_Country", 32767},
        {[] { return new TaxData_T1159; }, 1, "fld_profname", 32767},
        {[] { return new TaxData_T1159; }, 1, "fld_profphone", 20},
        {[] { return new CTaxData_T1DD; }, 0, "fld_pobox", 40},
        {[] { return new CTaxData_T1DD; }, 0, "fld_postcode", 12},
        {[] { return new CTaxData_T1DD; }, 0, "fld_461", 10},
        {[] { return new TaxData_T1170; }, 0, "fld_share_num_3", 20},
        {[] { return new TaxData_T1170; }, 0, "fld_share_name_6", 40},
        {[] { return new TaxData_T1170; }, 0, "fld_bond_year_2", 20},
        {[] { return new TaxData_T1170; }, 0, "fld_issuer_1", 32767},
        {[] { return new TaxData_T1170; }, 0, "fld_land_addr_4", 32767},
        {[] { return new TaxData_T1ANew; }, 0, "fld_SIN", 20},
        {[] { return new TaxData_T1ANew; }, 1, "fld_phone", 20},
        {[] { return new TaxData_T1MNew; }, 0, "fld_SIN", 9},
        {[] { return new TaxData_T1MNew; }, 0, "fld_oldaddr_postcode", 20},
        {[] { return new TaxData_T1MNew; }, 0, "fld_employer_postcode", 20},
    };
    for (const Limit& l : limits) {
        SCOPED_TRACE(l.name);
        ShownForm shown(l.make(), nullptr);
        auto* edit = shown.page(l.page)->findChild<QLineEdit*>(QLatin1String(l.name));
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->maxLength(), l.maxLength);
    }
    // Every date of these pages reads year, month and day and opens a calendar.
    for (CTaxData_Form* form : std::initializer_list<CTaxData_Form*>{new TaxData_T1159, new TaxData_T1170,
                                                                     new TaxData_T1ANew, new TaxData_T1MNew}) {
        ShownForm shown(form, nullptr);
        int dates = 0;
        for (BaseTaxPage* page : shown.pages)
            for (QDateEdit* date : page->findChildren<QDateEdit*>()) {
                EXPECT_EQ(date->displayFormat(), "yyyy/MM/dd") << date->objectName().toStdString();
                EXPECT_TRUE(date->calendarPopup()) << date->objectName().toStdString();
                EXPECT_EQ(date->focusPolicy(), Qt::StrongFocus) << date->objectName().toStdString();
                ++dates;
            }
        EXPECT_GT(dates, 0) << form->metaObject()->className();
    }
}

TEST(T1159Pages, TheChartPrintsTheBracketsOfTheReturnsTable)
{
    TabStandIn tab;
    ShownForm shown(new TaxData_T1159, &tab);
    TaxData_T1159::initTaxStairs();
    const auto& levels = TaxData_T1159::m_taxStairs.levels();
    ASSERT_EQ(int(levels.size()), TaxData_T1159::kTaxColumns);
    auto* chart = shown.page(0)->findChild<QGridLayout*>("gridLayout3");
    ASSERT_NE(chart, nullptr);
    auto printed = [chart](int row, int column) {
        QLayoutItem* item = chart->itemAtPosition(row, column);
        auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
        return label ? label->text() : QString();
    };
    const QLocale english(QLocale::English, QLocale::Canada);
    for (int i = 0; i < TaxData_T1159::kTaxColumns; ++i) {
        SCOPED_TRACE(i);
        const int column = 3 + 2 * i;
        const auto& level = levels[size_t(i)];
        // Row 4 the threshold, row 6 the rate, row 8 the tax on the threshold.
        EXPECT_EQ(printed(4, column), english.toString(level.threshold, 'f', 2));
        EXPECT_EQ(printed(6, column), english.toString(level.rate * 100.0, 'g', 4) + QLatin1Char('%'));
        EXPECT_EQ(printed(8, column), english.toString(level.taxOnThreshold, 'f', 2));
        // The header names the bracket's upper bound, the last one its lower bound.
        const double bound = i + 1 < TaxData_T1159::kTaxColumns ? levels[size_t(i) + 1].threshold : level.threshold;
        const QString sign = i + 1 < TaxData_T1159::kTaxColumns ? QStringLiteral("<= $") : QStringLiteral("> $");
        EXPECT_EQ(printed(2, column - 1), sign + english.toString(bound, 'f', 0));
    }
}
