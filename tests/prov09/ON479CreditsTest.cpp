#include "NetfileGenObjParamStru.h"
#include "TaxData_ON_Credit.h"
#include <gtest/gtest.h>

namespace {
void ontarioResident(TaxData_ON_Credit& c, int age)
{
    c.setMainTaxProvince(9);
    c.m_nAge = age;
}
} // namespace

TEST(ON479Credits, FertilityTreatment)
{
    struct Case {
        double expenses;
        double kept;
        double credit;
    } cases[] = {{25000.0, 20000.0, 5000.0}, {20000.0, 20000.0, 5000.0}, {8000.0, 8000.0, 2000.0}};
    for (const Case& k : cases) {
        TaxData_ON_Credit c;
        ontarioResident(c, 40);
        c.fld_61268 = k.expenses;
        c.Calculate01();
        EXPECT_DOUBLE_EQ(c.fld_61268, k.kept);
        EXPECT_DOUBLE_EQ(c.fld_61268Credit, k.credit);
        EXPECT_DOUBLE_EQ(c.fld_OnCredit, k.credit);
    }
}

TEST(ON479Credits, SeniorsCareAtHome)
{
    // medical expenses 10000: 25 % = 2500 -> 1500; less 5 % of family income above 35000
    struct Case {
        double own;
        double spouse;
        bool deceased;
        double credit;
    } cases[] = {
        {35000.0, 0.0, false, 1500.0},
        {30000.0, 20000.0, false, 750.0},   // 50000: 1500 - 750
        {40000.0, 25000.0, false, 0.0},     // 65000 uses it up
        {40000.0, 25000.0, true, 1250.0},   // a deceased person's family income leaves the spouse out
        {-100.0, -100.0, false, 1500.0},    // negative incomes count as 0
    };
    for (const Case& k : cases) {
        TaxData_ON_Credit c;
        ontarioResident(c, 72);
        c.m_bSeventyOrOlder = true;
        c.m_bDeceased = k.deceased;
        c.fld_F58769 = 10000.0;
        c.fld_F23600 = k.own;
        c.fld_F23600Spouse = k.spouse;
        c.Calculate01();
        EXPECT_DOUBLE_EQ(c.fld_MaxSeniorCare, 1500.0);
        EXPECT_DOUBLE_EQ(c.fld_63095, k.credit) << k.own << " " << k.spouse;
    }
    TaxData_ON_Credit young;
    ontarioResident(young, 60);
    young.fld_F58769 = 10000.0;
    young.Calculate01();
    EXPECT_EQ(young.fld_F58769, 0.0);
    EXPECT_EQ(young.fld_63095, 0.0);
}

TEST(ON479Credits, SeniorsPublicTransitFrom65)
{
    struct Case {
        int province;
        int age;
        double paid;
        double kept;
        double credit;
    } cases[] = {
        {9, 64, 1000.0, 0.0, 0.0},
        {9, 65, 1000.0, 1000.0, 150.0},  // 65 is a senior: 15 % of 1000
        {9, 66, 4000.0, 3000.0, 450.0},
        {9, 80, 3000.0, 3000.0, 450.0},
        {2, 70, 1000.0, 0.0, 0.0},       // not resident in Ontario
    };
    for (const Case& k : cases) {
        TaxData_ON_Credit c;
        c.setMainTaxProvince(k.province);
        c.m_nAge = k.age;
        c.fld_63100 = k.paid;
        c.Calculate01();
        EXPECT_DOUBLE_EQ(c.fld_63100, k.kept) << k.age;
        EXPECT_DOUBLE_EQ(c.fld_63100_credit, k.credit) << k.age;
    }
}

