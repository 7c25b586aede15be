// The two pages of the employment expenses statement: their layouts, every entry bound once
// to the field of its name, the four copies, the decimal places, an edit that writes its field
// and starts one recalculation, and a second binding that changes nothing.
#include "PageTestSupport.h"
#include "StyledCheckBox.h"
#include "T1PageTestSupport.h"
#include "TaxData_T777New.h"
#include "TaxForm_T777New_tab1.h"
#include "TaxForm_T777New_tab2.h"
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <gtest/gtest.h>
#include <set>
#include <tuple>

namespace {

using Statement = TaxData_T777New;
using Kind = PageBindings::Kind;

struct StatementPages : FormPages<Statement> {
    BaseTaxPage* page1() const { return page(1); }
    BaseTaxPage* page2() const { return page(2); }
    Statement& st = form;
};

// Page 1's copies repeat the total to their left.
pagetest::FieldForName page1Fields(const Statement& st)
{
    return [&st](const QString& name) -> CField* {
        const std::map<QString, const char*> copies = {{"fld_labour_5_1", "fld_labour_elgbexp"},
                                                       {"fld_labour_7_1", "fld_labour_Deduction"},
                                                       {"fld_home_10_1", "fld_home_10"},
                                                       {"fld_home_13_1", "fld_home_13"}};
        const auto copy = copies.find(name);
        return st.findField(CString(copy != copies.end() ? QString::fromLatin1(copy->second) : name));
    };
}

std::set<QString> readOnlyEntries(const QWidget* page)
{
    std::set<QString> out;
    for (QLineEdit* e : page->findChildren<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly))
        if (e->isReadOnly())
            out.insert(e->objectName());
    return out;
}

std::set<QString> disabledWidgets(const QWidget* page)
{
    std::set<QString> out;
    for (QWidget* w : page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!w->isEnabled())
            out.insert(w->objectName());
    return out;
}

// The page's entries that Tab reaches (the chain runs on through the other pages of the tab), in the order it reaches them.
std::vector<QString> tabOrder(QWidget* page)
{
    std::vector<QString> out;
    for (QWidget* w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain())
        if (page->isAncestorOf(w) && w->objectName().startsWith(QLatin1String("fld_"))
            && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled())
            out.push_back(w->objectName());
    return out;
}

size_t indexOf(const std::vector<QString>& v, const char* name)
{
    return size_t(std::find(v.begin(), v.end(), QString::fromLatin1(name)) - v.begin());
}

QString textOf(const QWidget* page, const char* name)
{
    const auto* label = page->findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QString();
}

} // namespace

TEST(T777Pages, PageOneBindsItsAmountsTextsCopiesAndBox)
{
    StatementPages all;
    const std::map<Kind, int> kinds = pagetest::expectEveryFieldWidgetBound(*all.page1(), page1Fields(all.st));
    // 58 amounts: 41 entries and the 17 totals, which are bound to be shown only, like the 4 copies.
    EXPECT_EQ(kinds.at(Kind::Amount), 41);
    EXPECT_EQ(kinds.at(Kind::ShownAmount), 17 + 4);
    EXPECT_EQ(kinds.at(Kind::Text), 4);
    EXPECT_EQ(kinds.at(Kind::Check), 1);
    EXPECT_EQ(kinds.size(), 4u);
    const PageBindings& b = all.page1()->bindings();
    EXPECT_EQ(b.floatEdits.size() + b.floatCopies.size(), 58u + 4u);
    EXPECT_EQ(b.floatCopyFields.at(b.floatCopies.at("fld_labour_7_1")), &all.st.fld_labour_Deduction);
    // Every field of page 1, from line 1 to line 55, has its entry.
    std::set<const CField*> shown;
    for (const PageBindings::Binding& binding : b.all())
        shown.insert(binding.field);
    for (size_t i = 0; i < 63; ++i)
        EXPECT_TRUE(shown.count(all.st.fields()[i])) << all.st.fields()[i]->name().toStdStringUTF8();
    EXPECT_EQ(shown.size(), 63u);
}

