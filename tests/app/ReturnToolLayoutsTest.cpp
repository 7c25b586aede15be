// The return tools' designer layouts, their pages' bindings, the import options dialog and the
// validation message list.
#include "CT1ComboBox.h"
#include "DataDlgChangeProv.h"
#include "DataShareAmtDlg.h"
#include "DlgChangeProv_tab1.h"
#include "DlgCoupleReturn_tab1.h"
#include "DlgDeCoupleReturn.h"
#include "DlgImportOption_Info.h"
#include "DlgValidationMsgs.h"
#include "DoubleLineEdit.h"
#include "FormReturnTestSupport.h"
#include "PriorYearImportOptions.h"
#include "ShareAmtDlg_tab1.h"
#include "StringLineEdit.h"
#include "StyledCheckBox.h"
#include "ValidationGroup.h"
#include "ui_DlgChangeFormOrder.h"
#include "ui_DlgChangeProv_tab1.h"
#include "ui_DlgCoupleReturn_tab1.h"
#include "ui_DlgDeCoupleReturn.h"
#include "ui_DlgImportOption_Info.h"
#include "ui_ShareAmtDlg_tab1.h"
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QWizard>

using shelltest::child;

namespace {

// A widget's class, object name and text, as the layout tables give them.
struct Expect {
    const char* name;
    const char* className;
    const char* text;  // null: not checked
};

QString textOf(const QObject* o)
{
    if (auto* l = qobject_cast<const QLabel*>(o))
        return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(o))
        return b->text();
    return QString();
}

void expectWidgets(const QWidget* root, const std::vector<Expect>& widgets)
{
    for (const Expect& e : widgets) {
        SCOPED_TRACE(e.name);
        auto* w = root->findChild<QObject*>(QLatin1String(e.name));
        ASSERT_TRUE(w);
        EXPECT_STREQ(w->metaObject()->className(), e.className);
        if (e.text) {
            EXPECT_EQ(textOf(w), QString::fromUtf8(e.text));
        }
        if (auto* widget = qobject_cast<QWidget*>(w)) {
            EXPECT_EQ(widget->parentWidget(), root);
        }
    }
}

void expectNoRadioChecked(const QWidget* root)
{
    for (const QRadioButton* b : root->findChildren<QRadioButton*>())
        EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
}

// The object names of a layout's "fld_" objects that a page would bind: the widgets but the
// radio buttons, which are bound through their group.
QStringList fieldNames(const QWidget* root)
{
    QStringList names;
    for (QObject* o : root->findChildren<QObject*>(QRegularExpression(QStringLiteral("^fld_")))) {
        if (qobject_cast<QRadioButton*>(o))
            continue;
        if (qobject_cast<QWidget*>(o) || qobject_cast<QButtonGroup*>(o))
            names << o->objectName();
    }
    names.sort();
    return names;
}

// Dialogs over a layout with a button box, recording whether OK had accepted them when their
// by-name slot ran. Set up by the class itself, so that the connection by name finds its slots.
class DeCoupleProbe : public QDialog {
    Q_OBJECT
public:
    DeCoupleProbe() { layout.setupUi(this); }
    Ui::DlgDeCoupleReturn layout;
    QList<int> resultsSeen;
private slots:
    void on_buttonBox_accepted() { resultsSeen << result(); }
};

class FormOrderProbe : public QDialog {
    Q_OBJECT
public:
    FormOrderProbe() { layout.setupUi(this); }
    Ui::DlgChangeFormOrder layout;
    QList<int> resultsSeen;
    int up = 0;
    int down = 0;
private slots:
    void on_buttonBox_accepted() { resultsSeen << result(); }
    void on_btnUp_clicked() { ++up; }
    void on_btnDown_clicked() { ++down; }
};

} // namespace

// ---- Layouts ------------------------------------------------------------------------------------

