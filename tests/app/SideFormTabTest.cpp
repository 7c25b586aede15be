// The side forms' pages in a return tab, as a user reaches them: a T2222 trip's zone and a GST370
// expense recalculate the return and show the form's results; the T778 page's buttons:
// "Edit Dependant Information..." shows the dependants interview page, "Copy Child Care Expense
// To Spouse's T778 Form" works only in a coupled return and, after a question, gives the spouse
// the same children and payments.
#include "FormReturnTestSupport.h"
#include "PageTestSupport.h"
#include "PpgWizardPage.h"
#include "WorksheetDialog.h"
#include <QKeyEvent>
#include "FormkitTypes.h"
#include "IndividualTaxData.h"
#include "CTaxData_GST370.h"
#include "CTaxData_T1223.h"
#include "CTaxData_T1229.h"
#include "CTaxData_T2222.h"
#include "DependantInfoStruct.h"
#include "StyledCheckBox.h"
#include "TaxData_T1New.h"
#include "TaxData_T2017New.h"
#include "TaxData_T225.h"
#include "CT1ComboBox.h"
#include "TaxData_T778New.h"
#include <QPushButton>
#include <QComboBox>
#include <QRadioButton>

using shelltest::seenTexts;
using tabtest::TabFixture;
using tabtest::amountEntry;
using tabtest::typeAmount;

namespace {

QString shown(double amount) { return DoubleLineEdit::formatAmount(amount, 2); }

// The widget of that name on any page of the tab.
template <class W>
W* widgetOf(Form_Return* tab, const char* name)
{
    for (BaseTaxPage* page : tab->Pages())
        if (auto* w = page->findChild<W*>(QLatin1String(name)))
            return w;
    return nullptr;
}

struct SideFormTabTest : TabFixture {
    // A deemed resident (code 14) whose T778 has one payment row: 4,000 to a day care for the
    // first dependant.
    QStringList withChildCare(bool coupled) const
    {
        QStringList args = {"new", "--juris", "14", "--set", "fld_FirstName=Ann", "--set", "fld_177=2",
                            "--set", "fld_ws_101=60000", "--set", "13:fld_idxDep_1=1", "--set",
                            "13:fld_kid_exp_1=4000", "--set", "13:fld_kid_org_1=Little Steps"};
        if (coupled)
            args << "--spouse-juris" << "14" << "--set2" << "fld_FirstName=Bob" << "--set2" << "fld_177=2";
        return args;
    }
    // A single return's tab showing its T778.
    Form_Return* showSingleT778()
    {
        Form_Return* tab = open(makeReturn(QStringLiteral("single.r25"), withChildCare(false)));
        if (tab)
            tabtest::showForm(tab, TaxData_T778New::kFormId);
        return tab;
    }
    QPushButton* button(Form_Return* tab, const char* name) const
    {
        for (BaseTaxPage* page : tab->Pages())
            if (auto* b = page->findChild<QPushButton*>(QLatin1String(name)))
                return b;
        return nullptr;
    }
};

TEST_F(SideFormTabTest, CopyGivesTheSpouseTheChildrenAndPaymentsAfterAsking)
{
    Form_Return* tab = open(makeReturn(QStringLiteral("couple.r25"), withChildCare(true)));
    ASSERT_TRUE(tab);
    ReturnFileData* data = tab->ReturnData();
    ASSERT_TRUE(data->IsCoupled());
    IndividualTaxData* spouse = data->GetPartnerTaxData();
    ASSERT_FALSE(spouse->HasForm(TaxData_T778New::kFormId));
    ASSERT_EQ(tabtest::classesOf(tabtest::showForm(tab, TaxData_T778New::kFormId)),
              (QStringList{"TaxForm_T778New_tab1", "TaxForm_T778New_tab2"}));
    QPushButton* copy = button(tab, "btnSYNC_CCEXP_INFO");
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->isEnabled());

    // "No" changes nothing.
    TestMessages::clear();
    TestMessages::queueAnswer(false);
    copy->click();
    EXPECT_EQ(seenTexts().size(), 1);
    EXPECT_FALSE(spouse->HasForm(TaxData_T778New::kFormId));
    EXPECT_FALSE(tab->IsChanged());

