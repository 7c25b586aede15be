// The styled widgets, the scroll wrapper, wizards and dialogs of the page framework.
#include "BaseDialog.h"
#include "CT1ComboBox.h"
#include "CWSBaseData.h"
#include "DependantInfoStruct.h"
#include "DoubleLineEdit.h"
#include "PageTestFixture.h"
#include "PpgWizardPage.h"
#include "ScrollTaxForm.h"
#include "StyledDateEdit.h"
#include "WizardBase.h"
#include <QScrollBar>
#include <cmath>
#include <gtest/gtest.h>

namespace {

TEST(PageWidgets, AmountsAreShownWithSeparatorsAndTheirDecimals)
{
    const struct {
        double value;
        int decimals;
        const char* shown;
    } cases[] = {
        {0.0, 2, "0.00"},          {1234567.891, 2, "1,234,567.89"}, {-1500.5, 2, "-1,500.50"},
        {-0.001, 2, "0.00"},       {2.0, 0, "2"},                    {1.23456, 4, "1.2346"},
        {std::nan(""), 2, "0.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DoubleLineEdit::formatAmount(c.value, c.decimals), c.shown) << c.value;
}

TEST(PageWidgets, TypedAmountsAreRead)
{
    const struct {
        const char* typed;
        bool ok;
        double value;
    } cases[] = {
        {"1,234.50", true, 1234.5}, {" $12 ", true, 12.0}, {"-3", true, -3.0}, {"(7.25)", true, -7.25},
        {"", true, 0.0},            {"12abc", false, 0.0}, {"1.2.3", false, 0.0}, {"inf", false, 0.0},
    };
    for (const auto& c : cases) {
        double v = -1.0;
        EXPECT_EQ(DoubleLineEdit::parseAmount(c.typed, &v), c.ok) << c.typed;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.typed;
        }
    }
}

TEST(PageWidgets, DateEntryHoldsNoDate)
{
    StyledDateEdit d;
    EXPECT_TRUE(d.isBlank());
    EXPECT_FALSE(d.nullableDate().isValid());
    d.setNullableDate(QDate(1990, 5, 6));
    EXPECT_EQ(d.nullableDate(), QDate(1990, 5, 6));
    d.setNullableDate(QDate());
    EXPECT_TRUE(d.isBlank());
    EXPECT_EQ(d.text().trimmed(), "");
}

TEST(PageWidgets, ProvinceListCarriesCodesAndChoosesNothing)
{
    CT1ComboBox box;
    int changes = 0;
    QObject::connect(&box, QOverload<int>::of(&QComboBox::currentIndexChanged), [&](int) { ++changes; });
    box.LoadProvs();
    EXPECT_EQ(changes, 0);
    ASSERT_EQ(box.count(), 13);
    for (int row = 0; row < 13; ++row)
        EXPECT_EQ(box.itemData(row).toInt(), row + 1);
    EXPECT_EQ(box.currentIndex(), -1);
    EXPECT_EQ(box.curSelData(), -1);
    box.SetCurSelData(9);
    EXPECT_EQ(box.currentText(), "Ontario");
    box.LoadProvForNonResi();
    EXPECT_EQ(box.count(), 3);
    EXPECT_EQ(box.itemData(0).toInt(), 14);
}

// The dependant lists: a row's code is the row itself, the value the field holds; filling
// chooses nothing and signals nothing.
TEST(PageWidgets, TheDependantListsAreCodedByTheirRows)
{
    struct Case {
        void (CT1ComboBox::*fill)();
        int count;
        int row;
        const char* text;
    };
    const Case cases[] = {{&CT1ComboBox::LoadProvsPlus1, 14, 9, "Ontario"},
                          {&CT1ComboBox::LoadProvsPlus1, 14, 0, ""},
                          {&CT1ComboBox::LoadRelationships, 12, 3, "Mother"},
                          {&CT1ComboBox::LoadInfirmTypes, 3, 2, "Disabled"},
                          {&CT1ComboBox::LoadSKGraduateRententionProgramType, 5, 0, ""},
                          {&CT1ComboBox::LoadSKGraduateRententionProgramType, 5, 4, "4 - Maximum $24,000"}};
    for (const Case& c : cases) {
        CT1ComboBox box;
        int changes = 0;
        QObject::connect(&box, QOverload<int>::of(&QComboBox::currentIndexChanged), [&](int) { ++changes; });
        (box.*c.fill)();
        EXPECT_EQ(changes, 0);
        EXPECT_EQ(box.currentIndex(), -1);
        ASSERT_EQ(box.count(), c.count);
        for (int row = 0; row < box.count(); ++row)
            EXPECT_EQ(box.itemData(row).toInt(), row);
        EXPECT_EQ(box.itemText(c.row), QLatin1String(c.text));
    }
}

// A dependant list offers nobody (code 0) first, then each dependant in use under the number
// the form stores (its 1-based row); the unused row 2 is skipped and row 3 keeps its number 3.
TEST(PageWidgets, TheDependantListCarriesTheDependantNumbers)
{
    DependantInfoStruct deps;
    deps.AllocData(3);
    deps.getDep(0)->fld_FirstName = "Ana";
    deps.getDep(2)->fld_FirstName = "Cy";
    CT1ComboBox box;
    box.addItem(QStringLiteral("stale"), 7);
    int changes = 0;
    QObject::connect(&box, QOverload<int>::of(&QComboBox::currentIndexChanged), [&](int) { ++changes; });
    deps.FillComboBox(&box, nullptr);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(box.currentIndex(), -1);
    ASSERT_EQ(box.count(), 3);
    const struct {
        const char* text;
        int code;
    } items[] = {{"", 0}, {"Ana", 1}, {"Cy", 3}};
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(box.itemText(row), QLatin1String(items[row].text));
        EXPECT_EQ(box.itemData(row).toInt(), items[row].code);
    }
    box.SetCurSelData(3);
    EXPECT_EQ(box.currentText(), QLatin1String("Cy"));

    // No dependants: only the leading entry, here with its text.
    DependantInfoStruct none;
    char nobody[] = "(none)";
    none.FillComboBox(&box, nobody);
    ASSERT_EQ(box.count(), 1);
    EXPECT_EQ(box.itemText(0), QLatin1String("(none)"));
    EXPECT_EQ(box.itemData(0).toInt(), 0);
    none.FillComboBox(nullptr, nullptr);  // no list: nothing happens
}

TEST(PageWidgets, ScrollAreaColourChangesOnlyForAColour)
{
    PageForm form;
    auto* page = new PageUnderTest(&form);
    ScrollTaxForm scroll("#fafaf0", nullptr, page);
    EXPECT_EQ(scroll.getCtntWgt(), page);
    EXPECT_EQ(scroll.viewport()->palette().color(QPalette::Window), QColor("#fafaf0"));
    scroll.setBKColor("white");
    EXPECT_EQ(scroll.bkColor(), "white");
    scroll.setBKColor("no such colour");
    EXPECT_EQ(scroll.bkColor(), "white");
    EXPECT_EQ(scroll.viewport()->palette().color(QPalette::Window), QColor(Qt::white));
}

TEST(PageWidgets, NumberedPageHasAGeneratedTitle)
{
    PageForm form;
    struct Numbered : BaseTaxPage {
        explicit Numbered(CTaxData_Form* f) : BaseTaxPage(3, f, nullptr) {}
    } page(&form);
    EXPECT_EQ(page.pageNumber(), 3);
    EXPECT_EQ(page.getTitle(), "Page 3");
    PageUnderTest titled(&form);
    EXPECT_EQ(titled.getTitle(), "Under test");
}

// A wizard page that skips the toolkit's initialisation, as some pages do.
class FlagPage : public PpgWizardPage {
public:
    FlagPage(CWSBaseData* d, CBoolField* f) : PpgWizardPage(d, nullptr, nullptr), m_f(f)
    {
        box = new StyledCheckBox(this);
        box->setObjectName("fld_flag");
    }
    void initializePage() override {}
    void AssociateWorksheetData() override { bindCheck(box, *m_f); }
    StyledCheckBox* box;

private:
    CBoolField* m_f;
};

TEST(PageWidgets, WizardBindsItsPagesBeforeShowingThem)
{
    CWSBaseData data;
    CBoolField flag(0, 0);
    flag = true;
    WizardBase wizard(nullptr, "Wizard");
    auto* page = new FlagPage(&data, &flag);
    wizard.addPage(page);
    wizard.initUI(700, 470);
    EXPECT_EQ(wizard.size(), QSize(700, 470));
    EXPECT_TRUE(page->isBound());
    EXPECT_TRUE(page->box->isChecked());
    // A wizard page edit writes at once; validatePage leaves the data holding the widgets.
    page->box->click();
    EXPECT_FALSE(flag.isChecked());
    EXPECT_TRUE(page->validatePage());
    EXPECT_EQ(wizard.windowTitle(), "Wizard");
}

TEST(PageWidgets, DialogKeepsItsTitle)
{
    struct Dialog : BaseDialog {
        Dialog() : BaseDialog("Preferences", nullptr) { afterCreateUI(); }
    } dialog;
    EXPECT_EQ(dialog.windowTitle(), "Preferences");
    EXPECT_EQ(dialog.dialogTitle(), "Preferences");
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
}

} // namespace
