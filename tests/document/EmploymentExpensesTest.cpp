// Employment expenses in a return: statements and meals and lodging claims made by the
// fixture tool or added to a return, calculated into line 22900, checked, and filed as
// statement blocks after the business statements.
#include "DocumentTestSupport.h"
#include "NetfileGenObjParamStru.h"
#include "TaxData_T1New.h"
#include "TaxData_T2125_New.h"
#include "TaxData_T777New.h"
#include "TaxData_TL2_New.h"
#include "ValidationGroup.h"

namespace {

const char kZeroClaim[] = "Total claimable expense is 0, please remove this form from tax return.";

class EmploymentExpenses : public DocumentTest {
protected:
    template <class Form>
    static Form* add(IndividualTaxData& person, int type)
    {
        TaxFormEntry* e = person.NewFormEntry(type, 0, true, 0, true);
        return e ? dynamic_cast<Form*>(e->pForm) : nullptr;
    }

    // What the person files as statement blocks.
    static QString statementBlocks(IndividualTaxData& person, int* written)
    {
        CString text;
        NetfileGenObjParamStru param;
        param.recordText = &text;
        *written = person.WriteStatementBlocks(1, param);
        return text;
    }
};

} // namespace

// Made, saved, opened and calculated as a user's return. Statement: line 1 500 and food 300
// (150), line 15 650, no work space (no T4 income): line 17 650. Claim: meals 100 at 50 % and
// lodging 120 less 20: 50 + 100 = 150. Line 22900: 650 + 150 = 800; net income 60000 - 800.
TEST_F(EmploymentExpenses, AStatementAndAClaimMadeByTheToolReachLine22900)
{
    const QString file = path(QStringLiteral("employee.r25"));
    ASSERT_EQ(rstool({"new", "--juris", "14", "--set", "fld_FirstName=Ada", "--set", "fld_LastName=Quill", "--set",
                      "fld_SinNum=046454286", "--set", "fld_177=2", "--set", "fld_ws_101=60000", "--set",
                      "59:fld_1=500", "--set", "59:fld_4a=300", "--set", "59:fld_motor_desc=2021 hatchback", "--set",
                      "92:fld_meal_1=100", "--set", "92:fld_lodge_2=120", "--set", "92:fld_before_9200=20", "-o",
                      file}),
              0);
    QString out;
    ASSERT_EQ(rstool({"calc", file, "--print",
                      "fld_229,fld_236,fld_ws_67926,59:fld_4,59:fld_9368,59:fld_partA_1_4,92:fld_total"},
                     &out),
              0);
    const auto v = printedAmounts(out);
    EXPECT_EQ(v.at("59:fld_4"), 150.0);
    EXPECT_EQ(v.at("59:fld_9368"), 650.0);
    EXPECT_EQ(v.at("59:fld_partA_1_4"), 55.0);  // the class of row 4
    EXPECT_EQ(v.at("92:fld_total"), 150.0);
    EXPECT_EQ(v.at("fld_229"), 800.0);
    EXPECT_EQ(v.at("fld_236"), 59200.0);
    EXPECT_EQ(v.at("fld_ws_67926"), 500.0);

    // Opened in the program: the claim carries the taxpayer's names and number; saved and
    // opened again, nothing changes.
    std::unique_ptr<ReturnFileData> data;
    ASSERT_EQ(open(file, data), 0);
    data->Calculate(-1, nullptr);
    IndividualTaxData* p = data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    auto* claim = dynamic_cast<TaxData_TL2_New*>(p->GetTaxForm(92, 0, false));
    ASSERT_NE(claim, nullptr);
    EXPECT_EQ(claim->fld_lastname.value, "Quill");
    EXPECT_EQ(claim->fld_firstname.value, "Ada");
    EXPECT_EQ(claim->fld_SIN.value, "046454286");
    auto* statement = dynamic_cast<TaxData_T777New*>(p->GetTaxForm(59, 0, false));
    ASSERT_NE(statement, nullptr);
    EXPECT_EQ(statement->fld_motor_desc.value, "2021 hatchback");
    const QString again = path(QStringLiteral("again.r25"));
    ASSERT_EQ(data->SaveFile(again, formkit::kEditionCode), 0);
    std::unique_ptr<ReturnFileData> reread;
    ASSERT_EQ(open(again, reread), 0);
    reread->Calculate(-1, nullptr);
    EXPECT_DOUBLE_EQ(reread->GetTaxDataByIndex(ReturnFileData::kPerson1)->GetT1()->fld_229.value, 800.0);
}

