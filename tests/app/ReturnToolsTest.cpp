// The return tools on real return tabs: moving a person to another province, coupling two
// return files and splitting a coupled return again.
#include "CMultiProvsTaxMgr.h"
#include "CT1ComboBox.h"
#include "DataShareAmtDlg.h"
#include "DlgCoupleReturn_tab1.h"
#include "DlgDeCoupleReturn.h"
#include "DlgImportOption_Info.h"
#include "DlgValidationMsgs.h"
#include "FormProvinces.h"
#include "FormReturnTestSupport.h"
#include "FormkitTypes.h"
#include "IndividualTaxData.h"
#include "ShareAmtDlg_tab1.h"
#include "StringLineEdit.h"
#include "TaxData_T1New.h"
#include "WizardBase.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QListWidget>
#include <QScrollArea>
#include <QTabWidget>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <list>

using shelltest::seenTexts;
using shelltest::whenModalOpens;
using tabtest::TabFixture;

namespace {

constexpr int kPersonTaxpayer = 1;
constexpr int kPersonSpouse = 2;
constexpr int kON428 = 24, kON479 = 25, kONBen = 140;
constexpr int kTestProvince = 10;  // the test plug-in's province

const char kChanged[] = "Tax return file is changed to the new province, you need to save file the confirm the changes.";
const char kUnchanged[] = "Tax return province is not changed!";
const char kRefused[] = "The taxpayer's return keeps its non-resident jurisdiction: a province or territory can be "
                        "given to the spouse's return only. Nothing is changed.";
const char kRefusedCoupledHint[] = "\n\nTo move the spouse, choose the spouse's name above the form tree, then choose "
                                   "\"No (change current only)\".";

// Return tabs whose plug-in folder holds the Ontario plug-in and the test plug-in side by side.
struct ReturnTools : TabFixture {
    QTemporaryDir plugins;

    void SetUp() override
    {
        TabFixture::SetUp();
        const QString program = QFileInfo(QStringLiteral(RETURNSTUDIO_EXE)).absolutePath();
        ASSERT_TRUE(QFile::copy(program + QStringLiteral("/libprov09.so"), plugins.filePath("libprov09.so")));
        ASSERT_TRUE(QFile::copy(QStringLiteral(TEST_PLUGIN_DIR "/libprov10.so"), plugins.filePath("libprov10.so")));
        CMultiProvsTaxMgr::SetPluginFolder(plugins.path());
    }
    void TearDown() override
    {
        TabFixture::TearDown();
        CMultiProvsTaxMgr::SetPluginFolder(QString());
    }

    // Leaves every tab behind unasked, as a new window of the program.
    void freshWindow()
    {
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        window = std::make_unique<MainWindow>(*shell.context);
    }

    QString make(const QString& name, const QStringList& args)
    {
        return makeReturn(name, QStringList{"new"} + args + QStringList{"--plugins", plugins.path()});
    }

    // A deemed resident (code 14) earning 60000, coupled with an Ontario spouse who has
    // 40000 of interest.
    QString ontarioCouple(const QString& name)
    {
        return make(name, {"--juris", "14", "--spouse-juris", "9", "--set", "fld_177=2", "--set", "fld_ws_101=60000",
                           "--set", "fld_FirstName=Ann", "--set", "fld_LastName=Quill", "--set2",
                           "fld_FirstName=Bo", "--set2", "fld_LastName=Quill", "--set2", "fld_DOB=1985-06-01",
                           "--set2", "fld_121=40000"});
    }

    static IndividualTaxData* person(Form_Return* tab, int which)
    {
        return tab->ReturnData()->GetTaxDataByIndex(which == kPersonTaxpayer ? ReturnFileData::kPerson1
                                                                             : ReturnFileData::kPerson2);
    }

    static void selectPerson(Form_Return* tab, int which)
    {
        shelltest::child<QComboBox>(tab, QStringLiteral("comboBox"))->setCurrentIndex(which - 1);
    }

    static std::list<int> loadedOf(Form_Return* tab, int which)
    {
        ReturnFileData* data = tab->ReturnData();
        const int before = data->GetCurrentIndex();
        data->SetCurrentIndex(which == kPersonTaxpayer ? ReturnFileData::kPerson1 : ReturnFileData::kPerson2);
        std::list<int> codes;
        data->GetLoadedProvinces(codes);
        data->SetCurrentIndex(before);
        return codes;
    }

