// The return summary in the return tab of a return made by rstool: "Tax Result" shows the
// calculated return, the password typed there protects the return without staying on the page,
// and the invoice adds its items and their tax at each calculation and is kept in the file.
#include "FormReturnTestSupport.h"
#include "IndividualTaxData.h"
#include "ReturnFileData.h"
#include "StringLineEdit.h"
#include "StyledCheckBox.h"
#include "TaxData_T1KSNew.h"

using tabtest::TabFixture;

namespace {

struct SummaryPagesTab : TabFixture {
    Form_Return* tab = nullptr;
    QString file;

    void SetUp() override
    {
        TabFixture::SetUp();
        file = makeReturn(QStringLiteral("summary.r25"));
        tab = open(file);
        ASSERT_TRUE(tab);
    }

    static QString shown(const BaseTaxPage* page, const char* name)
    {
        auto* e = page->findChild<QLineEdit*>(QLatin1String(name));
        EXPECT_TRUE(e) << name;
        return e ? e->text() : QString();
    }
};

} // namespace

TEST_F(SummaryPagesTab, ThePasswordProtectsTheReturnAndLeavesThePage)
{
    QList<BaseTaxPage*> pages = tabtest::showForm(tab, FORM_T1KSNew);
    ASSERT_EQ(tabtest::classesOf(pages), (QStringList{"TaxForm_T1KSNew_tab1", "TaxForm_T1KSNew_T1KSNewInvoice"}));
    auto* password = pages[0]->findChild<StringLineEdit*>(QStringLiteral("fld_ws_savePassword"));
    ASSERT_TRUE(password);
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    tabtest::typeText(password, QStringLiteral("Secret-2025"));
    emit password->editingFinished();
    IndividualTaxData* person = tab->ReturnData()->GetCurrentTaxData();
    EXPECT_TRUE(person->CheckReturnPassword(CString("Secret-2025")));
    // The calculation keeps only the hash: neither the summary nor the page holds the text.
    EXPECT_TRUE(person->GetSummary()->fld_ws_savePassword.IsEmpty());
    EXPECT_TRUE(tab->Pages().first()->findChild<StringLineEdit*>(QStringLiteral("fld_ws_savePassword"))->text().isEmpty());
}

// Rate 13 on a fee of 100 and 50 exempt: 150, tax 13 x 100 / 100 = 13, total 163.
TEST_F(SummaryPagesTab, TheInvoiceIsWorkedOutAndKeptInTheFile)
{
    QList<BaseTaxPage*> pages = tabtest::showForm(tab, FORM_T1KSNew);
    ASSERT_EQ(pages.size(), 2);
    BaseTaxPage* invoice = pages[1];
    EXPECT_EQ(invoice->getTitle(), "Invoice");
    tabtest::typeAmount(invoice->findChild<DoubleLineEdit*>(QStringLiteral("fld_tax_rate")), QStringLiteral("13"));
    tabtest::typeAmount(invoice->findChild<DoubleLineEdit*>(QStringLiteral("fld_item_1")), QStringLiteral("100"));
    tabtest::typeAmount(invoice->findChild<DoubleLineEdit*>(QStringLiteral("fld_item_2")), QStringLiteral("50"));
    tab->Pages()[1]->findChild<StyledCheckBox*>(QStringLiteral("fld_item_notax_2"))->click();
    invoice = tab->Pages()[1];
    EXPECT_EQ(shown(invoice, "fld_sub_total"), "150.00");
    EXPECT_EQ(shown(invoice, "fld_fee_tax"), "13.00");
    EXPECT_EQ(shown(invoice, "fld_fee_total"), "163.00");
    // The result page shows the return: total income 60,000.
    EXPECT_EQ(shown(tab->Pages()[0], "field_150"), "60,000.00");

    action("actionSave_Return")->trigger();
    int error = 0;
    std::unique_ptr<ReturnFileData> back(ReadReturnFile(file, error));
    ASSERT_TRUE(back);
    ASSERT_EQ(error, 0);
    TaxData_T1KSNew* summary = back->GetTaxDataByIndex(ReturnFileData::kPerson1)->GetSummary();
    ASSERT_TRUE(summary);
    EXPECT_DOUBLE_EQ(summary->fld_fee_total.value, 163.0);
    EXPECT_TRUE(summary->fld_item_notax_2.value);
    back->FreeData();
}
