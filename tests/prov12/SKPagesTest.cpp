// The Saskatchewan forms' pages: each form hands out its pages in order, each widget bound to
// the field of its name (the spouse amount base and the disability claim box to the form's
// unstored line and worksheet box); the layouts hold the lines of the forms; the SK428 lines
// open their worksheets or go to the schedules that supply them.
#include "BaseTaxPage.h"
#include "DependantInfoStruct.h"
#include "PageTestSupport.h"
#include "TaxData_SK_Credit.h"
#include "TaxData_SK_RC360.h"
#include "TaxData_SK_Sch11.h"
#include "TaxData_SK_Sch12.h"
#include "TaxData_SK_Sch2.h"
#include "TaxData_SK_Tax.h"
#include "TaxData_T1237New.h"
#include "TaxData_T1279.h"
#include "CT1ComboBox.h"
#include "DoubleLineEdit.h"
#include "MyEvent.h"
#include "PpgWizardPage.h"
#include "StyledCheckBox.h"
#include "StyledDateEdit.h"
#include "CWSBaseData.h"
#include "TaxForm_SK_Credit_tab1.h"
#include "TaxForm_SK_RC360_tab1.h"
#include "TaxForm_SK_Tax_tab1.h"
#include "TaxForm_SK_Tax_tab2.h"
#include "TaxForm_SK_Tax_tab3.h"
#include "TaxForm_T1237New_tab1.h"
#include "TaxForm_T1279_tab1.h"
#include <QComboBox>
#include <QDateEdit>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <vector>

namespace {

using pagetest::Pages;
using pagetest::pagesOf;

// The two widgets bound to something else than the field their name gives: the spouse amount
// base of line 11 (a line of SK428 never stored) and the disability claim box (the flag inside
// the form's disability worksheet).
std::map<QString, CField*> exceptionsOf(CTaxData_Form& form)
{
    std::map<QString, CField*> out;
    if (auto* sk = dynamic_cast<TaxData_SK_Tax*>(&form)) {
        out[QStringLiteral("fld_spouseamt_a")] = &sk->spouseBaseAmount;
        out[QStringLiteral("fld_5844_fld_ws5844_claim")] = &sk->fld_5844.fld_bClaim;
    }
    return out;
}

pagetest::FieldForName skFields(CTaxData_Form& form)
{
    const std::map<QString, CField*> exceptions = exceptionsOf(form);
    return [&form, exceptions](const QString& name) -> CField* {
        const auto it = exceptions.find(name);
        return it != exceptions.end() ? it->second : pagetest::fieldsOf(form)(name);
    };
}

template <typename T> std::unique_ptr<CTaxData_Form> makeForm() { return std::make_unique<T>(); }

// SK479 over a return with two dependants, so that each child list offers a choice.
std::unique_ptr<CTaxData_Form> makeCreditWithDependants()
{
    static DependantInfoStruct deps;
    if (deps.count() == 0) {
        deps.AllocData(2);
        deps.getDep(0)->fld_FirstName = "Ana";
        deps.getDep(0)->fld_DOB = QDate(2015, 1, 1);
        deps.getDep(1)->fld_FirstName = "Ben";
        deps.getDep(1)->fld_DOB = QDate(2017, 1, 1);
    }
    auto credit = std::make_unique<TaxData_SK_Credit>();
    credit->SetDepInfo(&deps);
    return credit;
}

struct PageCase {
    std::function<std::unique_ptr<CTaxData_Form>()> make;
    int page; // 0-based position in the form's page list
    const char* className;
    int bound;
    // The layout's DoubleLineEdit, UnderlineLabel and QLabel widgets and its spacer items.
    int amounts, leaders, labels, spacers;
    // Read-only amounts (calculated lines the user may select) and disabled ones.
    int readOnly, disabled;
    std::vector<const char*> copies; // disabled second displays of a field of the page
    bool framedCodes = false;        // line codes in framed labels instead of black boxes
    int dates = 0;                   // date entries, each opening a calendar
};

// The forms' layouts, counted from the forms line by line.
const std::vector<PageCase>& pageCases()
{
    static const std::vector<PageCase> cases = {
        {makeForm<TaxData_SK_Tax>, 0, "TaxForm_SK_Tax_tab1", 24, 23, 22, 46, 20, 12, 2,
         {"fld_spouse_amount_1", "fld_dep_amount_1"}},
        {makeForm<TaxData_SK_Tax>, 1, "TaxForm_SK_Tax_tab2", 44, 40, 34, 86, 57, 14, 3,
         {"fld_after_58357_1", "fld_5876_1", "fld_5896_1"}},
        {makeForm<TaxData_SK_Tax>, 2, "TaxForm_SK_Tax_tab3", 45, 29, 28, 65, 29, 13, 2,
         {"fld_after_6154_1", "fld_63557_1"}, false, 4},
        {makeForm<TaxData_SK_Sch2>, 0, "TaxForm_SK_Sch2_tab1", 18, 16, 15, 41, 26, 5, 2,
         {"fld_b4F59120_1", "fld_59120_1"}},
        {makeForm<TaxData_SK_Sch11>, 0, "TaxForm_SK_Sch11_tab1", 9, 9, 9, 19, 23, 8, 0, {}},
        {makeForm<TaxData_T1279>, 0, "TaxForm_T1279_tab1", 14, 13, 16, 33, 40, 7, 1, {"fld_63600_1"}, false, 1},
        {makeCreditWithDependants, 0, "TaxForm_SK_Credit_tab1", 32, 28, 5, 49, 38, 2, 6, {}},
        {makeForm<TaxData_SK_Sch12>, 0, "TaxForm_SK_Sch12_tab1", 128, 28, 6, 28, 47, 0, 3, {}, false, 24},
        {makeForm<TaxData_T1237New>, 0, "TaxForm_T1237New_tab1", 28, 28, 23, 70, 27, 0, 22,
         {"fld_eligible_1", "fld_28_1"}},
        {makeForm<TaxData_SK_RC360>, 0, "TaxForm_SK_RC360_tab1", 22, 19, 8, 56, 54, 0, 12, {"fld_7_1"}, true},
    };
    return cases;
}

int countOf(const std::map<QString, int>& widgets, const char* cls)
{
    const auto it = widgets.find(QString::fromLatin1(cls));
    return it == widgets.end() ? 0 : it->second;
}

// Stands for the return tab: keeps the events its pages send it.
class TabStandIn : public QWidget {
public:
    std::vector<std::pair<int, int>> events; // type, value

protected:
    bool event(QEvent* e) override
    {
        if (auto* my = dynamic_cast<MyEvent*>(e)) {
            events.emplace_back(int(e->type()), my->value());
            return true;
        }
        return QWidget::event(e);
    }
};

} // namespace