    static int formsOfProvince(const IndividualTaxData* p, int code)
    {
        int n = 0;
        for (const TaxFormEntry* e : p->forms())
            if (getFormProv(e->nType) == code)
                ++n;
        return n;
    }

    static double line42800(IndividualTaxData* p) { return p->GetT1()->fld_428.value; }
};

} // namespace

// ---- Change of tax province -------------------------------------------------------------------

TEST_F(ReturnTools, AProvinceChangeMovesOnlyTheSpouseAndNeverGivesTheTaxpayerAProvince)
{
    struct Case {
        const char* name;
        bool coupled;
        int current;
        int code;
        bool both;
        int result;
        QString said;
        int province1;
        int province2;
    };
    const QString refusedCoupled = QString::fromUtf8(kRefused) + QString::fromUtf8(kRefusedCoupledHint);
    const Case cases[] = {
        // "Yes (change both)" would give the taxpayer a province too.
        {"both persons", true, kPersonSpouse, kTestProvince, true, Form_Return::kProvinceRefused, refusedCoupled,
         PROV_NR14, PROV_ON},
        {"the taxpayer alone", true, kPersonTaxpayer, kTestProvince, false, Form_Return::kProvinceRefused,
         refusedCoupled, PROV_NR14, PROV_ON},
        {"a single return", false, kPersonTaxpayer, kTestProvince, true, Form_Return::kProvinceRefused,
         QString::fromUtf8(kRefused), PROV_NR14, 0},
        {"person 2 current", true, kPersonSpouse, kTestProvince, false, Form_Return::kProvinceChanged,
         QString::fromUtf8(kChanged), PROV_NR14, kTestProvince},
        // The spouse's own province: nothing changes, the other person's differing one neither.
        {"the same province", true, kPersonSpouse, PROV_ON, true, Form_Return::kProvinceUnchanged,
         QString::fromUtf8(kUnchanged), PROV_NR14, PROV_ON},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QStringLiteral("case%1.r25").arg(++n);
        const QString file =
            c.coupled ? ontarioCouple(name) : make(name, {"--juris", "14", "--set", "fld_ws_101=60000"});
        Form_Return* tab = open(file);
        ASSERT_TRUE(tab);
        selectPerson(tab, c.current);
        const int formsBefore1 = int(person(tab, kPersonTaxpayer)->forms().size());
        TestMessages::clear();
        EXPECT_EQ(tab->ApplyProvinceChange(c.code, c.both), c.result);
        EXPECT_EQ(seenTexts(), QStringList{c.said});
        EXPECT_EQ(person(tab, kPersonTaxpayer)->GetProvince(), c.province1);
        EXPECT_EQ(int(person(tab, kPersonTaxpayer)->forms().size()), formsBefore1);
        if (c.coupled) {
            EXPECT_EQ(person(tab, kPersonSpouse)->GetProvince(), c.province2);
        }
        // A refused or unchanged return is as it was on disk.
        EXPECT_EQ(tab->IsChanged(), c.result == Form_Return::kProvinceChanged);
        freshWindow();
    }
}

