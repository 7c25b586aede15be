// A coupled return whose spouse lives in a province, made as a user makes it (rstool new),
// then read and calculated: the province's forms, the federal credits of a resident, the
// Ontario tax, validation, and the instalments of a balance owing.
#include "CTaxData_Form.h"
#include "DocumentTestSupport.h"
#include "FormTestSupport.h"
#include "PriorYearImportOptions.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"
#include "ValidationGroup.h"
#include <QCoreApplication>
#include <algorithm>
#include <map>

namespace {

constexpr double kTolerance = 1e-6;

// Ontario's forms every resident holds, and those the user may add.
constexpr int kON428 = 24, kON479 = 25, kONBen = 140;
constexpr int kONSch2 = 26, kONSch11 = 27, kT1219ON = 58, kT1221 = 106, kON428A = 169, kON479A = 170;

class ResidentSpouse : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        // The program's plug-ins sit beside the suite, as beside the program and rstool.
        CMultiProvsTaxMgr::SetPluginFolder(QCoreApplication::applicationDirPath());
    }

    // rstool new with the assignments, into a file of the test folder; its path.
    QString make(const QString& name, const QStringList& assignments)
    {
        const QString file = path(name);
        EXPECT_EQ(rstool(QStringList{"new"} + assignments + QStringList{"-o", file}), 0);
        return file;
    }

    // rstool calc of person 1 or 2: the printed values by field.
    std::map<QString, double> calc(const QString& file, int person, const QString& fields)
    {
        QString out;
        EXPECT_EQ(rstool({"calc", file, "--person", QString::number(person), "--print", fields}, &out), 0);
        std::map<QString, double> values;
        for (const QString& line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const int eq = line.indexOf(QLatin1Char('='));
            values[line.left(eq)] = line.mid(eq + 1).toDouble();
        }
        return values;
    }

    // An Ontario spouse born 1985 with interest income X, coupled with a non-resident
    // taxpayer (code 14, deemed resident) who earns 60000.
    QString ontarioCouple(const QString& name, const QString& interest, const QStringList& more = {})
    {
        return make(name, QStringList{"--juris", "14", "--spouse-juris", "9", "--set", "fld_177=2", "--set",
                                      "fld_ws_101=60000", "--set2", "fld_DOB=1985-06-01", "--set2",
                                      "fld_121=" + interest}
                              + more);
    }

    static std::vector<std::string> messagesOf(const std::list<ValidationGroup>& groups)
    {
        std::vector<std::string> out;
        for (const ValidationGroup& g : groups)
            for (const CString& m : g.messages)
                out.push_back(m.toStdStringUTF8());
        return out;
    }

    static bool contains(const std::vector<std::string>& texts, const std::string& text)
    {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
};

} // namespace

TEST_F(ResidentSpouse, AnOntarioSpouseGetsTheFederalCreditsAndTheOntarioTax)
{
    const QString file = ontarioCouple(QStringLiteral("ontario.r25"), QStringLiteral("60000"));
    const auto v = calc(file, 2, QStringLiteral("fld_260,fld_300,fld_338,fld_429,fld_nonresi_surtax,fld_420,fld_428"));
    EXPECT_DOUBLE_EQ(v.at("fld_260"), 60000.0);
    // A resident claims the basic personal amount without the non-resident's residency
    // question: 16129 (net income below 177882). Interest brings no pension, insurance or
    // employment amount, and the taxpayer's 60000 leaves no spouse amount: the credits are
    // 16129 x 14.5 % = 2338.705.
    EXPECT_DOUBLE_EQ(v.at("fld_300"), 16129.0);
    EXPECT_NEAR(v.at("fld_338"), 2338.705, kTolerance);
    // Basic federal tax: 8319.38 + (60000 - 57375) x 20.5 % = 8857.505 on taxable income, less
    // the credits: 6518.80. A resident pays no non-resident surtax.
    EXPECT_NEAR(v.at("fld_429"), 6518.80, kTolerance);
    EXPECT_DOUBLE_EQ(v.at("fld_nonresi_surtax"), 0.0);
    EXPECT_NEAR(v.at("fld_420"), 6518.80, kTolerance);
    // Ontario: 2670.74 + (60000 - 52886) x 9.15 % = 3321.671, less the basic personal amount's
    // credit 12747 x 5.05 % = 643.7235: 2677.9475; no surtax (below 5710), no reduction (588
    // is less), no low-income credit without employment income; health premium 600 (60000
    // lies in 48600 to 72000): 3277.9475.
    EXPECT_NEAR(v.at("fld_428"), 3277.9475, kTolerance);

    // With 30000 of interest: 4350 on taxable income, less the same credits: 2011.295.
    // Ontario: 1515 - 643.7235 = 871.2765, plus the premium of 300 (25000 to 36000): 1171.2765.
    const QString lower = ontarioCouple(QStringLiteral("lower.r25"), QStringLiteral("30000"));
    const auto w = calc(lower, 2, QStringLiteral("fld_429,fld_428"));
    EXPECT_NEAR(w.at("fld_429"), 2011.295, kTolerance);
    EXPECT_NEAR(w.at("fld_428"), 1171.2765, kTolerance);
}

