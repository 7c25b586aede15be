// Farming and fishing statements in a return: made by the fixture tool, calculated into the
// farming and fishing lines with their supporting amounts, through the T1139 reconciliation,
// shared between spouses and filed as statement blocks after the rental statements.
#include "DocumentTestSupport.h"
#include "NetfileGenObjParamStru.h"
#include "PriorYearImportOptions.h"
#include "BaseTaxPage.h"
#include "PageTestSupport.h"
#include "TaxData_T1163New.h"
#include "TaxData_T1New.h"
#include <QLineEdit>
#include <QWidget>
#include "TaxData_T2042New.h"
#include "TaxData_T2121New.h"
#include "TaxData_T776New.h"
#include <map>
#include <vector>

namespace {

class FarmFishStatement : public DocumentTest {
protected:
    static QString makeReturn(const QString& file, std::initializer_list<const char*> assignments)
    {
        QStringList args = {"new", "--juris", "14"};
        for (const char* assignment : {"fld_FirstName=Ada", "fld_LastName=Quill", "fld_SinNum=046454286"})
            args << "--set" << assignment;
        for (const char* assignment : assignments)
            args << "--set" << assignment;
        EXPECT_EQ(rstool(args << "-o" << file), 0);
        return file;
    }
};

}  // namespace

// A farm made, calculated, saved and opened as a user's return. Income 30000 of wheat and
// 2000 of insurance proceeds = 32000 (14099); expenses 5000 of feed and a vehicle driven 3/4
// for business with 4000 of fuel = 3000 (9819): 4B = 8000; class 8 at 20 % of 10000 = 2000 =
// 9936; 9899 = 32000 - 10000 = 22000 = 4C; owned at 50 %: 5A = 11000; 9943 = 1000: 5C = 10000;
// the home's 2000 against 10000: 9945 = 2000 and 9946 = 8000 (14100).
TEST_F(FarmFishStatement, HandWorkedFarmReachesTheReturnLines)
{
    const QString file =
        makeReturn(path("farm.r25"),
                   {"21:fld_farmname=Hillside <Farm>", "21:fld_inc_1=30000", "21:fld_inc_31=2000", "21:fld_9711=5000",
                    "21:fld_chartA_1_1=15000", "21:fld_chartA_2_1=20000", "21:fld_chartA_3_1=4000", "21:fld_a_1_1=8",
                    "21:fld_a_UCC1_1=10000", "21:fld_percentowner=50", "21:fld_deduct_partnership_1=1000",
                    "21:fld_usehome_1=2000", "21:fld_5345=100", "21:fld_6808=40", "21:fld_6810=60"});
    QString out;
    ASSERT_EQ(rstool({"calc", file, "--print",
                      "fld_168,fld_141,21:fld_9819,21:fld_cca,21:fld_c,21:fld_9369_yourshare,21:fld_b4_9945,"
                      "21:fld_9945,21:fld_9946"},
                     &out),
              0);
    const std::map<QString, double> expected = {
        {"fld_168", 32000},        {"fld_141", 8000},     {"21:fld_9819", 3000},
        {"21:fld_cca", 2000},      {"21:fld_c", 22000},   {"21:fld_9369_yourshare", 11000},
        {"21:fld_b4_9945", 10000}, {"21:fld_9945", 2000}, {"21:fld_9946", 8000}};
    EXPECT_EQ(printedAmounts(out), expected);

    std::unique_ptr<ReturnFileData> data;
    ASSERT_EQ(open(file, data), 0);
    data->Calculate(-1, nullptr);
    IndividualTaxData& p = *data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    auto* st = qobject_cast<TaxData_T2042New*>(p.GetTaxForm(TaxData_T2042New::kFormId, 0, false));
    ASSERT_NE(st, nullptr);
    EXPECT_EQ((std::vector<CString>{st->fld_name.value, st->fld_SIN.value, st->fld_farmname.value}),
              (std::vector<CString>{"Ada Quill", "046454286", "Hillside <Farm>"}));
    const TaxData_T1New& t1 = *p.GetT1();
    EXPECT_EQ((std::vector<double>{t1.m_dCode53450, t1.m_dSupport68080Total, t1.m_dSupport68100Total}),
              (std::vector<double>{100, 40, 60}));
    EXPECT_EQ(t1.m_nFarmCount, 1);
    ASSERT_EQ(data->SaveFile(path("again.r25"), formkit::kEditionCode), 0);
    std::unique_ptr<ReturnFileData> again;
    ASSERT_EQ(open(path("again.r25"), again), 0);
    auto* back = qobject_cast<TaxData_T2042New*>(
        again->GetTaxDataByIndex(ReturnFileData::kPerson1)->GetTaxForm(TaxData_T2042New::kFormId, 0, false));
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(*back != *st);
}