TEST(SKPages, EachFormHandsOutItsPagesBoundToItsFields)
{
    struct Case {
        std::unique_ptr<CTaxData_Form> form;
        std::vector<const char*> classes;
        std::vector<const char*> shown;
    };
    std::vector<Case> cases;
    cases.push_back({std::make_unique<TaxData_SK_Tax>(),
                     {"TaxForm_SK_Tax_tab1", "TaxForm_SK_Tax_tab2", "TaxForm_SK_Tax_tab3"},
                     {"fld_base_amount", "fld_6150", "fld_SK_tax"}});
    cases.push_back({std::make_unique<TaxData_SK_Credit>(), {"TaxForm_SK_Credit_tab1"}, {"fld_credit"}});
    cases.push_back({std::make_unique<TaxData_SK_Sch2>(), {"TaxForm_SK_Sch2_tab1"}, {"fld_result"}});
    cases.push_back({std::make_unique<TaxData_SK_Sch11>(), {"TaxForm_SK_Sch11_tab1"}, {"fld_16"}});
    cases.push_back({std::make_unique<TaxData_SK_Sch12>(), {"TaxForm_SK_Sch12_tab1"}, {"fld_Amount_24"}});
    cases.push_back({std::make_unique<TaxData_T1279>(), {"TaxForm_T1279_tab1"}, {"fld_63603"}});
    cases.push_back({std::make_unique<TaxData_T1237New>(), {"TaxForm_T1237New_tab1"}, {"fld_taxcredit"}});
    cases.push_back({std::make_unique<TaxData_SK_RC360>(), {"TaxForm_SK_RC360_tab1"}, {"fld_unused"}});
    for (Case& c : cases) {
        CTaxData_Form& form = *c.form;
        SCOPED_TRACE(form.metaObject()->className());
        const pagetest::FieldForName byName = pagetest::fieldsOf(form);
        auto* sk = qobject_cast<TaxData_SK_Tax*>(&form);
        const pagetest::FieldForName fieldFor = [&](const QString& name) -> CField* {
            if (sk && name == QLatin1String("fld_spouseamt_a"))
                return &sk->spouseBaseAmount;
            if (sk && name == QLatin1String("fld_5844_fld_ws5844_claim"))
                return &sk->fld_5844.fld_bClaim;
            return byName(name);
        };
        pagetest::expectPagesBound(form, c.classes, c.shown, fieldFor);
    }
}

