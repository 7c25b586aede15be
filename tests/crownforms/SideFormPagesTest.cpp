// The designed pages of GST370, T2017, T2222, T224, T225, T1223, T1229 and T778: each form makes
// them in order, every field widget is bound once (copies to the field they repeat), and the
// pages' own behaviour: zone and dependant lists filled before binding, the T224 names that
// differ only in case, the T1223 method choice and the T778 worksheet and buttons.
#include "BaseTaxPage.h"
#include "CTaxData_GST370.h"
#include "CTaxData_T1223.h"
#include "CTaxData_T1229.h"
#include "CTaxData_T2222.h"
#include "CT1ComboBox.h"
#include "DependantInfoStruct.h"
#include "DoubleLineEdit.h"
#include "MyEvent.h"
#include "PageTestSupport.h"
#include "TaxData_T2017New.h"
#include "TaxData_T224.h"
#include "TaxData_T225.h"
#include "TaxData_T778New.h"
#include "TaxForm_GST370_tab1.h"
#include "TaxForm_GST370_tab2.h"
#include "TaxForm_GST370_tab3.h"
#include "TaxForm_T1223_tab1.h"
#include "TaxForm_T1223_tab2.h"
#include "TaxForm_T1229_tab1.h"
#include "TaxForm_T1229_tab2.h"
#include "TaxForm_T2017New_tab1.h"
#include "TaxForm_T2017New_tab2.h"
#include "TaxForm_T2222New_tab1.h"
#include "TaxForm_T2222New_tab2.h"
#include "TaxForm_T224_tab1.h"
#include "TaxForm_T225_tab1.h"
#include "TaxForm_T778New_tab1.h"
#include "TaxForm_T778New_tab2.h"
#include "WST778EarnedIncome_tab1.h"
#include <QAbstractButton>
#include <QPushButton>
#include <functional>
#include <map>
#include <gtest/gtest.h>
#include <memory>

using pagetest::PageExpectation;

