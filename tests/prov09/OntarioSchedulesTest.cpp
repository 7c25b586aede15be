#include "TaxData_ON_Sch11.h"
#include "TaxData_ON_Sch2.h"
#include <gtest/gtest.h>

namespace {
void claimable(TaxData_ON_Sch2& s)
{
    s.m_bCanClaim = true;
    s.m_bSpouse18OrOver = true;
}
} // namespace

TEST(OntarioSchedule2, TransferIsTheAmountsLessAdjustedTaxableIncome)
{
    // 5000 + 1762 + 0 = 6762; taxable income 14000 less 12000 of the spouse's own amounts = 2000
    // -> 4762; with taxable income 22000 the adjusted income is 10000 -> 0
    struct Case {
        double taxable;
        double adjusted;
        double result;
    } cases[] = {{14000.0, 2000.0, 4762.0}, {22000.0, 10000.0, 0.0}, {-500.0, 0.0, 6762.0}};
    for (const Case& c : cases) {
        TaxData_ON_Sch2 s;
        claimable(s);
        s.m_dSpouseAgeAmount = 5000.0;
        s.fld_2 = 1762.0;
        s.fld_6 = c.taxable;
        s.fld_SpF58040 = 12747.0;
        s.fld_SpLine24 = -1747.0;
        s.fld_SpF58560 = 1000.0;
        s.Calculate01();
        EXPECT_DOUBLE_EQ(s.fld_5, 6762.0);
        EXPECT_DOUBLE_EQ(s.fld_b4F59120, 12000.0);
        EXPECT_DOUBLE_EQ(s.fld_59120, c.adjusted) << c.taxable;
        EXPECT_DOUBLE_EQ(s.fld_result, c.result) << c.taxable;
    }
}

TEST(OntarioSchedule2, LimitsOfTheSpousesAmounts)
{
    struct Case {
        bool adult;
        double pension;
        double disability;
        double pensionKept;
        double disabilityKept;
    } cases[] = {
        {true, 2500.0, 20000.0, 1762.0, 10298.0},
        {false, -5.0, 20000.0, 0.0, 16305.0},
        {true, 1000.0, 5000.0, 1000.0, 5000.0},
    };
    for (const Case& c : cases) {
        TaxData_ON_Sch2 s;
        s.m_bCanClaim = true;
        s.m_bSpouse18OrOver = c.adult;
        s.fld_2 = c.pension;
        s.fld_3 = c.disability;
        s.Calculate01();
        EXPECT_DOUBLE_EQ(s.fld_2, c.pensionKept);
        EXPECT_DOUBLE_EQ(s.fld_3, c.disabilityKept);
    }
}

TEST(OntarioSchedule2, AgeAmountOverride)
{
    struct Case {
        bool coupled;
        bool overwrite;
        double entered;
        double kept;
    } cases[] = {
        {false, true, 3000.0, 3000.0},  // a smaller entry stays
        {false, true, 7000.0, 5000.0},  // a larger one is lowered to the computed 5000
        {false, false, 3000.0, 5000.0},
        {true, false, 3000.0, 3000.0},  // coupled: the spouse's manager wrote it
    };
    for (const Case& c : cases) {
        TaxData_ON_Sch2 s;
        claimable(s);
        s.setCoupledReturn(c.coupled);
        s.m_dSpouseAgeAmount = 5000.0;
        s.fld_overwrite_5902 = c.overwrite;
        s.fld_1 = c.entered;
        s.Calculate01();
        EXPECT_DOUBLE_EQ(s.fld_1, c.kept) << c.coupled << c.overwrite << c.entered;
    }
}

TEST(OntarioSchedule2, NotClaimableGivesNothingButStillWarns)
{
    TaxData_ON_Sch2 s;
    s.m_dSpouseAgeAmount = 5000.0;
    s.fld_2 = 1000.0;
    s.fld_6 = 8000.0;
    s.fld_SpLine24 = 500.0;
    s.Calculate01();
    EXPECT_EQ(s.fld_1, 0.0);
    EXPECT_EQ(s.fld_2, 0.0);
    EXPECT_EQ(s.fld_5, 0.0);
    EXPECT_EQ(s.fld_6, 0.0);
    EXPECT_EQ(s.fld_result, 0.0);
    EXPECT_DOUBLE_EQ(s.fld_SpLine24, 500.0);
    std::list<CString> messages;
    EXPECT_EQ(s.Warning(messages), 1);
    EXPECT_EQ(messages, std::list<CString>{"Please confirm field 59120 of Provincial (Ontario) Schedule 2, Spouse "
                                           "Adjusted Taxable Income, is zero."});
    s.fld_59120 = 10.0;
    EXPECT_EQ(s.Warning(messages), 0);
}

TEST(OntarioSchedule11, ClaimAndCarryForward)
{
    // 8000 unused; 20000 - 15000 = 5000 of room: claims 5000, carries 3000
    TaxData_ON_Sch11 s;
    s.fld_1 = 8000.0;
    s.fld_7 = 20000.0;
    s.fld_8 = 15000.0;
    s.Calculate01();
    EXPECT_DOUBLE_EQ(s.fld_9, 5000.0);
    EXPECT_DOUBLE_EQ(s.fld_10, 5000.0);
    EXPECT_DOUBLE_EQ(s.fld_14, 8000.0);
    EXPECT_DOUBLE_EQ(s.fld_15, 5000.0);
    EXPECT_DOUBLE_EQ(s.fld_16, 3000.0);
    EXPECT_TRUE(s.ShouldBeImported(1, PROV_ON));

    s.ChangeToNewYearData(false);
    EXPECT_DOUBLE_EQ(s.fld_1, 3000.0);
    EXPECT_EQ(s.fld_16, 0.0);

    // no room: nothing claimed; a negative unused amount counts as 0
    TaxData_ON_Sch11 none;
    none.fld_1 = -100.0;
    none.fld_7 = 10000.0;
    none.fld_8 = 15000.0;
    none.Calculate01();
    EXPECT_EQ(none.fld_1, 0.0);
    EXPECT_EQ(none.fld_9, 0.0);
    EXPECT_EQ(none.fld_10, 0.0);
}

TEST(OntarioSchedule11, TinyCarryForwardIsNotImported)
{
    TaxData_ON_Sch11 s;
    s.fld_16 = 0.005;
    EXPECT_FALSE(s.ShouldBeImported(1, PROV_ON));
    s.fld_16 = 0.009;
    EXPECT_TRUE(s.ShouldBeImported(1, PROV_ON));
    std::list<CString> messages;
    EXPECT_EQ(s.Validate(0, messages), 0);
}
