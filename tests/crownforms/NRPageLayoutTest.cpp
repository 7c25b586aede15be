// The non-resident return's pages as built and as bound: widget counts by class, the
// read-only and disabled entries the pages rely on, exact texts, focus order, and every field
// widget bound once to the form field of its name.
#include "PageTestSupport.h"
#include "T1PageTestSupport.h"
#include "TaxForm_NonResi_T1_RefDue.h"
#include "TaxForm_NonResi_T1_Sch1_FedTax.h"
#include "TaxForm_NonResi_T1_Sch1_NonRefCredit.h"
#include "TaxForm_NonResi_T1_tab1.h"
#include "TaxForm_NonResi_T1_tab2.h"
#include "TaxForm_NonResi_T1_tab3.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLayout>
#include <QRadioButton>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>

namespace {

// A non-resident return's pages as the return tab gets them, and the total-income page class of
// the non-resident set, which no page list holds.
struct NRPages {
    explicit NRPages(bool sync = true)
    {
        t1.fld_iTaxProv = PROV_NR14;
        t1.setMainTaxProvince(PROV_NR14);
        t1.getUIPages(pages, &tab);
        pages.push_back(new TaxForm_NonResi_T1_tab2("Total Income", &t1, &tab));
        if (sync) {
            for (BaseTaxPage* p : pages)
                p->syncData();
        }
    }

    BaseTaxPage* named(const char* objectName) const
    {
        for (BaseTaxPage* p : pages) {
            if (p->objectName() == objectName)
                return p;
        }
        ADD_FAILURE() << "no page " << objectName;
        return nullptr;
    }

    TaxData_T1New t1;
    TabStandIn tab;  // owns the pages
    std::list<BaseTaxPage*> pages;
};

std::set<QString> readOnlyEntries(const QWidget* page)
{
    std::set<QString> out;
    for (QLineEdit* e : page->findChildren<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (e->isReadOnly())
            out.insert(e->objectName());
    }
    return out;
}

std::set<QString> disabledWidgets(const QWidget* page)
{
    std::set<QString> out;
    for (QWidget* w : page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!w->isEnabled())
            out.insert(w->objectName());
    }
    return out;
}

std::set<QString> bracketCells()
{
    std::set<QString> out;
    for (const char* row : {"33", "35", "37", "39"}) {
        for (int column = 1; column <= 5; ++column)
            out.insert(QStringLiteral("fld_%1_%2").arg(QLatin1String(row)).arg(column));
    }
    return out;
}

std::set<QString> with(std::set<QString> a, const std::set<QString>& b)
{
    a.insert(b.begin(), b.end());
    return a;
}

struct LayoutCase {
    const char* page;   // object name
    const char* title;  // window title
    std::map<QString, int> classes;
    int spacers;
    std::set<QString> readOnly;
    std::set<QString> disabled;
};

