// The farming statement (T2042) and AgriStability (T1163) pages: every widget bound once to its
// field with the forms' counts, copies shown only and own "_1" fields edited, province lists
// filled before binding, masks, lengths, choices numbered by their suffixes, rates with four
// decimals, and calculated cells refilled by the statement's calculation.
#include "CT1ComboBox.h"
#include "DoubleLineEdit.h"
#include "PageTestSupport.h"
#include "T1PageTestSupport.h"
#include "TaxData_T1163New.h"
#include "TaxData_T2042New.h"
#include <QButtonGroup>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace {

struct Tally {
    int enabledAmounts = 0; // editable or read-only
    int disabledAmounts = 0;
    int texts = 0;
    int checks = 0;
    int dates = 0;
    int lists = 0;
    int choices = 0;
    bool operator==(const Tally& o) const
    {
        return enabledAmounts == o.enabledAmounts && disabledAmounts == o.disabledAmounts && texts == o.texts &&
               checks == o.checks && dates == o.dates && lists == o.lists && choices == o.choices;
    }
};

std::ostream& operator<<(std::ostream& os, const Tally& t)
{
    return os << "{amounts " << t.enabledAmounts << ", disabled " << t.disabledAmounts << ", texts " << t.texts
              << ", checks " << t.checks << ", dates " << t.dates << ", lists " << t.lists << ", choices "
              << t.choices << "}";
}

Tally tallyOf(const BaseTaxPage& page)
{
    Tally t;
    for (const PageBindings::Binding& b : page.bindings().all()) {
        switch (b.kind) {
        case PageBindings::Kind::Amount:
        case PageBindings::Kind::ShownAmount:
            (static_cast<QWidget*>(b.widget)->isEnabled() ? t.enabledAmounts : t.disabledAmounts)++;
            break;
        case PageBindings::Kind::Text:
        case PageBindings::Kind::ShownText: ++t.texts; break;
        case PageBindings::Kind::Check: ++t.checks; break;
        case PageBindings::Kind::Date: ++t.dates; break;
        case PageBindings::Kind::List: ++t.lists; break;
        case PageBindings::Kind::Choice: ++t.choices; break;
        default: ADD_FAILURE() << "unexpected binding " << b.name.toStdString();
        }
    }
    return t;
}

template <class Form> struct Statement {
    Statement()
    {
        form.getUIPages(pages, &tab);
        for (BaseTaxPage* p : pages) {
            p->syncData();
            // Every edit recalculates the statement and refreshes its pages, as the return tab does.
            QObject::connect(p, &BaseTaxPage::signalCalc, p, [this] {
                form.Calculate01();
                for (BaseTaxPage* shown : pages)
                    shown->GetDataFromDoc();
            });
        }
    }
    BaseTaxPage* page(int number) const { return *std::next(pages.begin(), number - 1); }
    Form form;
    TabStandIn tab;
    std::list<BaseTaxPage*> pages;
};

template <class W> W* widget(BaseTaxPage* page, const char* name)
{
    auto* w = page->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

} // namespace

TEST(FarmingPages, EveryPageBindsItsWidgetsWithTheFormsCounts)
{
    Statement<TaxData_T2042New> farm;
    Statement<TaxData_T1163New> agri;
    struct Case {
        BaseTaxPage* page;
        const CTaxData_Form* form;
        const char* className;
        Tally expected;
        int bindings;
    };
    // Amounts, disabled amounts, texts, checks, dates, lists, choices, as the forms count them.
    const Case cases[] = {
        {farm.page(1), &farm.form, "TaxForm_T2042New_tab1", {41, 0, 18, 3, 2, 1, 1}, 66},
        {farm.page(2), &farm.form, "TaxForm_T2042New_tab2", {46, 2, 2, 1, 0, 0, 0}, 51},
        {farm.page(3), &farm.form, "TaxForm_T2042New_tab3", {34, 0, 21, 3, 0, 4, 0}, 62},
        {farm.page(4), &farm.form, "TaxForm_T2042New_CCA01", {362, 0, 12, 54, 0, 0, 0}, 428},
        {farm.page(5), &farm.form, "TaxForm_T2042New_CCA02", {82, 0, 32, 0, 0, 0, 1}, 115},
        {agri.page(1), &agri.form, "TaxForm_T1163New_tab1", {1, 0, 18, 2, 0, 2, 3}, 26},
        {agri.page(2), &agri.form, "TaxForm_T1163New_tab2", {49, 2, 66, 3, 2, 0, 2}, 124},
        {agri.page(3), &agri.form, "TaxForm_T1163New_tab3", {74, 0, 42, 0, 0, 0, 0}, 116},
        {agri.page(4), &agri.form, "TaxForm_T1163New_tab4", {30, 1, 37, 2, 0, 0, 0}, 70},
        {agri.page(5), &agri.form, "TaxForm_T1163New_CCA01", {374, 3, 15, 54, 0, 0, 0}, 446},
        {agri.page(6), &agri.form, "TaxForm_T1163New_CCA02", {93, 4, 35, 0, 0, 0, 1}, 133},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        EXPECT_STREQ(c.page->metaObject()->className(), c.className);
        EXPECT_EQ(c.page->windowTitle(), QString::fromLatin1(c.className));
        EXPECT_EQ(c.page->size(), QSize(735, 630));
        pagetest::expectEveryFieldWidgetBound(*c.page, pagetest::fieldsOf(*c.form));
        EXPECT_EQ(tallyOf(*c.page), c.expected);
        EXPECT_EQ(int(c.page->bindings().all().size()), c.bindings);
        for (auto* edit : c.page->findChildren<DoubleLineEdit*>())
            EXPECT_EQ(edit->minimumSize(), QSize(116, 25)) << edit->objectName().toStdString();
    }
    // T1163 page 4: 70 widgets over 69 fields (amount B is shown twice).
    std::set<const CField*> fields;
    for (const PageBindings::Binding& b : agri.page(4)->bindings().all())
        fields.insert(b.field);
    EXPECT_EQ(fields.size(), 69u);
}

