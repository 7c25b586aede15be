// Every field widget of the six return-form pages is bound exactly once, to the form field of
// its own name (a "_1" mirror to the field it mirrors); an edit writes its field and starts one
// recalculation; a refresh shows a changed field.
#include "T1PageTestSupport.h"
#include <QAbstractButton>
#include <QButtonGroup>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <set>

namespace {

using Kind = PageBindings::Kind;

struct PageCase {
    const char* page;
    int amounts, shown, texts, checks, choices, lists, dates;
};

// Bindings by kind. Totals the layout makes read-only are bound display-only, with the mirrors
// and the lines the slips or other forms fill: on Total Income 6 slip lines, 14 lines of other
// forms and total income, which leaves its 21 income lines to type into.
const PageCase kPages[] = {
    {"TaxForm_T1New_tab1", 8, 0, 18, 13, 9, 3, 10},
    {"TaxForm_T1New_tab2", 21, 28, 1, 2, 0, 0, 0},
    {"TaxForm_T1New_tab3", 30, 13, 2, 0, 0, 0, 0},
    {"TaxForm_T1New_Sch1_NonRefCredit", 7, 22, 0, 1, 0, 0, 0},
    {"TaxForm_T1New_Sch1_FedTax", 37, 34, 0, 3, 0, 0, 0},
    {"TaxForm_T1New_tab4", 17, 10, 7, 1, 2, 0, 0},
};

const std::set<QString> kMirrors = {"fld_net_selfinc_1", "fld_147_1", "fld_233_1",   "fld_257_1",
                                    "fld_482_1",         "fld_484_1", "fld_b4_31400_1", "fld_332_1",
                                    "fld_b4_429_1",      "fld_41600_1"};

// The generic first page belongs to the provinces without a page of their own; the other
// pages are the same for every resident return.
int jurisdictionShowing(const char* page)
{
    return QString(page) == "TaxForm_T1New_tab1" ? PROV_MB : PROV_ON;
}

BaseTaxPage* pageNamed(const T1Pages& all, const char* name)
{
    for (BaseTaxPage* p : all.pages) {
        if (p->objectName() == name)
            return p;
    }
    return nullptr;
}

class T1PageBindingTest : public ::testing::TestWithParam<PageCase> {};

TEST_P(T1PageBindingTest, EveryFieldWidgetIsBoundOnceToItsField)
{
    T1Pages all(jurisdictionShowing(GetParam().page));
    BaseTaxPage* page = pageNamed(all, GetParam().page);
    ASSERT_NE(page, nullptr);
    const PageBindings& b = page->bindings();

    int fieldWidgets = 0;
    for (QObject* o : page->findChildren<QObject*>()) {
        const QString name = o->objectName();
        if (!name.startsWith("fld_") || qobject_cast<QRadioButton*>(o))
            continue;  // a choice's buttons belong to their group
        ++fieldWidgets;
        const PageBindings::Binding* found = b.find(o);
        ASSERT_NE(found, nullptr) << name.toStdString() << " is not bound";
        EXPECT_EQ(found->name, name);

        CField* expected = all.t1.findField(CString(name));
        if (name == "fld_ws_31600_fld_ws316_claim") {
            expected = &all.t1.fld_ws_31600.fld_ws316_claim;
        } else if (kMirrors.count(name)) {
            EXPECT_EQ(expected, nullptr) << name.toStdString();
            expected = all.t1.findField(CString(name.chopped(2)));
            EXPECT_EQ(found->kind, Kind::ShownAmount) << name.toStdString();
            EXPECT_FALSE(static_cast<QWidget*>(o)->isEnabled()) << name.toStdString();
        }
        ASSERT_NE(expected, nullptr) << name.toStdString() << " names no field";
        EXPECT_EQ(found->field, expected) << name.toStdString();
    }
    // No other widget is bound.
    EXPECT_EQ(b.all().size(), size_t(fieldWidgets));

    std::map<Kind, int> kinds;
    for (const auto& binding : b.all())
        ++kinds[binding.kind];
    const PageCase& c = GetParam();
    EXPECT_EQ(kinds[Kind::Amount], c.amounts);
    EXPECT_EQ(kinds[Kind::ShownAmount], c.shown);
    EXPECT_EQ(kinds[Kind::Text], c.texts);
    EXPECT_EQ(kinds[Kind::ShownText], 0);
    EXPECT_EQ(kinds[Kind::Check], c.checks);
    EXPECT_EQ(kinds[Kind::Choice], c.choices);
    EXPECT_EQ(kinds[Kind::List], c.lists);
    EXPECT_EQ(kinds[Kind::Date], c.dates);
}

TEST_P(T1PageBindingTest, ChoiceButtonsCarryIdsInSuffixOrder)
{
    T1Pages all(jurisdictionShowing(GetParam().page));
    BaseTaxPage* page = pageNamed(all, GetParam().page);
    for (QButtonGroup* g : page->findChildren<QButtonGroup*>()) {
        const QList<QAbstractButton*> buttons = g->buttons();
        for (QAbstractButton* button : buttons) {
            const QString suffix = button->objectName().mid(g->objectName().size() + 1);
            EXPECT_EQ(button->objectName().left(g->objectName().size()), g->objectName());
            EXPECT_EQ(g->id(button), suffix.toInt()) << button->objectName().toStdString();
        }
        // An unanswered choice shows no button chosen.
        EXPECT_EQ(g->checkedButton(), nullptr) << g->objectName().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(T1Pages, T1PageBindingTest, ::testing::ValuesIn(kPages),
                         [](const ::testing::TestParamInfo<PageCase>& i) { return std::string(i.param.page); });

// One editable amount per page: typing writes it and starts one recalculation; a changed
// field shows at the next refresh.
struct RoundTrip {
    const char* page;
    const char* widget;
};

class T1PageRoundTripTest : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(T1PageRoundTripTest, EditWritesTheFieldAndRefreshShowsIt)
{
    T1Pages all(jurisdictionShowing(GetParam().page));
    BaseTaxPage* page = pageNamed(all, GetParam().page);
    auto* edit = page->findChild<DoubleLineEdit*>(GetParam().widget);
    ASSERT_NE(edit, nullptr);
    auto* field = dynamic_cast<CFloatField*>(all.t1.findField(CString(GetParam().widget)));
    ASSERT_NE(field, nullptr);

    T1CalcRecorder calc(page);
    typeKeys(edit, "1,250.75");
    EXPECT_EQ(field->value, 1250.75);
    ASSERT_EQ(calc.calls.size(), 1u);
    EXPECT_EQ(calc.calls[0].first, &all.t1);
    EXPECT_EQ(calc.calls[0].second, field);

    *field = 98765.4;
    page->GetDataFromDoc();
    EXPECT_EQ(edit->text(), "98,765.40");
    EXPECT_EQ(calc.calls.size(), 1u);
}

const RoundTrip kRoundTrips[] = {
    {"TaxForm_T1New_tab1", "fld_ws_52080"},
    {"TaxForm_T1New_tab2", "fld_13010"},
    {"TaxForm_T1New_tab3", "fld_208"},
    {"TaxForm_T1New_Sch1_NonRefCredit", "fld_303"},
    {"TaxForm_T1New_Sch1_FedTax", "fld_319"},
    {"TaxForm_T1New_tab4", "fld_476"},
};

INSTANTIATE_TEST_SUITE_P(T1Pages, T1PageRoundTripTest, ::testing::ValuesIn(kRoundTrips),
                         [](const ::testing::TestParamInfo<RoundTrip>& i) { return std::string(i.param.page); });

TEST(T1PageBinding, CalculatedTotalsShowTheirFieldsAndNeverWriteThem)
{
    T1Pages all;
    auto* tab2 = all.page<TaxForm_T1New_tab2>();
    all.t1.fld_147 = 1234.567;
    tab2->GetDataFromDoc();
    EXPECT_EQ(child<StringLineEdit>(tab2, "fld_147")->text(), "1,234.57");
    EXPECT_EQ(child<StringLineEdit>(tab2, "fld_147_1")->text(), "1,234.57");
    T1CalcRecorder calc(tab2);
    emit child<StringLineEdit>(tab2, "fld_147")->editingFinished();  // focus passing through the total
    tab2->PutDataToDoc();
    EXPECT_EQ(all.t1.fld_147.value, 1234.567);
    EXPECT_TRUE(calc.calls.empty());
}

TEST(T1PageBinding, TheDisabilityClaimBoxSetsTheWorksheetFlag)
{
    T1Pages all;
    auto* fed = all.page<TaxForm_T1New_Sch1_FedTax>();
    T1CalcRecorder calc(fed);
    child<QAbstractButton>(fed, "fld_ws_31600_fld_ws316_claim")->click();
    EXPECT_TRUE(all.t1.fld_ws_31600.fld_ws316_claim.isChecked());
    ASSERT_EQ(calc.calls.size(), 1u);
    EXPECT_EQ(calc.calls[0].second, &all.t1.fld_ws_31600.fld_ws316_claim);
}

TEST(T1PageBinding, IdentificationChoicesListsAndDatesEdit)
{
    T1Pages all(PROV_MB);
    auto* id = all.page<TaxForm_T1New_tab1>();
    T1CalcRecorder calc(id);
    child<QAbstractButton>(id, "fld_nMaritalStatus_5")->click();
    EXPECT_EQ(all.t1.fld_nMaritalStatus.value, 5);
    child<CT1ComboBox>(id, "fld_iProvResidence")->SetCurSelData(PROV_NS);
    EXPECT_EQ(all.t1.fld_iProvResidence.value, int(PROV_NS));
    child<StyledDateEdit>(id, "fld_DOB")->setDate(QDate(1958, 4, 30));
    EXPECT_EQ(all.t1.fld_DOB.value, QDate(1958, 4, 30));
    typeKeys(child<StringLineEdit>(id, "fld_FirstName"), "Marguerite");
    EXPECT_EQ(QString(all.t1.fld_FirstName.getValue()), "Marguerite");
    EXPECT_EQ(calc.calls.size(), 4u);
    // The jurisdiction list shows the return's jurisdiction and cannot be changed.
    EXPECT_EQ(child<CT1ComboBox>(id, "fld_iTaxProv")->curSelData(), int(PROV_MB));
    EXPECT_FALSE(child<CT1ComboBox>(id, "fld_iTaxProv")->isEnabled());
}

} // namespace