const LayoutCase& layoutCase(int i)
{
    static const LayoutCase cases[] = {
        {"TaxForm_NonResi_T1_tab1",
         "TaxForm_NonResi_T1_tab1",
         {{"QLabel", 68}, {"StringLineEdit", 16}, {"DoubleLineEdit", 3}, {"StyledCheckBox", 7}, {"CT1ComboBox", 2},
          {"StyledDateEdit", 3}, {"QRadioButton", 24}, {"QFrame", 2}},
         -1,  // not counted: see the identification test below
         {},
         {}},
        {"TaxForm_NonResi_T1_tab2",
         "TaxForm_NonResi_T1_tab2",
         {{"QLabel", 102}, {"UnderlineLabel", 43}, {"DoubleLineEdit", 49}, {"StringLineEdit", 1},
          {"StyledCheckBox", 2}, {"QFrame", 2}},
         36,
         {"fld_after_13010", "fld_net_selfinc", "fld_after_selfinc", "fld_147", "fld_150"},
         {"fld_net_selfinc_1", "fld_147_1"}},
        {"TaxForm_NonResi_T1_tab3",
         "TaxForm_NonResi_T1_tab3",
         {{"QLabel", 96}, {"UnderlineLabel", 45}, {"DoubleLineEdit", 44}, {"StringLineEdit", 2}, {"QFrame", 2}},
         62,
         {"fld_150_1", "fld_233", "fld_234", "fld_235", "fld_236", "fld_236_1", "fld_257", "fld_260"},
         {"fld_233_1", "fld_257_1"}},
        {"TaxForm_NonResi_T1_Sch1_NonRefCredit",
         "TaxForm_NonResi_T1_Sch1_NonRefCredit",
         {{"QLabel", 93}, {"UnderlineLabel", 10}, {"DoubleLineEdit", 30}, {"StyledCheckBox", 1}, {"QFrame", 2}},
         51,
         with(bracketCells(), {"fld_T1F260", "fld_30500", "fld_After_F30500"}),
         {}},
        {"TaxForm_NonResi_T1_Sch1_FedTax",
         "TaxForm_NonResi_T1_Sch1_FedTax",
         {{"QLabel", 152}, {"UnderlineLabel", 66}, {"DoubleLineEdit", 69}, {"StyledCheckBox", 3}, {"QFrame", 2}},
         60,
         {"fld_After_F30500_1", "fld_31220", "fld_31240", "fld_after_31400", "fld_after_31800", "fld_after_32600",
          "fld_T1F23600_threshold", "fld_330_a", "fld_330_b", "fld_332", "fld_335", "fld_338", "fld_350",
          "fld_B4_F40424", "fld_40400", "fld_350Maybe", "fld_b4_429", "fld_429", "fld_nonresi_surtax",
          "fld_nonresi_surtax_after", "fld_406", "fld_410", "fld_414", "fld_41600", "fld_417", "fld_fedtax"},
         {"fld_b4_31400_1", "fld_332_1", "fld_b4_429_1", "fld_41600_1", "fld_ws_31600_fld_ws316_claim"}},
        {"TaxForm_NonResi_T1_RefDue",
         "TaxForm_NonResi_T1_tab4",
         {{"QLabel", 59}, {"UnderlineLabel", 32}, {"DoubleLineEdit", 34}, {"StringLineEdit", 5},
          {"QRadioButton", 6}, {"QFrame", 2}, {"QPushButton", 1}},
         55,
         {},
         {"fld_435", "fld_After438", "fld_After438_1", "fld_451", "fld_451_1", "fld_469", "fld_482", "fld_482_1",
          "fld_483", "fld_484", "fld_485"}},
    };
    return cases[i];
}

class NRPageLayoutTest : public ::testing::TestWithParam<int> {};

TEST_P(NRPageLayoutTest, LayoutHoldsWhatTheFormShows)
{
    const LayoutCase& c = layoutCase(GetParam());
    NRPages all(false);  // as built
    BaseTaxPage* page = all.named(c.page);
    ASSERT_NE(page, nullptr);

    EXPECT_EQ(page->windowTitle(), c.title);
    EXPECT_EQ(page->size(), QSize(735, 630));
    EXPECT_FALSE(page->autoFillBackground());
    EXPECT_EQ(pagetest::classCounts(page), c.classes);
    if (c.spacers >= 0) {
        EXPECT_EQ(pagetest::countSpacers(page->layout()), c.spacers);
    }
    for (DoubleLineEdit* e : page->findChildren<DoubleLineEdit*>())
        EXPECT_EQ(e->minimumSize(), QSize(116, 25)) << e->objectName().toStdString();
    EXPECT_EQ(readOnlyEntries(page), c.readOnly);
    EXPECT_EQ(disabledWidgets(page), c.disabled);
}

