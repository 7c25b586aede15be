// The line-by-line pages of Schedules 8 to 13, A/B and C: what each page binds, the choices and
// copies of Schedule 8, and what the pages show after the schedule's own calculation has run on
// an edit (amounts worked by hand beside each case), and the worksheets of Schedule 9.
#include "PageTestSupport.h"
#include "PpgWizardPage.h"
#include "T1PageTestSupport.h"
#include "TaxData_Sch10.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch12_2016.h"
#include "TaxData_Sch13.h"
#include "TaxData_Sch8_14.h"
#include "TaxData_Sch9.h"
#include "TaxData_SchA_B.h"
#include "TaxData_SchC.h"
#include "WSSch9Fld32900_tab1.h"
#include "WSSch9Line1_tab1.h"
#include <QAbstractButton>
#include <functional>
#include <memory>

namespace {

using Kind = PageBindings::Kind;

struct PageCount {
    const char* page;
    size_t bindings;  // widgets bound, as each page's layout lists them
};

struct FormCase {
    const char* name;
    std::function<std::unique_ptr<CTaxData_Form>()> make;
    std::vector<PageCount> pages;
};

template <typename T>
std::unique_ptr<CTaxData_Form> makeForm()
{
    return std::make_unique<T>();
}

const FormCase kForms[] = {
    {"Sch8",
     makeForm<TaxData_Sch8_14>,
     {{"TaxForm_Sch8_14_tab1", 6},
      {"TaxForm_Sch8_14_tab2", 39},
      {"TaxForm_Sch8_14_tab3", 13},
      {"TaxForm_Sch8_14_tab4", 25},
      {"TaxForm_Sch8_14_tab5", 23},
      {"TaxForm_Sch8_14_tab6", 35},
      {"TaxForm_Sch8_14_tab7", 23},
      {"TaxForm_Sch8_14_tab8", 41}}},
    {"Sch9", makeForm<TaxData_Sch9>, {{"TaxForm_Sch9_tab1", 35}, {"TaxForm_Sch9_tab2", 9}}},
    {"Sch10", makeForm<TaxData_Sch10>, {{"TaxForm_Sch10_tab2", 6}}},
    {"Sch11", makeForm<TaxData_Sch11>, {{"TaxForm_Sch11_tab1", 34}}},
    {"Sch12", makeForm<TaxData_Sch12_2016>, {{"TaxForm_Sch12_2016_tab1", 74}}},
    {"Sch13", makeForm<TaxData_Sch13>, {{"TaxForm_Sch13_tab1", 13}}},
    {"SchA_B", makeForm<TaxData_SchA_B>, {{"TaxForm_SchA_B_tab1", 22}, {"TaxForm_SchA_B_tab2", 15}}},
    {"SchC", makeForm<TaxData_SchC>, {{"TaxForm_SchC_tab1", 44}, {"TaxForm_SchC_tab2", 14}}},
};

class ScheduleLinePages : public ::testing::TestWithParam<FormCase> {};

// Runs the schedule's calculation on every edit of its pages and refreshes them, as the return
// tab does after it has recalculated the return.
template <class Form>
void recalculateOnEdit(FormPages<Form>& f, std::function<void(Form&)> calc)
{
    for (BaseTaxPage* p : f.pages) {
        QObject::connect(p, &BaseTaxPage::signalCalc, p, [&f, calc](CTaxData_Form*, CField*) {
            calc(f.form);
            for (BaseTaxPage* shown : f.pages)
                shown->GetDataFromDoc();
        });
    }
}

QString shown(const BaseTaxPage* page, const char* name)
{
    auto* e = child<DoubleLineEdit>(page, name);
    return e ? e->text() : QString();
}

} // namespace

