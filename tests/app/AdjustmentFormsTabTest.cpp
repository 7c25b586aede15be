// The pages of T1206, T2203, WS-D1, T691, T2209/T2036, T929 and T90 in the return tab of a
// return made by rstool, as a user works them: an amount typed on a page recalculates the return
// and every shown page shows the form's new lines; an amount typed into a line the form works
// out lasts only until that recalculation; what was typed is saved with the return.
#include "FormReturnTestSupport.h"
#include "IndividualTaxData.h"
#include "PageTestSupport.h"
#include "PpgWizardPage.h"
#include "ReturnFileData.h"
#include "TaxData_T1206New.h"
#include "TaxData_T1New.h"
#include "TaxData_T2203.h"
#include "TaxData_T2209_2036.h"
#include "TaxData_T691New.h"
#include "TaxData_T90.h"
#include "TaxData_T929New.h"
#include "TaxData_WS_D1.h"
#include "WorksheetDialog.h"
#include <QCheckBox>
#include <QLineEdit>
#include <memory>
#include <utility>
#include <vector>

using tabtest::TabFixture;

namespace {

constexpr int kT1206 = 29;
constexpr int kT2203 = 156;
constexpr int kWSD1 = 210;
constexpr int kT691 = 31;
constexpr int kT2209 = 35;
constexpr int kT929 = 14;
constexpr int kT90 = 171;

// The amount shown in the entry of that name on any of the pages.
QString shown(const QList<BaseTaxPage*>& pages, const char* name)
{
    for (BaseTaxPage* p : pages)
        if (auto* e = p->findChild<DoubleLineEdit*>(QLatin1String(name)))
            return e->text();
    ADD_FAILURE() << name << " is on no page";
    return {};
}

// Types an amount into the entry of that name on any of the pages, as a user does.
void type(const QList<BaseTaxPage*>& pages, const char* name, const char* text)
{
    for (BaseTaxPage* p : pages)
        if (auto* e = p->findChild<DoubleLineEdit*>(QLatin1String(name))) {
            tabtest::typeAmount(e, QLatin1String(text));
            return;
        }
    ADD_FAILURE() << name << " is on no page";
}

// Opens the worksheet of the line from the page as a user does, types each amount into the
// worksheet's entry of that name and closes it with OK; the title the worksheet showed, empty
// when none opened.
QString typeInWorksheet(BaseTaxPage* page, int line, std::vector<std::pair<const char*, const char*>> amounts)
{
    QString title;
    pagetest::whenDialogShows([&](WorksheetDialog* d) {
        title = d->windowTitle();
        ASSERT_EQ(d->pages().size(), 1u);
        for (const auto& [entry, amount] : amounts) {
            auto* e = d->pages().front()->findChild<DoubleLineEdit*>(QLatin1String(entry));
            ASSERT_TRUE(e) << entry;
            tabtest::typeAmount(e, QLatin1String(amount));
        }
        d->accept();
    });
    page->openLine(line);
    return title;
}

// The tab's return saved as the user saves it and read back from the file.
struct SavedReturn {
    std::unique_ptr<ReturnFileData> data;

    explicit SavedReturn(Form_Return* tab)
    {
        QString file;
        EXPECT_EQ(tab->SaveToFile(file, false), 0);
        int error = 0;
        data.reset(ReadReturnFile(file, error));
        EXPECT_EQ(error, 0);
    }
    ~SavedReturn()
    {
        if (data)
            data->FreeData();
    }
    // The first person's form of that type in the file read back; null when it holds none.
    template <class Form>
    Form* form(int type) const
    {
        return data ? dynamic_cast<Form*>(data->GetTaxDataByIndex(ReturnFileData::kPerson1)->GetTaxForm(type, 0, false))
                    : nullptr;
    }
};

struct AdjustmentFormsTab : TabFixture {
    Form_Return* tab = nullptr;

    void SetUp() override
    {
        TabFixture::SetUp();
        // A non-resident with a split-income form, a multiple-jurisdiction form, a dividend
        // worksheet, a minimum tax form and a foreign tax credit form, each made as a user's
        // return makes it.
        const QString file = makeReturn(
            QStringLiteral("split.r25"),
            {"new", "--juris", "14", "--set", "fld_FirstName=Ann", "--set", "29:fld_NetInc=50000", "--set",
             "156:fld_bAllocOverwrite=0", "--set", "210:fld_OtherNonElgDiv=0", "--set", "31:fld_2=0", "--set",
             "35:fld_Country=France"});
        tab = open(file);
        ASSERT_TRUE(tab);
    }
};

// A deemed resident with 20,000 of employment income, a disability supports deduction and an
// exempt income form, both made as a user's return makes them.
struct SupportFormsTab : TabFixture {
    Form_Return* tab = nullptr;