TEST_F(ResidentSpouse, TheProvincesFormsAreThereWithoutBeingAddedAndCannotBeRemoved)
{
    const QString file = ontarioCouple(QStringLiteral("forms.r25"), QStringLiteral("60000"));
    std::unique_ptr<ReturnFileData> data;
    ASSERT_EQ(open(file, data), 0);
    IndividualTaxData* spouse = data->GetTaxDataByIndex(ReturnFileData::kPerson2);
    IndividualTaxData* taxpayer = data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    for (int type : {kON428, kON479, kONBen}) {
        EXPECT_EQ(spouse->CountFormsOfType(type), 1) << type;
        EXPECT_TRUE(spouse->IsFormMandatory(type)) << type;
        // The non-resident taxpayer has none.
        EXPECT_FALSE(taxpayer->HasForm(type)) << type;
        EXPECT_FALSE(taxpayer->IsFormMandatory(type)) << type;
    }
    // The other Ontario forms may be added and removed.
    for (int type : {kONSch2, kONSch11, kT1219ON, kT1221, kON428A, kON479A})
        EXPECT_FALSE(spouse->IsFormMandatory(type)) << type;
    // A resident's multiple-jurisdiction form is the program's too.
    EXPECT_TRUE(spouse->IsFormMandatory(156));
    EXPECT_FALSE(taxpayer->IsFormMandatory(156));

    // Saving and reading again adds nothing twice.
    ASSERT_EQ(data->SaveFile(path(QStringLiteral("again.r25")), formkit::kEditionCode), 0);
    std::unique_ptr<ReturnFileData> again;
    ASSERT_EQ(open(path(QStringLiteral("again.r25")), again), 0);
    for (int type : {kON428, kON479, kONBen})
        EXPECT_EQ(again->GetTaxDataByIndex(ReturnFileData::kPerson2)->CountFormsOfType(type), 1) << type;
}

TEST_F(ResidentSpouse, AFileSavedBeforeTheProvinceFormsExistedGetsThemOnReading)
{
    // Written by the program before it added a province's forms: the Ontario spouse holds
    // Ontario Schedule 2 only.
    const QString fixture = QStringLiteral(TEST_DATA_DIR "/ontario_spouse_before_province_forms.r25");
    const QByteArray bytes = bytesOf(fixture);
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_FALSE(bytes.contains("fld_ontax"));  // a field of ON428 only
    std::unique_ptr<ReturnFileData> data;
    ASSERT_EQ(open(fixture, data), 0);
    IndividualTaxData* spouse = data->GetTaxDataByIndex(ReturnFileData::kPerson2);
    for (int type : {kON428, kON479, kONBen})
        EXPECT_TRUE(spouse->HasForm(type)) << type;
    data->Calculate(-1, nullptr);
    // The same spouse as above: 60000 of interest.
    EXPECT_NEAR(spouse->GetT1()->fld_428, 3277.9475, kTolerance);
}