// Binding makes read-only only the lines the slips or other forms fill (and total income); it
// disables nothing.
std::set<QString> filledElsewhere(const char* page)
{
    const std::map<std::string, std::set<QString>> lines = {
        {"TaxForm_NonResi_T1_tab2",
         {"fld_102", "fld_113", "fld_11905", "fld_125", "fld_12906", "fld_146", "fld_PensionSplitInc", "fld_160",
          "fld_126", "fld_127", "fld_162", "fld_135", "fld_164", "fld_137", "fld_166", "fld_139", "fld_168", "fld_141",
          "fld_170", "fld_143", "fld_150"}},
        {"TaxForm_NonResi_T1_tab3", {"fld_206", "fld_20810", "fld_244"}},
        {"TaxForm_NonResi_T1_RefDue", {"fld_456"}},
    };
    auto it = lines.find(page);
    return it == lines.end() ? std::set<QString>() : it->second;
}

TEST_P(NRPageLayoutTest, BindingMakesReadOnlyOnlyTheLinesFilledElsewhere)
{
    const LayoutCase& c = layoutCase(GetParam());
    NRPages all;
    all.t1.fld_nMaritalStatus = 0;
    BaseTaxPage* page = all.named(c.page);
    page->GetDataFromDoc();
    EXPECT_EQ(readOnlyEntries(page), with(c.readOnly, filledElsewhere(c.page)));
    EXPECT_EQ(disabledWidgets(page), c.disabled);
}

INSTANTIATE_TEST_SUITE_P(NRPages, NRPageLayoutTest, ::testing::Range(0, 6),
                         [](const ::testing::TestParamInfo<int>& i) { return std::string(layoutCase(i.param).page); });

TEST(NRPageLayout, AnUnnamedPageTakesTheFormNameAndANamedOneKeepsItsOwn)
{
    NRPages all(false);
    // The refund layout's object name differs from its window title.
    EXPECT_NE(all.named("TaxForm_NonResi_T1_RefDue"), nullptr);
    TaxData_T1New t1;
    TaxForm_NonResi_T1_tab3 page("Net/Taxable Income", &t1, nullptr);
    EXPECT_EQ(page.objectName(), "TaxForm_NonResi_T1_tab3");
}

TEST(NRPageLayout, IdentificationPageAsBuilt)
{
    NRPages all(false);
    const QWidget* id = all.named("TaxForm_NonResi_T1_tab1");
    // Six sections, one grid each.
    EXPECT_EQ(id->layout()->count(), 6);
    EXPECT_EQ(child<StringLineEdit>(id, "fld_CountryCode3")->maxLength(), 3);
    EXPECT_EQ(child<StringLineEdit>(id, "fld_iCountryPrint")->maxLength(), 3);
    EXPECT_EQ(child<StringLineEdit>(id, "fld_USAStateCode2")->maxLength(), 2);
    EXPECT_EQ(child<StringLineEdit>(id, "fld_FirstName")->maxLength(), 32767);
    EXPECT_EQ(child<StringLineEdit>(id, "fld_Phone")->inputMask(), "");
    for (const char* date : {"fld_DOB", "fld_DOD", "fld_DOBSpouse"})
        EXPECT_EQ(child<StyledDateEdit>(id, date)->displayFormat(), "yyyy/MM/dd") << date;
    EXPECT_EQ(child<QLabel>(id, "NONRESI_RETURN_DESC")->text(), "Other");
    EXPECT_EQ(child<QLabel>(id, "Label_CountryCode3")->text(), "3-letter country code:");
    EXPECT_EQ(child<QLabel>(id, "label38")->text(), "A) ");
    EXPECT_EQ(child<QLabel>(id, "label52")->text(),
              "<html><head/><body><p> <span style=\" color:#ffffff; background:#000000;\">&nbsp;17700&nbsp;</span> "
              "4 - I was a deemed resident of Canada for other reasons</p></body></html>");
    for (const char* button : {"fld_177_0", "fld_177_1", "fld_177_2", "fld_177_3"})
        EXPECT_EQ(child<QAbstractButton>(id, button)->text(), "") << button;
    EXPECT_EQ(child<QWidget>(id, "fld_ws_NR_Section116")->minimumSize(), QSize(394, 24));

    const std::set<QString> groups = {"fld_nLanguage", "fld_nMaritalStatus", "fld_nCitizen",
                                      "fld_nElectoral", "fld_177", "fld_ws_DM_FilingQRO",
                                      "fld_nForeignProperty", "fld_m_iSameNameAddrAsLastYear"};
    std::set<QString> found;
    for (QButtonGroup* g : id->findChildren<QButtonGroup*>()) {
        found.insert(g->objectName());
        EXPECT_EQ(g->checkedButton(), nullptr) << g->objectName().toStdString();
    }
    EXPECT_EQ(found, groups);
}

