// The Manitoba form pages: every form hands out its pages in order; every field
// widget is bound to its field (copies and calculated amounts shown only); the
// layouts hold the widgets of the forms; the MB428 lines open their worksheets;
// and edits typed on the pages go through the province's calculation and come
// back on the refreshed page.
#include "BaseTaxPage.h"
#include "CField.h"
#include "CMBTaxManager.h"
#include "CTaxData_T1299.h"
#include "DependantInfoStruct.h"
#include "DoubleLineEdit.h"
#include "PageTestSupport.h"
#include "PpgWizardPage.h"
#include "ProvincePagesFixture.h"
#include "StyledCheckBox.h"
#include "TaxData_MB_428A.h"
#include "TaxData_MB_Credit.h"
#include "TaxData_MB_Sch11.h"
#include "TaxData_MB_Sch2.h"
#include "TaxData_MB_Tax.h"
#include "TaxData_T1005.h"
#include "TaxData_T1241New.h"
#include "TaxData_T1256New.h"
#include "TaxData_T1256_1.h"
#include "TaxData_T1256_2.h"
#include "TaxData_T1294.h"
#include "TaxData_T1New.h"
#include "TaxForm_MB_Sch2_tab1.h"
#include "TaxForm_MB_Tax_tab1.h"
#include <QButtonGroup>
#include <QDateEdit>
#include <QLabel>
#include <QGridLayout>
#include <QLayout>
#include <QRadioButton>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <vector>

namespace {

using pagetest::Pages;
using pagetest::pagesOf;

// The widgets of the Manitoba pages bound to another field than the one their
// name gives: the disability claim box (the flag inside the form's disability
// worksheet) and the two T1256-1 lines that repeat lines 3 and 6.
std::map<QString, CField*> exceptionsOf(CTaxData_Form& form)
{
    std::map<QString, CField*> out;
    if (auto* mb = dynamic_cast<TaxData_MB_Tax*>(&form))
        out[QStringLiteral("fld_5844_fld_ws5844_claim")] = &mb->fld_5844.fld_bClaim;
    if (auto* t = dynamic_cast<TaxData_T1256_1*>(&form)) {
        out[QStringLiteral("fld_line8")] = &t->fld_totalcredit;
        out[QStringLiteral("fld_line9")] = &t->fld_CurClaim;
    }
    return out;
}

pagetest::FieldForName mbFields(CTaxData_Form& form)
{
    const std::map<QString, CField*> exceptions = exceptionsOf(form);
    return [&form, exceptions](const QString& name) -> CField* {
        const auto it = exceptions.find(name);
        return it != exceptions.end() ? it->second : pagetest::fieldsOf(form)(name);
    };
}

struct PageCase {
    std::function<std::unique_ptr<CTaxData_Form>()> make;
    int page; // 0-based position in the form's page list
    const char* className;
    int bound; // widgets bound
    // The layout's widgets: DoubleLineEdit, UnderlineLabel, QLabel and its spacer
    // items.
    int amounts, leaders, labels, spacers;
    std::vector<const char*> copies; // disabled second displays of a field of the page
    bool sized = true; // amounts at least 116 by 25
};

template <typename T> std::unique_ptr<CTaxData_Form> makeForm() { return std::make_unique<T>(); }

// Counts of the forms' layouts; every value widget of a layout is bound.
const std::vector<PageCase>& pageCases()
{
    static const std::vector<PageCase> cases = {
        {makeForm<TaxData_MB_Tax>,
         0,
         "TaxForm_MB_Tax_tab1",
         32,
         32,
         30,
         66,
         34,
         {"fld_spouse_amount_1", "fld_dep_amount_1", "fld_after_58330_1"}},
        {makeForm<TaxData_MB_Tax>, 1, "TaxForm_MB_Tax_tab2", 32, 31, 29, 61, 20, {"fld_5876_1", "fld_5896_1"}},
        {makeForm<TaxData_MB_Tax>, 2, "TaxForm_MB_Tax_tab3", 28, 28, 28, 56, 23, {"fld_after_6154_1"}},
        {makeForm<TaxData_MB_428A>, 0, "TaxForm_MB_428A_tab1", 38, 16, 17, 37, 30, {}},
        {makeForm<TaxData_MB_Sch2>, 0, "TaxForm_MB_Sch2_tab1", 16, 15, 14, 39, 26, {"fld_b4F59120_1", "fld_59120_1"}},
        {makeForm<TaxData_MB_Sch11>, 0, "TaxForm_MB_Sch11_tab1", 26, 26, 24, 63, 28, {"fld_5_1", "fld_10_1"}},
        {makeForm<TaxData_T1241New>,
         0,
         "TaxForm_T1241New_tab1",
         14,
         12,
         12,
         26,
         24,
         {"fld_68850_1", "fld_creditavailable_1", "fld_currentclaim_1"}},
        {makeForm<TaxData_T1256New>, 0, "TaxForm_T1256New_tab1", 11, 10, 12, 30, 27, {}},
        {makeForm<TaxData_T1256_1>, 0, "TaxForm_T1256_1_tab1", 11, 10, 15, 26, 28, {}},
        {makeForm<TaxData_MB_Credit>, 0, "TaxForm_MB_Credit_tab1", 34, 29, 18, 67, 50, {"fld_60900_1"}},
        {makeForm<TaxData_MB_Credit>, 1, "TaxForm_MB_Credit_tab2", 34, 17, 11, 38, 29, {}},
        {makeForm<TaxData_MB_Credit>, 2, "TaxForm_MB_Credit_tab3", 31, 19, 11, 40, 29, {}},
        {makeForm<TaxData_MB_Credit>,
         3,
         "TaxForm_MB_Credit_tab4",
         18,
         17,
         16,
         50,
         25,
         {"fld_B4SeniorSchTaxRebate_1", "fld_SeniorSchTaxRebate_1"}},
        {makeForm<TaxData_MB_Credit>, 4, "TaxForm_MB_Credit_tab5", 30, 28, 28, 55, 56, {"fld_after_6139_1"}},
        {makeForm<TaxData_T1005>,
         0,
         "TaxForm_T1005_tab1",
         18,
         15,
         17,
         34,
         24,
         {"fld_6087_after_1", "fld_line11_1"},
         false},
        {makeForm<TaxData_T1256_2>,
         0,
         "TaxForm_T1256_2_tab1",
         20,
         19,
         23,
         52,
         46,
         {"fld_6094_1", "fld_line8_1", "fld_line11_1"}},
        {makeForm<TaxData_T1294>, 0, "TaxForm_T1294_tab1", 7, 7, 7, 10, 21, {}},
        {makeForm<CTaxData_T1299>, 0, "TaxForm_T1299_tab1", 22, 18, 15, 49, 31, {}},
    };
    return cases;
}

int countOf(const std::map<QString, int>& widgets, const char* cls)
{
    const auto it = widgets.find(QString::fromLatin1(cls));
    return it == widgets.end() ? 0 : it->second;
}

} // namespace

