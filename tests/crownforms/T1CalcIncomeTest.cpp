// Total, net and taxable income, total payable, the medical expense supplement and the refund or
// balance owing of the return form, with the tidying of the identification data.
#include "TaxData_T1New.h"
#include "TestMessages.h"
#include <gtest/gtest.h>
#include <memory>

namespace {
constexpr double kCents = 1e-6;

std::unique_ptr<TaxData_T1New> returnOf(int jurisdiction)
{
    auto t1 = std::make_unique<TaxData_T1New>();
    t1->setMainTaxProvince(jurisdiction);
    return t1;
}

int warningsWithText(const char* text)
{
    int n = 0;
    for (const TestMessages::Entry& e : TestMessages::seen())
        if (e.kind == MsgKind::Warning && e.text == text)
            ++n;
    return n;
}

class T1CalcIncome : public ::testing::Test {
protected:
    void SetUp() override { TestMessages::clear(); }
    void TearDown() override
    {
        TestMessages::install();
        TestMessages::clear();
    }
};
} // namespace

// ---------------------------------------------------------------------------------------------
// Identification data

TEST_F(T1CalcIncome, ForeignPostalCodeOutsideTheUnitedStatesIsClearedWithAWarning)
{
    struct Case {
        bool foreign;
        const char* country;
        const char* postCode;
        const char* postCodeAfter;
        int warnings;
    };
    const Case cases[] = {
        {true, "FRA", "75001", "", 1},
        {true, "usa", "90210", "90210", 0},   // any letter case
        {true, "USA", "90210", "90210", 0},
        {true, "FRA", "   ", "   ", 0},       // a blank code is left alone
        {false, "FRA", "K1A 0B1", "K1A 0B1", 0},
    };
    for (const Case& c : cases) {
        TestMessages::clear();
        auto t1 = returnOf(PROV_NR14);
        t1->fld_bUseForeignAddr = c.foreign;
        t1->fld_CountryCode3 = c.country;
        t1->fld_PostCode = c.postCode;
        EXPECT_EQ(t1->CalculateTotalIncome(true), 0);
        EXPECT_EQ(t1->fld_PostCode.value, c.postCodeAfter) << c.country;
        EXPECT_EQ(warningsWithText("Please enter foreign postal code in street address line."), c.warnings)
            << c.country << " " << c.postCode;
    }
}

TEST_F(T1CalcIncome, ForeignPostalCodeWarningCarriesItsTitle)
{
    CString title;
    int asked = 0;
    setMessageAnswerer([&](MsgKind kind, const CString& t, const CString&) {
        if (kind == MsgKind::Warning) {
            title = t;
            ++asked;
        }
        return true;
    });
    auto t1 = returnOf(PROV_NR14);
    t1->fld_bUseForeignAddr = true;
    t1->fld_CountryCode3 = "DEU";
    t1->fld_PostCode = "10115";
    t1->CalculateTotalIncome();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(title, "Postal Code for Foreign Address (Non-USA)");
    // cleared: the next calculation says nothing more
    t1->CalculateTotalIncome();
    EXPECT_EQ(asked, 1);
}

TEST_F(T1CalcIncome, ForeignPostalCodeClearedSilentlyWhenAskedTo)
{
    auto t1 = returnOf(PROV_NR14);
    t1->fld_bUseForeignAddr = true;
    t1->fld_CountryCode3 = "FRA";
    t1->fld_PostCode = "75001";
    t1->CalculateTotalIncome(false);
    EXPECT_TRUE(t1->fld_PostCode.IsEmpty());
    EXPECT_TRUE(TestMessages::seen().empty());
}

TEST_F(T1CalcIncome, CanadianAddressDropsTheForeignCodes)
{
    auto t1 = returnOf(PROV_NR14);
    t1->fld_USAStateCode2 = "NY";
    t1->fld_CountryCode3 = "USA";
    t1->CalculateTotalIncome();
    EXPECT_TRUE(t1->fld_USAStateCode2.IsEmpty());
    EXPECT_EQ(t1->fld_CountryCode3.value, "CAN");
}