TEST(NRPageLayout, TextsKeepTheirExactCharacters)
{
    NRPages all(false);
    const struct {
        const char* page;
        const char* label;
        const char* text;
    } texts[] = {
        {"TaxForm_NonResi_T1_tab3", "underlineLabel32",
         "Security options deductions(boxes 39, 41, 91 and 92 of T4 slips or see Form T1212)"},
        {"TaxForm_NonResi_T1_tab3", "label61",
         "- You entered an amount for EI and other benefits on line 11900 and the amount on line 23400 is more than "
         "$79,000"},
        {"TaxForm_NonResi_T1_tab3", "label65", "Line 23400 minus line 23500 (if negative, enter 0)"},
        {"TaxForm_NonResi_T1_Sch1_NonRefCredit", "underlineLabel1",
         "Otherwise, use the Federal Worksheet to calculate the amount to enter. ((maximum $15,705)"},
        {"TaxForm_NonResi_T1_Sch1_NonRefCredit", "underlineLabel8", " X $2,687 ="},
        {"TaxForm_NonResi_T1_Sch1_NonRefCredit", "label7", "<= $57,375"},
        {"TaxForm_NonResi_T1_Sch1_FedTax", "underlineLabel6",
         "PPIP premiums payable on employment income (attach  Schedule 10)"},
        {"TaxForm_NonResi_T1_Sch1_FedTax", "label75", " 15%"},
        {"TaxForm_NonResi_T1_Sch1_FedTax", "underlineLabel25", " X 3% ="},
        {"TaxForm_NonResi_T1_RefDue", "underlineLabel23", " X 25% ="},
    };
    for (const auto& t : texts) {
        auto* label = child<QLabel>(all.named(t.page), t.label);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QString::fromUtf8(t.text)) << t.page << " " << t.label;
    }
}

TEST(NRPageLayout, CreditLinesRunOnePerLine)
{
    NRPages all(false);
    std::map<int, int> seen;
    static const QRegularExpression number("^\\d{1,3}$");
    for (QLabel* l : all.named("TaxForm_NonResi_T1_Sch1_NonRefCredit")->findChildren<QLabel*>()) {
        if (number.match(l->text()).hasMatch())
            ++seen[l->text().toInt()];
    }
    std::map<int, int> expected;
    for (int line = 76; line <= 91; ++line)
        expected[line] = 1;
    EXPECT_EQ(seen, expected);
}

TEST(NRPageLayout, FocusFollowsCreationOrder)
{
    NRPages all(false);
    const QStringList credit = {"fld_T1F260", "fld_33_1",  "fld_33_2",  "fld_33_3",  "fld_33_4",  "fld_33_5",
                                "fld_35_1",   "fld_35_2",  "fld_35_3",  "fld_35_4",  "fld_35_5",  "fld_37_1",
                                "fld_37_2",   "fld_37_3",  "fld_37_4",  "fld_37_5",  "fld_39_1",  "fld_39_2",
                                "fld_39_3",   "fld_39_4",  "fld_39_5",  "fld_300",   "fld_301",   "fld_303",
                                "fld_30400",  "fld_30425", "fld_30450", "fld_30499", "fld_ws_30499_overwrite",
                                "fld_30500",  "fld_After_F30500"};
    QStringList created;
    for (QWidget* w : all.named("TaxForm_NonResi_T1_Sch1_NonRefCredit")
                          ->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (w->objectName().startsWith("fld_"))
            created << w->objectName();
    }
    EXPECT_EQ(created, credit);

    // The specify entries sit on either side of their amounts.
    created.clear();
    for (QWidget* w : all.named("TaxForm_NonResi_T1_tab3")->findChildren<QWidget*>(QString(),
                                                                                 Qt::FindDirectChildrenOnly)) {
        if (w->objectName().contains("232") || w->objectName().contains("256"))
            created << w->objectName();
    }
    EXPECT_EQ(created, (QStringList{"fld_232_specify", "fld_232", "fld_256", "fld_256_specify"}));
    EXPECT_EQ(child<StringLineEdit>(all.named("TaxForm_NonResi_T1_tab3"), "fld_256_specify")->maxLength(), 40);
    EXPECT_EQ(child<StringLineEdit>(all.named("TaxForm_NonResi_T1_tab3"), "fld_232_specify")->maxLength(), 32767);
    EXPECT_EQ(child<StringLineEdit>(all.named("TaxForm_NonResi_T1_RefDue"), "fld_EfilerID")->maxLength(), 10);
    EXPECT_EQ(child<StringLineEdit>(all.named("TaxForm_NonResi_T1_RefDue"), "fld_profphone")->maxLength(), 20);
}

