// The British Columbia form pages: every form hands out its pages in order; every field widget
// is bound to its field (copies and calculated amounts shown only); the layouts hold the
// widgets of the forms; the BC428 lines open their worksheets; and edits typed on the pages go
// through the province's calculation and come back on the refreshed page.
#include "BCTestSupport.h"
#include "CTaxData_BC_T1014.h"
#include "CTaxData_BC_T1014_1.h"
#include "CTaxData_T1231.h"
#include "DoubleLineEdit.h"
#include "PageTestSupport.h"
#include "PpgWizardPage.h"
#include "ProvincePagesFixture.h"
#include "StyledCheckBox.h"
#include "TaxData_BC_Credit.h"
#include "TaxData_BC_Sch11.h"
#include "TaxData_BC_Sch12.h"
#include "TaxData_BC_Sch2.h"
#include "TaxData_BC_Tax.h"
#include "TaxData_T1014_2.h"
#include "TaxData_T1356.h"
#include "TaxData_T1New.h"
#include "TaxForm_BC_Sch2_tab1.h"
#include "WS58440_DisabilitySelf_tab1.h"
#include "WS58480_DisabilityDepTransfer_tab1.h"
#include "WS58600_tab1.h"
#include "WSAdoptionExpense_tab1.h"
#include "WSAgeAmount_tab1.h"
#include "WSInfirmDepAmt_Dep.h"
#include "WSInfirmDepAmt_SpouseDep.h"
#include "WSCaregiverAmt_Dep.h"
#include "WorksheetDialog.h"
#include "CWSCaregiverAmtData.h"
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QDateEdit>
#include <QLabel>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <vector>