TEST_P(ScheduleLinePages, EveryPagePassesTheSharedPageCheckAndBindsItsWidgets)
{
    std::unique_ptr<CTaxData_Form> form = GetParam().make();
    QWidget tab;
    std::list<BaseTaxPage*> pages;
    EXPECT_EQ(form->getUIPages(pages, &tab), 1);
    ASSERT_EQ(pages.size(), GetParam().pages.size());
    auto expected = GetParam().pages.begin();
    for (BaseTaxPage* page : pages) {
        SCOPED_TRACE(expected->page);
        EXPECT_STREQ(page->metaObject()->className(), expected->page);
        EXPECT_EQ(page->objectName(), QString::fromLatin1(expected->page));
        EXPECT_EQ(page->windowTitle(), QString::fromLatin1(expected->page));
        page->syncData();
        pagetest::expectEveryFieldWidgetBound(*page, pagetest::fieldsOf(*form));
        EXPECT_EQ(page->bindings().all().size(), expected->bindings);
        // A widget the user cannot type into never writes its field.
        for (const PageBindings::Binding& b : page->bindings().all()) {
            auto* amount = qobject_cast<DoubleLineEdit*>(b.widget);
            if (amount && (amount->isReadOnly() || !amount->isEnabled())) {
                EXPECT_EQ(b.kind, Kind::ShownAmount) << b.name.toStdString();
            }
        }
        ++expected;
    }
}

INSTANTIATE_TEST_SUITE_P(Schedules, ScheduleLinePages, ::testing::ValuesIn(kForms),
                         [](const ::testing::TestParamInfo<FormCase>& i) { return std::string(i.param.name); });

TEST(Schedule8Pages, PageTwoShowsFourCopiesOfTheLinesTheyRepeat)
{
    FormPages<TaxData_Sch8_14> f;
    BaseTaxPage* page = f.page(2);
    const PageBindings& b = page->bindings();
    ASSERT_EQ(b.all().size(), 39u);
    for (const char* copy : {"fld_EmpPensionInc_1", "fld_2ndCPPInc_1", "fld_part3_EnhExtra_1", "fld_part3_2ndExtra_1"}) {
        SCOPED_TRACE(copy);
        auto* w = child<DoubleLineEdit>(page, copy);
        ASSERT_TRUE(w);
        const PageBindings::Binding* bound = b.find(w);
        ASSERT_TRUE(bound);
        EXPECT_EQ(bound->kind, Kind::ShownAmount);
        EXPECT_FALSE(w->isEnabled());
        const QString line = QString::fromLatin1(copy).chopped(2);
        EXPECT_EQ(bound->field, b.find(child<DoubleLineEdit>(page, qPrintable(line)))->field);
        EXPECT_EQ(bound->field, f.form.findField(CString(line)));
    }
    // The two check boxes and the six amounts the user enters; the rest shows the calculation.
    int checks = 0;
    QStringList entries;
    for (const PageBindings::Binding& binding : b.all()) {
        if (binding.kind == Kind::Check)
            ++checks;
        if (binding.kind == Kind::Amount)
            entries << binding.name;
    }
    EXPECT_EQ(checks, 2);
    entries.sort();
    EXPECT_EQ(entries, (QStringList{"fld_A", "fld_part3_1stExtra", "fld_part3_from10", "fld_part3_from11",
                                    "fld_part3_from12", "fld_part3_from9"}));
    EXPECT_EQ(child<DoubleLineEdit>(page, "fld_A")->m_decimals, 0);
    EXPECT_EQ(child<DoubleLineEdit>(page, "fld_YMPE")->m_decimals, 2);

    // A line and its copy show the same amount after a refresh.
    f.form.fld_2ndCPPInc = 1234.5;
    page->GetDataFromDoc();
    EXPECT_EQ(shown(page, "fld_2ndCPPInc"), "1,234.50");
    EXPECT_EQ(shown(page, "fld_2ndCPPInc_1"), "1,234.50");
}

TEST(Schedule8Pages, PageEightTakesNoInput)
{
    FormPages<TaxData_Sch8_14> f;
    BaseTaxPage* page = f.page(8);
    ASSERT_EQ(page->bindings().all().size(), 41u);
    for (const PageBindings::Binding& b : page->bindings().all())
        EXPECT_EQ(b.kind, Kind::ShownAmount) << b.name.toStdString();
    for (QLineEdit* e : page->findChildren<QLineEdit*>())
        EXPECT_TRUE(e->isReadOnly() || !e->isEnabled()) << e->objectName().toStdString();
    EXPECT_TRUE(page->findChildren<QAbstractButton*>().isEmpty());
}

