// BC428's own checks: the caregiver selections and the two volunteer amounts; and the
// caregiver amount of a spouse, worked by hand in the comments.
#include "BCTestSupport.h"
#include <gtest/gtest.h>

namespace {
const CString kSame("Same dependants were claimed for field 5817.");
const char* const kNotQualified = "Dependant %d for field 58200/58175 is not qualified for infirm dependant amount.";

// Two dependants: an infirm adult (row 1) and a child of ten (row 2).
void twoDependants(DependantInfoStruct& deps)
{
    deps.AllocData(2);
    deps.getDep(0)->fld_FirstName = "Al";
    deps.getDep(0)->fld_DOB = QDate(1950, 5, 5);
    deps.getDep(0)->fld_InfirmCode = 1;
    deps.getDep(1)->fld_FirstName = "Cy";
    deps.getDep(1)->fld_DOB = QDate(2015, 5, 5);
}
} // namespace

TEST(BC428Checks, CaregiverSelections)
{
    DependantInfoStruct deps;
    twoDependants(deps);
    struct Case {
        int rows[4];
        std::vector<CString> messages;
    } cases[] = {
        {{0, 0, 0, 0}, {}},
        {{1, 0, 1, 0}, {kSame}},
        // Row 2 is a child: not qualified, numbered by its position.
        {{2, 0, 2, 0}, {kSame, CString::asprintf(kNotQualified, 1), CString::asprintf(kNotQualified, 3)}},
        // The spouse first: only the last three are examined, numbered 1 to 3.
        {{303, 2, 0, 0}, {CString::asprintf(kNotQualified, 1)}},
    };
    for (const Case& c : cases) {
        TaxData_BC_Tax bc;
        bc.SetDepInfo(&deps);
        bc.fld_5817_dep0.fld_DepIndex = c.rows[0];
        bc.fld_5817_dep1.fld_DepIndex = c.rows[1];
        bc.fld_5817_dep2.fld_DepIndex = c.rows[2];
        bc.fld_5817_dep3.fld_DepIndex = c.rows[3];
        EXPECT_EQ(formtest::validationMessages(bc), c.messages) << c.rows[0] << c.rows[1] << c.rows[2] << c.rows[3];
    }
}

TEST(BC428Checks, VolunteerAmountsNotBoth)
{
    TaxData_BC_Tax bc;
    bc.fld_5830 = 3000.0;
    bc.fld_5845 = 3000.0;
    EXPECT_EQ(formtest::validationMessages(bc),
              (std::vector<CString>{CString("Field 58315 and 58316 cannot be claimed at the same time.")}));
    bc.fld_5845 = 0.005;
    EXPECT_TRUE(formtest::validationMessages(bc).empty());
}

TEST(BC428Checks, CaregiverAmountForTheSpouse)
{
    // The spouse (303) with net income 20000: 24810 - 20000 = 4810, below the maximum 5659; the
    // spouse amount is 0 (12181 - 20000 is negative), so the caregiver amount is 4810.
    TaxData_BC_Tax bc;
    bctest::loadIncome(bc, 50000.0, 50000.0);
    bc.m_bSpouseAmountApplies = true;
    bc.fld_Spouse236FromT1 = 20000.0;
    bc.fld_5817_dep0.fld_DepIndex = 303;
    bc.CalculateBeforeS11();
    EXPECT_DOUBLE_EQ(bc.fld_spouse_amount, 0.0);
    EXPECT_DOUBLE_EQ(bc.fld_5817, 4810.0);
    // 12932 + 4810 on line 25.
    EXPECT_DOUBLE_EQ(bc.fld_after_58160, 17742.0);
}