namespace {

using pagetest::Pages;
using pagetest::pagesOf;

// The field a British Columbia widget name stands for: the field of that name, a copy's field
// ("_1"), and the three BC428 widgets that show an unnamed amount or a worksheet's flag.
pagetest::FieldForName bcFields(CTaxData_Form& form)
{
    return [&form](const QString& name) -> CField* {
        if (auto* bc = dynamic_cast<TaxData_BC_Tax*>(&form)) {
            if (name == QLatin1String("fld_11_a"))
                return &bc->m_spouseBase;
            if (name == QLatin1String("fld_app_rate"))
                return &bc->m_reductionRate;
            if (name == QLatin1String("fld_5844_fld_ws5844_claim"))
                return &bc->fld_5844.fld_bClaim;
        }
        return pagetest::fieldsOf(form)(name);
    };
}

struct Tally {
    int enabledAmounts = 0;  // editable or read-only
    int disabledAmounts = 0; // copies and display-only amounts
    int checks = 0;
    int texts = 0;
    int dates = 0;
    bool operator==(const Tally& o) const
    {
        return enabledAmounts == o.enabledAmounts && disabledAmounts == o.disabledAmounts && checks == o.checks &&
               texts == o.texts && dates == o.dates;
    }
};

std::ostream& operator<<(std::ostream& os, const Tally& t)
{
    return os << "{" << t.enabledAmounts << " amounts, " << t.disabledAmounts << " disabled, " << t.checks
              << " checks, " << t.texts << " texts, " << t.dates << " dates}";
}

Tally tallyOf(const BaseTaxPage& page)
{
    Tally t;
    for (const PageBindings::Binding& b : page.bindings().all()) {
        switch (b.kind) {
        case PageBindings::Kind::Amount:
        case PageBindings::Kind::ShownAmount:
            if (static_cast<QWidget*>(b.widget)->isEnabled())
                ++t.enabledAmounts;
            else
                ++t.disabledAmounts;
            break;
        case PageBindings::Kind::Check: ++t.checks; break;
        case PageBindings::Kind::Text:
        case PageBindings::Kind::ShownText: ++t.texts; break;
        case PageBindings::Kind::Date: ++t.dates; break;
        default: ADD_FAILURE() << "unexpected binding " << b.name.toStdString();
        }
    }
    return t;
}

struct PageCase {
    std::function<std::unique_ptr<CTaxData_Form>()> make;
    int page;       // 0-based position in the form's page list
    const char* className;
    Tally bound;
    // The widgets of the layout: DoubleLineEdit, UnderlineLabel, QLabel (zero: not counted).
    int amounts, leaders, labels;
    std::vector<const char*> copies; // disabled second displays of a field of the page
};

template <typename T> std::unique_ptr<CTaxData_Form> makeForm() { return std::make_unique<T>(); }

const std::vector<PageCase>& pageCases()
{
    // Counts of the forms' layouts; the binding tallies follow from them: read-only amounts are
    // enabled, copies and calculated display amounts disabled.
    static const std::vector<PageCase> cases = {
        {makeForm<TaxData_BC_Tax>, 0, "TaxForm_BC_Tax_tab1", {18, 2, 0, 0, 0}, 20, 19, 40,
         {"fld_spouse_amount_1", "fld_dep_amount_1"}},
        {makeForm<TaxData_BC_Tax>, 1, "TaxForm_BC_Tax_tab2", {35, 2, 2, 0, 0}, 37, 34, 81,
         {"fld_after_58305_1", "fld_5876_1"}},
        {makeForm<TaxData_BC_Tax>, 2, "TaxForm_BC_Tax_tab3", {34, 3, 0, 0, 0}, 37, 34, 76,
         {"fld_after_6154_1", "fld_before_tax_reduction_1", "fld_emp_inv_credit_1"}},
        {makeForm<TaxData_BC_Sch2>, 0, "TaxForm_BC_Sch2_tab1", {13, 2, 1, 0, 0}, 15, 13, 41,
         {"fld_b4F59120_1", "fld_59120_1"}},
        {makeForm<TaxData_BC_Sch11>, 0, "TaxForm_BC_Sch11_tab1", {19, 1, 0, 0, 0}, 20, 22, 47,
         {"fld_UnusedAmtClaimed_1"}},
        {makeForm<CTaxData_T1231>, 0, "TaxForm_T1231_tab1", {8, 9, 1, 0, 0}, 17, 17, 50, {"fld_16_1"}},
        {makeForm<TaxData_BC_Credit>, 0, "TaxForm_BC_Credit_tab1", {18, 4, 3, 0, 0}, 22, 12, 58, {}},
        {makeForm<TaxData_BC_Credit>, 1, "TaxForm_BC_Credit_tab2", {17, 4, 0, 3, 0}, 21, 20, 58,
         {"fld_after_F60488_1", "fld_vc_credit_1", "fld_after_F60546_1", "fld_AfterF60570_1"}},
        {makeForm<TaxData_BC_Credit>, 2, "TaxForm_BC_Credit_tab3", {13, 2, 0, 6, 0}, 15, 0, 0,
         {"fld_BeforeF60576_1", "fld_60576_1"}},
        {makeForm<TaxData_BC_Sch12>, 0, "TaxForm_BC_Sch12_tab1", {26, 3, 1, 75, 24}, 29, 6, 26, {}},
        {makeForm<CTaxData_BC_T1014_1>, 0, "TaxForm_BC_T1014_1_tab1", {4, 18, 1, 3, 0}, 22, 0, 0,
         {"fld_part3_amt1_1", "fld_part3_amt2_1", "fld_Part4Line15_1", "fld_part4_line19_1"}},
        {makeForm<CTaxData_BC_T1014>, 0, "TaxForm_BC_T1014_tab1", {6, 0, 4, 0, 0}, 6, 0, 0, {}},
        {makeForm<CTaxData_BC_T1014>, 1, "TaxForm_BC_T1014_tab2", {3, 6, 1, 0, 0}, 9, 0, 0, {}},
        {makeForm<TaxData_T1014_2>, 0, "TaxForm_T1014_2_tab1", {3, 17, 1, 3, 0}, 20, 0, 0,
         {"fld_part3_14_1", "fld_part3_17_1", "fld_EnhancedBasicTC_1", "fld_EnhancedCompletionTC_1"}},
        {makeForm<TaxData_T1356>, 0, "TaxForm_T1356_tab1", {19, 0, 0, 9, 7}, 19, 11, 38, {}},
    };
    return cases;
}

} // namespace

