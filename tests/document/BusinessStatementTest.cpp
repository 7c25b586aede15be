// Business statements in a return: made by the fixture tool and calculated into the return's
// lines, shared between spouses, filed as statement blocks, and refused when their record is
// damaged.
#include "DocumentTestSupport.h"
#include "NetfileGenObjParamStru.h"
#include "TaxData_T1New.h"
#include "TaxData_T2125_New.h"

namespace {

class BusinessStatement : public DocumentTest {
protected:
    static TaxData_T2125_New* addStatement(IndividualTaxData& person, int type)
    {
        return addForm<TaxData_T2125_New>(person, type);
    }
};

} // namespace

// The hand-worked business statement (see the statement's calculation tests) made, saved,
// opened and calculated as a user's return: gross 51000 to line 13499, net 21600 to 13500.
TEST_F(BusinessStatement, HandWorkedStatementReachesTheReturnLines)
{
    const QString file = path(QStringLiteral("business.r25"));
    const QStringList sets = {"125:fld_IsBusiOrProf=0",    "125:fld_ws_busi_sales.fld_ws_a=50000",
                              "125:fld_8230=1000",         "125:fld_8300=5000",
                              "125:fld_8320=20000",        "125:fld_8500=6000",
                              "125:fld_exp_8810=2000",     "125:fld_chartA_1_1=10000",
                              "125:fld_chartA_2_1=20000",  "125:fld_chartA_3_1=3000",
                              "125:fld_chartA_5_1=1200",   "125:fld_a_1_1=10",
                              "125:fld_a_UCC1_1=20000",    "125:fld_usehome_1=1000",
                              "125:fld_usehome_2=500",     "125:fld_usehome_usepersonalrate=1",
                              "125:fld_usehome_personal_rate=80", "125:fld_ws_busi_sales.fld_ws_5345=700"};
    QStringList args = {"new", "--juris", "14", "--set", "fld_FirstName=Ada", "--set", "fld_LastName=Quill",
                        "--set", "fld_SinNum=046454286", "--set", "fld_PostCode=K2P 1L4"};
    for (const QString& s : sets)
        args << "--set" << s;
    args << "-o" << file;
    ASSERT_EQ(rstool(args), 0);

    QString out;
    ASSERT_EQ(rstool({"calc", file, "--print", "fld_162,fld_135,fld_164,fld_137,fld_166,fld_139,125:fld_exp_9281,"
                                               "125:fld_a_Claim_1,125:fld_8519,125:fld_9369,125:fld_9945,125:fld_9946"},
                     &out),
              0);
    const auto v = printedAmounts(out);
    EXPECT_DOUBLE_EQ(v.at("fld_162"), 51000.0);
    EXPECT_DOUBLE_EQ(v.at("fld_135"), 21600.0);
    EXPECT_DOUBLE_EQ(v.at("fld_164"), 0.0);
    EXPECT_DOUBLE_EQ(v.at("fld_137"), 0.0);
    EXPECT_DOUBLE_EQ(v.at("fld_166"), 0.0);
    EXPECT_DOUBLE_EQ(v.at("fld_139"), 0.0);
    EXPECT_DOUBLE_EQ(v.at("125:fld_exp_9281"), 2100.0);
    EXPECT_DOUBLE_EQ(v.at("125:fld_a_Claim_1"), 6000.0);
    EXPECT_DOUBLE_EQ(v.at("125:fld_8519"), 32000.0);
    EXPECT_DOUBLE_EQ(v.at("125:fld_9369"), 21900.0);
    EXPECT_DOUBLE_EQ(v.at("125:fld_9945"), 300.0);
    EXPECT_DOUBLE_EQ(v.at("125:fld_9946"), 21600.0);

    // Opened in the program, the statement carries the taxpayer's identification.
    std::unique_ptr<ReturnFileData> data;
    ASSERT_EQ(open(file, data), 0);
    data->Calculate(-1, nullptr);
    IndividualTaxData* p = data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    auto* st = qobject_cast<TaxData_T2125_New*>(p->GetTaxForm(125, 0, false));
    ASSERT_NE(st, nullptr);
    EXPECT_EQ(st->fld_name.value, "Ada Quill");
    EXPECT_EQ(st->fld_SIN.value, "046454286");
    EXPECT_EQ(st->m_taxpayerPostCode, "K2P 1L4");
    EXPECT_DOUBLE_EQ(p->GetT1()->m_dCode53450, 700.0);
}