TEST(Schedule8Pages, PageOneStoresTheChosenAnswersAndShowsMonthsWithoutDecimals)
{
    FormPages<TaxData_Sch8_14> f;
    BaseTaxPage* page = f.page(1);
    T1CalcRecorder calc(page);
    child<QAbstractButton>(page, "fld_iCPT30Filed_3")->click();
    EXPECT_EQ(f.form.fld_iCPT30Filed.value, 3);  // "No, but there was a CPT30 filed ... in effect"
    child<QAbstractButton>(page, "fld_iSch8Filed_1")->click();
    EXPECT_EQ(f.form.fld_iSch8Filed.value, 1);  // an election in effect for the year
    EXPECT_EQ(calc.calls.size(), 2u);

    f.form.fld_372 = 7.0;
    page->GetDataFromDoc();
    for (const char* month : {"fld_CPT30_Month", "fld_CPT30_Month2", "fld_372", "fld_374"}) {
        EXPECT_EQ(child<DoubleLineEdit>(page, month)->m_decimals, 0) << month;
        // a month stays editable whichever answer is chosen
        EXPECT_FALSE(child<DoubleLineEdit>(page, month)->isReadOnly()) << month;
    }
    EXPECT_EQ(shown(page, "fld_372"), "7");
}

namespace {

void calculateSchedulesAB(TaxData_SchA_B& s)
{
    s.CalculateSchA();
    s.CalculateSchB();
}

} // namespace

TEST(ScheduleAPage, TotalsAndTheirCopiesAgreeAfterARecalculation)
{
    FormPages<TaxData_SchA_B> f;
    f.form.setMainTaxProvince(PROV_NR14);
    recalculateOnEdit<TaxData_SchA_B>(f, calculateSchedulesAB);
    BaseTaxPage* a = f.page(1);
    // Canadian: 30,000 + 1,000 + 2,000 + 500 = 33,500 (line 5);
    // foreign: 10,000 + 4,000 + 250.25 = 14,250.25 (line 13); line 14 = 47,750.25.
    const std::pair<const char*, const char*> typed[] = {
        {"fld_Line236", "30000"},     {"fld_NetInterest", "1000"},  {"fld_NetRental", "2000"},
        {"fld_CanOtherInc", "500"},   {"fld_OutNetEmpInc", "10000"}, {"fld_OutNetPension", "4000"},
        {"fld_OutOtherInc", "250.25"}};
    for (const auto& t : typed)
        typeKeys(child<DoubleLineEdit>(a, t.first), QString::fromLatin1(t.second));
    EXPECT_EQ(shown(a, "fld_CanTotalInc"), "33,500.00");
    EXPECT_EQ(shown(a, "fld_CanTotalInc_1"), "33,500.00");
    EXPECT_EQ(shown(a, "fld_OutTotalInc"), "14,250.25");
    EXPECT_EQ(shown(a, "fld_OutTotalInc_1"), "14,250.25");
    EXPECT_EQ(shown(a, "fld_NetWorldInc"), "47,750.25");
    // No line 15: line 16 = line 14.
    EXPECT_EQ(shown(a, "fld_NetWorldAdjustedInc"), "47,750.25");
    for (const char* total : {"fld_CanTotalInc", "fld_CanTotalInc_1", "fld_OutTotalInc", "fld_OutTotalInc_1",
                              "fld_NetWorldInc", "fld_NetWorldAdjustedInc"})
        EXPECT_FALSE(child<DoubleLineEdit>(a, total)->isEnabled()) << total;
    // Texts in the "specify" boxes change no amount.
    typeKeys(child<StringLineEdit>(a, "fld_OutOtherIncSpec"), "royalties");
    EXPECT_EQ(QString(f.form.fld_OutOtherIncSpec.getValue()), "royalties");
    EXPECT_EQ(shown(a, "fld_NetWorldInc"), "47,750.25");
}