    void SetUp() override
    {
        TabFixture::SetUp();
        const QString file =
            makeReturn(QStringLiteral("supports.r25"),
                       {"new", "--juris", "14", "--set", "fld_FirstName=Ben", "--set", "fld_ws_101=20000", "--set",
                        "14:fld_amount_1=0", "--set", "171:fld_OtherEmpInc=0"});
        tab = open(file);
        ASSERT_TRUE(tab);
    }
};

// Returns that each test makes itself.
using MinimumTaxTab = TabFixture;
using MultipleJurisdictionsTab = TabFixture;
using ForeignTaxCreditTab = TabFixture;

} // namespace

// Private-corporation dividends 10,000 of which 4,000 other than eligible, other split income
// 1,000, typed on page 1:
//   line 4  = 10,000 + 1,000 = 11,000; line 8 = 11,000 x 33 % = 3,630
//   line 19 = 4,000 x 9.0301 % = 361.20; line 20 = 6,000 x 15.0198 % = 901.19
//   line 22 = 3,630 - (361.204 + 901.188) = 2,367.608, shown 2,367.61
TEST_F(AdjustmentFormsTab, SplitIncomeTypedOnThePagesReachesTheTaxOfLine22AndIsSaved)
{
    QList<BaseTaxPage*> pages = tabtest::showForm(tab, kT1206);
    ASSERT_EQ(tabtest::classesOf(pages),
              (QStringList{"TaxForm_T1206New_tab1", "TaxForm_T1206New_tab2", "TaxForm_T1206New_tab3"}));
    type(pages, "fld_6835", "10000");
    type(tab->Pages(), "fld_6834", "4000");
    type(tab->Pages(), "fld_other_split_income", "1000");
    pages = tab->Pages();
    EXPECT_EQ(shown(pages, "fld_6836"), "11,000.00");
    EXPECT_EQ(shown(pages, "fld_taxonsplitincome"), "3,630.00");
    EXPECT_EQ(shown(pages, "fld_Line8"), "3,630.00");
    EXPECT_EQ(shown(pages, "fld_noneligible_credit"), "361.20");
    EXPECT_EQ(shown(pages, "fld_eligible_credit"), "901.19");
    EXPECT_EQ(shown(pages, "fld_total_credit_1"), "1,262.39");
    EXPECT_EQ(shown(pages, "fld_tax_aftercredit"), "2,367.61");
    EXPECT_TRUE(tab->IsChanged());

    // A line 2 above line 1 is lowered to line 1 by the recalculation.
    type(pages, "fld_6834", "12000");
    EXPECT_EQ(shown(tab->Pages(), "fld_6834"), "10,000.00");
    type(tab->Pages(), "fld_6834", "4000");

    SavedReturn saved(tab);
    auto* again = saved.form<TaxData_T1206New>(kT1206);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->fld_6835.value, 10000.0);
    EXPECT_EQ(again->fld_6834.value, 4000.0);
    EXPECT_EQ(again->fld_other_split_income.value, 1000.0);
    EXPECT_NEAR(again->fld_tax_aftercredit.value, 2367.608, 1e-6);
}

// With no province manager loaded all thirteen provincial lines show 0 after a recalculation,
// and none takes input; a basic federal tax typed on page 2 is set again from the return.
TEST_F(AdjustmentFormsTab, TheProvincialTaxesShowZeroAndTypedLinesAreWorkedOutAgain)
{
    QList<BaseTaxPage*> pages = tabtest::showForm(tab, kT2203);
    ASSERT_EQ(tabtest::classesOf(pages),
              (QStringList{"TaxForm_T2203_tab1", "TaxForm_T2203_tab2", "TaxForm_T2203_LastPage"}));
    auto* form = dynamic_cast<TaxData_T2203*>(pages[0]->form());
    ASSERT_TRUE(form);
    const double basicTax = form->fld_BasicFedTax.value;
    // Something left in line 5 from an older calculation is cleared by the next one.
    form->fld_on_tax = 123.0;
    type(pages, "fld_BasicFedTax", "777");
    pages = tab->Pages();
    EXPECT_EQ(form->fld_BasicFedTax.value, basicTax);
    EXPECT_EQ(shown(pages, "fld_BasicFedTax"), DoubleLineEdit::formatAmount(basicTax, 2));
    BaseTaxPage* last = pages[2];
    const QList<DoubleLineEdit*> lines = last->findChildren<DoubleLineEdit*>();
    ASSERT_EQ(lines.size(), 13);
    for (DoubleLineEdit* line : lines) {
        EXPECT_EQ(line->text(), "0.00") << line->objectName().toStdString();
        EXPECT_FALSE(line->isEnabled()) << line->objectName().toStdString();
    }
    EXPECT_EQ(form->fld_total_tax.value, 0.0);
    // With "overwrite" clear the chart is the form's own: a business income typed for Ontario
    // gives way to the allocation of no business income at all.
    type(pages, "fld_AlocBusiInc_ON", "1000");
    EXPECT_EQ(shown(tab->Pages(), "fld_AlocBusiInc_ON"), "0.00");
    EXPECT_EQ(form->fld_AlocBusiInc_ON.value, 0.0);
}