TEST_F(BusinessStatement, EachKindGoesToItsOwnLines)
{
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14);
    IndividualTaxData& p = *data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    // Commission: 3000 gross, 2500 net, placement-agency income, supporting amounts.
    TaxData_T2125_New* commission = addStatement(p, 131);
    ASSERT_NE(commission, nullptr);
    commission->fld_IsBusiOrProf = 1;
    commission->fld_ws_prof_fee.fld_ws_a = 3000;
    commission->fld_exp_8810 = 500;
    commission->fld_bPlacementAgencyIncome = true;
    commission->fld_ws_prof_fee.fld_ws_5507 = 40;
    commission->fld_ws_prof_fee.fld_ws_6765 = 15;
    commission->fld_ws_busi_sales.fld_ws_6765 = 999;  // the worksheet not in use
    // Professional: 8000 gross and net.
    TaxData_T2125_New* professional = addStatement(p, 125);
    professional->fld_IsBusiOrProf = 1;
    professional->fld_ws_prof_fee.fld_ws_a = 8000;
    // Professional with a T1139 part 5: 9946 = 4000, L = 4000 + 600 - 100 = 4500.
    TaxData_T2125_New* reconciled = addStatement(p, 125);
    reconciled->fld_IsBusiOrProf = 1;
    reconciled->fld_ws_prof_fee.fld_ws_a = 4000;
    reconciled->fld_bT1139 = true;
    reconciled->fld_ws_iPart1 = 2;
    reconciled->fld_5_h = 600;
    reconciled->fld_5_j = 100;
    // No part chosen: calculated but on no line.
    TaxData_T2125_New* undecided = addStatement(p, 125);
    undecided->fld_8230 = 7000;

    data->Calculate(-1, nullptr);
    // A second run gives the same lines: nothing is added twice.
    data->Calculate(-1, nullptr);
    const TaxData_T1New& t1 = *p.GetT1();
    EXPECT_DOUBLE_EQ(t1.fld_166.value, 3000.0);
    EXPECT_DOUBLE_EQ(t1.fld_139.value, 2500.0);
    EXPECT_DOUBLE_EQ(t1.fld_ws_PlacementAgency_Income.value, 2500.0);
    EXPECT_DOUBLE_EQ(t1.fld_164.value, 12000.0);
    EXPECT_DOUBLE_EQ(t1.fld_137.value, 12500.0);
    EXPECT_DOUBLE_EQ(t1.fld_162.value, 0.0);
    EXPECT_DOUBLE_EQ(t1.fld_135.value, 0.0);
    EXPECT_DOUBLE_EQ(undecided->fld_8299.value, 7000.0);
    EXPECT_DOUBLE_EQ(t1.m_dCode55070, 40.0);
    EXPECT_DOUBLE_EQ(t1.m_dSupport67650Total, 15.0);
    EXPECT_EQ(commission->fld_name.value, "Ada Quill");
}

