// The real British Columbia plug-in as the program uses it: built beside the program, loaded
// for a spouse who lives in British Columbia, made as a user makes it (rstool new), then
// calculated, saved and read again.
#include "CProvincialTaxManager.h"
#include "CTaxData_Form.h"
#include "DocumentTestSupport.h"
#include "FormProvinces.h"
#include "FormTestSupport.h"
#include "NetfileGenObjParamStru.h"
#include "PriorYearImportOptions.h"
#include "TaxDataFactory.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"
#include "ValidationGroup.h"
#include <QCoreApplication>
#include <QLibrary>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>

namespace {
constexpr double kCents = 1e-6;
constexpr int kBC428 = 41, kBC479 = 42;
// The forms a British Columbia resident may add.
constexpr int kOptional[] = {43, 44, 50, 56, 121, 122, 143, 146, 208};

QString programFolder() { return QCoreApplication::applicationDirPath(); }
QString bcPluginPath() { return programFolder() + QStringLiteral("/libprov02.so"); }

class BritishColumbiaPlugin : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        CMultiProvsTaxMgr::SetPluginFolder(programFolder());
    }

    QString make(const QString& name, const QStringList& assignments)
    {
        const QString file = path(name);
        EXPECT_EQ(rstool(QStringList{"new"} + assignments + QStringList{"-o", file}), 0);
        return file;
    }

    std::map<QString, double> calc(const QString& file, int person, const QString& fields)
    {
        QString out;
        EXPECT_EQ(rstool({"calc", file, "--person", QString::number(person), "--print", fields}, &out), 0);
        return printedAmounts(out);
    }

    // A British Columbia spouse born 1985 with interest income X, coupled with a non-resident
    // taxpayer (code 14, deemed resident) who earns 60000.
    QString bcCouple(const QString& name, const QString& interest, const QStringList& more = {})
    {
        return make(name, QStringList{"--juris", "14", "--spouse-juris", "2", "--set", "fld_177=2", "--set",
                                      "fld_ws_101=60000", "--set2", "fld_DOB=1985-06-01", "--set2",
                                      "fld_121=" + interest}
                              + more);
    }
};
} // namespace

TEST_F(BritishColumbiaPlugin, SitsBesideTheProgramAndExportsItsFactory)
{
    ASSERT_TRUE(QFile::exists(bcPluginPath())) << bcPluginPath().toStdString();
    QLibrary library(bcPluginPath());
    ASSERT_TRUE(library.load()) << library.errorString().toStdString();
    auto factory = reinterpret_cast<GetTaxManagerFunc>(library.resolve("GetTaxManager"));
    ASSERT_TRUE(factory);
    CProvincialTaxManager* manager = factory();
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->getProvince(), PROV_BC);
    delete manager;
    EXPECT_TRUE(library.resolve("_ZN12Prov02ModuleC1Ev"));
    library.unload();

    const QString nm = QStandardPaths::findExecutable(QStringLiteral("nm"));
    ASSERT_FALSE(nm.isEmpty());
    QProcess process;
    process.start(nm, {QStringLiteral("-D"), QStringLiteral("--defined-only"), bcPluginPath()});
    ASSERT_TRUE(process.waitForFinished(30000));
    const QString symbols = QString::fromLatin1(process.readAllStandardOutput());
    EXPECT_TRUE(symbols.contains(QStringLiteral(" T GetTaxManager\n"))) << symbols.left(2000).toStdString();
}