TEST_F(ReturnTools, AnOntarioSpouseMovedToAnotherProvinceKeepsNoOntarioFormAndNoOntarioTax)
{
    Form_Return* tab = open(ontarioCouple(QStringLiteral("moving.r25")));
    ASSERT_TRUE(tab);
    selectPerson(tab, kPersonSpouse);
    IndividualTaxData* spouse = person(tab, kPersonSpouse);
    ASSERT_EQ(loadedOf(tab, kPersonSpouse), std::list<int>{PROV_ON});
    const double ontarioTax = line42800(spouse);
    // 40000 of interest is well above Ontario's basic credits: Ontario's manager puts tax on line 42800.
    ASSERT_GT(ontarioTax, 0.0);

    // The wizard, as the user answers it: the test province, the spouse alone, Finish.
    TestMessages::clear();
    bool finishedOff = false;
    whenModalOpens<WizardBase>([&](WizardBase* wizard) {
        EXPECT_EQ(wizard->windowTitle(), QStringLiteral("Change Tax Province"));
        // Finish stays off until a province is chosen.
        finishedOff = !wizard->button(QWizard::FinishButton)->isEnabled();
        auto* list = shelltest::child<CT1ComboBox>(wizard, QStringLiteral("fld_NewTaxProv"));
        list->setCurrentIndex(list->findData(kTestProvince));
        shelltest::child<QRadioButton>(wizard, QStringLiteral("fld_ChgBoth_1"))->click();
        wizard->button(QWizard::FinishButton)->click();
    });
    action("actionChange_Tax_Province")->trigger();
    EXPECT_TRUE(finishedOff);
    EXPECT_EQ(seenTexts(), QStringList{kChanged});

    EXPECT_EQ(spouse->GetProvince(), kTestProvince);
    EXPECT_EQ(formsOfProvince(spouse, PROV_ON), 0);
    // Ontario's plug-in left the spouse's set; the test plug-in's manager is the only one.
    EXPECT_EQ(loadedOf(tab, kPersonSpouse), std::list<int>{kTestProvince});
    EXPECT_TRUE(loadedOf(tab, kPersonTaxpayer).empty());
    // Line 42800 is what the managers add to 0: the test province's manager adds nothing, so 0.
    EXPECT_EQ(line42800(spouse), 0.0);
    EXPECT_EQ(person(tab, kPersonTaxpayer)->GetProvince(), PROV_NR14);

    // Saved and read again: the taxpayer kept a jurisdiction the reader accepts.
    QString saved;
    ASSERT_EQ(tab->SaveToFile(saved, false), 0);
    freshWindow();
    tab = open(saved);
    ASSERT_TRUE(tab);
    EXPECT_EQ(person(tab, kPersonSpouse)->GetProvince(), kTestProvince);

    // Moving back: Ontario's marked forms exist once each and its tax comes back whole.
    selectPerson(tab, kPersonSpouse);
    TestMessages::clear();
    ASSERT_EQ(tab->ApplyProvinceChange(PROV_ON, false), Form_Return::kProvinceChanged);
    spouse = person(tab, kPersonSpouse);
    for (int type : {kON428, kON479, kONBen})
        EXPECT_EQ(spouse->CountFormsOfType(type), 1) << type;
    EXPECT_EQ(loadedOf(tab, kPersonSpouse), std::list<int>{PROV_ON});
    EXPECT_DOUBLE_EQ(line42800(spouse), ontarioTax);
}

TEST_F(ReturnTools, ASpousesProvincialQuestionsAreAskedAnewByTheNewProvince)
{
    Form_Return* tab = open(ontarioCouple(QStringLiteral("questions.r25")));
    ASSERT_TRUE(tab);
    selectPerson(tab, kPersonSpouse);
    IndividualTaxData* spouse = person(tab, kPersonSpouse);
    CTaxData_Form* ontarioQuestions = spouse->GetWizardData(IndividualTaxData::kProvinceWizardKind, true);
    ASSERT_TRUE(ontarioQuestions);
    TestMessages::clear();
    ASSERT_EQ(tab->ApplyProvinceChange(kTestProvince, false), Form_Return::kProvinceChanged);
    // Ontario's questions went with its plug-in; the new province's take their place.
    EXPECT_EQ(loadedOf(tab, kPersonSpouse), std::list<int>{kTestProvince});
    int questions = 0;
    for (const TaxDataEntry* e : spouse->wizards())
        if (e->nType == IndividualTaxData::kProvinceWizardKind)
            ++questions;
    EXPECT_EQ(questions, 1);
    EXPECT_TRUE(spouse->GetWizardData(IndividualTaxData::kProvinceWizardKind, false));
}

TEST_F(ReturnTools, TheProvinceWizardCancelledChangesNothing)
{
    Form_Return* tab = open(ontarioCouple(QStringLiteral("cancel.r25")));
    ASSERT_TRUE(tab);
    selectPerson(tab, kPersonSpouse);
    TestMessages::clear();
    whenModalOpens<WizardBase>([](WizardBase* wizard) {
        auto* list = shelltest::child<CT1ComboBox>(wizard, QStringLiteral("fld_NewTaxProv"));
        list->setCurrentIndex(list->findData(kTestProvince));
        wizard->reject();
    });
    EXPECT_EQ(tab->ChangeTaxProvince(), -1);
    EXPECT_TRUE(seenTexts().isEmpty());
    EXPECT_EQ(person(tab, kPersonSpouse)->GetProvince(), PROV_ON);
    EXPECT_FALSE(tab->IsChanged());
}