TEST(T777Pages, PageTwoBindsEachNameToTheFieldOfThatName)
{
    StatementPages all;
    const std::map<Kind, int> kinds = pagetest::expectEveryFieldWidgetBound(*all.page2(), pagetest::fieldsOf(all.st));
    EXPECT_EQ(kinds.at(Kind::Amount), 72);
    EXPECT_EQ(kinds.at(Kind::ShownAmount), 1);  // the Area B total
    EXPECT_EQ(kinds.at(Kind::Text), 7);
    EXPECT_EQ(kinds.at(Kind::Check), 11);
    EXPECT_EQ(kinds.at(Kind::Date), 3);
    EXPECT_EQ(all.page2()->bindings().all().size(), 94u);
    // Each of the 94 fields from the class number of row 1 on is on page 2.
    for (size_t i = 63; i < all.st.fields().size(); ++i) {
        const CField* f = all.st.fields()[i];
        const QString name = f->name();
        QObject* w = all.page2()->findChild<QObject*>(name);
        ASSERT_NE(w, nullptr) << name.toStdString();
        ASSERT_NE(all.page2()->bindings().find(w), nullptr);
        EXPECT_EQ(all.page2()->bindings().find(w)->field, f);
    }
    const PageBindings& b = all.page2()->bindings();
    EXPECT_EQ(b.floatEditFields.at(b.floatEdits.at("fld_partA_8_3")), &all.st.areaA[2].rate);
}

TEST(T777Pages, RatiosAndRatesShowFourPlaces)
{
    StatementPages all;
    all.st.fld_mileageRatio = 2.0 / 3.0;
    all.st.fld_ws_busi_pcnt = 12.5;
    all.st.areaA[1].rate = 30;
    all.st.areaB[0].rate = 30;
    all.st.fld_1 = 1234.5;
    for (BaseTaxPage* p : all.pages)
        p->GetDataFromDoc();
    EXPECT_EQ(child<DoubleLineEdit>(all.page1(), "fld_mileageRatio")->text(), "0.6667");
    EXPECT_EQ(child<DoubleLineEdit>(all.page1(), "fld_ws_busi_pcnt")->text(), "12.5000");
    EXPECT_EQ(child<DoubleLineEdit>(all.page1(), "fld_1")->text(), "1,234.50");
    for (const char* rate : {"fld_partA_8_1", "fld_partA_8_2", "fld_partA_8_3", "fld_partA_8_4"})
        EXPECT_EQ(child<DoubleLineEdit>(all.page2(), rate)->m_decimals, 4) << rate;
    EXPECT_EQ(child<DoubleLineEdit>(all.page2(), "fld_partA_8_2")->text(), "30.0000");
    for (const char* rate : {"fld_partB_8_1", "fld_partB_8_2", "fld_partB_8_3"})
        EXPECT_EQ(child<DoubleLineEdit>(all.page2(), rate)->m_decimals, 2) << rate;
    EXPECT_EQ(child<DoubleLineEdit>(all.page2(), "fld_partB_8_1")->text(), "30.00");
}

TEST(T777Pages, CopiesShowTheirTotalAndNothingTypedReachesTheStatement)
{
    StatementPages all;
    all.st.fld_labour_elgbexp = 6000;
    all.st.fld_home_13 = 800;
    all.page1()->GetDataFromDoc();
    auto* copy = child<DoubleLineEdit>(all.page1(), "fld_labour_5_1");
    EXPECT_EQ(copy->text(), "6,000.00");
    EXPECT_EQ(child<DoubleLineEdit>(all.page1(), "fld_home_13_1")->text(), "800.00");
    EXPECT_FALSE(copy->isEnabled());
    T1CalcRecorder calc(all.page1());
    copy->setText("1");
    emit copy->editingFinished();
    all.page1()->PutDataToDoc();
    EXPECT_EQ(all.st.fld_labour_elgbexp.value, 6000.0);
    EXPECT_TRUE(calc.calls.empty());
}

