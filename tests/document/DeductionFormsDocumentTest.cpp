// The deduction and credit forms and the T1163 statement in the return document: the lines
// they fill through the calculation, the forms the slips create and hold, the spouse exchange
// of T778, the Nova Scotia credits between the province managers' form hooks, and a return
// made by rstool, calculated, saved and opened again.
#include "DocumentTestSupport.h"
#include "HookRecorder.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_T2222.h"
#include "FormTestSupport.h"
#include "NetfileGenObjParamStru.h"
#include "SlipTotals.h"
#include "TaxData_T2204_New.h"
#include "TaxData_RC383.h"
#include "TaxData_T1163New.h"
#include "TaxData_T1MNew.h"
#include "TaxData_T1New.h"
#include "TaxData_T224.h"
#include "TaxData_T225.h"
#include "TaxData_T778New.h"
#include "TaxData_T90.h"
#include "TaxData_T929New.h"
#include "TaxFormEntry.h"

namespace {

class DeductionFormsDocument : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        HookRecorder::clear();
    }
    void TearDown() override
    {
        HookRecorder::clear();
        DocumentTest::TearDown();
    }
    static IndividualTaxData& person(ReturnFileData& data, int index) { return *data.GetTaxDataByIndex(index); }
};

} // namespace

TEST_F(DeductionFormsDocument, ARstoolReturnWithT929T1MAndT1163CalculatesSavesAndReopens)
{
    const QString file = path(QStringLiteral("deductions.r25"));
    // A deemed resident with 30000 of employment income, a T929 (6000 paid, 1000 reimbursed),
    // a T1M (120 km to 5 km, 2900 of costs, 2000 of eligible income) and a T1163 with a class 8
    // row (10000 opening, 4000 added).
    ASSERT_EQ(rstool({"new", "--juris", "14", "--set", "fld_DOB=1985-06-15", "--set", "fld_ws_101=30000",
                      "--set", "14:fld_amount_1=6000", "--set", "14:fld_reimbursed_amount_1=1000",
                      "--set", "102:fld_1=120", "--set", "102:fld_2=5", "--set", "102:fld_exp_travel=900",
                      "--set", "102:fld_exp_accommodation=300", "--set", "102:fld_exp_meals=200",
                      "--set", "102:fld_exp_storage=1500", "--set", "102:fld_eligible_income=2000",
                      "--set", "15:fld_a_1_1=8", "--set", "15:fld_a_UCC1_1=10000", "--set", "15:fld_a_Add_1=4000",
                      "-o", file}),
              0);
    QString out;
    ASSERT_EQ(rstool({"calc", file, "--print", "fld_215,fld_219,fld_141,fld_101"}, &out), 0);
    std::map<QString, double> printed = printedAmounts(out);
    // T929: 6000 - 1000 = 5000 within earned income 30000. T1M: 115 km qualifies, 2000 allowed.
    // T1163: the class 8 allowance 2400 is the statement's only expense: net farming -2400.
    EXPECT_DOUBLE_EQ(printed[QStringLiteral("fld_215")], 5000.0);
    EXPECT_DOUBLE_EQ(printed[QStringLiteral("fld_219")], 2000.0);
    EXPECT_DOUBLE_EQ(printed[QStringLiteral("fld_141")], -2400.0);
    // The statement's supporting amounts reach the return's totals, once per calculation.
    {
        std::unique_ptr<ReturnFileData> withSupport;
        ASSERT_EQ(open(file, withSupport), 0);
        IndividualTaxData& w = person(*withSupport, ReturnFileData::kPerson1);
        formtest::setAmounts(*w.GetTaxForm(15, 0, false), {{"fld_6808", 300.0}, {"fld_6810", 120.0}});
        withSupport->Calculate(-1, nullptr);
        withSupport->Calculate(-1, nullptr);
        EXPECT_DOUBLE_EQ(w.GetT1()->m_dSupport68080Total, 300.0);
        EXPECT_DOUBLE_EQ(w.GetT1()->m_dSupport68100Total, 120.0);
        EXPECT_EQ(w.GetT1()->m_nFarmCount, 1);
    }

    std::unique_ptr<ReturnFileData> data;
    ASSERT_EQ(open(file, data), 0);
    data->Calculate(-1, nullptr);
    IndividualTaxData& p = person(*data, ReturnFileData::kPerson1);
    const QString saved = path(QStringLiteral("saved.r25"));
    ASSERT_EQ(data->SaveFile(saved, formkit::kEditionCode), 0);

    std::unique_ptr<ReturnFileData> again;
    ASSERT_EQ(open(saved, again), 0);
    IndividualTaxData& q = person(*again, ReturnFileData::kPerson1);
    auto* t929 = qobject_cast<TaxData_T929New*>(q.GetTaxForm(14, 0, false));
    auto* t1m = qobject_cast<TaxData_T1MNew*>(q.GetTaxForm(102, 0, false));
    auto* t1163 = qobject_cast<TaxData_T1163New*>(q.GetTaxForm(15, 0, false));
    ASSERT_TRUE(t929 && t1m && t1163);
    // What the calculation wrote is in the file: the deduction, the unused 900 and the
    // closing balance 11600; the identification the driver copied.
    EXPECT_DOUBLE_EQ(t929->fld_11.value, 5000.0);
    EXPECT_DOUBLE_EQ(t1m->fld_unused_amt.value, 900.0);
    EXPECT_EQ(t1m->fld_year.value, CString("2025"));
    EXPECT_DOUBLE_EQ(t1163->fld_a_End_1.value, 11600.0);
    EXPECT_EQ(t1163->fld_firstname.value, p.GetT1()->fld_FirstName.value);
    EXPECT_DOUBLE_EQ(q.GetT1()->fld_215.value, 5000.0);
    // The moving expenses left unused are kept for the next year's import.
    EXPECT_DOUBLE_EQ(q.m_dUnusedMovingExp, 900.0);
    again->Calculate(-1, nullptr);
    EXPECT_FALSE(again->IsChanged(*data));
}