TEST(BCPages, EachFormHandsOutItsPagesInOrder)
{
    // A page already in the list stays first; the form's pages follow it, page 1 first.
    const std::vector<std::pair<std::function<std::unique_ptr<CTaxData_Form>()>, std::vector<const char*>>> forms = {
        {makeForm<TaxData_BC_Tax>, {"TaxForm_BC_Tax_tab1", "TaxForm_BC_Tax_tab2", "TaxForm_BC_Tax_tab3"}},
        {makeForm<TaxData_BC_Credit>, {"TaxForm_BC_Credit_tab1", "TaxForm_BC_Credit_tab2", "TaxForm_BC_Credit_tab3"}},
        {makeForm<CTaxData_BC_T1014>, {"TaxForm_BC_T1014_tab1", "TaxForm_BC_T1014_tab2"}},
        {makeForm<TaxData_BC_Sch2>, {"TaxForm_BC_Sch2_tab1"}},
        {makeForm<TaxData_BC_Sch11>, {"TaxForm_BC_Sch11_tab1"}},
        {makeForm<TaxData_BC_Sch12>, {"TaxForm_BC_Sch12_tab1"}},
        {makeForm<CTaxData_T1231>, {"TaxForm_T1231_tab1"}},
        {makeForm<CTaxData_BC_T1014_1>, {"TaxForm_BC_T1014_1_tab1"}},
        {makeForm<TaxData_T1014_2>, {"TaxForm_T1014_2_tab1"}},
        {makeForm<TaxData_T1356>, {"TaxForm_T1356_tab1"}},
    };
    for (const auto& [make, classes] : forms) {
        std::unique_ptr<CTaxData_Form> form = make();
        SCOPED_TRACE(form->metaObject()->className());
        QWidget parent;
        std::list<BaseTaxPage*> pages;
        auto* earlier = new BaseTaxPage(1, form.get(), &parent);
        pages.push_back(earlier);
        EXPECT_EQ(form->getUIPages(pages, &parent), 1);
        ASSERT_EQ(pages.size(), classes.size() + 1);
        EXPECT_EQ(pages.front(), earlier);
        pages.pop_front();
        int number = 0;
        for (BaseTaxPage* page : pages) {
            EXPECT_STREQ(page->metaObject()->className(), classes[size_t(number)]);
            EXPECT_EQ(page->pageNumber(), ++number);
            EXPECT_EQ(page->parent(), &parent);
        }
    }
}

