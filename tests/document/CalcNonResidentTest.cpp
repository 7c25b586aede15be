// The whole-return calculation of a single non-resident: the federal tax with Schedules A
// and B, the surtax and the balance (codes 14 and 16), the section 216 return (code 15), and
// what each calculation keeps or mends of the person's own entries.
#include "DocumentTestSupport.h"
#include "TaxData_SchA_B.h"
#include "TaxData_SchC.h"
#include "TaxData_T1159.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"

namespace {
constexpr double kTolerance = 1e-6;

class CalcNonResident : public DocumentTest {
protected:
    // A single non-resident born 1985-06-15 with employment income on line 10100.
    std::unique_ptr<ReturnFileData> single(int juris, int residency, double employment)
    {
        std::unique_ptr<ReturnFileData> data = newReturn(juris);
        TaxData_T1New* t1 = taxpayer(*data)->GetT1();
        EXPECT_TRUE(t1);
        t1->fld_177 = residency;
        t1->fld_DOB = QDate(1985, 6, 15);
        t1->fld_ws_101 = employment;
        return data;
    }
    static IndividualTaxData* taxpayer(ReturnFileData& data)
    {
        return data.GetTaxDataByIndex(ReturnFileData::kPerson1);
    }
};
} // namespace

TEST_F(CalcNonResident, DeemedResidentWithAllCreditsAllowedOwesTaxAndSurtax)
{
    std::unique_ptr<ReturnFileData> data = single(PROV_NR14, 2, 60000.0);
    data->Calculate(-1, nullptr);
    IndividualTaxData* p = taxpayer(*data);
    const TaxData_T1New& t1 = *p->GetT1();

    // Line 10100 from its worksheet; no deductions: total, net and taxable income 60000.
    EXPECT_DOUBLE_EQ(t1.fld_101, 60000.0);
    EXPECT_DOUBLE_EQ(t1.fld_150, 60000.0);
    EXPECT_DOUBLE_EQ(t1.fld_236, 60000.0);
    EXPECT_DOUBLE_EQ(t1.fld_260, 60000.0);
    // Credits: basic personal amount 16129 for the whole year, Canada employment amount
    // min(60000, 1471) = 1471; 17600 x 14.5 % = 2552; no donations, so line 35000 = 2552.
    EXPECT_DOUBLE_EQ(t1.fld_300, 16129.0);
    EXPECT_DOUBLE_EQ(t1.fld_CAN_emp_amt, 1471.0);
    EXPECT_NEAR(t1.fld_338, 2552.0, kTolerance);
    EXPECT_NEAR(t1.fld_350, 2552.0, kTolerance);
    // Schedule A: net world income 60000 (no foreign income, nothing deducted); Schedule B:
    // 60000 / 60000 = 100 %, at least 90 %: every credit is allowed.
    auto* schAB = qobject_cast<TaxData_SchA_B*>(p->GetTaxForm(167, 0, false));
    ASSERT_TRUE(schAB);
    EXPECT_DOUBLE_EQ(schAB->fld_NetWorldAdjustedInc, 60000.0);
    EXPECT_DOUBLE_EQ(schAB->fld_PartARateA, 100.0);
    EXPECT_NEAR(t1.m_dAllowedNonRefCredits, 2552.0, kTolerance);
    // Tax on 60000: 8319.38 + (60000 - 57375) x 20.5 % = 8857.505 (line 40400).
    EXPECT_NEAR(t1.fld_40400, 8857.505, kTolerance);
    // Line 42900: 8857.505 - 2552 = 6305.505; surtax 48 % of it: 3026.6424.
    EXPECT_NEAR(t1.fld_429, 6305.505, kTolerance);
    EXPECT_NEAR(t1.fld_nonresi_surtax, 3026.6424, kTolerance);
    // Lines 42000 = 43500 = 48500: 6305.505 + 3026.6424 = 9332.1474 (nothing paid).
    EXPECT_NEAR(t1.fld_420, 9332.1474, kTolerance);
    EXPECT_NEAR(t1.fld_435, 9332.1474, kTolerance);
    EXPECT_NEAR(t1.fld_485, 9332.1474, kTolerance);
    EXPECT_DOUBLE_EQ(t1.fld_484, 0.0);

    // The summary tells the same balance.
    const TaxData_T1KSNew& summary = *p->GetSummary();
    EXPECT_NEAR(summary.field_420, 9332.1474, kTolerance);
    EXPECT_NEAR(summary.fld_TotalPayable, 9332.1474, kTolerance);
    EXPECT_NEAR(summary.TaxBalanceDue, 9332.1474, kTolerance);
    EXPECT_DOUBLE_EQ(summary.TaxRefund, 0.0);
    EXPECT_EQ(summary.IsRefund.value, 0);
    EXPECT_EQ(summary.fld_iTaxProv.value, PROV_NR14);
    EXPECT_EQ(data->GetSummaryText(),
              "[Total Income]=60000.00 [Net Income]=60000.00 [Taxable Income]=60000.00 [Balance Due]=9332.15");
}

