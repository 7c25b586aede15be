// The what-if tools of a return tab: the optimiser of a coupled return (shareable amounts,
// the optimiser dialog) and tax planning, with their layouts. Both work on a copy: the real
// return changes only through "Set T1032 and Close".
#include "DataShareAmtDlg.h"
#include "DlgOptimizeReturn.h"
#include "DlgTaxPlanning.h"
#include "FormReturnTestSupport.h"
#include "FormkitClock.h"
#include "IndividualTaxData.h"
#include "MyDataStream.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1032_New.h"
#include "TaxData_T1New.h"
#include "WizardBase.h"
#include "ui_DlgOptimizeReturn.h"
#include "ui_DlgSendFileForHelp.h"
#include "ui_DlgTaxPlanning.h"
#include <QBuffer>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTextEdit>
#include <memory>

using shelltest::child;
using shelltest::seenTexts;
using shelltest::whenModalOpens;
using tabtest::TabFixture;

namespace {

constexpr int kT1032 = 118;
constexpr int kSch9 = 9;
const char kNotCoupled[] =
    "Right now, optimize function is only targeted coupled tax return for married/common-law tax returns.";
const char kNoPensioner[] = "Please answer who is the pension transferer in form T1032 first.";

// The return as its file would hold it.
QByteArray savedBytes(ReturnFileData* data)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    MyDataStream ar(&buffer, MyDataStream::Storing);
    EXPECT_EQ(data->Serialize(1, ar), 0);
    return buffer.data();
}

TaxData_T1032_New* splitOf(ReturnFileData* data, int person)
{
    return qobject_cast<TaxData_T1032_New*>(data->GetTaxDataByIndex(person)->GetTaxForm(kT1032, 0, false));
}

double familyResult(const ReturnFileData* data)
{
    double a = 0, b = 0, total = 0;
    data->GetFamilyResult(a, b, total);
    return total;
}

struct Optimiser : TabFixture {
    void SetUp() override
    {
        TabFixture::SetUp();
        FormkitClock::setFixed(QDateTime(QDate(2026, 3, 2), QTime(10, 30, 15)));
    }
    void TearDown() override
    {
        FormkitClock::setFixed(QDateTime());
        TabFixture::TearDown();
    }

    // Ann (deemed resident, 150000 of employment income and 40000 of pension, half of which
    // she may split: 20000) coupled with Bo (10000). The split starts at 0, kept as entered.
    // Schedule 9 is on neither side. answer1, answer2: the T1032 answers (the calculation
    // makes an unanswered side the other's counterpart); empty for no T1032.
    Form_Return* pensionCouple(const QString& name, const QString& answer1 = QStringLiteral("0"),
                               const QString& answer2 = QStringLiteral("1"))
    {
        QStringList args{"new",
                         "--juris", "14", "--spouse-juris", "14",
                         "--set", "fld_177=2", "--set", "fld_ws_101=150000",
                         "--set", "fld_ws_11500.fld_ws_otherpension=40000",
                         "--set", "fld_FirstName=Ann", "--set", "fld_LastName=Quill",
                         "--set2", "fld_177=2", "--set2", "fld_ws_101=10000",
                         "--set2", "fld_FirstName=Bo", "--set2", "fld_LastName=Quill"};
        // An empty answer: no T1032 on that side.
        if (!answer1.isEmpty())
            args << QStringList{"--set", "118:fld_IsPensioner=" + answer1, "--set", "118:fld_ws_68020.fld_6802=40000",
                                "--set", "118:fld_E_overwrite=1", "--set", "118:fld_ElectedSplitAmt=0"};
        if (!answer2.isEmpty())
            args << QStringList{"--set2", "118:fld_IsPensioner=" + answer2, "--set2", "118:fld_E_overwrite=1",
                                "--set2", "118:fld_ElectedSplitAmt=0"};
        return open(makeReturn(name, args));
    }

    // Leaves every tab behind unasked, as a new window of the program.
    void freshWindow()
    {
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        window = std::make_unique<MainWindow>(*shell.context);
    }