namespace {

using pagetest::ShownForm;

// Three dependants of the return, in the order the interview lists them.
struct ThreeChildren {
    DependantInfoStruct deps;
    ThreeChildren()
    {
        deps.AllocData(3);
        const char* names[] = {"Ann", "Ben", "Cleo"};
        for (int i = 0; i < 3; ++i) {
            deps.getDep(i)->fld_FirstName = names[i];
            deps.getDep(i)->fld_LastName = "Lee";
        }
    }
};

struct PageCase {
    const char* name;
    std::function<CTaxData_Form*()> make;
    std::vector<const char*> pageNames;
    std::vector<int> bindings;  // per page
    // Widgets bound to a field of another name: widget name, field name.
    std::vector<std::pair<const char*, const char*>> copies;
    // Per page, the bindings of each kind the form's lines call for.
    std::vector<std::map<PageBindings::Kind, int>> kinds;
};

using K = PageBindings::Kind;

template <typename T>
CTaxData_Form* make()
{
    return new T;
}

const PageCase kPages[] = {
    // The read-only lines (computed) are bound display-only like the disabled ones.
    // GST370 page 1: eleven texts (the tax year read-only), lines 1 to 15 (seventeen read-only
    // amounts) and the amounts received, the two dates. Chart 1: column 3 of the twenty rows
    // and the three totals read-only (63). Charts 2 and 3: column 3 of Chart 2, line 3 and
    // lines 4 to 9 of Chart 3 read-only (3 + 4 + 1 + 4 + 1 = 13).
    {"GST370",
     make<CTaxData_GST370>,
     {"TaxForm_GST370_tab1", "TaxForm_GST370_tab2", "TaxForm_GST370_tab3"},
     {31, 183, 27},
     {},
     {{{K::Text, 10}, {K::ShownText, 1}, {K::Amount, 1}, {K::ShownAmount, 17}, {K::Date, 2}},
      {{K::Amount, 120}, {K::ShownAmount, 63}},
      {{K::Amount, 14}, {K::ShownAmount, 13}}}},
    // T2017: the 31 lines once each; the three subtotals of page 1 and the four of page 2
    // carried to the right-hand column are shown a second time. Page 1: five computed lines
    // and three copies only show; page 2: six computed lines and four copies.
    {"T2017",
     make<TaxData_T2017New>,
     {"TaxForm_T2017New_tab1", "TaxForm_T2017New_tab2"},
     {17, 21},
     {{"fld_66844_1", "fld_66844"}, {"fld_66850_1", "fld_66850"}, {"fld_LineE_1", "fld_LineE"},
      {"fld_After_66920_1", "fld_After_66920"}, {"fld_After66935_1", "fld_After66935"},
      {"fld_After66939_1", "fld_After66939"}, {"fld_LineH_1", "fld_LineH"}},
     {{{K::Amount, 9}, {K::ShownAmount, 8}}, {{K::Amount, 11}, {K::ShownAmount, 10}}}},
    // T2222 page 1: the disabled lines (both copies among them) only show their fields; page
    // 2 shows columns 6 and 7, the nine totals below the chart and the four read-only row C
    // totals (40 + 9 + 4).
    {"T2222",
     make<CTaxData_T2222>,
     {"TaxForm_T2222New_tab1", "TaxForm_T2222New_tab2"},
     {30, 201},
     {{"fld_ZoneA_Final_2", "fld_ZoneA_Final"}, {"fld_ZoneB_Final_1", "fld_ZoneB_Final"}},
     {{{K::Text, 4}, {K::List, 2}, {K::Date, 4}, {K::Amount, 10}, {K::ShownAmount, 10}},
      {{K::Text, 56}, {K::List, 20}, {K::Amount, 72}, {K::ShownAmount, 53}}}},
    // T224 and T225: lines 3 and 8 only show.
    {"T224",
     make<TaxData_T224>,
     {"TaxForm_T224_tab1"},
     {9},
     {},
     {{{K::Amount, 6}, {K::ShownAmount, 2}, {K::Date, 1}}}},
    {"T225",
     make<TaxData_T225>,
     {"TaxForm_T225_tab1"},
     {9},
     {},
     {{{K::Amount, 6}, {K::ShownAmount, 2}, {K::Date, 1}}}},
    // T1223 page 1: nineteen texts (Part A's name, year and number read-only), six boxes and
    // five Yes/No pairs; page 2 the certification, the method and the chart, whose six
    // computed lines and the copy of line 8 only show.
    {"T1223",
     make<CTaxData_T1223>,
     {"TaxForm_T1223_tab1", "TaxForm_T1223_tab2"},
     {30, 17},
     {{"fld_line8_1", "fld_line8"}},
     {{{K::Text, 15}, {K::ShownText, 4}, {K::Check, 6}, {K::Choice, 5}},
      {{K::Text, 3}, {K::Date, 1}, {K::Choice, 1}, {K::Amount, 5}, {K::ShownAmount, 7}}}},
    // T1229: the six totals of Part I; on page 2 the twelve computed lines.
    {"T1229",
     make<CTaxData_T1229>,
     {"TaxForm_T1229_tab1", "TaxForm_T1229_tab2"},
     {67, 42},
     {},
     {{{K::Text, 5}, {K::Amount, 56}, {K::ShownAmount, 6}}, {{K::Amount, 29}, {K::ShownAmount, 12}, {K::Check, 1}}}},
    // T778 page 1: sixteen child lists, the sixteen status boxes and six more, eight payment
    // texts; page 2 shows its seventeen computed lines (line 4 among them, as fld_4_2).
    {"T778",
     make<TaxData_T778New>,
     {"TaxForm_T778New_tab1", "TaxForm_T778New_tab2"},
     {77, 32},
     {{"fld_4_2", "fld_4"}},
     {{{K::List, 16}, {K::Check, 22}, {K::Amount, 23}, {K::Text, 8}, {K::ShownAmount, 8}},
      {{K::Text, 2}, {K::Check, 6}, {K::Amount, 7}, {K::ShownAmount, 17}}}},
};

class SideFormPages : public ::testing::TestWithParam<PageCase> {};

TEST_P(SideFormPages, EachPageBindsEveryFieldWidgetOnceAndTakesEdits)
{
    const PageCase& c = GetParam();
    ThreeChildren children;  // so that a child list has a choice to make
    ShownForm shown(c.make(), &children.deps);
    ASSERT_EQ(shown.pages.size(), c.pageNames.size());
    for (size_t i = 0; i < shown.pages.size(); ++i) {
        BaseTaxPage* page = shown.page(i);
        SCOPED_TRACE(c.pageNames[i]);
        EXPECT_STREQ(page->metaObject()->className(), c.pageNames[i]);
        EXPECT_EQ(page->pageNumber(), int(i) + 1);
        PageExpectation want;
        want.objectName = QString::fromLatin1(c.pageNames[i]);
        for (const auto& [widget, field] : c.copies)
            if (page->findChild<QWidget*>(QString::fromLatin1(widget))) {
                want.boundTo[QString::fromLatin1(widget)] = shown.form->findField(CString(field));
                want.shownOnly << QString::fromLatin1(widget);
            }
        const auto kinds = pagetest::checkPage(*page, pagetest::fieldsOf(*shown.form), want);
        int total = 0;
        for (const auto& [kind, count] : kinds)
            total += count;
        EXPECT_EQ(total, c.bindings[i]);
        std::map<PageBindings::Kind, int> nonZero;
        for (const auto& [kind, count] : kinds)
            if (count)
                nonZero[kind] = count;
        EXPECT_EQ(nonZero, c.kinds[i]);
        pagetest::expectOneEditPerKindReachesItsField(*page);
    }
}

TEST(SideFormPage, APageOverAFormOfAnotherKindShowsItsLayoutAndBindsNothing)
{
    TaxData_T2017New t2017;
    CTaxData_GST370 gst;
    const std::vector<std::function<BaseTaxPage*()>> pages = {
        [&] { return new TaxForm_GST370_tab1(1, &t2017, nullptr); },
        [&] { return new TaxForm_GST370_tab2(2, &t2017, nullptr); },
        [&] { return new TaxForm_GST370_tab3(3, &t2017, nullptr); },
        [&] { return new TaxForm_T2017New_tab1(1, &gst, nullptr); },
        [&] { return new TaxForm_T2017New_tab2("Page 2", &gst, nullptr); },
        [&] { return new TaxForm_T2222New_tab1(1, &gst, nullptr); },
        [&] { return new TaxForm_T2222New_tab2(2, nullptr, nullptr); },
        [&] { return new TaxForm_T224_tab1(1, &gst, nullptr); },
        [&] { return new TaxForm_T225_tab1("Page 1", &gst, nullptr); },
        [&] { return new TaxForm_T1223_tab1(1, &gst, nullptr); },
        [&] { return new TaxForm_T1223_tab2(2, &gst, nullptr); },
        [&] { return new TaxForm_T1229_tab1(1, &gst, nullptr); },
        [&] { return new TaxForm_T1229_tab2(2, &gst, nullptr); },
        [&] { return new TaxForm_T778New_tab1(1, &gst, nullptr); },
        [&] { return new TaxForm_T778New_tab2(2, &gst, nullptr); },
    };
    for (const auto& makePage : pages) {
        std::unique_ptr<BaseTaxPage> page(makePage());
        page->syncData();
        EXPECT_TRUE(page->bindings().all().empty()) << page->metaObject()->className();
        int fieldWidgets = 0;
        for (QWidget* w : page->findChildren<QWidget*>())
            fieldWidgets += w->objectName().startsWith(QLatin1String("fld_")) ? 1 : 0;
        EXPECT_GT(fieldWidgets, 0) << page->metaObject()->className();
        for (CT1ComboBox* list : page->findChildren<CT1ComboBox*>())
            EXPECT_EQ(list->count(), 0) << page->metaObject()->className();
    }
}

// A page takes its designer form's name, title and size.
TEST(SideFormPage, APageTakesItsDesignerFormsNameTitleAndSize)
{
    TaxData_T224 t224;
    TaxForm_T224_tab1 page(1, &t224, nullptr);
    EXPECT_EQ(page.objectName(), QStringLiteral("TaxForm_T224_tab1"));
    EXPECT_EQ(page.windowTitle(), QStringLiteral("TaxForm_T224_tab1"));
    EXPECT_EQ(page.size(), QSize(735, 630));
}

INSTANTIATE_TEST_SUITE_P(Forms, SideFormPages, ::testing::ValuesIn(kPages),
                         [](const ::testing::TestParamInfo<PageCase>& i) { return std::string(i.param.name); });

TEST(SideFormPage, T2222ZoneListsOfferChooseABAndStoreTheirCodes)
{
    auto* t2222 = new CTaxData_T2222;
    t2222->fld_OtherTravel_AorB_2 = 2;  // a trip chosen before: shown as "B", kept as it is
    std::unique_ptr<CTaxData_Form> form(t2222);
    QWidget tab;
    std::list<BaseTaxPage*> pages;
    form->getUIPages(pages, &tab);
    BaseTaxPage* page2 = pages.back();
    int calc = 0;
    QObject::connect(page2, &BaseTaxPage::signalCalc, [&calc] { ++calc; });
    page2->syncData();
    EXPECT_EQ(calc, 0) << "filling the lists is no edit";
    EXPECT_EQ(t2222->fld_OtherTravel_AorB_1.value, 0);
    EXPECT_EQ(t2222->fld_OtherTravel_AorB_2.value, 2);
    for (int trip = 1; trip <= 20; ++trip) {
        auto* zone = page2->findChild<CT1ComboBox*>(QStringLiteral("fld_OtherTravel_AorB_%1").arg(trip));
        ASSERT_TRUE(zone) << trip;
        ASSERT_EQ(zone->count(), 3) << trip;
        const char* texts[] = {"Choose", "A", "B"};
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(zone->itemText(row), QLatin1String(texts[row]));
            EXPECT_EQ(zone->itemData(row).toInt(), row);
        }
        EXPECT_EQ(zone->focusPolicy(), Qt::StrongFocus);
    }
    EXPECT_EQ(page2->findChild<CT1ComboBox*>(QStringLiteral("fld_OtherTravel_AorB_2"))->currentText(), QStringLiteral("B"));