TEST_F(BusinessStatement, ASharedStatementKeepsTheSpousesCopyInStep)
{
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14, PROV_NR14);
    IndividualTaxData* p1 = data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    IndividualTaxData* p2 = data->GetTaxDataByIndex(ReturnFileData::kPerson2);
    TaxFormEntry* mine = p1->NewFormEntry(125, 0, true, 0, true);
    TaxFormEntry* twin = p2->NewFormEntry(125, 0, true, 0, true);
    ASSERT_TRUE(mine && twin);
    mine->nShareId = twin->nInstance;
    auto* edited = qobject_cast<TaxData_T2125_New*>(mine->pForm);
    auto* spouses = qobject_cast<TaxData_T2125_New*>(twin->pForm);
    edited->fld_IsBusiOrProf = 0;
    edited->fld_businessname = "Quill Books";
    edited->fld_percentowner = 30;
    edited->fld_ws_busi_sales.fld_ws_a = 10000;
    spouses->fld_coowner_name_1 = "Ada";
    spouses->fld_coowner_percent_1 = 30;

    data->Calculate(0, edited);
    EXPECT_EQ(spouses->fld_businessname.value, "Quill Books");
    EXPECT_DOUBLE_EQ(spouses->fld_percentowner.value, 70.0);
    EXPECT_EQ(spouses->fld_coowner_name_1.value, "Ada");
    // Each spouse reports the own share: 10000 at 30 % and at 70 %.
    EXPECT_DOUBLE_EQ(p1->GetT1()->fld_135.value, 3000.0);
    EXPECT_DOUBLE_EQ(p2->GetT1()->fld_135.value, 7000.0);
    EXPECT_EQ(spouses->fld_name.value, "Bo Quill");
}

TEST_F(BusinessStatement, StatementBlocksCountAndOrder)
{
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14);
    IndividualTaxData& p = *data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    NetfileGenObjParamStru param;
    CString text;
    param.recordText = &text;
    EXPECT_EQ(p.GetCountOfSFDForms(), 0);
    EXPECT_EQ(p.WriteStatementBlocks(1, param), 0);
    EXPECT_TRUE(text.IsEmpty());

    addStatement(p, 125)->fld_businessname = "Third";
    addStatement(p, 131)->fld_businessname = "First";
    addStatement(p, 131)->fld_businessname = "Second";
    data->Calculate(-1, nullptr);
    EXPECT_EQ(p.GetCountOfSFDForms(), 3);
    EXPECT_EQ(p.WriteStatementBlocks(1, param), 3);
    param.recordText = nullptr;
    const QString xml = text;
    // A new commission statement starts as business income; the business statement has no
    // part chosen yet and is filed as professional activity.
    EXPECT_TRUE(xml.startsWith("<t1:SelectedFinancialDataRecordCount>03</t1:SelectedFinancialDataRecordCount>"
                               "<sfd:SelectedFinancialData><sfd:BusinessActivityData>"));
    EXPECT_TRUE(xml.endsWith("</sfd:ProfessionalActivityData></sfd:SelectedFinancialData>"));
    EXPECT_EQ(xml.count("<sfd:SelectedFinancialData>"), 3);
    EXPECT_EQ(xml.count("</sfd:SelectedFinancialData>"), 3);
    const int first = xml.indexOf("First"), second = xml.indexOf("Second"), third = xml.indexOf("Third");
    EXPECT_TRUE(first >= 0 && first < second && second < third);
}

TEST_F(BusinessStatement, ADamagedStatementRecordRefusesTheFile)
{
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14);
    IndividualTaxData& p = *data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    TaxData_T2125_New* st = addStatement(p, 125);
    st->fld_extra_cca_count = 3;
    ASSERT_EQ(data->SaveFile(path("good.r25"), formkit::kEditionCode), 0);
    std::unique_ptr<ReturnFileData> reopened;
    ASSERT_EQ(open(path("good.r25"), reopened), 0);
    auto* back = qobject_cast<TaxData_T2125_New*>(
        reopened->GetTaxDataByIndex(ReturnFileData::kPerson1)->GetTaxForm(125, 0, false));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->extraCCARowCount(), 3);

    // A count of extra rows no statement can hold is a damaged record.
    st->fld_extra_cca_count = 50000000;
    ASSERT_EQ(data->SaveFile(path("bad.r25"), formkit::kEditionCode), 0);
    TestMessages::clear();
    std::unique_ptr<ReturnFileData> refused;
    EXPECT_NE(open(path("bad.r25"), refused), 0);
    EXPECT_TRUE(sawMessage("The file being opened may be damaged, please verify the data after opening."));
}