// ---- Coupling ------------------------------------------------------------------------------------

TEST_F(ReturnTools, CouplingMakesTheMaritalStatusesAgree)
{
    struct Case {
        int status1;
        int status2;
        int expected1;
        int expected2;
    };
    // Common-law and single: both common-law. Unanswered and married: both married. Two
    // singles: both married (a coupled return is a couple's).
    const Case cases[] = {{1, 5, 1, 1}, {-1, 0, 0, 0}, {5, 5, 0, 0}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(c.status1).arg(c.status2).toStdString());
        ++n;
        const QString first = make(QStringLiteral("a%1.r25").arg(n),
                                   {"--juris", "14", "--set", "fld_FirstName=Ann", "--set",
                                    QStringLiteral("fld_nMaritalStatus=%1").arg(c.status1)});
        const QString second = make(QStringLiteral("b%1.r25").arg(n),
                                    {"--juris", "16", "--set", "fld_FirstName=Bo", "--set",
                                     QStringLiteral("fld_nMaritalStatus=%1").arg(c.status2)});
        const QByteArray bytes1 = tabtest::bytesOf(first), bytes2 = tabtest::bytesOf(second);
        TestMessages::clear();
        ASSERT_EQ(window->CoupleReturnFiles(first, second), 0);
        EXPECT_TRUE(seenTexts().isEmpty());
        Form_Return* tab = currentTab();
        ASSERT_TRUE(tab);
        EXPECT_TRUE(tab->ReturnData()->IsCoupled());
        EXPECT_EQ(person(tab, kPersonTaxpayer)->GetMaritalStatus(), c.expected1);
        EXPECT_EQ(person(tab, kPersonSpouse)->GetMaritalStatus(), c.expected2);
        EXPECT_EQ(person(tab, kPersonSpouse)->GetProvince(), PROV_NR16);
        CString name;
        person(tab, kPersonSpouse)->GetInfoText(17, name);
        EXPECT_TRUE(QString(name).startsWith(QStringLiteral("Bo")));
        // A new return: no file, and neither file touched.
        EXPECT_FALSE(tab->HasFile());
        EXPECT_EQ(tab->GetDisplayName(), QStringLiteral("Untitled (unsaved)"));
        EXPECT_EQ(tabtest::bytesOf(first), bytes1);
        EXPECT_EQ(tabtest::bytesOf(second), bytes2);
        freshWindow();
    }
}

