// The generated layouts of the six return-form pages: widget counts by class, spacers, line
// numbers, badges, and the read-only and disabled entries the pages rely on.
#include "PageTestSupport.h"
#include "T1PageTestSupport.h"
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

const char* const kBadgeStyle = "background: black; color: white";

std::set<QString> names(const QWidget* page, bool (*pick)(const QWidget*))
{
    std::set<QString> out;
    for (QWidget* w : page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (pick(w))
            out.insert(w->objectName());
    }
    return out;
}

bool isReadOnlyEntry(const QWidget* w)
{
    auto* e = qobject_cast<const QLineEdit*>(w);
    return e && e->isReadOnly();
}

bool isDisabled(const QWidget* w) { return !w->isEnabled(); }

std::set<QString> series(const char* stem, int first, int last)
{
    std::set<QString> out;
    for (int i = first; i <= last; ++i)
        out.insert(QString::fromLatin1(stem).arg(i));
    return out;
}

struct LayoutCase {
    const char* page;
    std::map<QString, int> classes;  // every direct child widget, by class
    int spacers;
    int firstLine, lastLine;  // the line numbers shown, each once
    int badges;               // -1: not counted
    std::set<QString> readOnly;
    std::set<QString> disabled;
};

std::set<QString> creditReadOnly()
{
    std::set<QString> s;
    for (const char* stem : {"fld_33_%1", "fld_35_%1", "fld_37_%1", "fld_39_%1"}) {
        const auto part = series(stem, 1, 5);
        s.insert(part.begin(), part.end());
    }
    s.insert("fld_30500");
    s.insert("fld_After_F30500");
    return s;
}

const LayoutCase& layoutCase(int i)
{
    static const LayoutCase cases[] = {
        {"TaxForm_T1New_tab2",
         {{"QLabel", 102}, {"UnderlineLabel", 43}, {"DoubleLineEdit", 49}, {"StringLineEdit", 1},
          {"StyledCheckBox", 2}, {"QFrame", 2}},
         36, 1, 33, 44,
         {"fld_185", "fld_after_13010", "fld_net_selfinc", "fld_after_selfinc", "fld_147"},
         {"fld_net_selfinc_1", "fld_147_1"}},
        {"TaxForm_T1New_tab3",
         {{"QLabel", 89}, {"UnderlineLabel", 41}, {"DoubleLineEdit", 43}, {"StringLineEdit", 2}, {"QFrame", 2}},
         62, 34, 69, 39,
         {"fld_150_1", "fld_233", "fld_234", "fld_235", "fld_236", "fld_236_1", "fld_257", "fld_260"},
         {"fld_233_1", "fld_257_1"}},
        {"TaxForm_T1New_Sch1_NonRefCredit",
         {{"QLabel", 90}, {"UnderlineLabel", 9}, {"DoubleLineEdit", 29}, {"StyledCheckBox", 1}, {"QFrame", 2}},
         52, 70, 84, 8, creditReadOnly(), {}},
        {"TaxForm_T1New_Sch1_FedTax",
         {{"QLabel", 152}, {"UnderlineLabel", 68}, {"DoubleLineEdit", 71}, {"StyledCheckBox", 3}, {"QFrame", 2}},
         80, 85, 148, 49,
         {"fld_After_F30500_1", "fld_31220", "fld_31240", "fld_after_31400", "fld_after_31800", "fld_after_32600",
          "fld_T1F23600_threshold", "fld_330_a", "fld_330_b", "fld_332", "fld_335", "fld_338", "fld_350",
          "fld_B4_F40424", "fld_40400", "fld_350Maybe", "fld_b4_429", "fld_429", "fld_nonresi_surtax",
          "fld_nonresi_surtax_after", "fld_after_40500", "fld_after_RecapITC", "fld_406", "fld_410", "fld_414",
          "fld_41600", "fld_417", "fld_41500", "fld_fedtax", "fld_435"},
         {"fld_b4_31400_1", "fld_332_1", "fld_b4_429_1", "fld_41600_1"}},
        {"TaxForm_T1New_tab4",
         {{"QLabel", 66}, {"UnderlineLabel", 21}, {"DoubleLineEdit", 27}, {"StringLineEdit", 7},
          {"StyledCheckBox", 1}, {"QRadioButton", 6}, {"QFrame", 2}},
         52, 149, 167, -1,
         {"fld_435_1", "fld_469", "fld_482", "fld_483", "fld_484", "fld_485", "fld_466"},
         {"fld_482_1", "fld_484_1"}},
    };
    return cases[i];
}

