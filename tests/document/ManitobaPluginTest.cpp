// The real Manitoba plug-in as the program uses it: built beside the program, loaded for a
// spouse who lives in Manitoba, made as a user makes it (rstool new), then calculated, saved
// and read again.
#include "CProvincialTaxManager.h"
#include "CTaxData_Form.h"
#include "DocumentTestSupport.h"
#include "FormTestSupport.h"
#include "PriorYearImportOptions.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"
#include <QCoreApplication>
#include <QLibrary>

namespace {
constexpr double kCents = 1e-6;
constexpr int kMB428 = 60, kMB479 = 61, kMB428A = 126;
// The forms a Manitoba resident may add.
constexpr int kOptional[] = {90, 91, 87, 98, 130, 152};

QString programFolder() { return QCoreApplication::applicationDirPath(); }
QString mbPluginPath() { return programFolder() + QStringLiteral("/libprov03.so"); }

class ManitobaPlugin : public DocumentTest {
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

    // A Manitoba spouse born 1985 with interest income X, coupled with a non-resident taxpayer
    // (code 14, deemed resident) who earns 60000.
    QString mbCouple(const QString& name, const QString& interest, const QStringList& more = {})
    {
        return make(name, QStringList{"--juris", "14", "--spouse-juris", "3", "--set", "fld_177=2", "--set",
                                      "fld_ws_101=60000", "--set2", "fld_DOB=1985-06-01", "--set2",
                                      "fld_121=" + interest}
                              + more);
    }
};
} // namespace

TEST_F(ManitobaPlugin, SitsBesideTheProgramAndExportsItsFactory)
{
    ASSERT_TRUE(QFile::exists(mbPluginPath())) << mbPluginPath().toStdString();
    QLibrary library(mbPluginPath());
    ASSERT_TRUE(library.load()) << library.errorString().toStdString();
    auto factory = reinterpret_cast<GetTaxManagerFunc>(library.resolve("GetTaxManager"));
    ASSERT_TRUE(factory);
    CProvincialTaxManager* manager = factory();
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->getProvince(), PROV_MB);
    delete manager;
    EXPECT_TRUE(library.resolve("_ZN12Prov03ModuleC1Ev"));
    library.unload();
}

TEST_F(ManitobaPlugin, TheSpousesManitobaTaxOnLine42800)
{
    // X = 60000: 5076 + 13000 x 0.1275 - 15780 x 0.108 = 6733.5 - 1704.24 = 5029.26; the family
    // tax benefit 2065 - 0.09 x 60000 is below 0: 0.
    const QString file = mbCouple(QStringLiteral("mb60.r25"), QStringLiteral("60000"));
    auto v = calc(file, 2, QStringLiteral("fld_428,60:fld_mb_tax,60:fld_base_amount,126:fld_familyreduction"));
    EXPECT_DOUBLE_EQ(v.at("60:fld_base_amount"), 15780.0);
    EXPECT_DOUBLE_EQ(v.at("126:fld_familyreduction"), 0.0);
    EXPECT_NEAR(v.at("60:fld_mb_tax"), 5029.26, kCents);
    EXPECT_NEAR(v.at("fld_428"), 5029.26, kCents);
    // The non-resident taxpayer has no Manitoba tax.
    EXPECT_DOUBLE_EQ(calc(file, 1, QStringLiteral("fld_428")).at("fld_428"), 0.0);

    // X = 150000: 11833.5 + 50000 x 0.174 - 1704.24 = 18829.26.
    const QString high = mbCouple(QStringLiteral("mb150.r25"), QStringLiteral("150000"));
    v = calc(high, 2, QStringLiteral("fld_428,126:fld_familyreduction"));
    EXPECT_NEAR(v.at("fld_428"), 18829.26, kCents);
    EXPECT_DOUBLE_EQ(v.at("126:fld_familyreduction"), 0.0);

    // X = 20000: 2160 - 1704.24 less the family tax benefit 2065 - 1800 = 265 at 10.8 %
    // (28.62): 427.14.
    const QString low = mbCouple(QStringLiteral("mb20.r25"), QStringLiteral("20000"));
    v = calc(low, 2, QStringLiteral("fld_428,126:fld_familyreduction"));
    EXPECT_DOUBLE_EQ(v.at("126:fld_familyreduction"), 265.0);
    EXPECT_NEAR(v.at("fld_428"), 427.14, kCents);
}

TEST_F(ManitobaPlugin, TheProvincesFormsAreThereWithoutBeingAddedAndCalculateTwiceAlike)
{
    const QString file = mbCouple(QStringLiteral("forms.r25"), QStringLiteral("60000"));
    std::unique_ptr<ReturnFileData> data;
    ASSERT_EQ(open(file, data), 0);
    IndividualTaxData* spouse = data->GetTaxDataByIndex(ReturnFileData::kPerson2);
    IndividualTaxData* taxpayer = data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    for (int type : {kMB428, kMB428A, kMB479}) {
        EXPECT_EQ(spouse->CountFormsOfType(type), 1) << type;
        EXPECT_TRUE(spouse->IsFormMandatory(type)) << type;
        EXPECT_FALSE(taxpayer->HasForm(type)) << type;
    }
    for (int type : kOptional)
        EXPECT_FALSE(spouse->IsFormMandatory(type)) << type;
    TaxData_T1New* t1 = spouse->GetT1();
    data->Calculate(-1, nullptr);
    EXPECT_NEAR(t1->fld_428, 5029.26, kCents);
    data->Calculate(-1, nullptr);
    EXPECT_NEAR(t1->fld_428, 5029.26, kCents);
    EXPECT_DOUBLE_EQ(spouse->GetSummary()->fld_5804, 15780.0);
}