TEST_F(DeductionFormsDocument, BoxSeventyOneCreatesAndHoldsTheT90)
{
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14);
    IndividualTaxData& p = person(*data, ReturnFileData::kPerson1);
    ASSERT_FALSE(p.HasForm(171));
    // Slips are read through their totals: T4 box 71 of 52000.
    SlipTotals slips;
    slips.Add("T4.71", 52000.0);
    p.TakeSlipsIntoDeductionForms(slips, true);
    auto* t90 = qobject_cast<TaxData_T90*>(p.GetTaxForm(171, 0, false));
    ASSERT_TRUE(t90);
    EXPECT_DOUBLE_EQ(t90->fld_Box71T4.value, 52000.0);
    EXPECT_TRUE(p.IsFormMandatory(171));  // removal is refused
    p.CalculateIndianActExemptIncome();
    EXPECT_DOUBLE_EQ(t90->fld_10000.value, 52000.0);
    EXPECT_TRUE(p.GetT1()->fld_bIndianAct.isChecked());

    // Box 71 back to 0 and no slip with an Indian Act mark: line 1 is 0 and the form may be
    // removed, although the calculation ticked the return's Indian Act box.
    p.TakeSlipsIntoDeductionForms(SlipTotals(), true);
    EXPECT_DOUBLE_EQ(t90->fld_Box71T4.value, 0.0);
    EXPECT_FALSE(p.IsFormMandatory(171));
    // A slip with the Indian Act mark holds it again.
    SlipTotals marked;
    marked.m_bTaxExemptIndian = 1;
    p.TakeSlipsIntoDeductionForms(marked, true);
    EXPECT_TRUE(p.IsFormMandatory(171));
}

TEST_F(DeductionFormsDocument, PrppSlipsWithExemptContributionsCreateTheRC383)
{
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14);
    IndividualTaxData& p = person(*data, ReturnFileData::kPerson1);
    SlipTotals slips;
    slips.Add("PRPP.EmployeeAmtExemptIncCurYear", 500.0);
    slips.Add("PRPP.EmployeeAmtExemptIncPriorYear", 600.0);
    slips.Add("T4.71", 30000.0);
    slips.Add("T4.88", 10000.0);
    p.TakeSlipsIntoDeductionForms(slips, true);
    auto* rc383 = qobject_cast<TaxData_RC383*>(p.GetTaxForm(149, 0, false));
    ASSERT_TRUE(rc383);
    // Line 1 is raised to the larger box (30000); lines 4 and 5 are the slips'; line 6 = 1100.
    EXPECT_DOUBLE_EQ(rc383->fld_5875.value, 30000.0);
    EXPECT_DOUBLE_EQ(rc383->fld_Line4.value, 600.0);
    EXPECT_DOUBLE_EQ(rc383->fld_Line5.value, 500.0);
    EXPECT_DOUBLE_EQ(rc383->fld_5882.value, 1100.0);
    // An entered larger line 1 stays.
    rc383->fld_5875 = 35000.0;
    p.TakeSlipsIntoDeductionForms(slips, true);
    EXPECT_DOUBLE_EQ(rc383->fld_5875.value, 35000.0);
}

