// Schedule C, the section 217 election: the eligible income per kind with its tax, the
// adjustments, and the section 217 tax adjustment.
#include "TaxData_SchC.h"
#include <gtest/gtest.h>
#include <string>

namespace {

const char* const kRows[] = {"SuppUnemploy", "OASPension",   "CPPBenefit",      "RRSPPayment", "PRPPPayment",
                             "RRIFPayment",  "OtherPension", "EIBenefit",       "DeathBenefit", "RetireAllowance",
                             "DeferPayment", "RetireCompen", "PresBenefit",     "APBenefit"};

CFloatField& field(TaxData_SchC& f, const std::string& name)
{
    CField* p = f.findField(CString(name));
    EXPECT_NE(p, nullptr) << name;
    return *static_cast<CFloatField*>(p);
}

} // namespace

// Each kind alone: 1,000 at 15 % is a tax of 150 and an eligible income of 1,000.
TEST(NRSchC, EveryIncomeRowCountsWithItsRate)
{
    for (const char* row : kRows) {
        SCOPED_TRACE(row);
        TaxData_SchC f;
        field(f, std::string("fld_") + row) = 1000.0;
        field(f, std::string("fld_") + row + "Rate") = 15.0;
        EXPECT_EQ(f.CalculatePart1(), 0);
        EXPECT_DOUBLE_EQ(field(f, std::string("fld_") + row + "Tax").value, 150.0);
        EXPECT_DOUBLE_EQ(f.fld_13300.value, 1000.0);
        EXPECT_DOUBLE_EQ(f.fld_44300.value, 150.0);
        EXPECT_DOUBLE_EQ(f.fld_13300_1.value, 1000.0);
    }
}

// OAS 8,000 at 25 % = 2,000; CPP 12,000 at 25 % = 3,000; RRSP 5,000 with no rate = 0.
// Line 13300 = 25,000, line 44300 = 5,000; line 14800 = 25,000 - 3,000 = 22,000.
TEST(NRSchC, PartOneTotalsIncomeTaxAndAdjustedIncome)
{
    TaxData_SchC f;
    f.fld_OASPension = 8000.0;
    f.fld_OASPensionRate = 25.0;
    f.fld_CPPBenefit = 12000.0;
    f.fld_CPPBenefitRate = 25.0;
    f.fld_RRSPPayment = 5000.0;
    f.fld_b4_148 = 3000.0;
    f.CalculatePart1();
    EXPECT_DOUBLE_EQ(f.fld_OASPensionTax.value, 2000.0);
    EXPECT_DOUBLE_EQ(f.fld_CPPBenefitTax.value, 3000.0);
    EXPECT_EQ(f.fld_RRSPPaymentTax.value, 0.0);
    EXPECT_DOUBLE_EQ(f.fld_13300.value, 25000.0);
    EXPECT_DOUBLE_EQ(f.fld_44300.value, 5000.0);
    EXPECT_DOUBLE_EQ(f.fld_13300_1.value, 25000.0);
    EXPECT_DOUBLE_EQ(f.fld_14800.value, 22000.0);

    f.fld_b4_148 = 30000.0;
    f.CalculatePart1();
    EXPECT_EQ(f.fld_14800.value, 0.0);
}

// Adjustment = line 26 x max(0, line 19 - line 20) / line 19.
TEST(NRSchC, PartTwoTaxAdjustment)
{
    struct Case {
        const char* what;
        double worldIncome, taxable, line41700, journalism, fuel;
        double line21, line24, line26, line27, adjustment;
    };
    const Case cases[] = {
        // 100,000 - 60,000 = 40,000; 12,000 x 40,000 = 480,000,000; / 100,000 = 4,800
        {"worked example", 100000, 60000, 12000, 0, 0, 40000, 12000, 12000, 480000000, 4800},
        // 12,000 - 500 = 11,500; - 1,500 = 10,000; 10,000 x 40,000 / 100,000 = 4,000
        {"both credits", 100000, 60000, 12000, 500, 1500, 40000, 11500, 10000, 400000000, 4000},
        {"taxable above world income", 100000, 120000, 12000, 0, 0, 0, 12000, 12000, 0, 0},
        {"journalism credit above tax", 100000, 60000, 12000, 13000, 0, 40000, 0, 0, 0, 0},
        // 12,000 - 2,000 = 10,000; fuel 15,000 leaves 0
        {"fuel credit above the rest", 100000, 60000, 12000, 2000, 15000, 40000, 10000, 0, 0, 0},
        {"no schedule A", 0, 60000, 12000, 0, 0, 0, 12000, 12000, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TaxData_SchC f;
        f.fld_NetWrldIncAfterAdj = c.worldIncome;
        f.fld_TaxInc = c.taxable;
        f.fld_F417Sch1 = c.line41700;
        f.fld_JournalismCredit = c.journalism;
        f.fld_RetFuelChargeCredit = c.fuel;
        EXPECT_EQ(f.CalculatePart2(), 0);
        EXPECT_DOUBLE_EQ(f.fld_Line20.value, c.line21);
        EXPECT_DOUBLE_EQ(f.fld_after_JournalismCredit.value, c.line24);
        EXPECT_DOUBLE_EQ(f.fld_after_RetFuelCharge.value, c.line26);
        EXPECT_DOUBLE_EQ(f.fld_Line22.value, c.line27);
        EXPECT_DOUBLE_EQ(f.fld_Line23.value, c.worldIncome);
        EXPECT_DOUBLE_EQ(f.fld_F445Sch1.value, c.adjustment);
    }
}
