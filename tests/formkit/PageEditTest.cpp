// Edits on a page: each writes its field and emits signalCalc once, with the form and the
// field, and only when the value changed.
#include "PageTestFixture.h"
#include <functional>
#include <gtest/gtest.h>

namespace {

struct EditCase {
    const char* name;
    std::function<void(PageUnderTest&)> edit;
    std::function<CField*(PageForm&)> field;
    std::function<bool(PageForm&)> written;
};

class PageEditTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(PageEditTest, EditWritesItsFieldAndSignalsOnce)
{
    PageForm form;
    PageUnderTest page(&form);
    page.syncData();
    CalcRecorder calc(&page);

    GetParam().edit(page);

    EXPECT_TRUE(GetParam().written(form));
    ASSERT_EQ(calc.calls.size(), 1u);
    EXPECT_EQ(calc.calls[0].first, &form);
    EXPECT_EQ(calc.calls[0].second, GetParam().field(form));

    // Leaving the entry afterwards, or a refresh, adds nothing.
    page.PutDataToDoc();
    page.GetDataFromDoc();
    EXPECT_EQ(calc.calls.size(), 1u);
}

const EditCase kEdits[] = {
    {"amount", [](PageUnderTest& p) { typeInto(p.amount, "1,234.5"); },
     [](PageForm& f) -> CField* { return &f.fld_amount; }, [](PageForm& f) { return f.fld_amount == 1234.5; }},
    {"amount_in_brackets", [](PageUnderTest& p) { typeInto(p.amount, "($12)"); },
     [](PageForm& f) -> CField* { return &f.fld_amount; }, [](PageForm& f) { return f.fld_amount == -12.0; }},
    {"text", [](PageUnderTest& p) { typeInto(p.text, "Owl"); }, [](PageForm& f) -> CField* { return &f.fld_text; },
     [](PageForm& f) { return f.fld_text.getValue() == "Owl"; }},
    {"check", [](PageUnderTest& p) { p.check->click(); }, [](PageForm& f) -> CField* { return &f.fld_check; },
     [](PageForm& f) { return f.fld_check.value == 1; }},
    {"check_on_whole_number", [](PageUnderTest& p) { p.flag->click(); },
     [](PageForm& f) -> CField* { return &f.fld_flag; }, [](PageForm& f) { return f.fld_flag.value == 1; }},
    {"choice", [](PageUnderTest& p) { p.buttons[2]->click(); }, [](PageForm& f) -> CField* { return &f.fld_choice; },
     [](PageForm& f) { return f.fld_choice == 2; }},
    {"list_stores_code", [](PageUnderTest& p) { p.list->setCurrentIndex(1); },
     [](PageForm& f) -> CField* { return &f.fld_list; }, [](PageForm& f) { return f.fld_list == 15; }},
    {"date", [](PageUnderTest& p) { p.date->setDate(QDate(2025, 3, 14)); },
     [](PageForm& f) -> CField* { return &f.fld_date; },
     [](PageForm& f) { return f.fld_date.value == QDate(2025, 3, 14); }},
};

INSTANTIATE_TEST_SUITE_P(PageKinds, PageEditTest, ::testing::ValuesIn(kEdits),
                         [](const ::testing::TestParamInfo<EditCase>& i) { return std::string(i.param.name); });

TEST(PageEdit, RetypingTheShownValueIsNoChange)
{
    PageForm form;
    form.fld_amount = 12.345;  // shown as 12.35
    form.fld_text = "same";
    PageUnderTest page(&form);
    page.syncData();
    CalcRecorder calc(&page);
    typeInto(page.amount, "12.35");
    typeInto(page.text, "same");
    EXPECT_EQ(form.fld_amount, 12.345);
    EXPECT_TRUE(calc.calls.empty());
}

TEST(PageEdit, NotAnAmountIsRefusedAndTheFieldShownAgain)
{
    PageForm form;
    form.fld_amount = 7.0;
    PageUnderTest page(&form);
    page.syncData();
    CalcRecorder calc(&page);
    typeInto(page.amount, "12abc");
    EXPECT_EQ(form.fld_amount, 7.0);
    EXPECT_EQ(page.amount->text(), "7.00");
    EXPECT_TRUE(calc.calls.empty());
}

TEST(PageEdit, ClearingADateStoresNoDate)
{
    PageForm form;
    form.fld_date = QDate(2020, 1, 2);
    PageUnderTest page(&form);
    page.syncData();
    CalcRecorder calc(&page);
    page.date->setNullableDate(QDate());
    EXPECT_FALSE(form.fld_date.value.isValid());
    EXPECT_EQ(calc.calls.size(), 1u);
}

TEST(PageEdit, RecalculationDuringTheSignalRefreshesThePage)
{
    // The return tab recalculates inside signalCalc and refreshes: the page then shows the
    // calculated total, and the refresh itself signals nothing more.
    PageForm form;
    PageUnderTest page(&form);
    page.syncData();
    int calls = 0;
    QObject::connect(&page, &BaseTaxPage::signalCalc, &page, [&](CTaxData_Form*, CField*) {
        ++calls;
        form.fld_total = form.fld_amount * 2;
        page.GetDataFromDoc();
    });
    typeInto(page.amount, "21");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(page.total->text(), "42.00");
}

} // namespace
