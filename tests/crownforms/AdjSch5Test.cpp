// Schedule 5, amounts for a spouse and dependants. Figures worked by hand in comments from the
// schedule's constants: family caregiver 2,687; caregiver threshold 28,798, maximum 8,601 and
// lower bound 8,624 (line 30425).
#include "CProvincialTaxManager.h"
#include "DependantInfoStruct.h"
#include "FormTestSupport.h"
#include "TaxData_Sch5.h"
#include <QDate>
#include <gtest/gtest.h>
#include <list>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr double kTol = 1e-6;

using formtest::filedRecords;

void setDep(DependantInfoStruct& deps, int n, const char* first, int relationship, int birthYear, double netIncome,
            int infirmCode = 0)
{
    _OneDependantInfoStru* d = deps.getDep(n - 1);
    d->fld_FirstName = first;
    d->fld_LastName = "Silva";
    d->fld_Relationship = relationship;
    d->fld_DOB = QDate(birthYear, 3, 1);
    d->fld_NetIncome = netIncome;
    d->fld_InfirmCode = infirmCode;
    d->fld_Address = "12 Quay Road";
}

// A full-year person with a basic personal amount of 16,129.
struct Sch5Case {
    DependantInfoStruct deps;
    TaxData_Sch5 s;
    Sch5Case()
    {
        deps.AllocData(12);
        s.SetDepInfo(&deps);
        s.m_dBasicPersonalAmount = 16129.0;
        s.m_bCanClaimSpouse = true;
    }
};

std::vector<CString> warnings(TaxData_Sch5& s)
{
    std::list<CString> list;
    s.Warning(list);
    return {list.begin(), list.end()};
}

const char* const kBothClaimed = "Field 30300 and 30400 in Schedule 5 can NOT be claimed at the same time.";

} // namespace

// Spouse amount with the family caregiver amount: (2,687 + 16,129) = 18,816 less the spouse's
// net income. Line 30425 is for the spouse: below 8,624 nothing; at 20,000 the lesser of 8,601
// and 28,798 - 20,000 = 8,798, less the 0 spouse amount.
TEST(AdjSch5, SpouseAmountWithFamilyCaregiver)
{
    struct Case {
        double spouseNetIncome;
        double line30300;
        double f304NetIncome;
        double f304Line3;
        double f304Line5;
    };
    const Case cases[] = {{5000.0, 13816.0, 0.0, 0.0, 0.0}, {20000.0, 0.0, 20000.0, 8601.0, 8601.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spouseNetIncome);
        Sch5Case k;
        k.s.m_bHasSpouse = true;
        k.s.fld_ws_303_apply = true;
        k.s.fld_ws_5109_apply = true;
        k.s.fld_SpouseIncomeLine236 = c.spouseNetIncome;
        ASSERT_EQ(k.s.Calculate01(), 0);
        EXPECT_EQ(k.s.fld_51090.value, 2687.0);
        EXPECT_EQ(k.s.fld_303_BaseAmt.value, 16129.0);
        EXPECT_NEAR(k.s.fld_after_51090.value, 18816.0, kTol);
        EXPECT_NEAR(k.s.fld_30300.value, c.line30300, kTol);
        EXPECT_EQ(k.s.fld_ws_iF304Use303or305.value, 303);
        EXPECT_NEAR(k.s.fld_F304NetIncome.value, c.f304NetIncome, kTol);
        EXPECT_NEAR(k.s.fld_F304Line3.value, c.f304Line3, kTol);
        EXPECT_EQ(k.s.fld_F304Line4.value, 0.0);
        EXPECT_NEAR(k.s.fld_F304Line5.value, c.f304Line5, kTol);
        if (c.f304Line5 == 0.0) {
            EXPECT_EQ(k.s.fld_F304BaseAmount.value, 0.0);
        }
        EXPECT_EQ(k.s.fld_5112.value, 0.0);
        // Filed: the caregiver amount of the spouse and the count of infirm dependants.
        const std::vector<std::pair<int, std::string>> expected = {{51090, "2687"}, {51120, "0"}};
        EXPECT_EQ(filedRecords(k.s), expected);
    }
}