TEST_F(T1CalcIncome, BankruptcyAnswersSurviveTheCalculation)
{
    auto t1 = returnOf(PROV_NR14);
    t1->fld_bBankrupt = true;
    t1->fld_BankruptDate = QDate(2025, 3, 1);
    t1->CalculateTotalIncome();
    EXPECT_TRUE(t1->fld_bBankrupt.isChecked());
    EXPECT_TRUE(t1->IsBankrupt());
    EXPECT_EQ(t1->GetBankruptDaysInTaxYear(), 59);

    auto post = returnOf(PROV_NR14);
    post->fld_bPostBankrupt = true;
    post->fld_BankruptDate = QDate(2025, 3, 1);
    post->CalculateTotalIncome();
    EXPECT_TRUE(post->IsPostBankrupt());
}

TEST_F(T1CalcIncome, CareOfKeepsItsTextWithoutTheTypedPrefix)
{
    auto t1 = returnOf(PROV_NR14);
    t1->fld_AddrCareOf = "c/o Jo Roe";
    t1->fld_Addr = "C/O  12 Main St";
    t1->fld_Addr_RR = "3";
    t1->CalculateTotalIncome();
    EXPECT_EQ(t1->fld_AddrCareOf.value, "Jo Roe");
    EXPECT_EQ(t1->fld_Addr.value, "12 Main St");
    // mode 11: care-of and street, no rural route
    EXPECT_EQ(t1->fld_AddrForPrint.value, "c/o Jo Roe, 12 Main St");
}

TEST_F(T1CalcIncome, IdentificationDataTidied)
{
    auto t1 = returnOf(PROV_NR14);
    t1->fld_m_bMarritalChange = true;
    t1->fld_ws_maritalchg_date = QDate(2019, 8, 20);
    t1->fld_ws_TPEmail.fld_bAgreeTPEmail = true;
    t1->fld_ws_TPEmail.fld_TPEmail1 = "ada@example.org";
    t1->fld_nMaritalStatus = 0;
    t1->fld_m_bSepLess90Days = true;
    t1->fld_iHomeAddrSameAsMailAddr = 0;
    t1->fld_iProvResidence = 9;
    t1->fld_177 = 1;
    t1->fld_ws_DM_ForQC = true;
    t1->fld_ws_DM_FilingQRO = 1;
    t1->fld_nOrganDonor = 0;
    t1->fld_ws_spouseinc.fld_SpouseIncomeLine236 = 30000.0;
    t1->fld_ws_spouseinc.fld_SpouseIncomeLine260 = 35000.0;
    t1->CalculateTotalIncome();
    EXPECT_EQ(t1->fld_ws_maritalchg_date.value, QDate(2025, 8, 20));
    EXPECT_EQ(t1->fld_TPEmail.value, "ada@example.org");
    EXPECT_FALSE(t1->fld_m_bSepLess90Days.isChecked());  // status 0
    EXPECT_EQ(int(t1->fld_iTaxProv), 14);
    EXPECT_EQ(int(t1->fld_iProvOtherThanMailAddr), 9);
    EXPECT_FALSE(t1->fld_ws_DM_ForQC.isChecked());  // non-residents
    EXPECT_EQ(int(t1->fld_ws_DM_FilingQRO), -1);
    EXPECT_EQ(int(t1->fld_nOrganDonor), -1);  // no donor question outside 1, 2, 8, 9
    EXPECT_DOUBLE_EQ(t1->fld_SpouseF236, 30000.0);
    EXPECT_DOUBLE_EQ(t1->fld_ws_spouseinc.fld_SpouseIncomeLine260, 30000.0);

    auto single = returnOf(PROV_NR14);
    single->fld_nMaritalStatus = 5;
    single->fld_bSpouseSelfEmp = true;
    single->fld_bSpouseNonResident = true;
    single->fld_ws_maritalchg_date = QDate(2025, 1, 1);
    single->fld_TPEmail = "old@example.org";
    single->fld_177 = 2;
    single->fld_ws_NR_Section116 = true;
    single->CalculateTotalIncome();
    EXPECT_FALSE(single->fld_bSpouseSelfEmp.isChecked());
    EXPECT_FALSE(single->fld_bSpouseNonResident.isChecked());
    EXPECT_FALSE(single->fld_ws_maritalchg_date.IsValid());
    EXPECT_TRUE(single->fld_TPEmail.IsEmpty());
    EXPECT_FALSE(single->fld_ws_NR_Section116.isChecked());  // only for non-residents
}