    TestMessages::queueAnswer(true);
    copy->click();
    auto* theirs = dynamic_cast<TaxData_T778New*>(spouse->GetTaxForm(TaxData_T778New::kFormId, 0, false));
    ASSERT_TRUE(theirs);
    EXPECT_EQ(theirs->fld_idxDep_1.value, 1);
    EXPECT_EQ(theirs->fld_kid_exp_1.value, 4000.0);
    EXPECT_EQ(QString(theirs->fld_kid_org_1.value), QStringLiteral("Little Steps"));
    // The return was recalculated: the spouse's Part A total is the copied payment.
    EXPECT_EQ(theirs->fld_67950.value, 4000.0);
    // The copy is a change of the return: closing asks to save it.
    EXPECT_TRUE(tab->IsChanged());
}

TEST_F(SideFormTabTest, CopyIsDisabledInASingleReturn)
{
    Form_Return* tab = showSingleT778();
    ASSERT_TRUE(tab);
    QPushButton* copy = button(tab, "btnSYNC_CCEXP_INFO");
    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy->isEnabled());
    // Even asked directly, the tab copies nothing without a spouse.
    EXPECT_NE(tab->CopyChildCareToSpouse(), 0);
}

TEST_F(SideFormTabTest, EditDependantInformationShowsTheDependantsInterviewPage)
{
    Form_Return* tab = showSingleT778();
    ASSERT_TRUE(tab);
    QPushButton* edit = button(tab, "btnEDIT_DEP_INFO");
    ASSERT_TRUE(edit);
    edit->click();
    // The pages change once the click is over.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    IndividualTaxData* person = tab->ReturnData()->GetCurrentTaxData();
    CTaxData_Form* dependants = person->GetWizardData(TAXWIZARD_Dependant, false);
    ASSERT_TRUE(dependants);
    EXPECT_EQ(tab->ShownForm(), dependants);
}

TEST_F(SideFormTabTest, ATripsZoneChosenOnThePageMakesTheTravelDeduction)
{
    // Trip 1: taxable benefit 500, expenses 400, lowest return airfare 650.
    Form_Return* tab = open(makeReturn(
        QStringLiteral("north.r25"),
        tabtest::owingReturn() + QStringList{"--set", "49:fld_Other_Col3_1=500", "--set", "49:fld_Other_Col4_1=400",
                                              "--set", "49:fld_Other_Col5_1=650"}));
    ASSERT_TRUE(tab);
    const QList<BaseTaxPage*> pages = tabtest::showForm(tab, CTaxData_T2222::kFormId);
    ASSERT_EQ(tabtest::classesOf(pages), (QStringList{"TaxForm_T2222New_tab1", "TaxForm_T2222New_tab2"}));
    auto* zone = pages[1]->findChild<CT1ComboBox*>(QStringLiteral("fld_OtherTravel_AorB_1"));
    ASSERT_TRUE(zone);
    EXPECT_EQ(zone->currentText(), QStringLiteral("Choose"));
    EXPECT_EQ(tabtest::amountEntry(tab, QStringLiteral("fld_Travel_Deduction"))->text(), DoubleLineEdit::formatAmount(0.0, 2));

    // Zone A: column 6 takes the lowest of 500, 400 and 650 = 400; line 14 = 400, line 16 =
    // 400 + 50 % of 0 = 400.
    zone->setCurrentIndex(1);
    EXPECT_EQ(tabtest::amountEntry(tab, QStringLiteral("fld_Other_Col6_1"))->text(), DoubleLineEdit::formatAmount(400.0, 2));
    EXPECT_EQ(tabtest::amountEntry(tab, QStringLiteral("fld_Travel_Deduction"))->text(), DoubleLineEdit::formatAmount(400.0, 2));
    // Zone B: column 7 takes the 400 instead; line 15 = 50 % of 400 = 200, line 16 = 200.
    zone->setCurrentIndex(2);
    EXPECT_EQ(tabtest::amountEntry(tab, QStringLiteral("fld_Other_Col6_1"))->text(), DoubleLineEdit::formatAmount(0.0, 2));
    EXPECT_EQ(tabtest::amountEntry(tab, QStringLiteral("fld_Other_Col7_1"))->text(), DoubleLineEdit::formatAmount(400.0, 2));
    EXPECT_EQ(tabtest::amountEntry(tab, QStringLiteral("fld_Travel_Deduction"))->text(), DoubleLineEdit::formatAmount(200.0, 2));
    auto* t2222 = dynamic_cast<CTaxData_T2222*>(tab->ShownForm());
    ASSERT_TRUE(t2222);
    EXPECT_EQ(t2222->fld_OtherTravel_AorB_1.value, 2);
}