TEST(SKPages, TheCreditPageOffersTheReturnsDependants)
{
    DependantInfoStruct deps;
    deps.AllocData(2);
    deps.getDep(0)->fld_FirstName = "Ana";
    deps.getDep(0)->fld_DOB = QDate(2015, 1, 1);
    deps.getDep(1)->fld_FirstName = "Ben";
    deps.getDep(1)->fld_DOB = QDate(2017, 1, 1);
    TaxData_SK_Credit credit;
    credit.SetDepInfo(&deps);
    credit.fld_idx_child_2 = 2;
    QWidget parent;
    std::list<BaseTaxPage*> pages;
    credit.getUIPages(pages, &parent);
    ASSERT_EQ(pages.size(), 1u);
    pages.front()->syncData();
    auto* second = pages.front()->findChild<QComboBox*>(QStringLiteral("fld_idx_child_2"));
    ASSERT_TRUE(second);
    ASSERT_EQ(second->count(), 3);
    EXPECT_EQ(second->itemText(2), QStringLiteral("Ben"));
    EXPECT_EQ(second->currentIndex(), 2);
}

TEST(SKPages, EveryPageBindsEachWidgetToItsField)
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
        pagetest::checkPage(page, skFields(*form), want);
        EXPECT_EQ(int(page.bindings().all().size()), c.bound);

        const std::map<QString, int> widgets = pagetest::classCounts(&page);
        EXPECT_EQ(countOf(widgets, "DoubleLineEdit"), c.amounts);
        EXPECT_EQ(countOf(widgets, "UnderlineLabel"), c.leaders);
        EXPECT_EQ(countOf(widgets, "QLabel"), c.labels);
        EXPECT_EQ(pagetest::countSpacers(page.layout()), c.spacers);
        int readOnly = 0, disabled = 0;
        for (auto* edit : page.findChildren<DoubleLineEdit*>()) {
            EXPECT_EQ(edit->minimumSize(), QSize(116, 25)) << edit->objectName().toStdString();
            disabled += edit->isEnabled() ? 0 : 1;
            readOnly += edit->isEnabled() && edit->isReadOnly() ? 1 : 0;
        }
        EXPECT_EQ(readOnly, c.readOnly);
        EXPECT_EQ(disabled, c.disabled);
        EXPECT_EQ(int(page.findChildren<QDateEdit*>().size()), c.dates);
        for (auto* date : page.findChildren<QDateEdit*>()) {
            EXPECT_EQ(date->displayFormat(), QStringLiteral("yyyy/MM/dd"));
            EXPECT_TRUE(date->calendarPopup()) << date->objectName().toStdString();
            EXPECT_EQ(date->focusPolicy(), Qt::StrongFocus);
        }
        // A copy is disabled and shows the field of the name without "_1", never writing it.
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
        // Line codes stand in black boxes (RC360's in framed labels, as the form prints them).
        for (auto* label : page.findChildren<QLabel*>()) {
            const int code = label->text().left(5).toInt();
            if (code >= 10000 && code < 100000 && !c.framedCodes) {
                EXPECT_EQ(label->styleSheet(), QStringLiteral("background: black; color: white"))
                    << label->text().toStdString();
            } else if (code >= 10000 && code < 100000) {
                EXPECT_EQ(label->frameShape(), QFrame::Box) << label->text().toStdString();
                EXPECT_TRUE(label->styleSheet().isEmpty()) << label->text().toStdString();
            }
        }
        pagetest::expectOneEditPerKindReachesItsField(page);
    }
}