// ---------------------------------------------------------------------------------------------
// Total income

TEST_F(T1CalcIncome, YukonFirstNationTakesTheRowsNumberAndName)
{
    struct Case {
        int chosen;
        int stored;
        const char* id;
        const char* name;
    };
    const Case cases[] = {
        {4, 4, "11004", "Kwanlin Dun"},
        {1, 1, "11001", "Carcross/Tagish"},
        {11, 11, "11013", "Vuntut Gwitchin"},
        {0, 0, "", ""},    // none
        {-1, 0, "", ""},   // a new return: unanswered
        {12, 0, "", ""},   // past the table
        {500, 0, "", ""},
    };
    for (const Case& c : cases) {
        auto t1 = returnOf(PROV_YT);
        t1->fld_iFirstNation = c.chosen;
        t1->fld_FirstNationID = "stale";
        ASSERT_EQ(t1->CalculateTotalIncome(false), 0);
        EXPECT_EQ(t1->fld_iFirstNation.value, c.stored) << c.chosen;
        EXPECT_EQ(QString(t1->fld_FirstNationID.value), c.id) << c.chosen;
        EXPECT_EQ(QString(t1->fld_FirstNationName.value), c.name) << c.chosen;
        EXPECT_EQ(t1->m_dFirstNationFactor, double(c.stored));
    }
    // Another jurisdiction keeps what it holds.
    auto other = returnOf(PROV_NT);
    other->fld_iFirstNation = 40;
    other->fld_FirstNationID = "11004";
    other->CalculateTotalIncome(false);
    EXPECT_EQ(other->fld_iFirstNation.value, 40);
    EXPECT_EQ(QString(other->fld_FirstNationID.value), "11004");
}

TEST_F(T1CalcIncome, TotalIncomeAddsTheLines)
{
    auto t1 = returnOf(PROV_NR14);
    t1->fld_ws_101 = 50000.0;
    t1->fld_ws_10400.fld_ws_104_other = 1000.0;
    t1->fld_113 = 500.0;
    t1->fld_12000 = 200.0;
    t1->fld_12799 = 3000.0;
    t1->fld_12800 = 5000.0;  // limited to the support received
    t1->fld_135 = 4000.0;
    t1->fld_ws_14400.fld_ws_144_other = 300.0;
    t1->fld_146 = 700.0;
    t1->fld_ws_5555 = 15.0;
    t1->fld_ws_ei_repay_rate = 150.0;
    t1->CalculateTotalIncome();
    EXPECT_DOUBLE_EQ(t1->fld_101, 50000.0);
    EXPECT_DOUBLE_EQ(t1->fld_104, 1000.0);
    EXPECT_DOUBLE_EQ(t1->fld_12800, 3000.0);
    EXPECT_DOUBLE_EQ(t1->fld_ws_5555, 12.0);
    EXPECT_DOUBLE_EQ(t1->fld_ws_ei_repay_rate, 100.0);
    // 14700 = 300 + 0 + 700
    EXPECT_DOUBLE_EQ(t1->fld_147, 1000.0);
    // 13010 subtotal = 50000 + 1000 + 500 + 200 + 3000 = 54700
    EXPECT_DOUBLE_EQ(t1->fld_after_13010, 54700.0);
    EXPECT_DOUBLE_EQ(t1->fld_net_selfinc, 4000.0);
    // 15000 = 54700 + 4000 + 1000
    EXPECT_DOUBLE_EQ(t1->fld_150, 59700.0);
    EXPECT_DOUBLE_EQ(t1->fld_150_1, 59700.0);

    auto negative = returnOf(PROV_NR14);
    negative->fld_12800 = -200.0;
    negative->fld_ws_101 = -5.0;
    negative->CalculateTotalIncome();
    EXPECT_DOUBLE_EQ(negative->fld_12800, 0.0);
    EXPECT_DOUBLE_EQ(negative->fld_101, 0.0);
}

TEST_F(T1CalcIncome, BenefitGoesToLine11700OrLine11701)
{
    for (bool apply : {false, true}) {
        auto t1 = returnOf(PROV_NR14);
        t1->fld_ws_11700.fld_UCCB_Other = 800.0;
        t1->fld_185_apply = apply;
        t1->CalculateTotalIncome();
        EXPECT_DOUBLE_EQ(t1->fld_UUCB, apply ? 0.0 : 800.0);
        EXPECT_DOUBLE_EQ(t1->fld_185, apply ? 800.0 : 0.0);
    }
}

