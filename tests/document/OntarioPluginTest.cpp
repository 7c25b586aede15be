// The real Ontario plug-in as the program uses it: built beside the program, loaded by the
// province set, and driving the Ontario tax of a coupled return.
#include "CProvincialTaxManager.h"
#include "CTaxData_Form.h"
#include "DocumentTestSupport.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"
#include "ValidationGroup.h"
#include <QCoreApplication>
#include <QLibrary>
#include <QProcess>
#include <QStandardPaths>
#include <cmath>

namespace {
constexpr double kCents = 1e-6;

// The suite's executable sits in the build's bin folder, beside the program and its plug-ins.
QString programFolder() { return QCoreApplication::applicationDirPath(); }
QString ontarioPluginPath() { return programFolder() + QStringLiteral("/libprov09.so"); }

class OntarioPlugin : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        CMultiProvsTaxMgr::SetPluginFolder(programFolder());
    }

    // Whether the whole-return calculation ran: it totals the income lines.
    static bool calculated(const TaxData_T1New& t1) { return std::fabs(t1.fld_150.value) >= formkit::kMinAmount; }

    static bool hasMessage(const std::list<ValidationGroup>& groups, const char* text)
    {
        for (const ValidationGroup& g : groups)
            for (const CString& m : g.messages)
                if (m == text)
                    return true;
        return false;
    }

    DependantInfoStruct m_deps;
};
} // namespace

TEST_F(OntarioPlugin, SitsBesideTheProgramAndExportsItsFactory)
{
    ASSERT_TRUE(QFile::exists(ontarioPluginPath())) << ontarioPluginPath().toStdString();
    QLibrary library(ontarioPluginPath());
    ASSERT_TRUE(library.load()) << library.errorString().toStdString();
    auto factory = reinterpret_cast<GetTaxManagerFunc>(library.resolve("GetTaxManager"));
    ASSERT_TRUE(factory);
    CProvincialTaxManager* manager = factory();
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->getProvince(), PROV_ON);
    delete manager;
    // The module class is exported as well.
    EXPECT_TRUE(library.resolve("_ZN12Prov09ModuleC1Ev"));
    library.unload();

    // The dynamic symbol table names the factory with C linkage.
    const QString nm = QStandardPaths::findExecutable(QStringLiteral("nm"));
    if (!nm.isEmpty()) {
        QProcess process;
        process.start(nm, {QStringLiteral("-D"), QStringLiteral("--defined-only"), ontarioPluginPath()});
        ASSERT_TRUE(process.waitForFinished(30000));
        const QString symbols = QString::fromLatin1(process.readAllStandardOutput());
        EXPECT_TRUE(symbols.contains(QStringLiteral(" T GetTaxManager\n"))) << symbols.left(2000).toStdString();
    }
}

TEST_F(OntarioPlugin, LoadsThroughTheProvinceSetAndMakesTheOntarioForms)
{
    CMultiProvsTaxMgr set(1, &m_deps);
    CProvincialTaxManager* manager = set.LoadProvince(PROV_ON, false);
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->getProvince(), PROV_ON);
    EXPECT_EQ(manager->getDepInfo(), &m_deps);
    std::list<double> thresholds;
    set.GetIncomeThresholds(thresholds);
    EXPECT_EQ(thresholds, (std::list<double>{52886.0, 105775.0, 150000.0, 220000.0}));

    // An Ontario form goes to the Ontario plug-in, which also frees it.
    for (ENUMTYPE_FORM id : {FORM_ON_Tax, FORM_ON_BEN, FORM_ON428_A, FORM_ON_Sch2}) {
        CTaxData_Form* form = set.NewFormData(id, true);
        ASSERT_TRUE(form) << id;
        EXPECT_EQ(form->typeId(), int(id));
        EXPECT_TRUE(set.FreeFormData(form, true));
    }
    EXPECT_EQ(set.FindRelatedForm1(ENUMTYPE_FORM(13)), FORM_ON479_A);
    EXPECT_TRUE(set.UnloadAll());
    EXPECT_TRUE(TestMessages::seen().empty());
}