TEST(AdjSch5, NoEligibleDependantBesideTheSpouseAmount)
{
    Sch5Case k;
    setDep(k.deps, 1, "Ana", 0, 2015, 0.0);
    k.s.m_bHasSpouse = true;
    k.s.fld_ws_303_apply = true;
    k.s.fld_idxDep = 1;
    k.s.fld_ws_bF30400FCA = true;
    EXPECT_EQ(formtest::validationMessages(k.s), std::vector<CString>{kBothClaimed});
    k.s.Calculate01();
    EXPECT_EQ(k.s.fld_idxDep.value, 0);
    EXPECT_EQ(k.s.fld_5110.value, 0.0);
    EXPECT_EQ(k.s.fld_5110_after.value, 0.0);
    EXPECT_EQ(k.s.fld_eqspouse_claim.value, 0.0);
    EXPECT_EQ(k.s.m_dEqDepNetIncome, 0.0);
    EXPECT_FALSE(k.s.fld_ws_bF30400FCA.isChecked());
    EXPECT_TRUE(formtest::validationMessages(k.s).empty());
}

// With a spouse and no change in the year an eligible dependant stays only when the couple lived
// apart or reconciled.
TEST(AdjSch5, EligibleDependantBesideASpouseNeedsLivingApart)
{
    for (bool apart : {false, true}) {
        Sch5Case k;
        setDep(k.deps, 1, "Ana", 0, 2015, 0.0);
        k.s.m_bHasSpouse = true;
        k.s.fld_idxDep = 1;
        k.s.fld_ws_ReconcileOrLivingApart = apart;
        k.s.Calculate01();
        EXPECT_EQ(k.s.fld_idxDep.value, apart ? 1 : 0);
        EXPECT_NEAR(k.s.fld_eqspouse_claim.value, apart ? 16129.0 : 0.0, kTol);
    }
    // Without a spouse the box means nothing and is cleared.
    Sch5Case k;
    k.s.fld_ws_ReconcileOrLivingApart = true;
    k.s.Calculate01();
    EXPECT_FALSE(k.s.fld_ws_ReconcileOrLivingApart.isChecked());
}

// Eligible dependant with the caregiver flag: at 17 (born 2008) the flag goes; at 18 (born 2007)
// line 51100 is 2,687. Net income 15,000: 16,129 + 2,687 - 15,000 = 3,816 for line 30400, and
// line 30425 is for the dependant: min(8,601, 28,798 - 15,000) - 3,816 = 4,785.
TEST(AdjSch5, EligibleDependantFamilyCaregiverByAge)
{
    struct Case {
        int birthYear;
        bool flagAfter;
        double line51100;
        double claim;
        int f304For;
        double f304Line5;
    };
    const Case cases[] = {{2008, false, 0.0, 1129.0, 0, 0.0}, {2007, true, 2687.0, 3816.0, 305, 4785.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.birthYear);
        Sch5Case k;
        setDep(k.deps, 2, "Rui", 0, c.birthYear, 15000.0, 1);
        k.s.fld_idxDep = 2;
        k.s.fld_ws_bF30400FCA = true;
        k.s.m_dUccbDesignatedToDependant = 250.0;
        k.s.Calculate01();
        EXPECT_EQ(k.s.fld_ws_bF30400FCA.isChecked(), c.flagAfter);
        EXPECT_EQ(k.s.fld_5110.value, c.line51100);
        EXPECT_NEAR(k.s.fld_eqspouse_claim.value, c.claim, kTol);
        EXPECT_EQ(k.s.fld_ws_iF304Use303or305.value, c.f304For);
        EXPECT_NEAR(k.s.fld_F304Line5.value, c.f304Line5, kTol);
        EXPECT_NEAR(k.s.m_dEqDepNetIncome, 15000.0, kTol);
        // The particulars come from the list; the list holds the line 11701 amount.
        EXPECT_STREQ(k.s.fld_eqspouse_first_name.value.c_str(), "Rui");
        EXPECT_STREQ(k.s.fld_eqspouse_last_name.value.c_str(), "Silva");
        EXPECT_STREQ(k.s.fld_eqspouse_relationship.value.c_str(), "Child");
        EXPECT_EQ(k.s.fld_eqspouse_birthdate.value, QDate(c.birthYear, 3, 1));
        EXPECT_EQ(k.s.fld_eqspouse_bInfirm.value, 0);
        EXPECT_EQ(k.deps.fld_Line11701Amount.value, 250.0);
    }
}

