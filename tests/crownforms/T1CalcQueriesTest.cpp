// Identity, age, spouse, residency, bankruptcy and death queries of the return form, its spouse
// operations, its events and its page sets.
#include "DependantInfoStruct.h"
#include "T1SyncPreparerEvent.h"
#include "T1SyncSpouseAddrEvent.h"
#include "TaxData_T1New.h"
#include <QCoreApplication>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {
std::unique_ptr<TaxData_T1New> personBorn(const QDate& dob)
{
    auto t1 = std::make_unique<TaxData_T1New>();
    t1->fld_DOB = dob;
    return t1;
}
} // namespace

// ---------------------------------------------------------------------------------------------
// Names and addresses

TEST(T1CalcQueries, FullNameAlwaysHasTheBlank)
{
    TaxData_T1New t1;
    t1.fld_FirstName = "Ada";
    t1.fld_LastName = "Lovelace";
    CString name;
    t1.ConstructFullName(name);
    EXPECT_EQ(name, "Ada Lovelace");
    TaxData_T1New empty;
    empty.ConstructFullName(name);
    EXPECT_EQ(name, " ");
}

TEST(T1CalcQueries, AddressLines)
{
    struct Case {
        const char* careOf;
        const char* rr;
        const char* box;
        const char* street;
        const char* city;
        const char* prov;
        const char* post;
        int mode;
        const char* expected;
    };
    const Case cases[] = {
        {"", "", "", "", "", "", "", 0, ""},
        // ", " goes before the empty city line; the trailing blank is trimmed
        {"", "", "", "12 Main St", "", "", "", 0, "12 Main St,"},
        {"", "", "", "12 Main St", "Hull", "QC", "J8X 1A1", 0, "12 Main St, Hull, QC J8X 1A1"},
        {"Jo Roe", "3", "77", "12 Main St", "Hull", "QC", "J8X 1A1", 0,
         "c/o Jo Roe, RR 3 PO Box 77 12 Main St, Hull, QC J8X 1A1"},
        // mode 10: no care-of line, no city line
        {"Jo Roe", "3", "77", "12 Main St", "Hull", "QC", "J8X 1A1", 10, "RR 3 PO Box 77 12 Main St"},
        // mode 11: no rural route or box, no city line
        {"Jo Roe", "3", "77", "12 Main St", "Hull", "QC", "J8X 1A1", 11, "c/o Jo Roe, 12 Main St"},
        // blanks are collapsed
        {"", "", "", "12   Main  St", "", "", "", 11, "12 Main St"},
        // city without province: the two blanks before the postal code become one
        {"", "", "", "", "Paris", "", "75001", 0, "Paris, 75001"},
    };
    for (const Case& c : cases) {
        TaxData_T1New t1;
        t1.fld_AddrCareOf = c.careOf;
        t1.fld_Addr_RR = c.rr;
        t1.fld_LargerPOBox = c.box;
        t1.fld_Addr = c.street;
        t1.fld_LargerCity = c.city;
        t1.fld_ProvinceResidence = c.prov;
        t1.fld_PostCode = c.post;
        CString out = "old";
        t1.GetFullAddressWithoutPostcode(c.mode, out);
        EXPECT_EQ(out, c.expected) << c.street << " mode " << c.mode;
    }
}

// ---------------------------------------------------------------------------------------------
// Ages at the end of 2025

TEST(T1CalcQueries, AgesAtYearEnd)
{
    struct Case {
        QDate dob;
        int age;
        bool under18, above18, notUnder65, notUnder70;
    };
    const Case cases[] = {
        {QDate(), -1, true, false, false, false},          // no birth date
        {QDate(2008, 12, 31), 17, true, false, false, false},
        {QDate(2007, 1, 1), 18, false, false, false, false},
        {QDate(2006, 6, 1), 19, false, true, false, false},
        {QDate(1960, 12, 31), 65, false, true, true, false},
        {QDate(1955, 1, 1), 70, false, true, true, true},
    };
    for (const Case& c : cases) {
        auto t1 = personBorn(c.dob);
        EXPECT_EQ(t1->GetAge(), c.age) << c.age;
        EXPECT_EQ(t1->IsAgeUnder18(), c.under18) << c.age;
        EXPECT_EQ(t1->IsAgeAbove18(), c.above18) << c.age;
        EXPECT_EQ(t1->IsAgeNotUnder65(), c.notUnder65) << c.age;
        EXPECT_EQ(t1->IsAgeNotUnder70(), c.notUnder70) << c.age;
    }
    auto none = personBorn(QDate());
    EXPECT_EQ(none->GetBirthMonth(), 0);
    EXPECT_FALSE(none->isCPT30AnswerNeeded());
}

