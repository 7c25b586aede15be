#include "NewReturnWizard.h"
#include "NewReturnBasic_Spouse.h"
#include "Form_Return.h"
#include "TabWndApp.h"
#include <QDebug>
#include "CMultiProvsTaxMgr.h"
#include "FormkitTypes.h"
#include "IndividualTaxData.h"
#include "MainWindowTestSupport.h"
#include "ReturnFileData.h"
#include "StyledDateEdit.h"
#include "TaxData_T1159.h"
#include "TaxDataFactory.h"
#include "CTaxData_Form.h"
#include "TaxData_T1New.h"
#include "TestMessages.h"
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <algorithm>
#include <list>
#include <stdexcept>
#include <vector>

namespace {

constexpr int kMarried = 0;
constexpr int kCommonLaw = 1;
constexpr int kWidowed = 2;
constexpr int kDivorced = 3;
constexpr int kSeparated = 4;
constexpr int kSingle = 5;
constexpr int kNoStatus = -1;

// Form ids of the return.
constexpr int kT1 = 1;
constexpr int kSch2 = 3;
constexpr int kT1159 = 161;
constexpr int kOntarioSch2 = 26;
constexpr int kOntarioSch11 = 27;
constexpr int kSch15 = 205;

// The optional forms, by the box that asks for each.
struct OptionForm {
    const char* box;
    int form;
};
const OptionForm kOptionForms[] = {{"fld_bSch3", 4},   {"fld_bSch4", 210},  {"fld_bSch6", 119},
                                   {"fld_bSch7", 7},   {"fld_bSch9", 9},    {"fld_bSch11", 11},
                                   {"fld_bSch15", kSch15}, {"fld_bT776", 12}, {"fld_bT2125", 125}};

// Whether the program holds the form's class yet; a ticked box adds the forms it can make.
bool programMakes(int type)
{
    std::unique_ptr<CTaxData_Form> form(CreateTaxFormData(unsigned(type)));
    return form != nullptr;
}

// Drives the wizard as a user would, without running it modally.
struct WizardDriver {
    NewReturnWizard wizard{nullptr};

    WizardDriver() { wizard.restart(); }

    template <class T> T* widget(const QString& name)
    {
        T* found = wizard.findChild<T*>(name);
        if (!found)
            throw std::runtime_error("no widget named " + name.toStdString());
        return found;
    }
    void type(const char* name, const QString& text)
    {
        auto* e = widget<QLineEdit>(name);
        e->setText(text);
        e->setModified(true);
        emit e->editingFinished();
    }
    void choose(const char* name, int code)
    {
        auto* cb = widget<QComboBox>(name);
        cb->setCurrentIndex(cb->findData(code));
    }
    void status(int status)
    {
        if (status >= 0)
            widget<QRadioButton>(QStringLiteral("fld_MaritalStatus_%1").arg(status))->click();
    }
    void tick(const char* name, bool on = true) { widget<QCheckBox>(name)->setChecked(on); }
    void date(const char* name, const QDate& d) { widget<StyledDateEdit>(name)->setDate(d); }
    QList<int> codesOf(const char* name)
    {
        QList<int> codes;
        auto* cb = widget<QComboBox>(name);
        for (int i = 0; i < cb->count(); ++i)
            codes << cb->itemData(i).toInt();
        return codes;
    }

    int next()
    {
        wizard.next();
        return wizard.currentId();
    }
    int back()
    {
        wizard.back();
        return wizard.currentId();
    }
    // Fills the taxpayer page; status -1 leaves the status unanswered.
    void taxpayer(const QString& last, int juris, int status)
    {
        type("fld_FirstName", QStringLiteral("Ada"));
        type("fld_LastName", last);
        if (juris != 0)
            choose("fld_TaxPronv", juris);
        this->status(status);
    }
    void spouse(const QString& first, const QString& last)
    {
        type("fld_FirstNameSpouse", first);
        type("fld_LastNameSpouse", last);
    }
    // Presses Finish on the page shown; the return the wizard then makes.
    std::unique_ptr<ReturnFileData> finish()
    {
        wizard.button(QWizard::FinishButton)->click();
        if (wizard.result() != QDialog::Accepted)
            return nullptr;
        return wizard.CreateReturn();
    }
};

class NewReturnWizardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestMessages::install();
        TestMessages::clear();
        // The program's folder holds the province plug-ins, beside this suite.
        CMultiProvsTaxMgr::SetPluginFolder(QCoreApplication::applicationDirPath());
    }
    void TearDown() override
    {
        CMultiProvsTaxMgr::SetPluginFolder(QString());
        TestMessages::clear();
    }
};

