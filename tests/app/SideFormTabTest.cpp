// The side forms' pages in a return tab, as a user reaches them: a T2222 trip's zone and a GST370
// expense recalculate the return and show the form's results; the T778 page's buttons:
// "Edit Dependant Information..." shows the dependants interview page, "Copy Child Care Expense
// To Spouse's T778 Form" works only in a coupled return and, after a question, gives the spouse
// the same children and payments.
#include "FormReturnTestSupport.h"
#include "FormkitTypes.h"
#include "IndividualTaxData.h"
#include "CTaxData_GST370.h"
#include "CTaxData_T2222.h"
#include "CT1ComboBox.h"
#include "TaxData_T778New.h"
#include <QPushButton>

using shelltest::seenTexts;
using tabtest::TabFixture;

namespace {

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

    TestMessages::queueAnswer(true);
    copy->click();
    auto* theirs = dynamic_cast<TaxData_T778New*>(spouse->GetTaxForm(TaxData_T778New::kFormId, 0, false));
    ASSERT_TRUE(theirs);
    EXPECT_EQ(theirs->fld_idxDep_1.value, 1);
    EXPECT_EQ(theirs->fld_kid_exp_1.value, 4000.0);
    EXPECT_EQ(QString(theirs->fld_kid_org_1.value), QStringLiteral("Little Steps"));
    // The return was recalculated: the spouse's Part A total is the copied payment.
    EXPECT_EQ(theirs->fld_67950.value, 4000.0);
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

} // namespace