TEST_F(SideFormTabTest, AnExpenseTypedIntoChartOneReachesTheRebate)
{
    Form_Return* tab = open(makeReturn(QStringLiteral("gst.r25"), tabtest::owingReturn() + QStringList{"--set", "28:fld_taxyear=2025"}));
    ASSERT_TRUE(tab);
    const QList<BaseTaxPage*> pages = tabtest::showForm(tab, CTaxData_GST370::kFormId);
    ASSERT_EQ(pages.size(), 3);
    // Accounting fees of 1,575 with GST, 525 of them not eligible: column 3A = 1,050, line 1 =
    // line 3 = 1,050, line 4 = 1,050 x 5/105 = 50, line 15 = 50.
    tabtest::typeAmount(tabtest::amountEntry(tab, QStringLiteral("fld_gst_totalexp_1")), QStringLiteral("1575"));
    tabtest::typeAmount(tabtest::amountEntry(tab, QStringLiteral("fld_gst_nonexp_1")), QStringLiteral("525"));
    EXPECT_EQ(tabtest::amountEntry(tab, QStringLiteral("fld_gst_exp_1"))->text(), DoubleLineEdit::formatAmount(1050.0, 2));
    EXPECT_EQ(tabtest::amountEntry(tab, QStringLiteral("fld_1"))->text(), DoubleLineEdit::formatAmount(1050.0, 2));
    EXPECT_EQ(tabtest::amountEntry(tab, QStringLiteral("fld_6485_credit"))->text(), DoubleLineEdit::formatAmount(50.0, 2));
    EXPECT_EQ(tabtest::amountEntry(tab, QStringLiteral("fld_457"))->text(), DoubleLineEdit::formatAmount(50.0, 2));
    // A computed line takes no typing.
    EXPECT_TRUE(tabtest::amountEntry(tab, QStringLiteral("fld_457"))->isReadOnly());
}

TEST_F(SideFormTabTest, AnAmountTypedIntoAComputedLineLastsUntilTheRecalculation)
{
    Form_Return* tab = showSingleT778();
    ASSERT_TRUE(tab);
    // Line 5 is the Part A total of line 67950: the one payment of 4,000. Typed over, the
    // recalculation that the edit starts puts it back.
    DoubleLineEdit* line5 = tabtest::amountEntry(tab, QStringLiteral("fld_kid_exptotal_1"));
    ASSERT_TRUE(line5);
    EXPECT_EQ(line5->text(), DoubleLineEdit::formatAmount(4000.0, 2));
    tabtest::typeAmount(line5, QStringLiteral("999"));
    EXPECT_EQ(line5->text(), DoubleLineEdit::formatAmount(4000.0, 2));
    auto* t778 = dynamic_cast<TaxData_T778New*>(tab->ShownForm());
    ASSERT_TRUE(t778);
    EXPECT_EQ(t778->fld_kid_exptotal_1.value, 4000.0);
}