TEST(BCPages, EveryPageBindsEachWidgetToItsField)
{
    for (const PageCase& c : pageCases()) {
        std::unique_ptr<CTaxData_Form> form = c.make();
        Pages pages = pagesOf(*form);
        ASSERT_GT(pages.size(), size_t(c.page));
        BaseTaxPage& page = *pages[size_t(c.page)];
        SCOPED_TRACE(c.className);
        EXPECT_STREQ(page.metaObject()->className(), c.className);
        EXPECT_STREQ(page.metaObject()->superClass()->className(), "BaseTaxPage");
        EXPECT_EQ(page.objectName(), QString::fromLatin1(c.className));
        EXPECT_EQ(page.windowTitle(), QString::fromLatin1(c.className));
        EXPECT_EQ(page.size(), QSize(735, 630));
        EXPECT_FALSE(page.autoFillBackground());

        pagetest::expectEveryFieldWidgetBound(page, bcFields(*form));
        EXPECT_EQ(tallyOf(page), c.bound);

        const std::map<QString, int> widgets = pagetest::classCounts(&page);
        auto count = [&widgets](const char* cls) {
            auto it = widgets.find(QString::fromLatin1(cls));
            return it == widgets.end() ? 0 : it->second;
        };
        EXPECT_EQ(count("DoubleLineEdit"), c.amounts);
        if (c.leaders) {
            EXPECT_EQ(count("UnderlineLabel"), c.leaders);
            EXPECT_EQ(count("QLabel"), c.labels);
        }
        for (auto* edit : page.findChildren<DoubleLineEdit*>())
            EXPECT_EQ(edit->minimumSize(), QSize(116, 25)) << edit->objectName().toStdString();

        // A copy is disabled and shows the field of the name without "_1", never writing it.
        for (const char* copy : c.copies) {
            auto* edit = page.findChild<DoubleLineEdit*>(QString::fromLatin1(copy));
            ASSERT_TRUE(edit) << copy;
            EXPECT_FALSE(edit->isEnabled()) << copy;
            const PageBindings::Binding* b = page.bindings().find(edit);
            ASSERT_TRUE(b) << copy;
            EXPECT_EQ(b->kind, PageBindings::Kind::ShownAmount) << copy;
            auto* shown = dynamic_cast<CFloatField*>(b->field);
            ASSERT_TRUE(shown) << copy;
            *shown = 1234.5;
            page.GetDataFromDoc();
            EXPECT_EQ(edit->text(), QStringLiteral("1,234.50")) << copy;
        }
        // Line codes stand in black boxes.
        for (auto* label : page.findChildren<QLabel*>()) {
            const QString text = label->text();
            if (text.size() >= 5 && text.left(5).toInt() >= 10000 && label->styleSheet().isEmpty()) {
                // Figures printed on the form ("64,764.00") are no codes.
                EXPECT_TRUE(text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('.')))
                    << text.toStdString() << " is a line code without its box";
            }
        }
    }
}

TEST(BCPages, RatesShowFourDecimalsAndMonthsNone)
{
    TaxData_BC_Tax bc;
    Pages pages = pagesOf(bc);
    // Line 5 (the bracket rate), line 55 (the credit rate) and line 77 (the reduction rate).
    bc.fld_rate = 0.0506;
    bc.fld_nonref_rate = 0.0506;
    bc.m_reductionRate = 0.0356;
    for (auto& page : pages)
        page->GetDataFromDoc();
    EXPECT_EQ(pages[0]->findChild<DoubleLineEdit*>("fld_rate")->text(), QStringLiteral("0.0506"));
    EXPECT_EQ(pages[1]->findChild<DoubleLineEdit*>("fld_nonref_rate")->text(), QStringLiteral("0.0506"));
    EXPECT_EQ(pages[2]->findChild<DoubleLineEdit*>("fld_app_rate")->text(), QStringLiteral("0.0356"));
    EXPECT_EQ(pages[2]->findChild<DoubleLineEdit*>("fld_6151")->text(), QStringLiteral("0.00"));

    TaxData_BC_Credit credit;
    Pages creditPages = pagesOf(credit);
    credit.fld_RentMonth_1 = 12.0;
    credit.fld_60575 = 12.0;
    creditPages[2]->GetDataFromDoc();
    EXPECT_EQ(creditPages[2]->findChild<DoubleLineEdit*>("fld_RentMonth_1")->text(), QStringLiteral("12"));
    EXPECT_EQ(creditPages[2]->findChild<DoubleLineEdit*>("fld_60575")->text(), QStringLiteral("12"));

    // The certificate numbers take nine digits at most; a supplier name 40 characters.
    auto* cert = creditPages[1]->findChild<QLineEdit*>("fld_60488");
    EXPECT_EQ(cert->maxLength(), 9);
    pagetest::typeInto(cert, QStringLiteral("12a345678901"));
    EXPECT_EQ(credit.fld_60488.value, CString("123456789"));
    TaxData_BC_Sch12 s12;
    Pages s12Pages = pagesOf(s12);
    EXPECT_EQ(s12Pages[0]->findChild<QLineEdit*>("fld_SupplierName_1")->maxLength(), 40);
    EXPECT_EQ(s12Pages[0]->findChild<QLineEdit*>("fld_GSTNumber_24")->maxLength(), 20);
    EXPECT_EQ(s12Pages[0]->findChild<QDateEdit*>("fld_date_12")->displayFormat(), QStringLiteral("yyyy/MM/dd"));
}

