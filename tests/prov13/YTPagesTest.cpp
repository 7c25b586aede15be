// The Yukon form pages: every form hands out its pages in order, laid out as the forms with every
// field widget bound to the field of its name (copies shown only, the yes-or-no question through
// its group); the YT428 lines open their worksheets, the YT479 rebate lines lead to Schedule 14,
// and the First Nations page shows its carried lines twice and takes no typing.
#include "BaseTaxPage.h"
#include "DoubleLineEdit.h"
#include "MyEvent.h"
#include "PageTestSupport.h"
#include "PpgWizardPage.h"
#include "ProvinceManagerFixture.h"
#include "StringLineEdit.h"
#include "TaxData_RC383.h"
#include "TaxData_YT_Credit.h"
#include "TaxData_YT_NewC1.h"
#include "TaxData_YT_Sch11.h"
#include "TaxData_YT_Sch14.h"
#include "TaxData_YT_Sch2.h"
#include "TaxData_YT_T1232.h"
#include "TaxData_YT_Tax.h"
#include "TaxForm_YT_Credit_tab1.h"
#include "TaxForm_YT_Tax_tab1.h"
#include "YTTaxManager.h"
#include <QButtonGroup>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>

namespace {

using Kind = PageBindings::Kind;

struct PageCase {
    pagetest::DesignedPage page;
    int widgets;  // the count the kinds add up to
};

void expectPages(CTaxData_Form& form, const std::vector<PageCase>& cases)
{
    std::vector<pagetest::DesignedPage> pages;
    for (const PageCase& c : cases) {
        int n = 0;
        for (const auto& [kind, count] : c.page.kinds)
            n += count;
        EXPECT_EQ(n, c.widgets) << c.page.cls;
        pages.push_back(c.page);
    }
    pagetest::expectDesignedPages(form, pages, {});
    pagetest::expectAmountEntriesFullSize(form);
}

// Stands for the return tab: keeps the events the page sends it.
class TabStandIn : public QWidget {
public:
    std::vector<std::pair<int, int>> events;  // type, value

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::Type(BaseTaxPage::EventForwardEdit))
            if (auto* my = dynamic_cast<MyEvent*>(e)) {
                events.emplace_back(int(e->type()), my->value());
                return true;
            }
        return QWidget::event(e);
    }
};

} // namespace

TEST(YTPages, TheYT428PagesAreLaidOutAndBoundAsTheForm)
{
    TaxData_YT_Tax form;
    // Page 1: lines 9 to 23, 25 and 27 typed (17), lines 1 to 8, the sum of 17 to 23, 26 and 28
    // calculated (11) and the copy of line 24 shown, the overwrite box: 30.
    // Page 2: 13 typed, 20 calculated and the copies of lines 42, 48 and 56: 36.
    // Page 3: 9 typed (lines 61, 63, 64, 71 to 74, 77, 78), 11 calculated: 20.
    expectPages(form, {{{"TaxForm_YT_Tax_tab1", {{Kind::Amount, 17}, {Kind::ShownAmount, 12}, {Kind::Check, 1}}, {"fld_after_58330_1"}}, 30},
                       {{"TaxForm_YT_Tax_tab2", {{Kind::Amount, 13}, {Kind::ShownAmount, 23}}, {"fld_5876_1", "fld_5896_1", "fld_after_6154_1"}}, 36},
                       {{"TaxForm_YT_Tax_tab3", {{Kind::Amount, 9}, {Kind::ShownAmount, 11}}, {}}, 20}});
}

