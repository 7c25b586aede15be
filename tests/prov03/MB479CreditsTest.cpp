// MB479, the Manitoba credits, worked by hand from the form's amounts and rates.
#include "TaxData_MB_Credit.h"
#include <gtest/gtest.h>

namespace {
constexpr double kCents = 1e-6;

void manitoban(TaxData_MB_Credit& c)
{
    c.setMainTaxProvince(PROV_MB);
}
} // namespace

TEST(MB479, PersonalTaxCreditOfASeniorAlone)
{
    // Family income 30000: line 7 195, line 8 113, line 17 308, line 18 300, line 19 8.
    TaxData_MB_Credit c;
    manitoban(c);
    c.m_bAge65 = true;
    c.m_age = 70;
    c.fld_bClaimPersonCredit = true;
    c.fld_t1_236 = 30000.0;
    c.Calculate01();
    c.CalculateAfterCreditForms();
    EXPECT_DOUBLE_EQ(c.fld_basic_credit, 195.0);
    EXPECT_DOUBLE_EQ(c.fld_age_credit, 113.0);
    EXPECT_DOUBLE_EQ(c.fld_61050, 308.0);
    EXPECT_DOUBLE_EQ(c.fld_before_personal_credit, 300.0);
    EXPECT_DOUBLE_EQ(c.fld_personal_credit, 8.0);
    EXPECT_DOUBLE_EQ(c.fld_mb_credit, 8.0);
}

TEST(MB479, SpouseCredits)
{
    TaxData_MB_Credit c;
    manitoban(c);
    c.fld_bClaimPersonCredit = true;
    c.m_bHasSpouse = true;
    c.fld_bClaimSpouseAgeCredit = true;
    c.Calculate01();
    // A spouse under 65: no age credit and the box unticked.
    EXPECT_DOUBLE_EQ(c.fld_spouseage_basic_credit, 0.0);
    EXPECT_FALSE(c.fld_bClaimSpouseAgeCredit.isChecked());
    EXPECT_DOUBLE_EQ(c.fld_60900, 195.0);

    // A non-resident spouse: no spouse credit, no separate address, no spouse income.
    c.fld_6089 = "12 Main St";
    c.fld_spouse_t1_236 = 20000.0;
    c.fld_spouse_t1_213 = 100.0;
    c.fld_ws_bSpouseNonResident = true;
    c.Calculate01();
    EXPECT_TRUE(c.fld_ws_bCantClaimSpouseCredit.isChecked());
    EXPECT_TRUE(c.fld_6089.IsEmptyIfRemoveBlank());
    EXPECT_DOUBLE_EQ(c.fld_60900, 0.0);
    EXPECT_DOUBLE_EQ(c.fld_spouse_t1_236, 0.0);
    EXPECT_DOUBLE_EQ(c.fld_spouse_t1_213, 100.0);

    // Widowed in the year without a spouse: the spouse's basic credit stays.
    TaxData_MB_Credit w;
    manitoban(w);
    w.fld_bClaimPersonCredit = true;
    w.m_bWidowed = true;
    w.Calculate01();
    EXPECT_DOUBLE_EQ(w.fld_spouse_basic_credit, 195.0);
}

TEST(MB479, OutsideManitobaNothingIsClaimed)
{
    TaxData_MB_Credit c;
    c.setMainTaxProvince(PROV_ON);
    c.fld_bClaimPersonCredit = true;
    c.fld_bClaimEduCredit = true;
    c.fld_b61260 = true;
    c.fld_61268 = 1000.0;
    c.fld_PrintIncome = 1000.0;
    c.Calculate01();
    c.CalculateAfterCreditForms();
    EXPECT_FALSE(c.fld_bClaimPersonCredit.isChecked());
    EXPECT_FALSE(c.fld_bClaimEduCredit.isChecked());
    EXPECT_DOUBLE_EQ(c.fld_61260, 0.0);
    EXPECT_DOUBLE_EQ(c.fld_61268a, 0.0);
    EXPECT_DOUBLE_EQ(c.fld_6148, 0.0);
    // Without the assistance question the factor is 1.
    EXPECT_DOUBLE_EQ(c.fld_61255_forprint, 1.0);
}

TEST(MB479, EducationPropertyTaxCredit)
{
    TaxData_MB_Credit c;
    manitoban(c);
    c.m_age = 40;
    c.fld_bClaimEduCredit = true;
    c.fld_days_1 = 300.0;
    c.fld_days_2 = 100.0;
    c.fld_SchoolTax_1 = 2000.0;
    c.fld_61140 = 2000.0;
    c.Calculate01();
    // 400 days count 365, line 24 is 1; the advance becomes 1500.
    EXPECT_DOUBLE_EQ(c.fld_61163, 365.0);
    EXPECT_DOUBLE_EQ(c.fld_61163_rate, 1.0);
    EXPECT_DOUBLE_EQ(c.fld_61140, 1500.0);
    EXPECT_DOUBLE_EQ(c.fld_61140_1, 2000.0);
    // Line 22 = 1500 + 2000 = 3500; line 25 = 1500; line 26 = 1500; line 28 = 1500 - 1500 = 0.
    EXPECT_DOUBLE_EQ(c.fld_min_25_29, 1500.0);
    EXPECT_DOUBLE_EQ(c.fld_edu_credit, 0.0);
}

