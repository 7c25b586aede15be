// Rental statements in a return: made by the fixture tool and calculated into the rental
// lines, into the section 216 return of jurisdiction 15, shared between spouses, and filed as
// statement blocks after the business statements.
#include "DocumentTestSupport.h"
#include "NetfileGenObjParamStru.h"
#include "TaxData_T1159.h"
#include "TaxData_T1New.h"
#include "TaxData_T2125_New.h"
#include "TaxData_T776New.h"
#include <map>
#include <utility>
#include <vector>

namespace {

class RentalStatement : public DocumentTest {
protected:
    static TaxData_T776New* addStatement(IndividualTaxData& person)
    {
        return addForm<TaxData_T776New>(person, TaxData_T776New::kFormId);
    }
};

} // namespace

// The worked statement of a sole proprietor (see the statement's calculation tests) made,
// saved, opened and calculated as a user's return: gross 24000 to line 12599, net 13800 to
// line 12600.
TEST_F(RentalStatement, HandWorkedStatementReachesTheReturnLines)
{
    // The taxpayer, then the statement's entries (form 12), each given with --set.
    QStringList args = {"new", "--juris", "14"};
    for (const char* assignment :
         {"fld_FirstName=Ada", "fld_LastName=Quill", "fld_SinNum=046454286", "12:fld_ownership=0",
          "12:fld_property_income_1=24000", "12:fld_pportion_usepercent=1", "12:fld_pportion_percent=10",
          "12:fld_expense_9=3000", "12:fld_expense_3=5000", "12:fld_a_1_1=1", "12:fld_a_UCC1_1=100000",
          "12:fld_ws_rate_overwrite_1=1", "12:fld_a_Rate_1=4", "12:fld_a_NonCompliant_1=1000", "12:fld_6783=250",
          "12:fld_6765=40", "12:fld_5354=75", "12:fld_businessname=Maple & <Flats>"})
        args << "--set" << assignment;
    const QString file = path(QStringLiteral("rental.r25"));
    ASSERT_EQ(rstool(args << "-o" << file), 0);

    QString out;
    ASSERT_EQ(rstool({"calc", file, "--print",
                      "fld_160,fld_126,fld_ws_6783,12:fld_9369,12:fld_a_ClaimT776_1,12:fld_a_End_1,12:fld_9936,"
                      "12:fld_9946"},
                     &out),
              0);
    // 24000 rents; 8000 expenses less 800 personal: line 9369 = 16800; class 1 at 4 % of 100000
    // = 4000 less 1000 non-compliant = 3000 claimed, end 97000; line 9946 = 16800 - 3000 = 13800.
    const std::map<QString, double> expected = {
        {"fld_160", 24000},           {"fld_126", 13800},     {"fld_ws_6783", 250},         {"12:fld_9369", 16800},
        {"12:fld_a_ClaimT776_1", 3000}, {"12:fld_a_End_1", 97000}, {"12:fld_9936", 3000}, {"12:fld_9946", 13800}};
    EXPECT_EQ(printedAmounts(out), expected);

    // Opened in the program, the statement carries the taxpayer's identification and the
    // supporting amounts reach the return's totals; saved and opened again, it is the same.
    std::unique_ptr<ReturnFileData> data;
    ASSERT_EQ(open(file, data), 0);
    data->Calculate(-1, nullptr);
    IndividualTaxData& p = *data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    auto* st = qobject_cast<TaxData_T776New*>(p.GetTaxForm(TaxData_T776New::kFormId, 0, false));
    ASSERT_NE(st, nullptr);
    EXPECT_EQ((std::vector<CString>{st->fld_name.value, st->fld_SIN.value, st->fld_businessname.value}),
              (std::vector<CString>{"Ada Quill", "046454286", "Maple & <Flats>"}));
    EXPECT_EQ((std::pair<double, double>{p.GetT1()->m_dSupport67650Total, p.GetT1()->m_dLPLossCarryForward}),
              (std::pair<double, double>{40, 75}));
    ASSERT_EQ(data->SaveFile(path("again.r25"), formkit::kEditionCode), 0);
    std::unique_ptr<ReturnFileData> again;
    ASSERT_EQ(open(path("again.r25"), again), 0);
    auto* back = qobject_cast<TaxData_T776New*>(
        again->GetTaxDataByIndex(ReturnFileData::kPerson1)->GetTaxForm(TaxData_T776New::kFormId, 0, false));
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(*back != *st);
}

TEST_F(RentalStatement, SeveralStatementsAddUpOnceHoweverOftenCalculated)
{
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14);
    IndividualTaxData& p = *data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    // A partner at 40 % of 10000 with 100 of rebate and 50 of expenses: 4050 (gross 10000).
    TaxData_T776New* partner = addStatement(p);
    ASSERT_NE(partner, nullptr);
    partner->fld_ownership = TaxData_T776New::kPartnership;
    partner->fld_ownership_percent = 40;
    partner->properties[0].income = 10000;
    partner->fld_9974 = 100;
    partner->fld_9943 = 50;
    partner->fld_6783 = 10;
    // A sole proprietor with a loss: rents 2000, repairs 5000: -3000.
    TaxData_T776New* loss = addStatement(p);
    loss->fld_ownership = TaxData_T776New::kSoleProprietor;
    loss->properties[1].income = 2000;
    loss->expenses[6].expense = 5000;
    loss->fld_6783 = 20;

    // 12599: 10000 + 2000; 12600: 4050 - 3000; 67830: 10 + 20. The same on every run.
    for (int run = 0; run < 2; ++run) {
        data->Calculate(-1, nullptr);
        const TaxData_T1New& t1 = *p.GetT1();
        EXPECT_EQ((std::vector<double>{t1.fld_160.value, t1.fld_126.value, t1.fld_ws_6783.value}),
                  (std::vector<double>{12000, 1050, 30}))
            << run;
    }
    EXPECT_EQ(partner->fld_industrycode.value, "531111");
}

