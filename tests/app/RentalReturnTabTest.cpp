// The section 216 return in a real return tab: its two pages, an instalment typed on page 2
// recalculates the refund or balance owing and reaches the saved file, and the copy button
// brings the preparer preferences onto page 2.
#include "FormReturnTestSupport.h"
#include "IndividualTaxData.h"
#include "StringLineEdit.h"
#include "TaxData_T1159.h"
#include <QAbstractButton>
#include <QPushButton>
#include <QTabWidget>

using tabtest::TabFixture;

namespace {

// A code-15 return whose net rents of 12000 are typed on the return itself.
QStringList rentalReturn()
{
    return {QStringLiteral("new"),   QStringLiteral("--juris"), QStringLiteral("15"),
            QStringLiteral("--set"), QStringLiteral("161:fld_ws_overwrite_rental=1"),
            QStringLiteral("--set"), QStringLiteral("161:fld_ws_NetInc_Rental=12000"),
            QStringLiteral("--set"), QStringLiteral("161:fld_FirstName=Ann")};
}

struct RentalReturnTab : TabFixture {
    Form_Return* tab = nullptr;
    TaxData_T1159* t1159 = nullptr;

    void SetUp() override
    {
        TabFixture::SetUp();
        tab = open(makeReturn(QStringLiteral("rental.r25"), rentalReturn()));
        ASSERT_TRUE(tab);
        t1159 = tab->ReturnData()->GetCurrentTaxData()->GetT1159();
        ASSERT_TRUE(t1159);
        // The opened return shows its section 216 return first.
        EXPECT_EQ(tab->ShownForm(), t1159);
        const QList<BaseTaxPage*> pages = tabtest::showForm(tab, 161);
        ASSERT_EQ(tabtest::classesOf(pages), (QStringList{"TaxForm_T1159_Page1", "TaxForm_T1159_Page2"}));
    }

    QString shown(const char* name) const { return tabtest::amountEntry(tab, QLatin1String(name))->text(); }

    StringLineEdit* textEntry(const char* name) const
    {
        return tab->Pages().last()->findChild<StringLineEdit*>(QLatin1String(name));
    }

    void copyPreparer() const
    {
        auto* copy = tab->Pages().last()->findChild<QPushButton*>(QStringLiteral("btnCOPY_TAXPREPARER_INFO"));
        ASSERT_TRUE(copy);
        copy->click();
    }
};

} // namespace

TEST_F(RentalReturnTab, InstalmentsLowerTheBalanceOwingThenMakeARefundAndAreSaved)
{
    // Taxable income 12000 in the first bracket: 12000 x 14.5 % = 1740, with the 48 % surtax
    // 1740 x 1.48 = 2575.20 payable. Line 48200 = 43700 + 47600, and line 20 minus line 24 is
    // the balance owing when positive, the refund when negative.
    tab->Recalculate();
    EXPECT_EQ(shown("fld_T1F260"), "12,000.00");
    EXPECT_EQ(shown("fld_435"), "2,575.20");
    EXPECT_EQ(shown("fld_485"), "2,575.20");

    tabtest::typeAmount(tabtest::amountEntry(tab, QStringLiteral("fld_476")), QStringLiteral("1000"));
    // 2575.20 - 1000 = 1575.20 owing.
    EXPECT_DOUBLE_EQ(t1159->fld_476.value, 1000.0);
    EXPECT_EQ(shown("fld_482"), "1,000.00");
    EXPECT_EQ(shown("fld_482_1"), "1,000.00");
    EXPECT_EQ(shown("fld_485"), "1,575.20");
    EXPECT_EQ(shown("fld_484"), "0.00");

    tabtest::typeAmount(tabtest::amountEntry(tab, QStringLiteral("fld_476")), QStringLiteral("3000"));
    // 3000 paid against 2575.20: no balance, a refund of 424.80.
    EXPECT_EQ(shown("fld_485"), "0.00");
    EXPECT_EQ(shown("fld_484"), "424.80");

    // A total typed into a line the return computes lasts only until the recalculation.
    tabtest::typeAmount(tabtest::amountEntry(tab, QStringLiteral("fld_NetInc")), QStringLiteral("99"));
    EXPECT_EQ(shown("fld_NetInc"), "12,000.00");
    EXPECT_EQ(shown("fld_150"), "12,000.00");

    QString saved = path(QStringLiteral("rental-saved.r25"));
    ASSERT_EQ(tab->SaveToFile(saved, false), 0);
    int error = 0;
    std::unique_ptr<ReturnFileData> back(ReadReturnFile(saved, error));
    ASSERT_TRUE(back);
    ASSERT_EQ(error, 0);
    TaxData_T1159* read = back->GetTaxDataByIndex(ReturnFileData::kPerson1)->GetT1159();
    ASSERT_TRUE(read);
    EXPECT_DOUBLE_EQ(read->fld_476.value, 3000.0);
    back->Calculate(-1, nullptr);
    EXPECT_NEAR(read->fld_484.value, 424.80, 1e-6);
    back->FreeData();
}