    auto* trip1 = page2->findChild<CT1ComboBox*>(QStringLiteral("fld_OtherTravel_AorB_1"));
    trip1->setCurrentIndex(1);
    EXPECT_EQ(t2222->fld_OtherTravel_AorB_1.value, 1);
    trip1->setCurrentIndex(2);
    EXPECT_EQ(t2222->fld_OtherTravel_AorB_1.value, 2);
    EXPECT_EQ(calc, 2);
}

TEST(SideFormPage, T2222ResidencyLinesShowTwiceAndProvinceListsAreFilled)
{
    auto* t2222 = new CTaxData_T2222;
    ShownForm shown(t2222);
    t2222->fld_ZoneA_Final = 1234.5;
    t2222->fld_ZoneB_Final = 88.0;
    shown.page(0)->GetDataFromDoc();
    EXPECT_EQ(shown.widget<DoubleLineEdit>("fld_ZoneA_Final_2", 0)->text(), shown.widget<DoubleLineEdit>("fld_ZoneA_Final", 0)->text());
    EXPECT_EQ(shown.widget<DoubleLineEdit>("fld_ZoneA_Final_2", 0)->text(), DoubleLineEdit::formatAmount(1234.5, 2));
    EXPECT_EQ(shown.widget<DoubleLineEdit>("fld_ZoneB_Final_1", 0)->text(), DoubleLineEdit::formatAmount(88.0, 2));
    EXPECT_EQ(shown.widget<CT1ComboBox>("fld_iprov_1", 0)->count(), 13);
    EXPECT_EQ(shown.widget<CT1ComboBox>("fld_iprov_2", 0)->count(), 13);
}