TEST_F(CalcNonResident, ScheduleBLimitsTheCreditsOfALowCanadianShare)
{
    // Employment income 60000 in Canada; tax on it 8857.505 (line 40400) in every case.
    struct Case {
        const char* what;
        int residency;
        bool section116;
        double foreignIncome;   // Schedule A, employment outside Canada
        double studentLoan;     // line 31900
        double line42900;
        double surtax;
    };
    const Case cases[] = {
        // Schedule B: 60000 / 75000 = 80 %, below 90 %: Part A allows 15 % x (31600 + 31900 +
        // 32300 = 0) + line 34900 (0) = 0. Line 42900 = 8857.505; surtax 4251.6024.
        {"foreign share over 10 %", 2, false, 15000.0, 0.0, 8857.505, 4251.6024},
        // Part A: 15 % x 1000 = 150. Line 42900 = 8857.505 - 150 = 8707.505; surtax 4179.6024.
        {"student loan interest", 2, false, 15000.0, 1000.0, 8707.505, 4179.6024},
        // A deemed non-resident electing under section 116 with all income in Canada: the basic
        // credits count (100 % of net world income), 2552 allowed, and no surtax.
        {"section 116", 1, true, 0.0, 0.0, 6305.505, 0.0},
    };
    for (const Case& c : cases) {
        std::unique_ptr<ReturnFileData> data = single(PROV_NR14, c.residency, 60000.0);
        IndividualTaxData* p = taxpayer(*data);
        TaxData_T1New& t1 = *p->GetT1();
        t1.fld_ws_NR_Section116 = c.section116;
        t1.fld_319 = c.studentLoan;
        auto* schAB = qobject_cast<TaxData_SchA_B*>(p->GetTaxForm(167, 0, true));
        ASSERT_TRUE(schAB) << c.what;
        schAB->fld_OutNetEmpInc = c.foreignIncome;

        data->Calculate(-1, nullptr);
        EXPECT_NEAR(t1.fld_40400, 8857.505, kTolerance) << c.what;
        EXPECT_NEAR(t1.fld_429, c.line42900, kTolerance) << c.what;
        EXPECT_NEAR(t1.fld_nonresi_surtax, c.surtax, kTolerance) << c.what;
        EXPECT_NEAR(t1.fld_420, c.line42900 + c.surtax, kTolerance) << c.what;
        EXPECT_NEAR(t1.fld_485, c.line42900 + c.surtax, kTolerance) << c.what;
    }
}