TEST(ReturnToolLayouts, TheProvincePageLayout)
{
    QWidget page;
    Ui::DlgChangeProv_tab1 ui;
    ui.setupUi(&page);
    EXPECT_EQ(page.objectName(), QStringLiteral("DlgChangeProv_tab1"));
    EXPECT_EQ(page.windowTitle(), QStringLiteral("DlgChangeProv_tab1"));
    EXPECT_EQ(page.size(), QSize(735, 400));
    EXPECT_EQ(page.font().pointSize(), 12);
    EXPECT_FALSE(page.autoFillBackground());
    expectWidgets(&page, {{"label", "QLabel", "Please choose the new tax province"},
                          {"label1", "QLabel", "New tax province:"},
                          {"fld_NewTaxProv", "CT1ComboBox", nullptr},
                          {"label2", "QLabel",
                           "If this is a coupled return, do you want to change tax returns for both returns?"},
                          {"fld_ChgBoth_0", "QRadioButton", "Yes (change both)"},
                          {"fld_ChgBoth_1", "QRadioButton", "No (change current only)"},
                          {"line", "QFrame", nullptr},
                          {"line1", "QFrame", nullptr}});
    EXPECT_EQ(ui.fld_NewTaxProv->count(), 0);
    EXPECT_EQ(ui.fld_NewTaxProv->focusPolicy(), Qt::TabFocus);
    EXPECT_EQ(ui.fld_ChgBoth->buttons(), (QList<QAbstractButton*>{ui.fld_ChgBoth_0, ui.fld_ChgBoth_1}));
    EXPECT_TRUE(ui.fld_ChgBoth->exclusive());
    EXPECT_EQ(ui.fld_ChgBoth_0->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(ui.fld_ChgBoth_0->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    expectNoRadioChecked(&page);
    // The row of the two buttons, under the question.
    int row = 0, column = 0, rows = 0, columns = 0;
    ui.gridLayout->getItemPosition(ui.gridLayout->indexOf(ui.hboxLayout), &row, &column, &rows, &columns);
    EXPECT_EQ(QList<int>({row, column, rows, columns}), QList<int>({8, 2, 1, 2}));
}

TEST(ReturnToolLayouts, TheCouplingPageLayoutKeepsANameGivenBefore)
{
    QWidget page;
    page.setObjectName(QStringLiteral("mine"));
    Ui::DlgCoupleReturn_tab1 ui;
    ui.setupUi(&page);
    EXPECT_EQ(page.objectName(), QStringLiteral("mine"));
    EXPECT_EQ(page.windowTitle(), QStringLiteral("DlgCoupleReturn_tab1"));
    EXPECT_EQ(page.size(), QSize(735, 400));
    expectWidgets(&page, {{"label", "QLabel", "Please choose two single return file for coupling"},
                          {"label1", "QLabel", "First return file:"},
                          {"fld_Filename1", "StringLineEdit", ""},
                          {"btnBtn1", "QPushButton", "Browse"},
                          {"label2", "QLabel", "Second return file:"},
                          {"fld_Filename2", "StringLineEdit", ""},
                          {"btnBtn2", "QPushButton", "Browse"}});
    EXPECT_TRUE(ui.fld_Filename1->text().isEmpty());
    EXPECT_TRUE(ui.fld_Filename2->text().isEmpty());
}

TEST(ReturnToolLayouts, TheDecouplingDialogLayoutAcceptsBeforeItsSlotRuns)
{
    DeCoupleProbe dialog;
    EXPECT_EQ(dialog.objectName(), QStringLiteral("DlgDeCoupleReturn"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Dialog"));
    EXPECT_EQ(dialog.size(), QSize(548, 279));
    expectWidgets(&dialog, {{"label", "QLabel", "De-couple Tax Return"},
                            {"line", "QFrame", nullptr},
                            {"comboBox", "QComboBox", nullptr},
                            {"buttonBox", "QDialogButtonBox", nullptr}});
    EXPECT_TRUE(dialog.layout.label_2->wordWrap());
    EXPECT_TRUE(dialog.layout.label_2->text().contains(QStringLiteral("&quot;OK&quot; button")));
    EXPECT_EQ(dialog.layout.comboBox->count(), 0);
    EXPECT_EQ(dialog.layout.buttonBox->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // The widgets lie in the vertical layout in the table's order.
    QVBoxLayout* v = dialog.layout.verticalLayout;
    EXPECT_EQ(v->indexOf(dialog.layout.label), 0);
    EXPECT_EQ(v->indexOf(dialog.layout.comboBox), 5);
    EXPECT_EQ(v->indexOf(dialog.layout.buttonBox), 7);

    dialog.layout.buttonBox->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(dialog.resultsSeen, QList<int>{QDialog::Accepted});
    DeCoupleProbe cancelled;
    cancelled.layout.buttonBox->button(QDialogButtonBox::Cancel)->click();
    EXPECT_TRUE(cancelled.resultsSeen.isEmpty());
    EXPECT_EQ(cancelled.result(), QDialog::Rejected);
}

TEST(ReturnToolLayouts, TheShareablePageLayoutDisablesTheClaimedColumnsAndThePensionRow)
{
    QWidget page;
    Ui::ShareAmtDlg_tab1 ui;
    ui.setupUi(&page);
    EXPECT_EQ(page.windowTitle(), QStringLiteral("ShareAmtDlg_tab1"));
    expectWidgets(&page, {{"label", "QLabel", "Identify Shareable Amounts in Coupled Return"},
                          {"FullName1", "QLabel", "Name1"},
                          {"FullName2", "QLabel", "Name2"},
                          {"label1", "QLabel", "Unclaimed shareable amount"},
                          {"label2", "QLabel", "Claimed"},
                          {"label3", "QLabel", "Shareable"},
                          {"label6", "QLabel", "Shareable"},
                          {"label7", "QLabel", "Bank Interest"},
                          {"label8", "QLabel", "Donation"},
                          {"label9", "QLabel", "Capital Gain"},
                          {"label10", "QLabel", "Pension Split (T1032)"}});
    EXPECT_TRUE(ui.label->font().bold());
    const QList<DoubleLineEdit*> edits = page.findChildren<DoubleLineEdit*>();
    ASSERT_EQ(edits.size(), 19);
    QStringList editable;
    for (const DoubleLineEdit* e : page.findChildren<DoubleLineEdit*>())
        if (e->isEnabled())
            editable << e->objectName();
    // Tabbing visits the editable amounts row by row, left to right: the creation order.
    EXPECT_EQ(editable, (QStringList{"fld_BankInterest_1", "fld_BankInterest_2", "fld_BankInterest_3",
                                     "fld_Donation_1", "fld_Donation_2", "fld_Donation_3", "fld_CapGain_1",
                                     "fld_CapGain_2", "fld_CapGain_3"}));
    // The pension row has nothing in the unclaimed column.
    EXPECT_EQ(ui.gridLayout->itemAtPosition(8, 10), nullptr);
    EXPECT_EQ(ui.gridLayout->itemAtPosition(8, 5)->widget(), ui.fld_Pension_1);
}

TEST(ReturnToolLayouts, TheFormOrderDialogLayoutConnectsItsSlotsByName)
{
    FormOrderProbe dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Dialog"));
    EXPECT_EQ(dialog.size(), QSize(689, 488));
    expectWidgets(&dialog, {{"label", "QLabel",
                             "Change tax form order by clicking the Up/Down button after selecting the form in the list"},
                            {"listFormsWgt", "QListWidget", nullptr},
                            {"btnUp", "QPushButton", "Up"},
                            {"btnDown", "QPushButton", "Down"}});
    EXPECT_EQ(dialog.layout.listFormsWgt->count(), 0);
    EXPECT_EQ(dialog.layout.verticalLayout_2->indexOf(dialog.layout.btnDown), 1);
    dialog.layout.btnUp->click();
    dialog.layout.btnDown->click();
    dialog.layout.btnDown->click();
    EXPECT_EQ(dialog.up, 1);
    EXPECT_EQ(dialog.down, 2);
    dialog.layout.buttonBox->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(dialog.resultsSeen, QList<int>{QDialog::Accepted});
}

TEST(ReturnToolLayouts, TheImportOptionsLayout)
{
    QDialog dialog;
    Ui::DlgImportOption_Info ui;
    ui.setupUi(&dialog);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("DlgImportOption_Info"));
    EXPECT_EQ(dialog.size(), QSize(735, 400));
    expectWidgets(&dialog,
                  {{"label", "QLabel", "Default import function will carry-forward tax return data from"},
                   {"label1", "QLabel", "prior year's tax return."},
                   {"label2", "QLabel", "(By default, you don't need to modify any option below.)"},
                   {"fld_KeepNotes", "StyledCheckBox", "Keep all tax notes"},
                   {"fld_bIncludeSFD", "StyledCheckBox", "Copy self-business tax data, e.g. T2125, T776, T2042 etc"},
                   {"fld_KeepForms", "StyledCheckBox",
                    "Keep all tax forms/slips used in prior year's tax return, no carry-forward"},
                   {"fld_iCopyData_0", "QRadioButton", "Without any data"},
                   {"fld_iCopyData_1", "QRadioButton", "Copy all of old data"},
                   {"label3", "QLabel", "If prior year's return is not coupled return, and you want to make it coupled"},
                   {"fld_bMakeCoupled", "StyledCheckBox", "Change prior year's return from un-coupled to coupled return"},
                   {"btnImport", "QPushButton", "Import Return"},
                   {"btnCancel", "QPushButton", "Cancel"}});
    expectNoRadioChecked(&dialog);
    for (const QCheckBox* box : dialog.findChildren<QCheckBox*>())
        EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(ui.fld_iCopyData->buttons(), (QList<QAbstractButton*>{ui.fld_iCopyData_0, ui.fld_iCopyData_1}));
}

// ---- Bindings -------------------------------------------------------------------------------------

TEST(ReturnToolLayouts, EveryFieldWidgetOfTheProvinceAndShareablePagesBindsTheFieldOfItsName)
{
    DataDlgChangeProv province;
    DataShareAmtDlg amounts;
    QWizard wizard;
    auto* provincePage = new DlgChangeProv_tab1(&province, &wizard);
    auto* sharePage = new ShareAmtDlg_tab1(&amounts, nullptr, &wizard);
    const std::pair<PpgWizardPage*, CWSBaseData*> pages[] = {{provincePage, &province}, {sharePage, &amounts}};
    for (const auto& [page, data] : pages) {
        SCOPED_TRACE(page->metaObject()->className());
        page->syncData();
        const QStringList names = fieldNames(page);
        ASSERT_FALSE(names.isEmpty());
        // One field per widget and nothing else bound.
        EXPECT_EQ(int(page->bindings().all().size()), names.size());
        EXPECT_EQ(int(data->fields().size()), names.size());
        for (const QString& name : names) {
            SCOPED_TRACE(name.toStdString());
            QObject* widget = page->findChild<QObject*>(name);
            const PageBindings::Binding* b = page->bindings().find(widget);
            ASSERT_TRUE(b);
            EXPECT_EQ(b->field, data->findField(CString(name)));
            EXPECT_EQ(b->name, name);
        }
    }
    // The province list holds the provinces and territories, each with its code; none chosen.
    auto* list = child<CT1ComboBox>(provincePage, QStringLiteral("fld_NewTaxProv"));
    ASSERT_EQ(list->count(), 13);
    EXPECT_EQ(list->itemData(0).toInt(), PROV_AB);
    EXPECT_EQ(list->itemData(12).toInt(), PROV_YT);
    EXPECT_EQ(province.fld_NewTaxProv.value, 0);
    // The claimed amounts are shown only: typing there never reaches the data.
    auto* claimed = child<DoubleLineEdit>(sharePage, QStringLiteral("fld_Donation_1_Claimed"));
    ASSERT_TRUE(sharePage->bindings().find(claimed));
    EXPECT_EQ(sharePage->bindings().find(claimed)->kind, PageBindings::Kind::ShownAmount);
    auto* shareable = child<DoubleLineEdit>(sharePage, QStringLiteral("fld_Donation_1"));
    EXPECT_EQ(sharePage->bindings().find(shareable)->kind, PageBindings::Kind::Amount);
}

TEST(ReturnToolLayouts, TheCouplingPageAndTheImportDialogBindNothing)
{
    QWizard wizard;
    auto* page = new DlgCoupleReturn_tab1(QString(), &wizard);
    page->syncData();
    EXPECT_TRUE(page->bindings().all().empty());
    EXPECT_EQ(page->worksheetData(), nullptr);

    // The import dialog shows the record it is given and writes it back only on import.
    PriorYearImportOptions options;
    options.fld_KeepNotes = 1;
    options.fld_iCopyData = 1;
    {
        DlgImportOption_Info dialog(&options, nullptr);
        EXPECT_TRUE(child<QCheckBox>(&dialog, QStringLiteral("fld_KeepNotes"))->isChecked());
        EXPECT_FALSE(child<QCheckBox>(&dialog, QStringLiteral("fld_KeepForms"))->isChecked());
        EXPECT_TRUE(child<QRadioButton>(&dialog, QStringLiteral("fld_iCopyData_1"))->isChecked());
        child<QCheckBox>(&dialog, QStringLiteral("fld_KeepForms"))->setChecked(true);
        child<QRadioButton>(&dialog, QStringLiteral("fld_iCopyData_0"))->click();
        // Nothing is written while the dialog is open.
        EXPECT_EQ(options.fld_KeepForms, 0);
        child<QPushButton>(&dialog, QStringLiteral("btnCancel"))->click();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    EXPECT_EQ(options.fld_KeepForms, 0);
    EXPECT_EQ(options.fld_iCopyData, 1);
    {
        DlgImportOption_Info dialog(&options, nullptr);
        child<QCheckBox>(&dialog, QStringLiteral("fld_bMakeCoupled"))->setChecked(true);
        child<QCheckBox>(&dialog, QStringLiteral("fld_KeepNotes"))->setChecked(false);
        child<QRadioButton>(&dialog, QStringLiteral("fld_iCopyData_0"))->click();
        child<QPushButton>(&dialog, QStringLiteral("btnImport"))->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_EQ(options.fld_KeepNotes, 0);
    EXPECT_EQ(options.fld_iCopyData, 0);
    EXPECT_EQ(options.fld_bMakeCoupled, 1);
    EXPECT_EQ(options.fld_bIncludeSFD, 0);
}

TEST(ReturnToolLayouts, TheShareablePageCapsEachPersonsShareableDonationsAtWhatThePersonClaims)
{
    DataShareAmtDlg amounts;
    amounts.fld_Donation_1_Claimed = 500.0;
    amounts.fld_Donation_2_Claimed = 200.0;
    QWizard wizard;
    auto* page = new ShareAmtDlg_tab1(&amounts, nullptr, &wizard);
    page->syncData();
    struct Case {
        const char* edit;
        const char* typed;
        double kept;
    };
    // Donations above the claim come down to it; other kinds are not capped.
    const Case cases[] = {{"fld_Donation_1", "800", 500.0},
                          {"fld_Donation_2", "150", 150.0},
                          {"fld_BankInterest_1", "9000", 9000.0},
                          {"fld_Donation_3", "700", 700.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        auto* edit = child<DoubleLineEdit>(page, QLatin1String(c.edit));
        tabtest::typeAmount(edit, QLatin1String(c.typed));
        EXPECT_DOUBLE_EQ(static_cast<CFloatField*>(amounts.findField(CString(c.edit)))->value, c.kept);
    }
    EXPECT_TRUE(page->validatePage());
}

// ---- The validation message list -------------------------------------------------------------------

namespace {

ValidationGroup group(int kind, int type, std::initializer_list<const char*> messages)
{
    ValidationGroup g(kind, type);
    for (const char* m : messages)
        g.AppendMessage(m);
    return g;
}

QStringList linesOf(DlgValidationMsgs& dialog, int tab)
{
    auto* tabs = child<QTabWidget>(&dialog, QStringLiteral("tabPeople"));
    auto* area = qobject_cast<QScrollArea*>(tabs->widget(tab));
    auto* list = area ? qobject_cast<QListWidget*>(area->widget()) : nullptr;
    QStringList lines;
    for (int i = 0; list && i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

QStringList colouredOf(DlgValidationMsgs& dialog, int tab)
{
    auto* list = qobject_cast<QListWidget*>(
        qobject_cast<QScrollArea*>(child<QTabWidget>(&dialog, QStringLiteral("tabPeople"))->widget(tab))->widget());
    QStringList coloured;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->foreground().color() == QColor(QStringLiteral("#ff3566")))
            coloured << list->item(i)->text();
    return coloured;
}

} // namespace

TEST(ValidationMessageList, GroupsShareAHeadingUntilAnotherKindComesBetween)
{
    DlgValidationMsgs dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Validation Result"));
    EXPECT_EQ(child<QLabel>(&dialog, QStringLiteral("lblSummary"))->text(),
              QStringLiteral("There are validation errors. Click tax payer's name tab to display detail errors."));
    auto* tabs = child<QTabWidget>(&dialog, QStringLiteral("tabPeople"));
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("tax payer name"));

    const std::list<ValidationGroup> first = {
        group(ValidationGroup::Form, 1, {"a", "b"}),
        group(ValidationGroup::Form, 9, {"c"}),
        group(ValidationGroup::Slip, 1, {"d"}),
        group(ValidationGroup::Slip, 8, {}),  // nothing at all, not even a heading
        group(ValidationGroup::Form, 3, {"e"}),
        group(ValidationGroup::Return, 0, {"f"}),
        group(ValidationGroup::Spouse, 0, {"g"}),
    };
    const std::list<ValidationGroup> nothing = {group(ValidationGroup::Form, 1, {})};
    dialog.SetMessages(QStringLiteral("Ann Quill"), first, true, QStringLiteral("Bo Quill"), nothing);
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Ann Quill"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Bo Quill"));
    EXPECT_EQ(linesOf(dialog, 0), (QStringList{"------- Tax Forms -------",
                                               "[T1 General] - 2 errors found",
                                               " 1 - a",
                                               " 2 - b",
                                               "",
                                               "[Schedule 9 Donations and Gifts] - 1 errors found",
                                               " 1 - c",
                                               "",
                                               "------- Tax Slips -------",
                                               "[T4] - 1 errors found",
                                               " 1 - d",
                                               "",
                                               "------- Tax Forms -------",
                                               "[Schedule 2 Federal Amounts Transferred from Your Spouse or "
                                               "Common-law Partner] - 1 errors found",
                                               " 1 - e",
                                               "",
                                               "------- Cross Tax Forms Validation -------",
                                               " 1 - f",
                                               "",
                                               "------- Spouse-Return Validation -------",
                                               " 1 - g",
                                               ""}));
    // Only the form and slip titles are coloured: kinds 4 and 5 have none.
    EXPECT_EQ(colouredOf(dialog, 0),
              (QStringList{"[T1 General] - 2 errors found", "[Schedule 9 Donations and Gifts] - 1 errors found",
                           "[T4] - 1 errors found",
                           "[Schedule 2 Federal Amounts Transferred from Your Spouse or Common-law Partner] - 1 "
                           "errors found"}));
    // Groups that all count 0 leave an empty tab.
    EXPECT_TRUE(linesOf(dialog, 1).isEmpty());
}

TEST(ValidationMessageList, NumbersAreRightAlignedInTwoPlacesAndOneTabShowsWhenAsked)
{
    DlgValidationMsgs dialog(nullptr);
    std::vector<std::string> texts;
    ValidationGroup many(ValidationGroup::Return, 0);
    for (int i = 1; i <= 10; ++i)
        many.AppendMessage(QStringLiteral("m%1").arg(i).toUtf8().constData());
    dialog.SetMessages(QStringLiteral("Ann Quill"), {many}, false, QStringLiteral("Bo Quill"), {});
    auto* tabs = child<QTabWidget>(&dialog, QStringLiteral("tabPeople"));
    ASSERT_EQ(tabs->count(), 1);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Ann Quill"));
    const QStringList lines = linesOf(dialog, 0);
    ASSERT_EQ(lines.size(), 12);
    EXPECT_EQ(lines[9], QStringLiteral(" 9 - m9"));
    EXPECT_EQ(lines[10], QStringLiteral("10 - m10"));

    // Without groups the tab says there is nothing.
    dialog.SetMessages(QStringLiteral("Ann Quill"), {}, false, QString(), {});
    ASSERT_EQ(tabs->count(), 1);
    EXPECT_EQ(linesOf(dialog, 0),
              QStringList{"There are no validation errors found in this return, Please check spouse's side."});
}

#include "ReturnToolLayoutsTest.moc"
