// The eleven RC381 pages and the RC383 page as the forms lay them out: sizes, every field box
// bound to its own field, the display copies ("_1") shown only, the elections and months of
// page 1, the decimals of the rates, the three entries of page 6 and the RC383 totals; a page
// made over another form, or over none, binds nothing.
#include "BaseTaxPage.h"
#include "DoubleLineEdit.h"
#include "PageTestSupport.h"
#include "TaxData_RC381.h"
#include "TaxData_RC383.h"
#include "TaxForm_RC381_tab1.h"
#include "TaxForm_RC381_tab6.h"
#include "TaxForm_RC383_tab1.h"
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace {

using Kind = PageBindings::Kind;

struct Shown {
    QWidget parent;
    std::list<BaseTaxPage*> pages;
    explicit Shown(CTaxData_Form& form)
    {
        form.getUIPages(pages, &parent);
        for (BaseTaxPage* p : pages)
            p->syncData();
    }
    ~Shown() { qDeleteAll(pages); }
    BaseTaxPage* page(int i) const { return *std::next(pages.begin(), i); }
    template <class W>
    W* widget(int i, const char* name) const
    {
        return page(i)->findChild<W*>(QLatin1String(name));
    }
};

std::set<QString> shownOnlyNames(const BaseTaxPage& page)
{
    std::set<QString> names;
    for (const PageBindings::Binding& b : page.bindings().all())
        if (b.kind == Kind::ShownAmount)
            names.insert(b.name);
    return names;
}

// The display copies: shown-only boxes whose names are no field of the form.
std::set<std::string> copiesOf(const BaseTaxPage& page, const CTaxData_Form& form)
{
    std::set<std::string> names;
    for (const QString& n : shownOnlyNames(page))
        if (!form.findField(CString(n)))
            names.insert(n.toStdString());
    return names;
}

// A copy box repeats a line the form has a field for; no field bears the copy's own name.
const std::set<std::string> kCopies[11] = {
    {},
    {},
    {},
    {"fld_TotalBasePayable_1", "fld_TotalEnhPaid_1", "fld_TotalEnhPayable_1", "fld_ExtraEnhPaid_1",
     "fld_Total2ndPaid_1", "fld_Total2ndPayable_1", "fld_Extra2ndPaid_1"},
    {"fld_Part3b_line77_1"},
    {"fld_Part3b_line84_1", "fld_Part3b_line92_1", "fld_Part4_line8_1", "fld_Part4_line11_1", "fld_Part4_line12_1"},
    {"fld_Part4_line31_1", "fld_Part4_line32_1", "fld_Part4_line39_1"},
    {"fld_Part4_line46_1", "fld_Part4_line47_1", "fld_Part4_line51_1", "fld_Part4_line52_1", "fld_Part4_line55_1",
     "fld_Part4_line68_1", "fld_Part4_line69_1"},
    {"fld_Part4_AdnCntrPayable_1"},
    {"fld_Part4_ln94_1", "fld_Part4_ln101_1", "fld_Part4_ln109_1"},
    {"fld_Part4_ln121_1", "fld_Part4_line125_1", "fld_Part4_line127_1", "fld_Part4_line131_1"},
};

// Amount boxes per page: the binding count of each page (copies included).
const int kBoxes[11] = {14, 30, 24, 30, 13, 39, 28, 35, 28, 22, 27};

} // namespace

TEST(RC381Pages, EachPageIsLaidOutAndBoundAsTheForm)
{
    TaxData_RC381 form;
    Shown shown(form);
    ASSERT_EQ(shown.pages.size(), 11u);
    int i = 0;
    for (BaseTaxPage* page : shown.pages) {
        SCOPED_TRACE(page->metaObject()->className());
        pagetest::PageExpectation want;
        want.objectName = QStringLiteral("TaxForm_RC381_tab%1").arg(i + 1);
        if (i == 0)
            want.size = QSize(635, 630);
        pagetest::checkPage(*page, pagetest::fieldsOf(form), want);
        EXPECT_EQ(copiesOf(*page, form), kCopies[i]);
        for (const std::string& copy : kCopies[i]) {
            auto* box = page->findChild<DoubleLineEdit*>(QString::fromStdString(copy));
            ASSERT_NE(box, nullptr) << copy;
            EXPECT_FALSE(box->isEnabled()) << copy;
        }
        EXPECT_EQ(page->findChildren<DoubleLineEdit*>().size(), kBoxes[i]);
        EXPECT_EQ(page->bindings().all().size() - (i == 0 ? 4u : 0u), size_t(kBoxes[i]));
        ++i;
    }
}

