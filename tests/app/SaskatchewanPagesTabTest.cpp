// The Saskatchewan form pages in the return tab of a spouse who lives in Saskatchewan: SK428
// shows its designed pages with the calculated return, and a tick on its second page
// recalculates the return and refreshes what the pages show; Schedule 12, added through the add
// dialog, carries its receipts to line 58340, F2 on that line goes back to it, and saving keeps it;
// T1237 and RC360 are offered to add, show their pages and are saved.
#include "AddTaxFormDlg.h"
#include "CFloatField.h"
#include "CTaxData_Form.h"
#include "GlobalTables.h"
#include "ReturnFileData.h"
#include "SpouseProvinceTab.h"
#include "TestMessages.h"
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

namespace {

struct SaskatchewanPagesTab : tabtest::SpouseProvinceTab {
    void SetUp() override
    {
        SpouseProvinceTab::SetUp();
        AddTaxFormDlg::ResetFilter();
        openSpouseIn(QStringLiteral("saskatchewan.r25"), "12", PROV_SK);
    }

    // Adds a form by filtering the add dialog's list down to it and pressing OK, as a user does.
    void addByFilter(const QString& filter)
    {
        shelltest::whenModalOpens<AddTaxFormDlg>([filter](AddTaxFormDlg* dialog) {
            shelltest::child<QLineEdit>(dialog, QStringLiteral("edtFilter"))->setText(filter);
            shelltest::child<QDialogButtonBox>(dialog, QStringLiteral("buttonBox"))
                ->button(QDialogButtonBox::Ok)
                ->click();
        });
        action("actionAdd_a_Tax_Form")->trigger();
    }
};

using tabtest::classesOf;

} // namespace

TEST_F(SaskatchewanPagesTab, TickingTheDisabilityClaimLowersTheSaskatchewanTax)
{
    QList<BaseTaxPage*> pages = tabtest::showForm(tab, FORM_SK_Tax);
    ASSERT_EQ(classesOf(pages), (QStringList{"TaxForm_SK_Tax_tab1", "TaxForm_SK_Tax_tab2", "TaxForm_SK_Tax_tab3"}));
    auto* claim = widget<StyledCheckBox>(pages[1], "fld_5844_fld_ws5844_claim");
    auto* disability = widget<DoubleLineEdit>(pages[1], "fld_disability");
    auto* credits = widget<DoubleLineEdit>(pages[1], "fld_5880");
    auto* tax = widget<DoubleLineEdit>(pages[2], "fld_SK_tax");
    ASSERT_TRUE(claim && disability && credits && tax);
    ASSERT_FALSE(claim->isChecked());
    // The calculated return: 60,000 of interest is the taxable income of line 1, in the second
    // bracket: line 8 = 5,613.62 + (60,000 - 53,463) x 12.5% = 5,613.62 + 817.125 = 6,430.745.
    EXPECT_EQ(widget<DoubleLineEdit>(pages[0], "fld_t1_260")->text(), QStringLiteral("60,000.00"));
    EXPECT_EQ(widget<DoubleLineEdit>(pages[0], "fld_base_tax")->text(), QStringLiteral("5,613.62"));
    // Lines 9 and 13: the basic amount 19,491 and the spouse amount of a partner without income,
    // 21,440 held to 19,491: line 51 = 38,982; line 53 = 38,982 x 10.5% = 4,093.11; line 82 =
    // 6,430.745 - 4,093.11 = 2,337.635.
    EXPECT_EQ(widget<DoubleLineEdit>(pages[0], "fld_spouse_amount_1")->text(), QStringLiteral("19,491.00"));
    EXPECT_EQ(disability->text(), QStringLiteral("0.00"));
    EXPECT_EQ(credits->text(), QStringLiteral("38,982.00"));
    EXPECT_EQ(widget<DoubleLineEdit>(pages[1], "fld_5884")->text(), QStringLiteral("4,093.11"));
    EXPECT_EQ(tax->text(), QStringLiteral("2,337.64"));

    claim->click();
    // The disability amount of an adult, 13,986: line 51 = 38,982 + 13,986 = 52,968; line 53 =
    // 52,968 x 10.5% = 5,561.64; line 82 = 6,430.745 - 5,561.64 = 869.105.
    EXPECT_TRUE(claim->isChecked());
    EXPECT_EQ(disability->text(), QStringLiteral("13,986.00"));
    EXPECT_EQ(credits->text(), QStringLiteral("52,968.00"));
    EXPECT_EQ(widget<DoubleLineEdit>(pages[1], "fld_5884")->text(), QStringLiteral("5,561.64"));
    EXPECT_EQ(tax->text(), QStringLiteral("869.11"));
    EXPECT_TRUE(tab->IsChanged());
}