TEST(BCPages, BC428LinesOpenTheirWorksheets)
{
    TaxData_BC_Tax bc;
    Pages pages = pagesOf(bc);
    BaseTaxPage* first = pages[0].get();
    BaseTaxPage* second = pages[1].get();
    const std::tuple<BaseTaxPage*, const char*, int> lineIds[] = {{first, "fld_age_amount", 58080},
                                                                   {first, "fld_5817", 58175},
                                                                   {second, "fld_adoption", 58330},
                                                                   {second, "fld_disability", 58440},
                                                                   {second, "fld_disability_transfer", 58480},
                                                                   {second, "fld_5860", 58600}};
    for (const auto& [page, name, line] : lineIds) {
        auto* edit = page->findChild<DoubleLineEdit*>(QString::fromLatin1(name));
        ASSERT_TRUE(edit) << name;
        EXPECT_EQ(edit->lineId(), line) << name;
    }
    EXPECT_EQ(second->findChild<DoubleLineEdit*>("fld_adoption")->toolTip(),
              QStringLiteral("Please enter adoption expenses from federal field 31300."));

    // The single-page hook: the page of the line on the form's own worksheet data, the title set
    // where the form names one.
    struct Single {
        BaseTaxPage* page;
        int line;
        const char* className;
        QString title;
    } singles[] = {{first, 58080, "WSAgeAmount_tab1", QStringLiteral("BC Age Amount Details")},
                   {second, 58330, "WSAdoptionExpense_tab1", QStringLiteral("BC Adoption Amount Worksheet")},
                   {second, 58440, "WS58440_DisabilitySelf_tab1", QStringLiteral("untouched")},
                   {second, 58600, "WS58600_tab1", QStringLiteral("untouched")}};
    for (const Single& s : singles) {
        QString title = QStringLiteral("untouched");
        std::unique_ptr<PpgWizardPage> ws(s.page->getWorksheetEditDlg(s.line, 0, title));
        ASSERT_TRUE(ws) << s.line;
        EXPECT_STREQ(ws->metaObject()->className(), s.className);
        EXPECT_EQ(title, s.title) << s.line;
    }
    // A list line, a line of the other page or an unknown line gives no single page.
    for (const auto& [page, line] : {std::pair<BaseTaxPage*, int>{first, 58175}, {first, 58330},
                                     {second, 58480}, {first, 58040}}) {
        QString title = QStringLiteral("untouched");
        EXPECT_FALSE(page->getWorksheetEditDlg(line, 0, title)) << line;
        EXPECT_EQ(title, QStringLiteral("untouched"));
    }

    // The caregiver amount: the spouse or eligible dependant's slot, then three dependants; asked
    // again with the same list, four more.
    std::list<PpgWizardPage*> group;
    QString title = QStringLiteral("untouched");
    EXPECT_EQ(first->getWorksheetEditDlg(58175, 0, title, group), 4);
    const char* caregiverClasses[] = {"WSInfirmDepAmt_SpouseDep", "WSInfirmDepAmt_Dep", "WSInfirmDepAmt_Dep",
                                      "WSInfirmDepAmt_Dep"};
    int i = 0;
    for (PpgWizardPage* p : group)
        EXPECT_STREQ(p->metaObject()->className(), caregiverClasses[i++]);
    EXPECT_EQ(first->getWorksheetEditDlg(58175, 0, title, group), 8);
    EXPECT_EQ(first->getWorksheetEditDlg(58080, 0, title, group), 8);
    EXPECT_EQ(title, QStringLiteral("untouched"));
    for (PpgWizardPage* p : group)
        delete p;
    group.clear();

    // The disability transfers: five dependants, ten when asked twice.
    EXPECT_EQ(second->getWorksheetEditDlg(58480, 0, title, group), 5);
    for (PpgWizardPage* p : group)
        EXPECT_STREQ(p->metaObject()->className(), "WS58480_DisabilityDepTransfer_tab1");
    EXPECT_EQ(second->getWorksheetEditDlg(58480, 0, title, group), 10);
    for (int line : {58330, 58440, 58600})
        EXPECT_EQ(second->getWorksheetEditDlg(line, 0, title, group), 10) << line;
    for (PpgWizardPage* p : group)
        delete p;
}

