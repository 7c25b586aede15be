// The Newfoundland and Labrador form pages: every form hands out its pages in order, laid out as
// the forms with every field widget bound to its field (the disability claim box to the
// worksheet's flag, T1272 line 7 to line 3's field, copies shown only); the NL428 lines open
// their worksheets, the adoption line explains itself without a spouse, and an edit typed on a
// page goes through the province's calculation and comes back on the refreshed page.
#include "BaseTaxPage.h"
#include "CTaxData_T1129.h"
#include "CTaxData_T1272.h"
#include "DoubleLineEdit.h"
#include "NLTaxManager.h"
#include "PageTestSupport.h"
#include "PpgWizardPage.h"
#include "ProvincePagesFixture.h"
#include "StringLineEdit.h"
#include "StyledCheckBox.h"
#include "StyledDateEdit.h"
#include "TaxData_NL_Credit.h"
#include "TaxData_NL_Sch11.h"
#include "TaxData_NL_Sch2.h"
#include "TaxData_NL_Tax.h"
#include "TaxData_RC383.h"
#include "TaxData_T1297.h"
#include "TaxForm_NL_Tax_tab1.h"
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

using Kind = PageBindings::Kind;

std::map<QString, CField*> exceptionsOf(CTaxData_Form& form)
{
    std::map<QString, CField*> out;
    if (auto* nl = dynamic_cast<TaxData_NL_Tax*>(&form))
        out[QStringLiteral("fld_5844_fld_ws5844_claim")] = &nl->fld_5844.fld_bClaim;
    if (auto* t1272 = dynamic_cast<CTaxData_T1272*>(&form))
        out[QStringLiteral("fld_total_credit_1")] = &t1272->fld_total_credit;
    return out;
}

void expectPages(CTaxData_Form& form, const std::vector<pagetest::DesignedPage>& pages)
{
    pagetest::expectDesignedPages(form, pages, exceptionsOf(form));
}

template <class W> W* child(BaseTaxPage& page, const char* name)
{
    W* w = page.findChild<W*>(QLatin1String(name));
    EXPECT_TRUE(w) << name;
    return w;
}

CFloatField* floatField(CTaxData_Form& form, const char* name)
{
    auto* field = dynamic_cast<CFloatField*>(form.findField(CString(name)));
    EXPECT_TRUE(field) << name;
    return field;
}

} // namespace

TEST(NLPages, TheNL428PagesAreLaidOutAndBoundAsTheForm)
{
    TaxData_NL_Tax form;
    // Page 1: lines 17, 19, 20, 23 and 24 typed, fifteen shown. Page 2: nineteen typed, 22 shown,
    // the claim box. Page 3: ten typed, nineteen shown. Page 4: the spouse's column typed, the
    // claim box, 23 shown.
    expectPages(form, {{"TaxForm_NL_Tax_tab1",
                        {{Kind::Amount, 5}, {Kind::ShownAmount, 15}},
                        {"fld_spouse_amount_1", "fld_dep_amount_1"}},
                       {"TaxForm_NL_Tax_tab2",
                        {{Kind::Amount, 19}, {Kind::ShownAmount, 22}, {Kind::Check, 1}},
                        {"fld_after_58330_1", "fld_5876_1", "fld_35_1"}},
                       {"TaxForm_NL_Tax_tab3",
                        {{Kind::Amount, 10}, {Kind::ShownAmount, 19}},
                        {"fld_48_1", "fld_total_vctc_1"}},
                       {"TaxForm_NL_Tax_tab4",
                        {{Kind::Amount, 5}, {Kind::ShownAmount, 23}, {Kind::Check, 1}},
                        {"fld_temp_72_1", "fld_lowinc_reduction_1"}}});
}