// ---------------------------------------------------------------------------------------------
// Binding

using Kind = PageBindings::Kind;

struct BindingCase {
    const char* page;
    int amounts, shown, texts, checks, choices, lists, dates;
};

// Totals the layout makes read-only are bound display-only, with the mirrors, the disabled
// amounts and the lines the slips or other forms fill (20 on Total Income, 3 on Net Income,
// 1 on Refund/Due).
const BindingCase kBindings[] = {
    {"TaxForm_NonResi_T1_tab1", 3, 0, 16, 7, 8, 2, 3},
    {"TaxForm_NonResi_T1_tab2", 22, 27, 1, 2, 0, 0, 0},
    {"TaxForm_NonResi_T1_tab3", 31, 13, 2, 0, 0, 0, 0},
    {"TaxForm_NonResi_T1_Sch1_NonRefCredit", 7, 23, 0, 1, 0, 0, 0},
    {"TaxForm_NonResi_T1_Sch1_FedTax", 39, 30, 0, 3, 0, 0, 0},
    {"TaxForm_NonResi_T1_RefDue", 22, 12, 5, 0, 2, 0, 0},
};

const std::set<QString> kMirrors = {"fld_net_selfinc_1", "fld_147_1",   "fld_233_1",   "fld_257_1",
                                    "fld_b4_31400_1",    "fld_332_1",   "fld_b4_429_1", "fld_41600_1",
                                    "fld_After438_1",    "fld_451_1",   "fld_482_1"};

class NRPageBindingTest : public ::testing::TestWithParam<BindingCase> {};