TEST(RC381Pages, OnlyTheUserLinesTakeTyping)
{
    TaxData_RC381 form;
    Shown shown(form);
    // Page 1 takes the months and lines A and B, page 6 its three earnings; every other box
    // shows what the form works out.
    const std::set<QString> typed = {"fld_CPT30_Month", "fld_CPT30_Month2", "fld_372",           "fld_374", "fld_A",
                                     "fld_B",           "fld_PensionSelfInc", "fld_373", "fld_399"};
    std::set<QString> editable;
    for (BaseTaxPage* page : shown.pages)
        for (DoubleLineEdit* box : page->findChildren<DoubleLineEdit*>())
            if (box->isEnabled() && !box->isReadOnly())
                editable.insert(box->objectName());
    EXPECT_EQ(editable, typed);
}

TEST(RC381Pages, ThePageOneElectionsAndTheOverwriteBoxes)
{
    TaxData_RC381 form;
    Shown shown(form);
    BaseTaxPage* page = shown.page(0);
    std::map<Kind, int> kinds;
    for (const PageBindings::Binding& b : page->bindings().all())
        ++kinds[b.kind];
    // Two answer groups, six month entries and eight maxima shown, two overwrite boxes.
    const std::map<Kind, int> expected = {{Kind::Choice, 2}, {Kind::Amount, 6}, {Kind::ShownAmount, 8}, {Kind::Check, 2}};
    EXPECT_EQ(kinds, expected);

    auto* cpt30 = page->findChild<QButtonGroup*>(QStringLiteral("fld_iCPT30Filed"));
    auto* sch8 = page->findChild<QButtonGroup*>(QStringLiteral("fld_iSch8Filed"));
    ASSERT_NE(cpt30, nullptr);
    ASSERT_NE(sch8, nullptr);
    // A new form has no answer chosen.
    EXPECT_EQ(cpt30->checkedId(), -1);
    EXPECT_EQ(sch8->checkedId(), -1);

    int calcs = 0;
    CTaxData_Form* calcForm = nullptr;
    QObject::connect(page, &BaseTaxPage::signalCalc, page, [&](CTaxData_Form* f, CField*) {
        ++calcs;
        calcForm = f;
    });
    shown.widget<QAbstractButton>(0, "fld_iCPT30Filed_2")->click();
    EXPECT_EQ(form.fld_iCPT30Filed.value, 2);
    shown.widget<QAbstractButton>(0, "fld_iSch8Filed_1")->click();
    EXPECT_EQ(form.fld_iSch8Filed.value, 1);
    // One answer at a time.
    shown.widget<QAbstractButton>(0, "fld_iCPT30Filed_0")->click();
    EXPECT_EQ(form.fld_iCPT30Filed.value, 0);
    EXPECT_FALSE(shown.widget<QAbstractButton>(0, "fld_iCPT30Filed_2")->isChecked());

    const int before = calcs;
    auto* overwriteA = shown.widget<QCheckBox>(0, "fld_overwrite_A");
    EXPECT_EQ(overwriteA->text(), QStringLiteral("overwrite"));
    EXPECT_EQ(overwriteA->focusPolicy(), Qt::StrongFocus);
    overwriteA->click();
    EXPECT_TRUE(form.fld_overwrite_A.value);
    EXPECT_EQ(calcs, before + 1);
    EXPECT_EQ(calcForm, &form);
}

TEST(RC381Pages, RatesShowFiveDecimalsAndMonthsNone)
{
    TaxData_RC381 form;
    Shown shown(form);
    struct Case {
        int page;
        const char* box;
        int decimals;
    };
    const Case cases[] = {{1, "fld_CPPRate", 5},     {6, "fld_Part4_line22", 5}, {0, "fld_CPT30_Month", 0},
                          {0, "fld_CPT30_Month2", 0}, {0, "fld_372", 0},          {0, "fld_374", 0},
                          {0, "fld_A", 0},            {0, "fld_B", 0},            {0, "fld_YMPE", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        auto* box = shown.widget<DoubleLineEdit>(c.page, c.box);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->m_decimals, c.decimals);
    }
    // The rate 40,000 / 60,000 shows as 0.66667.
    form.fld_CPPRate = 40000.0 / 60000.0;
    shown.page(1)->GetDataFromDoc();
    EXPECT_EQ(shown.widget<DoubleLineEdit>(1, "fld_CPPRate")->text(), QStringLiteral("0.66667"));
    form.fld_A = 7.0;
    shown.page(0)->GetDataFromDoc();
    EXPECT_EQ(shown.widget<DoubleLineEdit>(0, "fld_A")->text(), QStringLiteral("7"));
}