TEST(ScheduleAPage, WorldIncomeAndTheAdjustedIncomeNeverShowBelowZero)
{
    FormPages<TaxData_SchA_B> f;
    f.form.setMainTaxProvince(PROV_NR14);
    recalculateOnEdit<TaxData_SchA_B>(f, calculateSchedulesAB);
    BaseTaxPage* a = f.page(1);
    // Line 5 = -9,000 (a loss), line 13 = 4,000: lines 5 + 13 = -5,000, so line 14 = 0.
    typeKeys(child<DoubleLineEdit>(a, "fld_Line236"), "-9000");
    typeKeys(child<DoubleLineEdit>(a, "fld_OutNetBusiInc"), "4000");
    EXPECT_EQ(shown(a, "fld_CanTotalInc_1"), "-9,000.00");
    EXPECT_EQ(shown(a, "fld_OutTotalInc_1"), "4,000.00");
    EXPECT_EQ(shown(a, "fld_NetWorldInc"), "0.00");
    EXPECT_EQ(shown(a, "fld_NetWorldAdjustedInc"), "0.00");

    // Line 14 = 12,000 + 4,000 = 16,000; line 15 kept at 20,000 under "overwrite": 16,000 - 20,000
    // is negative, so line 16 = 0.
    typeKeys(child<DoubleLineEdit>(a, "fld_Line236"), "12000");
    child<QAbstractButton>(a, "fld_ws_overwrite_B4F169")->click();
    typeKeys(child<DoubleLineEdit>(a, "fld_B4F169"), "20000");
    EXPECT_EQ(shown(a, "fld_NetWorldInc"), "16,000.00");
    EXPECT_EQ(shown(a, "fld_B4F169"), "20,000.00");
    EXPECT_EQ(shown(a, "fld_NetWorldAdjustedInc"), "0.00");
    // Line 15 of 6,000.50: line 16 = 16,000 - 6,000.50 = 9,999.50.
    typeKeys(child<DoubleLineEdit>(a, "fld_B4F169"), "6000.50");
    EXPECT_EQ(shown(a, "fld_NetWorldAdjustedInc"), "9,999.50");
}

namespace {

const char* const kPartsAAndB[] = {"fld_partA_amount4",   "fld_partA_amount6",    "fld_partA_F34900",
                                   "fld_partA_amount8",   "fld_F35000",           "fld_partB_amount10",
                                   "fld_partB_amount12",  "fld_partB_amount12_1", "fld_partB_amount13",
                                   "fld_partB_Box133SchC", "fld_partB_amount16",  "fld_partB_amount17"};

// What the return copies into Schedule B before it is calculated.
void fillFromTheReturn(TaxData_SchA_B& s, double line236, double worldIncome)
{
    s.fld_PartALine236 = line236;
    s.fld_NetWorldInc = worldIncome;
    s.fld_partA_amount4 = 10000.0;
    s.fld_partA_F34900 = 0.0;
    s.fld_F35000 = 4000.0;
    s.fld_partB_amount10 = 20000.0;
    s.fld_partB_Box133SchC = 10000.0;
}

} // namespace

TEST(ScheduleBPage, AtARateOfExactlyNinetyBothPartsShowZero)
{
    FormPages<TaxData_SchA_B> f;
    f.form.setMainTaxProvince(PROV_NR14);
    // 45,000 / 50,000 x 100 = 90: every credit is allowed, Parts A and B are not used.
    fillFromTheReturn(f.form, 45000.0, 50000.0);
    f.form.CalculateSchB();
    BaseTaxPage* b = f.page(2);
    b->GetDataFromDoc();
    EXPECT_EQ(shown(b, "fld_PartARateA"), "90.0000");
    EXPECT_EQ(shown(b, "fld_PartALine14SchA"), "50,000.00");
    for (const char* box : kPartsAAndB)
        EXPECT_EQ(shown(b, box), "0.00") << box;
    for (const char* disabled : {"fld_PartARateA", "fld_partB_amount12_1", "fld_partB_Box133SchC"})
        EXPECT_FALSE(child<DoubleLineEdit>(b, disabled)->isEnabled()) << disabled;
    for (const char* readOnly : {"fld_partA_amount6", "fld_partA_amount8", "fld_partB_amount17"})
        EXPECT_TRUE(child<DoubleLineEdit>(b, readOnly)->isReadOnly()) << readOnly;
}