class T1PageLayoutTest : public ::testing::TestWithParam<int> {};

TEST_P(T1PageLayoutTest, LayoutHoldsWhatTheFormShows)
{
    const LayoutCase& c = layoutCase(GetParam());
    T1Pages all(PROV_ON, false, false);  // as built, before any binding or rule
    BaseTaxPage* page = nullptr;
    for (BaseTaxPage* p : all.pages) {
        if (p->objectName() == c.page)
            page = p;
    }
    ASSERT_NE(page, nullptr);

    EXPECT_EQ(page->windowTitle(), c.page);
    EXPECT_EQ(page->size(), QSize(735, 630));
    EXPECT_FALSE(page->autoFillBackground());
    EXPECT_EQ(pagetest::classCounts(page), c.classes);
    EXPECT_EQ(pagetest::countSpacers(page->layout()), c.spacers);

    std::map<int, int> lineNumbers;
    int badges = 0;
    for (QLabel* l : page->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        static const QRegularExpression number("^\\d{1,3}$");
        if (number.match(l->text()).hasMatch())
            ++lineNumbers[l->text().toInt()];
        if (l->styleSheet() == kBadgeStyle) {
            ++badges;
            EXPECT_EQ(int(l->alignment()), int(Qt::AlignLeft | Qt::AlignVCenter)) << l->objectName().toStdString();
        }
    }
    std::map<int, int> expectedLines;
    for (int n = c.firstLine; n <= c.lastLine; ++n)
        expectedLines[n] = 1;
    EXPECT_EQ(lineNumbers, expectedLines);
    if (c.badges >= 0) {
        EXPECT_EQ(badges, c.badges);
    }

    for (DoubleLineEdit* e : page->findChildren<DoubleLineEdit*>())
        EXPECT_EQ(e->minimumSize(), QSize(116, 25)) << e->objectName().toStdString();
    EXPECT_EQ(names(page, isReadOnlyEntry), c.readOnly);
    EXPECT_EQ(names(page, isDisabled), c.disabled);
}

INSTANTIATE_TEST_SUITE_P(T1Pages, T1PageLayoutTest, ::testing::Range(0, 5), [](const ::testing::TestParamInfo<int>& i) {
    return std::string(layoutCase(i.param).page);
});

TEST(T1PageLayout, IdentificationPageAsBuilt)
{
    T1Pages all(PROV_MB, false, false);
    auto* id = all.page<TaxForm_T1New_tab1>();
    EXPECT_EQ(id->windowTitle(), "TaxForm_T1New_tab1");
    EXPECT_EQ(id->size(), QSize(735, 630));
    EXPECT_EQ(names(id, isDisabled), std::set<QString>{"fld_iTaxProv"});
    EXPECT_TRUE(names(id, isReadOnlyEntry).empty());
    const QWidget* ui = id;
    EXPECT_EQ(child<QLabel>(ui, "label18")->text(), "");
    EXPECT_EQ(child<QAbstractButton>(ui, "fld_bIndianAct")->text(), "1");
    EXPECT_EQ(child<QAbstractButton>(ui, "fld_m_bVolunteerProgram")->text(), "");
    EXPECT_EQ(child<StringLineEdit>(ui, "fld_Phone")->inputMask(), "(000)-0000000");
    EXPECT_EQ(child<StringLineEdit>(ui, "fld_CountryCode3")->maxLength(), 3);
    EXPECT_EQ(child<StringLineEdit>(ui, "fld_USAStateCode2")->maxLength(), 2);
    EXPECT_EQ(child<StringLineEdit>(ui, "fld_SinNum")->maxLength(), 12);
    EXPECT_EQ(child<StringLineEdit>(ui, "fld_nac")->maxLength(), 10);
    EXPECT_EQ(child<StringLineEdit>(ui, "fld_FirstName")->maxLength(), 30);
    EXPECT_EQ(child<StyledDateEdit>(ui, "fld_DOB")->displayFormat(), "yyyy/MM/dd");
    EXPECT_EQ(child<QLabel>(ui, "Label_CountryCode3")->text(), "3-letter country code:");
    // Seven sections, one grid each, in the order the form shows them.
    EXPECT_EQ(id->layout()->count(), 7);
}