TEST(MBPages, EachFormHandsOutItsPagesWithTheirLines)
{
    struct FormCase {
        std::function<std::unique_ptr<CTaxData_Form>()> make;
        std::vector<const char*> classes;
        std::vector<const char*> shown; // a field on each page, in page order
    };
    const FormCase cases[] = {
        {makeForm<TaxData_MB_Tax>,
         {"TaxForm_MB_Tax_tab1", "TaxForm_MB_Tax_tab2", "TaxForm_MB_Tax_tab3"},
         {"fld_base_amount", "fld_tuition", "fld_mb_tax"}},
        {makeForm<TaxData_MB_Credit>,
         {"TaxForm_MB_Credit_tab1", "TaxForm_MB_Credit_tab2", "TaxForm_MB_Credit_tab3", "TaxForm_MB_Credit_tab4",
          "TaxForm_MB_Credit_tab5"},
         {"fld_personal_credit", "fld_edu_credit", "fld_RenterTC", "fld_SeniorSchTaxRebate", "fld_mb_credit"}},
        {makeForm<TaxData_MB_428A>, {"TaxForm_MB_428A_tab1"}, {"fld_familyreduction"}},
        {makeForm<TaxData_MB_Sch2>, {"TaxForm_MB_Sch2_tab1"}, {"fld_result"}},
        {makeForm<TaxData_MB_Sch11>, {"TaxForm_MB_Sch11_tab1"}, {"fld_20"}},
        {makeForm<TaxData_T1241New>, {"TaxForm_T1241New_tab1"}, {"fld_currentclaim"}},
        {makeForm<TaxData_T1256New>, {"TaxForm_T1256New_tab1"}, {"fld_6085"}},
        {makeForm<TaxData_T1256_1>, {"TaxForm_T1256_1_tab1"}, {"fld_CurClaim"}},
        {makeForm<TaxData_T1256_2>, {"TaxForm_T1256_2_tab1"}, {"fld_NonRefCredit"}},
        {makeForm<TaxData_T1005>, {"TaxForm_T1005_tab1"}, {"fld_claim"}},
        {makeForm<TaxData_T1294>, {"TaxForm_T1294_tab1"}, {"fld_line4"}},
        {makeForm<CTaxData_T1299>, {"TaxForm_T1299_tab1"}, {"fld_credit"}},
    };
    for (const FormCase& c : cases) {
        std::unique_ptr<CTaxData_Form> form = c.make();
        SCOPED_TRACE(form->metaObject()->className());
        QWidget parent;
        std::list<BaseTaxPage*> pages;
        // A page already in the list stays first.
        auto* earlier = new BaseTaxPage(1, form.get(), &parent);
        pages.push_back(earlier);
        EXPECT_EQ(form->getUIPages(pages, &parent), 1);
        ASSERT_EQ(pages.size(), c.classes.size() + 1);
        EXPECT_EQ(pages.front(), earlier);
        pages.pop_front();
        size_t i = 0;
        for (BaseTaxPage* page : pages) {
            EXPECT_STREQ(page->metaObject()->className(), c.classes[i]);
            EXPECT_EQ(page->pageNumber(), int(i) + 1);
            EXPECT_EQ(page->parent(), &parent);
            EXPECT_TRUE(page->findChild<QWidget*>(QString::fromLatin1(c.shown[i]))) << c.shown[i];
            page->syncData();
            const auto bound = pagetest::expectEveryFieldWidgetBound(*page, mbFields(*form));
            EXPECT_FALSE(bound.empty());
            ++i;
        }
        // No field is shown on two pages.
        std::map<QString, int> shown;
        for (BaseTaxPage* page : pages)
            for (QWidget* w : page->findChildren<QWidget*>())
                if (w->objectName().startsWith(QLatin1String("fld_")))
                    ++shown[w->objectName()];
        for (const auto& s : shown)
            EXPECT_LE(s.second, 1) << s.first.toStdString();
    }
}