TEST(SideFormPage, T224LinesTwoAndEightAreTwoWidgetsOfTwoFields)
{
    auto* t224 = new TaxData_T224;
    ShownForm shown(t224);
    auto* line2 = shown.widget<DoubleLineEdit>("fld_unused", 0);
    auto* line8 = shown.widget<DoubleLineEdit>("fld_Unused", 0);
    ASSERT_TRUE(line2 && line8);
    EXPECT_NE(line2, line8);
    EXPECT_EQ(shown.page(0)->bindings().find(line2)->field, &t224->fld_unused);
    EXPECT_EQ(shown.page(0)->bindings().find(line8)->field, &t224->fld_Unused);
    EXPECT_TRUE(line2->isEnabled());
    EXPECT_FALSE(line8->isEnabled());
    t224->fld_Unused = 7.0;
    pagetest::typeInto(line2, QStringLiteral("500"));
    EXPECT_EQ(t224->fld_unused.value, 500.0);
    EXPECT_EQ(t224->fld_Unused.value, 7.0);

    // Line 1 above the 75,000 maximum: 80,000 becomes 75,000 and line 3 adds line 2:
    // 75,000 + 500 = 75,500.
    pagetest::typeInto(shown.widget<DoubleLineEdit>("fld_62300", 0), QStringLiteral("80000"));
    t224->Calculate01();
    shown.page(0)->GetDataFromDoc();
    EXPECT_EQ(shown.widget<DoubleLineEdit>("fld_62300", 0)->text(), DoubleLineEdit::formatAmount(75000.0, 2));
    EXPECT_EQ(shown.widget<DoubleLineEdit>("fld_TotalCredit", 0)->text(), DoubleLineEdit::formatAmount(75500.0, 2));
}