TEST(NLPages, TheOtherFormPagesAreLaidOutAndBoundAsTheForms)
{
    TaxData_NL_Sch2 sch2;
    expectPages(sch2, {{"TaxForm_NL_Sch2_tab1",
                        {{Kind::Amount, 8}, {Kind::ShownAmount, 7}, {Kind::Check, 1}},
                        {"fld_b4F59120_1", "fld_59120_1"}}});
    TaxData_NL_Sch11 sch11;
    expectPages(sch11, {{"TaxForm_NL_Sch11_tab1", {{Kind::Amount, 5}, {Kind::ShownAmount, 20}}, {"fld_5_1", "fld_10_1"}}});
    // Fourteen receipts of a date, three texts and an amount; lines 2, 3, 4 and 8 typed.
    TaxData_NL_Credit nl479;
    expectPages(nl479, {{"TaxForm_NL_Credit_tab1",
                         {{Kind::Date, 14}, {Kind::Text, 42}, {Kind::Amount, 18}, {Kind::ShownAmount, 4}},
                         {}}});
    CTaxData_T1129 t1129;
    expectPages(t1129, {{"TaxForm_T1129_tab1",
                         {{Kind::Text, 16}, {Kind::Amount, 18}, {Kind::ShownAmount, 6}},
                         {"fld_totalexp_1", "fld_line5_1"}}});
    // T1272 line 7 shows line 3's field, not the form's own copy of it.
    CTaxData_T1272 t1272;
    expectPages(t1272, {{"TaxForm_T1272_tab1", {{Kind::Amount, 6}, {Kind::ShownAmount, 9}}, {"fld_total_credit_applied_1"}}});
    TaxData_T1297 t1297;
    expectPages(t1297, {{"TaxForm_T1297_tab1", {{Kind::Amount, 13}, {Kind::ShownAmount, 2}}, {"fld_total_credit_applied_1"}}});
}

TEST(NLPages, TheReceiptWidgetsKeepTheirFormats)
{
    TaxData_NL_Credit nl479;
    pagetest::Pages pages = pagetest::pagesOf(nl479);
    BaseTaxPage& page = *pages[0];
    for (int row = 1; row <= 14; ++row) {
        SCOPED_TRACE(row);
        const std::string n = std::to_string(row);
        auto* date = child<StyledDateEdit>(page, ("fld_date_" + n).c_str());
        EXPECT_EQ(date->displayFormat(), QStringLiteral("yyyy/MM/dd"));
        EXPECT_TRUE(date->calendarPopup());
        EXPECT_EQ(child<StringLineEdit>(page, ("fld_FamMember_" + n).c_str())->maxLength(), 20);
    }
    EXPECT_FALSE(page.findChild<QWidget*>(QStringLiteral("fld_date_15")));
}

TEST(NLPages, TheNL428LinesOpenTheirWorksheets)
{
    TaxData_NL_Tax form;
    pagetest::Pages pages = pagetest::pagesOf(form);
    BaseTaxPage& first = *pages[0];
    BaseTaxPage& second = *pages[1];
    pagetest::expectSingleSheets({{&first, 58080, "WSAgeAmount_tab1", &form.wsAgeAmount},
                                  {&first, 58330, "WSAdoptionExpense_tab1", &form.fld_ws58330},
                                  {&first, 58200, nullptr, nullptr},
                                  {&second, 58330, "WSAdoptionExpense_tab1", &form.fld_ws58330},
                                  {&second, 58440, "WS58440_DisabilitySelf_tab1", &form.fld_5844},
                                  {&second, 58600, "WS58600_tab1", &form.fld_ws_58600},
                                  {&second, 58400, nullptr, nullptr},
                                  {&second, 58480, nullptr, nullptr},
                                  {&second, 58080, nullptr, nullptr},
                                  {pages[2].get(), 58080, nullptr, nullptr}});
    // On a list already holding two pages: three infirm dependants, three caregivers, three
    // disability transfers; any other line adds nothing.
    pagetest::expectListSheets(
        {{&first, 58200, {&form.fld_5820_dep1, &form.fld_5820_dep2, &form.fld_5820_dep3}},
         {&first, 58080, {}},
         {&second, 58400, {&form.fld_5840_dep1, &form.fld_5840_dep2, &form.fld_5840_dep3}},
         {&second, 58480, {&form.fld_5848_dep1, &form.fld_5848_dep2, &form.fld_5848_dep3}},
         {&second, 58440, {}},
         {&second, 58330, {}},
         {&second, 58600, {}}});
    // The line ids that lead there, and the rates to four places.
    for (const auto& [name, line] :
         std::map<const char*, int>{{"fld_age_amount", 58080}, {"fld_infirmdep_amount", 58200}})
        EXPECT_EQ(child<DoubleLineEdit>(first, name)->lineId(), line) << name;
    for (const auto& [name, line] : std::map<const char*, int>{{"fld_adoption_exp", 58330},
                                                                {"fld_caregiver", 58400},
                                                                {"fld_disability", 58440},
                                                                {"fld_disability_transfer", 58480},
                                                                {"fld_5860", 58600}})
        EXPECT_EQ(child<DoubleLineEdit>(second, name)->lineId(), line) << name;
    // Asked twice, a line gives two pages over the same worksheet data: the page caches nothing.
    QString title;
    std::unique_ptr<PpgWizardPage> once(first.getWorksheetEditDlg(58080, 0, title));
    std::unique_ptr<PpgWizardPage> twice(first.getWorksheetEditDlg(58080, 0, title));
    ASSERT_TRUE(once && twice);
    EXPECT_NE(once.get(), twice.get());
    EXPECT_EQ(once->worksheetData(), twice->worksheetData());
    EXPECT_EQ(child<DoubleLineEdit>(first, "fld_rate")->m_decimals, 4);
    EXPECT_EQ(child<DoubleLineEdit>(second, "fld_31")->m_decimals, 4);
}