TEST(T1CalcQueries, AgeOnADayOf2025)
{
    auto t1 = personBorn(QDate(1960, 6, 15));
    EXPECT_EQ(t1->GetAgeOnDate(0, 6, 14), 64);  // birthday still to come
    EXPECT_EQ(t1->GetAgeOnDate(0, 6, 15), 65);  // on the birthday
    EXPECT_EQ(t1->GetAgeOnDate(0, 5, 30), 64);
    EXPECT_EQ(t1->GetAgeOnDate(0, 12, 31), 65);
    EXPECT_EQ(personBorn(QDate())->GetAgeOnDate(0, 12, 31), -1);
}

TEST(T1CalcQueries, SpouseAges)
{
    TaxData_T1New t1;
    EXPECT_EQ(t1.GetSpouseAge(), -1);
    EXPECT_FALSE(t1.IsSpouseAgeNotUnder18());
    t1.fld_DOBSpouse = QDate(1960, 7, 1);
    EXPECT_EQ(t1.GetSpouseAge(), 65);
    EXPECT_TRUE(t1.IsSpouseAgeNotUnder65());
    t1.fld_DOBSpouse = QDate(2007, 7, 1);
    EXPECT_TRUE(t1.IsSpouseAgeNotUnder18());
    EXPECT_FALSE(t1.IsSpouseAgeNotUnder65());
}

// ---------------------------------------------------------------------------------------------
// Marital status and spouse

TEST(T1CalcQueries, MaritalStatusQuestions)
{
    struct Case {
        int status;
        bool change, sepLess90;
        bool hasSpouse, canClaimSpouse, sch2, widowedInYear;
    };
    const Case cases[] = {
        {0, false, false, true, true, true, false},   // married
        {1, false, false, true, true, true, false},   // common-law
        {2, false, false, false, false, false, false}, // widowed earlier
        {2, false, true, false, false, true, false},  // widowed earlier, sch2 follows the 90-day answer
        {2, true, false, false, true, true, true},    // widowed in 2025
        {4, true, false, false, true, false, false},  // separated in 2025
        {4, true, true, false, true, true, false},
        {5, true, false, false, false, false, false}, // single with a change: still no spouse claim
        {5, true, true, false, false, true, false},
    };
    for (const Case& c : cases) {
        TaxData_T1New t1;
        t1.fld_nMaritalStatus = c.status;
        t1.fld_m_bMarritalChange = c.change;
        t1.fld_m_bSepLess90Days = c.sepLess90;
        SCOPED_TRACE(testing::Message() << "status " << c.status << " change " << c.change << " sep " << c.sepLess90);
        EXPECT_EQ(t1.HasSpouse(), c.hasSpouse);
        EXPECT_EQ(t1.HasMaritalChange(), c.change);
        EXPECT_EQ(t1.CanClaimSpouse(), c.canClaimSpouse);
        EXPECT_EQ(t1.canClaimSch2(), c.sch2);
        EXPECT_EQ(t1.canClaimT1032(), c.sch2);
        EXPECT_EQ(t1.IsWidowedInTaxYear(), c.widowedInYear);
    }
}

TEST(T1CalcQueries, SpouseAgeAmountOverwrite)
{
    TaxData_T1New t1;
    EXPECT_TRUE(t1.canNotOverwriteSpouseAgeAmount());
    t1.fld_SpouseDOEntry = QDate(2025, 4, 1);
    EXPECT_TRUE(t1.IsSpouseImmigrant());
    EXPECT_FALSE(t1.canNotOverwriteSpouseAgeAmount());  // alone in the file
    t1.setCoupledReturn(true);
    EXPECT_TRUE(t1.canNotOverwriteSpouseAgeAmount());
    TaxData_T1New left;
    left.fld_SpouseDODepart = QDate(2025, 9, 1);
    EXPECT_TRUE(left.IsSpouseEmigrant());
    EXPECT_FALSE(left.canNotOverwriteSpouseAgeAmount());
}