TEST(MBPages, EveryPageBindsEachWidgetToItsField)
{
    for (const PageCase& c : pageCases()) {
        std::unique_ptr<CTaxData_Form> form = c.make();
        Pages pages = pagesOf(*form);
        ASSERT_GT(pages.size(), size_t(c.page));
        BaseTaxPage& page = *pages[size_t(c.page)];
        SCOPED_TRACE(c.className);
        EXPECT_STREQ(page.metaObject()->className(), c.className);
        EXPECT_STREQ(page.metaObject()->superClass()->className(), "BaseTaxPage");
        EXPECT_EQ(page.windowTitle(), QString::fromLatin1(c.className));
        EXPECT_FALSE(page.autoFillBackground());

        pagetest::PageExpectation want;
        want.objectName = QString::fromLatin1(c.className);
        want.boundTo = exceptionsOf(*form);
        for (const char* copy : c.copies)
            want.shownOnly << QString::fromLatin1(copy);
        pagetest::checkPage(page, mbFields(*form), want);
        EXPECT_EQ(int(page.bindings().all().size()), c.bound);

        const std::map<QString, int> widgets = pagetest::classCounts(&page);
        EXPECT_EQ(countOf(widgets, "DoubleLineEdit"), c.amounts);
        EXPECT_EQ(countOf(widgets, "UnderlineLabel"), c.leaders);
        EXPECT_EQ(countOf(widgets, "QLabel"), c.labels);
        EXPECT_EQ(pagetest::countSpacers(page.layout()), c.spacers);
        for (auto* edit : page.findChildren<DoubleLineEdit*>())
            EXPECT_EQ(edit->minimumSize(), c.sized ? QSize(116, 25) : QSize(0, 0)) << edit->objectName().toStdString();
        for (auto* date : page.findChildren<QDateEdit*>())
            EXPECT_EQ(date->displayFormat(), QStringLiteral("yyyy/MM/dd"));

        // A copy is disabled and shows the field of the name without "_1", never
        // writing it.
        for (const char* copy : c.copies) {
            auto* edit = page.findChild<DoubleLineEdit*>(QString::fromLatin1(copy));
            ASSERT_TRUE(edit) << copy;
            EXPECT_FALSE(edit->isEnabled()) << copy;
            const PageBindings::Binding* b = page.bindings().find(edit);
            ASSERT_TRUE(b) << copy;
            auto* shown = dynamic_cast<CFloatField*>(b->field);
            ASSERT_TRUE(shown) << copy;
            *shown = 1234.5;
            page.GetDataFromDoc();
            EXPECT_EQ(edit->text(), QStringLiteral("1,234.50")) << copy;
        }
        // Line codes stand in black boxes (the address code of MB479 in a plain frame).
        for (auto* label : page.findChildren<QLabel*>()) {
            const QString text = label->text();
            if (text.size() >= 5 && text.left(5).toInt() >= 10000 && text.left(5).toInt() < 100000) {
                EXPECT_TRUE(!label->styleSheet().isEmpty() || label->frameShape() == QFrame::Box)
                    << text.toStdString() << " is a line code without its box";
            }
        }
        pagetest::expectOneEditPerKindReachesItsField(page);
    }
}

