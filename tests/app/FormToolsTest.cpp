// Adding a form and arranging the forms, through the return tab's commands.
#include "AddTaxFormDlg.h"
#include "CT1ComboBox.h"
#include "DlgChangeFormOrder.h"
#include "DlgImportOption_Info.h"
#include "PriorYearImportOptions.h"
#include <QCheckBox>
#include <QRadioButton>
#include "FormReturnTestSupport.h"
#include "GlobalTables.h"
#include "IndividualTaxData.h"
#include "TaxFormEntry.h"
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <list>

using shelltest::seenTexts;
using shelltest::whenModalOpens;
using tabtest::TabFixture;

namespace {

constexpr int kT1 = 1, kSch9 = 9, kT2209 = 35, kSummary = 93, kT1032 = 118;
const char kAlreadyThere[] = "This tax form already exists in the tax return.";

QStringList itemsOf(const QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

std::list<int> typesOf(const IndividualTaxData* person)
{
    std::list<int> types;
    for (const TaxFormEntry* e : person->forms())
        types.push_back(e->nType);
    return types;
}

struct FormTools : TabFixture {
    void SetUp() override
    {
        TabFixture::SetUp();
        AddTaxFormDlg::ResetFilter();
        TestMessages::clear();
    }

    IndividualTaxData* person(Form_Return* tab) const { return tab->ReturnData()->GetCurrentTaxData(); }

    // Runs the add command with the dialog answered by act.
    void addThroughDialog(std::function<void(AddTaxFormDlg*)> act)
    {
        whenModalOpens<AddTaxFormDlg>(std::move(act));
        action("actionAdd_a_Tax_Form")->trigger();
    }

    // Adds a form by filtering the list down to it and pressing OK, as a user does.
    void addByFilter(const QString& filter)
    {
        addThroughDialog([filter](AddTaxFormDlg* dialog) {
            shelltest::child<QLineEdit>(dialog, QStringLiteral("edtFilter"))->setText(filter);
            shelltest::child<QDialogButtonBox>(dialog, QStringLiteral("buttonBox"))
                ->button(QDialogButtonBox::Ok)
                ->click();
        });
    }
};

} // namespace

// ---- Adding a form -------------------------------------------------------------------------------

TEST_F(FormTools, TheFilterMatchesNumberNameOrDescriptionAndLastsForTheRun)
{
    const std::list<unsigned int> offered{kSch9, kT2209, kT1032};
    {
        AddTaxFormDlg first(&offered, nullptr);
        auto* filter = shelltest::child<QLineEdit>(&first, QStringLiteral("edtFilter"));
        auto* forms = shelltest::child<CT1ComboBox>(&first, QStringLiteral("cmbTaxForms"));
        EXPECT_TRUE(filter->text().isEmpty());
        EXPECT_EQ(forms->count(), 3);
        struct Case {
            const char* filter;
            int type;  // the one form admitted
        };
        for (const Case& c : {Case{"2209", kT2209}, Case{"sch9", kSch9}, Case{"FOREIGN tax", kT2209},
                              Case{"t1032", kT1032}}) {
            SCOPED_TRACE(c.filter);
            filter->setText(QString::fromLatin1(c.filter));
            ASSERT_EQ(forms->count(), 1) << itemsOf(forms).join('|').toStdString();
            EXPECT_EQ(forms->itemData(0, Qt::UserRole).toInt(), c.type);
        }
        filter->setText(QStringLiteral("T2"));
    }
    AddTaxFormDlg second(&offered, nullptr);
    auto* filter = shelltest::child<QLineEdit>(&second, QStringLiteral("edtFilter"));
    auto* forms = shelltest::child<CT1ComboBox>(&second, QStringLiteral("cmbTaxForms"));
    EXPECT_EQ(filter->text(), QStringLiteral("T2"));
    ASSERT_EQ(forms->count(), 1);  // "T2209 ..." only
    EXPECT_EQ(forms->itemData(0, Qt::UserRole).toInt(), kT2209);
    shelltest::child<QPushButton>(&second, QStringLiteral("btnClear"))->click();
    EXPECT_TRUE(filter->text().isEmpty());
    EXPECT_EQ(forms->count(), 3);
    AddTaxFormDlg third(&offered, nullptr);
    EXPECT_TRUE(shelltest::child<QLineEdit>(&third, QStringLiteral("edtFilter"))->text().isEmpty());
}

TEST_F(FormTools, TheListNeverOffersTheReturnItsSummaryOrAnExpiredForm)
{
    Form_Return* tab = open(makeReturn(QStringLiteral("offer.r25")));
    ASSERT_TRUE(tab);
    QList<int> offered;
    addThroughDialog([&](AddTaxFormDlg* dialog) {
        auto* forms = shelltest::child<CT1ComboBox>(dialog, QStringLiteral("cmbTaxForms"));
        for (int i = 0; i < forms->count(); ++i)
            offered << forms->itemData(i, Qt::UserRole).toInt();
        dialog->reject();
    });
    EXPECT_TRUE(offered.contains(kT2209));
    EXPECT_TRUE(offered.contains(kSch9));
    EXPECT_FALSE(offered.contains(kT1));
    EXPECT_FALSE(offered.contains(kSummary));
    for (int type : offered)
        EXPECT_FALSE(IsFormExpired(type, 0)) << type;
}

TEST_F(FormTools, AddingThroughTheDialogRefusesASecondSingleFormButAddsAMultipleOne)
{
    Form_Return* tab = open(makeReturn(QStringLiteral("add.r25")));
    ASSERT_TRUE(tab);
    IndividualTaxData* p = person(tab);
    ASSERT_FALSE(p->HasForm(kSch9));
    const std::list<int> before = typesOf(p);

    // OK with nothing passing the filter chooses nothing: no form, no message.
    addByFilter(QStringLiteral("no form is called this"));
    EXPECT_EQ(typesOf(p), before);
    EXPECT_TRUE(seenTexts().isEmpty());

    // The filter left nothing in the list, yet the shortcut adds its form at once.
    addThroughDialog([](AddTaxFormDlg* dialog) {
        EXPECT_EQ(shelltest::child<CT1ComboBox>(dialog, QStringLiteral("cmbTaxForms"))->count(), 0);
        shelltest::child<QPushButton>(dialog, QStringLiteral("btnAddSch9"))->click();
    });
    EXPECT_EQ(p->CountFormsOfType(kSch9), 1);
    EXPECT_TRUE(tab->IsChanged());

    // A second Schedule 9, by shortcut or from the list, is refused with the message.
    addThroughDialog([](AddTaxFormDlg* dialog) {
        shelltest::child<QPushButton>(dialog, QStringLiteral("btnAddSch9"))->click();
    });
    addByFilter(QStringLiteral("Donations and Gifts"));
    EXPECT_EQ(p->CountFormsOfType(kSch9), 1);
    EXPECT_EQ(seenTexts(), (QStringList{kAlreadyThere, kAlreadyThere}));

    // The foreign tax credit form may be held several times.
    addThroughDialog([](AddTaxFormDlg* dialog) {
        shelltest::child<QPushButton>(dialog, QStringLiteral("btnAddT2209"))->click();
    });
    addByFilter(QStringLiteral("T2209"));
    EXPECT_EQ(p->CountFormsOfType(kT2209), 2);
    EXPECT_EQ(seenTexts().size(), 2);

    // Cancel adds nothing.
    const std::list<int> now = typesOf(p);
    addThroughDialog([](AddTaxFormDlg* dialog) { dialog->reject(); });
    EXPECT_EQ(typesOf(p), now);
}

// ---- Arranging the forms --------------------------------------------------------------------------

TEST_F(FormTools, ArrangingMovesTheFormsAroundTheSummaryAndLastsThroughSaving)
{
    Form_Return* tab = open(makeReturn(QStringLiteral("arrange.r25")));
    ASSERT_TRUE(tab);
    addByFilter(QStringLiteral("T2209"));
    addByFilter(QStringLiteral("T1032"));
    IndividualTaxData* p = person(tab);
    const std::list<int> start = typesOf(p);
    ASSERT_EQ(start.back(), kT1032);
    ASSERT_TRUE(std::find(start.begin(), start.end(), kSummary) != start.end());

    // The worked case: with T1, 93, T2209, T1032 the rows are T1, T2209, T1032; T1032 up twice
    // gives the rows T1032, T1, T2209, which fill the places around the summary in turn:
    // T1032, 93, T1, T2209. In general: the arranged forms in the new order, the summaries
    // where they stood.
    std::vector<int> rows;
    for (int t : start)
        if (!DlgChangeFormOrder::IsFixedInPlace(t))
            rows.push_back(t);
    std::rotate(rows.end() - 3, rows.end() - 1, rows.end());  // last row up twice
    std::list<int> expected;
    auto next = rows.begin();
    for (int t : start)
        expected.push_back(DlgChangeFormOrder::IsFixedInPlace(t) ? t : *next++);

    int rowCount = 0;
    whenModalOpens<DlgChangeFormOrder>([&](DlgChangeFormOrder* dialog) {
        auto* list = shelltest::child<QListWidget>(dialog, QStringLiteral("listFormsWgt"));
        rowCount = list->count();
        // Up on the first row and Down on the last do nothing.
        list->setCurrentRow(0);
        shelltest::child<QPushButton>(dialog, QStringLiteral("btnUp"))->click();
        list->setCurrentRow(list->count() - 1);
        shelltest::child<QPushButton>(dialog, QStringLiteral("btnDown"))->click();
        shelltest::child<QPushButton>(dialog, QStringLiteral("btnUp"))->click();
        shelltest::child<QPushButton>(dialog, QStringLiteral("btnUp"))->click();
        EXPECT_EQ(list->currentRow(), list->count() - 3);
        EXPECT_TRUE(list->currentItem()->text().startsWith(QStringLiteral("T1032")));
        shelltest::child<QDialogButtonBox>(dialog, QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
    });
    action("actionArrange_Order_of_Tax_Forms")->trigger();
    EXPECT_EQ(rowCount, int(rows.size()));
    EXPECT_EQ(typesOf(p), expected);

    // Cancel after moves changes nothing.
    whenModalOpens<DlgChangeFormOrder>([](DlgChangeFormOrder* dialog) {
        auto* list = shelltest::child<QListWidget>(dialog, QStringLiteral("listFormsWgt"));
        list->setCurrentRow(1);
        shelltest::child<QPushButton>(dialog, QStringLiteral("btnUp"))->click();
        shelltest::child<QDialogButtonBox>(dialog, QStringLiteral("buttonBox"))
            ->button(QDialogButtonBox::Cancel)
            ->click();
    });
    action("actionArrange_Order_of_Tax_Forms")->trigger();
    EXPECT_EQ(typesOf(p), expected);

    QString saved;
    ASSERT_EQ(tab->SaveToFile(saved, false), 0);
    // A new window of the program, as after a restart.
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window = std::make_unique<MainWindow>(*shell.context);
    Form_Return* again = open(saved);
    ASSERT_TRUE(again);
    EXPECT_EQ(typesOf(person(again)), expected);
}

TEST_F(FormTools, TheSimpleCaseOfTheWorkedOrder)
{
    // T1, 93, T2209, T1032 (the list built by hand): T1032 up twice and OK.
    IndividualTaxData p(1, nullptr);
    for (int type : {kT1, kSummary, kT2209, kT1032})
        ASSERT_TRUE(p.NewFormEntry(type, 0, true, 0, false)) << type;
    ASSERT_EQ(typesOf(&p), (std::list<int>{kT1, kSummary, kT2209, kT1032}));
    DlgChangeFormOrder dialog(&p, nullptr);
    auto* list = shelltest::child<QListWidget>(&dialog, QStringLiteral("listFormsWgt"));
    ASSERT_EQ(list->count(), 3);
    list->setCurrentRow(2);
    shelltest::child<QPushButton>(&dialog, QStringLiteral("btnUp"))->click();
    shelltest::child<QPushButton>(&dialog, QStringLiteral("btnUp"))->click();
    // Neither button moves anything without a chosen row.
    list->setCurrentRow(-1);
    shelltest::child<QPushButton>(&dialog, QStringLiteral("btnDown"))->click();
    EXPECT_EQ(typesOf(&p), (std::list<int>{kT1, kSummary, kT2209, kT1032})) << "nothing moves before OK";
    shelltest::child<QDialogButtonBox>(&dialog, QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(typesOf(&p), (std::list<int>{kT1032, kSummary, kT1, kT2209}));
}

// ---- Prior-year import options ------------------------------------------------------------------

TEST_F(FormTools, TheImportOptionsDialogShowsTheRecordAndWritesItBackOnlyOnImport)
{
    PriorYearImportOptions options;
    options.fld_KeepNotes = 0;
    options.fld_iCopyData = 1;
    {
        DlgImportOption_Info dialog(&options, nullptr);
        EXPECT_FALSE(shelltest::child<QCheckBox>(&dialog, QStringLiteral("fld_KeepNotes"))->isChecked());
        EXPECT_TRUE(shelltest::child<QRadioButton>(&dialog, QStringLiteral("fld_iCopyData_1"))->isChecked());
        shelltest::child<QCheckBox>(&dialog, QStringLiteral("fld_KeepForms"))->setChecked(true);
        shelltest::child<QPushButton>(&dialog, QStringLiteral("btnCancel"))->click();
        EXPECT_EQ(dialog.result(), int(QDialog::Rejected));
    }
    EXPECT_EQ(options.fld_KeepForms, 0);
    DlgImportOption_Info dialog(&options, nullptr);
    shelltest::child<QCheckBox>(&dialog, QStringLiteral("fld_KeepForms"))->setChecked(true);
    shelltest::child<QCheckBox>(&dialog, QStringLiteral("fld_KeepNotes"))->setChecked(true);
    shelltest::child<QCheckBox>(&dialog, QStringLiteral("fld_bIncludeSFD"))->setChecked(true);
    shelltest::child<QCheckBox>(&dialog, QStringLiteral("fld_bMakeCoupled"))->setChecked(true);
    shelltest::child<QRadioButton>(&dialog, QStringLiteral("fld_iCopyData_0"))->setChecked(true);
    shelltest::child<QPushButton>(&dialog, QStringLiteral("btnImport"))->click();
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
    EXPECT_EQ(options.fld_KeepForms, 1);
    EXPECT_EQ(options.fld_KeepNotes, 1);
    EXPECT_EQ(options.fld_bIncludeSFD, 1);
    EXPECT_EQ(options.fld_bMakeCoupled, 1);
    EXPECT_EQ(options.fld_iCopyData, 0);
}

TEST_F(FormTools, TheAddDialogsShortcutsStandInTheirGridCells)
{
    const std::list<unsigned int> none;
    AddTaxFormDlg dialog(&none, nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Add a Tax Form"));
    EXPECT_EQ(dialog.size(), QSize(587, 287));
    auto* grid = dialog.findChild<QGridLayout*>(QStringLiteral("gridLayout"));
    ASSERT_TRUE(grid);
    struct Cell {
        int row, column;
        const char* name;
        const char* text;
        int type;
    };
    const Cell cells[] = {{0, 0, "btnAddT2125", "Add T2125", 125},        {0, 1, "btnAddT2042", "Add T2042", 21},
                          {0, 2, "btnAddCommission", "Add Commission", 131}, {1, 0, "btnAddT776", "Add T776", 12},
                          {1, 1, "btnAddT2209", "Add T2209/T2036", 35},      {1, 2, "btnAddSch7", "Add RRSP Sch.7", 7},
                          {2, 0, "btnAddSch11", "Add Tuition Sch.11", 11},   {2, 1, "btnAddSch5", "Add Sch.5", 6},
                          {2, 2, "btnAddSch9", "Add Donation Sch.9", 9}};
    for (const Cell& c : cells) {
        SCOPED_TRACE(c.name);
        auto* button = qobject_cast<QPushButton*>(grid->itemAtPosition(c.row, c.column)->widget());
        ASSERT_TRUE(button);
        EXPECT_EQ(button->objectName(), QLatin1String(c.name));
        EXPECT_EQ(button->text(), QLatin1String(c.text));
        AddTaxFormDlg chooser(&none, nullptr);
        shelltest::child<QPushButton>(&chooser, QLatin1String(c.name))->click();
        EXPECT_EQ(chooser.result(), int(QDialog::Accepted));
        EXPECT_EQ(chooser.GetSelectedFormType(), c.type);
    }
}