TEST(BCPages, APageOverAFormOfAnotherClassBindsNothing)
{
    TaxData_BC_Sch11 other;
    other.fld_1 = 77.0;
    TaxForm_BC_Sch2_tab1 page(1, &other, nullptr);
    page.syncData();
    EXPECT_TRUE(page.bindings().all().empty());
    int calcs = 0;
    QObject::connect(&page, &BaseTaxPage::signalCalc, &page, [&calcs] { ++calcs; });
    auto* edit = page.findChild<DoubleLineEdit*>("fld_2");
    ASSERT_TRUE(edit);
    EXPECT_TRUE(edit->text().isEmpty());
    pagetest::typeInto(edit, QStringLiteral("500"));
    page.PutDataToDoc();
    EXPECT_EQ(calcs, 0);
    EXPECT_EQ(other.fld_1.value, 77.0);
    QString title;
    EXPECT_EQ(page.getWorksheetEditDlg(58080, 0, title), nullptr);
}

// A single full-year British Columbia resident aged 40 whose forms the province's manager makes
// and calculates after every edit typed on a page; every page shown is refreshed.
class BCPagesCalc : public ProvincePagesFixture<CBCTaxManager> {
protected:
    // The logging credit goes first, as the driver calls it.
    void recalculate() override
    {
        m_manager.CalcLoggingCredit(&m_t1);
        ProvincePagesFixture<CBCTaxManager>::recalculate();
    }
};

TEST_F(BCPagesCalc, T1231ClaimCarrybackAndCarryForward)
{
    // Taxable and net income 50,000: BC428 line 8 = 49,279 x 5.06% + 721 x 7.7% = 2,493.52 +
    // 55.52 = 2,549.04; credits 12,932 x 5.06% = 654.36; no tax reduction (net income above
    // 40,807): line 85 = 1,894.68. An ESOP credit of 94.68 (line 86) leaves line 89 at 1,800.00.
    m_t1.fld_260 = 50000.0;
    m_t1.fld_236 = 50000.0;
    auto* bc = add<TaxData_BC_Tax>(FORM_BC_Tax);
    auto* t1231 = add<CTaxData_T1231>(FORM_T1231);
    BaseTaxPage& bcPage3 = show(*bc, 2);
    type(bcPage3, "fld_6045", "94.68");
    ASSERT_NEAR(bc->fld_after_emp_inv_credit.value, 1800.0, 0.005);

    BaseTaxPage& page = show(*t1231);
    type(page, "fld_1", "10000");
    type(page, "fld_5", "500");
    // Line 3 = 10,000 x 20% = 2,000 = line 4; line 6 = 2,000 + 500 = 2,500; line 7 = BC428 line
    // 89 = 1,800; line 8 = min(2,500, 1,800) = 1,800 = line 9 ("overwrite" clear) = line 11;
    // line 10 = line 6 = 2,500; line 12 = 2,500 - 1,800 = 700.
    const std::pair<const char*, const char*> first[] = {
        {"fld_68800", "2,000.00"}, {"fld_4", "2,000.00"},  {"fld_6", "2,500.00"},  {"fld_7", "1,800.00"},
        {"fld_8", "1,800.00"},     {"fld_9", "1,800.00"},  {"fld_10", "2,500.00"}, {"fld_11", "1,800.00"},
        {"fld_12", "700.00"}};
    for (const auto& [name, text] : first)
        EXPECT_EQ(shown(page, name), QString::fromLatin1(text)) << name;
    // BC428 line 90 takes the claim.
    EXPECT_EQ(shown(bcPage3, "fld_6881"), QStringLiteral("1,800.00"));

    type(page, "fld_68820", "500");
    type(page, "fld_68830", "400");
    type(page, "fld_68840", "100");
    // Line 13 = 500; line 14 = min(400, 700 - 500) = 200; line 15 = min(100, 700 - 700) = 0;
    // line 16 = 700 (both boxes); line 17 = 700 - 700 = 0.
    const std::pair<const char*, const char*> second[] = {{"fld_68820", "500.00"}, {"fld_68830", "200.00"},
                                                          {"fld_68840", "0.00"},   {"fld_16", "700.00"},
                                                          {"fld_16_1", "700.00"},  {"fld_17", "0.00"}};
    for (const auto& [name, text] : second)
        EXPECT_EQ(shown(page, name), QString::fromLatin1(text)) << name;

    // A value typed into a line the calculation sets shows the calculated amount again.
    type(page, "fld_68800", "99");
    EXPECT_EQ(shown(page, "fld_68800"), QStringLiteral("2,000.00"));
    type(page, "fld_7", "5000");
    EXPECT_EQ(shown(page, "fld_7"), QStringLiteral("1,800.00"));
}