// An amount typed into the carrying charges is replaced by the worksheet's total (never below
// 0) at the recalculation; the worksheet opened from the line sets it.
TEST_F(AdjustmentFormsTab, TheCarryingChargesComeFromTheirWorksheet)
{
    QList<BaseTaxPage*> pages = tabtest::showForm(tab, kWSD1);
    ASSERT_EQ(tabtest::classesOf(pages), (QStringList{"TaxForm_WS_D1_tab1", "TaxForm_WS_D1_tab2"}));
    type(pages, "fld_charge_1", "500");
    EXPECT_EQ(shown(tab->Pages(), "fld_charge_1"), "0.00");
    EXPECT_EQ(shown(tab->Pages(), "fld_22100"), "0.00");

    EXPECT_EQ(typeInWorksheet(tab->Pages()[1], 22100, {{"fld_carrycharge_other", "120"}}),
              "Field 22100 - Carrying Charges Worksheet");
    // 120 from the worksheet plus 30 of interest expenses typed on the page: 22100 = 150.
    type(tab->Pages(), "fld_charge_2", "30");
    pages = tab->Pages();
    EXPECT_EQ(shown(pages, "fld_charge_1"), "120.00");
    EXPECT_EQ(shown(pages, "fld_22100"), "150.00");
    type(pages, "fld_charge_1", "999");
    EXPECT_EQ(shown(tab->Pages(), "fld_charge_1"), "120.00");
    // A worksheet total below 0 (other charges -300, nothing from slips) gives 0, never less:
    // 22100 = 0 + 30 = 30.
    typeInWorksheet(tab->Pages()[1], 22100, {{"fld_carrycharge_other", "-300"}});
    EXPECT_EQ(shown(tab->Pages(), "fld_charge_1"), "0.00");
    EXPECT_EQ(shown(tab->Pages(), "fld_22100"), "30.00");
    // No line of the social benefits repayment worksheet takes input.
    for (DoubleLineEdit* e : tab->Pages()[1]->findChildren<DoubleLineEdit*>())
        if (e->objectName().startsWith(QLatin1String("fld_ws235_"))) {
            EXPECT_TRUE(!e->isEnabled() || e->isReadOnly()) << e->objectName().toStdString();
        }
}