TEST_F(OntarioPlugin, CoupledReturnPutsTheSpousesOntarioTaxOnLine42800)
{
    // The taxpayer is a non-resident (code 14); the spouse lives in Ontario, aged 40, with
    // 60000 of interest and nothing else.
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14, PROV_ON);
    IndividualTaxData* taxpayer = data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    IndividualTaxData* spouse = data->GetTaxDataByIndex(ReturnFileData::kPerson2);
    ASSERT_TRUE(taxpayer && spouse);
    ASSERT_TRUE(spouse->m_TaxMgr.GetManager(PROV_ON));
    TaxData_T1New* t1 = spouse->GetT1();
    ASSERT_TRUE(t1);
    t1->fld_DOB = QDate(1985, 6, 1);
    t1->fld_121 = 60000.0;
    // The taxpayer's own income keeps the spouse amount out of the Ontario credits.
    taxpayer->GetT1()->fld_121 = 30000.0;
    // The new return holds ON428 without its being added.
    CTaxData_Form* on428 = spouse->GetTaxForm(FORM_ON_Tax, 0, false);
    ASSERT_TRUE(on428);
    EXPECT_STREQ(on428->metaObject()->className(), "TaxData_ON_Tax");

    data->Calculate(-1, nullptr);
    ASSERT_TRUE(calculated(*t1)) << "the calculation did not run";

    // Ontario tax on 60000: 2670.74 + (60000 - 52886) x 9.15 % = 3321.671; less the basic
    // personal amount's credit 12747 x 5.05 % = 643.7235: 2677.9475. No surtax (below 5710), no
    // tax reduction (588 is less), no LIFT without employment income, health premium 600
    // (60000 lies in 48600 to 72000): 3277.9475. The non-resident taxpayer has no Ontario tax.
    EXPECT_DOUBLE_EQ(t1->fld_260, 60000.0);
    EXPECT_NEAR(t1->fld_428, 3277.9475, kCents);
    EXPECT_DOUBLE_EQ(taxpayer->GetT1()->fld_428, 0.0);
    ASSERT_TRUE(spouse->GetSummary());
    EXPECT_DOUBLE_EQ(spouse->GetSummary()->fld_5804, 12747.0);
    EXPECT_NEAR(spouse->GetSummary()->fld_6150, 643.7235, kCents);

    // A second calculation gives the same line.
    data->Calculate(-1, nullptr);
    EXPECT_NEAR(t1->fld_428, 3277.9475, kCents);

    // Without ON428 the next calculation neither fails nor keeps the old tax.
    spouse->DeleteForm(on428, true, false);
    EXPECT_FALSE(spouse->HasForm(FORM_ON_Tax));
    data->Calculate(-1, nullptr);
    EXPECT_DOUBLE_EQ(t1->fld_428, 0.0);
    EXPECT_DOUBLE_EQ(spouse->GetSummary()->fld_5804, 0.0);
    EXPECT_DOUBLE_EQ(spouse->GetSummary()->fld_6150, 0.0);
}

TEST_F(OntarioPlugin, TheOntarioSpousesChecksAppearInTheSpousesValidation)
{
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14, PROV_ON);
    IndividualTaxData* spouse = data->GetTaxDataByIndex(ReturnFileData::kPerson2);
    ASSERT_TRUE(spouse);
    spouse->GetT1()->fld_DOB = QDate(1985, 6, 1);
    CTaxData_Form* on428 = spouse->GetTaxForm(FORM_ON_Tax, 0, false);
    ASSERT_TRUE(on428);
    auto* foodDonation = dynamic_cast<CFloatField*>(on428->findField("fld_62150"));
    ASSERT_TRUE(foodDonation);
    *foodDonation = 100.0;
    data->Calculate(-1, nullptr);

    const char* confirm = "Please confirm field 62150 of ON-Tax form is a qualified food donation for the tax year.";
    std::list<ValidationGroup> groups;
    QString name;
    data->ValidatePerson(0, groups, name, true);
    EXPECT_TRUE(hasMessage(groups, confirm));
    // The non-resident taxpayer has no Ontario manager and no Ontario message.
    groups.clear();
    data->ValidatePerson(0, groups, name, false);
    EXPECT_FALSE(hasMessage(groups, confirm));
}

TEST_F(OntarioPlugin, TwoOntarioSpousesCannotBothApplyForThePropertyTaxCredit)
{
    // Each person's province set loads its own Ontario manager from the plug-in.
    CMultiProvsTaxMgr mine(0, &m_deps);
    CMultiProvsTaxMgr theirs(0, &m_deps);
    ASSERT_TRUE(mine.LoadProvince(PROV_ON, false));
    ASSERT_TRUE(theirs.LoadProvince(PROV_ON, false));
    const char* text =
        "You and your spouse or common-law partner can NOT claim property tax credit on form ON-BEN at the same time.";

    std::vector<CTaxData_Form*> benefits;
    for (CMultiProvsTaxMgr* set : {&mine, &theirs}) {
        CTaxData_Form* ben = set->NewFormData(FORM_ON_BEN, true);
        ASSERT_TRUE(ben);
        auto* apply = dynamic_cast<CBoolField*>(ben->findField("fld_OEPTC_apply"));
        ASSERT_TRUE(apply);
        *apply = true;
        benefits.push_back(ben);
    }
    std::list<CString> messages;
    mine.GetFirstManager()->ValidateWithCoupled(messages, theirs.GetFirstManager());
    EXPECT_EQ(messages, std::list<CString>{text});

    // Involuntarily separated, each spouse keeps a home of their own.
    for (CTaxData_Form* ben : benefits)
        *dynamic_cast<CBoolField*>(ben->findField("fld_6108")) = true;
    messages.clear();
    mine.GetFirstManager()->ValidateWithCoupled(messages, theirs.GetFirstManager());
    EXPECT_TRUE(messages.empty());

    EXPECT_TRUE(mine.FreeFormData(benefits[0], true));
    EXPECT_TRUE(theirs.FreeFormData(benefits[1], true));
}
