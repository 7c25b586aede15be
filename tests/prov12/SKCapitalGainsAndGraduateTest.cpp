// T1237 (farm and small business capital gains credit) and RC360 (graduate retention tuition
// credit): the forms' lines worked by hand in the comments, their checks and filing records, and
// the manager carrying them to SK428.
#include "CSKTaxManager.h"
#include "FormTestSupport.h"
#include "ProvinceManagerFixture.h"
#include "TaxData_SK_RC360.h"
#include "TaxData_SK_Tax.h"
#include "TaxData_Sch3.h"
#include "TaxData_T1237New.h"
#include <gtest/gtest.h>

using namespace formtest;

namespace {
constexpr double kCents = 1e-6;
using SKCreditForms = ProvinceManagerFixture<CSKTaxManager>;

struct T1237Case {
    const char* what;
    double taxable, fromSch3, fromT2017, gains, losses, deduction, skTax; // lines 1, 2, 3, 7, 8, 11, 26
    double eligible, withoutGains, base, rate, threshold, adjusted, credit; // lines 12, 13, 15, 17, 19, 25, 28
};
} // namespace

TEST(T1237, EligibleGainsTaxedAtTheLowestRate)
{
    const T1237Case cases[] = {
        // Line 4 = 20000, line 6 = 10000; line 9 = 10000; line 12 = 10000; line 13 = 90000 in the
        // second bracket: 36537 x 12.5 % = 4567.125 + 5613.62 = 10180.745; line 24 = 10000 x 10.5 %
        // = 1050; line 25 = 11230.745. SK428 tax on 100000: 46537 x 12.5 % + 5613.62 = 11430.745;
        // credit 200 (10000 x (12.5 % - 10.5 %)).
        {"second bracket", 100000.0, 20000.0, 0.0, 10000.0, 0.0, 0.0, 11430.745, 10000.0, 90000.0, 53463.0, 0.125,
         5613.62, 11230.745, 200.0},
        // No gains: line 13 = line 1 = 50000 in the first bracket, 5250 both ways; no credit.
        {"no gains", 50000.0, 0.0, 0.0, 0.0, 0.0, 0.0, 5250.0, 0.0, 50000.0, 0.0, 0.105, 0.0, 5250.0, 0.0},
        // Line 4 = 2000 + 4000 = 6000, line 6 = 3000; line 9 = 2500 - 500 = 2000, the lesser; line 12
        // = 2000 - 0; line 13 = 48000: 5040 + 210 = 5250; SK428 tax on 50000 = 5250: no credit.
        {"T2017 and losses", 50000.0, 2000.0, 4000.0, 2500.0, 500.0, 0.0, 5250.0, 2000.0, 48000.0, 0.0, 0.105, 0.0,
         5250.0, 0.0},
        // A deduction of 12000 above line 10 (10000): line 12 = 0.
        {"deduction above line 10", 100000.0, 20000.0, 0.0, 10000.0, 0.0, 12000.0, 11430.745, 0.0, 100000.0,
         53463.0, 0.125, 5613.62, 11430.745, 0.0},
        // Third bracket: line 6 = 20000 = line 12; line 13 = 180000: 27250 x 14.5 % = 3951.25 +
        // 18024.49 = 21975.74; + 2100 = 24075.74. SK428 tax on 200000: 47250 x 14.5 % + 18024.49 =
        // 24875.74; credit 800 (20000 x 4 %).
        {"third bracket", 200000.0, 40000.0, 0.0, 20000.0, 0.0, 0.0, 24875.74, 20000.0, 180000.0, 152750.0, 0.145,
         18024.49, 24075.74, 800.0},
        // SK428 tax below the adjusted tax of the second case: 11000 - 11230.745 gives 0.
        {"tax below the adjusted tax", 100000.0, 20000.0, 0.0, 10000.0, 0.0, 0.0, 11000.0, 10000.0, 90000.0, 53463.0,
         0.125, 5613.62, 11230.745, 0.0},
    };
    for (const T1237Case& c : cases) {
        SCOPED_TRACE(c.what);
        TaxData_T1237New t;
        t.fld_t1_260 = c.taxable;
        t.fld_FromSch3 = c.fromSch3;
        t.fld_L15T2017 = c.fromT2017;
        t.fld_t1_127 = c.gains;
        t.fld_t1_253 = c.losses;
        t.fld_t1_254 = c.deduction;
        t.fld_30 = c.skTax;
        t.fld_rate = 0.99; // a rate typed on line 17 gives way to the bracket's
        EXPECT_EQ(t.Calculate(), 0);
        EXPECT_NEAR(t.fld_eligible, c.eligible, kCents);
        EXPECT_NEAR(t.fld_26, c.eligible, kCents);
        EXPECT_NEAR(t.fld_taxinc_ex_capgain, c.withoutGains, kCents);
        EXPECT_NEAR(t.fld_18, c.withoutGains, kCents);
        EXPECT_DOUBLE_EQ(t.fld_baseamt, c.base);
        EXPECT_DOUBLE_EQ(t.fld_rate, c.rate);
        EXPECT_DOUBLE_EQ(t.fld_threshold, c.threshold);
        EXPECT_NEAR(t.fld_28, c.eligible * 0.105, kCents);
        EXPECT_NEAR(t.fld_adjustedtax, c.adjusted, kCents);
        EXPECT_NEAR(t.fld_31, c.adjusted, kCents);
        EXPECT_NEAR(t.fld_taxcredit, c.credit, kCents);
    }
    // The lines in between for the second-bracket case.
    TaxData_T1237New t;
    t.fld_t1_260 = 100000.0;
    t.fld_FromSch3 = 20000.0;
    t.fld_t1_127 = 10000.0;
    t.Calculate();
    EXPECT_DOUBLE_EQ(t.fld_B4Rate50, 20000.0);
    EXPECT_DOUBLE_EQ(t.fld_6, 10000.0);
    EXPECT_DOUBLE_EQ(t.fld_13, 10000.0);
    EXPECT_DOUBLE_EQ(t.fld_14, 10000.0);
    EXPECT_DOUBLE_EQ(t.fld_20, 36537.0);
    EXPECT_NEAR(t.fld_22, 4567.125, kCents);
    EXPECT_NEAR(t.fld_tax_ex_capgain, 10180.745, kCents);
    EXPECT_NEAR(t.fld_25, 10180.745, kCents);

    EXPECT_TRUE(validationMessages(t).empty());
    EXPECT_TRUE(filedRecords(t).empty());
    expectReadsBackWhatItWrote([] { return std::make_unique<TaxData_T1237New>(); });
}