TEST_F(SideFormTabTest, T2017SubtotalsShowTwiceAndATypedOverLineTwentyTwoIsWorkedAgain)
{
    Form_Return* tab = open(makeReturn(QStringLiteral("reserve.r25"),
                                       tabtest::owingReturn() + QStringList{"--set", "37:fld_66843=10000"}));
    ASSERT_TRUE(tab);
    ASSERT_EQ(tabtest::classesOf(tabtest::showForm(tab, TaxData_T2017New::kFormId)),
              (QStringList{"TaxForm_T2017New_tab1", "TaxForm_T2017New_tab2"}));
    typeAmount(amountEntry(tab, QStringLiteral("fld_b4_66831")), QStringLiteral("1000"));
    typeAmount(amountEntry(tab, QStringLiteral("fld_66831")), QStringLiteral("2000"));
    typeAmount(amountEntry(tab, QStringLiteral("fld_66832")), QStringLiteral("500"));
    // Subtotal 66844 = 1,000 + 2,000 + 500 = 3,500, shown again in the right-hand column;
    // line B = 10,000 - 3,500 = 6,500; line 13 = 6,500 + 0 (no reserve of the second kind),
    // carried to page 2.
    EXPECT_EQ(amountEntry(tab, QStringLiteral("fld_66844"))->text(), shown(3500.0));
    EXPECT_EQ(amountEntry(tab, QStringLiteral("fld_66844_1"))->text(), shown(3500.0));
    EXPECT_FALSE(amountEntry(tab, QStringLiteral("fld_66844_1"))->isEnabled());
    EXPECT_EQ(amountEntry(tab, QStringLiteral("fld_B1"))->text(), shown(6500.0));
    EXPECT_EQ(amountEntry(tab, QStringLiteral("fld_line13_1"))->text(), shown(6500.0));

    // Line 22 = 900 - 300 = 600; an amount typed over it gives way to the calculation.
    typeAmount(amountEntry(tab, QStringLiteral("fld_66930")), QStringLiteral("900"));
    typeAmount(amountEntry(tab, QStringLiteral("fld_66935")), QStringLiteral("300"));
    DoubleLineEdit* line22 = amountEntry(tab, QStringLiteral("fld_After66935"));
    EXPECT_FALSE(line22->isReadOnly());
    typeAmount(line22, QStringLiteral("5000"));
    EXPECT_EQ(line22->text(), shown(600.0));
    EXPECT_EQ(amountEntry(tab, QStringLiteral("fld_After66935_1"))->text(), shown(600.0));
    // Line 24 = line 19 (6,500 + 0) + 600 + 0 + 0 = 7,100; line 67060 = 7,100 + 0.
    EXPECT_EQ(amountEntry(tab, QStringLiteral("fld_Line24"))->text(), shown(7100.0));
    EXPECT_EQ(amountEntry(tab, QStringLiteral("fld_67060"))->text(), shown(7100.0));
}

TEST_F(SideFormTabTest, T225LineOneAndTheClaimAreHeldToTheirMaximums)
{
    Form_Return* tab = open(makeReturn(QStringLiteral("ns.r25"),
                                       tabtest::owingReturn() + QStringList{"--set", "174:fld_unused=0"}));
    ASSERT_TRUE(tab);
    ASSERT_EQ(tabtest::classesOf(tabtest::showForm(tab, TaxData_T225::kFormId)), QStringList{"TaxForm_T225_tab1"});
    // Line 1 of 300,000 is held to 250,000; line 3 = 250,000 + 0.
    typeAmount(amountEntry(tab, QStringLiteral("fld_62250")), QStringLiteral("300000"));
    EXPECT_EQ(amountEntry(tab, QStringLiteral("fld_62250"))->text(), shown(250000.0));
    EXPECT_EQ(amountEntry(tab, QStringLiteral("fld_TotalCredit"))->text(), shown(250000.0));
    // With no line 4 the claim is the lesser of 250,000 and 0 = 0.
    EXPECT_EQ(amountEntry(tab, QStringLiteral("fld_Claim"))->text(), shown(0.0));
    // Line 4 of 200,000: the lesser of 250,000 and 200,000 is 200,000, above the 112,500
    // maximum; line 6 = 250,000, line 7 = 112,500, line 8 = 250,000 - 112,500 = 137,500.
    typeAmount(amountEntry(tab, QStringLiteral("fld_line2")), QStringLiteral("200000"));
    EXPECT_EQ(amountEntry(tab, QStringLiteral("fld_Claim"))->text(), shown(112500.0));
    EXPECT_EQ(amountEntry(tab, QStringLiteral("fld_line4"))->text(), shown(250000.0));
    EXPECT_EQ(amountEntry(tab, QStringLiteral("fld_line5"))->text(), shown(112500.0));
    EXPECT_EQ(amountEntry(tab, QStringLiteral("fld_Unused"))->text(), shown(137500.0));
}