TEST_F(T1CalcIncome, BankruptPersonLosesTwoRrspAmounts)
{
    for (bool bankrupt : {false, true}) {
        auto t1 = returnOf(PROV_NR14);
        t1->fld_bBankrupt = bankrupt;
        t1->fld_BankruptDate = QDate(2025, 6, 1);
        t1->fld_ws_129.fld_ws_9908 = 1000.0;
        t1->fld_ws_129.fld_ws_5508 = 400.0;
        t1->fld_ws_129.fld_ws_5511 = -50.0;
        t1->CalculateTotalIncome();
        // not bankrupt: 1000 + 400 + 0; bankrupt: 1000
        EXPECT_DOUBLE_EQ(t1->fld_129, bankrupt ? 1000.0 : 1400.0);
    }
}

TEST_F(T1CalcIncome, SpecialIncomeTotal)
{
    struct Case {
        bool fiftyPercent;
        double usShare, total;
    };
    const Case cases[] = {
        // 0.15 × 1000 + IRA 200 + 12900 parts 10 + 20 + 30 + spouse's death RRSP 40 + split pension 50
        {false, 150.0, 500.0},
        {true, 500.0, 850.0},  // 0.5 × 1000 + the same 350
    };
    for (const Case& c : cases) {
        auto t1 = returnOf(PROV_NR14);
        t1->fld_ws_11500.fld_ws_ussec = 1000.0;
        t1->fld_ws_11500.fld_ussec_50percent = c.fiftyPercent;
        t1->fld_ws_11500.fld_ws_115_IRA = 200.0;
        t1->fld_ws_129.fld_ws_129_otherslip = 10.0;
        t1->fld_ws_129.fld_ws_129_fromT2205 = 20.0;
        t1->fld_ws_129.fld_ws_129_other = 30.0;
        t1->m_dSpouseDeathRRSPIncome = 40.0;
        t1->m_dSplitPensionReceived = 50.0;
        t1->CalculateTotalIncome();
        EXPECT_NEAR(t1->fld_ws_25600.fld_ws256_15percentUSSecurity, c.usShare, kCents);
        EXPECT_NEAR(t1->m_dSpecialIncomeTotal, c.total, kCents);
    }
}

// ---------------------------------------------------------------------------------------------
// Net income

TEST_F(T1CalcIncome, NetIncomeBeforeAndAfterChildCareAndDisabilitySupports)
{
    auto t1 = returnOf(PROV_NR14);
    t1->fld_150 = 60000.0;
    t1->fld_ws_207.fld_ws_207_other = 2000.0;
    t1->fld_214 = 1500.0;
    t1->fld_219 = -100.0;     // floored at 0
    t1->fld_21999 = 500.0;
    t1->fld_220 = 800.0;      // limited to 500
    t1->fld_ws_229_other = 300.0;
    t1->fld_235 = 200.0;
    t1->CalculateNetIncomeBeforeF21700();
    t1->CalculateNetIncomeBeforeCCT();
    // 23300 = 2000 + 500 + 300 = 2800 (line 21400 left out); 23400 = 23600 = 60000 − 2800
    EXPECT_DOUBLE_EQ(t1->fld_207, 2000.0);
    EXPECT_DOUBLE_EQ(t1->fld_219, 0.0);
    EXPECT_DOUBLE_EQ(t1->fld_220, 500.0);
    EXPECT_DOUBLE_EQ(t1->fld_229, 300.0);
    EXPECT_DOUBLE_EQ(t1->fld_233, 2800.0);
    EXPECT_DOUBLE_EQ(t1->fld_236, 57200.0);
    const double withoutChildCare = t1->fld_233;
    t1->CalculateNetIncomeBeforeF23500();
    // differs by exactly line 21400
    EXPECT_DOUBLE_EQ(t1->fld_233 - withoutChildCare, 1500.0);
    EXPECT_DOUBLE_EQ(t1->fld_234, 55700.0);
    t1->CalculateNetIncomeAfterCCT();
    // 23600 = 55700 − 200
    EXPECT_DOUBLE_EQ(t1->fld_236, 55500.0);
    EXPECT_DOUBLE_EQ(t1->fld_236_1, 55500.0);
    EXPECT_DOUBLE_EQ(t1->m_dNetIncome, 55500.0);
}