TEST(MB479, RentersTaxCredit)
{
    const struct {
        bool senior;
        double familyIncome, line32, line33, line36;
    } cases[] = {
        {true, 20000.0, 164.28, 739.29, 61.6075},      // 0.008214 x 20000; 903.57 - 164.28; / 12
        {true, 50000.0, 328.57, 575.0, 575.0 / 12.0},  // 410.7 above 328.57
        {false, 20000.0, 0.0, 0.0, 47.91},
    };
    for (const auto& c : cases) {
        TaxData_MB_Credit f;
        manitoban(f);
        f.m_age = 70;
        f.m_bAge65 = c.senior;
        f.fld_t1_236 = c.familyIncome;
        f.fld_RentPaid_1 = 12000.0;
        f.fld_RentMonth_1 = 14.0;
        f.Calculate01();
        EXPECT_NEAR(f.fld_Amt37, c.line32, kCents);
        EXPECT_NEAR(f.fld_Amt38, c.line33, kCents);
        EXPECT_NEAR(f.fld_Amt41, c.line36, kCents);
        // 14 months count 12.
        EXPECT_DOUBLE_EQ(f.fld_61167, 12.0);
        EXPECT_NEAR(f.fld_RenterTC, 12.0 * c.line36, kCents);
    }
}

TEST(MB479, SeniorsSchoolTaxRebate)
{
    TaxData_MB_Credit c;
    manitoban(c);
    c.m_bAge65 = true;
    c.m_age = 70;
    c.fld_bClaimEduCredit = true;
    c.fld_days_1 = 365.0;
    c.fld_SchoolTax_1 = 1000.0;
    c.fld_61170 = 1200.0;
    c.fld_t1_236 = 45000.0;
    c.Calculate01();
    // Line 26 = 1000; line 44 = 1200 - 1000 = 200; line 49 = 0.01 x 5000 = 50; line 50 = 150;
    // line 52 = 150 x 1.
    EXPECT_DOUBLE_EQ(c.fld_Amt50, 200.0);
    EXPECT_DOUBLE_EQ(c.fld_B4SeniorSchTaxRebate, 50.0);
    EXPECT_DOUBLE_EQ(c.fld_SeniorSchTaxRebate, 150.0);

    // Gross school taxes of 2000 with nothing on line 26 give at most 235; at a family income of
    // 63499.99 line 50 is 235 - 0.01 x 23499.99 = 0.0001, at 63500 it is 0.
    c.fld_bClaimEduCredit = false;
    c.fld_61170 = 2000.0;
    c.fld_t1_236 = 63499.99;
    c.Calculate01();
    EXPECT_NEAR(c.fld_B4Line24Rate, 0.0001, 1e-9);
    c.fld_t1_236 = 63500.0;
    c.Calculate01();
    EXPECT_DOUBLE_EQ(c.fld_B4Line24Rate, 0.0);
    EXPECT_DOUBLE_EQ(c.fld_Amt50, 235.0);
}

TEST(MB479, AssistanceFactor)
{
    TaxData_MB_Credit c;
    manitoban(c);
    c.fld_bClaimPersonCredit = true;
    c.fld_t1_236 = 5000.0;  // line 19 = 195 - 50 = 145
    c.Calculate01();
    EXPECT_EQ(c.fld_61255_option.value, -1);
    EXPECT_DOUBLE_EQ(c.fld_61255_forprint, 1.0);
    EXPECT_DOUBLE_EQ(c.fld_after_61255, 145.0);

    // Reported assistance and no answer: factor 0 and the message.
    c.m_bSocialAssistance = true;
    c.Calculate01();
    EXPECT_DOUBLE_EQ(c.fld_after_61255, 0.0);
    std::list<CString> messages;
    EXPECT_EQ(c.Validate(0, messages), 1);
    EXPECT_EQ(messages.back(), CString("Please choose the answer for the field 61255 about social assistance."));

    // Part of the year: 0.456 files 45; 1.5 becomes 0.99 and files 99.
    c.fld_61255_option = 2;
    c.fld_61255 = 0.456;
    c.Calculate01();
    EXPECT_DOUBLE_EQ(c.fld_61255_forprint, 0.456);
    EXPECT_DOUBLE_EQ(c.fld_61255_condensed, 45.0);
    c.fld_61255 = 1.5;
    c.Calculate01();
    EXPECT_DOUBLE_EQ(c.fld_61255, 0.99);
    EXPECT_DOUBLE_EQ(c.fld_61255_condensed, 99.0);
}

TEST(MB479, FertilityTeachingAndCreditFormLines)
{
    TaxData_MB_Credit c;
    manitoban(c);
    c.fld_61268 = 50000.0;
    c.fld_61495 = 1200.0;
    c.fld_61484 = 100.0;
    c.fld_61490 = 50.0;
    c.Calculate01();
    c.CalculateAfterCreditForms();
    EXPECT_DOUBLE_EQ(c.fld_61268, 40000.0);
    EXPECT_DOUBLE_EQ(c.fld_61268a, 16000.0);
    EXPECT_DOUBLE_EQ(c.fld_61495, 1000.0);
    EXPECT_DOUBLE_EQ(c.fld_61495_credit, 150.0);
    // 16000 + 100 + 50 + 150
    EXPECT_DOUBLE_EQ(c.fld_mb_credit, 16300.0);

    c.m_daysBankrupt = 182.0;
    c.Calculate01();
    EXPECT_NEAR(c.fld_61268a, 16000.0 * 182.0 / 365.0, kCents);
}