TEST_F(BCPagesCalc, Schedule12CapsTheExpensesAndLeavesWhatOthersClaim)
{
    // A British Columbia return always holds BC479, which takes the schedule's result.
    add<TaxData_BC_Credit>(FORM_BC_Credit);
    auto* s12 = add<TaxData_BC_Sch12>(FORM_BC_Sch12);
    BaseTaxPage& page = show(*s12);
    type(page, "fld_Amount_1", "7000");
    type(page, "fld_Amount_2", "5000");
    type(page, "fld_AmtGovAssistant", "1000");
    // Line 1 = 7,000 + 5,000 = 12,000; line 3 = min(12,000 - 1,000, 10,000) = 10,000.
    EXPECT_EQ(shown(page, "fld_TotalAmount"), QStringLiteral("12,000.00"));
    EXPECT_EQ(shown(page, "fld_3"), QStringLiteral("10,000.00"));
    type(page, "fld_4", "10500");
    // Line 5 = max(10,000 - 10,500, 0) = 0.
    EXPECT_EQ(shown(page, "fld_RenoExpense"), QStringLiteral("0.00"));
}

TEST_F(BCPagesCalc, TrainingCreditWorksheetsCapTheBasicCredit)
{
    add<TaxData_BC_Credit>(FORM_BC_Credit);
    auto* t1014_1 = add<CTaxData_BC_T1014_1>(FORM_BC_T1014_1);
    BaseTaxPage& employer = show(*t1014_1);
    type(employer, "fld_part2_salary", "25000");
    // Line 7 = min(25,000 x 20%, 4,000) = 4,000, carried to line 1.
    EXPECT_EQ(shown(employer, "fld_6347_1"), QStringLiteral("4,000.00"));
    EXPECT_EQ(shown(employer, "fld_6347"), QStringLiteral("4,000.00"));

    auto* t1014_2 = add<TaxData_T1014_2>(FORM_T1014_2);
    BaseTaxPage& shipbuilding = show(*t1014_2);
    type(shipbuilding, "fld_part2_Salary", "30000");
    // Line 7 = min(30,000 x 20%, 5,250) = 5,250, carried to line 1.
    EXPECT_EQ(shown(shipbuilding, "fld_part2_10"), QStringLiteral("5,250.00"));
    EXPECT_EQ(shown(shipbuilding, "fld_BasicTC"), QStringLiteral("5,250.00"));
}