TEST_F(T1CalcIncome, AllowableCapitalLossesInLine21700)
{
    auto t1 = returnOf(PROV_NR14);
    t1->fld_21699 = 4000.0;
    t1->fld_ws_217.fld_21698 = 999.0;  // replaced by 0
    t1->fld_ws_217.fld_ws_217_IR = 50.0;
    t1->CalculateNetIncomeBeforeCCT();
    // (0 + 4000) × 50 / 100
    EXPECT_DOUBLE_EQ(t1->fld_21700, 2000.0);
    EXPECT_DOUBLE_EQ(t1->fld_ws_217.fld_21698, 0.0);
}

// ---------------------------------------------------------------------------------------------
// Taxable income

TEST_F(T1CalcIncome, NetCapitalLossesOfOtherYears)
{
    struct Case {
        QDate death;
        double balance, line25300;
    };
    // claim 8000 against taxable capital gains of 5000
    const Case cases[] = {
        {QDate(), 0.0, 5000.0},                 // living: limited to line 12700
        {QDate(2025, 4, 1), 0.0, 8000.0},       // deceased: not limited by line 12700
        {QDate(2025, 4, 1), 6000.0, 6000.0},    // but never above the balance
    };
    for (const Case& c : cases) {
        auto t1 = returnOf(PROV_NR14);
        t1->fld_DOD = c.death;
        t1->fld_127 = 5000.0;
        t1->fld_253 = 8000.0;
        t1->fld_NetCapitalLoss_LYA = c.balance;
        t1->fld_236 = 0.0;  // no taxable income: no automatic claim
        t1->CalculateTaxableIncome();
        EXPECT_DOUBLE_EQ(t1->fld_253, c.line25300) << c.death.isValid() << " " << c.balance;
    }
}

TEST_F(T1CalcIncome, CarriedLossesRaisedOnceTaxableIncomeIsKnown)
{
    struct Case {
        double line12700, line25300After;
    };
    const Case cases[] = {
        // taxable income 10000: 2000 + min(20000 − 2000, 10000) = 12000, below 12700 of 15000
        {15000.0, 12000.0},
        // the same, limited to line 12700 of 8000
        {8000.0, 8000.0},
    };
    for (const Case& c : cases) {
        auto t1 = returnOf(PROV_NR14);
        t1->fld_236 = 13000.0;
        t1->m_dNetIncome = 13000.0;
        t1->fld_127 = c.line12700;
        t1->fld_253 = 2000.0;
        t1->fld_NetCapitalLoss_LYA = 20000.0;
        t1->fld_141 = 3000.0;
        t1->fld_Section31FarmLoss_LYA = 5000.0;
        t1->fld_ws_25200.fld_ws_5496 = 1000.0;
        t1->CalculateTaxableIncome();
        // 25700 = 25200 of 1000 + 25300 of 2000; 26000 = 13000 − 3000
        EXPECT_DOUBLE_EQ(t1->fld_257, 3000.0);
        EXPECT_DOUBLE_EQ(t1->fld_260, 10000.0);
        EXPECT_DOUBLE_EQ(t1->m_dTaxableIncomeRaw, 10000.0);
        EXPECT_DOUBLE_EQ(t1->fld_253, c.line25300After) << c.line12700;
        // farm loss claim: 1000 + min(5000 − 1000, 10000) = 5000, limited to line 14100 of 3000
        EXPECT_DOUBLE_EQ(t1->fld_ws_25200.fld_ws_5496, 3000.0);
    }
}

TEST_F(T1CalcIncome, NoTaxableIncomeRaisesNothing)
{
    auto t1 = returnOf(PROV_NR14);
    t1->fld_236 = 1000.0;
    t1->m_dNetIncome = 1000.0;
    t1->fld_127 = 5000.0;
    t1->fld_253 = 1000.0;
    t1->fld_NetCapitalLoss_LYA = 20000.0;
    t1->CalculateTaxableIncome();
    EXPECT_DOUBLE_EQ(t1->fld_260, 0.0);
    EXPECT_DOUBLE_EQ(t1->fld_253, 1000.0);
    EXPECT_DOUBLE_EQ(t1->m_dTaxableIncomeRaw, 0.0);
}