TEST_F(ReturnTools, CouplingRefusesWhatCannotBeCoupledAndOpensNothing)
{
    const QString good = make(QStringLiteral("good.r25"), {"--juris", "14", "--set", "fld_FirstName=Ann"});
    const QString other = make(QStringLiteral("other.r25"), {"--juris", "14", "--set", "fld_FirstName=Bo"});
    const QString section216 = make(QStringLiteral("s216.r25"), {"--juris", "15"});
    const QString damaged = path(QStringLiteral("damaged.r25"));
    {
        QFile f(damaged);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tabtest::bytesOf(good).left(40));
    }
    struct Case {
        const char* name;
        QString first;
        QString second;
        int result;
        const char* said;
    };
    const Case cases[] = {
        {"first missing", path(QStringLiteral("missing.r25")), good, 1,
         "First return file cannot be read properly, Couple return failed."},
        {"first damaged", damaged, good, 1, "First return file cannot be read properly, Couple return failed."},
        {"second damaged", good, damaged, 2, "Second return file cannot be read properly, Couple return failed."},
        {"second missing", good, path(QStringLiteral("missing.r25")), 2,
         "Second return file cannot be read properly, Couple return failed."},
        {"first without a T1", section216, other, 3,
         "Both return files must hold a T1 return (a section 216 return alone cannot be coupled), Couple return "
         "failed."},
        {"second without a T1", good, section216, 3,
         "Both return files must hold a T1 return (a section 216 return alone cannot be coupled), Couple return "
         "failed."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestMessages::clear();
        EXPECT_EQ(window->CoupleReturnFiles(c.first, c.second), c.result);
        // The coupling's own message comes last (the reader may have spoken of the damage first).
        ASSERT_FALSE(seenTexts().isEmpty());
        EXPECT_EQ(seenTexts().last(), QString::fromUtf8(c.said));
        EXPECT_EQ(window->OpenReturns(), 0);
        // The wait cursor is gone again.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

TEST_F(ReturnTools, TheCouplingWizardRefusesMissingFilesAndTheSameFileTwice)
{
    const QString first = make(QStringLiteral("ann.r25"), {"--juris", "14", "--set", "fld_FirstName=Ann"});
    const QString second = make(QStringLiteral("bo.r25"), {"--juris", "14", "--set", "fld_FirstName=Bo"});
    // The same file under another spelling of its path.
    const QString again = files.path() + QStringLiteral("/./") + QFileInfo(first).fileName();
    struct Attempt {
        QString first;
        QString second;
        QString said;
    };
    const QString missing = QStringLiteral("Please make sure both return files exist in the given file path");
    const QString same = QStringLiteral(
        "Both names lead to the same return file. Please choose the two spouses' own return files.");
    const std::vector<Attempt> attempts = {
        {QString(), second, missing}, {first, files.path(), missing}, {first, again, same}, {first, second, {}}};

    TestMessages::clear();
    QStringList stayedOpen;
    whenModalOpens<WizardBase>([&](WizardBase* wizard) {
        EXPECT_EQ(wizard->windowTitle(), QStringLiteral("Couple Two Returns Together"));
        EXPECT_EQ(wizard->wizardStyle(), QWizard::ModernStyle);
        auto* name1 = shelltest::child<StringLineEdit>(wizard, QStringLiteral("fld_Filename1"));
        auto* name2 = shelltest::child<StringLineEdit>(wizard, QStringLiteral("fld_Filename2"));
        EXPECT_TRUE(name1->text().isEmpty());
        EXPECT_TRUE(name2->text().isEmpty());
        for (const Attempt& a : attempts) {
            TestMessages::clear();
            // Typed names are taken as typed.
            name1->setText(a.first);
            name2->setText(a.second);
            wizard->button(QWizard::FinishButton)->click();
            if (wizard->isVisible())
                stayedOpen << seenTexts().join(QLatin1Char('|'));
        }
    });
    action("actionCouple_Returns_2to1")->trigger();
    EXPECT_EQ(stayedOpen, (QStringList{missing, missing, same}));
    ASSERT_EQ(window->OpenReturns(), 1);
    Form_Return* tab = currentTab();
    EXPECT_TRUE(tab->ReturnData()->IsCoupled());
    EXPECT_FALSE(tab->HasFile());
}

// ---- Decoupling ----------------------------------------------------------------------------------

TEST_F(ReturnTools, DecouplingKeepsTheChosenPersonAsTheSingleTaxpayer)
{
    struct Case {
        int chosen;
        const char* kept;
        double income;
    };
    // Each keeps its own return: Ann's 60000 of employment, Bo's 40000 of interest (line 15000).
    const Case cases[] = {{0, "Ann Quill", 60000.0}, {1, "Bo Quill", 40000.0}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kept);
        const QString file = make(QStringLiteral("pair%1.r25").arg(++n),
                                  {"--juris", "14", "--spouse-juris", "14", "--set", "fld_177=2", "--set",
                                   "fld_ws_101=60000", "--set", "fld_FirstName=Ann", "--set", "fld_LastName=Quill",
                                   "--set2", "fld_FirstName=Bo", "--set2", "fld_LastName=Quill", "--set2",
                                   "fld_121=40000"});
        const QByteArray onDisk = tabtest::bytesOf(file);
        Form_Return* tab = open(file);
        ASSERT_TRUE(tab);
        ReturnFileData* data = tab->ReturnData();
        DependantInfoStruct* shared = person(tab, kPersonTaxpayer)->GetDepInfo();
        selectPerson(tab, kPersonSpouse);
        whenModalOpens<DlgDeCoupleReturn>([&](DlgDeCoupleReturn* dialog) {
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("De-Couple Tax Return"));
            auto* names = shelltest::child<QComboBox>(dialog, QStringLiteral("comboBox"));
            EXPECT_EQ(names->count(), 2);
            EXPECT_EQ(names->itemText(0), QStringLiteral("Ann Quill"));
            EXPECT_EQ(names->itemText(1), QStringLiteral("Bo Quill"));
            EXPECT_EQ(names->currentIndex(), 0);
            names->setCurrentIndex(c.chosen);
            shelltest::child<QDialogButtonBox>(dialog, QStringLiteral("buttonBox"))
                ->button(QDialogButtonBox::Ok)
                ->click();
        });
        action("actionDe_Couple_Return_1to2")->trigger();
        EXPECT_FALSE(data->IsCoupled());
        EXPECT_EQ(data->GetCurrentIndex(), ReturnFileData::kPerson1);
        CString name;
        person(tab, kPersonTaxpayer)->GetInfoText(17, name);
        EXPECT_EQ(QString(name), QString::fromLatin1(c.kept));
        EXPECT_FALSE(person(tab, kPersonTaxpayer)->IsCoupledReturn());
        EXPECT_DOUBLE_EQ(person(tab, kPersonTaxpayer)->GetT1()->fld_150.value, c.income);
        // The slot of person 2 holds an empty person that shares the return's dependants.
        EXPECT_TRUE(person(tab, kPersonSpouse)->forms().empty());
        EXPECT_EQ(person(tab, kPersonSpouse)->GetDepInfo(), shared);
        EXPECT_EQ(person(tab, kPersonTaxpayer)->GetDepInfo(), shared);
        // The tab shows the kept person's T1 and has no file: saving asks for one.
        EXPECT_EQ(tab->ShownForm(), person(tab, kPersonTaxpayer)->GetT1());
        EXPECT_FALSE(tab->HasFile());
        EXPECT_TRUE(tab->ShowAction()->text().endsWith(QStringLiteral("Untitled (unsaved)")));
        EXPECT_EQ(shelltest::child<QComboBox>(tab, QStringLiteral("comboBox"))->count(), 1);
        EXPECT_EQ(tabtest::bytesOf(file), onDisk);
        freshWindow();
    }
}