TEST(ScheduleBPage, BelowNinetyUnderCode14PartAIsWorkedOutAndPartBShowsZero)
{
    FormPages<TaxData_SchA_B> f;
    f.form.setMainTaxProvince(PROV_NR14);
    recalculateOnEdit<TaxData_SchA_B>(f, [](TaxData_SchA_B& s) { s.CalculateSchB(); });
    fillFromTheReturn(f.form, 30000.0, 50000.0);
    f.form.fld_partA_amount4 = 0.0;
    BaseTaxPage* b = f.page(2);
    b->GetDataFromDoc();
    // The user finishes line 4 at 10,000: 30,000 / 50,000 x 100 = 60 % (below 90);
    // line 6 = 10,000 x 15 % = 1,500; line 7 = 0, so line 8 = 1,500.
    typeKeys(child<DoubleLineEdit>(b, "fld_partA_amount4"), "10000");
    EXPECT_EQ(shown(b, "fld_PartARateA"), "60.0000");
    EXPECT_EQ(shown(b, "fld_partA_amount4"), "10,000.00");
    EXPECT_EQ(shown(b, "fld_partA_amount6"), "1,500.00");
    EXPECT_EQ(shown(b, "fld_partA_amount8"), "1,500.00");
    // Lines 9 to 17 (Part B) all 0, the copy of line 12 included.
    for (const char* box : {"fld_F35000", "fld_partB_amount10", "fld_partB_amount12", "fld_partB_amount12_1",
                            "fld_partB_amount13", "fld_partB_Box133SchC", "fld_partB_amount16", "fld_partB_amount17"})
        EXPECT_EQ(shown(b, box), "0.00") << box;
}