TEST_F(DeductionFormsDocument, NovaScotiaCreditsRunBetweenTheManagersFormHooksT225First)
{
    CMultiProvsTaxMgr::SetPluginFolder(TEST_PLUGIN_DIR);
    auto data = std::make_unique<ReturnFileData>(1);
    DataNewReturnBasic answers;
    answers.nJurisdiction = 10;
    answers.nMaritalStatus = 0;
    ASSERT_EQ(data->InitNewReturn(answers), 0);
    IndividualTaxData& p = person(*data, ReturnFileData::kPerson1);
    p.GetT1()->fld_DOB = QDate(1980, 1, 1);
    auto* t224 = addForm<TaxData_T224>(p, 173);
    auto* t225 = addForm<TaxData_T225>(p, 174);
    ASSERT_TRUE(t224 && t225);
    // No Nova Scotia manager: the entered line 4 limits each claim.
    t224->fld_62300 = 8000.0;
    t224->fld_line2 = 5000.0;
    t225->fld_62250 = 3000.0;
    t225->fld_line2 = 10000.0;
    HookRecorder::clear();
    data->Calculate(-1, nullptr);
    EXPECT_DOUBLE_EQ(t224->fld_line2.value, 5000.0);
    EXPECT_DOUBLE_EQ(t224->fld_Claim.value, 5000.0);
    EXPECT_DOUBLE_EQ(t225->fld_Claim.value, 3000.0);
    EXPECT_EQ(t224->m_nAge, 45);
    std::vector<std::string> formHooks;
    for (const std::string& c : HookRecorder::calls())
        if (c.find("CalcFormData") != std::string::npos)
            formHooks.push_back(c);
    // The first pass: T225 before, its calculation, after; then T224 the same.
    ASSERT_GE(formHooks.size(), 4u);
    EXPECT_EQ(formHooks[0], "10:beforeCalcFormData 174 claim 0");
    EXPECT_EQ(formHooks[1], "10:afterCalcFormData 174 claim 3000");
    EXPECT_EQ(formHooks[2], "10:beforeCalcFormData 173 claim 0");
    EXPECT_EQ(formHooks[3], "10:afterCalcFormData 173 claim 5000");
}

TEST_F(DeductionFormsDocument, TheHigherIncomeSpousesChildCareGoesToTheOthersLine8)
{
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14, PROV_NR14);
    DependantInfoStruct& deps = data->Dependants();
    deps.AllocData(12);
    deps.getDep(0)->fld_FirstName = "Ana";
    deps.getDep(0)->fld_LastName = "Tremblay";
    deps.getDep(0)->fld_Relationship = 0;
    deps.getDep(0)->fld_DOB = QDate(2022, 5, 1);
    const double incomes[] = {60000.0, 5000.0};
    TaxData_T778New* forms[2] = {nullptr, nullptr};
    for (int i : {0, 1}) {
        IndividualTaxData& p = person(*data, i == 0 ? ReturnFileData::kPerson1 : ReturnFileData::kPerson2);
        TaxData_T1New* t1 = p.GetT1();
        t1->fld_177 = 2;
        t1->fld_DOB = QDate(1985, 6, 15);
        t1->fld_ws_101 = incomes[i];
        forms[i] = addForm<TaxData_T778New>(p, 13);
        ASSERT_TRUE(forms[i]);
        forms[i]->fld_idxDep_1 = 1;
        forms[i]->fld_kid_exp_1 = 5000.0;
    }
    forms[0]->fld_bIsHigherIncome = true;
    forms[0]->fld_week1 = 10.0;
    data->Calculate(-1, nullptr);
    // Higher income: Part C only. Line 4 = 8000, line 10 = 200, 10 weeks: 2000; line 14 =
    // least of line 7 (5000) and 2000 = 2000; Part D is 0: line 21400 = 2000.
    const double higher = person(*data, ReturnFileData::kPerson1).GetT1()->fld_214.value;
    EXPECT_DOUBLE_EQ(higher, 2000.0);
    // The other: line 8 = 2000; line 6 = 5000 x 2/3; line 7 = 3333.33...; line 9 = 1333.33...
    EXPECT_DOUBLE_EQ(forms[1]->fld_8.value, 2000.0);
    EXPECT_NEAR(person(*data, ReturnFileData::kPerson2).GetT1()->fld_214.value, 5000.0 * 2.0 / 3.0 - 2000.0, 1e-6);
}

// Earned income for the child care limit: employment 30,000 + the recovery sickness benefit
// 1,000 from a slip on line 13000 = 31,000; the 5,000 of other income typed on line 13000 is
// no earned income.
TEST_F(DeductionFormsDocument, EarnedIncomeForChildCareTakesOnlyTheSickBenefitOfLine13000)
{
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14);
    IndividualTaxData& p = person(*data, ReturnFileData::kPerson1);
    TaxData_T1New* t1 = p.GetT1();
    t1->fld_DOB = QDate(1985, 6, 15);
    t1->fld_ws_101 = 30000.0;
    t1->fld_ws_13000.fld_ws_other_130 = 5000.0;
    t1->fld_ws_13000.fld_ws_fromslip_130_crsb = 1000.0;
    auto* t778 = addForm<TaxData_T778New>(p, 13);
    ASSERT_TRUE(t778);
    data->Calculate(-1, nullptr);
    EXPECT_DOUBLE_EQ(t778->m_wsEarnedIncome.fld_ws_earnincome.value, 31000.0);
}

