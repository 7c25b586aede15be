// The real Saskatchewan and Alberta plug-ins as the program uses them: built beside the
// program, loaded for a spouse who lives in the province, made as a user makes it (rstool new),
// then calculated, saved and read again.
#include "CProvincialTaxManager.h"
#include "CTaxData_Form.h"
#include "DependantInfoStruct.h"
#include "DocumentTestSupport.h"
#include "FormTestSupport.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T2203.h"
#include "TaxData_T1New.h"
#include "TaxData_T225.h"
#include <QCoreApplication>
#include <QLibrary>

namespace {
constexpr double kCents = 1e-6;

struct Province {
    int code;
    const char* library;
    int taxForm;
    const char* taxLine;               // the form's own line of the provincial tax
    std::vector<int> mandatory;        // forms every resident holds
    std::vector<int> optional;         // forms the user may add
    double taxAt60000, taxAt150000;
    double basicPersonalAmount;        // the summary's line 58040 of a full-year resident (the
                                       // territories of the north give the summary no credit lines: 0)
    const char* name;
};

// Saskatchewan, worked by hand from its brackets and amounts:
//   60000: 5613.62 + 6537 x 0.125 - 19491 x 0.105 = 4384.19
//   150000: 5613.62 + 96537 x 0.125 - 2046.555 = 15634.19
// Alberta, where 60000 is exactly a threshold (both brackets give 4800):
//   60000: 4800 - 22323 x 0.08 = 3014.16
//   150000: 4800 + 90000 x 0.10 - 1785.84 = 12014.16; the supplement credit is 0 since the
//   credits (1785.84) stay below 4800.
const Province kSaskatchewan{12,       "libprov12.so", 81,       "fld_SK_tax",   {81, 127}, {82, 83, 189, 206},
                             4384.19,  15634.19,       19491.0,  "Saskatchewan"};
const Province kAlberta{1, "libprov01.so", 45, "fld_ABTax", {45}, {47, 48}, 3014.16, 12014.16, 22323.0, "Alberta"};
// Newfoundland and Labrador (eight brackets, basic amount 11067 at 8.7 %):
//   60000: 3844.70 + (60000 - 44192) x 0.145 - 11067 x 0.087 = 6136.86 - 962.829 = 5174.031
//   150000: 10252.25 + (150000 - 88382) x 0.158 - 962.829 = 19987.894 - 962.829 = 19025.065
// The low-income reduction is 0: the family income (120000 or 210000) is far above 40460.
const Province kNewfoundland{5,        "libprov05.so", 63,       "fld_NL_tax",  {63, 188}, {64, 65, 128, 108, 129},
                             5174.031, 19025.065,      11067.0,  "NewfoundlandAndLabrador"};
// Nova Scotia (five brackets, basic amount 11744 at 8.79 %):
//   60000: 2681.57 + (60000 - 30507) x 0.1495 - 11744 x 0.0879 = 7090.7735 - 1032.2976 = 6058.4759
//   150000: 13055.01 + (150000 - 95883) x 0.175 - 1032.2976 = 22525.485 - 1032.2976 = 21493.1874
// The spouse has a spouse and leaves the low-income box unticked; born 1985, no age credit.
const Province kNovaScotia{6, "libprov06.so", 70, "fld_NS_tax", {70}, {71, 72, 73, 112}, 6058.4759, 21493.1874,
                           11744.0, "NovaScotia"};
// New Brunswick (four brackets, basic amount 13396 at 9.4 %):
//   60000: 4822.76 + (60000 - 51306) x 0.14 - 13396 x 0.094 = 6039.92 - 1259.224 = 4780.696
//   150000: 12005.88 + (150000 - 102614) x 0.16 - 1259.224 = 19587.64 - 1259.224 = 18328.416
// The low-income box is unticked, so no reduction.
const Province kNewBrunswick{4, "libprov04.so", 62, "fld_nbtax", {62}, {94, 95, 153, 99}, 4780.696, 18328.416,
                             13396.0, "NewBrunswick"};
// Prince Edward Island, from its brackets and its basic amount of 14650 at 9.5 %:
//   60000: 3166.16 + 26672 x 0.1347 - 1391.75 = 5367.1284
//   150000: 20250.15 + 10000 x 0.19 - 1391.75 = 20758.40
const Province kPrinceEdwardIsland{10, "libprov10.so", 78, "fld_PE_tax", {78}, {79, 80}, 5367.1284, 20758.40, 14650.0, "PrinceEdwardIsland"};
// Yukon, whose basic amount is the federal one (16129 at these incomes), at 6.4 %:
//   60000: 3672 + 2625 x 0.09 - 1032.256 = 2875.994
//   150000: 8835.75 + 35250 x 0.109 - 1032.256 = 11645.744
const Province kYukon{13,       "libprov13.so", 84,      "fld_YT_tax", {84, 86, 85}, {110, 111, 172, 135},
                      2875.994, 11645.744,      16129.0, "Yukon"};
// The Northwest Territories, basic amount 17842 at 5.9 %:
//   60000: 3065.88 + 8036 x 0.086 - 1052.678 = 2704.298
//   150000: 7534.95 + 46070 x 0.122 - 1052.678 = 12102.812
const Province kNorthwestTerritories{7,        "libprov07.so", 66,      "fld_NT_tax", {66, 67}, {68, 69},
                                     2704.298, 12102.812,      0.0, "NorthwestTerritories"};
// Nunavut, basic amount 19274 at 4 %:
//   60000: 2188.28 + 5293 x 0.07 - 770.96 = 1787.83
//   150000: 6017.70 + 40587 x 0.09 - 770.96 = 8899.57
const Province kNunavut{8, "libprov08.so", 74, "fld_NU_tax", {74, 75}, {76, 77}, 1787.83, 8899.57, 0.0, "Nunavut"};

class PrairiePlugins : public DocumentTest, public ::testing::WithParamInterface<Province> {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        CMultiProvsTaxMgr::SetPluginFolder(QCoreApplication::applicationDirPath());
    }