TEST_F(BCPagesCalc, BC428KeepsTheQualifyingGiftsAndRefillsWhatItCalculates)
{
    m_t1.fld_260 = 30000.0;
    m_t1.fld_236 = 30000.0;
    auto* bc = add<TaxData_BC_Tax>(FORM_BC_Tax);
    BaseTaxPage& page2 = show(*bc, 1);
    type(page2, "fld_5898a", "1000");
    // The gift stays; line 59 = 1,000 x 25% = 250.
    EXPECT_EQ(shown(page2, "fld_5898a"), QStringLiteral("1,000.00"));
    EXPECT_EQ(shown(page2, "fld_5898"), QStringLiteral("250.00"));
    // The pension amount comes from the return (none here): a typed amount goes.
    type(page2, "fld_pension_inc", "700");
    EXPECT_EQ(shown(page2, "fld_pension_inc"), QStringLiteral("0.00"));
    // Line 77 shows the reduction rate once calculated.
    BaseTaxPage& page3 = *m_pages[2];
    EXPECT_EQ(shown(page3, "fld_app_rate"), QStringLiteral("0.0356"));
}

TEST_F(BCPagesCalc, TuitionTransferredFromAChildGoesThroughItsWorksheet)
{
    auto* bc = add<TaxData_BC_Tax>(FORM_BC_Tax);
    BaseTaxPage& page2 = show(*bc, 1);
    auto* line43 = page2.findChild<DoubleLineEdit*>("fld_5860");
    ASSERT_TRUE(line43);
    bool opened = false;
    pagetest::whenDialogShows([&](WorksheetDialog* d) {
        opened = true;
        ASSERT_EQ(d->pages().size(), 1u);
        EXPECT_STREQ(d->pages().front()->metaObject()->className(), "WS58600_tab1");
        EXPECT_EQ(d->pages().front()->worksheetData(), &bc->fld_ws_58600);
        auto* designated = d->pages().front()->findChild<DoubleLineEdit*>("fld_Designated");
        ASSERT_TRUE(designated);
        pagetest::typeInto(designated, QStringLiteral("6000"));
        d->accept();
    });
    // F2 on line 43 asks for its worksheet, as the user does.
    QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    QCoreApplication::sendEvent(line43, &f2);
    EXPECT_TRUE(opened);
    // A full-year resident: the claim is min(6,000, 5,000 x 365/365) = 5,000.
    EXPECT_EQ(bc->fld_ws_58600.fld_Designated.value, 6000.0);
    EXPECT_EQ(shown(page2, "fld_5860"), QStringLiteral("5,000.00"));
}

TEST(BCPages, TheCaregiverWorksheetPageShowsItsDependantAndWhatItWorksOut)
{
    TaxData_BC_Tax bc;
    DependantInfoStruct deps;
    deps.AllocData(2);
    deps.getDep(1)->fld_FirstName = CString("Ada");
    bc.SetDepInfo(&deps);
    CWSCaregiverAmtData data;
    data.SetDepInfo(&deps);
    // What the worksheet worked out for the dependant in row 2: a 5,000 maximum less the net
    // income above the threshold, 20,000 - 19,000 = 1,000, leaves 4,000.
    data.fld_DepIndex = 2;
    data.SetParameter(5000.0, 19000.0);
    data.fld_DepNetIncome = 20000.0;
    data.fld_Excess = 1000.0;
    data.fld_Result = 4000.0;
    WSCaregiverAmt_Dep page(&data, &bc, nullptr);
    page.syncData();
    auto* who = page.findChild<QComboBox*>("fld_DepIndex");
    ASSERT_TRUE(who);
    EXPECT_EQ(who->currentText(), QStringLiteral("Ada"));
    auto* amount = page.findChild<DoubleLineEdit*>("fld_Result");
    ASSERT_TRUE(amount);
    EXPECT_TRUE(amount->isReadOnly());
    EXPECT_EQ(amount->text(), QStringLiteral("4,000.00"));
    EXPECT_TRUE(page.findChild<DoubleLineEdit*>("fld_Excess")->isReadOnly());
    bc.SetDepInfo(nullptr);
}