// Minimum tax: lines 2 and 3 typed on page 1 give line 4 (67820) in both of its boxes; on
// page 2 a capital gain typed on line 15 is replaced by the Schedule 3 amount (none here) until
// "overwrite" is ticked, after which it stands.
//   line 4 = 300 - 100 = 200
TEST_F(AdjustmentFormsTab, MinimumTaxLinesTypedOnThePagesAndTheOverwrittenCapitalGain)
{
    QList<BaseTaxPage*> pages = tabtest::showForm(tab, kT691);
    ASSERT_EQ(pages.size(), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(QString::fromLatin1(pages[i]->metaObject()->className()),
                  QStringLiteral("TaxForm_T691New_tab%1").arg(i + 1));
    type(pages, "fld_2", "300");
    type(tab->Pages(), "fld_3", "100");
    pages = tab->Pages();
    EXPECT_EQ(shown(pages, "fld_6782"), "200.00");
    EXPECT_EQ(shown(pages, "fld_6782_1"), "200.00");

    type(pages, "fld_CapGain", "5000");
    EXPECT_EQ(shown(tab->Pages(), "fld_CapGain"), "0.00");
    QCheckBox* overwrite = nullptr;
    for (BaseTaxPage* p : tab->Pages())
        if (auto* box = p->findChild<QCheckBox*>(QStringLiteral("fld_CapGain_overwrite")))
            overwrite = box;
    ASSERT_TRUE(overwrite);
    overwrite->click();
    type(tab->Pages(), "fld_CapGain", "5000");
    EXPECT_EQ(shown(tab->Pages(), "fld_CapGain"), "5,000.00");
}

// T2209: the net foreign non-business income comes from its worksheet, opened from line 43300
// of the page; an amount typed on the line itself gives way to the worksheet's total.
TEST_F(AdjustmentFormsTab, TheForeignIncomeLineComesFromItsWorksheet)
{
    QList<BaseTaxPage*> pages = tabtest::showForm(tab, kT2209);
    ASSERT_EQ(tabtest::classesOf(pages), (QStringList{"TaxForm_T2209_2036_tab1", "TaxForm_T2209_2036_tab2"}));
    EXPECT_EQ(typeInWorksheet(pages[0], 43300, {{"fld_ws_nbincome_other", "800"}}),
              "Foreign Non-Business Income Worksheet");
    EXPECT_EQ(shown(tab->Pages(), "fld_2a"), "800.00");
    type(tab->Pages(), "fld_2a", "50");
    EXPECT_EQ(shown(tab->Pages(), "fld_2a"), "800.00");
}

// Disability supports typed on the T929 page, with line 4 the employment income of the return:
//   line 1 = 30,000 + 2,500 = 32,500; line 2 = 1,000; line 3 = 32,500 - 1,000 = 31,500
//   line 4 = 20,000 (line 10100); line 6 = line 4 = 20,000; line 5 typed 26,000
//   line 7 = 26,000 - 20,000 = 6,000; weeks 8: line 9 = 8 x 375 = 3,000
//   line 10 = least of 6,000, 3,000 and 15,000 = 3,000; line 11 = 3,000 + 20,000 = 23,000
//   line 12 = lesser of 31,500 and 23,000 = 23,000, the deduction of line 21500
// Amounts typed into lines 6 and 10, which the form works out, give way at the recalculation.
TEST_F(SupportFormsTab, DisabilitySupportsTypedOnThePageGiveTheDeductionOfLine21500)
{
    QList<BaseTaxPage*> pages = tabtest::showForm(tab, kT929);
    ASSERT_EQ(tabtest::classesOf(pages), QStringList{"TaxForm_T929New_tab1"});
    auto* device = pages[0]->findChild<QLineEdit*>(QStringLiteral("fld_device_1"));
    ASSERT_TRUE(device);
    tabtest::typeText(device, QStringLiteral("Sign language interpretation"));
    emit device->editingFinished();
    type(tab->Pages(), "fld_amount_1", "30000");
    type(tab->Pages(), "fld_reimbursed_amount_1", "1000");
    type(tab->Pages(), "fld_amount_2", "2500");
    type(tab->Pages(), "fld_5", "26000");
    type(tab->Pages(), "fld_8a", "8");
    pages = tab->Pages();
    EXPECT_EQ(shown(pages, "fld_1"), "32,500.00");
    EXPECT_EQ(shown(pages, "fld_2"), "1,000.00");
    EXPECT_EQ(shown(pages, "fld_3"), "31,500.00");
    EXPECT_EQ(shown(pages, "fld_4"), "20,000.00");
    EXPECT_EQ(shown(pages, "fld_6"), "20,000.00");
    EXPECT_EQ(shown(pages, "fld_7"), "6,000.00");
    EXPECT_EQ(shown(pages, "fld_8a"), "8");
    EXPECT_EQ(shown(pages, "fld_8"), "3,000.00");
    EXPECT_EQ(shown(pages, "fld_9"), "3,000.00");
    EXPECT_EQ(shown(pages, "fld_10"), "23,000.00");
    EXPECT_EQ(shown(pages, "fld_11"), "23,000.00");
    auto* t1 = tab->ReturnData()->GetTaxDataByIndex(ReturnFileData::kPerson1)->GetT1();
    ASSERT_TRUE(t1);
    EXPECT_EQ(t1->fld_215.value, 23000.0);

    type(pages, "fld_6", "9999");
    EXPECT_EQ(shown(tab->Pages(), "fld_6"), "20,000.00");
    type(tab->Pages(), "fld_9", "100");
    EXPECT_EQ(shown(tab->Pages(), "fld_9"), "3,000.00");
    EXPECT_EQ(shown(tab->Pages(), "fld_11"), "23,000.00");
    EXPECT_EQ(tab->Pages()[0]->findChild<QLineEdit*>(QStringLiteral("fld_device_1"))->text(),
              "Sign language interpretation");

    SavedReturn saved(tab);
    auto* again = saved.form<TaxData_T929New>(kT929);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->fld_device_1.value, CString("Sign language interpretation"));
    EXPECT_EQ(again->fld_amount_1.value, 30000.0);
    EXPECT_EQ(again->fld_8a.value, 8.0);
    EXPECT_EQ(again->fld_11.value, 23000.0);
}

