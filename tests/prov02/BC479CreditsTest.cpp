// BC479: the British Columbia credits, worked by hand in the comments.
#include "FormTestSupport.h"
#include "TaxData_BC_Credit.h"
#include <gtest/gtest.h>

namespace {
constexpr double kCents = 1e-6;

// A British Columbia resident aged 40 with the given net income, alone or with a spouse.
void resident(TaxData_BC_Credit& c, double income, bool spouse = false, double spouseIncome = 0.0)
{
    c.setMainTaxProvince(PROV_BC);
    c.m_bHasSpouse = spouse;
    c.m_age = 40;
    c.fld_t1_236_after_F5230 = income;
    c.fld_spouse_t1_236_after_F5230 = spouseIncome;
}

std::vector<std::string> messagesOf(TaxData_BC_Credit& c)
{
    std::vector<std::string> out;
    for (const CString& m : formtest::validationMessages(c))
        out.push_back(m.toStdStringUTF8());
    return out;
}
} // namespace

TEST(BC479Credits, SalesTaxCredit)
{
    // Single, 17500: 17500 - 15000 = 2500 on line 8; 2 % is 50; 75 - 50 = 25.
    TaxData_BC_Credit single;
    resident(single, 17500.0);
    single.fld_bClaimSaleTaxCredit = true;
    single.Calculate01();
    EXPECT_DOUBLE_EQ(single.fld_inc_forsalecredit, 2500.0);
    EXPECT_DOUBLE_EQ(single.fld_b4_salestc, 50.0);
    EXPECT_DOUBLE_EQ(single.fld_saletc, 25.0);

    // A couple at 18000 or less: 75 + 75 = 150.
    TaxData_BC_Credit couple;
    resident(couple, 10000.0, true, 8000.0);
    couple.fld_bClaimSaleTaxCredit = true;
    couple.Calculate01();
    EXPECT_DOUBLE_EQ(couple.fld_saletc, 150.0);

    // A non-resident spouse gives no second 75, and the box stays ticked after every run.
    TaxData_BC_Credit apart;
    resident(apart, 10000.0, true, 8000.0);
    apart.fld_bSpouseNonResident = true;
    apart.fld_bClaimSaleTaxCredit = true;
    apart.Calculate01();
    apart.Calculate01();
    EXPECT_DOUBLE_EQ(apart.fld_6035, 0.0);
    EXPECT_DOUBLE_EQ(apart.fld_saletc, 75.0);
    EXPECT_TRUE(apart.fld_bCannotClaimSpouseCredit.isChecked());
}

TEST(BC479Credits, SalesTaxCreditFromAgeFourteenAndForResidentsOnly)
{
    for (int age : {13, 14}) {
        TaxData_BC_Credit c;
        resident(c, 5000.0);
        c.m_age = age;
        c.fld_bClaimSaleTaxCredit = true;
        c.Calculate01();
        EXPECT_EQ(c.fld_bClaimSaleTaxCredit.isChecked(), age == 14) << age;
    }
    TaxData_BC_Credit elsewhere;
    resident(elsewhere, 5000.0);
    elsewhere.setMainTaxProvince(PROV_ON);
    elsewhere.fld_bClaimSaleTaxCredit = true;
    elsewhere.Calculate01();
    EXPECT_FALSE(elsewhere.fld_bClaimSaleTaxCredit.isChecked());
    EXPECT_DOUBLE_EQ(elsewhere.fld_saletc, 0.0);
}

TEST(BC479Credits, HomeRenovationCredit)
{
    struct Case {
        int province;
        double expenses, kept, credit;
    } cases[] = {{PROV_BC, 12000.0, 10000.0, 1000.0}, {PROV_BC, 9000.0, 9000.0, 900.0}, {PROV_ON, 9000.0, 0.0, 0.0}};
    for (const Case& k : cases) {
        TaxData_BC_Credit c;
        resident(c, 50000.0);
        c.setMainTaxProvince(k.province);
        c.fld_6048 = k.expenses;
        c.Calculate01();
        EXPECT_DOUBLE_EQ(c.fld_6048, k.kept) << k.expenses;
        EXPECT_NEAR(c.fld_6048_credit, k.credit, kCents) << k.expenses;
    }
}