TEST_F(SideFormTabTest, T1223MethodBAndTheChartMakeTheClergyResidenceDeduction)
{
    Form_Return* tab = open(makeReturn(QStringLiteral("clergy.r25"),
                                       tabtest::owingReturn() + QStringList{"--set", "103:fld_income=30000"}));
    ASSERT_TRUE(tab);
    ASSERT_EQ(tabtest::classesOf(tabtest::showForm(tab, CTaxData_T1223::kFormId)),
              (QStringList{"TaxForm_T1223_tab1", "TaxForm_T1223_tab2"}));
    // Part A comes from the return and takes no typing.
    EXPECT_EQ(widgetOf<StringLineEdit>(tab, "fld_firstname")->text(), QStringLiteral("Ann"));
    EXPECT_TRUE(widgetOf<StringLineEdit>(tab, "fld_firstname")->isReadOnly());
    // A Yes/No pair of page 1 stores 0 for "Yes" and 1 for "No".
    auto* t1223 = dynamic_cast<CTaxData_T1223*>(tab->ShownForm());
    ASSERT_TRUE(t1223);
    widgetOf<QRadioButton>(tab, "fld_free_accommodation_1")->click();
    EXPECT_EQ(t1223->fld_free_accommodation.value, 1);
    widgetOf<QRadioButton>(tab, "fld_free_accommodation_0")->click();
    EXPECT_EQ(t1223->fld_free_accommodation.value, 0);

    widgetOf<QRadioButton>(tab, "fld_iMethodAorB_2")->click();
    EXPECT_EQ(t1223->fld_iMethodAorB.value, 2);
    typeAmount(amountEntry(tab, QStringLiteral("fld_month_qualified")), QStringLiteral("6"));
    typeAmount(amountEntry(tab, QStringLiteral("fld_actualrent")), QStringLiteral("12000"));
    typeAmount(amountEntry(tab, QStringLiteral("fld_claimedbyyou")), QStringLiteral("3000"));
    // Line 2 = 30,000 / 3 = 10,000; line 4 = 6 x 1,000 = 6,000; line 5 = the greater, 10,000;
    // line 8 = 12,000 - 3,000 = 9,000 (shown again on the right); line 9 = the lesser of
    // 10,000 and 9,000 = 9,000; line 10 = the lesser of 30,000 and 9,000 = 9,000.
    EXPECT_EQ(amountEntry(tab, QStringLiteral("fld_income_1third"))->text(), shown(10000.0));
    EXPECT_EQ(amountEntry(tab, QStringLiteral("fld_line4"))->text(), shown(6000.0));
    EXPECT_EQ(amountEntry(tab, QStringLiteral("fld_line5"))->text(), shown(10000.0));
    EXPECT_EQ(amountEntry(tab, QStringLiteral("fld_line8"))->text(), shown(9000.0));
    EXPECT_EQ(amountEntry(tab, QStringLiteral("fld_line8_1"))->text(), shown(9000.0));
    EXPECT_EQ(amountEntry(tab, QStringLiteral("fld_line9"))->text(), shown(9000.0));
    EXPECT_EQ(amountEntry(tab, QStringLiteral("fld_line11"))->text(), shown(9000.0));
    // Method (B) claims line 10 on line 23100.
    EXPECT_EQ(tab->ReturnData()->GetCurrentTaxData()->GetT1()->fld_231.value, 9000.0);
}

