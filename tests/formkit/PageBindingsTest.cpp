// Binding tables of the page base: what syncData binds, how a page is filled and written
// back, and that display-only widgets never write.
#include "PageTestFixture.h"
#include <gtest/gtest.h>

namespace {

using Kind = PageBindings::Kind;

struct PageBindingsTest : ::testing::Test {
    PageForm form;
    PageUnderTest page{&form};
};

TEST_F(PageBindingsTest, SyncBindsEveryWidgetOnceUnderItsKind)
{
    EXPECT_FALSE(page.isBound());
    page.syncData();
    page.syncData();
    ASSERT_TRUE(page.isBound());

    const struct {
        QObject* widget;
        Kind kind;
        CField* field;
    } expected[] = {
        {page.amount, Kind::Amount, &form.fld_amount},  {page.total, Kind::ShownAmount, &form.fld_total},
        {page.mirror, Kind::ShownAmount, &form.fld_amount}, {page.text, Kind::Text, &form.fld_text},
        {page.check, Kind::Check, &form.fld_check},     {page.flag, Kind::Check, &form.fld_flag},
        {page.group, Kind::Choice, &form.fld_choice},   {page.list, Kind::List, &form.fld_list},
        {page.date, Kind::Date, &form.fld_date},
    };
    const PageBindings& b = page.bindings();
    EXPECT_EQ(b.all().size(), std::size(expected));
    for (const auto& e : expected) {
        const PageBindings::Binding* found = b.find(e.widget);
        ASSERT_NE(found, nullptr) << e.widget->objectName().toStdString();
        EXPECT_EQ(found->kind, e.kind) << e.widget->objectName().toStdString();
        EXPECT_EQ(found->field, e.field) << e.widget->objectName().toStdString();
        EXPECT_EQ(found->name, e.widget->objectName());
    }
    // The tables of a kind agree with each other.
    EXPECT_EQ(b.floatEdits.at("fld_amount"), page.amount);
    EXPECT_EQ(b.floatEditFields.at(page.amount), &form.fld_amount);
    EXPECT_EQ(b.floatCopies.size(), 2u);
    EXPECT_EQ(b.radioGroupFields.at(page.group), &form.fld_choice);
}

TEST_F(PageBindingsTest, RefreshShowsEveryKindOfField)
{
    page.syncData();
    form.fld_amount = 1234.5;
    form.fld_total = -0.004;
    form.fld_text = "Élise";
    form.fld_check = true;
    form.fld_flag = 1;
    form.fld_choice = 1;
    form.fld_list = 15;
    form.fld_date = QDate(1961, 2, 28);
    page.GetDataFromDoc();

    EXPECT_EQ(page.amount->text(), "1,234.50");
    EXPECT_EQ(page.mirror->text(), "1,234.50");
    EXPECT_EQ(page.total->text(), "0.00");
    EXPECT_EQ(page.text->text(), QString::fromUtf8("Élise"));
    EXPECT_TRUE(page.check->isChecked());
    EXPECT_TRUE(page.flag->isChecked());
    EXPECT_TRUE(page.buttons[1]->isChecked());
    EXPECT_EQ(page.list->curSelData(), 15);
    EXPECT_EQ(page.date->nullableDate(), QDate(1961, 2, 28));

    // Unanswered values show nothing chosen, no date shows blank.
    form.fld_choice = -1;
    form.fld_list = -1;
    form.fld_date = QDate();
    page.GetDataFromDoc();
    EXPECT_EQ(page.group->checkedButton(), nullptr);
    EXPECT_EQ(page.list->currentIndex(), -1);
    EXPECT_TRUE(page.date->isBlank());
    EXPECT_FALSE(page.date->nullableDate().isValid());
}

TEST_F(PageBindingsTest, BindingAndRefreshEmitNothing)
{
    CalcRecorder calc(&page);
    form.fld_check = true;
    form.fld_choice = 2;
    form.fld_list = 16;
    form.fld_date = QDate(2025, 7, 1);
    form.fld_amount = 5.0;
    page.syncData();
    form.fld_check = false;
    form.fld_choice = 0;
    form.fld_list = 14;
    form.fld_date = QDate();
    page.GetDataFromDoc();
    page.list->LoadProvForNonResi();  // refilling a bound list is no edit either
    EXPECT_TRUE(calc.calls.empty());
    EXPECT_EQ(form.fld_list, 14);
    EXPECT_FALSE(form.fld_check);

    // A value the widget cannot show is left alone in the form.
    form.fld_list = 15;
    form.fld_date = QDate(2025, 7, 1);
    page.GetDataFromDoc();
    form.fld_list = 99;
    form.fld_date = QDate(1700, 1, 1);
    page.GetDataFromDoc();
    EXPECT_EQ(page.list->currentIndex(), -1);
    EXPECT_EQ(form.fld_list, 99);
    EXPECT_EQ(form.fld_date.value, QDate(1700, 1, 1));
    EXPECT_TRUE(calc.calls.empty());
}

TEST_F(PageBindingsTest, ChoiceButtonsAreNumberedBySuffix)
{
    page.syncData();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(page.group->id(page.buttons[i]), i);
    page.buttons[0]->click();
    EXPECT_EQ(form.fld_choice, 0);
}

TEST_F(PageBindingsTest, DisplayOnlyWidgetsNeverWriteBack)
{
    form.fld_amount = 10.0;
    form.fld_total = 1234.567;
    page.syncData();
    CalcRecorder calc(&page);

    // Text forced into the shown widgets as if typed, then every way back to the form.
    for (DoubleLineEdit* shown : {page.total, page.mirror}) {
        shown->setText("999");
        shown->setModified(true);
        emit shown->editingFinished();
    }
    page.PutDataToDoc();
    EXPECT_EQ(form.fld_total, 1234.567);  // not the rounded 1,234.57 shown
    EXPECT_EQ(form.fld_amount, 10.0);
    EXPECT_TRUE(calc.calls.empty());
}

// A date entry the user cannot change (read-only) only shows its field.
TEST_F(PageBindingsTest, AReadOnlyDateIsNeverWrittenBack)
{
    form.fld_date = QDate(1961, 2, 28);
    page.date->setReadOnly(true);
    page.syncData();
    CalcRecorder calc(&page);
    page.date->setDate(QDate(1999, 1, 1));
    page.PutDataToDoc();
    EXPECT_EQ(form.fld_date.value, QDate(1961, 2, 28));
    EXPECT_TRUE(calc.calls.empty());
    // Editable again, the same change is the user's.
    page.date->setReadOnly(false);
    page.date->setDate(QDate(2000, 1, 1));
    EXPECT_EQ(form.fld_date.value, QDate(2000, 1, 1));
    EXPECT_EQ(calc.calls.size(), 1u);
}

TEST_F(PageBindingsTest, FocusPassingThroughAnEntryWritesNothing)
{
    form.fld_amount = 1.005;  // shown rounded
    page.syncData();
    CalcRecorder calc(&page);
    emit page.amount->editingFinished();
    emit page.text->editingFinished();
    page.PutDataToDoc();
    EXPECT_EQ(form.fld_amount, 1.005);
    EXPECT_TRUE(calc.calls.empty());
}

TEST_F(PageBindingsTest, PutDataToDocWritesPendingEntriesOnly)
{
    form.fld_amount = 1.0;
    form.fld_text = "kept";
    page.syncData();
    CalcRecorder calc(&page);
    typeInto(page.amount, "250.75", false);  // typed, not yet finished
    form.fld_text = "changed by the calculation";  // the text entry is stale but untouched
    page.PutDataToDoc();
    EXPECT_EQ(form.fld_amount, 250.75);
    EXPECT_EQ(QString(form.fld_text.getValue()), "changed by the calculation");
    EXPECT_TRUE(calc.calls.empty());
}

TEST_F(PageBindingsTest, WritingBackAPageNeverShownChangesNothing)
{
    form.fld_check = true;
    form.fld_choice = 1;
    form.fld_list = 16;
    form.fld_date = QDate(2024, 12, 31);
    page.PutDataToDoc();  // binds, but the widgets never showed the form
    EXPECT_TRUE(page.isBound());
    EXPECT_TRUE(form.fld_check.isChecked());
    EXPECT_EQ(form.fld_choice, 1);
    EXPECT_EQ(form.fld_list, 16);
    EXPECT_EQ(form.fld_date.value, QDate(2024, 12, 31));
}

TEST_F(PageBindingsTest, BindingAgainReplaces)
{
    page.syncData();
    // The same widget bound as another kind keeps only the new binding.
    page.bindShownAmount(page.amount, form.fld_amount);
    EXPECT_EQ(page.bindings().floatEdits.count("fld_amount"), 0u);
    EXPECT_EQ(page.bindings().find(page.amount)->kind, Kind::ShownAmount);

    // Another widget under a bound name replaces the widget.
    auto* other = new StringLineEdit(&page);
    other->setObjectName("fld_text");
    page.bindText(other, form.fld_text);
    EXPECT_EQ(page.bindings().stringEdits.at("fld_text"), other);
    EXPECT_FALSE(page.bindings().isBound(page.text));
    EXPECT_EQ(page.bindings().stringEditFields.size(), 1u);

    // The replaced entry is no longer connected.
    CalcRecorder calc(&page);
    typeInto(page.text, "orphan");
    EXPECT_TRUE(calc.calls.empty());
}

} // namespace