IndividualTaxData* person1(const ReturnFileData& data) { return data.GetTaxDataByIndex(ReturnFileData::kPerson1); }
IndividualTaxData* person2(const ReturnFileData& data) { return data.GetTaxDataByIndex(ReturnFileData::kPerson2); }

std::list<int> loadedProvinces(ReturnFileData& data, int person)
{
    data.SetCurrentIndex(person);
    std::list<int> codes;
    data.GetLoadedProvinces(codes);
    data.SetCurrentIndex(ReturnFileData::kPerson1);
    return codes;
}

// ---- The taxpayer page -----------------------------------------------------------------------------

TEST_F(NewReturnWizardTest, StartsOnTheTaxpayerPageWithNothingChosen)
{
    WizardDriver d;
    EXPECT_EQ(d.wizard.windowTitle(), QStringLiteral("Create a new tax return"));
    EXPECT_EQ(d.wizard.pageIds(), (QList<int>{0, 1, 2}));
    EXPECT_EQ(d.wizard.currentId(), NewReturnWizard::kTaxpayerPage);
    // The jurisdictions are listed with none chosen, and listing them chose nothing.
    EXPECT_EQ(d.codesOf("fld_TaxPronv"), (QList<int>{PROV_NR14, PROV_NR15, PROV_NR16}));
    EXPECT_EQ(d.widget<QComboBox>("fld_TaxPronv")->currentIndex(), -1);
    EXPECT_EQ(d.wizard.Answers().fld_TaxPronv.value, 0);
    EXPECT_EQ(d.wizard.Answers().fld_MaritalStatus.value, kNoStatus);
    EXPECT_EQ(d.widget<StyledDateEdit>("fld_dob")->nullableDate(), QDate(1980, 1, 1));
    EXPECT_EQ(d.widget<StyledDateEdit>("fld_dob")->displayFormat(), QStringLiteral("yyyy/MM/dd"));
}

