// Filing records of the return form, from small returns made by hand: which codes are written,
// with which values, in which order.
#include "FormTestSupport.h"
#include "NetfileGenObjParamStru.h"
#include "T1TestSupport.h"
#include "TaxData_T1New.h"
#include "ValidationModes.h"
#include <QDate>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Record = formtest::FiledRecord;

// The records a return form writes, in order.
std::vector<Record> records(TaxData_T1New& t1, unsigned char mode = ValidationModes::kEfile)
{
    int status = 0;
    NetfileGenObjParamStru param;
    param.mode = mode;
    param.status = &status;
    return formtest::filedRecords(t1, mode, param);
}

// The value written under a code; "absent" when the code was not written.
std::string valueOf(const std::vector<Record>& recs, int code)
{
    for (const Record& r : recs)
        if (r.first == code)
            return r.second;
    return "absent";
}

int positionOf(const std::vector<Record>& recs, int code)
{
    for (size_t i = 0; i < recs.size(); ++i)
        if (recs[i].first == code)
            return int(i);
    return -1;
}

std::unique_ptr<TaxData_T1New> smallReturn()
{
    auto t = std::make_unique<TaxData_T1New>();
    t->setMainTaxProvince(14);
    t->fld_FirstName = "Ada";
    t->fld_LastName = "Quill";
    t->fld_DOB = QDate(1980, 5, 1);
    t->fld_nMaritalStatus = 5;
    t->fld_177 = 0;
    t->fld_101 = 1234.5;
    t->fld_150 = 1234.5;
    t->fld_260 = 1234.5;
    return t;
}

struct CodeCase {
    int code;
    const char* value;
};

void expectCodes(const std::vector<Record>& recs, std::initializer_list<CodeCase> cases)
{
    for (const CodeCase& c : cases)
        EXPECT_EQ(valueOf(recs, c.code), c.value) << "code " << c.code;
}

} // namespace

TEST(T1Netfile, SmallReturnWritesItsLines)
{
    auto t = smallReturn();
    t->fld_ws_10400.fld_ws_9916 = 40.0;
    t->fld_ws_5555 = 3.0;
    t->fld_222 = 12.3;
    t->fld_235 = 45.678;
    t->fld_30499 = 2.0;
    t->m_dPoliticalCreditReported = 75.0;
    const auto recs = records(*t);
    expectCodes(recs, {{17700, "1"},
                       {10100, "1235"},
                       {53470, "absent"},
                       {10105, "0"},
                       {9916, "40"},
                       {55550, "3"},
                       {55400, "0"},
                       {53300, "absent"},
                       {15000, "1235"},
                       {22200, "12.30"},
                       {23500, "45.68"},
                       {26000, "1235"},
                       {30499, "2"},
                       {41000, "75.00"},
                       {52080, "absent"},
                       {26600, "absent"},
                       {9906, "absent"},
                       {48700, "absent"},
                       {48800, "absent"}});
    // The T1 pages, then Schedule 1, then the balance and the return facts.
    EXPECT_EQ(positionOf(recs, 17700), 0);
    EXPECT_LT(positionOf(recs, 26000), positionOf(recs, 30000));
    EXPECT_LT(positionOf(recs, 43400), positionOf(recs, 42100));
    EXPECT_LT(positionOf(recs, 42100), positionOf(recs, 48400));
    EXPECT_LT(positionOf(recs, 48400), positionOf(recs, 53440));
    EXPECT_EQ(recs.back().first, 55070);
}

TEST(T1Netfile, ResidencyStatusAndForeignProperty)
{
    const struct {
        int status;
        int foreign;
        const char* r17700;
        const char* r26600;
    } cases[] = {
        {-1, -1, "0", "2"}, {0, 0, "1", "absent"}, {1, 0, "2", "absent"}, {2, 0, "3", "1"}, {3, 1, "4", "2"},
    };
    for (const auto& c : cases) {
        auto t = smallReturn();
        t->fld_177 = c.status;
        t->fld_nForeignProperty = c.foreign;
        const auto recs = records(*t);
        EXPECT_EQ(valueOf(recs, 17700), c.r17700) << c.status;
        EXPECT_EQ(valueOf(recs, 26600), c.r26600) << c.status;
    }
}

TEST(T1Netfile, OldAgeSecurity)
{
    const struct {
        int birthYear;
        double oas;
        const char* r11300;
        const char* r9917;
    } cases[] = {
        {1950, 0.0, "absent", "1"},
        {1950, 7000.0, "7000", "absent"},
        {1980, 0.0, "absent", "absent"},
    };
    for (const auto& c : cases) {
        auto t = smallReturn();
        t->fld_DOB = QDate(c.birthYear, 1, 1);
        t->fld_113 = c.oas;
        const auto recs = records(*t);
        EXPECT_EQ(valueOf(recs, 11300), c.r11300) << c.birthYear << " " << c.oas;
        EXPECT_EQ(valueOf(recs, 9917), c.r9917) << c.birthYear << " " << c.oas;
    }
}