TEST_F(T1CalcIncome, OtherPaymentsDeduction)
{
    struct Case {
        double line14600, line23400, entered;
        bool inFull;
        double line25000;
    };
    // line 14700 is 1000
    const Case cases[] = {
        {0.0, 150000.0, 100.0, true, 1000.0},       // no line 14600: line 14700 in full
        {1000.0, 93454.005, 100.0, true, 1000.0},   // does not exceed 93454 by 0.009: in full
        {1000.0, 100000.0, 100.0, false, 100.0},    // above: as entered
        {1000.0, 100000.0, 5000.0, false, 1000.0},  // at most line 14700
        {1000.0, 100000.0, -50.0, false, 0.0},      // never below 0
    };
    for (const Case& c : cases) {
        auto t1 = returnOf(PROV_NR14);
        t1->fld_146 = c.line14600;
        t1->fld_147 = 1000.0;
        t1->fld_234 = c.line23400;
        t1->fld_250 = c.entered;
        EXPECT_EQ(t1->CalculateLine250IfEqLine14700(), c.inFull) << c.line14600 << " " << c.line23400;
        t1->CalculateTaxableIncome();
        EXPECT_DOUBLE_EQ(t1->fld_250, c.line25000) << c.line14600 << " " << c.line23400 << " " << c.entered;
    }
}

TEST_F(T1CalcIncome, DefaultOfScheduleAAmount)
{
    auto t1 = returnOf(PROV_NR14);
    t1->fld_244 = 1.0;  // not part of it
    t1->fld_249 = 2.0;
    t1->fld_250 = 4.0;
    t1->fld_251 = 8.0;
    t1->fld_252 = 16.0;
    t1->fld_253 = 32.0;
    t1->fld_25395 = 64.0;
    t1->fld_254 = 128.0;
    t1->fld_255 = 256.0;
    t1->fld_256 = 512.0;
    EXPECT_DOUBLE_EQ(t1->CalculateDefaultForSchAAmtB4F16900(), 1022.0);
}

// ---------------------------------------------------------------------------------------------
// Total payable and the medical expense supplement

TEST_F(T1CalcIncome, TotalPayable)
{
    struct Case {
        int jurisdiction;
        double line43500;
    };
    // 42000 1000 + 42100 100 + 42120 20 + 42200 (= 23500) 5 + 42800 300 = 1425; Yukon adds 43200 of 50
    const Case cases[] = {{PROV_NR14, 1425.0}, {PROV_ON, 1425.0}, {PROV_YT, 1475.0}};
    for (const Case& c : cases) {
        auto t1 = returnOf(c.jurisdiction);
        t1->fld_420 = 1000.0;
        t1->fld_421 = 100.0;
        t1->fld_42120 = 20.0;
        t1->fld_235 = 5.0;
        t1->fld_428 = 300.0;
        t1->fld_432 = 50.0;
        t1->CalculateBeforeLine437();
        EXPECT_DOUBLE_EQ(t1->fld_422, 5.0);
        EXPECT_DOUBLE_EQ(t1->fld_435, c.line43500) << c.jurisdiction;
        EXPECT_DOUBLE_EQ(t1->fld_435_1, c.line43500) << c.jurisdiction;
    }
    auto negative = returnOf(PROV_NR14);
    negative->fld_420 = -10.0;
    negative->CalculateBeforeLine437();
    EXPECT_DOUBLE_EQ(negative->fld_435, 0.0);
}