TEST(MBPages, AmountsAreEditableReadOnlyOrDisabledAsTheFormsAre)
{
    // Per page: the read-only amounts (calculated lines the user may still select) and the
    // disabled ones (display copies and lines that take neither typing nor focus).
    const std::map<std::string, std::pair<int, int>> states = {
        {"TaxForm_MB_Tax_tab1", {8, 3}},     {"TaxForm_MB_Tax_tab2", {14, 2}},    {"TaxForm_MB_Tax_tab3", {14, 1}},
        {"TaxForm_MB_428A_tab1", {0, 7}},    {"TaxForm_MB_Sch2_tab1", {5, 2}},    {"TaxForm_MB_Sch11_tab1", {18, 2}},
        {"TaxForm_T1241New_tab1", {0, 9}},   {"TaxForm_T1256New_tab1", {0, 7}},   {"TaxForm_T1256_1_tab1", {0, 5}},
        {"TaxForm_MB_Credit_tab1", {13, 1}}, {"TaxForm_MB_Credit_tab2", {7, 0}},  {"TaxForm_MB_Credit_tab3", {5, 0}},
        {"TaxForm_MB_Credit_tab4", {13, 2}}, {"TaxForm_MB_Credit_tab5", {16, 1}}, {"TaxForm_T1005_tab1", {0, 10}},
        {"TaxForm_T1256_2_tab1", {0, 15}},   {"TaxForm_T1294_tab1", {1, 0}},      {"TaxForm_T1299_tab1", {0, 5}},
    };
    ASSERT_EQ(states.size(), pageCases().size());
    for (const PageCase& c : pageCases()) {
        std::unique_ptr<CTaxData_Form> form = c.make();
        Pages pages = pagesOf(*form);
        const BaseTaxPage& page = *pages[size_t(c.page)];
        int readOnly = 0, disabled = 0;
        for (auto* edit : page.findChildren<DoubleLineEdit*>()) {
            if (!edit->isEnabled()) {
                ++disabled;
            } else if (edit->isReadOnly()) {
                ++readOnly;
            }
        }
        const auto it = states.find(c.className);
        ASSERT_NE(it, states.end()) << c.className;
        EXPECT_EQ(readOnly, it->second.first) << c.className;
        EXPECT_EQ(disabled, it->second.second) << c.className;
        // Each grid ends in one filler that takes the spare height, and no other spacer does.
        int grids = 0, fillers = 0;
        for (int i = 0; i < page.layout()->count(); ++i) {
            auto* grid = qobject_cast<QGridLayout*>(page.layout()->itemAt(i)->layout());
            if (!grid)
                continue;
            ++grids;
            for (int j = 0; j < grid->count(); ++j)
                if (QSpacerItem* spacer = grid->itemAt(j)->spacerItem())
                    fillers += spacer->sizePolicy().verticalPolicy() == QSizePolicy::Expanding ? 1 : 0;
        }
        EXPECT_GE(grids, 1) << c.className;
        EXPECT_EQ(fillers, grids) << c.className;
    }
}