TEST(T1Netfile, PartnershipAndPensionAdjustment)
{
    auto t = smallReturn();
    t->fld_122 = 100.0;
    t->fld_ws_12200.fld_5330 = 1;
    t->fld_207 = 500.0;
    auto recs = records(*t);
    expectCodes(recs, {{12200, "100"}, {53300, "2"}, {9922, "1"}, {20600, "absent"}, {20700, "500"}});
    t->fld_ws_12200.fld_5330 = 0;
    t->fld_206 = 20.0;
    recs = records(*t);
    expectCodes(recs, {{53300, "1"}, {9922, "absent"}, {20600, "20"}});
}

TEST(T1Netfile, Line25200IsNeverNegative)
{
    auto t = smallReturn();
    t->fld_252 = 100.0;
    t->fld_ws_25200.fld_ws_5492 = 80.0;
    t->fld_ws_25200.fld_ws_5496 = 50.0;
    auto recs = records(*t);
    expectCodes(recs, {{25200, "0"}, {54920, "80"}, {54960, "50"}});
    t->fld_252 = 300.0;
    recs = records(*t);
    EXPECT_EQ(valueOf(recs, 25200), "170");
}

TEST(T1Netfile, Line30800OrCode50310)
{
    const struct {
        bool line30800;
        int juris;
        double amount;
        const char* r30800;
        const char* r50310;
        const char* r31000;
        const char* r50320;
    } cases[] = {
        {true, 14, 0.0, "0.00", "absent", "0.00", "absent"},
        {false, 14, 0.0, "absent", "0.01", "0.00", "absent"},
        {false, 14, 250.0, "absent", "250.00", "0.00", "absent"},
        {false, 11, 0.0, "absent", "0.00", "absent", "0.00"},
    };
    for (const auto& c : cases) {
        auto t = smallReturn();
        t->setMainTaxProvince(c.juris);
        t->m_bLine30800Record = c.line30800;
        t->fld_308 = c.amount;
        const auto recs = records(*t);
        SCOPED_TRACE(testing::Message() << c.line30800 << " " << c.juris << " " << c.amount);
        expectCodes(recs, {{30800, c.r30800}, {50310, c.r50310}, {31000, c.r31000}, {50320, c.r50320}});
    }
}

TEST(T1Netfile, RefundOrBalanceOwing)
{
    const struct {
        double balance;
        const char* r48400;
        const char* r48500;
    } cases[] = {
        {-250.4, "250.40", "absent"},
        {0.0, "0.00", "absent"},
        // Below a cent either way there is neither a refund nor an amount owing.
        {-0.005, "0.00", "absent"},
        {0.005, "0.00", "absent"},
        {-0.01, "0.01", "absent"},
        {300.0, "absent", "300.00"},
    };
    for (const auto& c : cases) {
        auto t = smallReturn();
        t->fld_483 = c.balance;
        const auto recs = records(*t);
        EXPECT_EQ(valueOf(recs, 48400), c.r48400) << c.balance;
        EXPECT_EQ(valueOf(recs, 48500), c.r48500) << c.balance;
    }
}

TEST(T1Netfile, OntarioCodesOnlyWithARefund)
{
    auto t = smallReturn();
    t->setMainTaxProvince(9);
    t->fld_483 = -300.0;
    t->fld_465 = 300.0;
    t->fld_466 = 0.0;
    auto recs = records(*t);
    expectCodes(recs, {{46500, "300.00"}, {46600, "0.00"}});
    t->fld_483 = 50.0;
    recs = records(*t);
    expectCodes(recs, {{46500, "absent"}, {46600, "absent"}});
    t->setMainTaxProvince(14);
    t->fld_483 = -300.0;
    recs = records(*t);
    expectCodes(recs, {{46500, "absent"}});
}

TEST(T1Netfile, SpouseNetIncomeCodes)
{
    const struct {
        int status;
        bool hasSpouse;
        double spouseNet;
        const char* r51051;
        const char* r9918;
    } cases[] = {
        {0, true, -0.4, "absent", "1"},
        {0, true, -0.6, "1", "1"},
        {0, true, 0.6, "absent", "absent"},
        {0, true, 0.004, "absent", "1"},
        {0, true, -1500.5, "1501", "1"},
        {2, false, -0.6, "1", "1"},
        {5, false, -0.6, "absent", "absent"},
    };
    for (const auto& c : cases) {
        auto t = smallReturn();
        t->fld_nMaritalStatus = c.status;
        t->m_bHasSpouse = c.hasSpouse;
        t->fld_ws_spouseinc.fld_SpouseIncomeLine236 = c.spouseNet;
        const auto recs = records(*t);
        SCOPED_TRACE(testing::Message() << c.status << " " << c.spouseNet);
        expectCodes(recs, {{51051, c.r51051}, {9918, c.r9918}});
    }
}