TEST(FarmingPages, CopiesShowTheirLineAndOwnUnderscoreOneFieldsAreBoundToThemselves)
{
    Statement<TaxData_T2042New> farm;
    Statement<TaxData_T1163New> agri;
    struct Copy {
        BaseTaxPage* page;
        CTaxData_Form* form;
        const char* copy;
        const char* line;
    };
    const Copy copies[] = {{farm.page(2), &farm.form, "fld_expense_total_1", "fld_expense_total"},
                           {farm.page(2), &farm.form, "fld_after_9974_1", "fld_after_9974"},
                           {agri.page(2), &agri.form, "fld_9950_1", "fld_9950"},
                           {agri.page(2), &agri.form, "fld_total_B_1", "fld_total_B"},
                           {agri.page(4), &agri.form, "fld_9942_after_1", "fld_9942_after"}};
    for (const Copy& c : copies) {
        SCOPED_TRACE(c.copy);
        auto* edit = widget<DoubleLineEdit>(c.page, c.copy);
        ASSERT_TRUE(edit);
        EXPECT_FALSE(edit->isEnabled());
        auto* line = dynamic_cast<CFloatField*>(c.form->findField(CString(c.line)));
        ASSERT_TRUE(line);
        const PageBindings::Binding* b = c.page->bindings().find(edit);
        ASSERT_TRUE(b);
        EXPECT_EQ(b->kind, PageBindings::Kind::ShownAmount);
        EXPECT_EQ(b->field, line);
        // Shown after a refresh; putting the page back writes nothing through the copy.
        *line = 1234.5;
        c.page->GetDataFromDoc();
        EXPECT_EQ(edit->text(), QStringLiteral("1,234.50"));
        edit->setText(QStringLiteral("99"));
        c.page->PutDataToDoc();
        EXPECT_EQ(line->value, 1234.5);
    }
    // Fields of their own that the calculation keeps equal to another line.
    const std::pair<BaseTaxPage*, const char*> own[] = {{agri.page(3), "fld_9960_1"},  {agri.page(3), "fld_total_D_1"},
                                                        {agri.page(3), "fld_total_E_1"}, {agri.page(4), "fld_9959_1"},
                                                        {agri.page(4), "fld_9968_1"}};
    for (const auto& [page, name] : own) {
        SCOPED_TRACE(name);
        auto* edit = widget<DoubleLineEdit>(page, name);
        ASSERT_TRUE(edit);
        const PageBindings::Binding* b = page->bindings().find(edit);
        ASSERT_TRUE(b);
        EXPECT_EQ(b->field, agri.form.findField(CString(name)));
        EXPECT_NE(b->field, agri.form.findField(CString(QString::fromLatin1(name).chopped(2))));
    }
    // Total C typed on page 3 (120 + 30 of purchases) comes back in its own summary field.
    widget<QLineEdit>(agri.page(3), "fld_qualifypur_2")->setFocus();
    pagetest::typeInto(widget<QLineEdit>(agri.page(3), "fld_qualifypur_2"), QStringLiteral("120"));
    pagetest::typeInto(widget<QLineEdit>(agri.page(3), "fld_qualifypur_3"), QStringLiteral("30"));
    EXPECT_EQ(widget<QLineEdit>(agri.page(3), "fld_9960_1")->text(), QStringLiteral("150.00"));
}

TEST(FarmingPages, ProvinceListsAreFilledBeforeTheyAreBound)
{
    TaxData_T2042New farm;
    TaxData_T1163New agri;
    for (CTaxData_Form* form : std::initializer_list<CTaxData_Form*>{&farm, &agri}) {
        TabStandIn tab;
        std::list<BaseTaxPage*> pages;
        form->getUIPages(pages, &tab);
        int lists = 0;
        for (BaseTaxPage* page : pages) {
            int calcs = 0;
            QObject::connect(page, &BaseTaxPage::signalCalc, page, [&calcs] { ++calcs; });
            std::vector<int> before;
            for (auto* list : page->findChildren<CT1ComboBox*>())
                before.push_back(static_cast<CIntField*>(form->findField(CString(list->objectName())))->value);
            page->syncData();
            EXPECT_EQ(calcs, 0) << page->metaObject()->className();
            size_t i = 0;
            for (auto* list : page->findChildren<CT1ComboBox*>()) {
                ++lists;
                // The thirteen provinces and territories.
                EXPECT_EQ(list->count(), 13) << list->objectName().toStdString();
                EXPECT_EQ(list->focusPolicy(), Qt::StrongFocus);
                EXPECT_EQ(static_cast<CIntField*>(form->findField(CString(list->objectName())))->value, before[i++]);
            }
        }
        // Farming: the farm's province and four partners; T1163: the contact and the farmstead.
        EXPECT_EQ(lists, form == &farm ? 5 : 2);
    }
}