TEST(YTPages, TheOtherYukonPagesAreLaidOutAndBoundAsTheirForms)
{
    // Schedule 2: 9 typed, 5 calculated and 2 copies, the overwrite box: 17.
    TaxData_YT_Sch2 sch2;
    expectPages(sch2, {{{"TaxForm_YT_Sch2_tab1", {{Kind::Amount, 9}, {Kind::ShownAmount, 7}, {Kind::Check, 1}}, {"fld_b4F59120_1", "fld_59120_1"}}, 17}});
    // YT432: five calculated lines and the copies of lines 3 and 6, nothing typed: 7.
    TaxData_YT_NewC1 firstNations;
    expectPages(firstNations, {{{"TaxForm_YT_NewC1_tab1", {{Kind::ShownAmount, 7}}, {"fld_441_1", "fld_toF63860_1"}}, 7}});
    // YT479: five typed, three credits calculated and the question: 9.
    TaxData_YT_Credit credit;
    expectPages(credit, {{{"TaxForm_YT_Credit_tab1", {{Kind::Amount, 5}, {Kind::ShownAmount, 3}, {Kind::Choice, 1}}, {}}, 9}});
    // Schedule 11: lines 1 to 3 and the transfer typed, 17 calculated and 2 copies: 23.
    TaxData_YT_Sch11 sch11;
    expectPages(sch11, {{{"TaxForm_YT_Sch11_tab1", {{Kind::Amount, 4}, {Kind::ShownAmount, 19}}, {"fld_59140_1", "fld_10_1"}}, 23}});
    // Schedule 14: the three class numbers and the 18 other cells of each table typed; page 1
    // lines 2 and 4 typed and lines 1, 3, 5 and 7 calculated (27), page 2 line 9 typed and lines
    // 8, 10 and 12 calculated (25).
    TaxData_YT_Sch14 sch14;
    expectPages(sch14, {{{"TaxForm_YT_Sch14_tab1", {{Kind::Text, 3}, {Kind::Amount, 20}, {Kind::ShownAmount, 4}}, {}}, 27},
                        {{"TaxForm_YT_Sch14_tab2", {{Kind::Text, 3}, {Kind::Amount, 19}, {Kind::ShownAmount, 3}}, {}}, 25}});
    // T1232: name, SIN and address, five amounts typed, seven calculated lines shown: 15.
    TaxData_YT_T1232 t1232;
    expectPages(t1232, {{{"TaxForm_YT_T1232_tab1", {{Kind::Text, 3}, {Kind::Amount, 5}, {Kind::ShownAmount, 7}}, {"fld_line4_1", "fld_line7_1"}}, 15}});
}

TEST(YTPages, TheYT428LinesOpenTheirWorksheets)
{
    TaxData_YT_Tax form;
    pagetest::Pages pages = pagetest::pagesOf(form);
    BaseTaxPage& first = *pages[0];
    BaseTaxPage& second = *pages[1];
    QString title = QStringLiteral("unchanged");
    // Two requests for line 10 give two pages over the one age amount worksheet.
    std::unique_ptr<PpgWizardPage> age1(first.getWorksheetEditDlg(58080, 0, title));
    std::unique_ptr<PpgWizardPage> age2(first.getWorksheetEditDlg(58080, 0, title));
    ASSERT_TRUE(age1 && age2);
    EXPECT_NE(age1.get(), age2.get());
    EXPECT_STREQ(age1->metaObject()->className(), "WSAgeAmount_tab1");
    EXPECT_EQ(age1->worksheetData(), &form.fld_5808);
    EXPECT_EQ(age2->worksheetData(), &form.fld_5808);
    std::unique_ptr<PpgWizardPage> adoption(first.getWorksheetEditDlg(58330, 0, title));
    ASSERT_TRUE(adoption);
    EXPECT_STREQ(adoption->metaObject()->className(), "WSAdoptionExpense_tab1");
    EXPECT_EQ(adoption->worksheetData(), &form.fld_ws58330);
    EXPECT_EQ(first.getWorksheetEditDlg(58480, 0, title), nullptr);
    EXPECT_EQ(first.getWorksheetEditDlg(58600, 0, title), nullptr);
    // The list of line 27 on a list of k pages: k + 2, the first two dependants behind the old
    // pages; the third dependant's worksheet is offered by no page.
    for (int k : {0, 1, 3}) {
        SCOPED_TRACE(k);
        std::list<PpgWizardPage*> list(size_t(k), nullptr);
        EXPECT_EQ(first.getWorksheetEditDlg(58480, 0, title, list), k + 2);
        ASSERT_EQ(int(list.size()), k + 2);
        auto it = std::next(list.begin(), k);
        for (int i = 0; i < k; ++i)
            EXPECT_EQ(*std::next(list.begin(), i), nullptr);
        EXPECT_STREQ((*it)->metaObject()->className(), "WS58480_DisabilityDepTransfer_tab1");
        EXPECT_EQ((*it++)->worksheetData(), &form.fld_5848_dep1);
        EXPECT_EQ((*it)->worksheetData(), &form.fld_5848_dep2);
        for (PpgWizardPage* p : list)
            delete p;
    }
    for (int line : {58080, 58330, 58600}) {
        std::list<PpgWizardPage*> list(2, nullptr);
        EXPECT_EQ(first.getWorksheetEditDlg(line, 0, title, list), 2) << line;
        EXPECT_EQ(list.size(), 2u);
    }
    // Page 2: line 32 gives a new worksheet page each time; any other line none.
    std::unique_ptr<PpgWizardPage> tuition1(second.getWorksheetEditDlg(58600, 0, title));
    std::unique_ptr<PpgWizardPage> tuition2(second.getWorksheetEditDlg(58600, 0, title));
    ASSERT_TRUE(tuition1 && tuition2);
    EXPECT_NE(tuition1.get(), tuition2.get());
    EXPECT_STREQ(tuition1->metaObject()->className(), "WS58600_tab1");
    EXPECT_EQ(tuition1->worksheetData(), &form.fld_ws_58600);
    EXPECT_EQ(tuition2->worksheetData(), &form.fld_ws_58600);
    for (int line : {58560, 58640, 0})
        EXPECT_EQ(second.getWorksheetEditDlg(line, 0, title), nullptr) << line;
    EXPECT_EQ(title, QStringLiteral("unchanged"));
    // The lines that lead there, the adoption hint and the rate to four places.
    const std::map<const char*, std::pair<BaseTaxPage*, int>> lineIds{{"fld_age_amount", {&first, 58080}},
                                                                      {"fld_Adoption_Exp", {&first, 58330}},
                                                                      {"fld_5848", {&first, 0}},
                                                                      {"fld_5860", {&second, 58600}}};
    for (const auto& [name, where] : lineIds)
        EXPECT_EQ(where.first->findChild<DoubleLineEdit*>(QLatin1String(name))->lineId(), where.second) << name;
    EXPECT_EQ(first.findChild<DoubleLineEdit*>(QStringLiteral("fld_Adoption_Exp"))->toolTip(),
              QStringLiteral("Please enter adoption expenses from federal field 31300."));
    EXPECT_EQ(first.findChild<DoubleLineEdit*>(QStringLiteral("fld_rate"))->m_decimals, 4);
}