TEST(T777Pages, AnEditWritesItsFieldAndStartsOneRecalculation)
{
    StatementPages all;
    T1CalcRecorder calc1(all.page1());
    typeKeys(child<DoubleLineEdit>(all.page1(), "fld_motor_1"), "12000");
    EXPECT_EQ(all.st.fld_motor_1.value, 12000.0);
    ASSERT_EQ(calc1.calls.size(), 1u);
    EXPECT_EQ(calc1.calls[0].first, &all.st);
    EXPECT_EQ(calc1.calls[0].second, &all.st.fld_motor_1);

    // The box of line 51, a description, a date and a row box each write once.
    child<StyledCheckBox>(all.page1(), "fld_ws_overwrite_11")->setChecked(true);
    EXPECT_TRUE(all.st.fld_ws_overwrite_11.isChecked());
    typeKeys(child<StringLineEdit>(all.page1(), "fld_motor_desc"), "2021 hatchback");
    EXPECT_EQ(all.st.fld_motor_desc.value, "2021 hatchback");
    EXPECT_EQ(calc1.calls.size(), 3u);

    T1CalcRecorder calc2(all.page2());
    child<StyledDateEdit>(all.page2(), "fld_partB_1_2")->setDate(QDate(2025, 4, 1));
    EXPECT_EQ(all.st.areaB[1].acquired.value, QDate(2025, 4, 1));
    child<StyledCheckBox>(all.page2(), "fld_halfy_overwrite_3")->setChecked(true);
    EXPECT_TRUE(all.st.areaA[2].noHalfYear.isChecked());
    typeKeys(child<DoubleLineEdit>(all.page2(), "fld_partA_3_1"), "2000");
    EXPECT_EQ(all.st.areaA[0].additions.value, 2000.0);
    ASSERT_EQ(calc2.calls.size(), 3u);
    EXPECT_EQ(calc2.calls[2].second, &all.st.areaA[0].additions);

    // The recalculation the return tab runs, then the refresh: the results show.
    all.st.areaA[0].openingUCC = 10000;
    all.st.Calculate01();
    all.page2()->GetDataFromDoc();
    all.page1()->GetDataFromDoc();
    EXPECT_EQ(child<DoubleLineEdit>(all.page2(), "fld_partA_9_1")->text(), "2,200.00");
    EXPECT_EQ(child<DoubleLineEdit>(all.page2(), "fld_partA_10_1")->text(), "9,800.00");
    EXPECT_EQ(child<StringLineEdit>(all.page2(), "fld_partA_1_4")->text(), "55");
    EXPECT_EQ(child<DoubleLineEdit>(all.page1(), "fld_1777")->text(), "2,200.00");
    EXPECT_EQ(child<DoubleLineEdit>(all.page1(), "fld_mileageRatio")->text(), "1.0000");
}

TEST(T777Pages, TheAreaBTotalIsShownOnlyAndNeverWrittenBack)
{
    StatementPages all;
    all.st.fld_partB_9_4 = 450;
    all.page2()->GetDataFromDoc();
    auto* total = child<DoubleLineEdit>(all.page2(), "fld_partB_9_4");
    EXPECT_TRUE(total->isReadOnly());
    EXPECT_EQ(total->text(), "450.00");
    T1CalcRecorder calc(all.page2());
    total->setFocus();
    total->setText("1");  // as a program, not the user, could
    emit total->editingFinished();
    all.page2()->PutDataToDoc();
    EXPECT_EQ(all.st.fld_partB_9_4.value, 450.0);
    EXPECT_TRUE(calc.calls.empty());
    EXPECT_EQ(all.page2()->bindings().floatCopies.count("fld_partB_9_4"), 1u);
}

TEST(T777Pages, BindingAgainChangesNeitherTheTablesNorTheNumberOfRecalculations)
{
    StatementPages all;
    for (BaseTaxPage* p : all.pages) {
        const size_t before = p->bindings().all().size();
        p->AssociateFormData();
        EXPECT_EQ(p->bindings().all().size(), before);
    }
    T1CalcRecorder calc1(all.page1());
    typeKeys(child<DoubleLineEdit>(all.page1(), "fld_2"), "75");
    EXPECT_EQ(calc1.calls.size(), 1u);
    T1CalcRecorder calc2(all.page2());
    child<StyledCheckBox>(all.page2(), "fld_ws_bAIIP_1")->setChecked(true);
    EXPECT_EQ(calc2.calls.size(), 1u);
    EXPECT_EQ(all.st.fld_2.value, 75.0);
}

TEST(T777Pages, BoxesTakeFocusByTabAndClickAndDatesOpenACalendar)
{
    StatementPages all;
    int boxes = 0, dates = 0;
    for (BaseTaxPage* p : all.pages) {
        for (QCheckBox* box : p->findChildren<QCheckBox*>()) {
            EXPECT_EQ(box->focusPolicy(), Qt::StrongFocus);
            ++boxes;
        }
        for (QDateEdit* date : p->findChildren<QDateEdit*>()) {
            EXPECT_TRUE(date->calendarPopup());
            EXPECT_EQ(date->displayFormat(), "yyyy/MM/dd");
            ++dates;
        }
    }
    EXPECT_EQ(boxes, 12);
    EXPECT_EQ(dates, 3);
}