TEST(MBPages, TextsStandAsTheFormsPrintThem)
{
    // Leading blanks, missing blanks and odd capitals are the forms' own.
    const std::map<std::string, std::vector<const char*>> texts = {
        {"TaxForm_MB_Tax_tab1",
         {"Line 2 minus line 3(cannot be negative)", "Basic personal amount (use Worksheet MB428)",
          "Add lines 9, 10, 13, 16, and 17.", "Result: (if negative, enter '0')", "58040", "58080+", "=>"}},
        {"TaxForm_MB_Tax_tab2", {" x 10.8% =", " x 17.4% =", "Add Lines 30 to 32", "58689", "58800=", "X 3%"}},
        {"TaxForm_MB_Tax_tab3", {" X 50% =", "Add lines 61 to 63.", "61794", "60920-", "Manitoba tax"}},
        {"TaxForm_MB_428A_tab1", {" X $2,752 =", " X 9% =", "S.I.Number", "Add lines 1 to 9."}},
        {"TaxForm_MB_Sch2_tab1",
         {"/ 10.8% =", "Enter the amount from line 58360 of his or her Form MB428.(maximum $1,000)", "59120-"}},
        {"TaxForm_MB_Sch11_tab1",
         {" X $120 =", " X $400 =", " line 32020 of your federal Schedule 11 (up to a maximum of 12 months)."}},
        {"TaxForm_T1241New_tab1",
         {"Enter the amount from line 80 of Form MB428,  Manitoba Tax, or, if you have to pay tax",
          "Enter this amount on line 60920 of Form MB428 or Form MB328MJ"}},
        {"TaxForm_T1256New_tab1", {"Part 1 - Manitoba community enterprise development(CED) tax credit"}},
        {"TaxForm_T1256_1_tab1", {"issued before Apr.7, 2021(max $202,500)", "2A"}},
        {"TaxForm_MB_Credit_tab3", {"Rental ", "61167 X", "825.00"}},
        {"TaxForm_MB_Credit_tab4", {" 40,000.00", " 1.00%", "61255 X"}},
        {"TaxForm_T1256_2_tab1", {" employment in Manitoba.", "67,500.00", "60940="}},
        {"TaxForm_T1294_tab1", {"Enter this amount on lie 61380 of your Form MB479, Manitoba Credits"}},
    };
    for (const PageCase& c : pageCases()) {
        const auto it = texts.find(c.className);
        if (it == texts.end())
            continue;
        std::unique_ptr<CTaxData_Form> form = c.make();
        Pages pages = pagesOf(*form);
        QStringList shown;
        for (auto* label : pages[size_t(c.page)]->findChildren<QLabel*>())
            shown << label->text();
        for (const char* text : it->second)
            EXPECT_TRUE(shown.contains(QString::fromUtf8(text))) << c.className << ": \"" << text << "\"";
    }
}

TEST(MBPages, OwnFieldsWithACopyLikeNameAreEntries)
{
    // Line 2 of MB428, line 30 and line 61 are fields of their own: bound to
    // themselves and written when typed into.
    TaxData_MB_Tax mb;
    Pages pages = pagesOf(mb);
    const std::pair<int, const char*> own[] = {{0, "fld_t1_260_1"}, {1, "fld_b4_58360_1"}, {2, "fld_nonref_credit_1"}};
    for (const auto& [index, name] : own) {
        auto* edit = pages[size_t(index)]->findChild<DoubleLineEdit*>(QString::fromLatin1(name));
        ASSERT_TRUE(edit) << name;
        const PageBindings::Binding* b = pages[size_t(index)]->bindings().find(edit);
        ASSERT_TRUE(b) << name;
        EXPECT_EQ(b->field->name(), CString(name));
    }
    pagetest::expectEditReachesField(*pages[0], QStringLiteral("fld_t1_260_1"), mb.fld_t1_260_1);
}

TEST(MBPages, RatesShowFourDecimalsAndCountsNone)
{
    TaxData_MB_Tax mb;
    Pages pages = pagesOf(mb);
    mb.fld_rate = 0.1275;
    mb.fld_nonref_rate = 0.108;
    for (auto& page : pages)
        page->GetDataFromDoc();
    EXPECT_EQ(pages[0]->findChild<DoubleLineEdit*>("fld_rate")->text(), QStringLiteral("0.1275"));
    EXPECT_EQ(pages[1]->findChild<DoubleLineEdit*>("fld_nonref_rate")->text(), QStringLiteral("0.1080"));
    EXPECT_EQ(pages[0]->findChild<DoubleLineEdit*>("fld_basic_inc")->text(), QStringLiteral("0.00"));

    TaxData_MB_428A a;
    Pages aPages = pagesOf(a);
    a.fld_60720 = 1.0;
    a.fld_60740 = 2.0;
    a.fld_60760 = 3.0;
    a.fld_60760_credit = 8256.0;
    aPages[0]->GetDataFromDoc();
    EXPECT_EQ(aPages[0]->findChild<DoubleLineEdit*>("fld_60720")->text(), QStringLiteral("1"));
    EXPECT_EQ(aPages[0]->findChild<DoubleLineEdit*>("fld_60740")->text(), QStringLiteral("2"));
    EXPECT_EQ(aPages[0]->findChild<DoubleLineEdit*>("fld_60760")->text(), QStringLiteral("3"));
    EXPECT_EQ(aPages[0]->findChild<DoubleLineEdit*>("fld_60760_credit")->text(), QStringLiteral("8,256.00"));
    // The chart's relationships take 40 characters, the insurance numbers 20, the
    // names any.
    EXPECT_EQ(aPages[0]->findChild<QLineEdit*>("fld_relation_1")->maxLength(), 40);
    EXPECT_EQ(aPages[0]->findChild<QLineEdit*>("fld_sin_5")->maxLength(), 20);
    EXPECT_EQ(aPages[0]->findChild<QLineEdit*>("fld_childname_3")->maxLength(), 32767);
}