// A part year counts the base by the credit days and the income by the days the return covers:
// 183 of 365 days: 16,129 x 183 / 365 - 4,000 x 183 / 365.
TEST(AdjSch5, EligibleDependantProrated)
{
    Sch5Case k;
    setDep(k.deps, 1, "Ana", 2, 1950, 4000.0);
    k.s.fld_idxDep = 1;
    k.s.m_dDaysForCredits = 183.0;
    k.s.m_dDaysNotBankrupt = 183.0;
    k.s.m_dDaysInCanada = 183.0;
    k.s.Calculate01();
    EXPECT_NEAR(k.s.fld_5110_after.value, 16129.0 * 183.0 / 365.0, kTol);
    EXPECT_NEAR(k.s.fld_eqspouse_netincome.value, 4000.0 * 183.0 / 365.0, kTol);
    EXPECT_NEAR(k.s.fld_eqspouse_claim.value, 12129.0 * 183.0 / 365.0, kTol);
    EXPECT_NEAR(k.s.m_dEqDepNetIncome, 4000.0, kTol);
}

// Line 30450 for each infirm dependant: 28,798 less the net income, at most 8,601.
TEST(AdjSch5, InfirmDependantClaims)
{
    struct Case {
        double netIncome;
        bool overwrite;
        double entered;
        double claim;
    };
    const Case cases[] = {
        {25000.0, false, 0.0, 3798.0},
        {20000.0, false, 0.0, 8601.0},  // 8,798 capped
        {20000.0, true, 9000.0, 8601.0},
        {20000.0, true, 1000.0, 1000.0},
        {30000.0, false, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.netIncome);
        Sch5Case k;
        setDep(k.deps, 3, "Eva", 3, 1950, c.netIncome, 1);
        k.s.fld_idxInfirmDep2 = 3;
        k.s.fld_InfirmDep_overwrite_2 = c.overwrite;
        k.s.fld_InfirmDep_claim_2 = c.entered;
        k.s.Calculate01();
        EXPECT_NEAR(k.s.fld_InfirmDep_claim_2.value, c.claim, kTol);
        EXPECT_NEAR(k.s.fld_InfirmDep_claim.value, c.claim, kTol);
        EXPECT_EQ(k.s.fld_5112.value, c.claim > 0.0 ? 1.0 : 0.0);
        EXPECT_EQ(k.s.fld_InfirmDep_BaseAmount_print.value, 28798.0);
        EXPECT_STREQ(k.s.fld_InfirmDep_firstname_2.value.c_str(), "Eva");
        EXPECT_STREQ(k.s.fld_InfirmDep_relationship_2.value.c_str(), "Mother");
        EXPECT_STREQ(k.s.fld_InfirmDep_infirmity_2.value.c_str(), "Infirm");
        EXPECT_NEAR(k.s.fld_InfirmDep_netincome_2.value, c.netIncome, kTol);
        EXPECT_TRUE(k.s.IsClaimedInfirmDependant(2));
        EXPECT_FALSE(k.s.IsClaimedInfirmDependant(1));
        EXPECT_FALSE(k.s.IsClaimedInfirmDependant(4));
    }
}