TEST_F(ResidentSpouse, OntariosDividendCreditTakesEligibleAndOtherDividendsApart)
{
    // Taxable dividends 13800 of which 5520 other than eligible (line 12010): eligible
    // 13800 - 5520 = 8280 at 10 % = 828, other 5520 at 2.9863 % = 164.84376; 992.84376.
    const QString file = ontarioCouple(QStringLiteral("dividends.r25"), QStringLiteral("0"),
                                       {"--set2", "fld_12000=13800", "--set2", "fld_12010=5520"});
    const auto v = calc(file, 2, QStringLiteral("24:fld_61520,fld_12000,fld_12010"));
    EXPECT_DOUBLE_EQ(v.at("fld_12000"), 13800.0);
    EXPECT_DOUBLE_EQ(v.at("fld_12010"), 5520.0);
    EXPECT_NEAR(v.at("24:fld_61520"), 992.84376, kTolerance);
}

// The dividend worksheet of the Ontario spouse: eligible 1000 x 1.38 = 1380 and other 1000 x
// 1.15 = 1150; line 12000 2530, the worksheet's 12010 1150. Eligible 1380 at 10 % = 138, other
// 1150 at 2.9863 % = 34.34245; 172.34245.
TEST_F(ResidentSpouse, OntariosDividendCreditStartsFromTheDividendWorksheet)
{
    const QString file = ontarioCouple(QStringLiteral("worksheet.r25"), QStringLiteral("0"),
                                       {"--set2", "210:fld_OtherElgDiv=1000", "--set2", "210:fld_OtherNonElgDiv=1000"});
    const auto v = calc(file, 2, QStringLiteral("24:fld_61520,fld_12000,fld_12010"));
    EXPECT_DOUBLE_EQ(v.at("fld_12000"), 2530.0);
    EXPECT_DOUBLE_EQ(v.at("fld_12010"), 1150.0);
    EXPECT_NEAR(v.at("24:fld_61520"), 172.34245, kTolerance);
}

TEST_F(ResidentSpouse, OntarioScheduleTwoTakesTheTransferFromTheNonResidentTaxpayer)
{
    // The taxpayer, 75, earns 15000 and claims the disability amount; the Ontario spouse has
    // 60000 of interest. The taxpayer's Ontario amounts: age 6223 (15000 is below 46330),
    // disability 10298: 16521. Adjusted taxable income 15000 - 12747 (Ontario basic personal
    // amount) = 2253. Transfer 16521 - 2253 = 14268, a credit of 14268 x 5.05 % = 720.534.
    const QString file =
        make(QStringLiteral("transfer.r25"),
             {"--juris", "14", "--spouse-juris", "9", "--set", "fld_177=2", "--set", "fld_DOB=1950-03-01", "--set",
              "fld_ws_101=15000", "--set", "fld_ws_31600.fld_ws316_claim=1", "--set2", "fld_DOB=1985-06-01",
              "--set2", "fld_121=60000"});
    const auto v = calc(file, 2, QStringLiteral("26:fld_5,26:fld_59120,26:fld_result,24:fld_5864,24:fld_5812,fld_428"));
    EXPECT_DOUBLE_EQ(v.at("26:fld_5"), 16521.0);
    EXPECT_DOUBLE_EQ(v.at("26:fld_59120"), 2253.0);
    EXPECT_DOUBLE_EQ(v.at("26:fld_result"), 14268.0);
    EXPECT_DOUBLE_EQ(v.at("24:fld_5864"), 14268.0);
    // The taxpayer's net income of 15000 leaves no Ontario spouse amount (11905 - 15000 < 0).
    EXPECT_DOUBLE_EQ(v.at("24:fld_5812"), 0.0);
    // 3321.671 - (12747 + 14268) x 5.05 % = 1957.4135, plus the premium 600.
    EXPECT_NEAR(v.at("fld_428"), 2557.4135, kTolerance);
}