// Exempt income typed on the T90 page; no slip shows exempt EI benefits here:
//   line 4 (10000) = 0 + 12,000 + 3,000 = 15,000
//   line 9: overwrite clear, the slips' 0; ticked, the 500 typed stands (the slips show less)
//   10019 typed 800 is lowered to line 9, 500
//   line 14 = 15,000 + 500 + 200 (line 10) = 15,700; lines 16 and 18 = 15,700
//   line 20 (10026) = 15,700 - 700 = 15,000
// An amount typed into line 1, which the slips fill, gives way at the recalculation.
TEST_F(SupportFormsTab, ExemptIncomeTypedOnThePageAndTheOverwrittenBenefits)
{
    QList<BaseTaxPage*> pages = tabtest::showForm(tab, kT90);
    ASSERT_EQ(tabtest::classesOf(pages), QStringList{"TaxForm_T90_tab1"});
    type(pages, "fld_OtherEmpInc", "12000");
    type(tab->Pages(), "fld_NetSelfInc", "3000");
    type(tab->Pages(), "fld_Box71T4", "4000");
    EXPECT_EQ(shown(tab->Pages(), "fld_Box71T4"), "0.00");
    EXPECT_EQ(shown(tab->Pages(), "fld_10000"), "15,000.00");

    type(tab->Pages(), "fld_EIBenefit", "500");
    EXPECT_EQ(shown(tab->Pages(), "fld_EIBenefit"), "0.00");
    auto* overwrite = tab->Pages()[0]->findChild<QCheckBox*>(QStringLiteral("fld_7_overwrite"));
    ASSERT_TRUE(overwrite);
    overwrite->click();
    type(tab->Pages(), "fld_EIBenefit", "500");
    type(tab->Pages(), "fld_10019", "800");
    type(tab->Pages(), "fld_Interest", "200");
    type(tab->Pages(), "fld_Deduction", "700");
    pages = tab->Pages();
    EXPECT_EQ(shown(pages, "fld_EIBenefit"), "500.00");
    EXPECT_EQ(shown(pages, "fld_10019"), "500.00");
    EXPECT_EQ(shown(pages, "fld_SubTotal"), "15,700.00");
    EXPECT_EQ(shown(pages, "fld_line15"), "15,700.00");
    EXPECT_EQ(shown(pages, "fld_TotalExemptIncome"), "15,700.00");
    EXPECT_EQ(shown(pages, "fld_10026"), "15,000.00");
    EXPECT_TRUE(tab->Pages()[0]->findChild<QCheckBox*>(QStringLiteral("fld_7_overwrite"))->isChecked());

    SavedReturn saved(tab);
    auto* again = saved.form<TaxData_T90>(kT90);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->fld_7_overwrite.isChecked());
    EXPECT_EQ(again->fld_EIBenefit.value, 500.0);
    EXPECT_EQ(again->fld_10026.value, 15000.0);
}

// Part 8 of the minimum tax form: a carryover of 100 from earlier years against the tax of
// 60,000 of employment income (line 11, the tax before the carryover less a minimum amount of
// 0, is far above 100), so line 12 may take up to the lesser of 100 and line 11, 100:
//   "overwrite" clear: 40 typed on line 12 gives way to 100
//   ticked: 40 stands, carried forward 100 - 40 = 60; 250 is cut down to 100
TEST_F(MinimumTaxTab, TheCarryoverAppliedFollowsItsOverwriteBox)
{
    Form_Return* tab = open(makeReturn(QStringLiteral("carryover.r25"),
                                       tabtest::owingReturn() + QStringList{"--set", "31:fld_CarryOverLastY=100"}));
    ASSERT_TRUE(tab);
    QList<BaseTaxPage*> pages = tabtest::showForm(tab, kT691);
    ASSERT_EQ(pages.size(), 8);
    EXPECT_EQ(shown(pages, "fld_CarryOverLastY"), "100.00");
    EXPECT_EQ(shown(pages, "fld_MinAmt_2"), "0.00");
    EXPECT_EQ(shown(pages, "fld_CarryOverApplied"), "100.00");
    auto* form = dynamic_cast<TaxData_T691New*>(pages[7]->form());
    ASSERT_TRUE(form);
    const double before = form->fld_TaxB4MTCarryOver.value;
    EXPECT_GT(form->fld_MaxCarryOver.value, 100.0);
    EXPECT_NEAR(form->fld_BasicFedTax.value, before - 100.0, 1e-9);

    type(pages, "fld_CarryOverApplied", "40");
    EXPECT_EQ(shown(tab->Pages(), "fld_CarryOverApplied"), "100.00");
    auto* overwrite = tab->Pages()[7]->findChild<QCheckBox*>(QStringLiteral("fld_ws_overwrite_CarryOverApplied"));
    ASSERT_TRUE(overwrite);
    EXPECT_EQ(overwrite->focusPolicy(), Qt::StrongFocus);
    overwrite->click();
    EXPECT_TRUE(form->fld_ws_overwrite_CarryOverApplied.isChecked());
    type(tab->Pages(), "fld_CarryOverApplied", "40");
    pages = tab->Pages();
    EXPECT_EQ(shown(pages, "fld_CarryOverApplied"), "40.00");
    EXPECT_EQ(shown(pages, "fld_125"), "60.00");
    EXPECT_NEAR(form->fld_BasicFedTax.value, before - 40.0, 1e-9);
    type(pages, "fld_CarryOverApplied", "250");
    EXPECT_EQ(shown(tab->Pages(), "fld_CarryOverApplied"), "100.00");
}