TEST_F(ReturnTools, DecouplingCancelledOrOfASingleReturnChangesNothing)
{
    const QString file = make(QStringLiteral("single.r25"), {"--juris", "14"});
    Form_Return* tab = open(file);
    ASSERT_TRUE(tab);
    // A single return: nothing is asked, nothing is said.
    TestMessages::clear();
    EXPECT_EQ(tab->DeCoupleReturn(), 0);
    EXPECT_TRUE(seenTexts().isEmpty());
    EXPECT_TRUE(tab->HasFile());
    freshWindow();

    tab = open(ontarioCouple(QStringLiteral("couple.r25")));
    ASSERT_TRUE(tab);
    whenModalOpens<DlgDeCoupleReturn>([](DlgDeCoupleReturn* dialog) {
        shelltest::child<QComboBox>(dialog, QStringLiteral("comboBox"))->setCurrentIndex(1);
        shelltest::child<QDialogButtonBox>(dialog, QStringLiteral("buttonBox"))
            ->button(QDialogButtonBox::Cancel)
            ->click();
    });
    EXPECT_EQ(tab->DeCoupleReturn(), 0);
    EXPECT_TRUE(tab->ReturnData()->IsCoupled());
    EXPECT_TRUE(tab->HasFile());
    EXPECT_FALSE(tab->IsChanged());
    EXPECT_EQ(tab->ShownForm(), person(tab, kPersonTaxpayer)->GetT1());
}

// ---- Validation ----------------------------------------------------------------------------------

TEST_F(ReturnTools, ValidationShowsEachPersonsMessagesTheShownPersonFirst)
{
    // Neither person has an address: both T1 forms have messages.
    Form_Return* tab = open(ontarioCouple(QStringLiteral("validate.r25")));
    ASSERT_TRUE(tab);
    selectPerson(tab, kPersonSpouse);
    QStringList titles, firstLines;
    QSize size;
    whenModalOpens<DlgValidationMsgs>([&](DlgValidationMsgs* dialog) {
        auto* tabs = shelltest::child<QTabWidget>(dialog, QStringLiteral("tabPeople"));
        for (int i = 0; i < tabs->count(); ++i)
            titles << tabs->tabText(i);
        auto* list = qobject_cast<QListWidget*>(qobject_cast<QScrollArea*>(tabs->widget(0))->widget());
        for (int i = 0; list && i < 2; ++i)
            firstLines << list->item(i)->text();
        size = dialog->size();
        dialog->accept();
    });
    TestMessages::clear();
    action("actionValidate_Return")->trigger();
    EXPECT_TRUE(seenTexts().isEmpty());
    EXPECT_EQ(titles, (QStringList{"Bo Quill", "Ann Quill"}));
    ASSERT_EQ(firstLines.size(), 2);
    EXPECT_EQ(firstLines[0], QStringLiteral("------- Tax Forms -------"));
    EXPECT_TRUE(firstLines[1].startsWith(QStringLiteral("[T1 General] - "))) << firstLines[1].toStdString();
    EXPECT_EQ(size, QSize(750, 650));
    // Validating changes nothing.
    EXPECT_FALSE(tab->IsChanged());
}