TEST_F(BritishColumbiaPlugin, TheSpousesBritishColumbiaTaxOnLine42800)
{
    // X = 60000: 2493.52 + (60000 - 49279) x 7.7 % = 3319.037; less the basic personal
    // amount's credit 12932 x 5.06 % = 654.3592: 2664.6778. No tax reduction above 40807.
    const QString file = bcCouple(QStringLiteral("bc60.r25"), QStringLiteral("60000"));
    auto v = calc(file, 2, QStringLiteral("fld_428,fld_260,41:fld_bc_tax,41:fld_base_amount"));
    EXPECT_DOUBLE_EQ(v.at("fld_260"), 60000.0);
    EXPECT_DOUBLE_EQ(v.at("41:fld_base_amount"), 12932.0);
    EXPECT_NEAR(v.at("41:fld_bc_tax"), 2664.6778, kCents);
    EXPECT_NEAR(v.at("fld_428"), 2664.6778, kCents);
    // The non-resident taxpayer has no British Columbia tax.
    EXPECT_DOUBLE_EQ(calc(file, 1, QStringLiteral("fld_428")).at("fld_428"), 0.0);

    // X = 150000: 10801.15 + (150000 - 137407) x 14.7 % = 12652.321; less 654.3592: 11997.9618.
    const QString high = bcCouple(QStringLiteral("bc150.r25"), QStringLiteral("150000"));
    EXPECT_NEAR(calc(high, 2, QStringLiteral("fld_428")).at("fld_428"), 11997.9618, kCents);

    // X = 30000: 1518 - 654.3592 = 863.6408, less the reduction 562 - (30000 - 25020) x 3.56 %
    // = 384.712: 478.9288.
    const QString low = bcCouple(QStringLiteral("bc30.r25"), QStringLiteral("30000"));
    v = calc(low, 2, QStringLiteral("fld_428,41:fld_tax_reduction"));
    EXPECT_NEAR(v.at("41:fld_tax_reduction"), 384.712, kCents);
    EXPECT_NEAR(v.at("fld_428"), 478.9288, kCents);
}

TEST_F(BritishColumbiaPlugin, TheProvincesFormsAreThereWithoutBeingAddedAndCannotBeRemoved)
{
    const QString file = bcCouple(QStringLiteral("forms.r25"), QStringLiteral("60000"));
    std::unique_ptr<ReturnFileData> data;
    ASSERT_EQ(open(file, data), 0);
    IndividualTaxData* spouse = data->GetTaxDataByIndex(ReturnFileData::kPerson2);
    IndividualTaxData* taxpayer = data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    for (int type : {kBC428, kBC479}) {
        EXPECT_EQ(spouse->CountFormsOfType(type), 1) << type;
        EXPECT_TRUE(spouse->IsFormMandatory(type)) << type;
        EXPECT_FALSE(taxpayer->HasForm(type)) << type;
    }
    EXPECT_STREQ(spouse->GetTaxForm(kBC428, 0, false)->metaObject()->className(), "TaxData_BC_Tax");
    for (int type : kOptional)
        EXPECT_FALSE(spouse->IsFormMandatory(type)) << type;
    // The spouse of a coupled return holds the federal Schedule 2 and, with it, its British
    // Columbia twin; the other forms are the user's to add.
    EXPECT_EQ(spouse->HasForm(43), spouse->HasForm(FORM_Sch2));
    for (int type : {44, 50, 56, 121, 122, 143, 146, 208})
        EXPECT_FALSE(spouse->HasForm(type)) << type;
}

TEST_F(BritishColumbiaPlugin, BC428DeletedThenRecalculatedGivesNoTaxAndAFileReadBackGetsItAgain)
{
    const QString file = bcCouple(QStringLiteral("deleted.r25"), QStringLiteral("60000"));
    std::unique_ptr<ReturnFileData> data;
    ASSERT_EQ(open(file, data), 0);
    IndividualTaxData* spouse = data->GetTaxDataByIndex(ReturnFileData::kPerson2);
    TaxData_T1New* t1 = spouse->GetT1();
    data->Calculate(-1, nullptr);
    EXPECT_NEAR(t1->fld_428, 2664.6778, kCents);
    // Two calculations give the same line.
    data->Calculate(-1, nullptr);
    EXPECT_NEAR(t1->fld_428, 2664.6778, kCents);

    spouse->DeleteForm(spouse->GetTaxForm(kBC428, 0, false), true, false);
    ASSERT_FALSE(spouse->HasForm(kBC428));
    data->Calculate(-1, nullptr);
    EXPECT_DOUBLE_EQ(t1->fld_428, 0.0);
    EXPECT_DOUBLE_EQ(spouse->GetSummary()->fld_5804, 0.0);

    // Saved without BC428, the file gets it back when it is read, as an older file would.
    ASSERT_EQ(data->SaveFile(path(QStringLiteral("without.r25")), formkit::kEditionCode), 0);
    std::unique_ptr<ReturnFileData> again;
    ASSERT_EQ(open(path(QStringLiteral("without.r25")), again), 0);
    IndividualTaxData* spouseAgain = again->GetTaxDataByIndex(ReturnFileData::kPerson2);
    EXPECT_EQ(spouseAgain->CountFormsOfType(kBC428), 1);
    again->Calculate(-1, nullptr);
    EXPECT_NEAR(spouseAgain->GetT1()->fld_428, 2664.6778, kCents);
}