TEST(T1PageLayout, TextsKeepTheirExactCharacters)
{
    T1Pages all(PROV_ON, false, false);
    const struct {
        QString actual;
        QString expected;
    } texts[] = {
        {child<QLabel>(all.page<TaxForm_T1New_tab2>(), "label22")->text(),
         "Employment insurance maternity and  parental benefits and provincial"},
        {child<QLabel>(all.page<TaxForm_T1New_tab2>(), "underlineLabel24")->text(),
         QString::fromUtf8("FHSA income \u2013 other (boxes 24 and 28 of all T4FHSA slips)")},
        {child<QLabel>(all.page<TaxForm_T1New_tab3>(), "underlineLabel39")->text(),
         "Line 57 minus line 68 (if negative, enter '0')"},
        {child<QLabel>(all.page<TaxForm_T1New_tab4>(), "underlineLabel14")->text(), " X 25% ="},
        {child<QLabel>(all.page<TaxForm_T1New_tab4>(), "underlineLabel7")->text(),
         "Canada workers benefit (CWB)(complete Schedule 6)"},
        {child<QLabel>(all.page<TaxForm_T1New_Sch1_NonRefCredit>(), "underlineLabel7")->text(), " X $2,687 ="},
        {child<QLabel>(all.page<TaxForm_T1New_Sch1_FedTax>(), "label68")->text(), " 14.5%"},
        {child<QLabel>(all.page<TaxForm_T1New_Sch1_FedTax>(), "underlineLabel43")->text(),
         "Federal foreign tax credit (complete Form T2209) "},
    };
    for (const auto& t : texts)
        EXPECT_EQ(t.actual, t.expected);
}

TEST(T1PageLayout, FocusRunsDownTheRefundPage)
{
    T1Pages all(PROV_ON, false, false);
    auto* refund = all.page<TaxForm_T1New_tab4>();
    const QStringList expected = {"fld_435_1", "fld_437", "fld_440", "fld_441", "fld_448", "fld_450", "fld_452",
                                  "fld_453", "fld_45350", "fld_45355", "fld_454", "fld_456", "fld_457", "fld_468",
                                  "fld_469", "fld_47555", "fld_47556", "fld_476", "fld_479", "fld_482", "fld_482_1",
                                  "fld_483", "fld_484", "fld_485", "fld_484_1", "fld_465", "fld_466",
                                  "fld_NotSyncPreparer", "fld_profname", "fld_profaddr1", "fld_profaddr2",
                                  "fld_EfilerID", "fld_profphone", "fld_490_0", "fld_490_1", "fld_FileStatus_0",
                                  "fld_FileStatus_1", "fld_FileStatus_2", "fld_FileStatus_3", "fld_ConfirmCode",
                                  "fld_FileDate"};
    // Creation order is the default focus order.
    QStringList created;
    for (QWidget* w : refund->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (w->objectName().startsWith("fld_"))
            created << w->objectName();
    }
    EXPECT_EQ(created, expected);
}

} // namespace