// A fishing statement made, calculated, saved and opened: the worked statement of one owner
// (gross 80000 to 14299; 9946 = 80000 - 20000 - 10000 - 2000 of repairs less recovery =
// 48000 to 14300), a T4 slip relating to it.
TEST_F(FarmFishStatement, HandWorkedFishingReachesTheReturnLines)
{
    const QString file =
        makeReturn(path("fish.r25"), {"51:fld_boatname=Sea Lark", "51:fld_inc_1=80000", "51:fld_exp_2=20000",
                                      "51:fld_exp_3=10000", "51:fld_exp_14_a=3000", "51:fld_exp_14_e=1000",
                                      "51:fld_ws_T4SlipIssued=1", "51:fld_5507=250", "51:fld_6765=30"});
    QString out;
    ASSERT_EQ(rstool({"calc", file, "--print", "fld_170,fld_143,51:fld_exp_14,51:fld_9369,51:fld_9946"}, &out), 0);
    const std::map<QString, double> expected = {{"fld_170", 80000},
                                                {"fld_143", 48000},
                                                {"51:fld_exp_14", 2000},
                                                {"51:fld_9369", 48000},
                                                {"51:fld_9946", 48000}};
    EXPECT_EQ(printedAmounts(out), expected);

    std::unique_ptr<ReturnFileData> data;
    ASSERT_EQ(open(file, data), 0);
    data->Calculate(-1, nullptr);
    IndividualTaxData& p = *data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    const TaxData_T1New& t1 = *p.GetT1();
    EXPECT_EQ((std::vector<double>{t1.m_dFishingT4NetIncome, t1.m_dCode55070, t1.m_dSupport67650Total}),
              (std::vector<double>{48000, 250, 30}));
    EXPECT_EQ(t1.m_nFishingCount, 1);
    auto* st = qobject_cast<TaxData_T2121New*>(p.GetTaxForm(TaxData_T2121New::kFormId, 0, false));
    ASSERT_NE(st, nullptr);
    EXPECT_EQ(st->fld_name.value, "Ada Quill");
    ASSERT_EQ(data->SaveFile(path("again.r25"), formkit::kEditionCode), 0);
    std::unique_ptr<ReturnFileData> again;
    ASSERT_EQ(open(path("again.r25"), again), 0);
    auto* back = qobject_cast<TaxData_T2121New*>(
        again->GetTaxDataByIndex(ReturnFileData::kPerson1)->GetTaxForm(TaxData_T2121New::kFormId, 0, false));
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(*back != *st);
}

TEST_F(FarmFishStatement, SeveralStatementsAddUpOnceHoweverOftenCalculated)
{
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14);
    IndividualTaxData& p = *data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    auto* farm = addForm<TaxData_T2042New>(p, TaxData_T2042New::kFormId);
    auto* reconciled = addForm<TaxData_T2042New>(p, TaxData_T2042New::kFormId);
    auto* boat = addForm<TaxData_T2121New>(p, TaxData_T2121New::kFormId);
    auto* loss = addForm<TaxData_T2121New>(p, TaxData_T2121New::kFormId);
    ASSERT_TRUE(farm && reconciled && boat && loss);
    // Farm 1: 6000. Farm 2 through part 5 of T1139: 9946 = 4000, L = 4000 + 500 - 200 = 4300.
    farm->incomeLine(12) = 6000;
    reconciled->incomeLine(13) = 4000;
    reconciled->t1139.fld_bT1139 = true;
    reconciled->t1139.fld_ws_iPart1 = 2;
    reconciled->t1139.fld_5_h = 500;
    reconciled->t1139.fld_5_j = 200;
    // Boats: 7000, and 1000 of income against 3000 of expenses: -2000.
    boat->fld_inc_4 = 7000;
    loss->fld_inc_5 = 1000;
    loss->fld_exp_10 = 3000;

    // 14099: 6000 + 4000; 14100: 6000 + 4300; 14299: 7000 + 1000; 14300: 7000 - 2000.
    for (int run = 0; run < 2; ++run) {
        data->Calculate(-1, nullptr);
        const TaxData_T1New& t1 = *p.GetT1();
        EXPECT_EQ((std::vector<double>{t1.fld_168.value, t1.fld_141.value, t1.fld_170.value, t1.fld_143.value}),
                  (std::vector<double>{10000, 10300, 8000, 5000}))
            << run;
        EXPECT_TRUE(t1.m_bT1139);
        EXPECT_EQ((std::vector<double>{t1.m_dT1139AddBusiIncome, t1.m_dT1139LastYearAddBusiIncome}),
                  (std::vector<double>{500, 200}));
        EXPECT_EQ(t1.m_dActualFarmingLoss, 0.0);
    }
    EXPECT_EQ(reconciled->t1139.fld_t1139_name.value, "Ada Quill");
}