TEST(T1Netfile, SpouseIncomeNeedsMarriageOrAChange)
{
    const struct {
        int status;
        bool change;
        bool written;
    } cases[] = {{0, false, true}, {1, false, true}, {4, true, true}, {4, false, false}, {5, true, false}};
    for (const auto& c : cases) {
        auto t = smallReturn();
        t->fld_nMaritalStatus = c.status;
        t->fld_m_bMarritalChange = c.change;
        t->fld_ws_spouseinc.fld_5230 = 900.0;
        const auto recs = records(*t);
        for (int code : {52300, 53680, 55370, 55380})
            EXPECT_EQ(valueOf(recs, code) != "absent", c.written) << c.status << " " << code;
        if (c.written) {
            EXPECT_EQ(valueOf(recs, 52300), "900");
        }
    }
}

TEST(T1Netfile, BeneficiaryOfADeceasedOnlyForTheEfiler)
{
    auto t = smallReturn();
    t->fld_DOD = QDate(2025, 3, 1);
    t->fld_ws_bTaxBnfry = true;
    EXPECT_EQ(valueOf(records(*t, ValidationModes::kEfile), 52080), "1");  // zero is sent as 1
    t->fld_ws_52080 = 250.0;
    EXPECT_EQ(valueOf(records(*t, ValidationModes::kEfile), 52080), "250");
    EXPECT_EQ(valueOf(records(*t, 0), 52080), "absent");
    EXPECT_EQ(valueOf(records(*t, ValidationModes::kNetfile), 52080), "absent");
    t->fld_DOD = QDate();
    EXPECT_EQ(valueOf(records(*t, ValidationModes::kEfile), 52080), "absent");
}

TEST(T1Netfile, CalculationAmountsAndFlags)
{
    auto t = smallReturn();
    t->m_dCode53440 = 10.4;
    t->m_dCode53450 = 20.0;
    t->m_dLPLossCarryForward = 30.0;
    t->m_dCode53650 = 40.0;
    t->m_dCode55070 = 50.6;
    auto recs = records(*t);
    expectCodes(recs, {{53440, "10"}, {53450, "20"}, {53540, "30"}, {53650, "40"}, {55070, "51"}, {9900, "absent"},
                       {9901, "absent"}});
    t->m_bCodes9900 = true;
    t->m_dCode9900 = 5.0;
    t->m_dCode9901 = 6.0;
    t->fld_m_bVolunteerProgram = true;
    t->fld_m_bRefundTransfer = true;
    t->fld_bCPPElection = true;
    recs = records(*t);
    expectCodes(recs, {{9900, "5"}, {9901, "6"}, {48700, "1"}, {48800, "1"}, {9906, "1"}});
}

TEST(T1Netfile, ScheduleOneConditionalRecords)
{
    auto t = smallReturn();
    auto recs = records(*t);
    expectCodes(recs, {{43100, "0.00"}, {43300, "absent"}, {43400, "0.00"}, {43900, "absent"}, {53080, "absent"},
                       {53210, "absent"}});
    t->fld_431 = 100.0;
    t->fld_434 = 50.0;
    t->fld_439 = 700.0;
    recs = records(*t);
    expectCodes(recs, {{43300, "1"}, {43900, "700"}});
    t->setMainTaxProvince(2);
    t->fld_ws_logging.fld_loggingtax = 12.5;
    t->fld_ws_logging.fld_loggingincome = 400.0;
    recs = records(*t);
    expectCodes(recs, {{53080, "12.50"}, {53350, "400"}, {53210, "absent"}, {42100, "0.00"}, {53490, "0.00"}});
    t->setMainTaxProvince(11);
    recs = records(*t);
    expectCodes(recs, {{53210, "12.50"}, {53670, "400"}, {53080, "absent"}, {42100, "absent"}, {53490, "absent"}});
    t->setMainTaxProvince(13);
    recs = records(*t);
    expectCodes(recs, {{43200, "0.00"}, {44100, "0.00"}});
}

TEST(T1Netfile, WritingChangesNothing)
{
    TaxData_T1New filled;
    t1test::fillEveryKind(filled);
    TaxData_T1New before;
    before = filled;
    records(filled, ValidationModes::kEfile);
    EXPECT_FALSE(before != filled);
    EXPECT_EQ(t1test::store(before), t1test::store(filled));
}