TEST_F(BritishColumbiaPlugin, EveryBritishColumbiaFormRoundTripsThroughTheReturnFile)
{
    const QString file = bcCouple(QStringLiteral("all.r25"), QStringLiteral("60000"));
    std::unique_ptr<ReturnFileData> data;
    ASSERT_EQ(open(file, data), 0);
    IndividualTaxData* spouse = data->GetTaxDataByIndex(ReturnFileData::kPerson2);
    for (int type : kOptional)
        ASSERT_TRUE(spouse->GetTaxForm(type, 0, true)) << type;
    // Every field of every British Columbia form gets a value of its own.
    std::map<int, QByteArray> stored;
    for (int type : {kBC428, kBC479, 43, 44, 50, 56, 121, 122, 143, 146, 208}) {
        CTaxData_Form* form = spouse->GetTaxForm(type, 0, false);
        ASSERT_TRUE(form) << type;
        formtest::fillEverything(*form);
        stored[type] = formtest::store(*form);
    }
    ASSERT_EQ(data->SaveFile(path(QStringLiteral("all-again.r25")), formkit::kEditionCode), 0);
    std::unique_ptr<ReturnFileData> again;
    ASSERT_EQ(open(path(QStringLiteral("all-again.r25")), again), 0);
    IndividualTaxData* spouseAgain = again->GetTaxDataByIndex(ReturnFileData::kPerson2);
    for (const auto& s : stored) {
        CTaxData_Form* form = spouseAgain->GetTaxForm(s.first, 0, false);
        ASSERT_TRUE(form) << s.first;
        EXPECT_EQ(spouseAgain->CountFormsOfType(s.first), 1) << s.first;
        EXPECT_EQ(formtest::store(*form), s.second) << s.first;
    }
}

TEST_F(BritishColumbiaPlugin, FormsOfAMissingPluginAreKeptAndSavedBackUnchanged)
{
    const QString file = bcCouple(QStringLiteral("kept.r25"), QStringLiteral("60000"));
    {
        std::unique_ptr<ReturnFileData> data;
        ASSERT_EQ(open(file, data), 0);
        IndividualTaxData* spouse = data->GetTaxDataByIndex(ReturnFileData::kPerson2);
        auto* s12 = addForm<CTaxData_Form>(*spouse, 143);
        ASSERT_TRUE(s12);
        formtest::setAmounts(*s12, {{"fld_Amount_1", 4321.0}});
        ASSERT_EQ(data->SaveFile(file, formkit::kEditionCode), 0);
    }
    // Without the plug-in the user is told which library could not be loaded; the British
    // Columbia records are kept as they were read.
    CMultiProvsTaxMgr::SetPluginFolder(path(QStringLiteral("no-plugins")));
    TestMessages::clear();
    std::unique_ptr<ReturnFileData> data;
    ASSERT_EQ(open(file, data), 0);
    EXPECT_FALSE(TestMessages::seen().empty());
    bool named = false;
    for (const TestMessages::Entry& e : TestMessages::seen())
        named = named || QString(e.text).endsWith(QStringLiteral("libprov02.so"));
    EXPECT_TRUE(named);
    // BC428, BC479, BC(S2) and BC(S12) of the spouse are kept and the user is told so.
    EXPECT_TRUE(sawMessage("This return file holds 4 record(s) that this version of Brindlewharf cannot show. They "
                           "are kept unchanged and saved with the return."));
    IndividualTaxData* spouse = data->GetTaxDataByIndex(ReturnFileData::kPerson2);
    EXPECT_FALSE(spouse->HasForm(kBC428));
    const QString copy = path(QStringLiteral("kept-again.r25"));
    ASSERT_EQ(data->SaveFile(copy, formkit::kEditionCode), 0);

    // With the plug-in back, the saved copy holds the forms and their amounts.
    CMultiProvsTaxMgr::SetPluginFolder(programFolder());
    std::unique_ptr<ReturnFileData> again;
    ASSERT_EQ(open(copy, again), 0);
    IndividualTaxData* spouseAgain = again->GetTaxDataByIndex(ReturnFileData::kPerson2);
    for (int type : {kBC428, kBC479, 143})
        EXPECT_EQ(spouseAgain->CountFormsOfType(type), 1) << type;
    formtest::expectAmounts(*spouseAgain->GetTaxForm(143, 0, false), {{"fld_Amount_1", 4321.0}});
    again->Calculate(-1, nullptr);
    EXPECT_NEAR(spouseAgain->GetT1()->fld_428, 2664.6778, kCents);
}

