// Schedule 6: working income and adjusted family net income, the basic benefit and the
// disability supplement under each jurisdiction's amounts, the spouse's column, eligibility,
// the advance payments, the checks and the filing records. Figures worked by hand from the
// general amounts: base 3,000, rate 27 %, maximum 1,633 single and 2,813 family, phase-out
// from 26,855 single and 30,639 family at 15 %; supplement from 1,150 at 27 % up to 843,
// phased out from 37,740 single and 49,389 family at 15 % (7.5 % when both are eligible).
#include "FormTestSupport.h"
#include "TaxData_Sch6.h"
#include <gtest/gtest.h>

namespace {
using formtest::filedRecords;
using formtest::FiledRecord;
using formtest::validationMessages;

constexpr double kTiny = 1e-6;
constexpr int kYes = TaxData_Sch6::kYes;
constexpr int kNo = TaxData_Sch6::kNo;

// A single person without a dependant who claims the basic benefit and answered the three
// questions at the top.
void singleClaimant(TaxData_Sch6& s, double working, double net)
{
    s.m_nMaritalStatus = 5;
    s.fld_38100 = kNo;
    s.fld_38101 = kNo;
    s.fld_38102 = kYes;
    s.fld_38103 = kNo;
    s.fld_38104 = kNo;
    s.fld_student_13weeks = kNo;
    s.fld_inprison = kNo;
    s.fld_officer = kNo;
    s.fld_101and104 = working;
    s.fld_236 = net;
}

// A married person whose spouse is in the column, both working.
void couple(TaxData_Sch6& s, double own, double spouse)
{
    singleClaimant(s, own, own);
    s.m_nMaritalStatus = 0;
    s.fld_38101 = kYes;
    s.fld_spouse_101and104 = spouse;
    s.fld_spouse_236 = spouse;
}
} // namespace

TEST(Sch6, AnEligibleSinglePersonWithTenThousandOfWorkingIncome)
{
    TaxData_Sch6 s;
    singleClaimant(s, 10000.0, 20000.0);
    s.Calculate01();
    EXPECT_EQ(s.fld_working_inc.value, 10000.0);
    EXPECT_EQ(s.fld_adjfamily_inc.value, 20000.0);
    // line 18 = 10,000 - 3,000; line 20 = 7,000 x 27 % = 1,890; line 22 = min(1,890, 1,633);
    // line 25 = 20,000 - 26,855, at least 0
    EXPECT_EQ(s.fld_after_baseamt_1.value, 7000.0);
    EXPECT_NEAR(s.fld_temp20.value, 1890.0, kTiny);
    EXPECT_EQ(s.fld_temp21.value, 1633.0);
    EXPECT_EQ(s.fld_temp22.value, 1633.0);
    EXPECT_EQ(s.fld_after_baseamt_2.value, 0.0);
    EXPECT_EQ(s.fld_basicWITB.value, 1633.0);
    EXPECT_EQ(s.fld_WITB.value, 1633.0);
    EXPECT_EQ(s.fld_Line43.value, 1633.0);
}

TEST(Sch6, AtTheBaseAmountAndAtTheThresholdNothingMoves)
{
    TaxData_Sch6 base;
    singleClaimant(base, 3000.0, 20000.0);
    base.Calculate01();
    EXPECT_EQ(base.fld_after_baseamt_1.value, 0.0);
    EXPECT_EQ(base.fld_basicWITB.value, 0.0);

    TaxData_Sch6 threshold;
    singleClaimant(threshold, 10000.0, 26855.0);
    threshold.Calculate01();
    EXPECT_EQ(threshold.fld_after_baseamt_2.value, 0.0);
    EXPECT_EQ(threshold.fld_basicWITB.value, 1633.0);

    TaxData_Sch6 above;
    singleClaimant(above, 10000.0, 30000.0);
    above.Calculate01();
    // (30,000 - 26,855) x 15 % = 471.75 off 1,633
    EXPECT_NEAR(above.fld_temp27.value, 471.75, kTiny);
    EXPECT_NEAR(above.fld_basicWITB.value, 1161.25, kTiny);
}