TEST(RC381Pages, PageSixTakesTheEarningsAndItsCopiesFollowTheirLines)
{
    TaxData_RC381 form;
    Shown shown(form);
    BaseTaxPage* page = shown.page(5);
    struct Typed {
        const char* box;
        CFloatField& field;
    };
    const Typed typed[] = {{"fld_PensionSelfInc", form.fld_PensionSelfInc}, {"fld_373", form.fld_373},
                           {"fld_399", form.fld_399}};
    for (const Typed& t : typed) {
        SCOPED_TRACE(t.box);
        pagetest::expectEditReachesField(*page, QLatin1String(t.box), t.field);
    }
    // A recalculation fills the lines; the refresh shows each copy as its line.
    form.fld_Part3b_line84 = 123.45;
    form.fld_Part3b_line92 = 67.0;
    form.fld_Part4_line8 = 1000.0;
    form.fld_Part4_line11 = 250.5;
    form.fld_Part4_line12 = 1250.5;
    page->GetDataFromDoc();
    for (const char* line : {"fld_Part3b_line84", "fld_Part3b_line92", "fld_Part4_line8", "fld_Part4_line11",
                             "fld_Part4_line12"}) {
        SCOPED_TRACE(line);
        const QString copy = QLatin1String(line) + QLatin1String("_1");
        EXPECT_EQ(page->findChild<DoubleLineEdit*>(copy)->text(), page->findChild<DoubleLineEdit*>(line)->text());
    }
    EXPECT_EQ(page->findChild<DoubleLineEdit*>(QStringLiteral("fld_Part4_line12_1"))->text(), QStringLiteral("1,250.50"));
}

TEST(RC381Pages, APageOverAnotherFormOrNoneBindsNothing)
{
    QWidget parent;
    TaxData_RC383 other;
    for (CTaxData_Form* form : {static_cast<CTaxData_Form*>(&other), static_cast<CTaxData_Form*>(nullptr)}) {
        TaxForm_RC381_tab1 first(1, form, &parent);
        first.syncData();
        EXPECT_TRUE(first.bindings().all().empty());
        TaxForm_RC381_tab6 sixth(6, form, &parent);
        sixth.syncData();
        EXPECT_TRUE(sixth.bindings().all().empty());
    }
    TaxData_RC381 rc381;
    TaxForm_RC383_tab1 rc383Page(1, &rc381, &parent);
    rc383Page.syncData();
    EXPECT_TRUE(rc383Page.bindings().all().empty());
}

TEST(RC383Page, TheTotalsFollowTheLinesAndTakeNoInput)
{
    TaxData_RC383 form;
    Shown shown(form);
    ASSERT_EQ(shown.pages.size(), 1u);
    BaseTaxPage* page = shown.page(0);
    pagetest::PageExpectation want;
    want.objectName = QStringLiteral("TaxForm_RC383_tab1");
    want.shownOnly = QStringList{QStringLiteral("fld_total"), QStringLiteral("fld_5882"), QStringLiteral("fld_TotalRepayment")};
    const auto kinds = pagetest::checkPage(*page, pagetest::fieldsOf(form), want);
    const std::map<Kind, int> expected = {{Kind::Amount, 6}, {Kind::ShownAmount, 3}};
    EXPECT_EQ(kinds, expected);

    struct Case {
        const char* first;
        const char* second;
        const char* total;
    };
    // 1,200 + 300 = 1,500 on each of lines 3, 6 and 9.
    const Case cases[] = {{"fld_5875", "fld_5881", "fld_total"},
                          {"fld_Line4", "fld_Line5", "fld_5882"},
                          {"fld_5883", "fld_5897", "fld_TotalRepayment"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        pagetest::typeInto(page->findChild<DoubleLineEdit*>(QLatin1String(c.first)), QStringLiteral("1200"));
        pagetest::typeInto(page->findChild<DoubleLineEdit*>(QLatin1String(c.second)), QStringLiteral("300"));
        form.Calculate01();
        page->GetDataFromDoc();
        auto* total = page->findChild<DoubleLineEdit*>(QLatin1String(c.total));
        EXPECT_EQ(total->text(), QStringLiteral("1,500.00"));
        EXPECT_FALSE(total->isEnabled());
        EXPECT_FALSE(total->isReadOnly());
    }
    // The identification is not on the page.
    for (const char* name : {"fld_Lastname", "fld_Firstname", "fld_SIN", "fld_overwrite_5875", "fld_overwrite_5881"})
        EXPECT_EQ(page->findChild<QWidget*>(QLatin1String(name)), nullptr) << name;
}