// 60,000 of employment income spread by hand over Quebec, Ontario and Other with "overwrite"
// ticked: line 1 = 60,000, line 2 = 0, line 3 = 60,000.
//   column 5: Quebec 15,000 / 60,000 = 25.0000 %, Ontario 20,000 / 60,000 = 33.3333 %,
//             Other 25,000 / 60,000 = 41.6667 %
//   page 2, no split income (line 5 = 0): lines 6 and 11 = line 4
//   line 7 = 0.416667 (shown 0.42); line 10 = line 4 x 25,000 / 60,000 x 48 % = line 4 x 20 %
//   line 12 = 25 % / 100 = 0.2500; line 15 = line 4 x 25 % x 16.5 % = line 4 x 4.125 %
// An amount above what line 3 leaves is lowered in chart order: Other, last, typed 50,000
// after Quebec and Ontario took 35,000, keeps 25,000.
TEST_F(MultipleJurisdictionsTab, TheChartTypedWithOverwriteTickedGivesTheSurtaxAndTheAbatement)
{
    Form_Return* tab = open(makeReturn(QStringLiteral("chart.r25"),
                                       tabtest::owingReturn() + QStringList{"--set", "156:fld_bAllocOverwrite=1"}));
    ASSERT_TRUE(tab);
    QList<BaseTaxPage*> pages = tabtest::showForm(tab, kT2203);
    ASSERT_EQ(pages.size(), 3);
    auto* form = dynamic_cast<TaxData_T2203*>(pages[0]->form());
    ASSERT_TRUE(form);
    EXPECT_EQ(shown(pages, "fld_line236"), "60,000.00");
    EXPECT_EQ(shown(pages, "fld_BusiInc"), "0.00");
    EXPECT_EQ(shown(pages, "fld_ExcessInc"), "60,000.00");
    type(pages, "fld_ExcessInc_QC", "15000");
    type(tab->Pages(), "fld_ExcessInc_ON", "20000");
    type(tab->Pages(), "fld_ExcessInc_OT", "25000");
    pages = tab->Pages();
    EXPECT_EQ(shown(pages, "fld_5214_QC"), "15,000.00");
    EXPECT_EQ(shown(pages, "fld_5215_ON"), "20,000.00");
    EXPECT_EQ(shown(pages, "fld_5222_OT"), "25,000.00");
    EXPECT_EQ(shown(pages, "fld_AlocIncPercent_QC"), "25.0000");
    EXPECT_EQ(shown(pages, "fld_AlocIncPercent_ON"), "33.3333");
    EXPECT_EQ(shown(pages, "fld_AlocIncPercent_OT"), "41.6667");
    EXPECT_EQ(shown(pages, "fld_ExcessInc_Total"), "60,000.00");
    EXPECT_EQ(shown(pages, "fld_Inc_Total"), "60,000.00");

    const double line4 = form->fld_BasicFedTax.value;
    EXPECT_GT(line4, 0.0);
    EXPECT_EQ(shown(pages, "fld_SplitIncTax"), "0.00");
    EXPECT_EQ(shown(pages, "fld_part2_6"), DoubleLineEdit::formatAmount(line4, 2));
    EXPECT_EQ(shown(pages, "fld_part2_7"), "0.42");
    EXPECT_NEAR(form->fld_SurTaxOutCAN.value, line4 * 0.20, 1e-6);
    EXPECT_EQ(shown(pages, "fld_part2_11"), DoubleLineEdit::formatAmount(line4, 2));
    EXPECT_EQ(shown(pages, "fld_pcnt_QC"), "0.2500");
    EXPECT_NEAR(form->fld_RefQCAbate.value, line4 * 0.04125, 1e-6);
    EXPECT_EQ(shown(pages, "fld_RefQCAbate"), DoubleLineEdit::formatAmount(line4 * 0.04125, 2));

    type(pages, "fld_ExcessInc_OT", "50000");
    EXPECT_EQ(shown(tab->Pages(), "fld_ExcessInc_OT"), "25,000.00");
    EXPECT_EQ(shown(tab->Pages(), "fld_ExcessInc_Total"), "60,000.00");

    SavedReturn saved(tab);
    auto* again = saved.form<TaxData_T2203>(kT2203);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->fld_bAllocOverwrite.isChecked());
    EXPECT_EQ(again->fld_ExcessInc_QC.value, 15000.0);
    EXPECT_EQ(again->fld_ExcessInc_ON.value, 20000.0);
    EXPECT_EQ(again->fld_ExcessInc_OT.value, 25000.0);
}