// 183 days in Canada of 365: threshold 28,798 x 183 / 365 = 14,438.30..., maximum
// 8,601 x 183 / 365 = 4,312.24...; a dependant without income gets the maximum.
TEST(AdjSch5, InfirmDependantThresholdsByDaysInCanada)
{
    Sch5Case k;
    setDep(k.deps, 1, "Eva", 3, 1950, 0.0, 2);
    setDep(k.deps, 2, "Lia", 2, 1948, 12000.0, 1);
    k.s.fld_idxInfirmDep1 = 1;
    k.s.fld_idxInfirmDep3 = 2;
    k.s.m_dDaysInCanada = 183.0;
    k.s.Calculate01();
    const double threshold = 28798.0 * 183.0 / 365.0;
    const double maximum = 8601.0 * 183.0 / 365.0;
    EXPECT_NEAR(k.s.fld_InfirmDep_BaseAmount_print.value, threshold, kTol);
    EXPECT_NEAR(k.s.fld_InfirmDep_claim_1.value, maximum, kTol);
    // 14,438.30 - 12,000 = 2,438.30, below the maximum.
    EXPECT_NEAR(k.s.fld_InfirmDep_claim_3.value, threshold - 12000.0, kTol);
    EXPECT_NEAR(k.s.fld_InfirmDep_claim.value, maximum + threshold - 12000.0, kTol);
    EXPECT_EQ(k.s.fld_5112.value, 2.0);
}

TEST(AdjSch5, SameDependantForLines30400And30450)
{
    Sch5Case k;
    setDep(k.deps, 1, "Eva", 3, 1950, 5000.0, 1);
    k.s.fld_idxDep = 1;
    k.s.fld_idxInfirmDep1 = 1;
    k.s.Calculate01();
    EXPECT_EQ(k.s.fld_InfirmDep_claim_1.value, 0.0);
    EXPECT_EQ(k.s.fld_5112.value, 0.0);
    EXPECT_EQ(formtest::validationMessages(k.s),
              std::vector<CString>{"Field 30400 and field 30450 cannot be claimed for same dependant."});
}

TEST(AdjSch5, DependantEligibility)
{
    Sch5Case k;
    setDep(k.deps, 1, "Paulo", 3, 1985, 0.0);     // relationship 3, 40, not infirm
    setDep(k.deps, 2, "Nuno", 0, 2006, 0.0);      // a child of 19, not infirm
    setDep(k.deps, 3, "Rita", 0, 2006, 0.0, 2);   // a child of 19 with the disability amount
    setDep(k.deps, 4, "Tiago", 6, 2008, 0.0, 1);  // a brother of 17, infirm
    EXPECT_TRUE(k.s.IsEligibleForDepAmount(1));
    EXPECT_FALSE(k.s.IsEligibleForDepAmount(2));
    EXPECT_TRUE(k.s.IsEligibleForDepAmount(3));
    EXPECT_TRUE(k.s.IsEligibleForDepAmount(4));
    EXPECT_FALSE(k.s.IsEligibleForDepAmount(0));
    EXPECT_FALSE(k.s.IsEligibleForDepAmount(13));  // beyond the list
    EXPECT_FALSE(k.s.IsEligibleForInfirmDepAmount(1));
    EXPECT_TRUE(k.s.IsEligibleForInfirmDepAmount(3));
    EXPECT_FALSE(k.s.IsEligibleForInfirmDepAmount(4));  // 17
    EXPECT_EQ(k.s.getDepAge(4), 17);
    EXPECT_EQ(k.s.getDepAge(0), -1);
}

TEST(AdjSch5, ValidationMessages)
{
    Sch5Case k;
    setDep(k.deps, 1, "Nuno", 0, 2006, 100.0);    // 19, not infirm
    setDep(k.deps, 2, "Eva", 3, 1950, 100.0, 1);  // infirm parent
    k.s.fld_idxDep = 1;
    k.s.fld_eqspouse_sin = " 123456789 ";  // fails the check digit
    k.s.fld_idxInfirmDep1 = 2;
    k.s.fld_idxInfirmDep2 = 2;
    k.s.fld_idxInfirmDep3 = 1;
    const std::vector<CString> expected = {
        "Dependant claimed for field 30400 Eligible Dependent Amount must be under age 18 or infirm (mentally or "
        "physically) in the tax year.",
        "S.I.N. entered in field 55295 is invalid.",
        "A dependant is claimed twice for line 307, please correct it.",
        "Field 30400 and field 30450 cannot be claimed for same dependant.",
        "Dependant(s) claimed for field 30450 Canada caregiver Amount must be age 18 or over, and be infirm in health "
        "status.",
    };
    EXPECT_EQ(formtest::validationMessages(k.s), expected);

    // A valid number, distinct and qualifying dependants: nothing to say.
    k.s.fld_eqspouse_sin = "046454286";
    setDep(k.deps, 1, "Nuno", 0, 2006, 100.0, 1);
    k.s.fld_idxInfirmDep2 = 0;
    k.s.fld_idxInfirmDep3 = 0;
    EXPECT_TRUE(formtest::validationMessages(k.s).empty());
}