TEST(NLPages, TheAdoptionLineExplainsItselfOnlyWithoutASpouse)
{
    for (bool spouse : {false, true}) {
        TaxData_NL_Tax form;
        form.hasSpouse = spouse;
        pagetest::Pages pages = pagetest::pagesOf(form);
        const QString tip = child<DoubleLineEdit>(*pages[1], "fld_adoption_exp")->toolTip();
        EXPECT_EQ(tip, spouse ? QString() : QStringLiteral("Please enter adoption expenses from federal field 31300."));
    }
}

TEST(NLPages, APageOverAnotherFormBindsNothing)
{
    QWidget parent;
    TaxData_RC383 other;
    TaxForm_NL_Tax_tab1 page(1, &other, &parent);
    pagetest::expectNothingBoundOverAnotherForm(page, 58080, 58200);
}

TEST(NLPages, AReceiptDateIsWrittenAtEveryChangeTextsAndAmountsWhenEditingEnds)
{
    TaxData_NL_Credit nl479;
    pagetest::Pages pages = pagetest::pagesOf(nl479);
    BaseTaxPage& page = *pages[0];
    int asked = 0;
    QObject::connect(&page, &BaseTaxPage::signalCalc, &page, [&asked] { ++asked; });
    auto* date = child<StyledDateEdit>(page, "fld_date_3");
    date->setDate(QDate(2025, 4, 1));
    EXPECT_EQ(nl479.receipts[2].date.value, QDate(2025, 4, 1));
    date->setDate(QDate(2025, 4, 2));
    EXPECT_EQ(nl479.receipts[2].date.value, QDate(2025, 4, 2));
    EXPECT_EQ(asked, 2);
    // A row filled in part: a description typed but not yet left, then left; no amount.
    auto* description = child<StringLineEdit>(page, "fld_description_3");
    description->setText(QStringLiteral("Swimming"));
    EXPECT_EQ(nl479.receipts[2].description.value, CString(""));
    pagetest::typeInto(description, QStringLiteral("Swimming lessons"));
    EXPECT_EQ(nl479.receipts[2].description.value, CString("Swimming lessons"));
    auto* amount = child<DoubleLineEdit>(page, "fld_amount_3");
    amount->setText(QStringLiteral("120"));
    EXPECT_DOUBLE_EQ(nl479.receipts[2].amount, 0.0);
    pagetest::typeInto(amount, QStringLiteral("120"));
    EXPECT_DOUBLE_EQ(nl479.receipts[2].amount, 120.0);
    EXPECT_EQ(asked, 4);
    EXPECT_TRUE(nl479.receipts[2].program.value.IsEmpty());
}

TEST(NLPages, AnEditOnEveryPageReachesItsField)
{
    TaxData_NL_Tax nl428;
    TaxData_NL_Sch2 sch2;
    TaxData_NL_Sch11 sch11;
    TaxData_NL_Credit nl479;
    CTaxData_T1129 t1129;
    CTaxData_T1272 t1272;
    TaxData_T1297 t1297;
    for (CTaxData_Form* form : std::initializer_list<CTaxData_Form*>{&nl428, &sch2, &sch11, &nl479, &t1129, &t1272, &t1297}) {
        pagetest::Pages pages = pagetest::pagesOf(*form);
        for (auto& page : pages) {
            SCOPED_TRACE(page->metaObject()->className());
            pagetest::expectOneEditPerKindReachesItsField(*page);
        }
    }
}

