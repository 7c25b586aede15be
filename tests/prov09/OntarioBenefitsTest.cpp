#include "OntarioChildBenefit.h"
#include "TaxData_ON_BEN.h"
#include "TaxData_T1New.h"
#include "TrilliumBenefitCalc.h"
#include <gtest/gtest.h>
#include <memory>

namespace {
constexpr double kCents = 1e-6;

// A return form of a person of the given age at the end of 2025.
std::unique_ptr<TaxData_T1New> personAged(int age)
{
    auto t1 = std::make_unique<TaxData_T1New>();
    t1->fld_DOB = QDate(2025 - age, 6, 15);
    return t1;
}

struct Benefit {
    std::unique_ptr<TaxData_T1New> t1;
    TaxData_ON_BEN onBen;
    Benefit(int age, double familyIncome) : t1(personAged(age))
    {
        onBen.fld_adjusted_family_income = familyIncome;
    }
    TrilliumBenefitCalc calc(int familySize, bool residentSpouse = false) const
    {
        return TrilliumBenefitCalc(residentSpouse, familySize, &onBen, t1.get());
    }
};
} // namespace

TEST(TrilliumBenefit, SalesTaxCredit)
{
    struct Case {
        int age;
        int familySize;
        double income;
        double credit;
    } cases[] = {
        {30, 1, 28506.0, 371.0},    // at the threshold nothing is taken off
        {30, 1, 38506.0, 0.0},      // 371 - 4 % of 10000 < 0
        {30, 1, 30000.0, 311.24},   // 371 - 4 % of 1494
        {30, 2, 40000.0, 567.28},   // 742 - 4 % of (40000 - 35632)
        {17, 1, 10000.0, 0.0},      // 18 or younger and alone
        {17, 3, 30000.0, 1113.0},   // with a family of 3 below 35632
        {18, 1, 10000.0, 0.0},
        {19, 1, 10000.0, 371.0},
    };
    for (const Case& c : cases) {
        Benefit b(c.age, c.income);
        EXPECT_NEAR(b.calc(c.familySize).GetOSTC(), c.credit, kCents) << c.age << " " << c.income;
    }
}

TEST(TrilliumBenefit, EnergyAndPropertyTaxCredit)
{
    struct Case {
        const char* what;
        int age;
        int familySize;
        double income;
        double rent;
        double propertyTax;
        bool student;
        double credit;
    } cases[] = {
        // O = 2400, E = 285, P = min(2400, 71 + 240) = 311
        {"renter under 64", 40, 1, 20000.0, 12000.0, 0.0, false, 596.0},
        // O = 3000, E = 285, P = min(3000, 606 + 300) = 906; 1191 - 2 % of (40000 - 35632)
        {"homeowner of 64", 64, 1, 40000.0, 0.0, 3000.0, false, 1103.64},
        // the same under 64: P = 71 + 300 = 371; 656 - 2 % of (40000 - 28506) = 426.12
        {"homeowner of 63", 63, 1, 40000.0, 0.0, 3000.0, false, 426.12},
        // a family of 64: threshold 42758, no reduction
        {"senior family", 66, 2, 40000.0, 0.0, 3000.0, false, 1191.0},
        // O = 200, E = 200, O' = 225, P = min(225, 71 + 22.5) = 93.5
        {"student residence", 20, 1, 5000.0, 1000.0, 0.0, true, 293.5},
        {"under 18", 17, 1, 5000.0, 12000.0, 0.0, false, 0.0},
        {"nothing paid", 40, 1, 5000.0, 0.0, 0.0, true, 0.0},
        // O = 2400, C = 596 - 2 % of (70000 - 28506) < 0
        {"income above the credit", 40, 1, 70000.0, 12000.0, 0.0, false, 0.0},
    };
    for (const Case& c : cases) {
        Benefit b(c.age, c.income);
        b.onBen.fld_6110 = c.rent;
        b.onBen.fld_6112 = c.propertyTax;
        b.onBen.fld_bStudent = c.student;
        EXPECT_NEAR(b.calc(c.familySize).GetOEPTC(), c.credit, kCents) << c.what;
    }
}