// Tabbing from line 2 passes over the disabled line 3 to line 4.
TEST(SideFormPage, T224TabFromLineTwoGoesToLineFour)
{
    ShownForm shown(new TaxData_T224);
    QWidget* w = shown.widget<QWidget>("fld_unused", 0);
    do
        w = w->nextInFocusChain();
    while (w && !(w->isEnabledTo(shown.page(0)) && (w->focusPolicy() & Qt::TabFocus)));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->objectName(), QStringLiteral("fld_line2"));
    EXPECT_EQ(shown.widget<QWidget>("fld_TotalCredit", 0)->isEnabled(), false);
}

TEST(SideFormPage, T1223MethodButtonsStoreZeroOneTwoAndNoChoiceIsReported)
{
    auto* t1223 = new CTaxData_T1223;
    std::list<CString> messages;
    EXPECT_EQ(t1223->fld_iMethodAorB.value, -1);
    EXPECT_EQ(t1223->Validate(0, messages), 1);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.front(), CString("Please choose the method to calculate clergy residence deduction on page 2 of T1223 ."));

    ShownForm shown(t1223);
    const char* buttons[] = {"fld_iMethodAorB_0", "fld_iMethodAorB_1", "fld_iMethodAorB_2"};
    for (int id = 0; id < 3; ++id) {
        shown.widget<QAbstractButton>(buttons[id], 1)->click();
        EXPECT_EQ(t1223->fld_iMethodAorB.value, id) << buttons[id];
    }
    messages.clear();
    EXPECT_EQ(t1223->Validate(0, messages), 0);
    EXPECT_TRUE(messages.empty());
    // Line 8 shows again, disabled, in the right-hand column.
    t1223->fld_line8 = 600.0;
    shown.page(1)->GetDataFromDoc();
    EXPECT_EQ(shown.widget<DoubleLineEdit>("fld_line8_1", 1)->text(), DoubleLineEdit::formatAmount(600.0, 2));
    EXPECT_FALSE(shown.widget<DoubleLineEdit>("fld_line8_1", 1)->isEnabled());
}

TEST(SideFormPage, T778ChildListsOfferTheDependantsInOrderAfterTheEmptyEntry)
{
    ThreeChildren children;
    auto* t778 = new TaxData_T778New;
    t778->fld_idxDep_2 = 3;  // the second payment row was for the third dependant
    ShownForm shown(t778, &children.deps);
    int lists = 0;
    for (CT1ComboBox* list : shown.page(0)->findChildren<CT1ComboBox*>()) {
        ++lists;
        ASSERT_EQ(list->count(), 4) << list->objectName().toStdString();
        EXPECT_EQ(list->itemText(0), QString());
        for (int row = 1; row <= 3; ++row) {
            CString name;
            children.deps.getDep(row - 1)->getName(name);
            EXPECT_EQ(list->itemText(row), QString(name));
            EXPECT_EQ(list->itemData(row).toInt(), row);
        }
    }
    EXPECT_EQ(lists, 16);
    EXPECT_EQ(shown.widget<CT1ComboBox>("fld_idxDep_2", 0)->currentIndex(), 3);
    EXPECT_EQ(t778->fld_idxDep_2.value, 3);
    // Choosing a child stores the dependant's number.
    shown.widget<CT1ComboBox>("fld_idxFullInfoDep_1", 0)->setCurrentIndex(2);
    EXPECT_EQ(t778->fld_idxFullInfoDep_1.value, 2);
    // The status boxes are the form's: locked.
    EXPECT_FALSE(shown.widget<QWidget>("fld_kid_disabled_1", 0)->isEnabled());
    EXPECT_FALSE(shown.widget<QWidget>("fld_kid_infirm_8", 0)->isEnabled());
}