TEST_F(BritishColumbiaPlugin, OntariosCoupledCheckStillHolds)
{
    // The Ontario spouse of the same taxpayer, no ON428 made by hand: 3321.671 - 643.7235 +
    // the health premium 600 = 3277.9475.
    const QString file = make(QStringLiteral("on.r25"),
                              {"--juris", "14", "--spouse-juris", "9", "--set", "fld_177=2", "--set",
                               "fld_ws_101=60000", "--set2", "fld_DOB=1985-06-01", "--set2", "fld_121=60000"});
    EXPECT_NEAR(calc(file, 2, QStringLiteral("fld_428")).at("fld_428"), 3277.9475, kCents);
}

TEST_F(BritishColumbiaPlugin, ScheduleTwoTakesTheTransferFromTheNonResidentTaxpayer)
{
    // The taxpayer, 75, earns 15000 and claims the disability amount; the British Columbia
    // spouse has 60000 of interest. The taxpayer's British Columbia amounts: age 5799 (15000 is
    // below 43169), disability 9699: 15498. Adjusted taxable income 15000 - 12932 = 2068.
    // Transfer 15498 - 2068 = 13430; tax 3319.037 - (12932 + 13430) x 5.06 % = 1985.1198.
    const QString file =
        make(QStringLiteral("transfer.r25"),
             {"--juris", "14", "--spouse-juris", "2", "--set", "fld_177=2", "--set", "fld_DOB=1950-03-01", "--set",
              "fld_ws_101=15000", "--set", "fld_ws_31600.fld_ws316_claim=1", "--set2", "fld_DOB=1985-06-01",
              "--set2", "fld_121=60000"});
    const auto v = calc(file, 2, QStringLiteral("43:fld_5,43:fld_59120,43:fld_result,41:fld_spouse_transfer,fld_428"));
    EXPECT_DOUBLE_EQ(v.at("43:fld_5"), 15498.0);
    EXPECT_DOUBLE_EQ(v.at("43:fld_59120"), 2068.0);
    EXPECT_DOUBLE_EQ(v.at("43:fld_result"), 13430.0);
    EXPECT_DOUBLE_EQ(v.at("41:fld_spouse_transfer"), 13430.0);
    EXPECT_NEAR(v.at("fld_428"), 1985.1198, kCents);
}

TEST_F(BritishColumbiaPlugin, TheWizardsCoupleHoldsTheFormsAndCalculatesAlike)
{
    // The new-return wizard's hand-over, then the same spouse as made by rstool.
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14, PROV_BC);
    IndividualTaxData* spouse = data->GetTaxDataByIndex(ReturnFileData::kPerson2);
    ASSERT_TRUE(spouse->m_TaxMgr.GetManager(PROV_BC));
    for (int type : {kBC428, kBC479})
        EXPECT_EQ(spouse->CountFormsOfType(type), 1) << type;
    data->GetTaxDataByIndex(ReturnFileData::kPerson1)->GetT1()->fld_121 = 60000.0;
    TaxData_T1New* t1 = spouse->GetT1();
    t1->fld_DOB = QDate(1985, 6, 1);
    t1->fld_121 = 60000.0;
    data->Calculate(-1, nullptr);
    EXPECT_NEAR(t1->fld_428, 2664.6778, kCents);
    EXPECT_DOUBLE_EQ(spouse->GetSummary()->fld_5804, 12932.0);
}

TEST_F(BritishColumbiaPlugin, ValidationComparesTheBritishColumbiaClaimsWithTheFederalOnes)
{
    // The spouse claims the federal disability amount through the return's worksheet; BC428's
    // own claim box stays clear, so the two claims differ.
    const QString file = bcCouple(QStringLiteral("validate.r25"), QStringLiteral("60000"),
                                  {"--set2", "fld_ws_31600.fld_ws316_claim=1"});
    std::unique_ptr<ReturnFileData> data;
    ASSERT_EQ(open(file, data), 0);
    data->Calculate(-1, nullptr);
    ASSERT_GT(data->GetTaxDataByIndex(ReturnFileData::kPerson2)->GetT1()->fld_316.value, 0.0);
    std::list<ValidationGroup> groups;
    QString name;
    data->ValidatePerson(0, groups, name, true);
    bool found = false;
    for (const ValidationGroup& g : groups)
        for (const CString& m : g.messages)
            found = found || m == CString("Disability amount must be claimed in field 316 of Federal Schedule 1 and "
                                          "field 5844 of Provincial Tax Form at the same time.");
    EXPECT_TRUE(found);
}