TEST(Sch6, AnUnansweredDependantQuestionTakesTheFamilyAmounts)
{
    TaxData_Sch6 s;
    singleClaimant(s, 20000.0, 20000.0);
    s.fld_38100 = -1;
    s.Calculate01();
    EXPECT_EQ(s.fld_temp21.value, 2813.0);
    EXPECT_EQ(s.fld_baseamt_2.value, 30639.0);
    EXPECT_EQ(s.fld_baseamt_4.value, 49389.0);
    // 17,000 x 27 % = 4,590, limited to 2,813
    EXPECT_EQ(s.fld_basicWITB.value, 2813.0);
}

TEST(Sch6, ASeparatedPersonHasNoSpouseColumn)
{
    TaxData_Sch6 s;
    couple(s, 10000.0, 8000.0);
    s.m_nMaritalStatus = 4;
    s.fld_38104 = kYes;
    s.fld_384 = 100.0;
    s.Calculate01();
    EXPECT_EQ(s.fld_38101.value, kNo);
    EXPECT_EQ(s.fld_38104.value, kNo);
    for (const CFloatField* f : {&s.fld_spouse_101and104, &s.fld_384, &s.fld_38108, &s.fld_spouse_236, &s.fld_38110})
        EXPECT_EQ(f->value, 0.0) << f->name().c_str();
    EXPECT_EQ(s.fld_2nd_earner_exemp.value, 0.0);

    TaxData_Sch6 abroad;
    couple(abroad, 10000.0, 8000.0);
    abroad.m_bSpouseNonResident = true;
    abroad.Calculate01();
    EXPECT_EQ(abroad.fld_38101.value, kNo);
    EXPECT_EQ(abroad.fld_spouse_101and104.value, 0.0);
}

TEST(Sch6, TheSecondaryEarnerKeepsPartOfTheirIncomeOut)
{
    TaxData_Sch6 s;
    couple(s, 30000.0, 20000.0);
    s.fld_spouse_236 = 30000.0;
    s.Calculate01();
    // the spouse earns less: line 5 of 20,000 against line 12 of 30,000; at most 16,386
    EXPECT_EQ(s.fld_2nd_earner_exemp.value, 16386.0);
    EXPECT_EQ(s.fld_adjfamily_inc.value, 30000.0 + 30000.0 - 16386.0);

    TaxData_Sch6 close;
    couple(close, 10000.0, 10000.005);  // the spouse's line 5 is higher by less than a cent
    close.fld_spouse_236 = 9000.0;
    close.Calculate01();
    // still the spouse: the lesser of 10,000.005 and 9,000
    EXPECT_EQ(close.fld_2nd_earner_exemp.value, 9000.0);

    TaxData_Sch6 person;
    couple(person, 4000.0, 10000.0);
    person.Calculate01();
    // the person earns less: min(4,000, 4,000)
    EXPECT_EQ(person.fld_2nd_earner_exemp.value, 4000.0);
}

TEST(Sch6, TheDisabilitySupplement)
{
    TaxData_Sch6 s;
    singleClaimant(s, 10000.0, 20000.0);
    s.fld_38103 = kYes;
    s.Calculate01();
    // (10,000 - 1,150) x 27 % = 2,389.50, at most 843; 20,000 is below 37,740
    EXPECT_NEAR(s.fld_after_dis_rate1.value, 2389.5, kTiny);
    EXPECT_EQ(s.fld_temp34.value, 843.0);
    EXPECT_EQ(s.fld_dis_WITB.value, 843.0);
    EXPECT_EQ(s.fld_WITB.value, 1633.0 + 843.0);

    TaxData_Sch6 both;
    couple(both, 10000.0, 5000.0);
    both.fld_38103 = kYes;
    both.fld_38104 = kYes;
    both.Calculate01();
    EXPECT_EQ(both.fld_dis_rate2.value, 0.075);
    TaxData_Sch6 one;
    couple(one, 10000.0, 5000.0);
    one.fld_38103 = kYes;
    one.Calculate01();
    EXPECT_EQ(one.fld_dis_rate2.value, 0.15);
}