TEST_F(SaskatchewanPagesTab, ScheduleTwelveAddedByTheUserReachesLine58340AndIsSaved)
{
    addByFilter(QStringLiteral("SK(S12)"));
    QList<BaseTaxPage*> pages = tabtest::showForm(tab, FORM_SK_Sch12);
    ASSERT_EQ(classesOf(pages), QStringList{"TaxForm_SK_Sch12_tab1"});
    auto* first = widget<DoubleLineEdit>(pages[0], "fld_Amount_1");
    ASSERT_TRUE(first);
    tabtest::typeAmount(first, QStringLiteral("3000"));
    // Receipts of 3,000, less the first 1,000: 2,000 on line 5 of the schedule.
    EXPECT_EQ(widget<DoubleLineEdit>(pages[0], "fld_RenoExpense")->text(), QStringLiteral("2,000.00"));

    pages = tabtest::showForm(tab, FORM_SK_Tax);
    ASSERT_EQ(pages.size(), 3);
    auto* renovation = widget<DoubleLineEdit>(pages[1], "fld_58340");
    ASSERT_TRUE(renovation);
    EXPECT_EQ(renovation->text(), QStringLiteral("2,000.00"));
    // Line 51: 38,982 + 2,000 = 40,982; line 53 = 40,982 x 10.5% = 4,303.11; line 82 = 6,430.745 -
    // 4,303.11 = 2,127.635.
    EXPECT_EQ(widget<DoubleLineEdit>(pages[1], "fld_5880")->text(), QStringLiteral("40,982.00"));
    EXPECT_EQ(widget<DoubleLineEdit>(pages[1], "fld_5884")->text(), QStringLiteral("4,303.11"));
    EXPECT_EQ(widget<DoubleLineEdit>(pages[2], "fld_SK_tax")->text(), QStringLiteral("2,127.64"));

    // F2 on the line offers to go to the schedule that supplies it; yes shows it.
    TestMessages::clear();
    TestMessages::queueAnswer(true);
    QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    QCoreApplication::sendEvent(renovation, &f2);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(TestMessages::seen().size(), 1u);
    EXPECT_EQ(QString(TestMessages::seen()[0].text),
              QStringLiteral("Do you want to go to form [%1]").arg(GlobalTables::formCaption(FORM_SK_Sch12)));
    EXPECT_EQ(classesOf(tab->Pages()), QStringList{"TaxForm_SK_Sch12_tab1"});

    ASSERT_EQ(tab->SaveReturnFile(false), Form_Return::kSaved);
    int error = -1;
    std::unique_ptr<ReturnFileData> again(ReadReturnFile(path(QStringLiteral("saskatchewan.r25")), error));
    ASSERT_EQ(error, ReturnFileData::kDone);
    ASSERT_TRUE(again);
    IndividualTaxData* spouse = again->GetTaxDataByIndex(ReturnFileData::kPerson2);
    ASSERT_TRUE(spouse);
    auto* saved = spouse->GetTaxForm(FORM_SK_Sch12, 0, false);
    ASSERT_TRUE(saved);
    auto* amount = dynamic_cast<CFloatField*>(saved->findField("fld_Amount_1"));
    ASSERT_TRUE(amount);
    EXPECT_DOUBLE_EQ(amount->value, 3000.0);
}

TEST_F(SaskatchewanPagesTab, TheCapitalGainsAndGraduateCreditFormsAreOfferedAndSaved)
{
    addByFilter(QStringLiteral("T1237"));
    EXPECT_EQ(classesOf(tabtest::showForm(tab, FORM_T1237New)), QStringList{"TaxForm_T1237New_tab1"});
    addByFilter(QStringLiteral("RC360"));
    QList<BaseTaxPage*> pages = tabtest::showForm(tab, FORM_SK_RC360);
    ASSERT_EQ(classesOf(pages), QStringList{"TaxForm_SK_RC360_tab1"});
    auto* carried = widget<DoubleLineEdit>(pages[0], "fld_AmtFromAssess");
    ASSERT_TRUE(carried);
    tabtest::typeAmount(carried, QStringLiteral("500"));
    // A credit of 500 carried from last year's notice, well under the Saskatchewan tax left:
    // all of it is claimed and nothing is left over.
    EXPECT_EQ(widget<DoubleLineEdit>(pages[0], "fld_GradTaxCredit")->text(), QStringLiteral("500.00"));
    EXPECT_EQ(widget<DoubleLineEdit>(pages[0], "fld_unused")->text(), QStringLiteral("0.00"));

    ASSERT_EQ(tab->SaveReturnFile(false), Form_Return::kSaved);
    int error = -1;
    std::unique_ptr<ReturnFileData> again(ReadReturnFile(path(QStringLiteral("saskatchewan.r25")), error));
    ASSERT_EQ(error, ReturnFileData::kDone);
    ASSERT_TRUE(again);
    IndividualTaxData* spouse = again->GetTaxDataByIndex(ReturnFileData::kPerson2);
    ASSERT_TRUE(spouse);
    EXPECT_TRUE(spouse->GetTaxForm(FORM_T1237New, 0, false));
    auto* saved = spouse->GetTaxForm(FORM_SK_RC360, 0, false);
    ASSERT_TRUE(saved);
    auto* amount = dynamic_cast<CFloatField*>(saved->findField("fld_AmtFromAssess"));
    ASSERT_TRUE(amount);
    EXPECT_DOUBLE_EQ(amount->value, 500.0);
}
