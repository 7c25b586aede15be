// Schedules 13, 12 and 10: the EI premium on self-employment earnings in and outside Quebec,
// the home accessibility expenses, and the stored-only Schedule 10. Figures worked by hand:
// maximum insurable earnings 65,700 at 1.64 % (Quebec 1.31 %); a limit of 20,000.
#include "FormTestSupport.h"
#include "TaxData_Sch10.h"
#include "TaxData_Sch12_2016.h"
#include "TaxData_Sch13.h"
#include <gtest/gtest.h>

namespace {
using formtest::filedRecords;
using formtest::FiledRecord;
using formtest::validationMessages;

constexpr double kTiny = 1e-6;
} // namespace

// Schedule 13 -------------------------------------------------------------------------------

TEST(Sch13, ThePremiumOnSelfEmploymentEarnings)
{
    struct Case {
        int province;
        double earnings, insured;
        double line8, result;
    } cases[] = {
        {PROV_ON, 20000.0, 0.0, 20000.0, 328.0},      // 20,000 x 1.64 %
        {PROV_QC, 20000.0, 0.0, 20000.0, 262.0},      // 20,000 x 1.31 %
        {PROV_NR14, 80000.0, 0.0, 65700.0, 1077.48},  // 65,700 x 1.64 %
        {PROV_QC, 80000.0, 0.0, 65700.0, 860.67},     // 65,700 x 1.31 %
        {PROV_ON, 20000.0, 70000.0, 0.0, 0.0},        // the T4 slips used up the maximum
        {PROV_ON, 60000.0, 10000.0, 55700.0, 913.48}, // 65,700 - 10,000 = 55,700 x 1.64 %
    };
    for (const Case& c : cases) {
        TaxData_Sch13 s;
        s.setMainTaxProvince(c.province);
        s.m_dSelfEmployedNetIncome = c.earnings;
        s.fld_5478 = c.insured;
        s.Calculate();
        EXPECT_EQ(s.fld_5.value, 65700.0);
        EXPECT_DOUBLE_EQ(s.fld_8.value, c.line8);
        EXPECT_NEAR(s.getResult(), c.result, kTiny);
        if (c.province == PROV_QC) {
            EXPECT_EQ(s.fld_8_1.value, 0.0);
            EXPECT_EQ(s.fld_NonQCResult.value, 0.0);
            EXPECT_DOUBLE_EQ(s.fld_8_2.value, c.line8);
        } else {
            EXPECT_DOUBLE_EQ(s.fld_8_1.value, c.line8);
            EXPECT_EQ(s.fld_8_2.value, 0.0);
            EXPECT_EQ(s.fld_QCResult.value, 0.0);
        }
    }
}

TEST(Sch13, AmountsCoveredElsewhereAreTakenOffLine1)
{
    TaxData_Sch13 s;
    s.m_dSelfEmployedNetIncome = 5000.0;
    s.fld_ws_53550 = 8000.0;
    s.fld_5493 = 1000.0;
    s.fld_5494 = 500.0;
    s.Calculate();
    EXPECT_EQ(s.fld_1.value, 0.0);
    EXPECT_EQ(s.fld_4.value, 1500.0);
    EXPECT_NEAR(s.getResult(), 24.6, kTiny);  // 1,500 x 1.64 %
}

TEST(Sch13, AReminderAndThreeRecords)
{
    TaxData_Sch13 s;
    std::list<CString> m;
    s.Warning(m);
    EXPECT_EQ(m, std::list<CString>{"Schedule 13 should be used only when the tax payer participated in the EI "
                                    "program for access to EI special benefits."});
    EXPECT_TRUE(validationMessages(s).empty());
    s.fld_ws_53550 = 100.0;
    s.fld_5494 = 250.0;
    EXPECT_EQ(filedRecords(s), (std::vector<FiledRecord>{{53550, "100"}, {54493, "0"}, {54494, "250"}}));
}

// Schedule 12 -------------------------------------------------------------------------------

TEST(Sch12, ReceiptsUpToTheLimitLessWhatOthersClaim)
{
    TaxData_Sch12_2016 s;
    for (CField* f : s.fields())
        if (QString(f->name()).startsWith(QLatin1String("fld_Amount_")))
            *static_cast<CFloatField*>(f) = 2000.0;
    s.fld_2 = 5.0;  // a typed line 2 is replaced
    s.Calculate01();
    EXPECT_EQ(s.fld_TotalAmount.value, 28000.0);  // 14 x 2,000
    EXPECT_EQ(s.fld_2.value, 20000.0);
    EXPECT_EQ(s.fld_HAEAmount.value, 20000.0);

    struct Case {
        double receipts, others, claim;
    } cases[] = {{15000.0, 6000.0, 9000.0}, {15000.0, 16000.0, 0.0}};
    for (const Case& c : cases) {
        TaxData_Sch12_2016 t;
        t.fld_Amount_1 = c.receipts;
        t.fld_3 = c.others;
        t.Calculate01();
        EXPECT_EQ(t.fld_HAEAmount.value, c.claim);
    }

    TaxData_Sch12_2016 refund;
    refund.fld_Amount_3 = 4000.0;
    refund.fld_Amount_9 = -500.0;
    refund.Calculate01();
    EXPECT_EQ(refund.fld_TotalAmount.value, 3500.0);

    TaxData_Sch12_2016 empty;
    empty.Calculate01();
    EXPECT_EQ(empty.fld_HAEAmount.value, 0.0);
    EXPECT_TRUE(validationMessages(empty).empty());
    EXPECT_TRUE(filedRecords(refund).empty());
}

// Schedule 10 -------------------------------------------------------------------------------

TEST(Sch10, EntriesStayAsTheyAreAndNothingIsFiledOrReported)
{
    TaxData_Sch10 s;
    s.fld_EIEarning = 30000.0;
    s.fld_EIPremium = 500.0;
    s.fld_PartCLine20 = 77.0;
    EXPECT_EQ(s.Calculate01(), 0);
    EXPECT_EQ(s.fld_EIEarning.value, 30000.0);
    EXPECT_EQ(s.fld_PartCLine20.value, 77.0);
    EXPECT_EQ(s.fld_F45000.value, 0.0);
    EXPECT_TRUE(validationMessages(s).empty());
    EXPECT_TRUE(filedRecords(s).empty());
}