TEST_F(ReturnTools, ValidationAsksBeforeShowingErrorsWhenToldTo)
{
    Form_Return* tab = open(make(QStringLiteral("single.r25"), {"--juris", "14", "--set", "fld_FirstName=Ann"}));
    ASSERT_TRUE(tab);
    const QString question = QStringLiteral("This return contains validation errors. Do you want to view the "
                                            "validation errors?");
    // No: nothing shown.
    TestMessages::clear();
    TestMessages::queueAnswer(false);
    EXPECT_GT(tab->ValidateReturn(true, true, 0), 0);
    EXPECT_EQ(seenTexts(), QStringList{question});
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // Yes: one tab for the single taxpayer.
    int tabs = 0;
    whenModalOpens<DlgValidationMsgs>([&](DlgValidationMsgs* dialog) {
        tabs = shelltest::child<QTabWidget>(dialog, QStringLiteral("tabPeople"))->count();
        dialog->reject();
    });
    TestMessages::clear();
    TestMessages::queueAnswer(true);
    EXPECT_GT(tab->ValidateReturn(true, true, 0), 0);
    EXPECT_EQ(seenTexts(), QStringList{question});
    EXPECT_EQ(tabs, 1);
}

// ---- Prior-year import options ---------------------------------------------------------------------

TEST_F(ReturnTools, ThePriorYearImportAsksItsOptionsAndCancelOpensNothing)
{
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("2024"))));
    const QString prior = make(QStringLiteral("2024/ann.r24"), {"--juris", "14", "--set", "fld_FirstName=Ann"});
    bool defaultsShown = false;
    whenModalOpens<DlgImportOption_Info>([&](DlgImportOption_Info* dialog) {
        // Notes kept, nothing else: the import's defaults.
        defaultsShown = shelltest::child<QCheckBox>(dialog, QStringLiteral("fld_KeepNotes"))->isChecked()
                        && !shelltest::child<QCheckBox>(dialog, QStringLiteral("fld_KeepForms"))->isChecked()
                        && shelltest::child<QRadioButton>(dialog, QStringLiteral("fld_iCopyData_0"))->isChecked();
        shelltest::child<QPushButton>(dialog, QStringLiteral("btnCancel"))->click();
    });
    EXPECT_EQ(window->ImportPriorYearFile(prior), 1);
    EXPECT_TRUE(defaultsShown);
    EXPECT_EQ(window->OpenReturns(), 0);

    // Made coupled on the way in: the return opens with the taxpayer's spouse as person 2.
    whenModalOpens<DlgImportOption_Info>([](DlgImportOption_Info* dialog) {
        shelltest::child<QCheckBox>(dialog, QStringLiteral("fld_bMakeCoupled"))->setChecked(true);
        shelltest::child<QPushButton>(dialog, QStringLiteral("btnImport"))->click();
    });
    ASSERT_EQ(window->ImportPriorYearFile(prior), 0);
    ASSERT_TRUE(currentTab());
    EXPECT_TRUE(currentTab()->ReturnData()->IsCoupled());
}

TEST_F(ReturnTools, TheShareablePageNamesTheTwoSpousesWhenShown)
{
    Form_Return* tab = open(ontarioCouple(QStringLiteral("share.r25")));
    ASSERT_TRUE(tab);
    DataShareAmtDlg amounts;
    WizardBase wizard(tab, QStringLiteral("Identify Shareable Amounts"));
    auto* page = new ShareAmtDlg_tab1(&amounts, tab->ReturnData(), &wizard);
    wizard.addPage(page);
    wizard.initUI(930, 540);
    wizard.show();
    EXPECT_EQ(shelltest::child<QLabel>(page, QStringLiteral("FullName1"))->text(), QStringLiteral("Ann Quill"));
    EXPECT_EQ(shelltest::child<QLabel>(page, QStringLiteral("FullName2"))->text(), QStringLiteral("Bo Quill"));
    wizard.hide();
}