TEST_F(BritishColumbiaPlugin, TheProvincialInterviewDataIsBritishColumbiasAndKeepsTheFormsAmounts)
{
    const QString file = bcCouple(QStringLiteral("interview.r25"), QStringLiteral("60000"));
    std::unique_ptr<ReturnFileData> data;
    ASSERT_EQ(open(file, data), 0);
    IndividualTaxData* spouse = data->GetTaxDataByIndex(ReturnFileData::kPerson2);
    // The provincial interview data comes from the British Columbia manager.
    CTaxData_Form* wizard = spouse->GetWizardData(TAXWIZARD_Province, true);
    ASSERT_TRUE(wizard);
    EXPECT_STREQ(wizard->metaObject()->className(), "CWizData_BC");
    // A contribution typed on BC428 stays through the calculations that refresh the copy; 1000
    // of contributions give 300 + 450 x 0.3333 = 449.985 of credit: 2664.6778 - 449.985.
    formtest::setAmounts(*spouse->GetTaxForm(kBC428, 0, false), {{"fld_6040", 1000.0}});
    data->Calculate(-1, nullptr);
    data->Calculate(-1, nullptr);
    formtest::expectAmounts(*spouse->GetTaxForm(kBC428, 0, false), {{"fld_6040", 1000.0}});
    EXPECT_NEAR(spouse->GetT1()->fld_428, 2214.6928, kCents);
}

TEST_F(BritishColumbiaPlugin, MovingTheSpouseFromOntarioToBritishColumbiaAddsTheProvincesForms)
{
    const QString file = make(QStringLiteral("moved.r25"),
                              {"--juris", "14", "--spouse-juris", "9", "--set", "fld_177=2", "--set",
                               "fld_ws_101=60000", "--set2", "fld_DOB=1985-06-01", "--set2", "fld_121=60000"});
    std::unique_ptr<ReturnFileData> data;
    ASSERT_EQ(open(file, data), 0);
    IndividualTaxData* spouse = data->GetTaxDataByIndex(ReturnFileData::kPerson2);
    ASSERT_FALSE(spouse->HasForm(kBC428));
    data->SetCurrentIndex(ReturnFileData::kPerson2);
    data->ChangeProvince(PROV_ON, PROV_BC, false);
    EXPECT_EQ(spouse->GetProvince(), PROV_BC);
    for (int type : {kBC428, kBC479})
        EXPECT_EQ(spouse->CountFormsOfType(type), 1) << type;
    // The British Columbia tax of the same spouse: 2664.6778.
    data->Calculate(-1, nullptr);
    EXPECT_NEAR(spouse->GetT1()->fld_428, 2664.6778, kCents);
}

TEST_F(BritishColumbiaPlugin, TheDividendCreditTakesEligibleAndOtherDividendsApart)
{
    // Taxable dividends 13800 of which 5520 other than eligible (line 12010): eligible
    // 13800 - 5520 = 8280 at 12 % = 993.6, other 5520 at 1.96 % = 108.192; 1101.792.
    const QString file = bcCouple(QStringLiteral("dividends.r25"), QStringLiteral("0"),
                                  {"--set2", "fld_12000=13800", "--set2", "fld_12010=5520"});
    const auto v = calc(file, 2, QStringLiteral("41:fld_6152,fld_260,fld_428"));
    EXPECT_NEAR(v.at("41:fld_6152"), 1101.792, kCents);
    // The credit exceeds what is left of the tax on 13800 (698.28 - 654.3592): no tax.
    EXPECT_DOUBLE_EQ(v.at("fld_260"), 13800.0);
    EXPECT_DOUBLE_EQ(v.at("fld_428"), 0.0);
}