TEST(RC360, CertificatesCreditAndCarryForward)
{
    struct Case {
        const char* what;
        int types[3];
        double maximums[3], carried, skTax;
        double least[3], line6, credit, unused;
    };
    const Case cases[] = {
        // Type 2 (7680) against a maximum of 5000: 5000; 10 % = 500, all claimed from 10000.
        {"type 2 under its amount", {2, 0, 0}, {5000.0, 0.0, 0.0}, 0.0, 10000.0, {5000.0, 0.0, 0.0}, 500.0, 500.0,
         0.0},
        // Type 4 (24000) against 30000: 24000; 2400 + 1000 carried = 3400; 2000 of tax: 2000 claimed,
        // 1400 carried forward.
        {"tax below the credit", {4, 0, 0}, {30000.0, 0.0, 0.0}, 1000.0, 2000.0, {24000.0, 0.0, 0.0}, 2400.0, 2000.0,
         1400.0},
        // No tax left: nothing claimed, the whole 2400 carried forward.
        {"no tax", {4, 0, 0}, {30000.0, 0.0, 0.0}, 0.0, 0.0, {24000.0, 0.0, 0.0}, 2400.0, 0.0, 2400.0},
        // 3000 (under 3600) + 18000 (type 3 under 20000) + 7680 (type 2 at 7680) = 28680; 2868.
        {"three certificates", {1, 3, 2}, {3000.0, 20000.0, 7680.0}, 0.0, 5000.0, {3000.0, 18000.0, 7680.0}, 2868.0,
         2868.0, 0.0},
        // Type 5 is no program type: columns 3 and 4 stay 0.
        {"unknown type", {5, 0, 0}, {4000.0, 0.0, 0.0}, 0.0, 5000.0, {0.0, 0.0, 0.0}, 0.0, 0.0, 0.0},
        // A negative maximum counts 0 in column 4: 5000 (type 2) alone, 500 claimed.
        {"negative maximum", {1, 2, 0}, {-3000.0, 5000.0, 0.0}, 0.0, 5000.0, {0.0, 5000.0, 0.0}, 500.0, 500.0, 0.0},
        // A negative carried credit: line 8 = 360 - 1000 = -640; nothing claimed, nothing carried.
        {"negative carried credit", {1, 0, 0}, {3600.0, 0.0, 0.0}, -1000.0, 5000.0, {3600.0, 0.0, 0.0}, 360.0, 0.0,
         0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TaxData_SK_RC360 rc;
        CIntField* types[] = {&rc.fld_5970, &rc.fld_5973, &rc.fld_5976};
        CFloatField* maximums[] = {&rc.fld_5971, &rc.fld_5974, &rc.fld_5977};
        CFloatField* owed[] = {&rc.fld_5972, &rc.fld_5975, &rc.fld_5978};
        CFloatField* least[] = {&rc.fld_2, &rc.fld_3, &rc.fld_4};
        for (int i = 0; i < 3; ++i) {
            *types[i] = c.types[i];
            *maximums[i] = c.maximums[i];
            *owed[i] = 99999.0; // column 3 follows the program type, whatever was typed there
        }
        rc.fld_AmtFromAssess = c.carried;
        rc.fld_AmtFromSKTax = c.skTax;
        EXPECT_EQ(rc.Calculate01(), 0);
        for (int i = 0; i < 3; ++i) {
            EXPECT_DOUBLE_EQ(*owed[i], TaxData_SK_RC360::programTypeAmount(c.types[i])) << i;
            EXPECT_DOUBLE_EQ(*least[i], c.least[i]) << i;
        }
        EXPECT_NEAR(rc.fld_5, c.least[0] + c.least[1] + c.least[2], kCents);
        EXPECT_NEAR(rc.fld_7, c.line6, kCents);
        EXPECT_NEAR(rc.fld_8, c.line6 + c.carried, kCents);
        EXPECT_NEAR(rc.fld_11, c.line6 + c.carried, kCents);
        EXPECT_NEAR(rc.fld_GradTaxCredit, c.credit, kCents);
        EXPECT_NEAR(rc.fld_12, c.credit, kCents);
        EXPECT_NEAR(rc.fld_unused, c.unused, kCents);
    }
    EXPECT_DOUBLE_EQ(TaxData_SK_RC360::programTypeAmount(1), 3600.0);
    EXPECT_DOUBLE_EQ(TaxData_SK_RC360::programTypeAmount(2), 7680.0);
    EXPECT_DOUBLE_EQ(TaxData_SK_RC360::programTypeAmount(3), 18000.0);
    EXPECT_DOUBLE_EQ(TaxData_SK_RC360::programTypeAmount(4), 24000.0);
    EXPECT_DOUBLE_EQ(TaxData_SK_RC360::programTypeAmount(0), 0.0);
    expectReadsBackWhatItWrote([] { return std::make_unique<TaxData_SK_RC360>(); });
}

TEST(RC360, ChecksTheCertificates)
{
    const CString order("Please use certificate 1, 2 or 3 in order.");
    struct Case {
        const char* what;
        int province, types[3];
        double amounts[3];
        std::vector<CString> messages;
    };
    const std::vector<Case> cases = {
        {"complete", PROV_SK, {1, 2, 0}, {100.0, 200.0, 0.0}, {}},
        {"empty", PROV_SK, {0, 0, 0}, {0.0, 0.0, 0.0}, {}},
        {"third without the second", PROV_SK, {1, 0, 3}, {100.0, 0.0, 300.0}, {order}},
        {"second without the first", PROV_SK, {0, 2, 0}, {0.0, 200.0, 0.0}, {order}},
        {"amount without a type, type without an amount",
         PROV_SK,
         {0, 2, 4},
         {500.0, 0.0, 300.0},
         {order, CString("Select a program type for field 5970."), CString("Please enter an amount in field 5974.")}},
        {"unknown type with an amount", PROV_SK, {5, 0, 0}, {400.0, 0.0, 0.0}, {}},
        {"another province",
         PROV_AB,
         {1, 0, 0},
         {100.0, 0.0, 0.0},
         {CString("This tax form or schedule can not be used if the tax payer's year end residence is not "
                  "Saskatchewan.")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TaxData_SK_RC360 rc;
        rc.setMainTaxProvince(c.province);
        rc.fld_5970 = c.types[0];
        rc.fld_5973 = c.types[1];
        rc.fld_5976 = c.types[2];
        rc.fld_5971 = c.amounts[0];
        rc.fld_5974 = c.amounts[1];
        rc.fld_5977 = c.amounts[2];
        EXPECT_EQ(validationMessages(rc), c.messages);
        std::list<CString> list;
        EXPECT_EQ(rc.Validate(0, list), int(c.messages.size()));
    }
}

TEST(RC360, FilesEveryCertificateOnlyForASaskatchewanResident)
{
    TaxData_SK_RC360 rc;
    rc.setMainTaxProvince(PROV_SK);
    rc.fld_5970 = 2;
    rc.fld_5971 = 5000.0;
    rc.Calculate01();
    // Certificate 1: type 2, column 3 7680, column 2 5000; the empty ones as zeros.
    const std::vector<FiledRecord> expected = {{59700, "2"}, {59720, "7680"}, {59710, "5000"},
                                               {59730, "0"}, {59750, "0"},    {59740, "0"},
                                               {59760, "0"}, {59780, "0"},    {59770, "0"}};
    EXPECT_EQ(filedRecords(rc), expected);
    rc.setMainTaxProvince(PROV_AB);
    EXPECT_TRUE(filedRecords(rc).empty());
}

TEST_F(SKCreditForms, T1237AndRC360ReachSK428)
{
    auto* sk = add<TaxData_SK_Tax>(FORM_SK_Tax);
    income(100000.0);
    m_t1.fld_127 = 10000.0;
    calculate();
    // Without the forms lines 59 and 81 stay 0 whatever they held.
    EXPECT_DOUBLE_EQ(sk->fld_6355, 0.0);
    EXPECT_DOUBLE_EQ(sk->fld_gradtuition_credit, 0.0);
    const double withoutCredits = m_t1.fld_428;

    auto* t1237 = add<TaxData_T1237New>(FORM_T1237New);
    auto* rc360 = add<TaxData_SK_RC360>(FORM_SK_RC360);
    ASSERT_TRUE(t1237 && rc360);
    EXPECT_EQ(m_manager.getT1237(), t1237);
    EXPECT_EQ(m_manager.getRC360(), rc360);
    rc360->fld_5970 = 1;
    rc360->fld_5971 = 5000.0;
    // Schedule 3 gains of 20000 (10700, 11000 and 12400), taxable capital gains 10000.
    TaxData_Sch3 sch3;
    sch3.fld_107 = 12000.0;
    sch3.fld_110 = 5000.0;
    sch3.fld_124 = 3000.0;
    m_t1.fld_428 = 0.0;
    m_manager.CalcProvTax_BeforeExchData(&m_t1, nullptr, &sch3, nullptr, nullptr, nullptr, nullptr, nullptr, {},
                                         nullptr, nullptr);
    m_manager.CalcProvTax_AfterExchData(&m_t1, nullptr, nullptr, &sch3, nullptr, nullptr, {}, nullptr, nullptr,
                                        nullptr);
    // T1237 as in its second-bracket case: tax on 100000 is 11430.745, credit 200.
    EXPECT_DOUBLE_EQ(t1237->fld_t1_260, 100000.0);
    EXPECT_DOUBLE_EQ(t1237->fld_FromSch3, 20000.0);
    EXPECT_DOUBLE_EQ(t1237->fld_t1_127, 10000.0);
    EXPECT_NEAR(t1237->fld_30, 11430.745, kCents);
    EXPECT_NEAR(t1237->fld_taxcredit, 200.0, kCents);
    EXPECT_NEAR(sk->fld_6355, 200.0, kCents);
    // RC360: type 1 (3600) under 5000: 360, within the tax left, which is line 80 of SK428.
    EXPECT_NEAR(rc360->fld_AmtFromSKTax, sk->fld_after_mineralcredit, kCents);
    EXPECT_NEAR(rc360->fld_GradTaxCredit, 360.0, kCents);
    EXPECT_NEAR(sk->fld_gradtuition_credit, 360.0, kCents);
    // Both credits come off the Saskatchewan tax on line 42800.
    EXPECT_NEAR(m_t1.fld_428, withoutCredits - 200.0 - 360.0, kCents);
}