TEST_F(CalcNonResident, SectionTwoSeventeenReturnIsTaxedOnItsNetWorldIncome)
{
    // Code 16, non-resident, aged 65: 40000 in Canada and 60000 of employment abroad.
    std::unique_ptr<ReturnFileData> data = single(PROV_NR16, 0, 40000.0);
    IndividualTaxData* p = taxpayer(*data);
    TaxData_T1New& t1 = *p->GetT1();
    t1.fld_DOB = QDate(1960, 1, 1);
    auto* schAB = qobject_cast<TaxData_SchA_B*>(p->GetTaxForm(167, 0, true));
    ASSERT_TRUE(schAB);
    schAB->fld_OutNetEmpInc = 60000.0;

    EXPECT_EQ(data->Calculate(-1, nullptr), 0);
    ASSERT_TRUE(qobject_cast<TaxData_SchC*>(p->GetTaxForm(168, 0, false)));
    EXPECT_DOUBLE_EQ(t1.fld_260, 40000.0);
    // 40000 / 100000 of net world income is below 90 %: no basic credits, and Part B of
    // Schedule B allows none of the others.
    EXPECT_DOUBLE_EQ(t1.fld_338, 0.0);
    EXPECT_DOUBLE_EQ(t1.m_dAllowedNonRefCredits, 0.0);
    // Taxed on the net world income 100000: 8319.38 + 42625 x 20.5 % = 17057.505; surtax 48 %
    // of it: 8187.6024. Schedule C line 29 reduces the federal tax and nothing else does.
    EXPECT_DOUBLE_EQ(t1.fld_T1F260, 100000.0);
    EXPECT_NEAR(t1.fld_40400, 17057.505, kTolerance);
    EXPECT_NEAR(t1.fld_429, 17057.505, kTolerance);
    EXPECT_NEAR(t1.fld_nonresi_surtax, 8187.6024, kTolerance);
    EXPECT_GE(t1.fld_nonresi_445.value, 0.0);
    EXPECT_LE(t1.fld_nonresi_445.value, 17057.505 + 8187.6024);
    EXPECT_NEAR(t1.fld_420, 17057.505 + 8187.6024 - t1.fld_nonresi_445, kTolerance);
    EXPECT_NEAR(t1.fld_485, t1.fld_420, kTolerance);
    EXPECT_NEAR(p->GetSummary()->TaxBalanceDue, t1.fld_485, kTolerance);
}

TEST_F(CalcNonResident, SectionTwoSixteenReturnCalculatesItsOwnForm)
{
    // Net rents 12000 entered on the section 216 return itself.
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR15);
    IndividualTaxData* p = taxpayer(*data);
    TaxData_T1159* t1159 = p->GetT1159();
    ASSERT_TRUE(t1159);
    ASSERT_FALSE(p->GetT1());
    t1159->fld_ws_overwrite_rental = true;
    t1159->fld_ws_TotalInc_Rental = 24000.0;
    t1159->fld_ws_NetInc_Rental = 12000.0;
    const size_t formsBefore = p->forms().size();

    EXPECT_EQ(data->Calculate(-1, nullptr), 0);
    // 12000 x 14.5 % = 1740, plus the 48 % surtax 835.2: 2575.2 owing.
    EXPECT_DOUBLE_EQ(t1159->fld_150, 12000.0);
    EXPECT_NEAR(t1159->fld_FedTax, 2575.2, kTolerance);
    EXPECT_NEAR(t1159->fld_485, 2575.2, kTolerance);
    EXPECT_EQ(p->forms().size(), formsBefore);

    // Without the overwrite the rents come from the rental statements, of which there are none.
    t1159->fld_ws_overwrite_rental = false;
    data->Calculate(-1, nullptr);
    EXPECT_DOUBLE_EQ(t1159->fld_150, 0.0);
    EXPECT_DOUBLE_EQ(t1159->fld_485, 0.0);
}

TEST_F(CalcNonResident, BothSectionTwoSixteenReturnsOfACoupleAreCalculated)
{
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR15, PROV_NR15);
    ASSERT_TRUE(data->IsCoupled());
    TaxData_T1159* spouse = data->GetTaxDataByIndex(ReturnFileData::kPerson2)->GetT1159();
    ASSERT_TRUE(spouse);
    spouse->fld_ws_overwrite_rental = true;
    spouse->fld_ws_NetInc_Rental = 10000.0;
    data->Calculate(-1, nullptr);
    // 10000 x 14.5 % x 1.48 = 2146.
    EXPECT_DOUBLE_EQ(spouse->fld_150, 10000.0);
    EXPECT_NEAR(spouse->fld_FedTax, 2146.0, kTolerance);
}

TEST_F(CalcNonResident, TheJurisdictionDecidesWhichScheduleFormsThePersonHolds)
{
    struct Case {
        int juris;
        bool schAB;
        bool schC;
    };
    for (const Case& c : {Case{PROV_NR14, true, false}, Case{PROV_NR16, true, true}}) {
        std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14);
        IndividualTaxData* p = taxpayer(*data);
        // A schedule the jurisdiction does not call for goes, one it calls for comes.
        p->GetTaxForm(168, 0, true);
        p->ChangeProvince(c.juris);
        data->Calculate(-1, nullptr);
        EXPECT_EQ(p->HasForm(167), c.schAB) << c.juris;
        EXPECT_EQ(p->HasForm(168), c.schC) << c.juris;
        EXPECT_EQ(p->GetTaxForm(167, 0, false)->getMainTaxProvince(), c.juris);
    }
}