TEST(MBPages, TheAssistanceAnswerIsAChoiceOfThree)
{
    TaxData_MB_Credit credit;
    QWidget parent;
    std::list<BaseTaxPage*> pages;
    credit.getUIPages(pages, &parent);
    ASSERT_EQ(pages.size(), 5u);
    BaseTaxPage* fourth = *std::next(pages.begin(), 3);
    credit.fld_61255_option = 2;
    fourth->syncData();
    auto* partYear = fourth->findChild<QRadioButton*>(QStringLiteral("fld_61255_option_2"));
    ASSERT_TRUE(partYear);
    EXPECT_TRUE(partYear->isChecked());
    // Choosing another answer writes it to the form.
    auto* none = fourth->findChild<QRadioButton*>(QStringLiteral("fld_61255_option_0"));
    ASSERT_TRUE(none);
    none->click();
    EXPECT_EQ(credit.fld_61255_option.value, 0);
}

TEST(MBPages, TheThreeAssistanceAnswersStoreZeroOneAndTwo)
{
    TaxData_MB_Credit credit;
    Pages pages = pagesOf(credit);
    BaseTaxPage& fourth = *pages[3];
    auto* group = fourth.findChild<QButtonGroup*>(QStringLiteral("fld_61255_option"));
    ASSERT_TRUE(group);
    ASSERT_EQ(group->buttons().size(), 3);
    int calcs = 0;
    QObject::connect(&fourth, &BaseTaxPage::signalCalc, &fourth, [&calcs] { ++calcs; });
    // Clicked in the order 2, 1, 0: each answer stores its number and asks for one calculation.
    for (int answer : {2, 1, 0}) {
        auto* button = fourth.findChild<QRadioButton*>(QStringLiteral("fld_61255_option_%1").arg(answer));
        ASSERT_TRUE(button) << answer;
        EXPECT_EQ(button->focusPolicy(), Qt::StrongFocus);
        EXPECT_EQ(group->id(button), answer);
        button->click();
        EXPECT_EQ(credit.fld_61255_option.value, answer);
    }
    EXPECT_EQ(calcs, 3);
    // A stored answer shows checked after a refresh.
    credit.fld_61255_option = 1;
    fourth.GetDataFromDoc();
    EXPECT_TRUE(fourth.findChild<QRadioButton*>(QStringLiteral("fld_61255_option_1"))->isChecked());
    EXPECT_EQ(calcs, 3);
}