TEST(NLPages, TheOpenLinesOfTheSchedulesAndTheSpouseColumnWriteTheirFields)
{
    // NL428 page 4: the five amounts of the spouse's column; the claim of the reduction.
    TaxData_NL_Tax nl428;
    pagetest::Pages pages = pagetest::pagesOf(nl428);
    BaseTaxPage& fourth = *pages[3];
    for (const char* name : {"fld_spouse_t1_236", "fld_spouse_t1_213", "fld_spouse_after_t1_213", "fld_spouse_UCCB",
                             "fld_spouse_after_UCCB"})
        pagetest::expectEditReachesField(fourth, QLatin1String(name), *floatField(nl428, name));
    auto* claim = child<StyledCheckBox>(fourth, "fld_bClaimLowIncCredit");
    EXPECT_EQ(claim->text(), QStringLiteral("Check to claim low-income tax reduction"));
    claim->click();
    EXPECT_TRUE(nl428.fld_bClaimLowIncCredit.value);
    claim->click();
    EXPECT_FALSE(nl428.fld_bClaimLowIncCredit.value);
    // Schedule 2: the "overwrite" box and the open lines.
    TaxData_NL_Sch2 sch2;
    pagetest::Pages sch2Pages = pagetest::pagesOf(sch2);
    BaseTaxPage& s2 = *sch2Pages[0];
    auto* overwrite = child<StyledCheckBox>(s2, "fld_overwrite_5902");
    EXPECT_EQ(overwrite->text(), QStringLiteral("overwrite"));
    overwrite->click();
    EXPECT_TRUE(sch2.fld_overwrite_5902.value);
    for (const char* name :
         {"fld_1", "fld_2", "fld_3", "fld_4", "fld_SpF26000", "fld_SpF58040", "fld_SpLine24", "fld_SpF58560"})
        pagetest::expectEditReachesField(s2, QLatin1String(name), *floatField(sch2, name));
    // Schedule 11: the month counts go through the amount slot like the amounts.
    TaxData_NL_Sch11 sch11;
    pagetest::Pages sch11Pages = pagetest::pagesOf(sch11);
    for (const char* name : {"fld_1", "fld_2", "fld_ColB_Edu_Month", "fld_ColC_Edu_Month", "fld_20"})
        pagetest::expectEditReachesField(*sch11Pages[0], QLatin1String(name), *floatField(sch11, name));
}