TEST_F(FarmFishStatement, AFarmLossIsRestrictedUnderTheSectionThirtyOneElection)
{
    // A loss of 12500: limited to -(2500 + (12500 - 2500) / 2) = -7500 with the election.
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14);
    IndividualTaxData& p = *data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    auto* farm = addForm<TaxData_T2042New>(p, TaxData_T2042New::kFormId);
    ASSERT_NE(farm, nullptr);
    farm->fld_9811 = 12500;
    p.GetT1()->fld_ws141_farmincome_section31 = true;
    data->Calculate(-1, nullptr);
    EXPECT_EQ(p.GetT1()->m_dActualFarmingLoss, -12500.0);
    EXPECT_EQ(p.GetT1()->fld_141.value, -7500.0);
}

TEST_F(FarmFishStatement, AnEditReachesTheSpousesCopyBeforeTheCalculation)
{
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14, PROV_NR14);
    IndividualTaxData* p1 = data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    IndividualTaxData* p2 = data->GetTaxDataByIndex(ReturnFileData::kPerson2);
    TaxFormEntry* mine = p1->NewFormEntry(TaxData_T2121New::kFormId, 0, true, 0, true);
    TaxFormEntry* twin = p2->NewFormEntry(TaxData_T2121New::kFormId, 0, true, 0, true);
    ASSERT_TRUE(mine && twin);
    mine->nShareId = twin->nInstance;
    auto* edited = qobject_cast<TaxData_T2121New*>(mine->pForm);
    auto* spouses = qobject_cast<TaxData_T2121New*>(twin->pForm);
    edited->fld_boatname = "Sea Lark";
    edited->fld_percentowner = 60;
    edited->fld_inc_1 = 10000;
    edited->epop[0].percent = 30;
    spouses->coOwners[0].name = "Ada";
    spouses->coOwners[0].percent = 60;

    data->Calculate(0, edited);
    // The spouse's copy has the edit, its own share (100 - 60) and its own first partner.
    EXPECT_EQ((std::vector<CString>{spouses->fld_boatname.value, spouses->coOwners[0].name.value}),
              (std::vector<CString>{"Sea Lark", "Ada"}));
    EXPECT_DOUBLE_EQ(spouses->fld_percentowner.value, 40.0);
    EXPECT_DOUBLE_EQ(spouses->fld_epop_pcnt_total.value, 30.0);
    // Each spouse reports the own share of the 10000: 60 % and 40 %.
    EXPECT_EQ((std::vector<double>{p1->GetT1()->fld_143.value, p2->GetT1()->fld_143.value}),
              (std::vector<double>{6000, 4000}));
}

TEST_F(FarmFishStatement, BlocksFollowTheRentalStatementsFishingBeforeFarming)
{
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14);
    IndividualTaxData& p = *data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    auto* farm = addForm<TaxData_T2042New>(p, TaxData_T2042New::kFormId);
    auto* boat = addForm<TaxData_T2121New>(p, TaxData_T2121New::kFormId);
    auto* rental = addForm<TaxData_T776New>(p, TaxData_T776New::kFormId);
    ASSERT_TRUE(farm && boat && rental);
    farm->fld_farmname = "Hillside";
    boat->fld_boatname = "Sea Lark";
    rental->fld_addr = "1 First Street";
    data->Calculate(-1, nullptr);

    NetfileGenObjParamStru param;
    CString text;
    param.recordText = &text;
    EXPECT_EQ(p.GetCountOfSFDForms(), 3);
    EXPECT_EQ(p.WriteStatementBlocks(1, param), 3);
    param.recordText = nullptr;
    const QString xml = text;
    EXPECT_TRUE(xml.startsWith("<t1:SelectedFinancialDataRecordCount>03</t1:SelectedFinancialDataRecordCount>"));
    EXPECT_EQ(xml.count("<sfd:SelectedFinancialData><sfd:FishingActivityData>"), 1);
    EXPECT_EQ(xml.count("</sfd:FarmingActivityData></sfd:SelectedFinancialData>"), 1);
    const int rent = xml.indexOf("1 First Street"), fish = xml.indexOf("Sea Lark"), farmAt = xml.indexOf("Hillside");
    EXPECT_TRUE(rent >= 0 && rent < fish && fish < farmAt);
}