TEST_F(T1CalcIncome, RefundableMedicalExpenseSupplement)
{
    struct Case {
        const char* what;
        double employment, spouseIncome;
        int maritalStatus;
        QDate dob, entry, bankruptcy;
        double supplement;
    };
    const QDate adult(1985, 1, 1), none;
    const Case cases[] = {
        // 0.25 × 3500 = 875; family income 40000: 875 − 0.05 × (40000 − 33294) = 875 − 335.3
        {"single", 40000.0, 0.0, 5, adult, none, none, 539.7},
        // spouse 10000 − 2000 of line 52300: family 48000; 875 − 0.05 × 14706 = 875 − 735.3
        {"married", 40000.0, 10000.0, 0, adult, none, none, 139.7},
        // a widow's spouse income does not count
        {"widowed", 40000.0, 10000.0, 2, adult, none, none, 539.7},
        {"working income below 4390", 4389.99, 0.0, 5, adult, none, none, 0.0},
        // 4390 exactly: family 4390, no reduction; 875
        {"working income 4390", 4390.0, 0.0, 5, adult, none, none, 875.0},
        {"age 17", 40000.0, 0.0, 5, QDate(2008, 1, 1), none, none, 0.0},
        {"immigrant", 40000.0, 0.0, 5, adult, QDate(2025, 5, 1), none, 0.0},
        {"bankrupt", 40000.0, 0.0, 5, adult, none, QDate(2025, 5, 1), 0.0},
    };
    for (const Case& c : cases) {
        auto t1 = returnOf(PROV_NR14);
        t1->fld_DOB = c.dob;
        t1->fld_nMaritalStatus = c.maritalStatus;
        t1->fld_101 = c.employment;
        t1->m_dAdjNetIncome = c.employment;
        t1->m_dSpouseAdjNetIncome = c.spouseIncome;
        t1->fld_ws_spouseinc.fld_5230 = 2000.0;
        t1->fld_332 = 3500.0;
        t1->fld_DOEntry = c.entry;
        t1->fld_bBankrupt = c.bankruptcy.isValid();
        t1->fld_BankruptDate = c.bankruptcy;
        t1->CalculateLine452ByWorkSheet();
        EXPECT_NEAR(t1->fld_452, c.supplement, kCents) << c.what;
    }
}

TEST_F(T1CalcIncome, WorkingIncomeLeavesOutLossesAndDeductions)
{
    // business 3000, farming loss −2000 left out; employment 2000 − 207 of 500 − 212 of 100
    // = 1400; W = 3000 + 1400 = 4400: eligible
    auto t1 = returnOf(PROV_NR14);
    t1->fld_DOB = QDate(1985, 1, 1);
    t1->fld_nMaritalStatus = 5;
    t1->fld_135 = 3000.0;
    t1->fld_141 = -2000.0;
    t1->fld_101 = 2000.0;
    t1->fld_207 = 500.0;
    t1->fld_212 = 100.0;
    t1->fld_332 = 1000.0;
    t1->m_dAdjNetIncome = 2900.0;
    t1->CalculateLine452ByWorkSheet();
    // 0.25 × 1000 = 250; family income 2900, no reduction
    EXPECT_NEAR(t1->fld_452, 250.0, kCents);
    t1->fld_101 = 1980.0;  // W = 3000 + 1380 = 4380
    t1->CalculateLine452ByWorkSheet();
    EXPECT_DOUBLE_EQ(t1->fld_452, 0.0);
}

// ---------------------------------------------------------------------------------------------
// Refund or balance owing

TEST_F(T1CalcIncome, DonationToTheNorthLimitedTo1000)
{
    auto t1 = returnOf(PROV_NR14);
    t1->fld_468 = 1500.0;
    t1->CalculateBalance();
    EXPECT_DOUBLE_EQ(t1->fld_468, 1000.0);
    EXPECT_DOUBLE_EQ(t1->fld_469, 250.0);
}

TEST_F(T1CalcIncome, NonResidentCreditsAndRefund)
{
    auto t1 = returnOf(PROV_NR14);
    t1->fld_435 = 3000.0;
    t1->fld_ws_43700.fld_ws437_other = 5000.0;
    t1->fld_438 = 1000.0;
    t1->fld_450 = 300.0;
    t1->fld_450_after = 100.0;
    t1->fld_440 = 50.0;
    t1->fld_468 = 400.0;
    t1->fld_479 = 77.0;
    t1->fld_45350 = 900.0;   // not a non-resident credit
    t1->fld_47555 = 900.0;   // nor this
    t1->fld_465 = 500.0;
    t1->CalculateBalance();
    EXPECT_DOUBLE_EQ(t1->fld_437, 5000.0);
    EXPECT_DOUBLE_EQ(t1->fld_After438, 4000.0);  // 5000 − 1000
    EXPECT_DOUBLE_EQ(t1->fld_451, 200.0);        // 300 − 100
    EXPECT_DOUBLE_EQ(t1->fld_479, 0.0);
    // 48200 = 4000 + 44000 50 + 45100 200 + 46900 (0.25 × 400) 100 = 4350
    EXPECT_DOUBLE_EQ(t1->fld_482, 4350.0);
    // 48300 = 3000 − 4350 = −1350: a refund
    EXPECT_DOUBLE_EQ(t1->fld_483, -1350.0);
    EXPECT_DOUBLE_EQ(t1->fld_484, 1350.0);
    EXPECT_DOUBLE_EQ(t1->fld_485, 0.0);
    EXPECT_DOUBLE_EQ(t1->fld_465, 0.0);
    EXPECT_DOUBLE_EQ(t1->fld_466, 0.0);
}