TEST(BC479Credits, VentureCapitalCreditCaps)
{
    TaxData_BC_Credit c;
    resident(c, 50000.0);
    c.fld_UnusedVC = 100000.0;
    c.fld_60489 = 50000.0;
    c.Calculate01();
    EXPECT_DOUBLE_EQ(c.fld_after_F60488, 120000.0);
    c.fld_60490 = 150000.0;
    c.fld_60495 = 200000.0;
    c.Calculate01();
    EXPECT_DOUBLE_EQ(c.fld_vc_credit, 300000.0);
}

TEST(BC479Credits, RentersCredit)
{
    struct Case {
        const char* what;
        double months, income;
        bool deceased;
        double credit, monthsKept;
    } cases[] = {
        {"6 months, low income", 6.0, 64764.0, false, 400.0, 6.0},
        {"5 months", 5.0, 30000.0, false, 0.0, 0.0},
        {"20000 above the base: 2 % is 400", 12.0, 84764.0, false, 0.0, 12.0},
        {"10000 above the base: 400 - 200", 12.0, 74764.0, false, 200.0, 12.0},
        {"deceased", 12.0, 30000.0, true, 0.0, 0.0},
        {"14 months count as 12", 14.0, 30000.0, false, 400.0, 12.0},
    };
    for (const Case& k : cases) {
        TaxData_BC_Credit c;
        resident(c, k.income);
        c.m_bDeceased = k.deceased;
        c.fld_RentMonth_1 = k.months;
        c.fld_RentAmt_1 = 12000.0;
        c.Calculate01();
        EXPECT_NEAR(c.fld_60576, k.credit, kCents) << k.what;
        EXPECT_DOUBLE_EQ(c.fld_60575, k.monthsKept) << k.what;
        EXPECT_NEAR(c.fld_bc_credit, k.credit, kCents) << k.what;
    }
}

TEST(BC479Credits, OutsideBritishColumbiaTheProvincesCreditsAreCleared)
{
    TaxData_BC_Credit c;
    resident(c, 50000.0);
    c.setMainTaxProvince(PROV_AB);
    c.fld_6051 = 100.0;
    c.fld_6055 = 200.0;
    c.fld_6056 = 300.0;
    c.fld_60570 = 400.0;
    c.Calculate01();
    for (double v : {c.fld_6051.value, c.fld_6055.value, c.fld_6056.value, c.fld_60570.value})
        EXPECT_DOUBLE_EQ(v, 0.0);
    EXPECT_DOUBLE_EQ(c.fld_bc_credit, 0.0);
}

TEST(BC479Credits, CertificateRentAndMiningChecks)
{
    TaxData_BC_Credit sound;
    EXPECT_TRUE(messagesOf(sound).empty());

    TaxData_BC_Credit c;
    c.fld_60489 = 500.0;
    c.fld_60488 = "12345678";  // eight digits
    c.fld_60490 = 500.0;
    c.fld_60491 = "12345678A";  // a letter
    c.fld_60496 = "123456789";  // a number without an amount
    c.fld_6051 = 100.0;
    c.fld_6053 = 200.0;
    c.fld_6056 = 10.0;
    c.fld_60570 = 10.0;
    c.fld_RentMonth_2 = 3.0;
    EXPECT_EQ(messagesOf(c),
              (std::vector<std::string>{
                  "Enter certificate number into field 60488, make sure it's 9 digits and enter credit amount into "
                  "field 60489.",
                  "Enter certificate number into field 60491, make sure it's 9 digits and enter credit amount into "
                  "field 60490.",
                  "Enter certificate number into field 60496, make sure it's 9 digits and enter credit amount into "
                  "field 60495.",
                  "BC mining exploration tax credit field 6053 cannot be greater than field 6051.",
                  "Field 60560 and 60570 cannot be claimed at the same time.",
                  "Please enter rent payment amount at row 2 for claim at field 60575/60576."}));
}