TEST(NLPages, TheEquityAndResortCreditPagesShowTheFormsWorking)
{
    // Each page over its form, recalculated by the form itself after every edit; line 5 stands
    // for the amount the manager takes from the NL428.
    struct Case {
        std::unique_ptr<CTaxData_Form> form;
        std::function<int()> calculate;
        CFloatField* line5;
        const char *line1, *back1, *back2;
    };
    auto t1272 = std::make_unique<CTaxData_T1272>();
    auto t1297 = std::make_unique<TaxData_T1297>();
    CTaxData_T1272* a = t1272.get();
    TaxData_T1297* b = t1297.get();
    Case cases[] = {{std::move(t1272), [a] { return a->Calculate01(); }, &a->fld_line57_NLtax, "fld_6177", "fld_6178", "fld_6179"},
                    {std::move(t1297), [b] { return b->Calculate01(); }, &b->fld_line57_NLtax, "fld_61740", "fld_6183", "fld_6184"}};
    for (Case& c : cases) {
        SCOPED_TRACE(c.line1);
        pagetest::Pages pages = pagetest::pagesOf(*c.form);
        BaseTaxPage& page = *pages[0];
        QObject::connect(&page, &BaseTaxPage::signalCalc, &page, [&c, &page] {
            *c.line5 = 30000.0;
            c.calculate();
            page.GetDataFromDoc();
        });
        auto shown = [&page](const char* name) { return child<DoubleLineEdit>(page, name)->text(); };
        pagetest::typeInto(child<DoubleLineEdit>(page, c.line1), QStringLiteral("40000"));
        pagetest::typeInto(child<DoubleLineEdit>(page, "fld_unused_credit"), QStringLiteral("20000"));
        // Line 3 = 40,000 + 20,000 = 60,000, shown again on line 7; line 4 = 60,000 held to 50,000;
        // line 6 = the lesser of 50,000 and 30,000 on line 5 = 30,000, again on line 8; line 9 =
        // 60,000 - 30,000 = 30,000.
        EXPECT_EQ(shown("fld_total_credit"), QStringLiteral("60,000.00"));
        EXPECT_EQ(shown("fld_total_credit_1"), QStringLiteral("60,000.00"));
        EXPECT_EQ(shown("fld_maxallowable_credit"), QStringLiteral("50,000.00"));
        EXPECT_EQ(shown("fld_current_year_claim"), QStringLiteral("30,000.00"));
        EXPECT_EQ(shown("fld_current_year_claim_1"), QStringLiteral("30,000.00"));
        EXPECT_EQ(shown("fld_unused_credit_available"), QStringLiteral("30,000.00"));
        // 10,000 to the first year back, 25,000 to the second lowered to 30,000 - 10,000 = 20,000;
        // line 13 = 30,000 in both places, line 14 = 30,000 - 30,000 = 0.
        pagetest::typeInto(child<DoubleLineEdit>(page, c.back1), QStringLiteral("10000"));
        pagetest::typeInto(child<DoubleLineEdit>(page, c.back2), QStringLiteral("25000"));
        EXPECT_EQ(shown(c.back1), QStringLiteral("10,000.00"));
        EXPECT_EQ(shown(c.back2), QStringLiteral("20,000.00"));
        EXPECT_EQ(shown("fld_total_credit_applied"), QStringLiteral("30,000.00"));
        EXPECT_EQ(shown("fld_total_credit_applied_1"), QStringLiteral("30,000.00"));
        EXPECT_EQ(shown("fld_unused_credit_forward"), QStringLiteral("0.00"));
    }
}

TEST(NLPages, ADescriptionOfT1129WritesOnlyItsOwnField)
{
    CTaxData_T1129 t1129;
    t1129.expenditures[2].amount = 700.0;
    t1129.Calculate01();
    pagetest::Pages pages = pagetest::pagesOf(t1129);
    BaseTaxPage& page = *pages[0];
    pagetest::typeInto(child<StringLineEdit>(page, "fld_expdetail_3"), QStringLiteral("Prototype parts"));
    EXPECT_EQ(t1129.expenditures[2].detail.value, CString("Prototype parts"));
    for (int row = 0; row < CTaxData_T1129::kExpenditures; ++row) {
        if (row != 2) {
            EXPECT_TRUE(t1129.expenditures[row].detail.value.IsEmpty()) << row;
        }
    }
    // Line 1 = 700, line 2 = 700 x 15 % = 105, untouched by the description.
    EXPECT_DOUBLE_EQ(t1129.fld_totalexp, 700.0);
    EXPECT_DOUBLE_EQ(t1129.fld_totalexpafterrate, 105.0);
}

using NLPageEdits = ProvincePagesFixture<NLTaxManager>;

TEST_F(NLPageEdits, TheResearchCreditPageShowsItsTotals)
{
    ASSERT_TRUE(add<TaxData_NL_Credit>(FORM_NL_Credit));
    auto* t1129 = add<CTaxData_T1129>(FORM_T1129);
    ASSERT_TRUE(t1129);
    income(60000.0);
    calculate();
    BaseTaxPage& page = show(*t1129);
    type(page, "fld_expamt_1", "1000");
    type(page, "fld_expamt_16", "500");
    // Line 1 = 1,000 + 500 = 1,500, shown again as the operand of line 2; line 2 = 1,500 x 15 % = 225.
    EXPECT_EQ(shown(page, "fld_totalexp"), QStringLiteral("1,500.00"));
    EXPECT_EQ(shown(page, "fld_totalexp_1"), QStringLiteral("1,500.00"));
    EXPECT_EQ(shown(page, "fld_totalexpafterrate"), QStringLiteral("225.00"));
    type(page, "fld_credit_from_partnership", "100");
    type(page, "fld_credit_from_trust", "50");
    // Line 5 = 100 + 50 = 150 in both columns; line 6 = 225 + 150 = 375.
    EXPECT_EQ(shown(page, "fld_line5"), QStringLiteral("150.00"));
    EXPECT_EQ(shown(page, "fld_line5_1"), QStringLiteral("150.00"));
    EXPECT_EQ(shown(page, "fld_totalcredit"), QStringLiteral("375.00"));
}