TEST_F(T1CalcIncome, RefundOnlyFromOneCent)
{
    struct Case {
        double credits, refund, balance;
    };
    // line 43500 1000 against line 43700
    const Case cases[] = {
        {1000.005, 0.0, -0.005},   // 48300 = −0.005: a balance, no refund
        {1000.01, 0.01, 0.0},      // 48300 = −0.01: a refund
        {400.0, 0.0, 600.0},       // balance owing
    };
    for (const Case& c : cases) {
        auto t1 = returnOf(PROV_NR14);
        t1->fld_435 = 1000.0;
        t1->fld_ws_43700.fld_ws437_other = c.credits;
        t1->CalculateBalance();
        EXPECT_NEAR(t1->fld_484, c.refund, kCents) << c.credits;
        EXPECT_NEAR(t1->fld_485, c.balance, kCents) << c.credits;
    }
}

TEST_F(T1CalcIncome, OntarioRefundSplitsIntoLine46500AndLine46600)
{
    struct Case {
        double line46500, after46500, line46600;
    };
    // refund 1300 − 1000 = 300
    const Case cases[] = {{500.0, 300.0, 0.0}, {100.0, 100.0, 200.0}};
    for (const Case& c : cases) {
        auto t1 = returnOf(PROV_ON);
        t1->fld_435 = 1000.0;
        t1->fld_ws_43700.fld_ws437_other = 1300.0;
        t1->fld_465 = c.line46500;
        t1->fld_438 = 50.0;
        t1->fld_451 = 60.0;
        t1->CalculateBalance();
        EXPECT_DOUBLE_EQ(t1->fld_484, 300.0);
        EXPECT_DOUBLE_EQ(t1->fld_465, c.after46500) << c.line46500;
        EXPECT_DOUBLE_EQ(t1->fld_466, c.line46600) << c.line46500;
        EXPECT_DOUBLE_EQ(t1->fld_438, 0.0);
        EXPECT_DOUBLE_EQ(t1->fld_451, 0.0);
    }
}

TEST_F(T1CalcIncome, ResidentCreditLines)
{
    struct Case {
        int jurisdiction;
        double line48200;
    };
    // 43700 100 + 44100 10 (Yukon only) + 45000 20 + 45350 30 + 47555 40 + 47900 50
    const Case cases[] = {{PROV_ON, 240.0}, {PROV_YT, 250.0}};
    for (const Case& c : cases) {
        auto t1 = returnOf(c.jurisdiction);
        t1->fld_ws_43700.fld_ws437_other = 100.0;
        t1->fld_441 = 10.0;
        t1->fld_450 = 20.0;
        t1->fld_45350 = 30.0;
        t1->fld_47555 = 40.0;
        t1->fld_479 = 50.0;
        t1->CalculateBalance();
        EXPECT_DOUBLE_EQ(t1->fld_482, c.line48200) << c.jurisdiction;
    }

    // Quebec: 43800 floored at 0; 45350 added to the non-resident sum; 47900 cleared
    auto qc = returnOf(PROV_QC);
    qc->fld_ws_43700.fld_ws437_other = 100.0;
    qc->fld_438 = -40.0;
    qc->fld_45350 = 30.0;
    qc->fld_479 = 50.0;
    qc->CalculateBalance();
    EXPECT_DOUBLE_EQ(qc->fld_438, 0.0);
    EXPECT_DOUBLE_EQ(qc->fld_479, 0.0);
    EXPECT_DOUBLE_EQ(qc->fld_482, 130.0);  // 100 + 30
}