TEST(SKPages, TextsStandAsTheFormsPrintThem)
{
    // Odd spellings, leading and trailing blanks are the forms' own.
    const std::map<std::string, std::vector<const char*>> texts = {
        {"TaxForm_SK_Tax_tab1", {" X $7,704 =", "58209", "58120+", "=>", "Basic personal amount (claim $19,491)"}},
        {"TaxForm_SK_Tax_tab2", {"58689", "58800=", "61500=", "X 3%", "10.5%", " x 14.5% =", "=>"}},
        {"TaxForm_SK_Tax_tab3", {"61499-", "63554", " X 50% =", "Saskatchewan tax", "Child's birthday"}},
        {"TaxForm_SK_Sch2_tab1", {"/ 10.5% =", "59120=", "Enter this amount on line 58640 of your Form SK428."}},
        {"TaxForm_SK_Sch11_tab1", {"--", "/ 10.5% =", "(Line 6 minus line 7)"}},
        {"TaxForm_T1279_tab1",
         {"Part 2 - Unused credit available ", "30%", "63600=",
          "in Part 4 orm T2203, Provincial and Territorial Taxes \u2013 Multiple Jurisdictions."}},
        {"TaxForm_SK_Credit_tab1", {"Fertility treatemt tax credit:", "eigible activities", "59800", "61268"}},
        {"TaxForm_SK_Sch12_tab1", {"$1000.00", "GST/HST No.", "Home renovation expenses"}},
        {"TaxForm_T1237New_tab1",
         {"Saskatchewan Farm and Small Business Capital Gains Tax Credit", "50%", "10.50%", "=>",
          "Enter this amount on line 61499 of your Form SK428 or Form SK428MJ in"}},
        {"TaxForm_SK_RC360_tab1",
         {"Saskatchewan Graduate Retention Program", "59700", "59780", "10%", "6 +", "13 =",
          "Part 2 - Unused credit available to carry forward"}},
    };
    for (const PageCase& c : pageCases()) {
        const auto it = texts.find(c.className);
        ASSERT_NE(it, texts.end()) << c.className;
        std::unique_ptr<CTaxData_Form> form = c.make();
        Pages pages = pagesOf(*form);
        QStringList shown;
        for (auto* label : pages[size_t(c.page)]->findChildren<QLabel*>())
            shown << label->text();
        for (const char* text : it->second)
            EXPECT_TRUE(shown.contains(QString::fromUtf8(text))) << c.className << ": \"" << text << "\"";
    }
}

TEST(SKPages, SK428LinesGoToTheSchedulesThatSupplyThem)
{
    TaxData_SK_Tax sk;
    TabStandIn tab;
    std::list<BaseTaxPage*> list;
    ASSERT_EQ(sk.getUIPages(list, &tab), 1);
    ASSERT_EQ(list.size(), 3u);
    Pages pages;
    for (BaseTaxPage* p : list)
        pages.emplace_back(p);
    BaseTaxPage& second = *pages[1];
    // A link the page already holds stays as it was.
    second.addLineLink(58560, 1, FORM_SK_Sch2, 0);
    second.syncData();
    const std::tuple<const char*, int, ENUMTYPE_FORM> links[] = {
        {"fld_58340", 58340, FORM_SK_Sch12}, {"fld_tuition", 58560, FORM_SK_Sch2}, {"fld_spouse_transfer", 58640, FORM_SK_Sch2}};
    for (const auto& [name, line, formType] : links) {
        const BaseTaxPage::LineLink* link = second.findLineLink(line);
        ASSERT_TRUE(link) << line;
        EXPECT_EQ(link->formType, formType) << line;
        auto* edit = second.findChild<DoubleLineEdit*>(QString::fromLatin1(name));
        ASSERT_TRUE(edit) << name;
        EXPECT_EQ(edit->lineId(), line);
        EXPECT_EQ(edit->toolTip(), second.getTooltip(line));
        EXPECT_FALSE(edit->toolTip().isEmpty()) << name;
    }
    EXPECT_EQ(second.lineLinks().size(), 3u);
    // A fresh page links 58560 to Schedule 11: forms 189, 83 and 82 as the manager numbers them.
    TaxForm_SK_Tax_tab2 fresh(2, &sk, &tab);
    fresh.syncData();
    ASSERT_TRUE(fresh.findLineLink(58560));
    EXPECT_EQ(int(fresh.findLineLink(58340)->formType), 189);
    EXPECT_EQ(int(fresh.findLineLink(58560)->formType), 83);
    EXPECT_EQ(int(fresh.findLineLink(58640)->formType), 82);
    EXPECT_EQ(fresh.findLineLink(58640)->kind, 0);
    EXPECT_EQ(fresh.findLineLink(58640)->flag, 1);

    // F2 on line 58340 asks the tab once for Schedule 12.
    auto* renovation = fresh.findChild<DoubleLineEdit*>(QStringLiteral("fld_58340"));
    QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    QCoreApplication::sendEvent(renovation, &f2);
    ASSERT_EQ(tab.events.size(), 1u);
    EXPECT_EQ(tab.events[0].first, BaseTaxPage::EventForwardEdit);
    EXPECT_EQ(tab.events[0].second, 189);
    // The worksheet lines carry their ids and no link.
    for (const auto& [name, line] : {std::pair<const char*, int>{"fld_caregiver", 58400}, {"fld_disability", 58440},
                                     {"fld_disability_transfer", 58480}}) {
        auto* edit = fresh.findChild<DoubleLineEdit*>(QString::fromLatin1(name));
        ASSERT_TRUE(edit) << name;
        EXPECT_EQ(edit->lineId(), line);
        EXPECT_FALSE(fresh.findLineLink(line)) << line;
    }
}