TEST(YTPages, TheRebateLinesOfYT479LeadToSchedule14)
{
    TabStandIn tab;
    TaxData_YT_Credit credit;
    auto* page = new TaxForm_YT_Credit_tab1(1, &credit, &tab);
    page->syncData();
    for (int line : {63855, 63856}) {
        SCOPED_TRACE(line);
        const BaseTaxPage::LineLink* link = page->findLineLink(line);
        ASSERT_TRUE(link);
        EXPECT_EQ(link->formType, FORM_YT_Sch14);
        EXPECT_EQ(int(link->formType), 172);
        auto* edit = page->findChild<DoubleLineEdit*>(QStringLiteral("fld_%1").arg(line));
        EXPECT_EQ(edit->lineId(), line);
        EXPECT_FALSE(edit->toolTip().isEmpty());
        EXPECT_EQ(edit->toolTip(), page->getTooltip(line));
    }
    EXPECT_EQ(page->lineLinks().size(), 2u);
    for (auto* edit : page->findChildren<DoubleLineEdit*>())
        if (edit->objectName() != QLatin1String("fld_63855") && edit->objectName() != QLatin1String("fld_63856")) {
            EXPECT_EQ(edit->lineId(), 0) << edit->objectName().toStdString();
            EXPECT_TRUE(edit->toolTip().isEmpty()) << edit->objectName().toStdString();
        }
    // F2 on line 3 asks the tab, once, to go to Schedule 14.
    auto* rebate = page->findChild<DoubleLineEdit*>(QStringLiteral("fld_63855"));
    QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    QCoreApplication::sendEvent(rebate, &f2);
    ASSERT_EQ(tab.events.size(), 1u);
    EXPECT_EQ(tab.events[0].first, BaseTaxPage::EventForwardEdit);
    EXPECT_EQ(tab.events[0].second, 172);
}

TEST(YTPages, TheFertilityQuestionAnswersYesWithZeroAndNoWithOne)
{
    TaxData_YT_Credit credit;
    pagetest::Pages pages = pagetest::pagesOf(credit);
    auto* group = pages[0]->findChild<QButtonGroup*>(QStringLiteral("fld_63857"));
    ASSERT_TRUE(group);
    auto* yes = pages[0]->findChild<QRadioButton*>(QStringLiteral("fld_63857_0"));
    auto* no = pages[0]->findChild<QRadioButton*>(QStringLiteral("fld_63857_1"));
    ASSERT_TRUE(yes && no);
    EXPECT_EQ(group->id(yes), 0);
    EXPECT_EQ(group->id(no), 1);
    no->click();
    EXPECT_EQ(credit.fld_63857.value, 1);
    EXPECT_FALSE(yes->isChecked());
    yes->click();
    EXPECT_EQ(credit.fld_63857.value, 0);
    EXPECT_FALSE(no->isChecked());
}