// WS-D1 page 1, dividends received without a slip and interest, as a user types them:
//   eligible 100 x 1.38 = 138 (line 13 and its repeat); other than eligible 100 x 1.15 = 115
//   (line 16 and its repeat); line 17 = 138 + 115 = 253 = line 12000; line 12010 = 115
//   other interest worksheet: 300 and -50 (taken as 0) give 300 on line 7
//   line 10 = 300 + 200 royalties = 500; line 11 = 500 - 100 reported last year = 400, the
//   return's line 12100; the joint account amount takes no part
// 999 typed on line 7 itself gives way to the worksheet's 300.
TEST_F(AdjustmentFormsTab, DividendsAndInterestTypedOnTheFirstWorksheetPage)
{
    QList<BaseTaxPage*> pages = tabtest::showForm(tab, kWSD1);
    ASSERT_EQ(pages.size(), 2);
    type(pages, "fld_OtherElgDiv", "100");
    type(tab->Pages(), "fld_OtherNonElgDiv", "100");
    pages = tab->Pages();
    EXPECT_EQ(shown(pages, "fld_OtherElgDivGrossup"), "138.00");
    EXPECT_EQ(shown(pages, "fld_OtherElgDivGrossup_1"), "138.00");
    EXPECT_EQ(shown(pages, "fld_OtherNonElgDivGrossup"), "115.00");
    EXPECT_EQ(shown(pages, "fld_OtherNonElgDivGrossup_1"), "115.00");
    EXPECT_EQ(shown(pages, "fld_DivTotal2"), "253.00");
    EXPECT_EQ(shown(pages, "fld_ws_F12000"), "253.00");
    EXPECT_EQ(shown(pages, "fld_ws_F12010"), "115.00");

    EXPECT_EQ(typeInWorksheet(tab->Pages()[0], 12100, {{"fld_ws_9909_2", "300"}, {"fld_ws_9910_2", "-50"}}),
              "Other Interest Worksheet");
    type(tab->Pages(), "fld_interest_Royalty", "200");
    type(tab->Pages(), "fld_interest_LastYear", "100");
    type(tab->Pages(), "fld_interest_jointacct", "1000");
    type(tab->Pages(), "fld_interest_2", "999");
    pages = tab->Pages();
    EXPECT_EQ(shown(pages, "fld_interest_2"), "300.00");
    EXPECT_EQ(shown(pages, "fld_interest_SubTotal"), "500.00");
    EXPECT_EQ(shown(pages, "fld_interest"), "400.00");
    EXPECT_EQ(shown(pages, "fld_interest_jointacct"), "1,000.00");
    auto* t1 = tab->ReturnData()->GetTaxDataByIndex(ReturnFileData::kPerson1)->GetT1();
    ASSERT_TRUE(t1);
    EXPECT_EQ(t1->fld_121.value, 400.0);
    EXPECT_EQ(t1->fld_12000.value, 253.0);
}