TEST_F(DeductionFormsDocument, T2222T1229AndT1223FillTheirReturnLines)
{
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14);
    IndividualTaxData& p = person(*data, ReturnFileData::kPerson1);
    TaxData_T1New* t1 = p.GetT1();
    t1->fld_DOB = QDate(1985, 6, 15);
    t1->fld_ws_101 = 100000.0;
    CTaxData_Form* t2222 = addForm<CTaxData_Form>(p, 49);
    CTaxData_Form* t1229 = addForm<CTaxData_Form>(p, 107);
    CTaxData_Form* t1223 = addForm<CTaxData_Form>(p, 103);
    ASSERT_TRUE(t2222 && t1229 && t1223);
    formtest::setAmounts(*t2222, {{"fld_ZoneA_Days", 400.0}});
    formtest::setAmounts(*t1229, {{"fld_cee_renun_1", 10000.0}, {"fld_cde_renun_1", 5000.0},
                                  {"fld_ccee_line_14", 10000.0}, {"fld_ccde_line_14", 1500.0}, {"fld_part5_1", 800.0}});
    formtest::setAmounts(*t1223, {{"fld_income", 45000.0}, {"fld_month_qualified", 12.0}, {"fld_actualrent", 18000.0}});
    static_cast<CIntField*>(t1223->findField(CString("fld_iMethodAorB")))->value = 2;
    data->Calculate(-1, nullptr);
    // T1229: 10000 + 1500 on line 22400; the depletion allowance 800 joins line 23200's entry.
    EXPECT_DOUBLE_EQ(t1->fld_224.value, 11500.0);
    EXPECT_DOUBLE_EQ(t1->fld_ws_23200.fld_ws_232_otherslips_forms.value, 800.0);
    // T1223 method (B): 15000 on line 23100.
    EXPECT_DOUBLE_EQ(t1->fld_231.value, 15000.0);
    // Net income 100000 - 11500 - 15000 - 800 = 72700. T2222: 365 x 11 = 4015, within 20 % of
    // the net income (14540), on line 25500.
    EXPECT_DOUBLE_EQ(t1->fld_236.value, 72700.0);
    EXPECT_DOUBLE_EQ(t1->fld_255.value, 4015.0);
    // Each stored its identification from the return.
    EXPECT_EQ(static_cast<CStringField*>(t1223->findField(CString("fld_taxyear")))->value, CString("2025"));
}

TEST_F(DeductionFormsDocument, T2204GivesTheOverpaymentAndThePremiumsOfTheSlips)
{
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14);
    IndividualTaxData& p = person(*data, ReturnFileData::kPerson1);
    auto* t2204 = addForm<TaxData_T2204_New>(p, 23);
    ASSERT_TRUE(t2204);
    SlipTotals slips;
    slips.Add("T4.24", 50000.0);
    slips.Add("T4.18", 900.0);
    p.TakeSlipsIntoDeductionForms(slips, true);
    ASSERT_TRUE(p.CalculateEIOverpayment());
    // Required 50000 x 1.64 % = 820 of 900 deducted: line 13 = 80; line 8 = 900 - 48000 < 0 = 0.
    // Overpayment 80 on line 45000; 900 - 80 = 820 on line 31200.
    EXPECT_DOUBLE_EQ(t2204->fld_part2_1.value, 50000.0);
    EXPECT_NEAR(p.GetT1()->fld_450.value, 80.0, 1e-9);
    EXPECT_NEAR(p.GetT1()->fld_312.value, 820.0, 1e-9);
}

TEST_F(DeductionFormsDocument, AStatementBlockPerT1163)
{
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14);
    IndividualTaxData& p = person(*data, ReturnFileData::kPerson1);
    ASSERT_TRUE(addForm<TaxData_T1163New>(p, 15));
    ASSERT_TRUE(addForm<TaxData_T1163New>(p, 15));
    CString text;
    NetfileGenObjParamStru param;
    param.recordText = &text;
    EXPECT_EQ(p.WriteStatementBlocks(1, param), 2);
    const std::string xml = text.toStdStringUTF8();
    EXPECT_NE(xml.find("<t1:SelectedFinancialDataRecordCount>02</t1:SelectedFinancialDataRecordCount>"),
              std::string::npos);
    size_t blocks = 0;
    for (size_t at = xml.find("<sfd:SelectedFinancialData><sfd:AgriStabilityAgriInvestProgramFarmingData>");
         at != std::string::npos; at = xml.find("<sfd:SelectedFinancialData><sfd:AgriStabilityAgriInvestProgramFarmingData>", at + 1))
        ++blocks;
    EXPECT_EQ(blocks, 2u);
}
