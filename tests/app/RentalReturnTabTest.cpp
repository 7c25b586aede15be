// The section 216 return in a real return tab: its two pages, an instalment typed on page 2
// recalculates the refund or balance owing and reaches the saved file, and the copy button
// brings the preparer preferences onto page 2.
#include "FormReturnTestSupport.h"
#include "IndividualTaxData.h"
#include "StringLineEdit.h"
#include "TaxData_T1159.h"
#include <QPushButton>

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

    shell.config.m_BusinessPhone = QStringLiteral("604-555-0100");
    copyPreparer();
    EXPECT_EQ(t1159->fld_profphone.value, "604-555-0100");
    EXPECT_EQ(textEntry("fld_profphone")->text(), "604-555-0100");
}