    // A spouse of the province born 1985 with interest income X, coupled with a non-resident
    // taxpayer (code 14, deemed resident) who earns 60000.
    QString couple(const QString& name, const QString& interest)
    {
        const QString file = path(name);
        EXPECT_EQ(rstool({"new", "--juris", "14", "--spouse-juris", QString::number(GetParam().code), "--set",
                          "fld_177=2", "--set", "fld_ws_101=60000", "--set2", "fld_DOB=1985-06-01", "--set2",
                          "fld_121=" + interest, "-o", file}),
                  0);
        return file;
    }

    double line42800(const QString& file, int person)
    {
        QString out;
        EXPECT_EQ(rstool({"calc", file, "--person", QString::number(person), "--print", "fld_428"}, &out), 0);
        return printedAmounts(out).at("fld_428");
    }
};
} // namespace

TEST_P(PrairiePlugins, SitsBesideTheProgramAndMakesItsManager)
{
    const QString file = QCoreApplication::applicationDirPath() + "/" + GetParam().library;
    QLibrary library(file);
    ASSERT_TRUE(library.load()) << library.errorString().toStdString();
    auto factory = reinterpret_cast<GetTaxManagerFunc>(library.resolve("GetTaxManager"));
    ASSERT_TRUE(factory);
    std::unique_ptr<CProvincialTaxManager> manager(factory());
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->getProvince(), GetParam().code);
}