TEST_F(RentalReturnTab, ClearingOverwriteTakesTheRentsOfTheStatements)
{
    tab->Recalculate();
    EXPECT_EQ(shown("fld_ws_NetInc_Rental"), "12,000.00");
    auto* overwrite = tab->Pages().first()->findChild<QAbstractButton*>(QStringLiteral("fld_ws_overwrite_rental"));
    ASSERT_TRUE(overwrite);
    EXPECT_TRUE(overwrite->isChecked());
    // Without the overwrite the rents are the totals of the rental statements, of which this
    // return has none: no income, no tax.
    overwrite->click();
    EXPECT_FALSE(t1159->fld_ws_overwrite_rental.isChecked());
    EXPECT_EQ(shown("fld_ws_NetInc_Rental"), "0.00");
    EXPECT_EQ(shown("fld_150"), "0.00");
    EXPECT_EQ(shown("fld_485"), "0.00");
    // With the box ticked again, rents typed on the page stand: 8000 x 14.5 % x 1.48 = 1716.80.
    overwrite->click();
    tabtest::typeAmount(tabtest::amountEntry(tab, QStringLiteral("fld_ws_NetInc_Rental")), QStringLiteral("8000"));
    EXPECT_EQ(shown("fld_ws_NetInc_Rental"), "8,000.00");
    EXPECT_EQ(shown("fld_33_1"), "8,000.00");
    EXPECT_EQ(shown("fld_37_1"), "1,160.00");
    EXPECT_EQ(shown("fld_485"), "1,716.80");
}

TEST_F(RentalReturnTab, TheCopyButtonTakesTheNonEmptyPreparerPreferences)
{
    // Empty preferences leave what was typed.
    tabtest::typeText(textEntry("fld_profname"), QStringLiteral("Typed Name"));
    emit textEntry("fld_profname")->editingFinished();
    tabtest::typeText(textEntry("fld_profphone"), QStringLiteral("555-0199"));
    emit textEntry("fld_profphone")->editingFinished();
    copyPreparer();
    EXPECT_EQ(t1159->fld_profname.value, "Typed Name");
    EXPECT_EQ(t1159->fld_profphone.value, "555-0199");
    EXPECT_EQ(textEntry("fld_profname")->text(), "Typed Name");

    // A name in the preferences replaces the typed one; an empty phone leaves the phone.
    shell.config.m_BusinessName = QStringLiteral("Harbour Returns Ltd");
    copyPreparer();
    EXPECT_EQ(t1159->fld_profname.value, "Harbour Returns Ltd");
    EXPECT_EQ(textEntry("fld_profname")->text(), "Harbour Returns Ltd");
    EXPECT_EQ(textEntry("fld_profphone")->text(), "555-0199");

    // The tab refreshes its pages without recalculating: an instalment put into the return
    // behind the page's back shows, the balance owing (2575.20, none paid) stays.
    tab->Recalculate();
    t1159->fld_476 = 500.0;
    shell.config.m_BusinessPhone = QStringLiteral("604-555-0100");
    copyPreparer();
    EXPECT_EQ(t1159->fld_profphone.value, "604-555-0100");
    EXPECT_EQ(textEntry("fld_profphone")->text(), "604-555-0100");
    EXPECT_EQ(shown("fld_476"), "500.00");
    EXPECT_EQ(shown("fld_485"), "2,575.20");
}