TEST(MBPages, MB428LinesOpenTheirWorksheets)
{
    TaxData_MB_Tax mb;
    Pages pages = pagesOf(mb);
    BaseTaxPage* first = pages[0].get();
    BaseTaxPage* second = pages[1].get();
    const std::tuple<BaseTaxPage*, const char*, int> lineIds[]
        = {{first, "fld_age_amount", 58080},  {first, "fld_infirmdep_amount", 58200},
           {first, "fld_adoption", 58330},    {second, "fld_caregiver", 58400},
           {second, "fld_disability", 58440}, {second, "fld_disability_transfer", 58480},
           {second, "fld_5860", 58600}};
    for (const auto& [page, name, line] : lineIds) {
        auto* edit = page->findChild<DoubleLineEdit*>(QString::fromLatin1(name));
        ASSERT_TRUE(edit) << name;
        EXPECT_EQ(edit->lineId(), line) << name;
    }

    struct Single {
        BaseTaxPage* page;
        int line;
        const char* className;
    } singles[] = {{first, 58080, "WSAgeAmount_tab1"},
                   {first, 58330, "WSAdoptionExpense_tab1"},
                   {second, 58440, "WS58440_DisabilitySelf_tab1"},
                   {second, 58600, "WS58600_tab1"}};
    for (const Single& s : singles) {
        QString title = QStringLiteral("untouched");
        std::unique_ptr<PpgWizardPage> ws(s.page->getWorksheetEditDlg(s.line, 0, title));
        ASSERT_TRUE(ws) << s.line;
        EXPECT_STREQ(ws->metaObject()->className(), s.className);
        EXPECT_EQ(title, QStringLiteral("untouched"));
    }
    // The lines of one page per dependant, and a line without a worksheet, give
    // no single page.
    for (const auto& [page, line] :
         {std::pair<BaseTaxPage*, int>{first, 58200}, {second, 58400}, {second, 58480}, {first, 58160}}) {
        QString title = QStringLiteral("untouched");
        EXPECT_FALSE(page->getWorksheetEditDlg(line, 0, title)) << line;
    }

    QString title;
    // The infirm dependants on a list that already holds two pages: three more.
    std::list<PpgWizardPage*> group;
    for (int i = 0; i < 2; ++i)
        group.push_back(first->getWorksheetEditDlg(58080, 0, title));
    EXPECT_EQ(first->getWorksheetEditDlg(58200, 0, title, group), 5);
    EXPECT_EQ(group.size(), 5u);
    for (PpgWizardPage* p : group)
        delete p;
    // The single-page lines add nothing to a list.
    group.clear();
    for (const auto& [page, line] :
         {std::pair<BaseTaxPage*, int>{first, 58080}, {first, 58330}, {second, 58440}, {second, 58600}}) {
        EXPECT_EQ(page->getWorksheetEditDlg(line, 0, title, group), 0) << line;
        EXPECT_TRUE(group.empty());
    }
    // Three caregiver dependants and three disability transfers, each on a page
    // of its own.
    const std::pair<int, const char*> lists[]
        = {{58400, "WSCaregiverAmt_Dep"}, {58480, "WS58480_DisabilityDepTransfer_tab1"}};
    for (const auto& [line, className] : lists) {
        std::list<PpgWizardPage*> pagesOfLine;
        EXPECT_EQ(second->getWorksheetEditDlg(line, 0, title, pagesOfLine), 3) << line;
        ASSERT_EQ(pagesOfLine.size(), 3u);
        for (PpgWizardPage* p : pagesOfLine) {
            EXPECT_STREQ(p->metaObject()->className(), className);
            delete p;
        }
    }
}

TEST(MBPages, AdoptionHintOnlyWithoutSpouse)
{
    const QString hint = QStringLiteral("Please enter adoption expenses from federal field 31300.");
    for (bool spouse : {false, true}) {
        TaxData_MB_Tax mb;
        mb.m_bHasSpouse = spouse;
        TaxForm_MB_Tax_tab1 page(1, &mb, nullptr);
        page.syncData();
        auto* adoption = page.findChild<DoubleLineEdit*>("fld_adoption");
        ASSERT_TRUE(adoption);
        EXPECT_EQ(adoption->toolTip(), spouse ? QString() : hint) << spouse;
    }
}

TEST(MBPages, TheDisabilityClaimBoxIsTheWorksheetsFlag)
{
    TaxData_MB_Tax mb;
    Pages pages = pagesOf(mb);
    auto* box = pages[1]->findChild<StyledCheckBox*>("fld_5844_fld_ws5844_claim");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->focusPolicy(), Qt::StrongFocus);
    int calcs = 0;
    CField* asked = nullptr;
    QObject::connect(pages[1].get(), &BaseTaxPage::signalCalc, pages[1].get(), [&](CTaxData_Form*, CField* field) {
        ++calcs;
        asked = field;
    });
    ASSERT_FALSE(mb.fld_5844.fld_bClaim.value);
    box->click();
    EXPECT_TRUE(mb.fld_5844.fld_bClaim.value);
    EXPECT_EQ(calcs, 1);
    EXPECT_EQ(asked, &mb.fld_5844.fld_bClaim);
    // The worksheet's flag set by a calculation shows on the page without a
    // recalculation.
    mb.fld_5844.fld_bClaim = false;
    pages[1]->GetDataFromDoc();
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(calcs, 1);
}

TEST(MBPages, APageOverAFormOfAnotherClassBindsNothing)
{
    TaxData_MB_Sch11 other;
    other.fld_1 = 77.0;
    TaxForm_MB_Sch2_tab1 page(1, &other, nullptr);
    page.syncData();
    EXPECT_TRUE(page.bindings().all().empty());
    int calcs = 0;
    QObject::connect(&page, &BaseTaxPage::signalCalc, &page, [&calcs] { ++calcs; });
    auto* edit = page.findChild<DoubleLineEdit*>("fld_1");
    ASSERT_TRUE(edit);
    pagetest::typeInto(edit, QStringLiteral("500"));
    page.PutDataToDoc();
    EXPECT_EQ(calcs, 0);
    EXPECT_EQ(other.fld_1.value, 77.0);

    TaxData_MB_Sch2 notTax;
    TaxForm_MB_Tax_tab1 taxPage(1, &notTax, nullptr);
    taxPage.syncData();
    EXPECT_TRUE(taxPage.bindings().all().empty());
    QString title;
    EXPECT_EQ(taxPage.getWorksheetEditDlg(58080, 0, title), nullptr);
    std::list<PpgWizardPage*> group;
    EXPECT_EQ(taxPage.getWorksheetEditDlg(58200, 0, title, group), 0);
}