// Every hook checks the forms it reads: a manager that holds none of its forms (a damaged file,
// a form deleted) goes through every hook, with a T2203 and a summary given, and leaves lines
// 42800 and 47900 as they were.
TEST_P(PrairiePlugins, EveryHookWithoutItsFormsLeavesTheReturnAlone)
{
    QLibrary library(QCoreApplication::applicationDirPath() + "/" + GetParam().library);
    ASSERT_TRUE(library.load()) << library.errorString().toStdString();
    auto factory = reinterpret_cast<GetTaxManagerFunc>(library.resolve("GetTaxManager"));
    ASSERT_TRUE(factory);
    std::unique_ptr<CProvincialTaxManager> manager(factory());
    std::unique_ptr<CProvincialTaxManager> spouse(factory());
    ASSERT_TRUE(manager && spouse);
    DependantInfoStruct deps;
    TaxData_T1New t1;
    t1.setMainTaxProvince(ENUMTYPE_PROVINCE(GetParam().code));
    t1.fld_260 = 60000.0;
    t1.fld_236 = 60000.0;
    t1.fld_428 = 1.0;
    t1.fld_479 = 2.0;
    for (CProvincialTaxManager* m : {manager.get(), spouse.get()}) {
        m->setDepInfo(&deps);
        m->setTaxFormInfo(&t1, nullptr);
    }
    TaxData_T2203 t2203;
    TaxData_T1KSNew summary;
    std::list<CString> messages;
    manager->ExchangeDataBeforeCalc(true, 0, &t1);
    manager->CalcProvTax_BeforeExchData(&t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, {},
                                        nullptr, nullptr);
    manager->ExchangeCoupledInfoAfterCalcTaxableIncome(spouse.get());
    manager->ExchangeCoupledInfoForProvTax_MainlyS2(spouse.get());
    manager->ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(spouse.get());
    manager->CalcProvTax_AfterExchData(&t1, &t2203, nullptr, nullptr, nullptr, nullptr, {}, nullptr, nullptr, nullptr);
    manager->CalcProvCredit(&t1, &t2203, nullptr, {});
    manager->CalcLoggingCredit(&t1);
    manager->CalcBenefit(true, &t1, &summary);
    manager->Validate(messages, &t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    manager->ValidateWithCoupled(messages, spouse.get());
    manager->AnyMsgBeforeNetfile(&t1, nullptr, messages);
    manager->UpdateT1KST2203(&summary, &t2203, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(t1.fld_428, 1.0);
    EXPECT_DOUBLE_EQ(t1.fld_479, 2.0);
}

TEST_P(PrairiePlugins, TheSpousesProvincialTaxOnLine42800)
{
    const Province& p = GetParam();
    const QString low = couple(QStringLiteral("p60.r25"), QStringLiteral("60000"));
    EXPECT_NEAR(line42800(low, 2), p.taxAt60000, kCents);
    // The non-resident taxpayer has no provincial tax.
    EXPECT_DOUBLE_EQ(line42800(low, 1), 0.0);
    const QString high = couple(QStringLiteral("p150.r25"), QStringLiteral("150000"));
    EXPECT_NEAR(line42800(high, 2), p.taxAt150000, kCents);
}

TEST_P(PrairiePlugins, TaxFormDeletedThenRecalculatedLeavesNoProvincialTax)
{
    const Province& p = GetParam();
    std::unique_ptr<ReturnFileData> data;
    ASSERT_EQ(open(couple(QStringLiteral("deleted.r25"), QStringLiteral("60000")), data), 0);
    IndividualTaxData* spouse = data->GetTaxDataByIndex(ReturnFileData::kPerson2);
    for (int type : p.mandatory) {
        EXPECT_EQ(spouse->CountFormsOfType(type), 1) << type;
        EXPECT_TRUE(spouse->IsFormMandatory(type)) << type;
    }
    for (int type : p.optional)
        EXPECT_FALSE(spouse->IsFormMandatory(type)) << type;
    TaxData_T1New* t1 = spouse->GetT1();
    data->Calculate(-1, nullptr);
    EXPECT_NEAR(t1->fld_428, p.taxAt60000, kCents);
    EXPECT_DOUBLE_EQ(spouse->GetSummary()->fld_5804, p.basicPersonalAmount);

    spouse->DeleteForm(spouse->GetTaxForm(p.taxForm, 0, false), true, false);
    ASSERT_FALSE(spouse->HasForm(p.taxForm));
    data->Calculate(-1, nullptr);
    EXPECT_DOUBLE_EQ(t1->fld_428, 0.0);
}

// Every hook checks the forms it reads: with any one form of the province deleted the return
// still calculates; only the tax form's deletion takes the provincial tax away (the others,
// empty here, change nothing at these figures).
TEST_P(PrairiePlugins, EachFormDeletedInTurnLeavesTheOthersCalculating)
{
    const Province& p = GetParam();
    const QString file = couple(QStringLiteral("each.r25"), QStringLiteral("60000"));
    std::vector<int> all = p.mandatory;
    all.insert(all.end(), p.optional.begin(), p.optional.end());
    for (int deleted : all) {
        std::unique_ptr<ReturnFileData> data;
        ASSERT_EQ(open(file, data), 0);
        IndividualTaxData* spouse = data->GetTaxDataByIndex(ReturnFileData::kPerson2);
        for (int type : p.optional)
            ASSERT_TRUE(spouse->GetTaxForm(type, 0, true)) << type;
        spouse->DeleteForm(spouse->GetTaxForm(deleted, 0, false), true, false);
        ASSERT_FALSE(spouse->HasForm(deleted)) << deleted;
        data->Calculate(-1, nullptr);
        EXPECT_NEAR(spouse->GetT1()->fld_428, deleted == p.taxForm ? 0.0 : p.taxAt60000, kCents) << deleted;
    }
}

TEST_P(PrairiePlugins, EveryFormRoundTripsThroughTheReturnFile)
{
    const Province& p = GetParam();
    std::unique_ptr<ReturnFileData> data;
    ASSERT_EQ(open(couple(QStringLiteral("all.r25"), QStringLiteral("60000")), data), 0);
    IndividualTaxData* spouse = data->GetTaxDataByIndex(ReturnFileData::kPerson2);
    std::vector<int> all = p.mandatory;
    all.insert(all.end(), p.optional.begin(), p.optional.end());
    std::map<int, QByteArray> stored;
    for (int type : all) {
        CTaxData_Form* form = spouse->GetTaxForm(type, 0, true);
        ASSERT_TRUE(form) << type;
        formtest::fillEverything(*form);
        stored[type] = formtest::store(*form);
    }
    ASSERT_EQ(data->SaveFile(path(QStringLiteral("again.r25")), formkit::kEditionCode), 0);
    std::unique_ptr<ReturnFileData> again;
    ASSERT_EQ(open(path(QStringLiteral("again.r25")), again), 0);
    IndividualTaxData* spouseAgain = again->GetTaxDataByIndex(ReturnFileData::kPerson2);
    for (const auto& s : stored) {
        CTaxData_Form* form = spouseAgain->GetTaxForm(s.first, 0, false);
        ASSERT_TRUE(form) << s.first;
        EXPECT_EQ(spouseAgain->CountFormsOfType(s.first), 1) << s.first;
        EXPECT_EQ(formtest::store(*form), s.second) << s.first;
    }
}

INSTANTIATE_TEST_SUITE_P(SaskatchewanAndAlberta, PrairiePlugins, ::testing::Values(kSaskatchewan, kAlberta),
                         [](const ::testing::TestParamInfo<Province>& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(IslandAndTerritories, PrairiePlugins,
                         ::testing::Values(kPrinceEdwardIsland, kYukon, kNorthwestTerritories, kNunavut),
                         [](const ::testing::TestParamInfo<Province>& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Atlantic, PrairiePlugins, ::testing::Values(kNewfoundland, kNovaScotia, kNewBrunswick),
                         [](const ::testing::TestParamInfo<Province>& info) { return std::string(info.param.name); });

namespace {
class NovaScotiaReturn : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        CMultiProvsTaxMgr::SetPluginFolder(QCoreApplication::applicationDirPath());
    }
};
} // namespace

// The venture capital forms a Nova Scotia spouse adds are calculated by the driver between the
// manager's hooks: T225 claims against the Nova Scotia tax left (NS428 line 93) and the claim
// lowers the tax in the second pass of the same calculation.
TEST_F(NovaScotiaReturn, TheInnovationEquityCreditIsLimitedByTheNovaScotiaTaxLeft)
{
    const QString file = path(QStringLiteral("ns.r25"));
    ASSERT_EQ(rstool({"new", "--juris", "14", "--spouse-juris", "6", "--set", "fld_177=2", "--set",
                      "fld_ws_101=60000", "--set2", "fld_DOB=1985-06-01", "--set2", "fld_121=60000", "-o", file}),
              0);
    std::unique_ptr<ReturnFileData> data;
    ASSERT_EQ(open(file, data), 0);
    IndividualTaxData* spouse = data->GetTaxDataByIndex(ReturnFileData::kPerson2);
    auto* t225 = qobject_cast<TaxData_T225*>(spouse->GetTaxForm(TaxData_T225::kFormId, 0, true));
    ASSERT_TRUE(t225);
    TaxData_T1New* t1 = spouse->GetT1();

    // Nova Scotia tax 6058.4759 (the plug-in case above); a credit of 1000 leaves 5058.4759.
    t225->fld_62250 = 1000.0;
    data->Calculate(-1, nullptr);
    EXPECT_NEAR(t225->fld_line2, 6058.4759, kCents);
    EXPECT_NEAR(t1->fld_428, 5058.4759, kCents);

    // A credit of 10000 is held to the 6058.4759 left: no Nova Scotia tax.
    t225->fld_62250 = 10000.0;
    data->Calculate(-1, nullptr);
    EXPECT_NEAR(t225->fld_Claim, 6058.4759, kCents);
    EXPECT_NEAR(t1->fld_428, 0.0, kCents);
}