TEST_F(SideFormTabTest, T1229PartThreeTotalReachesLine22400AndTheReviewBoxIsTicked)
{
    Form_Return* tab = open(makeReturn(QStringLiteral("resource.r25"),
                                       tabtest::owingReturn() + QStringList{"--set", "107:fld_part3_2=1000"}));
    ASSERT_TRUE(tab);
    ASSERT_EQ(tabtest::classesOf(tabtest::showForm(tab, CTaxData_T1229::kFormId)),
              (QStringList{"TaxForm_T1229_tab1", "TaxForm_T1229_tab2"}));
    auto* t1229 = dynamic_cast<CTaxData_T1229*>(tab->ShownForm());
    ASSERT_TRUE(t1229);
    // Part I: renounced CEE of 100, 200 and 300 total 600 in a read-only box.
    typeAmount(amountEntry(tab, QStringLiteral("fld_cee_renun_1")), QStringLiteral("100"));
    typeAmount(amountEntry(tab, QStringLiteral("fld_cee_renun_2")), QStringLiteral("200"));
    typeAmount(amountEntry(tab, QStringLiteral("fld_cee_renun_3")), QStringLiteral("300"));
    EXPECT_EQ(amountEntry(tab, QStringLiteral("fld_cee_renun_4"))->text(), shown(600.0));
    EXPECT_TRUE(amountEntry(tab, QStringLiteral("fld_cee_renun_4"))->isReadOnly());
    // Part III: nothing claimed from the pools, 1,000 foreign and 250 other: 0 + 1,000 + 250 =
    // 1,250, the amount of line 22400.
    typeAmount(amountEntry(tab, QStringLiteral("fld_other_expense")), QStringLiteral("250"));
    EXPECT_EQ(amountEntry(tab, QStringLiteral("fld_part3_4"))->text(), shown(1250.0));
    EXPECT_EQ(tab->ReturnData()->GetCurrentTaxData()->GetT1()->fld_224.value, 1250.0);
    auto* reviewed = widgetOf<StyledCheckBox>(tab, "fld_F224_supportfield");
    ASSERT_TRUE(reviewed);
    EXPECT_EQ(reviewed->focusPolicy(), Qt::StrongFocus);
    reviewed->click();
    EXPECT_TRUE(t1229->fld_F224_supportfield.isChecked());
}

TEST_F(SideFormTabTest, T778PartCHoldsTheWeeksToAYearAndLineFourShowsInPartD)
{
    Form_Return* tab = showSingleT778();
    ASSERT_TRUE(tab);
    // One child of four at the end of the year, born in 2021.
    DependantInfoStruct* deps = tab->ReturnData()->GetCurrentTaxData()->GetDepInfo();
    ASSERT_TRUE(deps);
    deps->AllocData(1);
    deps->getDep(0)->fld_FirstName = "Cleo";
    deps->getDep(0)->fld_Relationship = 0;
    deps->getDep(0)->fld_DOB = QDate(2021, 3, 1);
    tabtest::showForm(tab, TaxData_T778New::kFormId);
    // 60 weeks typed into line 11 are held to 52 by the recalculation. Line 1 = 1 x 8,000;
    // line 4 = 8,000; line 10 = 8,000 x 2.5 % = 200; line 11 = 52 x 200 = 10,400 (in the
    // box named fld_12).
    typeAmount(amountEntry(tab, QStringLiteral("fld_week1")), QStringLiteral("60"));
    EXPECT_EQ(amountEntry(tab, QStringLiteral("fld_week1"))->text(), QStringLiteral("52"));
    EXPECT_EQ(amountEntry(tab, QStringLiteral("fld_1"))->text(), shown(8000.0));
    EXPECT_EQ(amountEntry(tab, QStringLiteral("fld_10"))->text(), shown(200.0));
    EXPECT_EQ(amountEntry(tab, QStringLiteral("fld_12"))->text(), shown(10400.0));
    // Line 4 shows in Part C (entered, worked again) and in Part D (display only).
    typeAmount(amountEntry(tab, QStringLiteral("fld_4_1")), QStringLiteral("1"));
    EXPECT_EQ(amountEntry(tab, QStringLiteral("fld_4_1"))->text(), shown(8000.0));
    EXPECT_EQ(amountEntry(tab, QStringLiteral("fld_4_2"))->text(), shown(8000.0));
    EXPECT_FALSE(amountEntry(tab, QStringLiteral("fld_4_2"))->isEnabled());
    // The child's list on page 1 offers the dependant after the empty entry.
    auto* child = widgetOf<CT1ComboBox>(tab, "fld_idxFullInfoDep_1");
    ASSERT_TRUE(child);
    ASSERT_EQ(child->count(), 2);
    EXPECT_TRUE(child->itemText(1).contains(QStringLiteral("Cleo")));
}