TEST(Schedule12Page, LineTwoIsTheTotalUpToTwentyThousand)
{
    struct Case {
        const char* row1;
        const char* row14;
        const char* total;
        const char* line2;
    };
    // 12,000 + 8,000.01 = 20,000.01, above the 20,000 limit; 12,345.67 + 0 stays as it is;
    // 15,000 + 5,000 = 20,000 exactly.
    const Case cases[] = {{"12000", "8000.01", "20,000.01", "20,000.00"},
                          {"12345.67", "0", "12,345.67", "12,345.67"},
                          {"15000", "5000", "20,000.00", "20,000.00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        FormPages<TaxData_Sch12_2016> f;
        recalculateOnEdit<TaxData_Sch12_2016>(f, [](TaxData_Sch12_2016& s) { s.Calculate01(); });
        BaseTaxPage* page = f.page(1);
        typeKeys(child<DoubleLineEdit>(page, "fld_Amount_1"), QString::fromLatin1(c.row1));
        typeKeys(child<DoubleLineEdit>(page, "fld_Amount_14"), QString::fromLatin1(c.row14));
        EXPECT_EQ(shown(page, "fld_TotalAmount"), c.total);
        EXPECT_EQ(shown(page, "fld_2"), c.line2);
        // Line 3 of 500: line 4 = line 2 - 500.
        typeKeys(child<DoubleLineEdit>(page, "fld_3"), "500");
        EXPECT_DOUBLE_EQ(f.form.fld_HAEAmount.value, f.form.fld_2.value - 500.0);
        // An amount typed on line 2 comes back as the calculation's.
        typeKeys(child<DoubleLineEdit>(page, "fld_2"), "5000");
        EXPECT_EQ(shown(page, "fld_2"), c.line2);
    }
}

TEST(Schedule9Page, LinesOneAndTwoOpenTheirWorksheets)
{
    FormPages<TaxData_Sch9> f;
    BaseTaxPage* page = f.page(1);
    EXPECT_EQ(child<DoubleLineEdit>(page, "fld_1")->lineId(), 1);
    EXPECT_EQ(child<DoubleLineEdit>(page, "fld_329")->lineId(), 32900);

    QString title = "before";
    std::unique_ptr<PpgWizardPage> line1(page->getWorksheetEditDlg(1, 0, title));
    ASSERT_TRUE(line1);
    EXPECT_TRUE(qobject_cast<WSSch9Line1_tab1*>(line1.get()));
    EXPECT_EQ(line1->worksheetData(), &f.form.fld_ws_1);
    EXPECT_EQ(title, "Donation Line 1 Worksheet");

    std::unique_ptr<PpgWizardPage> line2(page->getWorksheetEditDlg(32900, 7, title));
    ASSERT_TRUE(line2);
    EXPECT_TRUE(qobject_cast<WSSch9Fld32900_tab1*>(line2.get()));
    EXPECT_EQ(line2->worksheetData(), &f.form.fld_ws_32900);
    EXPECT_EQ(title, "Donation To Government");

    // A second request makes a page of its own.
    std::unique_ptr<PpgWizardPage> again(page->getWorksheetEditDlg(1, 99, title));
    ASSERT_TRUE(again);
    EXPECT_NE(again.get(), line1.get());
    EXPECT_EQ(again->worksheetData(), &f.form.fld_ws_1);

    // A line without a worksheet opens nothing and leaves the title as it was.
    for (int line : {33300, 0, -1}) {
        QString kept = "kept";
        EXPECT_EQ(page->getWorksheetEditDlg(line, 0, kept), nullptr) << line;
        EXPECT_EQ(kept, "kept") << line;
    }
}

TEST(Schedule9Page, TheWorksheetShowsTheSlipsAndTheTotalAndTakesTheOtherDonations)
{
    FormPages<TaxData_Sch9> f;
    f.form.fld_ws_1.fld_1_fromslip = 150.0;
    QString title;
    std::unique_ptr<PpgWizardPage> ws(f.page(1)->getWorksheetEditDlg(1, 0, title));
    ASSERT_TRUE(ws);
    ws->syncData();
    auto* slips = child<DoubleLineEdit>(ws.get(), "fld_1_fromslip");
    auto* other = child<DoubleLineEdit>(ws.get(), "fld_1_fromother");
    auto* total = child<DoubleLineEdit>(ws.get(), "fld_total");
    ASSERT_TRUE(slips && other && total);
    EXPECT_FALSE(slips->isEnabled() && !slips->isReadOnly());
    EXPECT_FALSE(total->isEnabled() && !total->isReadOnly());
    EXPECT_TRUE(other->isEnabled() && !other->isReadOnly());
    typeKeys(other, "250");
    // 150 from the slips + 250 entered = 400.
    EXPECT_EQ(f.form.fld_ws_1.fld_1_fromother.value, 250.0);
    EXPECT_EQ(total->text(), "400.00");
}

TEST(Schedule11Page, MonthsTakeWholeNumbersAndLineOneShowsAgainBesideLineTwo)
{
    FormPages<TaxData_Sch11> f;
    BaseTaxPage* page = f.page(1);
    EXPECT_EQ(child<DoubleLineEdit>(page, "fld_ColB_Month")->m_decimals, 0);
    EXPECT_EQ(child<DoubleLineEdit>(page, "fld_ColC_Month")->m_decimals, 0);
    f.form.fld_320 = 3000.0;
    f.form.fld_ColB_Month = 4.0;
    page->GetDataFromDoc();
    EXPECT_EQ(shown(page, "fld_320_1"), "3,000.00");
    EXPECT_EQ(shown(page, "fld_ColB_Month"), "4");
    EXPECT_FALSE(child<DoubleLineEdit>(page, "fld_320_1")->isEnabled());
}

TEST(Schedule11Page, AmountsBeyondTheLimitsAreTypedFreelyAndComeBackWithinThem)
{
    FormPages<TaxData_Sch11> f;
    recalculateOnEdit<TaxData_Sch11>(f, [](TaxData_Sch11& s) { s.Calculate01(); });
    BaseTaxPage* page = f.page(1);
    // A year has 12 months: 15 typed comes back as 12, and -3 as 0.
    auto* partTime = child<DoubleLineEdit>(page, "fld_ColB_Month");
    typeKeys(partTime, "15");
    EXPECT_EQ(partTime->text(), "12");
    typeKeys(child<DoubleLineEdit>(page, "fld_ColC_Month"), "-3");
    EXPECT_EQ(shown(page, "fld_ColC_Month"), "0");
    // Nothing to transfer on a new schedule: a transfer of 900 comes back as 0 (line 23).
    typeKeys(child<DoubleLineEdit>(page, "fld_transferamt"), "900");
    EXPECT_EQ(shown(page, "fld_MaxTransfer"), "0.00");
    EXPECT_EQ(shown(page, "fld_transferamt"), "0.00");
}

TEST(Schedule13Page, LineOneIsTheCalculationsWhateverIsTyped)
{
    FormPages<TaxData_Sch13> f;
    recalculateOnEdit<TaxData_Sch13>(f, [](TaxData_Sch13& s) { s.Calculate(); });
    BaseTaxPage* page = f.page(1);
    const QString before = shown(page, "fld_1");
    typeKeys(child<DoubleLineEdit>(page, "fld_1"), "4321");
    EXPECT_EQ(shown(page, "fld_1"), before);
    EXPECT_TRUE(child<DoubleLineEdit>(page, "fld_7")->isReadOnly());
}

TEST(ScheduleLayouts, EachPageHasTheWidgetsOfItsPrintedSchedule)
{
    struct Case {
        const char* page;
        int labels;
        int underlined;
        int amounts;
        int texts;
        int checks;
    };
    // Counted on the printed schedules: every caption, sign, line number and line-code box.
    const Case cases[] = {
        {"TaxForm_SchA_B_tab1", 39, 16, 18, 2, 2}, {"TaxForm_SchA_B_tab2", 46, 11, 15, 0, 0},
        {"TaxForm_SchC_tab1", 68, 15, 44, 0, 0},   {"TaxForm_SchC_tab2", 29, 14, 14, 0, 0},
        {"TaxForm_Sch9_tab2", 12, 9, 8, 1, 0},     {"TaxForm_Sch8_14_tab2", 84, 34, 37, 0, 2},
    };
    TaxData_SchA_B ab;
    TaxData_SchC c;
    TaxData_Sch9 s9;
    TaxData_Sch8_14 s8;
    QWidget tab;
    std::list<BaseTaxPage*> pages;
    for (CTaxData_Form* form : std::initializer_list<CTaxData_Form*>{&ab, &c, &s9, &s8})
        form->getUIPages(pages, &tab);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.page);
        BaseTaxPage* page = nullptr;
        for (BaseTaxPage* p : pages)
            if (QString::fromLatin1(p->metaObject()->className()) == QLatin1String(k.page))
                page = p;
        ASSERT_TRUE(page);
        std::map<QString, int> n = pagetest::classCounts(page);
        EXPECT_EQ(n["QLabel"], k.labels);
        EXPECT_EQ(n["UnderlineLabel"], k.underlined);
        EXPECT_EQ(n["DoubleLineEdit"], k.amounts);
        EXPECT_EQ(n["StringLineEdit"], k.texts);
        EXPECT_EQ(n["StyledCheckBox"], k.checks);
        EXPECT_EQ(page->size(), QSize(735, 630));
        EXPECT_FALSE(page->autoFillBackground());
        // The rules that open and close the page.
        EXPECT_TRUE(page->findChild<QFrame*>(QStringLiteral("line")));
        EXPECT_TRUE(page->findChild<QFrame*>(QStringLiteral("line1")));
    }
}