TEST_P(NRPageBindingTest, EveryFieldWidgetIsBoundOnceToItsField)
{
    NRPages all;
    BaseTaxPage* page = all.named(GetParam().page);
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
        }
        ASSERT_NE(expected, nullptr) << name.toStdString() << " names no field";
        EXPECT_EQ(found->field, expected) << name.toStdString();
    }
    EXPECT_EQ(b.all().size(), size_t(fieldWidgets));  // nothing else is bound

    std::map<Kind, int> kinds;
    for (const auto& binding : b.all())
        ++kinds[binding.kind];
    const BindingCase& c = GetParam();
    EXPECT_EQ(kinds[Kind::Amount], c.amounts);
    EXPECT_EQ(kinds[Kind::ShownAmount], c.shown);
    EXPECT_EQ(kinds[Kind::Text], c.texts);
    EXPECT_EQ(kinds[Kind::ShownText], 0);
    EXPECT_EQ(kinds[Kind::Check], c.checks);
    EXPECT_EQ(kinds[Kind::Choice], c.choices);
    EXPECT_EQ(kinds[Kind::List], c.lists);
    EXPECT_EQ(kinds[Kind::Date], c.dates);

    // Check boxes and lists take focus by tab and click; the date entries open a calendar.
    for (QCheckBox* box : page->findChildren<QCheckBox*>())
        EXPECT_EQ(box->focusPolicy(), Qt::StrongFocus) << box->objectName().toStdString();
    for (QComboBox* list : page->findChildren<QComboBox*>())
        EXPECT_EQ(list->focusPolicy(), Qt::StrongFocus) << list->objectName().toStdString();
    for (QDateEdit* date : page->findChildren<QDateEdit*>())
        EXPECT_TRUE(date->calendarPopup()) << date->objectName().toStdString();
    // Every choice numbers its buttons from 0 by their names and shows none chosen yet.
    for (QButtonGroup* g : page->findChildren<QButtonGroup*>()) {
        for (QAbstractButton* button : g->buttons()) {
            const QString suffix = button->objectName().mid(g->objectName().size() + 1);
            EXPECT_EQ(g->id(button), suffix.toInt()) << button->objectName().toStdString();
        }
        EXPECT_EQ(g->checkedButton(), nullptr) << g->objectName().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(NRPages, NRPageBindingTest, ::testing::ValuesIn(kBindings),
                         [](const ::testing::TestParamInfo<BindingCase>& i) { return std::string(i.param.page); });

// One editable amount per page: typing writes it and starts one recalculation; a changed field
// shows at the next refresh, in its mirror too.
struct RoundTrip {
    const char* page;
    const char* widget;
    const char* mirror;
};

class NRPageRoundTripTest : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(NRPageRoundTripTest, EditWritesTheFieldAndRefreshShowsIt)
{
    NRPages all;
    BaseTaxPage* page = all.named(GetParam().page);
    auto* edit = child<DoubleLineEdit>(page, GetParam().widget);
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
    if (*GetParam().mirror) {
        EXPECT_EQ(child<DoubleLineEdit>(page, GetParam().mirror)->text(), "98,765.40");
    }
    EXPECT_EQ(calc.calls.size(), 1u);
}

const RoundTrip kRoundTrips[] = {
    {"TaxForm_NonResi_T1_tab1", "fld_SpouseUUCB", ""},
    {"TaxForm_NonResi_T1_tab2", "fld_185", ""},
    {"TaxForm_NonResi_T1_tab3", "fld_219A", ""},
    {"TaxForm_NonResi_T1_Sch1_NonRefCredit", "fld_30450", ""},
    {"TaxForm_NonResi_T1_Sch1_FedTax", "fld_b4_31400", "fld_b4_31400_1"},
    {"TaxForm_NonResi_T1_RefDue", "fld_450_after", ""},
};

INSTANTIATE_TEST_SUITE_P(NRPages, NRPageRoundTripTest, ::testing::ValuesIn(kRoundTrips),
                         [](const ::testing::TestParamInfo<RoundTrip>& i) { return std::string(i.param.page); });

TEST(NRPageBinding, ShownAmountsFollowTheirFieldsAndNeverWriteThem)
{
    NRPages all;
    auto* refund = all.named("TaxForm_NonResi_T1_RefDue");
    all.t1.fld_After438 = 321.5;
    all.t1.fld_451 = 77.0;
    all.t1.fld_482 = 1234.567;
    refund->GetDataFromDoc();
    EXPECT_EQ(child<StringLineEdit>(refund, "fld_After438_1")->text(), "321.50");
    EXPECT_EQ(child<StringLineEdit>(refund, "fld_451_1")->text(), "77.00");
    EXPECT_EQ(child<StringLineEdit>(refund, "fld_482")->text(), "1,234.57");
    EXPECT_EQ(child<StringLineEdit>(refund, "fld_482_1")->text(), "1,234.57");

    auto* net = all.named("TaxForm_NonResi_T1_tab3");
    all.t1.fld_257 = 4000.0;
    net->GetDataFromDoc();
    T1CalcRecorder calc(net);
    emit child<StringLineEdit>(net, "fld_257")->editingFinished();  // focus passing through the total
    net->PutDataToDoc();
    refund->PutDataToDoc();
    EXPECT_EQ(all.t1.fld_257.value, 4000.0);
    EXPECT_EQ(all.t1.fld_482.value, 1234.567);
    EXPECT_TRUE(calc.calls.empty());
}

} // namespace