TEST(T1CalcQueries, SpouseNetIncome)
{
    TaxData_T1New t1;
    t1.m_dSpouseAdjNetIncome = 30000.0;
    t1.fld_ws_spouseinc.fld_5230 = 1200.0;
    EXPECT_DOUBLE_EQ(t1.getSpouseNetIncForSpouseCredit(true), 30000.0);
    EXPECT_DOUBLE_EQ(t1.getSpouseNetIncForSpouseCredit(false), 30000.0);
    EXPECT_DOUBLE_EQ(t1.getSpouseNetIncF52300F53680(), 28800.0);  // 30000 − 1200
}

// ---------------------------------------------------------------------------------------------
// Residency

TEST(T1CalcQueries, ResidencyStatus)
{
    using S = TaxData_T1New;
    // rows: fld_177 0..3; columns: statuses 10, 11, 12, 13
    const bool expected[4][4] = {
        {true, true, false, false},
        {false, true, false, false},
        {false, false, true, true},
        {false, false, false, true},
    };
    const S::ENUMTYPE_ResidentStatus statuses[] = {S::RESIDENT_STATUS_NonResident,
                                                   S::RESIDENT_STATUS_NonResidentOrDeemed,
                                                   S::RESIDENT_STATUS_Deemed183Days,
                                                   S::RESIDENT_STATUS_DeemedResident};
    for (int r = 0; r < 4; ++r) {
        TaxData_T1New t1;
        t1.fld_177 = r;
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ(t1.isResidentStatusAs(statuses[s]), expected[r][s]) << "177=" << r << " status " << statuses[s];
        EXPECT_FALSE(t1.isResidentStatusAs(static_cast<S::ENUMTYPE_ResidentStatus>(14)));
    }
}

TEST(T1CalcQueries, BasicCreditsForResidentsAndNinetyPercentOfWorldIncome)
{
    struct Case {
        int jurisdiction;
        int residency;
        double netIncome, netWorld;
        bool allowed;
    };
    const Case cases[] = {
        {PROV_NR14, 0, 90000.0, 100000.0, true},   // 90000 / 100000 = 0.9
        {PROV_NR14, 0, 89999.0, 100000.0, false},  // 0.89999
        {PROV_NR14, 0, 90000.0, 0.0, false},       // no world income: the ratio falls back to 0
        {PROV_NR16, 1, 95000.0, 100000.0, true},
        {PROV_NR14, 2, 0.0, 100000.0, true},       // deemed residents always
        {PROV_NR14, 3, 0.0, 0.0, true},
        {PROV_NR14, -1, 0.0, 0.0, false},          // a non-resident who did not answer
        // A resident of a province or territory always, whatever 17700 holds.
        {PROV_ON, -1, 0.0, 0.0, true},
        {PROV_AB, 0, 10000.0, 100000.0, true},
        {PROV_YT, 1, 0.0, 0.0, true},
    };
    for (const Case& c : cases) {
        TaxData_T1New t1;
        t1.setMainTaxProvince(c.jurisdiction);
        t1.fld_177 = c.residency;
        t1.fld_236 = c.netIncome;
        t1.m_dNetWorldIncome = c.netWorld;
        EXPECT_EQ(t1.canClaimBasicCreditAmounts(), c.allowed)
            << c.jurisdiction << " " << c.residency << " " << c.netIncome;
    }
}

TEST(T1CalcQueries, EntryAndDeparture)
{
    TaxData_T1New t1;
    EXPECT_FALSE(t1.IsImmigrant());
    EXPECT_FALSE(t1.IsEmmigrant());
    t1.fld_DOEntry = QDate(2025, 3, 1);
    t1.fld_DODepart = QDate(2024, 3, 1);
    EXPECT_TRUE(t1.IsImmigrant());
    EXPECT_FALSE(t1.IsEmmigrant());
    EXPECT_FALSE(t1.shouldProrateAsImmigrant());
    EXPECT_TRUE(t1.isMJ());
}

// ---------------------------------------------------------------------------------------------
// Bankruptcy (2025 has 365 days)