// WS-D1 page 2: a negative amount typed on line 2 of the carrying charges becomes 0; with
// 22100 at 75 the form asks for the review box until it is ticked on the page.
TEST_F(AdjustmentFormsTab, TheReviewBoxOfTheCarryingChargesAnswersTheFormsMessage)
{
    QList<BaseTaxPage*> pages = tabtest::showForm(tab, kWSD1);
    ASSERT_EQ(pages.size(), 2);
    auto* form = dynamic_cast<TaxData_WS_D1*>(pages[1]->form());
    ASSERT_TRUE(form);
    type(pages, "fld_charge_2", "-30");
    EXPECT_EQ(shown(tab->Pages(), "fld_charge_2"), "0.00");
    type(tab->Pages(), "fld_charge_3", "75");
    EXPECT_EQ(shown(tab->Pages(), "fld_22100"), "75.00");
    const CString message("Please review the supporting fields for line 22100, check the review checkbox.");
    std::list<CString> messages;
    EXPECT_EQ(form->Validate(0, messages), 1);
    EXPECT_EQ(messages, std::list<CString>{message});
    auto* review = tab->Pages()[1]->findChild<QCheckBox*>(QStringLiteral("fld_review_221"));
    ASSERT_TRUE(review);
    review->click();
    EXPECT_TRUE(form->fld_review_221.value);
    messages.clear();
    EXPECT_EQ(form->Validate(0, messages), 0);
    EXPECT_TRUE(messages.empty());
}

// T2209 and T2036 for one country, on a return of 60,000 of employment income (line 23600):
//   tax paid 150 and income 2,000 from their worksheets (lines 43100 and 43300)
//   line 2b, net income: 60,000 from the return while "overwrite" is clear; 40,000 typed with
//   it ticked stands, and line 5b and T2036 line 4b follow it
//   line 2 = 2,000 / 40,000 x line 2c = 5 % of line 2c
//   T2036: line 1 = 150, line 4a = 2,000 (a typed 5,000 gives way to line 2a), line 4b = 40,000
TEST_F(ForeignTaxCreditTab, TheNetIncomeOfTheRatioFollowsItsOverwriteBoxOnBothPages)
{
    Form_Return* tab = open(makeReturn(QStringLiteral("foreign.r25"),
                                       tabtest::owingReturn() + QStringList{"--set", "35:fld_Country=France"}));
    ASSERT_TRUE(tab);
    QList<BaseTaxPage*> pages = tabtest::showForm(tab, kT2209);
    ASSERT_EQ(pages.size(), 2);
    auto* form = dynamic_cast<TaxData_T2209_2036*>(pages[0]->form());
    ASSERT_TRUE(form);
    EXPECT_EQ(typeInWorksheet(pages[0], 43100, {{"fld_ws_1_other", "150"}}), "Foreign Non-Business Tax Paid Worksheet");
    EXPECT_EQ(typeInWorksheet(tab->Pages()[0], 43300, {{"fld_ws_nbincome_other", "2000"}}),
              "Foreign Non-Business Income Worksheet");
    pages = tab->Pages();
    EXPECT_EQ(shown(pages, "fld_1"), "150.00");
    EXPECT_EQ(shown(pages, "fld_2a"), "2,000.00");
    EXPECT_EQ(shown(pages, "fld_2b"), "60,000.00");

    type(pages, "fld_2b", "40000");
    EXPECT_EQ(shown(tab->Pages(), "fld_2b"), "60,000.00");
    auto* overwrite = tab->Pages()[0]->findChild<QCheckBox*>(QStringLiteral("fld_overwrite_2b"));
    ASSERT_TRUE(overwrite);
    overwrite->click();
    EXPECT_TRUE(form->fld_overwrite_2b.isChecked());
    type(tab->Pages(), "fld_2b", "40000");
    type(tab->Pages(), "fld_t2036_4a", "5000");
    pages = tab->Pages();
    EXPECT_EQ(shown(pages, "fld_2b"), "40,000.00");
    EXPECT_EQ(shown(pages, "fld_5b"), "40,000.00");
    EXPECT_GT(form->fld_2c.value, 0.0);
    EXPECT_NEAR(form->fld_2.value, 0.05 * form->fld_2c.value, 1e-6);
    EXPECT_EQ(shown(pages, "fld_t2036_1"), "150.00");
    EXPECT_EQ(shown(pages, "fld_t2036_4a"), "2,000.00");
    EXPECT_EQ(shown(pages, "fld_t2036_4b"), "40,000.00");

    SavedReturn saved(tab);
    auto* again = saved.form<TaxData_T2209_2036>(kT2209);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->fld_Country.value, CString("France"));
    EXPECT_TRUE(again->fld_overwrite_2b.isChecked());
    EXPECT_EQ(again->fld_2b.value, 40000.0);
    EXPECT_EQ(again->fld_ws431.fld_ws_1_other.value, 150.0);
}