TEST_F(CalcNonResident, SocialInsuranceNumbersKeepTheirFirstNineDigits)
{
    struct Case {
        const char* typed;
        const char* kept;
    };
    // Everything but the digits goes, and no more than nine digits stay; too short a number
    // stays short for validation to report.
    const Case cases[] = {{"123-456-789", "123456789"},
                          {" 123 456 789 ", "123456789"},
                          {"123.456.789", "123456789"},
                          {"123 456 789 012", "123456789"},
                          {"12345678", "12345678"},
                          {"12345678A", "12345678"},
                          {"", ""}};
    for (const Case& c : cases) {
        std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14);
        TaxData_T1New& t1 = *taxpayer(*data)->GetT1();
        t1.fld_nMaritalStatus = 0;  // married, the spouse filing no return of this file
        t1.fld_SinNum = c.typed;
        t1.fld_SinNumOfSpouse = c.typed;
        data->Calculate(-1, nullptr);
        EXPECT_EQ(t1.fld_SinNum.value, c.kept) << c.typed;
        // A spouse number of blanks alone is left as typed.
        const bool blank = QString(c.typed).trimmed().isEmpty();
        EXPECT_EQ(t1.fld_SinNumOfSpouse.value, blank ? CString(c.typed) : CString(c.kept)) << c.typed;
    }
}

TEST_F(CalcNonResident, TheBankruptcyAnswersStayAsEntered)
{
    std::unique_ptr<ReturnFileData> data = single(PROV_NR14, 2, 60000.0);
    TaxData_T1New& t1 = *taxpayer(*data)->GetT1();
    t1.fld_bBankrupt = true;
    t1.fld_BankruptDate = QDate(2025, 7, 2);
    t1.fld_448 = 50.0;
    t1.fld_450 = 80.0;
    data->Calculate(-1, nullptr);
    data->Calculate(-1, nullptr);
    EXPECT_TRUE(t1.fld_bBankrupt.isChecked());
    EXPECT_EQ(t1.fld_BankruptDate.value, QDate(2025, 7, 2));
    EXPECT_TRUE(t1.IsBankrupt());
    // The pension-plan and EI overpayments are not a bankrupt's.
    EXPECT_DOUBLE_EQ(t1.fld_448, 0.0);
    EXPECT_DOUBLE_EQ(t1.fld_450, 0.0);
    // The return covers the 182 days to 1 July: basic personal amount 16129 x 182 / 365.
    EXPECT_NEAR(t1.fld_300, 16129.0 * 182.0 / 365.0, kTolerance);
}

TEST_F(CalcNonResident, AStageOutsideZeroToSixChangesNothing)
{
    std::unique_ptr<ReturnFileData> data = single(PROV_NR14, 2, 60000.0);
    IndividualTaxData* p = taxpayer(*data);
    ReturnFileData before(1);
    before = *data;
    for (int stage : {-1, 7, 100}) {
        EXPECT_EQ(p->CalculateStage(false, 0, stage, false), 0) << stage;
        EXPECT_FALSE(data->IsChanged(before)) << stage;
    }
}

TEST_F(CalcNonResident, CapitalGainsSetOutsideTheCalculationReachLine12700WithoutSchedule3)
{
    std::unique_ptr<ReturnFileData> data = single(PROV_NR14, 2, 60000.0);
    TaxData_T1New& t1 = *taxpayer(*data)->GetT1();
    // The optimiser moves 1500 of capital gains to this person.
    t1.m_shareCapGainAdj = 1500.0;
    data->Calculate(-1, nullptr);
    EXPECT_DOUBLE_EQ(t1.fld_127, 1500.0);
    EXPECT_DOUBLE_EQ(t1.fld_150, 61500.0);
    EXPECT_DOUBLE_EQ(t1.m_dForeclosureGains, 0.0);
    t1.m_shareCapGainAdj = 0.0;
    data->Calculate(-1, nullptr);
    EXPECT_DOUBLE_EQ(t1.fld_127, 0.0);
}