TEST(FarmingPages, MasksLengthsChoicesAndRates)
{
    Statement<TaxData_T1163New> agri;
    // A phone number takes digits only and shows them in the mask.
    auto* phone = widget<QLineEdit>(agri.page(1), "fld_telephone");
    pagetest::typeInto(phone, QStringLiteral("6135551234"));
    EXPECT_EQ(phone->text(), QStringLiteral("(613)-5551234"));
    EXPECT_EQ(agri.form.fld_telephone.value, CString("(613)-5551234"));
    auto* fax = widget<QLineEdit>(agri.page(1), "fld_fax");
    pagetest::typeInto(fax, QStringLiteral("61a3x5"));
    EXPECT_EQ(fax->text(), QStringLiteral("(613)-5"));

    // The yes/no questions store 0 for "Yes" and 1 for "No".
    widget<QRadioButton>(agri.page(1), "fld_CompleteCycle_1")->click();
    EXPECT_EQ(agri.form.fld_CompleteCycle.value, 1);
    widget<QRadioButton>(agri.page(1), "fld_CompleteCycle_0")->click();
    EXPECT_EQ(agri.form.fld_CompleteCycle.value, 0);
    Statement<TaxData_T2042New> farm;
    widget<QRadioButton>(farm.page(5), "fld_elect_105_1")->click();
    EXPECT_EQ(static_cast<CIntField*>(farm.form.findField("fld_elect_105"))->value, 1);
    widget<QRadioButton>(farm.page(1), "fld_accountmethod_1")->click();
    EXPECT_EQ(static_cast<CIntField*>(farm.form.findField("fld_accountmethod"))->value, 1);

    // A year stops at four characters and a month of disposition at three.
    auto* year = widget<QLineEdit>(farm.page(4), "fld_year_1");
    pagetest::typeInto(year, QStringLiteral("19655"));
    EXPECT_EQ(year->text(), QStringLiteral("1965"));
    auto* month = widget<QLineEdit>(farm.page(4), "fld_month_disposition_1");
    pagetest::typeInto(month, QStringLiteral("June"));
    EXPECT_EQ(month->text(), QStringLiteral("Jun"));

    // The 22 rates of the farming CCA page show four decimals; a class number shows the default.
    int rates = 0;
    for (auto* edit : farm.page(4)->findChildren<DoubleLineEdit*>()) {
        const QString name = edit->objectName();
        if (name.startsWith(QLatin1String("fld_a_Rate_")) || name.startsWith(QLatin1String("fld_rate_"))) {
            ++rates;
            EXPECT_EQ(edit->m_decimals, 4) << name.toStdString();
        } else {
            EXPECT_EQ(edit->m_decimals, 2) << name.toStdString();
        }
    }
    EXPECT_EQ(rates, 22);
    static_cast<CFloatField*>(farm.form.findField("fld_rate_2"))->value = 12.5;
    farm.page(4)->GetDataFromDoc();
    EXPECT_EQ(widget<QLineEdit>(farm.page(4), "fld_rate_2")->text(), QStringLiteral("12.5000"));
}

TEST(FarmingPages, ACalculatedCellTypedIntoShowsTheCalculationAgain)
{
    Statement<TaxData_T1163New> agri;
    BaseTaxPage* areas = agri.page(6);
    pagetest::typeInto(widget<QLineEdit>(areas, "fld_areaC_total_1"), QStringLiteral("1000"));
    pagetest::typeInto(widget<QLineEdit>(areas, "fld_areaC_personal_1"), QStringLiteral("200"));
    // Business part = 1,000 - 200 = 800; a typed 5,000 goes at the next recalculation.
    pagetest::typeInto(widget<QLineEdit>(areas, "fld_areaC_business_1"), QStringLiteral("5000"));
    EXPECT_EQ(widget<QLineEdit>(areas, "fld_areaC_business_1")->text(), QStringLiteral("800.00"));
    EXPECT_EQ(widget<QLineEdit>(areas, "fld_9925")->text(), QStringLiteral("800.00"));
    // The EPOP percentages add up under the table: 30 + 12.5 = 42.5.
    pagetest::typeInto(widget<QLineEdit>(areas, "fld_epop_pcnt_1"), QStringLiteral("30"));
    pagetest::typeInto(widget<QLineEdit>(areas, "fld_epop_pcnt_2"), QStringLiteral("12.5"));
    EXPECT_EQ(widget<QLineEdit>(areas, "fld_epop_pcnt_total")->text(), QStringLiteral("42.5000"));
}