TEST_F(ManitobaPlugin, DeletedFormsGiveNoStaleAmount)
{
    const QString file = mbCouple(QStringLiteral("deleted.r25"), QStringLiteral("20000"));
    std::unique_ptr<ReturnFileData> data;
    ASSERT_EQ(open(file, data), 0);
    IndividualTaxData* spouse = data->GetTaxDataByIndex(ReturnFileData::kPerson2);
    TaxData_T1New* t1 = spouse->GetT1();
    data->Calculate(-1, nullptr);
    ASSERT_NEAR(t1->fld_428, 427.14, kCents);
    // Without MB428-A: 2160 - 1704.24 = 455.76.
    spouse->DeleteForm(spouse->GetTaxForm(kMB428A, 0, false), true, false);
    data->Calculate(-1, nullptr);
    EXPECT_NEAR(t1->fld_428, 455.76, kCents);
    spouse->DeleteForm(spouse->GetTaxForm(kMB479, 0, false), true, false);
    data->Calculate(-1, nullptr);
    EXPECT_DOUBLE_EQ(t1->fld_479, 0.0);
    spouse->DeleteForm(spouse->GetTaxForm(kMB428, 0, false), true, false);
    data->Calculate(-1, nullptr);
    EXPECT_DOUBLE_EQ(t1->fld_428, 0.0);
    EXPECT_DOUBLE_EQ(spouse->GetSummary()->fld_5804, 0.0);
}

TEST_F(ManitobaPlugin, EveryManitobaFormRoundTripsThroughTheReturnFile)
{
    const QString file = mbCouple(QStringLiteral("all.r25"), QStringLiteral("60000"));
    std::unique_ptr<ReturnFileData> data;
    ASSERT_EQ(open(file, data), 0);
    IndividualTaxData* spouse = data->GetTaxDataByIndex(ReturnFileData::kPerson2);
    for (int type : kOptional)
        ASSERT_TRUE(spouse->GetTaxForm(type, 0, true)) << type;
    std::map<int, QByteArray> stored;
    for (int type : {kMB428, kMB479, kMB428A, 90, 91, 87, 98, 130, 152}) {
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

TEST_F(ManitobaPlugin, FormsOfAMissingPluginAreKeptAndSavedBackUnchanged)
{
    const QString file = mbCouple(QStringLiteral("kept.r25"), QStringLiteral("60000"));
    {
        std::unique_ptr<ReturnFileData> data;
        ASSERT_EQ(open(file, data), 0);
        IndividualTaxData* spouse = data->GetTaxDataByIndex(ReturnFileData::kPerson2);
        formtest::setAmounts(*spouse->GetTaxForm(kMB428, 0, false), {{"fld_61794", 750.0}});
        ASSERT_EQ(data->SaveFile(file, formkit::kEditionCode), 0);
    }
    CMultiProvsTaxMgr::SetPluginFolder(path(QStringLiteral("no-plugins")));
    std::unique_ptr<ReturnFileData> data;
    ASSERT_EQ(open(file, data), 0);
    EXPECT_FALSE(data->GetTaxDataByIndex(ReturnFileData::kPerson2)->HasForm(kMB428));
    const QString copy = path(QStringLiteral("kept-again.r25"));
    ASSERT_EQ(data->SaveFile(copy, formkit::kEditionCode), 0);

    CMultiProvsTaxMgr::SetPluginFolder(programFolder());
    std::unique_ptr<ReturnFileData> again;
    ASSERT_EQ(open(copy, again), 0);
    IndividualTaxData* spouseAgain = again->GetTaxDataByIndex(ReturnFileData::kPerson2);
    EXPECT_EQ(spouseAgain->CountFormsOfType(kMB428), 1);
    formtest::expectAmounts(*spouseAgain->GetTaxForm(kMB428, 0, false), {{"fld_61794", 750.0}});
    again->Calculate(-1, nullptr);
    // 750 of contributions give 475 of credit: 5029.26 - 475.
    EXPECT_NEAR(spouseAgain->GetT1()->fld_428, 4554.26, kCents);
}

TEST_F(ManitobaPlugin, TheYearRollCarriesTheUnusedCredits)
{
    const QString file = mbCouple(QStringLiteral("roll.r25"), QStringLiteral("60000"));
    std::unique_ptr<ReturnFileData> data;
    ASSERT_EQ(open(file, data), 0);
    IndividualTaxData* spouse = data->GetTaxDataByIndex(ReturnFileData::kPerson2);
    CTaxData_Form* s11 = spouse->GetTaxForm(91, 0, true);
    CTaxData_Form* t1241 = spouse->GetTaxForm(87, 0, true);
    ASSERT_TRUE(s11 && t1241);
    formtest::setAmounts(*s11, {{"fld_21", 1000.0}});
    formtest::setAmounts(*t1241, {{"fld_unused", 700.0}});
    PriorYearImportOptions options;
    data->ImportPriorYearData(options);
    formtest::expectAmounts(*spouse->GetTaxForm(91, 0, false), {{"fld_1", 1000.0}});
    formtest::expectAmounts(*spouse->GetTaxForm(87, 0, false), {{"fld_carryforward", 700.0}});
    for (int type : {kMB428, kMB428A, kMB479})
        EXPECT_EQ(spouse->CountFormsOfType(type), 1) << type;
}