TEST_F(SideFormTabTest, T778EarnedIncomeIsChangedThroughItsWorksheet)
{
    Form_Return* tab = showSingleT778();
    ASSERT_TRUE(tab);
    // The earned income is the 60,000 of employment income: line 6 = 60,000 x 2/3 = 40,000.
    DoubleLineEdit* earned = amountEntry(tab, QStringLiteral("fld_6_a"));
    ASSERT_TRUE(earned);
    EXPECT_EQ(earned->text(), shown(60000.0));
    EXPECT_EQ(amountEntry(tab, QStringLiteral("fld_6"))->text(), shown(40000.0));

    bool opened = false;
    pagetest::whenDialogShows([&](WorksheetDialog* d) {
        opened = true;
        ASSERT_EQ(d->pages().size(), 1u);
        PpgWizardPage* ws = d->pages().front();
        EXPECT_STREQ(ws->metaObject()->className(), "WST778EarnedIncome_tab1");
        EXPECT_EQ(ws->findChild<DoubleLineEdit*>(QStringLiteral("fld_ws_earnincome"))->text(), shown(60000.0));
        // An adjustment of 3,000: total = 60,000 + 3,000 = 63,000.
        typeAmount(ws->findChild<DoubleLineEdit*>(QStringLiteral("fld_ws_adjustment")), QStringLiteral("3000"));
        EXPECT_EQ(ws->findChild<DoubleLineEdit*>(QStringLiteral("fld_ws_total"))->text(), shown(63000.0));
        d->accept();
    });
    QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    QCoreApplication::sendEvent(earned, &f2);
    ASSERT_TRUE(opened);
    // Line 6 = 63,000 x 2/3 = 42,000.
    earned = amountEntry(tab, QStringLiteral("fld_6_a"));
    EXPECT_EQ(earned->text(), shown(63000.0));
    EXPECT_EQ(amountEntry(tab, QStringLiteral("fld_6"))->text(), shown(42000.0));
    // Typed over, the earned income gives way to the worksheet's total again.
    typeAmount(earned, QStringLiteral("1"));
    EXPECT_EQ(amountEntry(tab, QStringLiteral("fld_6_a"))->text(), shown(63000.0));
    EXPECT_EQ(amountEntry(tab, QStringLiteral("fld_6"))->text(), shown(42000.0));
}

// A spouse living in Nova Scotia: the province's tax manager puts the Nova Scotia tax left into
// line 4 of T225 before the form's calculation.
struct NovaScotiaSpouseTab : tabtest::PluginTabFixture {};

TEST_F(NovaScotiaSpouseTab, T225LineFourTypedOverGivesWayToTheNovaScotiaTaxLeft)
{
    Form_Return* tab = open(makeReturn(
        QStringLiteral("ns.r25"), {"new", "--juris", "14", "--spouse-juris", "6", "--plugins", programFolder(), "--set",
                                   "fld_FirstName=Ann", "--set", "fld_177=2", "--set2", "fld_FirstName=Bob", "--set2",
                                   "fld_177=2", "--set2", "fld_ws_101=60000", "--set2", "174:fld_62250=3000"}));
    ASSERT_TRUE(tab);
    auto* persons = shelltest::child<QComboBox>(tab, QStringLiteral("comboBox"));
    ASSERT_EQ(persons->count(), 2);
    persons->setCurrentIndex(1);
    ASSERT_EQ(tabtest::classesOf(tabtest::showForm(tab, TaxData_T225::kFormId)), QStringList{"TaxForm_T225_tab1"});
    DoubleLineEdit* line4 = amountEntry(tab, QStringLiteral("fld_line2"));
    ASSERT_TRUE(line4);
    // Had the 5 typed on line 4 lasted, the claim would be the lesser of 3,000 and 5; the
    // manager puts the tax left (more than 3,000 on 60,000 of income) back, and the claim is
    // the whole 3,000 of line 3.
    typeAmount(line4, QStringLiteral("5"));
    EXPECT_NE(line4->text(), shown(5.0));
    auto* t225 = dynamic_cast<TaxData_T225*>(tab->ShownForm());
    ASSERT_TRUE(t225);
    EXPECT_GT(t225->fld_line2.value, 3000.0);
    EXPECT_EQ(line4->text(), shown(t225->fld_line2.value));
    EXPECT_EQ(amountEntry(tab, QStringLiteral("fld_Claim"))->text(), shown(3000.0));
    // Line 8 = line 6 - line 7 = 3,000 - 3,000 = 0.
    EXPECT_EQ(amountEntry(tab, QStringLiteral("fld_Unused"))->text(), shown(0.0));
}

} // namespace