namespace {

// A code-14 return of Ann Lark with a direct deposit request, a T1170, a T1A and a T1M, made by
// rstool as the form tree's "add form" would.
QStringList returnWithClaims()
{
    return {QStringLiteral("new"),   QStringLiteral("--juris"),   QStringLiteral("14"),
            QStringLiteral("--set"), QStringLiteral("fld_FirstName=Ann"),
            QStringLiteral("--set"), QStringLiteral("fld_LastName=Lark"),
            QStringLiteral("--set"), QStringLiteral("fld_ws_101=40000"),
            QStringLiteral("--set"), QStringLiteral("52:fld_460=12345"),
            QStringLiteral("--set"), QStringLiteral("113:fld_share_num_1=100"),
            QStringLiteral("--set"), QStringLiteral("39:fld_loss_12701=0"),
            QStringLiteral("--set"), QStringLiteral("102:fld_1=0")};
}

struct ClaimFormsTab : TabFixture {};

} // namespace

TEST_F(ClaimFormsTab, EachFormShowsItsPagesAndAnEditComesBackRecalculated)
{
    Form_Return* tab = open(makeReturn(QStringLiteral("claims.r25"), returnWithClaims()));
    ASSERT_TRUE(tab);

    // The direct deposit request shows the identification the calculation copies from the return.
    QList<BaseTaxPage*> pages = tabtest::showForm(tab, 52);
    ASSERT_EQ(tabtest::classesOf(pages), QStringList{"TaxForm_T1DD_tab1"});
    tab->Recalculate();
    EXPECT_EQ(pages[0]->findChild<StringLineEdit*>(QStringLiteral("fld_firstname"))->text(), "Ann");
    EXPECT_EQ(pages[0]->findChild<StringLineEdit*>(QStringLiteral("fld_460"))->text(), "12345");

    // T1170: proceeds 1000 less cost 400 and outlays 50 is a gain of 550 in column 5.
    pages = tabtest::showForm(tab, 113);
    ASSERT_EQ(tabtest::classesOf(pages), QStringList{"TaxForm_T1170_Page1"});
    EXPECT_EQ(tab->findChild<QTabWidget*>(QStringLiteral("tabForm"))->tabText(0), "Page 1");
    tabtest::typeAmount(tabtest::amountEntry(tab, QStringLiteral("fld_share_disposition_1")), QStringLiteral("1000"));
    tabtest::typeAmount(tabtest::amountEntry(tab, QStringLiteral("fld_share_costbase_1")), QStringLiteral("400"));
    tabtest::typeAmount(tabtest::amountEntry(tab, QStringLiteral("fld_share_outlays_1")), QStringLiteral("50"));
    EXPECT_EQ(tabtest::amountEntry(tab, QStringLiteral("fld_share_gain_1"))->text(), "550.00");
    EXPECT_EQ(tabtest::amountEntry(tab, QStringLiteral("fld_68220"))->text(), "1,000.00");

    // T1A: the identification and the employment income of the return.
    pages = tabtest::showForm(tab, 39);
    ASSERT_EQ(tabtest::classesOf(pages), (QStringList{"TaxForm_T1ANew_tab1", "TaxForm_T1ANew_tab2"}));
    EXPECT_EQ(tabtest::amountEntry(tab, QStringLiteral("fld_income_1"))->text(), "40,000.00");
    EXPECT_EQ(tabtest::amountEntry(tab, QStringLiteral("fld_TotalInc_1"))->text(),
              tabtest::amountEntry(tab, QStringLiteral("fld_TotalInc"))->text());

    // T1M: line 3 is line 1 minus line 2, 120 - 15 = 105.
    pages = tabtest::showForm(tab, 102);
    ASSERT_EQ(tabtest::classesOf(pages), (QStringList{"TaxForm_T1MNew_tab1", "TaxForm_T1MNew_tab2"}));
    tabtest::typeAmount(tabtest::amountEntry(tab, QStringLiteral("fld_1")), QStringLiteral("120"));
    tabtest::typeAmount(tabtest::amountEntry(tab, QStringLiteral("fld_2")), QStringLiteral("15"));
    EXPECT_EQ(tabtest::amountEntry(tab, QStringLiteral("fld_3"))->text(), "105.00");
    pages[0]->findChild<QAbstractButton*>(QStringLiteral("fld_move_reason_1"))->click();
    EXPECT_EQ(tab->ReturnData()->GetCurrentForm(102, 0, false)->findField(CString("fld_move_reason"))->toText(), "1");
}