TEST_F(FarmFishStatement, ThePriorYearImportOpensTheNewYearWithLastYearsClosingAmounts)
{
    // Class 8 of 10000 at 20 %: 8000 at the end; the home's 2500 against an income of 1000:
    // 1500 to carry forward. Both open the new year; the year's income starts again.
    for (bool copySelfBusiness : {false, true}) {
        SCOPED_TRACE(copySelfBusiness);
        std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14);
        IndividualTaxData& p = *data->GetTaxDataByIndex(ReturnFileData::kPerson1);
        auto* boat = addForm<TaxData_T2121New>(p, TaxData_T2121New::kFormId);
        ASSERT_NE(boat, nullptr);
        boat->fld_boatname = "Sea Lark";
        boat->fld_inc_1 = 3000;
        boat->chartStart[0].classNumber = 8;
        boat->chartStart[0].uccStart = 10000;
        boat->home.fld_usehome_1 = 2500;
        data->Calculate(-1, nullptr);
        ASSERT_EQ(boat->chartRest[0].uccEnd.value, 8000.0);
        ASSERT_EQ(boat->fld_e.value, 1000.0);
        ASSERT_EQ(boat->home.fld_usehome_16.value, 1500.0);

        PriorYearImportOptions options;
        options.fld_bIncludeSFD = copySelfBusiness;
        data->ImportPriorYearData(options);
        auto* rolled = qobject_cast<TaxData_T2121New*>(p.GetTaxForm(TaxData_T2121New::kFormId, 0, false));
        ASSERT_NE(rolled, nullptr);
        EXPECT_EQ(rolled->fld_boatname.value, "Sea Lark");
        if (copySelfBusiness) {
            // Copied as it was.
            EXPECT_EQ(rolled->chartStart[0].uccStart.value, 10000.0);
            EXPECT_EQ(rolled->fld_inc_1.value, 3000.0);
        } else {
            EXPECT_EQ(rolled->chartStart[0].uccStart.value, 8000.0);
            EXPECT_EQ(rolled->chartStart[0].classNumber.value, 8.0);
            EXPECT_EQ(rolled->home.fld_usehome_13.value, 1500.0);
            EXPECT_EQ(rolled->fld_inc_1.value, 0.0);
            EXPECT_EQ(rolled->fld_percentowner.value, 100.0);
        }
    }
}

// The AgriStability statement of a return made by the fixture tool, edited on its pages as the
// user does: the calculation of the return fills the building addition's business part (total
// cost 1,000 less personal part 200 = 800, total 9925 = 800) and the page shows it; the entries
// are in the file saved and opened again.
TEST_F(FarmFishStatement, AgriStabilityPagesEditTheStatementOfAReturn)
{
    const QString file = makeReturn(path("agri.r25"), {"15:fld_farmname=Hillside"});
    std::unique_ptr<ReturnFileData> data;
    ASSERT_EQ(open(file, data), 0);
    IndividualTaxData& p = *data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    auto* st = qobject_cast<TaxData_T1163New*>(p.GetTaxForm(TaxData_T1163New::kFormId, 0, false));
    ASSERT_NE(st, nullptr);
    QWidget tab;
    std::list<BaseTaxPage*> pages;
    st->getUIPages(pages, &tab);
    ASSERT_EQ(pages.size(), 6u);
    for (BaseTaxPage* page : pages) {
        page->syncData();
        QObject::connect(page, &BaseTaxPage::signalCalc, page, [&](CTaxData_Form* form, CField*) {
            data->Calculate(0, form);
            for (BaseTaxPage* shown : pages)
                shown->GetDataFromDoc();
        });
    }
    BaseTaxPage* areas = pages.back();
    auto entry = [areas](const char* name) { return areas->findChild<QLineEdit*>(QString::fromLatin1(name)); };
    for (const char* name : {"fld_areaC_detail_1", "fld_areaC_total_1", "fld_areaC_personal_1", "fld_areaC_business_1", "fld_9925"})
        ASSERT_TRUE(entry(name)) << name;
    pagetest::typeInto(entry("fld_areaC_detail_1"), QStringLiteral("Grain bin"));
    pagetest::typeInto(entry("fld_areaC_total_1"), QStringLiteral("1000"));
    pagetest::typeInto(entry("fld_areaC_personal_1"), QStringLiteral("200"));
    EXPECT_EQ(entry("fld_areaC_business_1")->text(), QStringLiteral("800.00"));
    EXPECT_EQ(entry("fld_9925")->text(), QStringLiteral("800.00"));
    // The farm name the fixture tool set stands on page 2.
    auto* farmName = (*std::next(pages.begin()))->findChild<QLineEdit*>("fld_farmname");
    ASSERT_TRUE(farmName);
    EXPECT_EQ(farmName->text(), QStringLiteral("Hillside"));

    ASSERT_EQ(data->SaveFile(path("agri2.r25"), formkit::kEditionCode), 0);
    std::unique_ptr<ReturnFileData> again;
    ASSERT_EQ(open(path("agri2.r25"), again), 0);
    auto* back = qobject_cast<TaxData_T1163New*>(
        again->GetTaxDataByIndex(ReturnFileData::kPerson1)->GetTaxForm(TaxData_T1163New::kFormId, 0, false));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->findField("fld_areaC_detail_1")->toText(), CString("Grain bin"));
    EXPECT_EQ(static_cast<CFloatField*>(back->findField("fld_9925"))->value, 800.0);
}