TEST(SKPages, SK428LinesOpenTheirWorksheets)
{
    TaxData_SK_Tax sk;
    Pages pages = pagesOf(sk);
    BaseTaxPage* first = pages[0].get();
    BaseTaxPage* second = pages[1].get();
    EXPECT_EQ(first->findChild<DoubleLineEdit*>("fld_age_amount")->lineId(), 58080);
    EXPECT_EQ(first->findChild<DoubleLineEdit*>("fld_infirmdep_amount")->lineId(), 58200);

    // Two requests for the age amount give two pages over the one worksheet.
    QString title = QStringLiteral("untouched");
    std::unique_ptr<PpgWizardPage> a(first->getWorksheetEditDlg(58080, 0, title));
    std::unique_ptr<PpgWizardPage> b(first->getWorksheetEditDlg(58080, 0, title));
    ASSERT_TRUE(a && b);
    EXPECT_NE(a.get(), b.get());
    EXPECT_STREQ(a->metaObject()->className(), "WSAgeAmount_tab1");
    EXPECT_EQ(a->worksheetData(), b->worksheetData());
    EXPECT_EQ(a->worksheetData(), &sk.fld_5808);
    EXPECT_EQ(title, QStringLiteral("untouched"));
    std::unique_ptr<PpgWizardPage> disability(second->getWorksheetEditDlg(58440, 0, title));
    ASSERT_TRUE(disability);
    EXPECT_STREQ(disability->metaObject()->className(), "WS58440_DisabilitySelf_tab1");
    EXPECT_EQ(disability->worksheetData(), &sk.fld_5844);
    // The lines of one page per dependant, and lines without a worksheet, give no single page.
    for (const auto& [page, line] : {std::pair<BaseTaxPage*, int>{first, 58200}, {second, 58400}, {second, 58480},
                                     {first, 58160}, {second, 58340}}) {
        EXPECT_FALSE(page->getWorksheetEditDlg(line, 0, title)) << line;
    }

    // The infirm dependants on a list that already holds two pages: three more, dependants 1 to 3.
    std::list<PpgWizardPage*> group;
    group.push_back(first->getWorksheetEditDlg(58080, 0, title));
    group.push_back(first->getWorksheetEditDlg(58080, 0, title));
    EXPECT_EQ(first->getWorksheetEditDlg(58200, 0, title, group), 5);
    ASSERT_EQ(group.size(), 5u);
    const std::vector<CWSBaseData*> infirm = {&sk.fld_5820_dep1, &sk.fld_5820_dep2, &sk.fld_5820_dep3};
    auto it = std::next(group.begin(), 2);
    for (CWSBaseData* sheet : infirm) {
        EXPECT_STREQ((*it)->metaObject()->className(), "WSInfirmDepAmt_Dep");
        EXPECT_EQ((*it)->worksheetData(), sheet);
        ++it;
    }
    for (PpgWizardPage* p : group)
        delete p;
    group.clear();
    // The single-page lines add nothing to a list.
    for (const auto& [page, line] : {std::pair<BaseTaxPage*, int>{first, 58080}, {second, 58440}, {second, 58340}}) {
        EXPECT_EQ(page->getWorksheetEditDlg(line, 0, title, group), 0) << line;
        EXPECT_TRUE(group.empty());
    }
    // Three caregivers and three disability transfers, each dependant on a page of its own.
    const std::tuple<int, const char*, std::vector<CWSBaseData*>> lists[] = {
        {58400, "WSCaregiverAmt_Dep", {&sk.fld_5840_dep1, &sk.fld_5840_dep2, &sk.fld_5840_dep3}},
        {58480, "WS58480_DisabilityDepTransfer_tab1", {&sk.fld_5848_dep1, &sk.fld_5848_dep2, &sk.fld_5848_dep3}}};
    for (const auto& [line, className, sheets] : lists) {
        std::list<PpgWizardPage*> pagesOfLine;
        EXPECT_EQ(second->getWorksheetEditDlg(line, 0, title, pagesOfLine), 3) << line;
        ASSERT_EQ(pagesOfLine.size(), 3u);
        size_t i = 0;
        for (PpgWizardPage* p : pagesOfLine) {
            EXPECT_STREQ(p->metaObject()->className(), className);
            EXPECT_EQ(p->worksheetData(), sheets[i++]);
            delete p;
        }
    }
    EXPECT_EQ(title, QStringLiteral("untouched"));
}