TEST(ON479Credits, PoliticalContributionsNeverPassTheMaximum)
{
    struct Case {
        double given;
        double credit;
    } cases[] = {
        {-50.0, 0.0},
        {100.0, 75.0},
        {500.05, 375.0375},                           // 75 %
        {1000.0, 375.03 + 0.5 * (1000.0 - 500.05)},   // 624.005
        {1666.82, 958.415},                           // 375.03 + 50 % of 1166.77
        {3000.0, 958.41 + 0.3333 * (3000.0 - 1666.82)},
        {3792.0, 958.41 + 0.3333 * (3792.0 - 1666.82)},  // 1666.732494, still below the maximum
        {3792.5, 1666.82},                               // 1666.899 would pass it
        {3793.0, 1666.82},
        {3793.01, 1666.82},
        {10000.0, 1666.82},
    };
    for (const Case& k : cases) {
        TaxData_ON_Credit c;
        ontarioResident(c, 40);
        c.fld_63110 = k.given;
        c.Calculate01();
        EXPECT_NEAR(c.fld_polcredit, k.credit, 1e-9) << k.given;
        EXPECT_LE(c.fld_polcredit, 1666.82);
    }
    TaxData_ON_Credit negative;
    ontarioResident(negative, 40);
    negative.fld_63110 = -50.0;
    negative.Calculate01();
    EXPECT_EQ(negative.fld_63110, 0.0);
}

TEST(ON479Credits, BankruptOrNotResident)
{
    TaxData_ON_Credit bankrupt;
    ontarioResident(bankrupt, 40);
    bankrupt.m_bBankrupt = true;
    bankrupt.fld_63110 = 1000.0;
    bankrupt.fld_63220 = 10000.0;
    bankrupt.fld_61268 = 8000.0;
    bankrupt.Calculate01();
    EXPECT_EQ(bankrupt.fld_63110, 0.0);
    EXPECT_EQ(bankrupt.fld_polcredit, 0.0);
    EXPECT_EQ(bankrupt.fld_63220, 0.0);
    EXPECT_EQ(bankrupt.fld_flowthru_credit, 0.0);
    EXPECT_DOUBLE_EQ(bankrupt.fld_OnCredit, 2000.0);

    TaxData_ON_Credit elsewhere;
    elsewhere.setMainTaxProvince(2);
    elsewhere.fld_63110 = 1000.0;
    elsewhere.fld_63220 = 10000.0;
    elsewhere.Calculate01();
    EXPECT_EQ(elsewhere.fld_63110, 0.0);
    EXPECT_EQ(elsewhere.fld_63220, 0.0);
    EXPECT_EQ(elsewhere.fld_OnCredit, 0.0);
}

TEST(ON479Credits, TotalOfAllCredits)
{
    // fertility 2000 + CARE 600 + seniors care 1500 + transit 450 + political 75 + flow-through
    // 5 % of 10000 = 500 + co-op 3000 = 8125
    TaxData_ON_Credit c;
    ontarioResident(c, 70);
    c.m_bSeventyOrOlder = true;
    c.fld_61268 = 8000.0;
    c.fld_63050 = 600.0;
    c.fld_F58769 = 8000.0;
    c.fld_F23600 = 20000.0;
    c.fld_63100 = 3000.0;
    c.fld_63110 = 100.0;
    c.fld_63220 = 10000.0;
    c.fld_63300 = 3000.0;
    c.Calculate01();
    EXPECT_DOUBLE_EQ(c.fld_after_631000, 2000.0 + 600.0 + 1500.0 + 450.0);
    EXPECT_DOUBLE_EQ(c.fld_after_631000_1, c.fld_after_631000);
    EXPECT_DOUBLE_EQ(c.fld_flowthru_credit, 500.0);
    EXPECT_DOUBLE_EQ(c.fld_OnCredit, 8125.0);
    c.fld_63300 = -10.0;
    c.Calculate01();
    EXPECT_EQ(c.fld_63300, 0.0);
    EXPECT_DOUBLE_EQ(c.fld_OnCredit, 5125.0);
}

TEST(ON479Credits, YearRollClearsTheTransitAmount)
{
    TaxData_ON_Credit c;
    c.fld_63100 = 3000.0;
    c.fld_63265 = 0;
    c.fld_63270 = "123456789";
    c.ChangeToNewYearData(true);
    EXPECT_EQ(c.fld_63100, 0.0);
    EXPECT_EQ(c.fld_63265, 0);
    EXPECT_EQ(c.fld_63270.getValue(), CString("123456789"));
}