TEST(YTPages, TheFirstNationsPageShowsLines3And6TwiceAndTakesNoTyping)
{
    TaxData_YT_NewC1 form;
    pagetest::Pages pages = pagetest::pagesOf(form);
    BaseTaxPage& page = *pages[0];
    auto text = [&page](const char* name) { return page.findChild<DoubleLineEdit*>(QLatin1String(name))->text(); };
    // Line 1 of 2,000 at 95%: line 3 = 1,900; line 4 of 500 at 95%: line 6 = 475; line 7 = 2,375.
    struct Case {
        double line3, line6;
        const char *shown3, *shown6;
    };
    for (const Case& c : {Case{1900.0, 475.0, "1,900.00", "475.00"}, Case{0.0, 12.5, "0.00", "12.50"}}) {
        form.fld_441 = c.line3;
        form.fld_toF63860 = c.line6;
        page.GetDataFromDoc();
        EXPECT_EQ(text("fld_441"), QLatin1String(c.shown3));
        EXPECT_EQ(text("fld_441_1"), QLatin1String(c.shown3));
        EXPECT_EQ(text("fld_toF63860"), QLatin1String(c.shown6));
        EXPECT_EQ(text("fld_toF63860_1"), QLatin1String(c.shown6));
    }
    for (auto* edit : page.findChildren<DoubleLineEdit*>())
        EXPECT_TRUE(edit->isReadOnly() || !edit->isEnabled()) << edit->objectName().toStdString();
    // The list of First Nations is label text only: the page binds nothing else.
    EXPECT_EQ(page.bindings().all().size(), 7u);
}

TEST(YTPages, EveryKindOfInputReachesItsFieldAndCodesStandInBlack)
{
    TaxData_YT_Tax tax;
    TaxData_YT_Credit credit;
    TaxData_YT_NewC1 firstNations;
    TaxData_YT_Sch2 sch2;
    TaxData_YT_Sch11 sch11;
    TaxData_YT_Sch14 sch14;
    TaxData_YT_T1232 t1232;
    for (CTaxData_Form* form :
         std::initializer_list<CTaxData_Form*>{&tax, &credit, &firstNations, &sch2, &sch11, &sch14, &t1232})
        for (auto& page : pagetest::pagesOf(*form)) {
            SCOPED_TRACE(page->metaObject()->className());
            // YT432 takes no typing (its own test), and its First Nation numbers are table text.
            if (form == &firstNations)
                continue;
            pagetest::expectOneEditPerKindReachesItsField(*page);
            pagetest::expectLineCodesInBlack(*page);
        }
}

TEST(YTPages, APageOverAnotherFormBindsNothing)
{
    QWidget parent;
    TaxData_RC383 other;
    TaxForm_YT_Tax_tab1 first(1, &other, &parent);
    pagetest::expectNothingBoundOverAnotherForm(first, 58080, 58480);
    TaxForm_YT_Credit_tab1 credit(1, &other, &parent);
    pagetest::expectNothingBoundOverAnotherForm(credit, 63855, 63856);
    EXPECT_TRUE(credit.lineLinks().empty());
}

using YTAgeWorksheet = ProvinceManagerFixture<YTTaxManager>;

TEST_F(YTAgeWorksheet, LineTenShowsTheReturnsAgeAmountWorksheet)
{
    auto* yt428 = add<TaxData_YT_Tax>(FORM_YT_Tax);
    ASSERT_TRUE(yt428);
    // A person of 65 or more with a net income of 50,000: 9,028 - 15% x (50,000 - 45,522) =
    // 9,028 - 671.70 = 8,356.30 on line 30100 of the return, and so on line 10.
    m_t1.fld_ws30100.SetAgeParameter(9028.0, 45522.0, 0.15, 365.0, 365.0, true, 50000.0);
    m_t1.fld_ws30100.Calculate();
    m_t1.fld_301 = m_t1.fld_ws30100.getResult();
    calculate();
    EXPECT_NEAR(yt428->fld_age_amount.value, 8356.30, 0.005);
    EXPECT_NEAR(yt428->fld_5808.fld_AgeReduction.value, 671.70, 0.005);
    EXPECT_NEAR(yt428->fld_5808.getResult(), 8356.30, 0.005);
}