TEST(SKPages, TheDisabilityClaimBoxIsTheWorksheetsFlag)
{
    TaxData_SK_Tax sk;
    Pages pages = pagesOf(sk);
    auto* box = pages[1]->findChild<StyledCheckBox*>("fld_5844_fld_ws5844_claim");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->focusPolicy(), Qt::StrongFocus);
    int calcs = 0;
    CField* asked = nullptr;
    QObject::connect(pages[1].get(), &BaseTaxPage::signalCalc, pages[1].get(), [&](CTaxData_Form*, CField* field) {
        ++calcs;
        asked = field;
    });
    ASSERT_FALSE(sk.fld_5844.fld_bClaim.value);
    box->click();
    EXPECT_TRUE(sk.fld_5844.fld_bClaim.value);
    EXPECT_EQ(calcs, 1);
    EXPECT_EQ(asked, &sk.fld_5844.fld_bClaim);
    // The flag set back by a calculation shows on the page without a recalculation.
    sk.fld_5844.fld_bClaim = false;
    pages[1]->GetDataFromDoc();
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(calcs, 1);
}

TEST(SKPages, TheChildListsFillWithoutWritingOrAskingForACalculation)
{
    for (int dependants : {0, 2}) {
        SCOPED_TRACE(dependants);
        DependantInfoStruct deps;
        deps.AllocData(dependants);
        for (int i = 0; i < dependants; ++i) {
            deps.getDep(i)->fld_FirstName = i == 0 ? "Ana" : "Ben";
            deps.getDep(i)->fld_DOB = QDate(2015 + i, 1, 1);
        }
        TaxData_SK_Credit credit;
        credit.SetDepInfo(&deps);
        credit.fld_idx_child_1 = dependants;
        QWidget parent;
        std::list<BaseTaxPage*> list;
        credit.getUIPages(list, &parent);
        ASSERT_EQ(list.size(), 1u);
        std::unique_ptr<BaseTaxPage> owned(list.front());
        int calcs = 0;
        QObject::connect(owned.get(), &BaseTaxPage::signalCalc, owned.get(), [&calcs] { ++calcs; });
        owned->syncData();
        EXPECT_EQ(calcs, 0);
        for (int k = 1; k <= 4; ++k) {
            auto* list = owned->findChild<CT1ComboBox*>(QStringLiteral("fld_idx_child_%1").arg(k));
            ASSERT_TRUE(list) << k;
            EXPECT_EQ(list->count(), dependants + 1) << k;
            EXPECT_EQ(list->itemData(0).toInt(), 0);
            EXPECT_EQ(list->focusPolicy(), Qt::StrongFocus);
        }
        // The choice the form holds is shown and kept.
        EXPECT_EQ(credit.fld_idx_child_1.value, dependants);
        EXPECT_EQ(owned->findChild<CT1ComboBox*>(QStringLiteral("fld_idx_child_1"))->currentIndex(), dependants);
        EXPECT_EQ(credit.fld_idx_child_2.value, 0);
    }
}