TEST_F(ResidentSpouse, InstalmentsOfABalanceOwingReachTheSummary)
{
    // The code-14 deemed resident with 60000 of employment income owes 9332.1474 (line 42900
    // 6305.505 and the 48 % surtax 3026.6424); with the instalment form the next year's
    // payments are a quarter each: 2333.03685, asked for since 9332.15 exceeds 3000.
    const QString file = make(QStringLiteral("instalments.r25"),
                              {"--juris", "14", "--set", "fld_177=2", "--set", "fld_ws_101=60000", "--set",
                               "209:fld_TaxWithheld=0"});
    const auto v = calc(file, 1,
                        QStringLiteral("fld_485,93:fld_instalment1,93:fld_instalment2,93:fld_instalment3,"
                                       "93:fld_instalment4,93:fld_bInstalment"));
    EXPECT_NEAR(v.at("fld_485"), 9332.1474, kTolerance);
    for (const char* quarter : {"93:fld_instalment1", "93:fld_instalment2", "93:fld_instalment3", "93:fld_instalment4"})
        EXPECT_NEAR(v.at(quarter), 2333.03685, kTolerance) << quarter;
    EXPECT_DOUBLE_EQ(v.at("93:fld_bInstalment"), 1.0);

    // Without the form the summary shows no instalments.
    const QString none = make(QStringLiteral("none.r25"), {"--juris", "14", "--set", "fld_177=2", "--set",
                                                           "fld_ws_101=60000"});
    EXPECT_DOUBLE_EQ(calc(none, 1, QStringLiteral("93:fld_instalment1")).at("93:fld_instalment1"), 0.0);
}

TEST_F(ResidentSpouse, AMarriedPersonWithoutTheSpousesIdentityGetsTheSpouseMessages)
{
    const char* const spouseName =
        "Please correct the spouse's name. Name should start and end with an alpha character; no '.', '/', '&', etc.";
    const char* const spouseSin = "Spouse's or common-law partner's S.I.N. is not valid.";
    const char* const spouseBirth = "Spouse birthdate is invalid.";

    // A married taxpayer alone in the file, who gave no name, number or birth date of the spouse.
    const QString single = make(QStringLiteral("married.r25"),
                                {"--juris", "14", "--set", "fld_177=2", "--set", "fld_nMaritalStatus=0"});
    std::unique_ptr<ReturnFileData> data;
    ASSERT_EQ(open(single, data), 0);
    data->Calculate(-1, nullptr);
    TaxData_T1New* t1 = data->GetTaxDataByIndex(ReturnFileData::kPerson1)->GetT1();
    EXPECT_TRUE(t1->m_bHasSpouse);
    std::list<ValidationGroup> groups;
    QString name;
    data->ValidatePerson(0, groups, name, false);
    std::vector<std::string> texts = messagesOf(groups);
    for (const char* text : {spouseName, spouseSin, spouseBirth})
        EXPECT_TRUE(contains(texts, text)) << text;
    // Filed too: a spouse without net income is reported as such (code 9918).
    const std::vector<formtest::FiledRecord> records = formtest::filedRecords(*t1);
    EXPECT_TRUE(std::any_of(records.begin(), records.end(),
                            [](const formtest::FiledRecord& r) { return r.first == 9918 && r.second == "1"; }));

    // The Ontario spouse of a taxpayer who gave none of them gets the same three.
    const QString coupled = ontarioCouple(QStringLiteral("coupled.r25"), QStringLiteral("60000"));
    ASSERT_EQ(open(coupled, data), 0);
    data->Calculate(-1, nullptr);
    groups.clear();
    data->ValidatePerson(0, groups, name, true);
    texts = messagesOf(groups);
    for (const char* text : {spouseName, spouseSin, spouseBirth})
        EXPECT_TRUE(contains(texts, text)) << text;
}