TEST_F(NewReturnWizardTest, TaxpayerPageRefusesToGoOnWithoutLastNameOrJurisdictionAndSaysWhatIsMissing)
{
    struct Case {
        const char* name;
        QString last;
        int juris;
        QString said;
        const char* focused;
    };
    const Case cases[] = {
        {"blank last name", QString(), PROV_NR14, QStringLiteral("Still needed before going on: last name."),
         "fld_LastName"},
        {"last name of blanks", QStringLiteral("   "), PROV_NR16,
         QStringLiteral("Still needed before going on: last name."), "fld_LastName"},
        {"no jurisdiction chosen", QStringLiteral("Quill"), 0,
         QStringLiteral("Still needed before going on: jurisdiction (tax province)."), "fld_TaxPronv"},
        {"neither", QString(), 0,
         QStringLiteral("Still needed before going on: last name, jurisdiction (tax province)."), "fld_LastName"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WizardDriver d;
        d.wizard.show();
        QApplication::setActiveWindow(&d.wizard);
        d.taxpayer(c.last, c.juris, kSingle);
        EXPECT_EQ(d.next(), NewReturnWizard::kTaxpayerPage);
        // Said on the page itself, without a box to close.
        EXPECT_EQ(d.widget<QLabel>("lblMissing")->text(), c.said);
        EXPECT_TRUE(d.widget<QLabel>("lblMissing")->isVisible());
        EXPECT_TRUE(TestMessages::seen().empty());
        EXPECT_EQ(QApplication::focusWidget(), d.widget<QWidget>(c.focused));

        // Once completed, Next goes on.
        d.type("fld_LastName", QStringLiteral("Quill"));
        d.choose("fld_TaxPronv", PROV_NR14);
        EXPECT_EQ(d.next(), NewReturnWizard::kFormsPage);
        EXPECT_EQ(d.back(), NewReturnWizard::kTaxpayerPage);
        EXPECT_TRUE(d.widget<QLabel>("lblMissing")->text().isEmpty());
    }
}

TEST_F(NewReturnWizardTest, OnlyMarriedAndCommonLawTaxpayersSeeTheSpousePage)
{
    struct Case {
        int status;
        int expectedPage;
    };
    const Case cases[] = {
        {kMarried, NewReturnWizard::kSpousePage},   {kCommonLaw, NewReturnWizard::kSpousePage},
        {kWidowed, NewReturnWizard::kFormsPage},    {kDivorced, NewReturnWizard::kFormsPage},
        {kSeparated, NewReturnWizard::kFormsPage},  {kSingle, NewReturnWizard::kFormsPage},
        {kNoStatus, NewReturnWizard::kFormsPage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        WizardDriver d;
        // An empty first name and social insurance number do not hold the taxpayer back.
        d.type("fld_LastName", QStringLiteral("Quill"));
        d.choose("fld_TaxPronv", PROV_NR14);
        d.status(c.status);
        EXPECT_EQ(d.wizard.Answers().fld_MaritalStatus.value, c.status);
        EXPECT_EQ(d.next(), c.expectedPage);
        EXPECT_EQ(d.back(), NewReturnWizard::kTaxpayerPage);
    }
}

TEST_F(NewReturnWizardTest, ChangingTheStatusOnTheWayBackChangesTheRoute)
{
    WizardDriver d;
    d.taxpayer(QStringLiteral("Quill"), PROV_NR14, kMarried);
    ASSERT_EQ(d.next(), NewReturnWizard::kSpousePage);
    d.spouse(QStringLiteral("Bo"), QStringLiteral("Quill"));
    ASSERT_EQ(d.next(), NewReturnWizard::kFormsPage);
    EXPECT_EQ(d.back(), NewReturnWizard::kSpousePage);
    EXPECT_EQ(d.back(), NewReturnWizard::kTaxpayerPage);
    d.status(kSingle);
    EXPECT_EQ(d.next(), NewReturnWizard::kFormsPage);

    // What was typed for the spouse before stays out of a single taxpayer's return.
    std::unique_ptr<ReturnFileData> data = d.finish();
    ASSERT_TRUE(data);
    const TaxData_T1New* t1 = person1(*data)->GetT1();
    ASSERT_TRUE(t1);
    EXPECT_TRUE(t1->fld_FirstNameOfSpouse.value.IsEmpty());
    EXPECT_TRUE(t1->fld_LastNameOfSpouse.value.IsEmpty());
    EXPECT_FALSE(person1(*data)->HasForm(kSch2));
}

// ---- The spouse page -------------------------------------------------------------------------------

TEST_F(NewReturnWizardTest, SpousePageStartsFromTheTaxpayersJurisdiction)
{
    WizardDriver d;
    d.taxpayer(QStringLiteral("Quill"), PROV_NR16, kCommonLaw);
    ASSERT_EQ(d.next(), NewReturnWizard::kSpousePage);
    EXPECT_EQ(d.wizard.Answers().fld_TaxPronvSpouse.value, PROV_NR16);
    EXPECT_TRUE(d.widget<QCheckBox>("fld_SpouseNonResident")->isChecked());
    EXPECT_EQ(d.codesOf("fld_TaxPronvSpouse"), (QList<int>{PROV_NR14, PROV_NR15, PROV_NR16}));
    EXPECT_EQ(d.widget<QComboBox>("fld_TaxPronvSpouse")->currentData().toInt(), PROV_NR16);
    // No date is made up for the spouse.
    EXPECT_TRUE(d.widget<StyledDateEdit>("fld_dobSpouse")->isBlank());

    // A spouse living in Canada chooses among the provinces and territories.
    d.tick("fld_SpouseNonResident", false);
    EXPECT_EQ(d.codesOf("fld_TaxPronvSpouse").size(), 13);
    EXPECT_EQ(d.codesOf("fld_TaxPronvSpouse").front(), PROV_AB);
    EXPECT_EQ(d.wizard.Answers().fld_TaxPronvSpouse.value, 0);
    EXPECT_EQ(d.widget<QComboBox>("fld_TaxPronvSpouse")->currentIndex(), -1);
    d.choose("fld_TaxPronvSpouse", 9);
    EXPECT_EQ(d.wizard.Answers().fld_TaxPronvSpouse.value, 9);

    // Going back to correct the taxpayer keeps the spouse's own choice.
    d.spouse(QStringLiteral("Bo"), QStringLiteral("Quill"));
    ASSERT_EQ(d.back(), NewReturnWizard::kTaxpayerPage);
    d.choose("fld_TaxPronv", PROV_NR14);
    ASSERT_EQ(d.next(), NewReturnWizard::kSpousePage);
    EXPECT_EQ(d.wizard.Answers().fld_TaxPronvSpouse.value, 9);
    EXPECT_FALSE(d.widget<QCheckBox>("fld_SpouseNonResident")->isChecked());
    EXPECT_EQ(d.widget<QComboBox>("fld_TaxPronvSpouse")->currentData().toInt(), 9);
}

TEST_F(NewReturnWizardTest, SpousePageRefusesToGoOnWithoutNamesOrJurisdictionAndSaysWhatIsMissing)
{
    struct Case {
        const char* name;
        QString first;
        QString last;
        bool dropJurisdiction;
        int expectedPage;
        QString said;
    };
    const Case cases[] = {
        {"blank first name", QString(), QStringLiteral("Quill"), false, NewReturnWizard::kSpousePage,
         QStringLiteral("Still needed before going on: spouse's first name.")},
        {"last name of blanks", QStringLiteral("Bo"), QStringLiteral("  "), false, NewReturnWizard::kSpousePage,
         QStringLiteral("Still needed before going on: spouse's last name.")},
        {"no jurisdiction", QStringLiteral("Bo"), QStringLiteral("Quill"), true, NewReturnWizard::kSpousePage,
         QStringLiteral("Still needed before going on: spouse's jurisdiction (tax province).")},
        {"nothing", QString(), QString(), true, NewReturnWizard::kSpousePage,
         QStringLiteral("Still needed before going on: spouse's first name, spouse's last name, spouse's "
                        "jurisdiction (tax province).")},
        {"all given", QStringLiteral("Bo"), QStringLiteral("Quill"), false, NewReturnWizard::kFormsPage, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WizardDriver d;
        d.taxpayer(QStringLiteral("Quill"), PROV_NR14, kMarried);
        ASSERT_EQ(d.next(), NewReturnWizard::kSpousePage);
        d.spouse(c.first, c.last);
        if (c.dropJurisdiction)
            d.tick("fld_SpouseNonResident", false);
        EXPECT_EQ(d.next(), c.expectedPage);
        EXPECT_EQ(d.wizard.SpousePage()->findChild<QLabel*>(QStringLiteral("lblMissing"))->text(), c.said);
        EXPECT_TRUE(TestMessages::seen().empty());
    }
}

TEST_F(NewReturnWizardTest, SectionTwoSixteenReturnCannotBeCoupled)
{
    WizardDriver d;
    d.taxpayer(QStringLiteral("Quill"), PROV_NR14, kMarried);
    ASSERT_EQ(d.next(), NewReturnWizard::kSpousePage);
    EXPECT_TRUE(d.widget<QCheckBox>("fld_Coupled")->isEnabled());
    d.tick("fld_Coupled");
    d.choose("fld_TaxPronvSpouse", PROV_NR15);
    EXPECT_FALSE(d.widget<QCheckBox>("fld_Coupled")->isEnabled());
    EXPECT_FALSE(d.widget<QCheckBox>("fld_Coupled")->isChecked());
    EXPECT_FALSE(d.wizard.Answers().fld_Coupled.isChecked());
}

// ---- The optional-forms page -------------------------------------------------------------------------

TEST_F(NewReturnWizardTest, OnlyBoxesOfFormsTheProgramMakesCanBeTicked)
{
    WizardDriver d;
    d.taxpayer(QStringLiteral("Quill"), PROV_NR14, kSingle);
    ASSERT_EQ(d.next(), NewReturnWizard::kFormsPage);
    for (const OptionForm& o : kOptionForms) {
        auto* box = d.widget<QCheckBox>(o.box);
        EXPECT_FALSE(box->isChecked()) << o.box;
        EXPECT_EQ(box->isEnabled(), programMakes(o.form)) << o.box;
    }
    EXPECT_TRUE(d.widget<QCheckBox>("fld_bSch15")->isEnabled());
    // Back and forth keeps what was ticked.
    d.tick("fld_bSch15");
    ASSERT_EQ(d.back(), NewReturnWizard::kTaxpayerPage);
    ASSERT_EQ(d.next(), NewReturnWizard::kFormsPage);
    EXPECT_TRUE(d.widget<QCheckBox>("fld_bSch15")->isChecked());
}

// ---- Finishing -------------------------------------------------------------------------------------

struct SpouseAnswers {
    bool given = false;
    bool nonResident = true;
    int juris = 0;
    bool coupled = false;
};

struct FinishCase {
    const char* name;
    int juris;
    int status;
    SpouseAnswers spouse;
    std::vector<const char*> boxes;
    std::vector<int> present;  // person 1, besides the optional forms
    std::vector<int> absent;   // person 1
    bool coupled;
    std::vector<int> spousePresent;  // person 2 of a coupled return
};

TEST_F(NewReturnWizardTest, FinishingMakesTheReturnTheAnswersAskFor)
{
    ASSERT_TRUE(programMakes(kSch15));
    std::vector<const char*> allBoxes;
    for (const OptionForm& o : kOptionForms)
        allBoxes.push_back(o.box);

    const FinishCase cases[] = {
        {"single, no box ticked", PROV_NR14, kSingle, {}, {}, {kT1}, {kSch2, kT1159}, false, {}},
        {"no status chosen", PROV_NR16, kNoStatus, {}, {}, {kT1}, {kSch2, kT1159}, false, {}},
        {"every box ticked", PROV_NR14, kSingle, {}, allBoxes, {kT1}, {kSch2, kOntarioSch11, kT1159}, false, {}},
        {"section 216 with donations and FHSA", PROV_NR15, kDivorced, {}, {"fld_bSch9", "fld_bSch15"}, {kT1159},
         {kT1}, false, {}},
        {"married, spouse abroad", PROV_NR14, kMarried, {true, true, PROV_NR14, false}, {"fld_bSch11"},
         {kT1, kSch2}, {kOntarioSch2, kOntarioSch11}, false, {}},
        {"common-law, spouse in Ontario, own returns", PROV_NR16, kCommonLaw, {true, false, 9, false}, {},
         {kT1, kSch2}, {kOntarioSch2}, false, {}},
        {"married, coupled with a spouse in Ontario", PROV_NR14, kMarried, {true, false, 9, true},
         {"fld_bSch7", "fld_bSch15"}, {kT1, kSch2}, {kOntarioSch2}, true, {kT1, kSch2, kOntarioSch2}},
        // The British Columbia spouse holds BC428 and BC479 at once, with the province's Schedule 2.
        {"married, coupled with a spouse in British Columbia", PROV_NR14, kMarried, {true, false, PROV_BC, true}, {},
         {kT1, kSch2}, {}, true, {kT1, kSch2, 41, 42, 43}},
        {"common-law, coupled with a spouse abroad", PROV_NR16, kCommonLaw, {true, true, PROV_NR14, true}, {},
         {kT1, kSch2}, {}, true, {kT1, kSch2}},
    };
    for (const FinishCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestMessages::clear();
        WizardDriver d;
        d.taxpayer(QStringLiteral("Quill"), c.juris, c.status);
        if (c.spouse.given) {
            ASSERT_EQ(d.next(), NewReturnWizard::kSpousePage);
            d.spouse(QStringLiteral("Bo"), QStringLiteral("Quill"));
            d.tick("fld_SpouseNonResident", c.spouse.nonResident);
            d.choose("fld_TaxPronvSpouse", c.spouse.juris);
            d.tick("fld_Coupled", c.spouse.coupled);
        }
        ASSERT_EQ(d.next(), NewReturnWizard::kFormsPage);
        for (const char* box : c.boxes)
            d.tick(box);
        std::unique_ptr<ReturnFileData> data = d.finish();
        ASSERT_TRUE(data);
        EXPECT_TRUE(TestMessages::seen().empty());

        IndividualTaxData* me = person1(*data);
        EXPECT_EQ(me->GetProvince(), c.juris);
        if (const TaxData_T1New* t1 = me->GetT1()) {
            EXPECT_EQ(t1->fld_nMaritalStatus.value, c.status);
        }
        for (int type : c.present)
            EXPECT_TRUE(me->HasForm(type)) << "form " << type;
        for (int type : c.absent)
            EXPECT_FALSE(me->HasForm(type)) << "form " << type;
        for (const OptionForm& o : kOptionForms) {
            const bool ticked = std::find(c.boxes.begin(), c.boxes.end(), o.box) != c.boxes.end();
            EXPECT_EQ(me->HasForm(o.form), ticked && programMakes(o.form)) << o.box;
        }
        // A non-resident taxpayer needs no province plug-in.
        EXPECT_TRUE(loadedProvinces(*data, ReturnFileData::kPerson1).empty());

        EXPECT_EQ(data->IsCoupled(), c.coupled);
        if (c.coupled) {
            IndividualTaxData* spouse = person2(*data);
            EXPECT_EQ(spouse->GetProvince(), c.spouse.juris);
            for (int type : c.spousePresent)
                EXPECT_TRUE(spouse->HasForm(type)) << "spouse's form " << type;
            // The optional forms are the taxpayer's.
            EXPECT_FALSE(spouse->HasForm(kSch15));
            const std::list<int> expectedPlugins =
                c.spouse.juris <= PROV_YT ? std::list<int>{c.spouse.juris} : std::list<int>{};
            EXPECT_EQ(loadedProvinces(*data, ReturnFileData::kPerson2), expectedPlugins);
            ASSERT_TRUE(spouse->GetT1());
            EXPECT_EQ(spouse->GetT1()->fld_FirstName.value, CString("Bo"));
            EXPECT_EQ(spouse->GetT1()->fld_FirstNameOfSpouse.value, CString("Ada"));
            EXPECT_EQ(spouse->GetT1()->fld_nMaritalStatus.value, c.status);
            EXPECT_TRUE(spouse->GetT1()->fld_bSpouseNonResident.isChecked());
        }
    }
}

TEST_F(NewReturnWizardTest, TaxpayerIdentificationReachesTheReturn)
{
    WizardDriver d;
    d.type("fld_FirstName", QStringLiteral("Ada"));
    d.type("fld_LastName", QStringLiteral("Quill"));
    d.type("fld_sin", QStringLiteral("046454286"));
    d.date("fld_dob", QDate(1961, 7, 14));
    d.choose("fld_TaxPronv", PROV_NR16);
    d.status(kWidowed);
    ASSERT_EQ(d.next(), NewReturnWizard::kFormsPage);
    std::unique_ptr<ReturnFileData> data = d.finish();
    ASSERT_TRUE(data);
    const TaxData_T1New* t1 = person1(*data)->GetT1();
    ASSERT_TRUE(t1);
    EXPECT_EQ(t1->fld_FirstName.value, CString("Ada"));
    EXPECT_EQ(t1->fld_LastName.value, CString("Quill"));
    EXPECT_EQ(t1->fld_SinNum.value, CString("046454286"));
    EXPECT_EQ(t1->fld_DOB.value, QDate(1961, 7, 14));
    EXPECT_EQ(t1->fld_Province.value, CString("Non-resident (section 217)"));
    EXPECT_EQ(t1->fld_nMaritalStatus.value, kWidowed);
}

TEST_F(NewReturnWizardTest, SectionTwoSixteenIdentificationGoesToTheT1159)
{
    WizardDriver d;
    d.taxpayer(QStringLiteral("Quill"), PROV_NR15, kSingle);
    d.date("fld_dob", QDate(1970, 2, 3));
    ASSERT_EQ(d.next(), NewReturnWizard::kFormsPage);
    std::unique_ptr<ReturnFileData> data = d.finish();
    ASSERT_TRUE(data);
    const TaxData_T1159* t1159 = person1(*data)->GetT1159();
    ASSERT_TRUE(t1159);
    EXPECT_EQ(t1159->fld_LastName.value, CString("Quill"));
    EXPECT_EQ(t1159->fld_DOB.value, QDate(1970, 2, 3));
}

TEST_F(NewReturnWizardTest, SpouseIdentificationIsWhatTheUserGave)
{
    struct Case {
        const char* name;
        QString sin;
        QDate dob;
        bool nonResident;
        int juris;
    };
    const Case cases[] = {
        {"number and date given, spouse abroad", QStringLiteral("130692544"), QDate(1982, 5, 6), true, PROV_NR14},
        {"neither given, spouse in Ontario", QString(), QDate(), false, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WizardDriver d;
        d.taxpayer(QStringLiteral("Quill"), PROV_NR14, kMarried);
        ASSERT_EQ(d.next(), NewReturnWizard::kSpousePage);
        d.spouse(QStringLiteral("Bo"), QStringLiteral("Lind"));
        if (!c.sin.isEmpty())
            d.type("fld_sinSpouse", c.sin);
        if (c.dob.isValid())
            d.date("fld_dobSpouse", c.dob);
        d.tick("fld_SpouseNonResident", c.nonResident);
        d.choose("fld_TaxPronvSpouse", c.juris);
        ASSERT_EQ(d.next(), NewReturnWizard::kFormsPage);
        std::unique_ptr<ReturnFileData> data = d.finish();
        ASSERT_TRUE(data);
        EXPECT_FALSE(data->IsCoupled());
        const TaxData_T1New* t1 = person1(*data)->GetT1();
        ASSERT_TRUE(t1);
        EXPECT_EQ(t1->fld_FirstNameOfSpouse.value, CString("Bo"));
        EXPECT_EQ(t1->fld_LastNameOfSpouse.value, CString("Lind"));
        EXPECT_EQ(QString(t1->fld_SinNumOfSpouse.value), c.sin);
        EXPECT_EQ(t1->fld_DOBSpouse.value, c.dob);
        EXPECT_EQ(t1->fld_bSpouseNonResident.isChecked(), c.nonResident);
    }
}

TEST_F(NewReturnWizardTest, NewReturnSavesAndReopens)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("quill.r25"));
    {
        WizardDriver d;
        d.taxpayer(QStringLiteral("Quill"), PROV_NR14, kMarried);
        ASSERT_EQ(d.next(), NewReturnWizard::kSpousePage);
        d.spouse(QStringLiteral("Bo"), QStringLiteral("Quill"));
        d.tick("fld_SpouseNonResident", false);
        d.choose("fld_TaxPronvSpouse", 9);
        d.tick("fld_Coupled");
        ASSERT_EQ(d.next(), NewReturnWizard::kFormsPage);
        d.tick("fld_bT776");
        d.tick("fld_bSch15");
        std::unique_ptr<ReturnFileData> data = d.finish();
        ASSERT_TRUE(data);
        ASSERT_EQ(data->SaveFile(file, formkit::kEditionCode), ReturnFileData::kDone);
    }
    int error = -1;
    std::unique_ptr<ReturnFileData> again(ReadReturnFile(file, error));
    ASSERT_EQ(error, ReturnFileData::kDone);
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->IsCoupled());
    IndividualTaxData* me = person1(*again);
    EXPECT_EQ(me->GetProvince(), PROV_NR14);
    EXPECT_EQ(me->GetLastName(), CString("Quill"));
    EXPECT_EQ(me->HasForm(12), programMakes(12));
    EXPECT_TRUE(me->HasForm(kSch15));
    EXPECT_TRUE(me->HasForm(kSch2));
    EXPECT_EQ(person2(*again)->GetProvince(), 9);
    EXPECT_EQ(person2(*again)->GetFirstName(), CString("Bo"));
    EXPECT_TRUE(person2(*again)->HasForm(kOntarioSch2));
    EXPECT_TRUE(TestMessages::seen().empty());
}

// ---- The modal run ---------------------------------------------------------------------------------

TEST_F(NewReturnWizardTest, CancellingTheWizardMakesNoReturn)
{
    shelltest::whenModalOpens<NewReturnWizard>([](NewReturnWizard* w) { w->reject(); });
    EXPECT_FALSE(runNewReturnWizard(nullptr));
}

TEST_F(NewReturnWizardTest, FinishedWizardGivesTheNewReturn)
{
    shelltest::whenModalOpens<NewReturnWizard>([](NewReturnWizard* w) {
        auto* juris = w->findChild<QComboBox*>(QStringLiteral("fld_TaxPronv"));
        juris->setCurrentIndex(juris->findData(PROV_NR14));
        w->findChild<QRadioButton*>(QStringLiteral("fld_MaritalStatus_5"))->click();
        // Typed but not finished: leaving the page takes it.
        auto* last = w->findChild<QLineEdit*>(QStringLiteral("fld_LastName"));
        last->setText(QStringLiteral("Quill"));
        last->setModified(true);
        w->next();
        w->findChild<QCheckBox*>(QStringLiteral("fld_bSch15"))->setChecked(true);
        w->button(QWizard::FinishButton)->click();
        // A wizard still open here failed the test; it must not hold the suite.
        if (w->isVisible())
            w->reject();
    });
    std::unique_ptr<ReturnFileData> data = runNewReturnWizard(nullptr);
    ASSERT_TRUE(data);
    EXPECT_EQ(person1(*data)->GetLastName(), CString("Quill"));
    EXPECT_TRUE(person1(*data)->HasForm(kSch15));
    EXPECT_FALSE(data->IsCoupled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// ---- The new return in the main window ------------------------------------------------------------

TEST_F(NewReturnWizardTest, NewReturnOpensInAnUnsavedTabAndSaves)
{
    // The program's edition, as the application sets it.
    struct EditionScope {
        quint8 previous = g_nEditionCode;
        EditionScope() { g_nEditionCode = formkit::kEditionCode; }
        ~EditionScope() { g_nEditionCode = previous; }
    } edition;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    shelltest::Shell shell;
    {
        MainWindow window(*shell.context);
        shelltest::whenModalOpens<NewReturnWizard>([](NewReturnWizard* w) {
            w->findChild<QRadioButton*>(QStringLiteral("fld_MaritalStatus_5"))->click();
            auto* juris = w->findChild<QComboBox*>(QStringLiteral("fld_TaxPronv"));
            juris->setCurrentIndex(juris->findData(PROV_NR16));
            auto* last = w->findChild<QLineEdit*>(QStringLiteral("fld_LastName"));
            last->setText(QStringLiteral("Quill"));
            last->setModified(true);
            w->next();
            w->findChild<QCheckBox*>(QStringLiteral("fld_bSch15"))->setChecked(true);
            w->button(QWizard::FinishButton)->click();
            if (w->isVisible())
                w->reject();
        });
        window.actionNewReturn();

        ASSERT_EQ(window.OpenReturns(), 1);
        auto* tab = qobject_cast<Form_Return*>(window.CurrentReturnTab());
        ASSERT_TRUE(tab);
        EXPECT_FALSE(tab->HasFile());
        EXPECT_TRUE(tab->IsChanged());
        EXPECT_EQ(tab->GetDisplayName(), QStringLiteral("Untitled (unsaved)"));
        ASSERT_TRUE(tab->ReturnData());
        EXPECT_EQ(person1(*tab->ReturnData())->GetLastName(), CString("Quill"));

        const QFileInfo file(dir.filePath(QStringLiteral("quill.r25")));
        tab->SetFileInfo(&file);
        EXPECT_EQ(tab->SaveReturnFile(false), Form_Return::kSaved);
        EXPECT_FALSE(tab->IsChanged());
    }
    int error = -1;
    std::unique_ptr<ReturnFileData> again(ReadReturnFile(dir.filePath(QStringLiteral("quill.r25")), error));
    ASSERT_EQ(error, ReturnFileData::kDone);
    ASSERT_TRUE(again);
    EXPECT_EQ(person1(*again)->GetProvince(), PROV_NR16);
    EXPECT_EQ(person1(*again)->GetLastName(), CString("Quill"));
    EXPECT_TRUE(person1(*again)->HasForm(kSch15));
}

} // namespace