TEST_F(NLPageEdits, TheActivityCreditPageShowsTheCreditOfItsReceipts)
{
    auto* nl479 = add<TaxData_NL_Credit>(FORM_NL_Credit);
    ASSERT_TRUE(nl479);
    income(60000.0);
    calculate();
    BaseTaxPage& page = show(*nl479);
    type(page, "fld_amount_1", "1500");
    type(page, "fld_amount_14", "1000");
    // Line 1 = 2,500; line 3 = 2,500 held to 2,000; line 5 = 2,000; line 7 = 2,000 x 17.4 % = 348;
    // with nothing on line 8, line 9 = 348.
    EXPECT_EQ(shown(page, "fld_TotalAmount"), QStringLiteral("2,500.00"));
    EXPECT_EQ(shown(page, "fld_after_assistance"), QStringLiteral("2,000.00"));
    EXPECT_EQ(shown(page, "fld_62000"), QStringLiteral("2,000.00"));
    EXPECT_EQ(shown(page, "fld_PACredit"), QStringLiteral("348.00"));
    EXPECT_EQ(shown(page, "fld_TotalCredit"), QStringLiteral("348.00"));
}

TEST_F(NLPageEdits, TheCarryBacksOfT1272AreLoweredToWhatIsAvailable)
{
    ASSERT_TRUE(add<TaxData_NL_Tax>(FORM_NL_Tax));
    auto* t1272 = add<CTaxData_T1272>(FORM_T1272);
    ASSERT_TRUE(t1272);
    // No income: the NL428 tax on line 5 is 0, so nothing is claimed this year.
    calculate();
    BaseTaxPage& page = show(*t1272);
    type(page, "fld_6177", "1000");
    // Line 9 = 1,000 - 0 = 1,000.
    EXPECT_EQ(shown(page, "fld_unused_credit_available"), QStringLiteral("1,000.00"));
    EXPECT_EQ(shown(page, "fld_total_credit_1"), QStringLiteral("1,000.00"));
    for (const char* line : {"fld_6178", "fld_6179", "fld_6180"})
        type(page, line, "600");
    // 600, then 1,000 - 600 = 400, then nothing left; lines 13 and 14: 1,000 and 0.
    EXPECT_EQ(shown(page, "fld_6178"), QStringLiteral("600.00"));
    EXPECT_EQ(shown(page, "fld_6179"), QStringLiteral("400.00"));
    EXPECT_EQ(shown(page, "fld_6180"), QStringLiteral("0.00"));
    EXPECT_EQ(shown(page, "fld_total_credit_applied"), QStringLiteral("1,000.00"));
    EXPECT_EQ(shown(page, "fld_total_credit_applied_1"), QStringLiteral("1,000.00"));
    EXPECT_EQ(shown(page, "fld_unused_credit_forward"), QStringLiteral("0.00"));
}

TEST_F(NLPageEdits, TickingTheDisabilityClaimAddsTheAmountToTheCredits)
{
    auto* nl428 = add<TaxData_NL_Tax>(FORM_NL_Tax);
    ASSERT_TRUE(nl428);
    income(60000.0);
    calculate();
    BaseTaxPage& second = show(*nl428, 1);
    // A single person aged 40 with no other credits: line 25 = the basic personal amount of
    // 11,067 (line 16), so lines 26, 36, 39 and 42 = 11,067.
    EXPECT_EQ(shown(second, "fld_after_58200_1"), QStringLiteral("11,067.00"));
    // The adult claim of 7,467 on line 40: line 42 = 11,067 + 7,467 = 18,534.
    expectClaimTick(second, "fld_5844_fld_ws5844_claim", nl428->fld_5844.fld_bClaim, "fld_disability",
                    "fld_after_58480", "11,067.00", "7,467.00", "18,534.00");
}