TEST(TrilliumBenefit, LongTermCareAndReserveEnergyCountForTheEnergyPart)
{
    // rent 1000 -> O = 200; other costs 20 % of 500 + 30 = 130; E = min(330, 285) = 285;
    // P = min(200, 71 + 20) = 91; 376
    Benefit b(40, 10000.0);
    b.onBen.fld_6110 = 1000.0;
    b.onBen.fld_6123 = 500.0;
    b.onBen.fld_6121 = 30.0;
    EXPECT_NEAR(b.calc(1).GetOEPTC(), 376.0, kCents);
}

TEST(TrilliumBenefit, ExpectedSeniorHomeownersGrantTakesBackTheExcess)
{
    // property tax 500, 66, income 20000: E = 285, P = min(500, 606 + 50) = 500, C = 785;
    // grant 500: (500 + 785 - 285) - 500 = 500 comes off -> 285
    Benefit b(66, 20000.0);
    b.onBen.fld_6112 = 500.0;
    EXPECT_NEAR(b.calc(1).GetOEPTC(), 785.0, kCents);
    b.onBen.fld_ExpectedOSHPTG = 500.0;
    EXPECT_NEAR(b.calc(1).GetOEPTC(), 285.0, kCents);
    // with a larger property tax the grant stays within the occupancy cost: no change
    b.onBen.fld_6112 = 3000.0;
    EXPECT_NEAR(b.calc(1).GetOEPTC(), 1191.0, kCents);
}

TEST(TrilliumBenefit, NorthernOntarioEnergyCredit)
{
    struct Case {
        int familySize;
        double income;
        double credit;
    } cases[] = {
        {1, 40000.0, 185.0},
        {1, 60000.0, 83.85},   // 185 - 1 % of 10115
        {1, 80000.0, 0.0},
        {2, 60000.0, 285.0},   // a family between 49885 and 64138 keeps the whole amount
        {3, 70000.0, 226.38},  // 285 - 1 % of 5862
    };
    for (const Case& c : cases) {
        Benefit b(40, c.income);
        b.onBen.fld_bNorthernON = true;
        EXPECT_NEAR(b.calc(c.familySize).GetNOEC(), c.credit, kCents) << c.familySize << " " << c.income;
    }
    Benefit south(40, 40000.0);
    EXPECT_EQ(south.calc(1).GetNOEC(), 0.0);
}

TEST(TrilliumBenefit, TotalFollowsTheApplications)
{
    // renter under 64 with income 20000: OSTC 371, OEPTC 596, NOEC 185
    Benefit b(40, 20000.0);
    b.onBen.fld_6110 = 12000.0;
    b.onBen.fld_bNorthernON = true;
    EXPECT_NEAR(b.calc(1).GetTotal(), 371.0, kCents);  // no application: the sales tax credit only
    EXPECT_EQ(b.calc(2, true).GetTotal(), 0.0);        // a resident spouse applies instead
    b.onBen.fld_OEPTC_apply = true;
    EXPECT_NEAR(b.calc(1).GetTotal(), 371.0 + 596.0, kCents);
    b.onBen.fld_NOEC_apply = true;
    EXPECT_NEAR(b.calc(1).GetTotal(), 371.0 + 596.0 + 185.0, kCents);
    // a family of 2 with a resident spouse: OSTC 742, OEPTC 596, NOEC 285
    EXPECT_NEAR(b.calc(2, true).GetTotal(), 742.0 + 596.0 + 285.0, kCents);
    TrilliumBenefitCalc noForm(false, 1, nullptr, b.t1.get());
    EXPECT_EQ(noForm.GetTotal(), 0.0);
}

TEST(OntarioChildBenefitEstimate, YearlyAmount)
{
    OntarioChildBenefit ocb;
    // 2 x 140 x 12 = 3360 at the threshold
    EXPECT_NEAR(ocb.Calculate(2, 25646.0), 3360.0, kCents);
    // 280 - 0.006666667 x 4354 = 250.973331882 a month
    EXPECT_NEAR(ocb.Calculate(2, 30000.0), 12.0 * (280.0 - 0.006666667 * 4354.0), kCents);
    EXPECT_NEAR(ocb.Calculate(2, 30000.0), 3011.679982584, kCents);
    // 280 - 495.69... < 0
    EXPECT_EQ(ocb.Calculate(2, 100000.0), 0.0);
    EXPECT_EQ(ocb.Calculate(0, 10000.0), 0.0);
}