    // Finishes the shareable-amounts wizard ("Optimize") once it opens, then runs dialogAction
    // on the optimiser dialog.
    static void optimiseWhenAsked(std::function<void(DlgOptimizeReturn*)> dialogAction)
    {
        whenModalOpens<WizardBase>([dialogAction](WizardBase* wizard) {
            EXPECT_EQ(wizard->windowTitle(), QStringLiteral("Identify Shareable Amounts"));
            EXPECT_EQ(wizard->buttonText(QWizard::FinishButton), QStringLiteral("Optimize"));
            whenModalOpens<DlgOptimizeReturn>(dialogAction);
            wizard->button(QWizard::FinishButton)->click();
        });
    }
};

} // namespace

// ---- Layouts ------------------------------------------------------------------------------

TEST(OptimiserLayouts, TheOptimiserLayoutStartsWithPlaceholdersAndEmptyResults)
{
    QDialog dialog;
    Ui::DlgOptimizeReturn ui;
    ui.setupUi(&dialog);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Dialog"));
    EXPECT_EQ(dialog.size(), QSize(847, 460));
    EXPECT_EQ(dialog.font().pointSize(), 12);
    EXPECT_EQ(ui.btnReCalc->text(), QStringLiteral("Re-Calculate"));
    EXPECT_EQ(ui.btnOptimize->text(), QStringLiteral("Set T1032 and Close"));
    EXPECT_EQ(ui.btnClose->text(), QStringLiteral("No Change and Close"));
    EXPECT_EQ(ui.lblMaxDonation->text(), QStringLiteral("$668"));
    EXPECT_EQ(ui.lblMaxPension->text(), QStringLiteral(" $1,234"));
    for (QLabel* empty : {ui.lblResult1, ui.lblResult2, ui.lblFamilyResult, ui.lblBestResult1, ui.lblBestResult2,
                          ui.lblFamilyBest})
        EXPECT_TRUE(empty->text().isEmpty()) << empty->objectName().toStdString();
    EXPECT_EQ(ui.lblBestFullName1->text(), QStringLiteral("TextLabel"));
    EXPECT_EQ(ui.lblBestFullName2->text(), QStringLiteral("TextLabel"));
    EXPECT_EQ(ui.lblResult1->font().pointSize(), 10);
    for (QSlider* slider : {ui.sldDonation, ui.sldPensionSplit}) {
        EXPECT_EQ(slider->orientation(), Qt::Horizontal);
        // The dialog sets the ranges; the layout keeps the slider's own.
        EXPECT_EQ(slider->maximum(), QSlider().maximum());
    }
    for (QLineEdit* edit : {ui.edtPension, ui.edtDonation1, ui.edtDonation2})
        EXPECT_EQ(edit->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    EXPECT_FALSE(dialog.findChild<QDialogButtonBox*>());
    int row, column, rows, columns;
    ui.gridLayout->getItemPosition(ui.gridLayout->indexOf(ui.line_4), &row, &column, &rows, &columns);
    EXPECT_EQ(std::make_tuple(row, column, rows, columns), std::make_tuple(1, 0, 1, 5));
}

TEST(OptimiserLayouts, ThePlanningLayoutOffersOnlyCloseWhichRejects)
{
    QDialog dialog;
    Ui::DlgTaxPlanning ui;
    ui.setupUi(&dialog);
    EXPECT_EQ(dialog.size(), QSize(854, 478));
    EXPECT_EQ(ui.buttonBox->standardButtons(), QDialogButtonBox::Close);
    for (QLabel* amount : {ui.lblCurRRSP, ui.lblCurDonation, ui.lblCurIncome, ui.lblCurDeduction})
        EXPECT_EQ(amount->text(), QStringLiteral("$0"));
    EXPECT_EQ(ui.lblResult1_1->font().pointSize(), 11);
    EXPECT_EQ(ui.lblAfter->text(), QStringLiteral("After Tax Planning"));
    EXPECT_EQ(ui.lblBefore->text(), QStringLiteral("Before Tax Planning"));
    EXPECT_TRUE(ui.sldRRSP->autoFillBackground());
    dialog.show();
    ui.buttonBox->button(QDialogButtonBox::Close)->click();
    EXPECT_EQ(dialog.result(), int(QDialog::Rejected));
}

TEST(OptimiserLayouts, TheSendFileLayoutStartsEmptyAndAcceptsWithOk)
{
    QDialog dialog;
    Ui::DlgSendFileForHelp ui;
    ui.setupUi(&dialog);
    EXPECT_EQ(dialog.size(), QSize(600, 299));
    EXPECT_EQ(ui.label->text(), QStringLiteral("Your email address: (identify you to brindlewharf support team)"));
    EXPECT_EQ(ui.label_2->text(), QStringLiteral("Short Message (less than 200 characters)"));
    EXPECT_TRUE(ui.edtEmail->text().isEmpty());
    EXPECT_TRUE(ui.edtMsg->toPlainText().isEmpty());
    EXPECT_EQ(ui.edtEmail->maxLength(), QLineEdit().maxLength());
    EXPECT_EQ(ui.buttonBox->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    dialog.show();
    ui.buttonBox->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
}

// ---- The optimise action ------------------------------------------------------------------

TEST_F(Optimiser, ASingleReturnOrAnUnansweredPensionerIsRefusedAndNothingChanges)
{
    Form_Return* single = open(makeReturn(QStringLiteral("single.r25")));
    ASSERT_TRUE(single);
    QByteArray before = savedBytes(single->ReturnData());
    TestMessages::clear();
    EXPECT_EQ(single->OptimizeReturn(), -1);
    EXPECT_EQ(seenTexts(), QStringList{kNotCoupled});
    EXPECT_EQ(savedBytes(single->ReturnData()), before);

    // Neither T1032 answered: no wizard, the message, nothing added.
    Form_Return* tab = pensionCouple(QStringLiteral("unanswered.r25"), QStringLiteral("-1"), QStringLiteral("-1"));
    ASSERT_TRUE(tab);
    before = savedBytes(tab->ReturnData());
    TestMessages::clear();
    // A wizard shown by mistake is closed, and seen, while this test runs.
    bool wizardShown = false;
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, [&wizardShown]() {
        if (auto* wizard = qobject_cast<WizardBase*>(QApplication::activeModalWidget())) {
            wizardShown = true;
            wizard->reject();
        }
    });
    guard.start(10);
    EXPECT_EQ(tab->OptimizeReturn(), -1);
    EXPECT_FALSE(wizardShown);
    EXPECT_EQ(seenTexts(), QStringList{kNoPensioner});
    EXPECT_EQ(savedBytes(tab->ReturnData()), before);
}

TEST_F(Optimiser, ThePensionerIsChosenByTheT1032AnswersAndFillsBothPensionColumns)
{
    // Each side's T1032 as the user left it, read before any calculation: person 1's forms
    // hold a maximum of 20000 and an elected 1000, person 2's 300 and 30 (-: no T1032).
    const struct {
        const char* answer1;
        const char* answer2;
        const char* maximum;
        const char* elected;
    } cases[] = {
        {"0", "1", "20,000.00", "1,000.00"},  // person 1 the pensioner
        {"1", "0", "300.00", "30.00"},        // person 2 the pensioner
        {"0", "0", "20,000.00", "1,000.00"},  // both say so: person 1's form
        {"-", "0", "300.00", "30.00"},        // only person 2 holds one, as the pensioner
        {"-", "1", "0.00", "0.00"},           // only person 2 holds one, as the transferee
        {"1", "-", "0.00", "0.00"},           // only person 1 holds one, as the transferee
    };
    int n = 0;
    for (const auto& c : cases) {
        const auto answer = [](const char* a) { return QLatin1String(a) == QLatin1String("-") ? QString() : QString(a); };
        Form_Return* tab = pensionCouple(QStringLiteral("role%1.r25").arg(n++), answer(c.answer1), answer(c.answer2));
        ASSERT_TRUE(tab);
        ReturnFileData* data = tab->ReturnData();
        const struct {
            int person;
            const char* answer;
            double maximum, elected;
        } sides[] = {{ReturnFileData::kPerson1, c.answer1, 20000.0, 1000.0},
                     {ReturnFileData::kPerson2, c.answer2, 300.0, 30.0}};
        for (const auto& side : sides) {
            if (TaxData_T1032_New* form = splitOf(data, side.person)) {
                form->fld_IsPensioner = QString(side.answer).toInt();
                form->fld_MaxSplitPension = side.maximum;
                form->fld_ElectedSplitAmt = side.elected;
            }
        }
        QStringList shown;
        whenModalOpens<WizardBase>([&shown](WizardBase* wizard) {
            for (const char* name : {"fld_Pension_1", "fld_Pension_2", "fld_Pension_1_Claimed", "fld_Pension_2_Claimed"})
                shown << child<DoubleLineEdit>(wizard, QLatin1String(name))->text();
            wizard->reject();
        });
        TestMessages::clear();
        EXPECT_EQ(tab->OptimizeReturn(), 0) << c.answer1 << c.answer2;
        EXPECT_TRUE(seenTexts().isEmpty()) << c.answer1 << c.answer2;
        EXPECT_EQ(shown, (QStringList{c.maximum, c.maximum, c.elected, c.elected})) << c.answer1 << c.answer2;
        freshWindow();
    }
}

TEST_F(Optimiser, CancelAndNoChangeLeaveTheReturnAsItWasWithoutAddingSchedule9)
{
    Form_Return* tab = pensionCouple(QStringLiteral("cancel.r25"));
    ASSERT_TRUE(tab);
    ReturnFileData* data = tab->ReturnData();
    const QByteArray before = savedBytes(data);

    whenModalOpens<WizardBase>([](WizardBase* wizard) {
        // The pensioner's maximum shows in both pension columns; no Schedule 9: no donations.
        auto* amounts = wizard->findChild<DoubleLineEdit*>(QStringLiteral("fld_Pension_1"));
        EXPECT_EQ(amounts->text(), QStringLiteral("20,000.00"));
        EXPECT_EQ(wizard->findChild<DoubleLineEdit*>(QStringLiteral("fld_Donation_1_Claimed"))->text(),
                  QStringLiteral("0.00"));
        wizard->reject();
    });
    EXPECT_EQ(tab->OptimizeReturn(), 0);
    EXPECT_FALSE(data->GetTaxDataByIndex(ReturnFileData::kPerson1)->HasForm(kSch9));
    EXPECT_FALSE(data->GetTaxDataByIndex(ReturnFileData::kPerson2)->HasForm(kSch9));
    EXPECT_EQ(savedBytes(data), before);

    optimiseWhenAsked([](DlgOptimizeReturn* dialog) {
        // The sliders move the copy only.
        child<QSlider>(dialog, QStringLiteral("sldPensionSplit"))->setValue(7000);
        child<QPushButton>(dialog, QStringLiteral("btnClose"))->click();
    });
    EXPECT_EQ(tab->OptimizeReturn(), 0);
    EXPECT_EQ(savedBytes(data), before);
}

TEST_F(Optimiser, SetT1032WritesOnlyTheSplitFoundAndLowersTheFamilyResult)
{
    // Started from the main window's action, as the user does.
    Form_Return* tab = pensionCouple(QStringLiteral("set.r25"));
    ASSERT_TRUE(tab);
    ReturnFileData* data = tab->ReturnData();
    const QByteArray before = savedBytes(data);
    const double familyBefore = familyResult(data);

    double best = -1.0;
    optimiseWhenAsked([&best](DlgOptimizeReturn* dialog) {
        best = dialog->BestPensionSplit();
        child<QPushButton>(dialog, QStringLiteral("btnOptimize"))->click();
    });
    action("actionOptimize")->trigger();
    ASSERT_TRUE(shelltest::waitUntil([&best] { return best >= 0.0; }));

    TaxData_T1032_New* split1 = splitOf(data, ReturnFileData::kPerson1);
    TaxData_T1032_New* split2 = splitOf(data, ReturnFileData::kPerson2);
    // The split found lies within [0, 20000] and moved pension lowers the family's tax: the
    // pensioner's income is taxed at 29 % at the margin, the spouse's at 14.5 %.
    EXPECT_GT(best, 0.0);
    EXPECT_LE(best, 20000.0);
    EXPECT_DOUBLE_EQ(split1->fld_ElectedSplitAmt, best);
    EXPECT_DOUBLE_EQ(split2->fld_ElectedSplitAmt, best);
    EXPECT_TRUE(split1->fld_E_overwrite.isChecked());
    EXPECT_LT(familyResult(data), familyBefore);

    // Nothing else changed: with the two fields as they were the return is the same again.
    for (TaxData_T1032_New* s : {split1, split2})
        s->fld_ElectedSplitAmt = 0.0;
    data->Calculate(-1, nullptr);
    EXPECT_EQ(savedBytes(data), before);
}

// ---- The optimiser dialog -----------------------------------------------------------------

TEST_F(Optimiser, TheDialogShowsTheBestSplitInWholeDollarsAndKeepsItsCents)
{
    Form_Return* tab = pensionCouple(QStringLiteral("dialog.r25"));
    ASSERT_TRUE(tab);
    std::unique_ptr<ReturnFileData> copy(tab->MakeWorkingCopy());
    // As if the search had found 1234.56.
    for (int person : {ReturnFileData::kPerson1, ReturnFileData::kPerson2})
        splitOf(copy.get(), person)->fld_ElectedSplitAmt = 1234.56;
    copy->Calculate(-1, nullptr);
    DataShareAmtDlg amounts;
    amounts.fld_Pension_1 = 20000.0;
    amounts.fld_Donation_1 = 300.0;
    amounts.fld_Donation_3 = 200.0;

    DlgOptimizeReturn dialog(copy.get(), &amounts, tab);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Optimize Tax Return"));
    dialog.show();
    auto* pension = child<QSlider>(&dialog, QStringLiteral("sldPensionSplit"));
    auto* donation = child<QSlider>(&dialog, QStringLiteral("sldDonation"));
    auto* edit1 = child<QLineEdit>(&dialog, QStringLiteral("edtDonation1"));
    auto* edit2 = child<QLineEdit>(&dialog, QStringLiteral("edtDonation2"));
    EXPECT_EQ(pension->maximum(), 20000);
    EXPECT_EQ(pension->value(), 1234);
    EXPECT_EQ(child<QLineEdit>(&dialog, QStringLiteral("edtPension"))->text(), QStringLiteral("1234.00"));
    EXPECT_EQ(child<QLabel>(&dialog, QStringLiteral("lblBestResultTitle"))->text(),
              QStringLiteral("Best Result: pension split = [1234.56]"));
    EXPECT_DOUBLE_EQ(dialog.BestPensionSplit(), 1234.56);
    // The copy now holds the whole-dollar split the slider stands at.
    EXPECT_DOUBLE_EQ(splitOf(copy.get(), ReturnFileData::kPerson1)->fld_ElectedSplitAmt, 1234.0);
    EXPECT_EQ(child<QLabel>(&dialog, QStringLiteral("lblName1"))->text(), QStringLiteral("Ann Quill"));
    EXPECT_EQ(child<QLabel>(&dialog, QStringLiteral("lblBestFullName2"))->text(), QStringLiteral("Bo Quill"));
    EXPECT_EQ(child<QLabel>(&dialog, QStringLiteral("lblFamilyResult"))->text(), QString(copy->GetFamilySummaryLine()));

    // Donations: 300 + 0 + 200 = 500 in all; person 1 starts with 300 + 200 / 2 = 400.
    EXPECT_EQ(donation->maximum(), 500);
    EXPECT_EQ(child<QLabel>(&dialog, QStringLiteral("lblMaxDonation"))->text(), QStringLiteral("500.00"));
    const struct {
        int position;
        const char* first;
        const char* second;
    } moves[] = {{400, "400.00", "100.00"}, {123, "123.00", "377.00"}, {0, "0.00", "500.00"}, {500, "500.00", "0.00"}};
    for (const auto& m : moves) {
        donation->setValue(m.position);
        EXPECT_EQ(edit1->text(), QLatin1String(m.first)) << m.position;
        EXPECT_EQ(edit2->text(), QLatin1String(m.second)) << m.position;
    }
    // Person 1's Schedule 9 line 1 takes 500 - 300 = 200 more; person 2's gives 500 - 500 - 0 = 0.
    auto* sch9 = qobject_cast<TaxData_Sch9*>(copy->GetTaxDataByIndex(ReturnFileData::kPerson1)->GetTaxForm(kSch9, 0, false));
    ASSERT_TRUE(sch9);
    EXPECT_DOUBLE_EQ(sch9->m_shareDonationAdj, 200.0);

    // Re-Calculate goes back to the starting donations and the best split.
    pension->setValue(9000);
    child<QPushButton>(&dialog, QStringLiteral("btnReCalc"))->click();
    EXPECT_EQ(pension->value(), 1234);
    EXPECT_EQ(donation->value(), 400);
    EXPECT_EQ(edit2->text(), QStringLiteral("100.00"));
    dialog.hide();
    copy->FreeData();
}

TEST_F(Optimiser, APensionMaximumOf0GivesASliderOfOnePosition)
{
    Form_Return* tab = pensionCouple(QStringLiteral("zero.r25"));
    ASSERT_TRUE(tab);
    std::unique_ptr<ReturnFileData> copy(tab->MakeWorkingCopy());
    DataShareAmtDlg amounts;
    DlgOptimizeReturn dialog(copy.get(), &amounts, tab);
    dialog.show();
    auto* pension = child<QSlider>(&dialog, QStringLiteral("sldPensionSplit"));
    EXPECT_EQ(pension->minimum(), 0);
    EXPECT_EQ(pension->maximum(), 0);
    EXPECT_EQ(child<QLabel>(&dialog, QStringLiteral("lblMaxPension"))->text(), QStringLiteral("0.00"));
    dialog.hide();
    copy->FreeData();
}

// ---- Tax planning -------------------------------------------------------------------------

TEST_F(Optimiser, PlanningReadsItsMaximaAsWholeDollarsAndLeavesASingleReturnsOtherLinesEmpty)
{
    Form_Return* tab = open(makeReturn(QStringLiteral("plan.r25")));
    ASSERT_TRUE(tab);
    std::unique_ptr<ReturnFileData> copy(tab->MakeWorkingCopy());
    DlgTaxPlanning dialog(copy.get(), tab);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Tax Planning"));
    // No Schedule 7 or 9: every maximum 0, every slider 0 to 0.
    for (const char* name : {"sldRRSP", "sldDonation", "sldIncome", "sldDeduction"})
        EXPECT_EQ(child<QSlider>(&dialog, QLatin1String(name))->maximum(), 0) << name;
    EXPECT_TRUE(child<QLabel>(&dialog, QStringLiteral("lblResult1_2"))->text().endsWith(tabtest::kOwingSummary));
    for (const char* name : {"lblResult2_1", "lblResult3_1", "lblResult2_2", "lblResult3_2"})
        EXPECT_TRUE(child<QLabel>(&dialog, QLatin1String(name))->text().isEmpty()) << name;

    const struct {
        const char* typed;
        const char* shown;
        int sliderMaximum;
    } maxima[] = {{"1000.6", "1001", 1000}, {"-500", "0", 0}, {"abc", "0", 0}, {"2500", "2500", 2500}};
    auto* edit = child<QLineEdit>(&dialog, QStringLiteral("edtRRSPMax"));
    auto* slider = child<QSlider>(&dialog, QStringLiteral("sldRRSP"));
    for (const auto& m : maxima) {
        edit->setText(QLatin1String(m.typed));
        emit edit->editingFinished();
        EXPECT_EQ(edit->text(), QLatin1String(m.shown)) << m.typed;
        EXPECT_EQ(slider->maximum(), m.sliderMaximum) << m.typed;
    }

    // 5000 of other income: total income 60000 + 5000 = 65000.
    auto* incomeMax = child<QLineEdit>(&dialog, QStringLiteral("edtIncomeMax"));
    incomeMax->setText(QStringLiteral("5000"));
    emit incomeMax->editingFinished();
    child<QSlider>(&dialog, QStringLiteral("sldIncome"))->setValue(5000);
    EXPECT_EQ(child<QLabel>(&dialog, QStringLiteral("lblCurIncome"))->text(), QStringLiteral("5000"));
    EXPECT_TRUE(child<QLabel>(&dialog, QStringLiteral("lblResult1_1"))->text().contains("[Total Income]=65000.00"));
    copy->FreeData();
}

TEST_F(Optimiser, ADonationMovedBackTo0LeavesTheAfterResultsAgain)
{
    Form_Return* tab = open(makeReturn(QStringLiteral("gift.r25")));
    ASSERT_TRUE(tab);
    std::unique_ptr<ReturnFileData> copy(tab->MakeWorkingCopy());
    DlgTaxPlanning dialog(copy.get(), tab);
    auto* after = child<QLabel>(&dialog, QStringLiteral("lblResult1_1"));
    const QString withoutPlan = after->text();
    auto* max = child<QLineEdit>(&dialog, QStringLiteral("edtDonationMax"));
    max->setText(QStringLiteral("1000"));
    emit max->editingFinished();
    auto* slider = child<QSlider>(&dialog, QStringLiteral("sldDonation"));
    slider->setValue(1000);
    // 1000 of donations lower the balance owing.
    EXPECT_NE(after->text(), withoutPlan);
    slider->setValue(0);
    auto* sch9 = qobject_cast<TaxData_Sch9*>(copy->GetTaxDataByIndex(ReturnFileData::kPerson1)->GetTaxForm(kSch9, 0, false));
    ASSERT_TRUE(sch9);
    EXPECT_DOUBLE_EQ(sch9->fld_ws_1.fld_1_fromother, 0.0);
    EXPECT_EQ(after->text(), withoutPlan);
    copy->FreeData();
}

TEST_F(Optimiser, PlanningOnACoupleShowsBothAndTheFamilyAndChangesNothingReal)
{
    Form_Return* tab = pensionCouple(QStringLiteral("plancouple.r25"));
    ASSERT_TRUE(tab);
    ReturnFileData* data = tab->ReturnData();
    const QByteArray before = savedBytes(data);
    bool ran = false;
    whenModalOpens<DlgTaxPlanning>([&ran](DlgTaxPlanning* dialog) {
        EXPECT_TRUE(child<QLabel>(dialog, QStringLiteral("lblResult2_2"))->text().startsWith("Bo Quill - "));
        EXPECT_TRUE(child<QLabel>(dialog, QStringLiteral("lblResult3_2"))->text().startsWith("Family Result - "));
        for (const char* name : {"edtRRSPMax", "edtDonationMax", "edtIncomeMax", "edtDeductionMax"}) {
            auto* edit = child<QLineEdit>(dialog, QLatin1String(name));
            edit->setText(QStringLiteral("3000"));
            emit edit->editingFinished();
        }
        for (const char* name : {"sldRRSP", "sldDonation", "sldIncome", "sldDeduction"})
            child<QSlider>(dialog, QLatin1String(name))->setValue(2000);
        ran = true;
        child<QDialogButtonBox>(dialog, QStringLiteral("buttonBox"))->button(QDialogButtonBox::Close)->click();
    });
    action("actionTax_Planning")->trigger();
    EXPECT_TRUE(ran);
    EXPECT_EQ(savedBytes(data), before);
}