TEST(ON479Validation, CooperativeEducationMessages)
{
    const CString kBusinessNumber = "Please enter the partnership's business number in field 63270.";
    const CString kTogether = "Field 63260 and 63300 must be claimed at the same time.";
    const CString kExceeds = "According to field 63260, field 63300 exceeds the maximum it would allow.";
    const CString kNeedsClaim = "Entries at fields 63265 and/or 63270 require an entry at field 63300.";
    struct Case {
        double placements;
        double claim;
        int partnership;
        const char* number;
        std::list<CString> messages;
    } cases[] = {
        {2.0, 6000.0, 2, "", {}},
        {2.0, 6000.01, 2, "", {kExceeds}},
        {1.0, 0.0, -1, "", {kTogether}},
        {0.0, 100.0, -1, "", {kTogether, kExceeds}},
        {1.0, 3000.0, 0, "12345678", {kBusinessNumber}},
        {1.0, 3000.0, 0, "123456789", {}},
        {0.0, 0.0, 1, "", {kNeedsClaim}},
        {0.0, 0.0, 0, "", {kBusinessNumber, kNeedsClaim}},
    };
    for (const Case& k : cases) {
        TaxData_ON_Credit c;
        c.fld_63260 = k.placements;
        c.fld_63300 = k.claim;
        c.fld_63265 = k.partnership;
        c.fld_63270 = k.number;
        std::list<CString> messages;
        EXPECT_EQ(c.Validate(0, messages), int(k.messages.size()));
        EXPECT_EQ(messages, k.messages) << k.placements << " " << k.claim << " " << k.partnership;
    }
}

TEST(ON479Filing, PartnershipAnswerDecidesTheExtraRecords)
{
    struct Case {
        int partnership;
        double claim;
        const char* expected;
    } cases[] = {
        {2, 3000.0,
         "<t1:C61268>8000</t1:C61268><t1:C63050>600.00</t1:C63050><t1:C63095>0.00</t1:C63095><t1:C63100>3000</t1:C63100><t1:C63110>100</t1:C63110>"
         "<t1:C63220>0</t1:C63220><t1:C63260>1</t1:C63260><t1:C63300>3000.00</t1:C63300>"},
        {0, 3000.0,
         "<t1:C61268>8000</t1:C61268><t1:C63050>600.00</t1:C63050><t1:C63095>0.00</t1:C63095><t1:C63100>3000</t1:C63100><t1:C63110>100</t1:C63110>"
         "<t1:C63220>0</t1:C63220><t1:C63260>1</t1:C63260><t1:C63265>1</t1:C63265><t1:C63270>123456789</t1:C63270><t1:C63300>3000.00</t1:C63300>"},
        {1, 3000.0,
         "<t1:C61268>8000</t1:C61268><t1:C63050>600.00</t1:C63050><t1:C63095>0.00</t1:C63095><t1:C63100>3000</t1:C63100><t1:C63110>100</t1:C63110>"
         "<t1:C63220>0</t1:C63220><t1:C63260>1</t1:C63260><t1:C63265>2</t1:C63265><t1:C63300>3000.00</t1:C63300>"},
        {0, 0.0,
         "<t1:C61268>8000</t1:C61268><t1:C63050>600.00</t1:C63050><t1:C63095>0.00</t1:C63095><t1:C63100>3000</t1:C63100><t1:C63110>100</t1:C63110>"
         "<t1:C63220>0</t1:C63220><t1:C63260>1</t1:C63260><t1:C63300>0.00</t1:C63300>"},
    };
    for (const Case& k : cases) {
        TaxData_ON_Credit c;
        c.fld_61268 = 8000.0;
        c.fld_63050 = 600.0;
        c.fld_63100 = 3000.0;
        c.fld_63110 = 100.0;
        c.fld_63260 = 1.0;
        c.fld_63265 = k.partnership;
        c.fld_63270 = "123456789";
        c.fld_63300 = k.claim;
        CString text;
        NetfileGenObjParamStru param;
        param.recordText = &text;
        c.WriteNetfile(0, param);
        EXPECT_EQ(text, CString(k.expected)) << k.partnership;
    }
}