// A single full-year Manitoba resident aged 40 whose forms the province's manager makes and
// calculates after every edit typed on a page; every page shown is refreshed.
class MBPagesCalc : public ProvincePagesFixture<CMBTaxManager> {
protected:
    void TearDown() override
    {
        ProvincePagesFixture<CMBTaxManager>::TearDown();
        m_manager.FreeWizardData();
    }
};

TEST_F(MBPagesCalc, VentureCapitalClaimReachesMB428)
{
    // Taxable and net income 50,000: MB428 line 8 = 5,076 + 3,000 x 12.75% =
    // 5,458.50; credits 15,780 x 10.8% = 1,704.24 (line 57); lines 60 to 76 =
    // 5,458.50 - 1,704.24 = 3,754.26.
    income(50000.0);
    auto* mb = add<TaxData_MB_Tax>(FORM_MB_Tax);
    auto* t1256 = add<TaxData_T1256_1>(FORM_T1256_1);
    BaseTaxPage& mbPage3 = show(*mb, 2);
    BaseTaxPage& page = show(*t1256);
    type(page, "fld_60855", "300000");
    // Line 2 is held to 202,500; line 3 = 202,500; line 4 = min(202,500, 120,000)
    // = 120,000; line 5 = MB428 line 76 = 3,754.26; line 6 = 3,754.26; line 9 =
    // 202,500 - 3,754.26.
    const std::pair<const char*, const char*> lines[]
        = {{"fld_60855", "202,500.00"},     {"fld_totalcredit", "202,500.00"}, {"fld_maxallowance", "120,000.00"},
           {"fld_LineFrom428", "3,754.26"}, {"fld_CurClaim", "3,754.26"},      {"fld_line8", "202,500.00"},
           {"fld_line9", "3,754.26"},       {"fld_unused", "198,745.74"}};
    for (const auto& [name, text] : lines)
        EXPECT_EQ(shown(page, name), QString::fromLatin1(text)) << name;
    // MB428 line 77 takes the claim, and the Manitoba tax is nil.
    EXPECT_EQ(shown(mbPage3, "fld_60850"), QStringLiteral("3,754.26"));
    EXPECT_EQ(shown(mbPage3, "fld_mb_tax"), QStringLiteral("0.00"));
}

TEST_F(MBPagesCalc, DisabilityClaimBoxGivesTheAmountAndLowersTheTax)
{
    // Taxable and net income 50,000: line 8 = 5,458.50 (as above). Ticking the claim box on
    // page 2 claims the disability amount of 6,180: line 51 = 15,780 + 6,180 = 21,960; line 53 =
    // 21,960 x 10.8% = 2,371.68; line 82 = 5,458.50 - 2,371.68 = 3,086.82.
    income(50000.0);
    auto* mb = add<TaxData_MB_Tax>(FORM_MB_Tax);
    BaseTaxPage& page2 = show(*mb, 1);
    BaseTaxPage& page3 = *m_pages.back();
    recalculate();
    EXPECT_EQ(shown(page2, "fld_5884"), QStringLiteral("1,704.24"));
    EXPECT_EQ(shown(page3, "fld_mb_tax"), QStringLiteral("3,754.26"));

    auto* box = page2.findChild<StyledCheckBox*>("fld_5844_fld_ws5844_claim");
    ASSERT_TRUE(box);
    box->click();
    EXPECT_TRUE(mb->fld_5844.fld_bClaim.value);
    EXPECT_EQ(shown(page2, "fld_disability"), QStringLiteral("6,180.00"));
    EXPECT_EQ(shown(page2, "fld_5880"), QStringLiteral("21,960.00"));
    EXPECT_EQ(shown(page2, "fld_5884"), QStringLiteral("2,371.68"));
    EXPECT_EQ(shown(page3, "fld_mb_tax"), QStringLiteral("3,086.82"));
    // Clearing the box takes the amount back off.
    box->click();
    EXPECT_EQ(shown(page2, "fld_disability"), QStringLiteral("0.00"));
    EXPECT_EQ(shown(page3, "fld_mb_tax"), QStringLiteral("3,754.26"));
}