TEST(T777Layouts, PageOneHasItsWidgetsTextsAndStates)
{
    StatementPages all;
    QWidget* page = all.page1();
    const std::map<QString, int> classes = {{"QLabel", 130},        {"UnderlineLabel", 60}, {"DoubleLineEdit", 62},
                                            {"StringLineEdit", 4},  {"StyledCheckBox", 1},  {"QFrame", 2}};
    EXPECT_EQ(pagetest::classCounts(page), classes);
    EXPECT_EQ(pagetest::countSpacers(page->layout()), 58);
    EXPECT_EQ(page->objectName(), "TaxForm_T777New_tab1");
    EXPECT_EQ(page->windowTitle(), "TaxForm_T777New_tab1");
    EXPECT_EQ(page->size(), QSize(735, 630));
    const std::set<QString> readOnly = {
        "fld_4",           "fld_after_9973",      "fld_9368",          "fld_mileageRatio",   "fld_motor_11",
        "fld_MotorEmpPortion", "fld_AllowableMotorExp", "fld_labour_elgbexp", "fld_labour_HalfInc",
        "fld_labour_Deduction", "fld_labour_unused", "fld_labour_claim", "fld_home_8",        "fld_home_10",
        "fld_home_13",     "fld_homeExpense",     "fld_homeUnused"};
    EXPECT_EQ(readOnlyEntries(page), readOnly);
    const std::set<QString> disabled = {"fld_labour_5_1", "fld_labour_7_1", "fld_home_10_1", "fld_home_13_1"};
    EXPECT_EQ(disabledWidgets(page), disabled);
    for (DoubleLineEdit* e : page->findChildren<DoubleLineEdit*>())
        EXPECT_EQ(e->minimumSize(), QSize(116, 25)) << e->objectName().toStdString();
    EXPECT_EQ(child<StringLineEdit>(page, "fld_9270_spec")->maxLength(), 40);
    EXPECT_EQ(child<StringLineEdit>(page, "fld_motor_10spec")->maxLength(), 30);
    EXPECT_EQ(child<StringLineEdit>(page, "fld_motor_desc")->maxLength(), 32767);  // no limit set
    EXPECT_EQ(child<StringLineEdit>(page, "fld_home_otherspec")->maxLength(), 32767);
    // Texts keep their characters.
    const std::set<QString> texts = [&] {
        std::set<QString> out;
        for (QLabel* l : page->findChildren<QLabel*>())
            out.insert(l->text());
        return out;
    }();
    for (const char* t : {" X 50% =", "line 18 divieded by line 19", "Other expenses (please speicfy)",
                          "Subtotal: Line 51 minus line 52 (if negative, enter '0')", "Artists' employment expenses",
                          "Line 16 - Calculation of work-space-in-the-home expenses"})
        EXPECT_TRUE(texts.count(QString::fromUtf8(t))) << t;
    EXPECT_TRUE(texts.count(QString::fromUtf8("Line 11 \u2013 Calculation of labour mobility deduction")));
    EXPECT_EQ(child<StyledCheckBox>(page, "fld_ws_overwrite_11")->text(), "overwrite");
    // The filing-code boxes.
    int codes = 0;
    for (QLabel* l : page->findChildren<QLabel*>())
        if (l->styleSheet() == "background: black; color: white") {
            ++codes;
            EXPECT_EQ(int(l->alignment()), 0x83) << l->text().toStdString();
        }
    EXPECT_EQ(codes, 16);  // lines 1 to 14, 16 and 17
    // A few cells.
    auto* grid = qobject_cast<QGridLayout*>(page->layout()->itemAt(0)->layout());
    ASSERT_NE(grid, nullptr);
    int row, column, rows, columns;
    grid->getItemPosition(grid->indexOf(child<QWidget>(page, "fld_4a")), &row, &column, &rows, &columns);
    EXPECT_EQ(std::make_tuple(row, column, columns), std::make_tuple(6, 11, 1));
    auto* grid3 = qobject_cast<QGridLayout*>(page->layout()->itemAt(2)->layout());
    grid3->getItemPosition(grid3->indexOf(child<QWidget>(page, "fld_home_10_1")), &row, &column, &rows, &columns);
    EXPECT_EQ(std::make_pair(row, column), std::make_pair(11, 15));
}