TEST(T1CalcQueries, BankruptcyDaysAndMonths)
{
    enum Return { Pre, Post, Neither };
    struct Case {
        Return kind;
        QDate date;
        int days, months;
        bool bankrupt, postBankrupt;
    };
    const Case cases[] = {
        // January 1: the pre-bankruptcy return covers nothing, the post-bankruptcy return all
        {Pre, QDate(2025, 1, 1), 0, 0, true, false},
        {Post, QDate(2025, 1, 1), 365, 12, false, true},
        // March 1 is day 60: pre 59 days and 2 months; post 365 − 59 = 306 days, 13 − 3 months
        {Pre, QDate(2025, 3, 1), 59, 2, true, false},
        {Post, QDate(2025, 3, 1), 306, 10, false, true},
        // March 15 is day 74: pre 73 days and 3 months; post 292 days
        {Pre, QDate(2025, 3, 15), 73, 3, true, false},
        {Post, QDate(2025, 3, 15), 292, 10, false, true},
        // a bankruptcy of another year
        {Pre, QDate(2024, 6, 1), 0, 0, false, false},
        {Pre, QDate(2026, 2, 1), 365, 0, false, false},
        {Post, QDate(2024, 6, 1), 365, 0, false, false},
        {Post, QDate(2026, 2, 1), 0, 0, false, true},
        {Neither, QDate(2025, 3, 15), 365, 12, false, false},
    };
    for (const Case& c : cases) {
        TaxData_T1New t1;
        t1.fld_bBankrupt = c.kind == Pre;
        t1.fld_bPostBankrupt = c.kind == Post;
        t1.fld_BankruptDate = c.date;
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.date.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(t1.GetBankruptDaysInTaxYear(), c.days);
        EXPECT_EQ(t1.GetBankruptMonthsInTaxYear(), c.months);
        EXPECT_EQ(t1.IsBankrupt(), c.bankrupt);
        EXPECT_EQ(t1.IsPostBankrupt(), c.postBankrupt);
    }
}

TEST(T1CalcQueries, NetIncomeForCredits)
{
    TaxData_T1New t1;
    t1.m_dAdjNetIncome = 40000.0;
    t1.m_dForeclosureGains = 5000.0;
    EXPECT_DOUBLE_EQ(t1.getNetIncForCredit(0), 35000.0);
    t1.m_dForeclosureGains = 50000.0;  // more than the net income
    EXPECT_DOUBLE_EQ(t1.getNetIncForCredit(0), 0.0);

    TaxData_T1New bankrupt;
    bankrupt.m_dAdjNetIncome = 20000.0;
    bankrupt.fld_PostBankruptNetIncome = 7000.0;
    bankrupt.fld_bBankrupt = true;
    bankrupt.fld_BankruptDate = QDate(2025, 7, 1);
    EXPECT_DOUBLE_EQ(bankrupt.getNetIncForCredit(0), 27000.0);
    bankrupt.fld_BankruptDate = QDate(2024, 7, 1);  // not bankrupt in the year
    EXPECT_DOUBLE_EQ(bankrupt.getNetIncForCredit(0), 20000.0);
}

// ---------------------------------------------------------------------------------------------
// Death