TEST(SKPages, TheSyncButtonChartsTheDependentChildren)
{
    // Ana (2015) and Ben (2017) are children; Cal (2000) is 25 at the end of the year.
    DependantInfoStruct deps;
    deps.AllocData(3);
    const std::tuple<const char*, QDate> people[] = {
        {"Cal", QDate(2000, 3, 1)}, {"Ana", QDate(2015, 1, 1)}, {"Ben", QDate(2017, 5, 9)}};
    for (int i = 0; i < 3; ++i) {
        deps.getDep(i)->fld_FirstName = std::get<0>(people[i]);
        deps.getDep(i)->fld_DOB = std::get<1>(people[i]);
        deps.getDep(i)->fld_Relationship = DependantInfoStruct::kRelationshipChild;
    }
    TaxData_SK_Tax sk;
    sk.SetDepInfo(&deps);
    sk.fld_sin_1 = "046454286";
    Pages pages = pagesOf(sk);
    BaseTaxPage& third = *pages[2];
    int calcs = 0;
    CField* asked = &sk.fld_SK_tax;
    QObject::connect(&third, &BaseTaxPage::signalCalc, &third, [&](CTaxData_Form*, CField* field) {
        ++calcs;
        asked = field;
    });
    auto* sync = third.findChild<QPushButton*>(QStringLiteral("btnCOPY_DEP_INFO"));
    ASSERT_TRUE(sync);
    sync->click();
    EXPECT_EQ(calcs, 1);
    EXPECT_EQ(asked, nullptr);
    EXPECT_EQ(third.findChild<QLineEdit*>("fld_childname_1")->text(), QStringLiteral("Ana"));
    EXPECT_EQ(third.findChild<QLineEdit*>("fld_relation_1")->text(), QStringLiteral("Child"));
    EXPECT_EQ(third.findChild<QDateEdit*>("fld_date_1")->date(), QDate(2015, 1, 1));
    EXPECT_EQ(third.findChild<QLineEdit*>("fld_childname_2")->text(), QStringLiteral("Ben"));
    EXPECT_EQ(sk.fld_date_2.value, QDate(2017, 5, 9));
    EXPECT_TRUE(third.findChild<QLineEdit*>("fld_childname_3")->text().isEmpty());
    // The insurance number typed in a row stays.
    EXPECT_EQ(third.findChild<QLineEdit*>("fld_sin_1")->text(), QStringLiteral("046454286"));
}

TEST(SKPages, TheProgramTypeListsFillWithoutWritingOrAskingForACalculation)
{
    TaxData_SK_RC360 rc;
    rc.fld_5973 = 3;
    rc.fld_5976 = 9; // a value no item has
    QWidget parent;
    std::list<BaseTaxPage*> list;
    ASSERT_EQ(rc.getUIPages(list, &parent), 1);
    ASSERT_EQ(list.size(), 1u);
    std::unique_ptr<BaseTaxPage> page(list.front());
    const char* const names[] = {"fld_5970", "fld_5973", "fld_5976"};
    // Before the binding the lists are empty and take focus by Tab only.
    for (const char* name : names) {
        auto* types = page->findChild<CT1ComboBox*>(QString::fromLatin1(name));
        ASSERT_TRUE(types) << name;
        EXPECT_EQ(types->count(), 0) << name;
        EXPECT_EQ(types->focusPolicy(), Qt::TabFocus) << name;
    }
    int calcs = 0;
    QObject::connect(page.get(), &BaseTaxPage::signalCalc, page.get(), [&calcs] { ++calcs; });
    page->syncData();
    EXPECT_EQ(calcs, 0);
    for (const char* name : names) {
        auto* types = page->findChild<CT1ComboBox*>(QString::fromLatin1(name));
        // A blank for none, then the four program types.
        ASSERT_EQ(types->count(), 5) << name;
        for (int code = 0; code <= 4; ++code)
            EXPECT_EQ(types->itemData(code).toInt(), code) << name;
        EXPECT_EQ(types->focusPolicy(), Qt::StrongFocus) << name;
    }
    EXPECT_EQ(page->findChild<CT1ComboBox*>(QStringLiteral("fld_5973"))->currentIndex(), 3);
    // The form's choices stay as they were, the unknown one included.
    EXPECT_EQ(rc.fld_5970.value, 0);
    EXPECT_EQ(rc.fld_5973.value, 3);
    EXPECT_EQ(rc.fld_5976.value, 9);

    // Choosing a type writes it and asks for one recalculation.
    page->findChild<CT1ComboBox*>(QStringLiteral("fld_5970"))->setCurrentIndex(4);
    EXPECT_EQ(rc.fld_5970.value, 4);
    EXPECT_EQ(calcs, 1);
}

TEST(SKPages, LineSixOfRC360ShowsInBothColumns)
{
    TaxData_SK_RC360 rc;
    Pages pages = pagesOf(rc);
    auto* inner = pages[0]->findChild<DoubleLineEdit*>(QStringLiteral("fld_7"));
    auto* outer = pages[0]->findChild<DoubleLineEdit*>(QStringLiteral("fld_7_1"));
    ASSERT_TRUE(inner && outer);
    const PageBindings::Binding* b = pages[0]->bindings().find(outer);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->field, &rc.fld_7);
    // Type 2 (7680) against a maximum of 5000: 5000 x 10 % = 500 on line 6.
    for (const auto& [type, most, shown] : {std::tuple<int, double, const char*>{2, 5000.0, "500.00"},
                                            {4, 30000.0, "2,400.00"}, {0, 0.0, "0.00"}}) {
        rc.fld_5970 = type;
        rc.fld_5971 = most;
        rc.Calculate01();
        pages[0]->GetDataFromDoc();
        EXPECT_EQ(inner->text(), QString::fromLatin1(shown));
        EXPECT_EQ(outer->text(), inner->text());
        EXPECT_FALSE(inner->isEnabled());
        EXPECT_FALSE(outer->isEnabled());
    }
}