TEST(T777Layouts, PageTwoHasItsWidgetsTextsAndStates)
{
    StatementPages all;
    QWidget* page = all.page2();
    const std::map<QString, int> classes = {{"QLabel", 106},        {"QFrame", 2},         {"DoubleLineEdit", 73},
                                            {"StringLineEdit", 7},  {"StyledCheckBox", 11}, {"StyledDateEdit", 3}};
    EXPECT_EQ(pagetest::classCounts(page), classes);
    EXPECT_EQ(pagetest::countSpacers(page->layout()), 51);
    EXPECT_EQ(page->windowTitle(), "TaxForm_T777New_tab2");
    EXPECT_EQ(readOnlyEntries(page), std::set<QString>{"fld_partB_9_4"});
    EXPECT_TRUE(disabledWidgets(page).empty());
    for (StringLineEdit* e : page->findChildren<StringLineEdit*>())
        if (!qobject_cast<DoubleLineEdit*>(e)) {
            EXPECT_EQ(e->maxLength(), 12) << e->objectName().toStdString();
        }
    EXPECT_EQ(textOf(page, "label"), "Area A - Calculation of CCA of class 8,10, 54, and 55.");
    EXPECT_EQ(textOf(page, "label65"), "Area B - Calculation of CCA of class 10.1");
    EXPECT_EQ(textOf(page, "label91"), "UCC at the");
    EXPECT_EQ(textOf(page, "label101"), "end of the");
    EXPECT_EQ(textOf(page, "label104"), "year");
    EXPECT_EQ(textOf(page, "label105"), "col.6 or less)");
    EXPECT_EQ(child<StyledCheckBox>(page, "fld_halfy_overwrite_1")->text(), "o");
    EXPECT_EQ(child<StyledCheckBox>(page, "fld_ws_bAIIP_2")->text(), "AIIP");
    EXPECT_EQ(child<QLabel>(page, "label22")->frameShape(), QFrame::Box);
    EXPECT_EQ(int(child<QLabel>(page, "label22")->alignment()), int(Qt::AlignCenter));
    EXPECT_EQ(child<QLabel>(page, "label")->font().pointSize(), 12);
    EXPECT_TRUE(child<QLabel>(page, "label65")->font().bold());
}

TEST(T777Layouts, TabFollowsTheRowsLeftToRight)
{
    StatementPages all;
    const std::vector<QString> page1 = tabOrder(all.page1());
    const std::pair<const char*, const char*> before[] = {
        {"fld_4a", "fld_4"},           {"fld_9270_spec", "fld_8"},           {"fld_motor_10spec", "fld_motor_10"},
        {"fld_labour_EmpInc", "fld_labour_HalfInc"}, {"fld_ws_overwrite_11", "fld_home_11"},
        {"fld_AllowableMotorExp", "fld_labour_reloc"}};
    for (const auto& [first, second] : before)
        EXPECT_LT(indexOf(page1, first), indexOf(page1, second)) << first << " " << second;
    EXPECT_EQ(indexOf(page1, "fld_AllowableMotorExp") + 1, indexOf(page1, "fld_labour_reloc"));

    const std::vector<QString> page2 = tabOrder(all.page2());
    EXPECT_EQ(page2.size(), 94u);
    EXPECT_EQ(indexOf(page2, "fld_partA_10_1") + 1, indexOf(page2, "fld_partA_1_2"));
    EXPECT_EQ(indexOf(page2, "fld_partA_10_4") + 1, indexOf(page2, "fld_partB_1_1"));
    EXPECT_EQ(indexOf(page2, "fld_halfy_overwrite_1") + 1, indexOf(page2, "fld_partA_6_1"));
    EXPECT_EQ(page2.back(), "fld_partB_9_4");
}

// Pictures of both pages of a filled statement for review, into BRINDLE_SCREENSHOT_DIR when set.
TEST(T777Pages, ScreenshotsOfBothPages)
{
    StatementPages all;
    all.st.fld_1 = 300;
    all.st.fld_4a = 900;
    all.st.fld_motor_1 = 8000;
    all.st.fld_motor_2 = 20000;
    all.st.fld_motor_3 = 2500;
    all.st.fld_labour_lodge = 6000;
    all.st.fld_labour_EmpInc = 10000;
    all.st.fld_home_1 = 2400;
    all.st.fld_ws_busi_pcnt = 12.5;
    all.st.m_T4EmploymentIncome = 52000;
    all.st.areaA[0].openingUCC = 10000;
    all.st.areaA[0].additions = 2000;
    all.st.areaB[0].acquired = QDate(2025, 4, 1);
    all.st.areaB[0].additions = 30000;
    all.st.areaB[0].cca = 4500;
    all.st.Calculate01();
    const QString folder = QString::fromLocal8Bit(qgetenv("BRINDLE_SCREENSHOT_DIR"));
    int n = 1;
    for (BaseTaxPage* p : all.pages) {
        p->GetDataFromDoc();
        p->resize(p->sizeHint().expandedTo(QSize(735, 630)));
        const QPixmap picture = p->grab();
        ASSERT_FALSE(picture.isNull());
        if (!folder.isEmpty()) {
            ASSERT_TRUE(QDir().mkpath(folder));
            EXPECT_TRUE(picture.save(QDir(folder).filePath(QStringLiteral("t777-page%1.png").arg(n))));
        }
        ++n;
    }
}