TEST_F(BritishColumbiaPlugin, TheYearRollCarriesTheUnusedTuitionAndMiningCredit)
{
    const QString file = bcCouple(QStringLiteral("roll.r25"), QStringLiteral("60000"));
    std::unique_ptr<ReturnFileData> data;
    ASSERT_EQ(open(file, data), 0);
    IndividualTaxData* spouse = data->GetTaxDataByIndex(ReturnFileData::kPerson2);
    CTaxData_Form* s11 = spouse->GetTaxForm(44, 0, true);
    CTaxData_Form* t1231 = spouse->GetTaxForm(50, 0, true);
    CTaxData_Form* fin542 = spouse->GetTaxForm(56, 0, true);
    ASSERT_TRUE(s11 && t1231 && fin542);
    // 1200 left on line 13 with 200 transferred: 1000 carried; 700 of mining credit carried.
    formtest::setAmounts(*s11, {{"fld_16", 1200.0}, {"fld_59200", 200.0}});
    formtest::setAmounts(*t1231, {{"fld_17", 700.0}});
    PriorYearImportOptions options;
    data->ImportPriorYearData(options);
    CTaxData_Form* s11Next = spouse->GetTaxForm(44, 0, false);
    CTaxData_Form* t1231Next = spouse->GetTaxForm(50, 0, false);
    ASSERT_TRUE(s11Next && t1231Next);
    formtest::expectAmounts(*s11Next, {{"fld_1", 1000.0}});
    formtest::expectAmounts(*t1231Next, {{"fld_5", 700.0}});
    // BC428 and BC479 stay.
    for (int type : {kBC428, kBC479})
        EXPECT_EQ(spouse->CountFormsOfType(type), 1) << type;
}

TEST_F(BritishColumbiaPlugin, TheSpousesFilingRecordsCarryTheBritishColumbiaLines)
{
    // Rent for the whole year; the adjusted family net income 20000 + 30000 = 50000 is below
    // 64764: the renter's credit is the full 400.
    const QString file = make(QStringLiteral("filing.r25"),
                              {"--juris", "14", "--spouse-juris", "2", "--set", "fld_177=2", "--set",
                               "fld_ws_101=30000", "--set2", "fld_DOB=1985-06-01", "--set2", "fld_121=20000"});
    std::unique_ptr<ReturnFileData> data;
    ASSERT_EQ(open(file, data), 0);
    IndividualTaxData* spouse = data->GetTaxDataByIndex(ReturnFileData::kPerson2);
    formtest::setAmounts(*spouse->GetTaxForm(kBC479, 0, false),
                         {{"fld_RentMonth_1", 12.0}, {"fld_RentAmt_1", 14400.0}});
    formtest::setAmounts(*spouse->GetTaxForm(kBC428, 0, false), {{"fld_6040", 100.0}});
    data->Calculate(-1, nullptr);
    EXPECT_DOUBLE_EQ(spouse->GetT1()->fld_479, 400.0);
    CString text;
    NetfileGenObjParamStru param;
    param.mode = 1;
    param.recordText = &text;
    spouse->GenerateNetfileRecords(1, param);
    param.recordText = nullptr;
    const std::vector<formtest::FiledRecord> records = formtest::parseFiledRecords(text);
    auto valueOf = [&records](int code) {
        for (const auto& r : records)
            if (r.first == code)
                return r.second;
        return std::string("<none>");
    };
    EXPECT_EQ(valueOf(60575), "12");
    EXPECT_EQ(valueOf(60576), "400.00");
    EXPECT_EQ(valueOf(60400), "100");
    // The credits of line 60: 12932 x 5.06 % = 654.3592, in whole dollars.
    EXPECT_EQ(valueOf(57950), "654");
}

TEST_F(BritishColumbiaPlugin, TheFormsAUserMayAddInBritishColumbia)
{
    std::list<int> out;
    GetAvailableFormList({PROV_BC}, out);
    // British Columbia's optional forms first, in their order; BC428 and BC479 are not offered,
    // every resident holds them.
    const std::list<int> bc(std::begin(kOptional), std::end(kOptional));
    ASSERT_GE(out.size(), bc.size());
    EXPECT_TRUE(std::equal(bc.begin(), bc.end(), out.begin()));
    for (int type : {kBC428, kBC479})
        EXPECT_EQ(std::count(out.begin(), out.end(), type), 0) << type;
    // Each form's title is its row of the form table, and the British Columbia plug-in makes it.
    for (int type : kOptional)
        EXPECT_EQ(getFormProv(type), PROV_BC) << type;
}