TEST(SKPages, T1237ShowsTheCalculatedLinesAndTheBracketsRate)
{
    // Taxable income 100000, Schedule 3 gains 20000, taxable capital gains 10000: line 12 = 10000
    // in both columns, line 17 the second bracket's 12.5 %, line 24 = 10000 x 10.5 % = 1050 in both
    // columns, the credit 11430.745 - 11230.745 = 200.
    TaxData_T1237New t;
    t.fld_t1_260 = 100000.0;
    t.fld_FromSch3 = 20000.0;
    t.fld_t1_127 = 10000.0;
    t.fld_30 = 11430.745;
    t.Calculate();
    Pages pages = pagesOf(t);
    auto shown = [&](const char* name) {
        auto* edit = pages[0]->findChild<DoubleLineEdit*>(QString::fromLatin1(name));
        EXPECT_TRUE(edit) << name;
        return edit ? edit->text() : QString();
    };
    EXPECT_EQ(shown("fld_eligible"), QStringLiteral("10,000.00"));
    EXPECT_EQ(shown("fld_eligible_1"), QStringLiteral("10,000.00"));
    EXPECT_EQ(shown("fld_rate"), QStringLiteral("0.1250"));
    EXPECT_EQ(shown("fld_28"), QStringLiteral("1,050.00"));
    EXPECT_EQ(shown("fld_28_1"), QStringLiteral("1,050.00"));
    EXPECT_EQ(shown("fld_taxcredit"), QStringLiteral("200.00"));
    // Tab runs through the six entries in the order of the lines: 2, 3, 4, 7, 8 and 17.
    QStringList entries;
    for (auto* edit : pages[0]->findChildren<DoubleLineEdit*>())
        if (edit->isEnabled())
            entries << edit->objectName();
    EXPECT_EQ(entries, (QStringList{"fld_FromSch3", "fld_L15T2017", "fld_B4Rate50", "fld_t1_127", "fld_t1_253",
                                    "fld_rate"}));
}

TEST(SKPages, APageOverAnotherFormBindsNothing)
{
    // Each page over a form that is not its own: no binding, no worksheet, no fault; the child
    // lists of SK479 and the program-type lists of RC360 stay empty.
    QWidget parent;
    TaxData_T1279 other;
    TaxForm_SK_Tax_tab1 first(1, &other, &parent);
    pagetest::expectNothingBoundOverAnotherForm(first, 58080, 58200);
    TaxForm_SK_Tax_tab2 second(2, &other, &parent);
    pagetest::expectNothingBoundOverAnotherForm(second, 58440, 58400);
    EXPECT_TRUE(second.lineLinks().empty());
    TaxData_SK_Tax sk;
    TaxForm_T1279_tab1 t1279(1, &sk, &parent);
    pagetest::expectNothingBoundOverAnotherForm(t1279, 58080, 58200);
    TaxForm_T1237New_tab1 t1237(1, &sk, &parent);
    pagetest::expectNothingBoundOverAnotherForm(t1237, 58080, 58200);
    TaxForm_SK_Credit_tab1 credit(1, &sk, &parent);
    pagetest::expectNothingBoundOverAnotherForm(credit, 58080, 58200);
    EXPECT_EQ(credit.findChild<CT1ComboBox*>(QStringLiteral("fld_idx_child_1"))->count(), 0);
    TaxForm_SK_RC360_tab1 rc360(1, &sk, &parent);
    pagetest::expectNothingBoundOverAnotherForm(rc360, 58080, 58200);
    EXPECT_EQ(rc360.findChild<CT1ComboBox*>(QStringLiteral("fld_5970"))->count(), 0);
    // Page 3's sync button over another form charts nothing and asks for nothing.
    TaxForm_SK_Tax_tab3 third(3, &other, &parent);
    pagetest::expectNothingBoundOverAnotherForm(third, 58080, 58200);
    int calcs = 0;
    QObject::connect(&third, &BaseTaxPage::signalCalc, &third, [&calcs] { ++calcs; });
    third.findChild<QPushButton*>(QStringLiteral("btnCOPY_DEP_INFO"))->click();
    EXPECT_EQ(calcs, 0);
}