TEST_F(EmploymentExpenses, EveryStatementAndClaimAddsIntoLine22900)
{
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14);
    IndividualTaxData& p = *data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    TaxData_T1New& t1 = *p.GetT1();
    t1.fld_SinNum = "046454286";
    // First statement: tools 1500 cut to 1000, accounting 200: line 17 1200.
    auto* first = add<TaxData_T777New>(p, 59);
    ASSERT_NE(first, nullptr);
    first->fld_1770 = 1500;
    first->fld_1 = 200;
    // Second: labour mobility 6000 against 10000 at the work location: 4000; accounting 50;
    // line 17 4050.
    auto* second = add<TaxData_T777New>(p, 59);
    second->fld_labour_lodge = 6000;
    second->fld_labour_EmpInc = 10000;
    second->fld_1 = 50;
    // Claim: lodging 300 + 200 less 100: 400.
    auto* claim = add<TaxData_TL2_New>(p, 92);
    ASSERT_NE(claim, nullptr);
    EXPECT_EQ(claim->fld_SIN.value, "046454286");  // taken from the return when added
    claim->part2A[0].lodge = 300;
    claim->part2B[0].lodge = 200;
    claim->fld_before_9200 = 100;

    data->Calculate(-1, nullptr);
    EXPECT_DOUBLE_EQ(first->fld_9368.value, 1200.0);
    EXPECT_DOUBLE_EQ(second->fld_9368.value, 4050.0);
    EXPECT_DOUBLE_EQ(claim->fld_total.value, 400.0);
    // 1200 + 4050 + 400
    EXPECT_DOUBLE_EQ(t1.fld_ws_229_other.value, 5650.0);
    EXPECT_DOUBLE_EQ(t1.fld_229.value, 5650.0);
    EXPECT_DOUBLE_EQ(t1.fld_ws_67926.value, 250.0);  // 200 + 50
    // Line 51 follows the T4 box 14 total (none here) while its box is clear.
    first->fld_home_11 = 7000;
    data->Calculate(-1, nullptr);
    EXPECT_EQ(first->fld_home_11.value, 0.0);
    first->fld_ws_overwrite_11 = true;
    first->fld_home_11 = 7000;
    data->Calculate(-1, nullptr);
    EXPECT_EQ(first->fld_home_11.value, 7000.0);
    // A second calculation adds nothing twice.
    data->Calculate(-1, nullptr);
    EXPECT_DOUBLE_EQ(t1.fld_229.value, 5650.0);
    EXPECT_DOUBLE_EQ(t1.fld_ws_67926.value, 250.0);

    // Removing a statement takes its amount out at the next calculation.
    p.DeleteForm(second, true, false);
    data->Calculate(-1, nullptr);
    EXPECT_DOUBLE_EQ(t1.fld_229.value, 1600.0);
    EXPECT_DOUBLE_EQ(t1.fld_ws_67926.value, 200.0);
}

TEST_F(EmploymentExpenses, AClaimOfNothingAsksToBeRemoved)
{
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14);
    IndividualTaxData& p = *data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    add<TaxData_T777New>(p, 59);
    add<TaxData_TL2_New>(p, 92);
    data->Calculate(-1, nullptr);
    std::list<ValidationGroup> groups;
    QString name;
    data->ValidatePerson(0, groups, name, false);
    std::vector<int> zeroClaims;
    for (const ValidationGroup& g : groups)
        if (g.nKind == ValidationGroup::Form && g.messages.size() == 1 && g.messages.front() == kZeroClaim)
            zeroClaims.push_back(g.nTypeId);
    EXPECT_EQ(zeroClaims, (std::vector<int>{59, 92}));
}