TEST(Sch6, TaxExemptIncomeCountsOnlyWhenAskedAndUpToItsCap)
{
    TaxData_Sch6 s;
    singleClaimant(s, 10000.0, 20000.0);
    s.fld_38105 = kYes;
    s.fld_385 = 5000.0;
    s.fld_388 = 5000.0;
    s.m_dExemptWorkIncomeCap = 3000.0;
    s.m_dExemptNetIncomeCap = 6000.0;
    s.Calculate01();
    EXPECT_EQ(s.fld_385.value, 3000.0);  // capped and stored so
    EXPECT_EQ(s.fld_388.value, 5000.0);
    EXPECT_EQ(s.fld_after_385.value, 13000.0);
    EXPECT_EQ(s.fld_after_213.value, 25000.0);

    TaxData_Sch6 no;
    singleClaimant(no, 10000.0, 20000.0);
    no.fld_38105 = kNo;
    no.fld_385 = 5000.0;
    no.fld_386 = 700.0;
    no.fld_388 = 5000.0;
    no.fld_389 = 800.0;
    no.m_dExemptWorkIncomeCap = 9000.0;
    no.Calculate01();
    for (const CFloatField* f : {&no.fld_385, &no.fld_386, &no.fld_388, &no.fld_389})
        EXPECT_EQ(f->value, 0.0) << f->name().c_str();
}