TEST(T1CalcQueries, Death)
{
    struct Case {
        QDate dod;
        bool deceased, efile, known;
    };
    const Case cases[] = {
        {QDate(), false, false, false},
        {QDate(2025, 5, 10), true, true, true},
        {QDate(2026, 1, 5), false, true, true},   // next year: reported, not deceased in 2025
        {QDate(1850, 1, 1), true, false, false},
        {QDate(1900, 1, 1), true, true, true},
    };
    for (const Case& c : cases) {
        TaxData_T1New t1;
        t1.fld_DOD = c.dod;
        SCOPED_TRACE(c.dod.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(t1.IsDeceased(), c.deceased);
        EXPECT_EQ(t1.IsDeceasedForEfileReporting(), c.efile);
        EXPECT_EQ(t1.KnowDeceasedDate(), c.known);
    }
}

TEST(T1CalcQueries, MonthsAfterDeathForThePensionPlan)
{
    struct Case {
        QDate dob, dod;
        int k;
    };
    const Case cases[] = {
        {QDate(1975, 1, 1), QDate(2025, 6, 10), 6},   // 12 − 6
        {QDate(1955, 3, 1), QDate(2025, 6, 10), 6},   // 70: min(6, 12 − 3)
        {QDate(1955, 10, 1), QDate(2025, 6, 10), 2},  // 70: min(6, 12 − 10)
        {QDate(1953, 10, 1), QDate(), 12},            // 72: 12
        {QDate(1975, 1, 1), QDate(2024, 6, 10), 0},   // died another year
    };
    for (const Case& c : cases) {
        TaxData_T1New t1;
        t1.fld_DOB = c.dob;
        t1.fld_DOD = c.dod;
        EXPECT_EQ(t1.getBill51AmountK(), c.k) << c.dob.year() << " " << c.dod.month();
    }
}

// ---------------------------------------------------------------------------------------------
// Claims and elections

TEST(T1CalcQueries, ClaimsAllowedByLine)
{
    struct Case {
        int jurisdiction, residency;
        bool bankrupt, dmQuebec;
        QDate entry, departure;
        int line;
        bool allowed;
    };
    const QDate none;
    const Case cases[] = {
        {PROV_NR14, 1, false, false, none, none, 26600, false},
        {PROV_NR14, 2, false, false, none, none, 26600, true},
        {PROV_NR14, 0, false, false, none, none, 0, true},
        {PROV_NR14, 3, false, false, none, none, 0, true},
        {PROV_NR14, 3, false, true, none, none, 0, false},
        {PROV_NR14, -1, false, false, none, none, 0, false},
        {PROV_ON, 0, false, false, none, none, 45350, false},
        // Ontario only
        {PROV_ON, 0, false, false, none, none, 62140, true},
        {PROV_NR14, 0, false, false, none, none, 62140, false},
        {PROV_ON, 0, true, false, none, none, 62140, false},
        {PROV_ON, 0, false, false, QDate(2025, 2, 1), none, 62140, false},
        {PROV_ON, 0, false, false, none, QDate(2025, 12, 31), 62140, true},
        {PROV_ON, 0, false, false, none, QDate(2025, 6, 30), 62140, false},
        // Nova Scotia only
        {PROV_NS, 0, false, false, none, none, 62410, true},
        {PROV_NS, 0, false, false, none, QDate(2025, 6, 30), 62410, false},
        {PROV_ON, 0, false, false, none, none, 62410, false},
        {PROV_NR14, 0, false, false, none, none, 30000, true},
    };
    for (const Case& c : cases) {
        TaxData_T1New t1;
        t1.setMainTaxProvince(c.jurisdiction);
        t1.fld_177 = c.residency;
        t1.fld_bBankrupt = c.bankrupt;
        t1.fld_BankruptDate = QDate(2025, 5, 5);
        t1.fld_ws_DM_ForQC = c.dmQuebec;
        t1.fld_DOEntry = c.entry;
        t1.fld_DODepart = c.departure;
        EXPECT_EQ(t1.isClaimAllowed(PROV_NONE, c.line), c.allowed) << "line " << c.line << " code " << c.jurisdiction;
    }
}

TEST(T1CalcQueries, DonorAndChildQuestions)
{
    for (int code : {1, 2, 8, 9}) {
        TaxData_T1New t1;
        t1.fld_iTaxProv = code;
        EXPECT_TRUE(t1.isDonorInfoNeeded()) << code;
    }
    for (int code : {0, 3, 11, 14}) {
        TaxData_T1New t1;
        t1.fld_iTaxProv = code;
        EXPECT_FALSE(t1.isDonorInfoNeeded()) << code;
    }
    TaxData_T1New t1;
    EXPECT_FALSE(t1.hasOEPTCDependant());
    DependantInfoStruct deps;
    deps.AllocData(2);
    deps.getDep(0)->fld_DOB = QDate(1990, 1, 1);
    t1.SetDepInfo(&deps);
    EXPECT_FALSE(t1.hasOEPTCDependant());
    deps.getDep(1)->fld_DOB = QDate(2008, 12, 1);  // 17 at the end of 2025
    EXPECT_TRUE(t1.hasOEPTCDependant());
}

TEST(T1CalcQueries, SelfEmploymentIncomeForThePensionPlan)
{
    struct Case {
        QDate dob;
        double self, partnership;
    };
    // 13500 10000, placement agency 2000, 13700 1000, 12200 500, T5013 300
    const Case cases[] = {
        // over 18: 10000 − 2000 + 1000 − 300 = 8700; partnership 500 + 300 = 800
        {QDate(1985, 1, 1), 8700.0, 800.0},
        // 18: 10000 − 2000 + 1000 + 500 = 9500; no partnership amount
        {QDate(2007, 1, 1), 9500.0, 0.0},
    };
    for (const Case& c : cases) {
        TaxData_T1New t1;
        t1.fld_DOB = c.dob;
        t1.fld_135 = 10000.0;
        t1.fld_ws_PlacementAgency_Income = 2000.0;
        t1.fld_137 = 1000.0;
        t1.fld_122 = 500.0;
        t1.m_dT5013PartnershipIncome = 300.0;
        double self = -1.0, partnership = -1.0;
        t1.getSelfEmploymentIncomeForCPP(self, partnership);
        EXPECT_DOUBLE_EQ(self, c.self) << c.dob.year();
        EXPECT_DOUBLE_EQ(partnership, c.partnership) << c.dob.year();
    }
    TaxData_T1New losses;
    losses.fld_122 = -400.0;
    losses.fld_135 = 3000.0;
    losses.fld_141 = 0.005;
    losses.fld_143 = 250.0;
    EXPECT_DOUBLE_EQ(losses.getSelfEmploymentIncomeWithoutLoss(), 3250.0);  // the loss and the crumb left out
}

TEST(T1CalcQueries, HasSelfEmploymentIncome)
{
    TaxData_T1New t1;
    EXPECT_FALSE(t1.HasSelfEmploymentIncome());
    t1.fld_122 = -50.0;  // a partnership loss counts
    EXPECT_TRUE(t1.HasSelfEmploymentIncome2(1));
    EXPECT_FALSE(t1.HasSelfEmploymentIncome2(0));
    TaxData_T1New slips;
    slips.m_dSlipSelfEmpIncome = 10.0;
    EXPECT_TRUE(slips.HasSelfEmploymentIncome2(0));
    TaxData_T1New farm;
    farm.m_nFarmCount = 1;
    EXPECT_TRUE(farm.HasSelfEmploymentIncome());
}

TEST(T1CalcQueries, PensionPlanElectionChoices)
{
    auto make = [] {
        auto t1 = std::make_unique<TaxData_T1New>();
        t1->fld_DOB = QDate(1958, 2, 2);  // 67
        t1->fld_ws_5540 = 6.0;
        t1->fld_135 = 20000.0;
        t1->m_nBusinessCount = 1;
        return t1;
    };
    auto t1 = make();
    ASSERT_TRUE(t1->isCPT30AnswerNeeded());
    EXPECT_TRUE(t1->isField372Allowed(0));
    EXPECT_FALSE(t1->isField372Allowed(1));
    EXPECT_FALSE(t1->isField372Allowed(2));
    EXPECT_TRUE(t1->isField374Allowed(1));
    EXPECT_FALSE(t1->isField374Allowed(0));
    t1->m_bCppSlipFlag = true;
    EXPECT_TRUE(t1->isField372Allowed(2));
    EXPECT_TRUE(t1->isField374Allowed(3));
    EXPECT_FALSE(t1->isField374Allowed(4));

    auto young = make();
    young->fld_DOB = QDate(1970, 2, 2);  // 55: no election question
    EXPECT_FALSE(young->isField372Allowed(0));
    auto employee = make();
    employee->fld_135 = 0.0;  // no self-employment income
    EXPECT_FALSE(employee->isField374Allowed(1));
}

// ---------------------------------------------------------------------------------------------
// Spouse operations

TEST(T1CalcQueries, ClearSpouseInfo)
{
    TaxData_T1New t1;
    t1.fld_SinNumOfSpouse = "123456789";
    t1.fld_FirstNameOfSpouse = "Jo";
    t1.fld_LastNameOfSpouse = "Roe";
    t1.fld_DOBSpouse = QDate(1980, 1, 1);
    t1.fld_SpouseDOEntry = QDate(2025, 1, 1);
    t1.fld_SpouseUUCB = 10.0;
    t1.fld_SpouseUCCBRepayment = 5.0;
    t1.fld_ws_spouseinc.fld_SpouseIncomeLine236 = 30000.0;
    t1.fld_ws_spouseinc.fld_5368 = 100.0;
    t1.fld_ws_spouseinc.fld_SpouseIncomeLine260 = 29000.0;
    t1.m_dSpouseAdjNetIncome = 30100.0;
    t1.m_dSpouseT1206Amount = 20.0;
    t1.clearSpouseInfo();
    EXPECT_TRUE(t1.fld_SinNumOfSpouse.IsEmpty());
    EXPECT_TRUE(t1.fld_FirstNameOfSpouse.IsEmpty());
    EXPECT_TRUE(t1.fld_LastNameOfSpouse.IsEmpty());
    EXPECT_FALSE(t1.fld_DOBSpouse.IsValid());
    EXPECT_FALSE(t1.fld_SpouseDOEntry.IsValid());
    EXPECT_DOUBLE_EQ(t1.fld_SpouseUUCB, 0.0);
    EXPECT_DOUBLE_EQ(t1.fld_SpouseUCCBRepayment, 0.0);
    EXPECT_DOUBLE_EQ(t1.fld_ws_spouseinc.fld_SpouseIncomeLine236, 0.0);
    EXPECT_DOUBLE_EQ(t1.fld_ws_spouseinc.fld_5368, 0.0);
    EXPECT_DOUBLE_EQ(t1.fld_ws_spouseinc.fld_SpouseIncomeLine260, 0.0);
    EXPECT_DOUBLE_EQ(t1.m_dSpouseAdjNetIncome, 0.0);
    EXPECT_DOUBLE_EQ(t1.m_dSpouseT1206Amount, 0.0);
}

TEST(T1CalcQueries, SpouseTakesTheMailingAddress)
{
    TaxData_T1New source;
    source.fld_Addr = "12 Main St";
    source.fld_AddrCareOf = "Jo Roe";
    source.fld_Addr_RR = "3";
    source.fld_LargerPOBox = "77";
    source.fld_LargerCity = "Lyon";
    source.fld_Province = "Non-resident";
    source.fld_bUseForeignAddr = true;
    source.fld_ProvinceResidence = "RH";
    source.fld_PostCode = "69001";
    source.fld_Phone = "(033)-4781234";
    source.fld_FirstName = "Ada";
    TaxData_T1New spouse;
    spouse.fld_FirstName = "Bo";
    EXPECT_EQ(spouse.SyncWithSpouseMailingAddr(&source), 0);
    EXPECT_EQ(spouse.fld_Addr.value, "12 Main St");
    EXPECT_EQ(spouse.fld_AddrCareOf.value, "Jo Roe");
    EXPECT_EQ(spouse.fld_Addr_RR.value, "3");
    EXPECT_EQ(spouse.fld_LargerPOBox.value, "77");
    EXPECT_EQ(spouse.fld_LargerCity.value, "Lyon");
    EXPECT_EQ(spouse.fld_Province.value, "Non-resident");
    EXPECT_TRUE(spouse.fld_bUseForeignAddr.isChecked());
    EXPECT_EQ(spouse.fld_ProvinceResidence.value, "RH");
    EXPECT_EQ(spouse.fld_PostCode.value, "69001");
    EXPECT_EQ(spouse.fld_Phone.value, "(033)-4781234");
    EXPECT_EQ(spouse.fld_FirstName.value, "Bo");  // the name stays the spouse's
}

// ---------------------------------------------------------------------------------------------
// Events and pages

namespace {
class EventRecorder : public QObject {
public:
    bool event(QEvent* e) override
    {
        if (auto* my = dynamic_cast<MyEvent*>(e)) {
            types.push_back(int(e->type()));
            values.push_back(my->value());
            return true;
        }
        return QObject::event(e);
    }
    std::vector<int> types;
    std::vector<int> values;
};
} // namespace

TEST(T1CalcQueries, SyncEventsAreDeliveredSynchronously)
{
    EventRecorder receiver;
    T1SyncPreparerEvent preparer;
    T1SyncSpouseAddrEvent address;
    EXPECT_TRUE(QCoreApplication::sendEvent(&receiver, &preparer));
    EXPECT_TRUE(QCoreApplication::sendEvent(&receiver, &address));
    ASSERT_EQ(receiver.types.size(), 2u);
    EXPECT_EQ(receiver.types[0], 5000);
    EXPECT_EQ(receiver.types[1], 5001);
    EXPECT_EQ(receiver.values[0], 0);
    EXPECT_EQ(receiver.values[1], 0);
}

TEST(T1CalcQueries, PageSetByJurisdiction)
{
    using P = TaxData_T1New::PageSet;
    struct Case {
        int code;
        P set;
    };
    const Case cases[] = {
        {14, P::NonResident}, {15, P::NonResident}, {16, P::NonResident}, {1, P::OrganDonor}, {2, P::OrganDonor},
        {9, P::OrganDonor},   {5, P::Labrador},     {7, P::Tlicho},       {8, P::Nunavut},    {13, P::Yukon},
        {0, P::General},      {3, P::General},      {11, P::General},     {-1, P::General},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TaxData_T1New::pageSetFor(c.code), c.set) << c.code;
}