TEST_F(EmploymentExpenses, StatementBlocksFollowTheBusinessStatementsWhileLine22900Claims)
{
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14);
    IndividualTaxData& p = *data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    auto* claim = add<TaxData_TL2_New>(p, 92);
    claim->part2A[0].meal = 100;
    auto* business = add<TaxData_T2125_New>(p, 125);
    business->fld_businessname = "Quill Books";
    add<TaxData_T777New>(p, 59)->fld_1 = 300;
    add<TaxData_T777New>(p, 59)->fld_2 = 40;
    data->Calculate(-1, nullptr);
    ASSERT_DOUBLE_EQ(p.GetT1()->fld_229.value, 390.0);  // 300 + 40 + 100 x 50 %

    int written = 0;
    const QString xml = statementBlocks(p, &written);
    EXPECT_EQ(written, 4);
    EXPECT_TRUE(xml.startsWith("<t1:SelectedFinancialDataRecordCount>04</t1:SelectedFinancialDataRecordCount>"));
    EXPECT_EQ(xml.count("<sfd:SelectedFinancialData>"), 4);
    const int businessAt = xml.indexOf("Quill Books");
    const QString block = "<sfd:SelectedFinancialData><sfd:EmploymentExpenseData>";
    const int first = xml.indexOf(block + "<t1:C8862>300</t1:C8862>");
    const int second = xml.indexOf(block + "<t1:C8862>0</t1:C8862><t1:C8520>40</t1:C8520>");
    const int meals = xml.indexOf("<sfd:SelectedFinancialData><sfd:MealLodgingExpenseData><t1:C8523>100</t1:C8523>");
    EXPECT_TRUE(businessAt >= 0 && businessAt < first && first < second && second < meals) << xml.toStdString();
    EXPECT_TRUE(xml.endsWith("</sfd:MealLodgingExpenseData></sfd:SelectedFinancialData>"));
}

TEST_F(EmploymentExpenses, NoClaimOnLine22900LeavesTheEmploymentBlocksOutOfBlocksAndCount)
{
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14);
    IndividualTaxData& p = *data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    add<TaxData_T2125_New>(p, 125)->fld_businessname = "Quill Books";
    add<TaxData_T777New>(p, 59);
    add<TaxData_TL2_New>(p, 92)->part2A[0].meal = 0.016;  // claims 0.008
    data->Calculate(-1, nullptr);
    ASSERT_LT(p.GetT1()->fld_229.value, 0.009);
    EXPECT_EQ(p.GetCountOfSFDForms(), 3);
    int written = 0;
    const QString xml = statementBlocks(p, &written);
    EXPECT_EQ(written, 1);
    EXPECT_TRUE(xml.startsWith("<t1:SelectedFinancialDataRecordCount>01</t1:SelectedFinancialDataRecordCount>"));
    EXPECT_FALSE(xml.contains("EmploymentExpenseData"));
    EXPECT_FALSE(xml.contains("MealLodgingExpenseData"));

    // Only employment forms and nothing claimed: nothing at all.
    std::unique_ptr<ReturnFileData> bare = newReturn(PROV_NR14);
    IndividualTaxData& q = *bare->GetTaxDataByIndex(ReturnFileData::kPerson1);
    add<TaxData_T777New>(q, 59);
    bare->Calculate(-1, nullptr);
    EXPECT_TRUE(statementBlocks(q, &written).isEmpty());
    EXPECT_EQ(written, 0);
}

TEST_F(EmploymentExpenses, TheFilingDocumentCarriesTheStatementUnlessTheTaxpayerIsBankrupt)
{
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14);
    IndividualTaxData& p = *data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    add<TaxData_T777New>(p, 59)->fld_1 = 300;
    data->Calculate(-1, nullptr);
    QString doc;
    p.BuildNetfileXml(doc, 1);
    EXPECT_EQ(doc.count("<sfd:EmploymentExpenseData>"), 1);
    EXPECT_TRUE(doc.contains("<t1:SelectedFinancialDataRecordCount>01</t1:SelectedFinancialDataRecordCount>"));

    TaxData_T1New& t1 = *p.GetT1();
    t1.fld_bBankrupt = true;
    t1.fld_BankruptDate = QDate(2025, 6, 30);
    data->Calculate(-1, nullptr);
    ASSERT_TRUE(t1.IsBankrupt());
    doc.clear();
    p.BuildNetfileXml(doc, 1);
    EXPECT_FALSE(doc.isEmpty());
    EXPECT_FALSE(doc.contains("SelectedFinancialData"));
    EXPECT_FALSE(doc.contains("EmploymentExpenseData"));
}