TEST(AdjSch5, WarningsNameEachDependantOnce)
{
    Sch5Case k;
    setDep(k.deps, 1, "Eva", 3, 1950, 0.0, 1);
    setDep(k.deps, 2, "Lia", 2, 1948, 0.004, 1);
    k.s.fld_idxDep = 1;
    k.s.fld_idxInfirmDep1 = 1;
    k.s.fld_idxInfirmDep2 = 2;
    const std::vector<CString> expected = {
        "You may claim family caregiver amount for Field 30400 (Dependant amount) of Schedule 5.",
        "Can you confirm the dependant's (Eva Silva) net income is zero? It's used in tax credit calculation in "
        "Schedule 5.",
        "Can you confirm the dependant's (Lia Silva) net income is zero? It's used in tax credit calculation in "
        "Schedule 5.",
    };
    EXPECT_EQ(warnings(k.s), expected);
}

// The eligible dependant's records; a resident of a province also files 56120.
TEST(AdjSch5, FilingOfTheEligibleDependant)
{
    for (int province : {9, 14}) {
        Sch5Case k;
        k.s.setMainTaxProvince(province);
        setDep(k.deps, 1, "Ana", 0, 2010, 0.0);
        k.s.fld_idxDep = 1;
        k.s.fld_eqspouse_sin = " 046454286";
        k.s.Calculate01();
        std::vector<std::pair<int, std::string>> expected = {
            {55295, "046454286"}, {51100, "0"}, {51106, "1"}};
        if (province <= 13)
            expected.push_back({56120, "1"});
        expected.push_back({51120, "0"});
        EXPECT_EQ(filedRecords(k.s), expected) << province;
    }
}

// Before the driver sets anything the form calculates as a full year without dividing by zero.
TEST(AdjSch5, CalculatesBeforeTheDriverSetsItsMembers)
{
    TaxData_Sch5 s;
    s.fld_idxDep = 1;  // no dependant list: names nobody
    s.fld_idxInfirmDep1 = 2;
    s.Calculate01();
    EXPECT_EQ(s.fld_idxDep.value, 0);
    EXPECT_EQ(s.fld_idxInfirmDep1.value, 0);
    EXPECT_EQ(s.fld_InfirmDep_BaseAmount_print.value, 28798.0);
    EXPECT_EQ(s.fld_F304BaseAmount.value, 0.0);
    EXPECT_EQ(s.fld_eqspouse_bInfirm.value, -1);
}

// The manager base asks Schedule 5 itself; the federal schedule never reports such a dependant.
TEST(AdjSch5, ManagerAsksScheduleFiveForAnUnclaimedDependant)
{
    Sch5Case k;
    setDep(k.deps, 1, "Ana", 0, 2010, 50.0);
    CProvincialTaxManager manager(PROV_ON);
    for (double amount : {0.0, 100.0, 1e9}) {
        EXPECT_FALSE(k.s.existsOneDepNetIncLessThanAnAmountAndNotClaimedForF305(amount));
        EXPECT_FALSE(manager.existsOneDepNetIncLessThanAnAmountAndNotClaimedForF305(&k.s, amount));
    }
    EXPECT_FALSE(manager.existsOneDepNetIncLessThanAnAmountAndNotClaimedForF305(nullptr, 100.0));
}