TEST_F(ResidentSpouse, AResidentSpouseWithNothingWrongValidatesClean)
{
    const QString file =
        make(QStringLiteral("clean.r25"),
             {"--juris", "14", "--spouse-juris", "9", "--set", "fld_177=2", "--set", "fld_ws_101=60000", "--set",
              "fld_FirstName=Ada", "--set", "fld_LastName=Quill", "--set", "fld_SinNum=046454286", "--set",
              "fld_DOB=1980-05-01", "--set2", "fld_FirstName=Bo", "--set2", "fld_LastName=Quill", "--set2",
              "fld_SinNum=130692544", "--set2", "fld_DOB=1985-06-01", "--set2", "fld_121=60000", "--set2",
              "fld_Addr=12 Main Street", "--set2", "fld_LargerCity=Toronto", "--set2", "fld_PostCode=M5V 2T6",
              "--set2", "fld_iProvResidence=9", "--set2", "fld_nLanguage=0", "--set2", "fld_nForeignProperty=1",
              "--set2", "fld_m_iSameNameAddrAsLastYear=0", "--set2", "fld_nOrganDonor=1"});
    std::unique_ptr<ReturnFileData> data;
    ASSERT_EQ(open(file, data), 0);
    data->Calculate(-1, nullptr);
    IndividualTaxData* spouse = data->GetTaxDataByIndex(ReturnFileData::kPerson2);
    // The program's own T2203 is among the spouse's forms, and passes.
    ASSERT_TRUE(spouse->HasForm(156));
    EXPECT_TRUE(spouse->GetT1()->m_bHasSpouse);
    std::list<ValidationGroup> groups;
    QString name;
    EXPECT_EQ(data->ValidatePerson(0, groups, name, true), 0);
    EXPECT_EQ(messagesOf(groups), std::vector<std::string>{});
    EXPECT_EQ(name, QStringLiteral("Bo Quill"));
}

TEST_F(ResidentSpouse, MovingThePersonToOntarioAddsTheProvincesFormsAndMovingAwayTakesThemOut)
{
    const QString file = make(QStringLiteral("moved.r25"), {"--juris", "14", "--spouse-juris", "14"});
    std::unique_ptr<ReturnFileData> data;
    ASSERT_EQ(open(file, data), 0);
    IndividualTaxData* spouse = data->GetTaxDataByIndex(ReturnFileData::kPerson2);
    ASSERT_FALSE(spouse->HasForm(kON428));
    data->SetCurrentIndex(ReturnFileData::kPerson2);
    data->ChangeProvince(PROV_NR14, PROV_ON, false);
    EXPECT_EQ(spouse->GetProvince(), PROV_ON);
    for (int type : {kON428, kON479, kONBen})
        EXPECT_EQ(spouse->CountFormsOfType(type), 1) << type;
    EXPECT_FALSE(spouse->HasForm(kONSch11));
    // The taxpayer stays where it was.
    EXPECT_FALSE(data->GetTaxDataByIndex(ReturnFileData::kPerson1)->HasForm(kON428));
    // Moving again to Ontario adds nothing twice.
    data->ChangeProvince(PROV_ON, PROV_ON, false);
    for (int type : {kON428, kON479, kONBen})
        EXPECT_EQ(spouse->CountFormsOfType(type), 1) << type;
    // Moving away takes Ontario's forms and its plug-in out of the person: left behind, the
    // manager would go on adding Ontario's tax to the return.
    data->ChangeProvince(PROV_ON, PROV_NR14, false);
    for (int type : {kON428, kON479, kONBen})
        EXPECT_EQ(spouse->CountFormsOfType(type), 0) << type;
    std::list<int> loaded;
    data->GetLoadedProvinces(loaded);
    EXPECT_TRUE(loaded.empty());
    EXPECT_FALSE(spouse->IsFormMandatory(kON428));
}

TEST_F(ResidentSpouse, APriorYearReturnRolledIntoThisYearKeepsTheProvincesForms)
{
    const QString file = ontarioCouple(QStringLiteral("prior.r25"), QStringLiteral("60000"));
    std::unique_ptr<ReturnFileData> data;
    ASSERT_EQ(open(file, data), 0);
    IndividualTaxData* spouse = data->GetTaxDataByIndex(ReturnFileData::kPerson2);
    // ON428 missing, as when the roll drops a form that does not carry over: it comes back.
    spouse->DeleteForm(spouse->GetTaxForm(kON428, 0, false), true, false);
    ASSERT_FALSE(spouse->HasForm(kON428));
    PriorYearImportOptions options;
    data->ImportPriorYearData(options);
    for (int type : {kON428, kON479, kONBen})
        EXPECT_EQ(spouse->CountFormsOfType(type), 1) << type;
}