TEST(SideFormPage, T778WithoutDependantsOffersOnlyTheEmptyEntry)
{
    DependantInfoStruct none;
    ShownForm withEmptyList(new TaxData_T778New, &none);
    ShownForm withoutList(new TaxData_T778New);
    for (const ShownForm* shown : {&withEmptyList, &withoutList}) {
        for (CT1ComboBox* list : shown->page(0)->findChildren<CT1ComboBox*>()) {
            ASSERT_EQ(list->count(), 1);
            EXPECT_EQ(list->itemData(0).toInt(), 0);
        }
        EXPECT_EQ(shown->page(0)->bindings().all().size(), 77u);
    }
}

TEST(SideFormPage, T778EarnedIncomeOpensAsLine600AndLineFourShowsOnPageTwo)
{
    auto* t778 = new TaxData_T778New;
    ShownForm shown(t778);
    auto* earned = shown.widget<DoubleLineEdit>("fld_6_a", 0);
    EXPECT_EQ(earned->lineId(), TaxForm_T778New_tab1::kEarnedIncomeWorksheet);
    QString title;
    std::unique_ptr<PpgWizardPage> worksheet(shown.page(0)->getWorksheetEditDlg(600, 0, title));
    ASSERT_TRUE(worksheet);
    EXPECT_EQ(title, QStringLiteral("Earned (Work) Income Worksheet"));
    auto* earnedIncome = dynamic_cast<WST778EarnedIncome_tab1*>(worksheet.get());
    ASSERT_TRUE(earnedIncome);
    EXPECT_EQ(earnedIncome->worksheetData(), &t778->m_wsEarnedIncome);
    QString untouched = QStringLiteral("kept");
    EXPECT_EQ(shown.page(0)->getWorksheetEditDlg(601, 0, untouched), nullptr);
    EXPECT_EQ(untouched, QStringLiteral("kept"));

    // Line 4 of Part B = 2 x 8,000 + 11,000 = 27,000, shown on page 1 and again in Part D.
    t778->fld_4 = 27000.0;
    shown.page(1)->GetDataFromDoc();
    EXPECT_EQ(shown.widget<DoubleLineEdit>("fld_4_2", 1)->text(), DoubleLineEdit::formatAmount(27000.0, 2));
    EXPECT_EQ(shown.page(1)->bindings().find(shown.widget<DoubleLineEdit>("fld_4_2", 1))->field, &t778->fld_4);
    // Weeks and numbers of children show no decimals.
    t778->fld_week1 = 3.0;
    t778->fld_1_a = 2.0;
    shown.page(0)->GetDataFromDoc();
    shown.page(1)->GetDataFromDoc();
    EXPECT_EQ(shown.widget<DoubleLineEdit>("fld_week1", 1)->text(), QStringLiteral("3"));
    EXPECT_EQ(shown.widget<DoubleLineEdit>("fld_1_a", 0)->text(), QStringLiteral("2"));
}

// Stands in for the return tab: records what the T778 page asks of it, and says whether the
// return is coupled.
class TabStandIn : public QWidget {
public:
    bool coupled = false;
    std::vector<int> asked;

protected:
    bool event(QEvent* e) override
    {
        const int type = int(e->type());
        if (type == TaxForm_T778New_tab1::EventAskCoupled) {
            e->setAccepted(coupled);
            return true;
        }
        if (type == TaxForm_T778New_tab1::EventEditDependants || type == TaxForm_T778New_tab1::EventCopyToSpouse) {
            asked.push_back(type);
            return true;
        }
        return QWidget::event(e);
    }
};

TEST(SideFormPage, T778ButtonsAskTheTabAndCopyIsOnlyForACoupledReturn)
{
    for (bool coupled : {false, true}) {
        TabStandIn tab;
        tab.coupled = coupled;
        TaxData_T778New t778;
        std::list<BaseTaxPage*> pages;
        t778.getUIPages(pages, &tab);
        BaseTaxPage* page1 = pages.front();
        page1->syncData();
        auto* copy = page1->findChild<QPushButton*>(QStringLiteral("btnSYNC_CCEXP_INFO"));
        auto* edit = page1->findChild<QPushButton*>(QStringLiteral("btnEDIT_DEP_INFO"));
        ASSERT_TRUE(copy && edit);
        EXPECT_EQ(copy->isEnabled(), coupled);
        edit->click();
        copy->click();  // a disabled button sends nothing
        std::vector<int> expected = {TaxForm_T778New_tab1::EventEditDependants};
        if (coupled)
            expected.push_back(TaxForm_T778New_tab1::EventCopyToSpouse);
        EXPECT_EQ(tab.asked, expected);
    }
}

} // namespace