TEST(Sch6, ThoseWhoAreNotEligibleGetNoBenefit)
{
    struct Case {
        const char* what;
        void (*set)(TaxData_Sch6&);
    } cases[] = {
        {"prison", [](TaxData_Sch6& s) { s.fld_inprison = kYes; }},
        {"officer", [](TaxData_Sch6& s) { s.fld_officer = kYes; }},
        {"student", [](TaxData_Sch6& s) { s.fld_student_13weeks = kYes; }},
        {"emigrant", [](TaxData_Sch6& s) { s.m_bEmigrant = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TaxData_Sch6 s;
        singleClaimant(s, 10000.0, 20000.0);
        s.fld_38103 = kYes;
        s.fld_38120 = 300.0;
        c.set(s);
        s.Calculate01();
        EXPECT_FALSE(s.isEligibleForCWB());
        for (const CFloatField* f : {&s.fld_basicWITB, &s.fld_dis_WITB, &s.fld_WITB, &s.fld_Line43, &s.fld_41500})
            EXPECT_EQ(f->value, 0.0) << f->name().c_str();
    }
    // a student with a dependant stays eligible
    TaxData_Sch6 parent;
    singleClaimant(parent, 10000.0, 20000.0);
    parent.fld_student_13weeks = kYes;
    parent.fld_38100 = kYes;
    EXPECT_TRUE(parent.isEligibleForCWB());
}

TEST(Sch6, QuebecPaysItsOwnBenefit)
{
    TaxData_Sch6 s;
    singleClaimant(s, 10000.0, 20000.0);
    s.fld_38103 = kYes;
    s.fld_38120 = 100.0;
    s.m_nMainProvince = PROV_QC;
    s.Calculate01();
    EXPECT_EQ(s.fld_working_inc.value, 10000.0);
    EXPECT_EQ(s.fld_adjfamily_inc.value, 20000.0);
    for (const CFloatField* f : {&s.fld_basicWITB, &s.fld_dis_WITB, &s.fld_WITB, &s.fld_Line43, &s.fld_41500})
        EXPECT_EQ(f->value, 0.0) << f->name().c_str();
}

TEST(Sch6, AlbertaAndNunavutHaveTheirOwnAmounts)
{
    TaxData_Sch6 ab;
    singleClaimant(ab, 10000.0, 20000.0);
    ab.m_nMainProvince = PROV_AB;
    ab.Calculate01();
    // (10,000 - 2,760) x 21 % = 1,520.40, below the Alberta single maximum 1,750
    EXPECT_NEAR(ab.fld_basicWITB.value, 1520.4, kTiny);

    TaxData_Sch6 nu;
    singleClaimant(nu, 10000.0, 30000.0);
    nu.m_nMainProvince = PROV_NU;
    nu.Calculate01();
    // (10,000 - 6,000) x 14 % = 560; (30,000 - 26,832) x 4 % = 126.72
    EXPECT_NEAR(nu.fld_basicWITB.value, 560.0 - 126.72, kTiny);
}

TEST(Sch6, AdvancePaymentsFromTheSlipsAndLine49)
{
    TaxData_Sch6 s;
    singleClaimant(s, 10000.0, 20000.0);
    s.fld_38103 = kYes;
    s.setACWBAmounts(400.0, 150.0);
    EXPECT_EQ(s.m_dOwnAdvanceBasic, 400.0);
    EXPECT_EQ(s.fld_38120.value, 400.0);
    EXPECT_EQ(s.fld_38122.value, 150.0);
    s.fld_38121 = 50.0;
    s.Calculate01();
    EXPECT_EQ(s.fld_AfterF38121.value, 450.0);
    EXPECT_EQ(s.fld_AfterF38122.value, 600.0);
    EXPECT_EQ(s.fld_41500.value, 600.0);  // min(2,476, 600)

    TaxData_Sch6 notClaiming;
    notClaiming.fld_38120 = 70.0;
    notClaiming.setACWBAmounts(400.0, 150.0);
    EXPECT_EQ(notClaiming.m_dOwnAdvanceBasic, 400.0);
    EXPECT_EQ(notClaiming.fld_38120.value, 70.0);
    EXPECT_EQ(notClaiming.fld_38122.value, 0.0);
}

TEST(Sch6, ACommunalOrganisationBoxCountsOnlyForAMember)
{
    TaxData_Sch6 s;
    singleClaimant(s, 10000.0, 20000.0);
    s.fld_overwrite5 = true;
    s.fld_selfemp_inc = 2000.0;
    s.Calculate01();
    EXPECT_FALSE(s.fld_overwrite5.isChecked());
    EXPECT_EQ(s.fld_after_385.value, 12000.0);
    TaxData_Sch6 member;
    singleClaimant(member, 10000.0, 20000.0);
    member.m_bCommunalMember = true;
    member.fld_overwrite5 = true;
    member.fld_selfemp_inc = 2000.0;
    member.Calculate01();
    EXPECT_EQ(member.fld_selfemp_inc.value, 0.0);
    EXPECT_EQ(member.fld_after_385.value, 10000.0);
}

TEST(Sch6, Checks)
{
    TaxData_Sch6 s;
    s.m_nMaritalStatus = 3;
    s.fld_38101 = kYes;
    s.fld_basicWITB = 10.0;
    EXPECT_EQ(validationMessages(s),
              (std::vector<CString>{"Select the option for field 38100 and/or 38101 on page 1.",
                                    "Field 38101 and 38104 cannot be answered with 'Yes' because the tax payer "
                                    "doesn't have a spouse.",
                                    "Answer all the questions at the top of part1 on page 1.",
                                    "Please choose the option for field 38102, 38103, and/or 38104."}));
    TaxData_Sch6 widowed;
    singleClaimant(widowed, 10000.0, 20000.0);
    widowed.m_nMaritalStatus = 2;
    widowed.fld_38101 = kYes;
    EXPECT_EQ(validationMessages(widowed),
              std::vector<CString>{"To claim spousal credit at field 38101, tax payer needs to confirm being "
                                   "married or living common-law at any time from July 1st to December 31st in the "
                                   "tax year."});
    widowed.fld_bEverMarriedAfterJune30 = true;
    EXPECT_TRUE(validationMessages(widowed).empty());
}

TEST(Sch6, FilingRecords)
{
    TaxData_Sch6 none;
    EXPECT_EQ(filedRecords(none),
              (std::vector<FiledRecord>{{38120, "0.00"}, {38121, "0.00"}, {38122, "0.00"}}));

    TaxData_Sch6 s;
    couple(s, 10000.0, 0.0);
    s.fld_38105 = 2;
    s.Calculate01();
    ASSERT_TRUE(s.isFirstPartInNetfile());
    EXPECT_EQ(s.fld_t1con_38108.value, 1.0);  // the spouse's working income of 0 goes as 1
    EXPECT_EQ(filedRecords(s), (std::vector<FiledRecord>{{38100, "2"},
                                                         {38101, "1"},
                                                         {38102, "1"},
                                                         {38103, "2"},
                                                         {38104, "2"},
                                                         {38106, "0"},
                                                         {38107, "0"},
                                                         {38108, "1"},
                                                         {38109, "0"},
                                                         {38110, "0"},
                                                         {38120, "0.00"},
                                                         {38121, "0.00"},
                                                         {38122, "0.00"}}));
}