// A non-resident electing under section 216: the rental statement's net rent of 12000
// (rents 15000 less property taxes 3000) is the section 216 return's income.
TEST_F(RentalStatement, ASectionTwoSixteenReturnTakesTheRents)
{
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR15);
    IndividualTaxData& p = *data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    TaxData_T1159* t1159 = p.GetT1159();
    ASSERT_NE(t1159, nullptr);
    t1159->fld_SinNum = "046454286";
    TaxData_T776New* st = addStatement(p);
    ASSERT_NE(st, nullptr);
    st->fld_ownership = TaxData_T776New::kSoleProprietor;
    st->properties[0].income = 15000;
    st->expenses[8].expense = 3000;

    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        EXPECT_EQ(data->Calculate(-1, nullptr), 0);
        EXPECT_DOUBLE_EQ(st->fld_9946.value, 12000.0);
        EXPECT_DOUBLE_EQ(t1159->fld_ws_TotalInc_Rental.value, 15000.0);
        EXPECT_DOUBLE_EQ(t1159->fld_ws_NetInc_Rental.value, 12000.0);
        EXPECT_DOUBLE_EQ(t1159->fld_150.value, 12000.0);
        // 12000 x 14.5 % = 1740, plus the 48 % surtax 835.2: 2575.2 owing.
        EXPECT_NEAR(t1159->fld_FedTax.value, 2575.2, 1e-6);
        EXPECT_NEAR(t1159->fld_485.value, 2575.2, 1e-6);
    }
    EXPECT_EQ(st->fld_name.value, "Ada Quill");
    EXPECT_EQ(st->fld_SIN.value, "046454286");

    // The return's own rental amounts win over the statements' when it says so.
    t1159->fld_ws_overwrite_rental = true;
    t1159->fld_ws_NetInc_Rental = 10000.0;
    data->Calculate(-1, nullptr);
    EXPECT_DOUBLE_EQ(t1159->fld_150.value, 10000.0);
}

TEST_F(RentalStatement, AnEditReachesTheSpousesCopyBeforeTheCalculation)
{
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14, PROV_NR14);
    IndividualTaxData* p1 = data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    IndividualTaxData* p2 = data->GetTaxDataByIndex(ReturnFileData::kPerson2);
    TaxFormEntry* mine = p1->NewFormEntry(TaxData_T776New::kFormId, 0, true, 0, true);
    TaxFormEntry* twin = p2->NewFormEntry(TaxData_T776New::kFormId, 0, true, 0, true);
    ASSERT_TRUE(mine && twin);
    mine->nShareId = twin->nInstance;
    auto* edited = qobject_cast<TaxData_T776New*>(mine->pForm);
    auto* spouses = qobject_cast<TaxData_T776New*>(twin->pForm);
    edited->fld_ownership = TaxData_T776New::kCoOwner;
    edited->fld_businessname = "Maple Flats";
    edited->fld_ownership_percent = 30;
    edited->properties[0].income = 10000;
    spouses->coOwners[0].firstname = "Ada";
    spouses->coOwners[0].percent = 30;

    data->Calculate(0, edited);
    // The spouse's copy has the edit, its own share (100 - 30) and its own first co-owner.
    EXPECT_EQ((std::vector<CString>{spouses->fld_businessname.value, spouses->coOwners[0].firstname.value,
                                    spouses->fld_name.value}),
              (std::vector<CString>{"Maple Flats", "Ada", "Bo Quill"}));
    EXPECT_DOUBLE_EQ(spouses->fld_ownership_percent.value, 70.0);
    // Each spouse reports the own share of the 10000: 30 % and 70 %.
    EXPECT_EQ((std::vector<double>{p1->GetT1()->fld_126.value, p2->GetT1()->fld_126.value}),
              (std::vector<double>{3000, 7000}));
}

TEST_F(RentalStatement, StatementBlocksFollowTheBusinessStatements)
{
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14);
    IndividualTaxData& p = *data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    TaxData_T776New* first = addStatement(p);
    first->fld_addr = "1 First Street";
    TaxFormEntry* business = p.NewFormEntry(125, 0, true, 0, true);
    ASSERT_NE(business, nullptr);
    qobject_cast<TaxData_T2125_New*>(business->pForm)->fld_businessname = "Books";
    TaxData_T776New* second = addStatement(p);
    second->fld_addr = "2 Second Street";
    data->Calculate(-1, nullptr);

    NetfileGenObjParamStru param;
    CString text;
    param.recordText = &text;
    EXPECT_EQ(p.GetCountOfSFDForms(), 3);
    EXPECT_EQ(p.WriteStatementBlocks(1, param), 3);
    param.recordText = nullptr;
    const QString xml = text;
    EXPECT_TRUE(xml.startsWith("<t1:SelectedFinancialDataRecordCount>03</t1:SelectedFinancialDataRecordCount>"));
    EXPECT_EQ(xml.count("<sfd:SelectedFinancialData><sfd:RealEstateRentalData>"), 2);
    EXPECT_EQ(xml.count("</sfd:RealEstateRentalData></sfd:SelectedFinancialData>"), 2);
    const int books = xml.indexOf("Books"), one = xml.indexOf("1 First Street"), two = xml.indexOf("2 Second Street");
    EXPECT_TRUE(books >= 0 && books < one && one < two);
}
