// The dividend and interest worksheet, the partnership summary and the loss carryback request
// in a return: made by the fixture tool or added as a user adds them, calculated by the driver
// into the return's lines, filed as statement blocks, and refused when their record is damaged.
#include "CTaxData_T5013.h"
#include "DocumentTestSupport.h"
#include "FormFieldsByName.h"
#include "NetfileGenObjParamStru.h"
#include "NetfileTestSupport.h"
#include "TaxData_T1ANew.h"
#include "TaxData_T2125_New.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"
#include "TaxData_WS_D1.h"
#include "TaxFormEntry.h"
#include <QStringList>
#include <map>

namespace {

const char kDamaged[] = "The file being opened may be damaged, please verify the data after opening.";

class InvestmentForms : public DocumentTest {
protected:
    static IndividualTaxData& person(ReturnFileData& data) { return *data.GetTaxDataByIndex(ReturnFileData::kPerson1); }

    static CTaxData_Form* addSlip(ReturnFileData& data, int type)
    {
        TaxFormEntry* e = data.AddSlip(type, 0, 0);
        EXPECT_NE(e, nullptr) << type;
        return e ? e->pForm : nullptr;
    }

    static void set(CTaxData_Form* form, const char* name, double value)
    {
        EXPECT_TRUE(FormFieldsByName::setNumber(form, name, value)) << name;
    }
};

} // namespace

// Other dividends of 1000 without a slip: 1000 x 1.15 = 1150 on lines 12000 and 12010;
// interest without a slip of 300 (bank) on line 12100; carrying charges of 80 on line 22100.
TEST_F(InvestmentForms, TheWorksheetMadeByTheToolMakesTheReturnsLines)
{
    const auto v = madeAndCalculated(path(QStringLiteral("dividends.r25")),
                                     {"210:fld_OtherNonElgDiv=1000", "210:fld_ws_interest_2.fld_ws_9909_2=300",
                                      "210:fld_ws_charge_1.fld_carrycharge_other=80"},
                                     "fld_12000,fld_12010,fld_121,fld_221,210:fld_interest");
    ASSERT_FALSE(v.empty());
    EXPECT_DOUBLE_EQ(v.at("fld_12000"), 1150.0);
    EXPECT_DOUBLE_EQ(v.at("fld_12010"), 1150.0);
    EXPECT_DOUBLE_EQ(v.at("fld_121"), 300.0);
    EXPECT_DOUBLE_EQ(v.at("fld_221"), 80.0);
    EXPECT_DOUBLE_EQ(v.at("210:fld_interest"), 300.0);
}

// The slips make the worksheet and fill it: a T5 at 100 % with box 11 of 115, box 25 of 138 and
// bank interest of 40 gives 12010 115, 12000 115 + 138 = 253 and 12100 40; a T5013 at 50 % with
// box 130 of 200, box 133 of 100 and box 128 of 60 adds 100 to 12010, 150 to 12000 and 30 to
// 12100: 215, 403 and 70.
TEST_F(InvestmentForms, SlipsReachTheLinesThroughTheWorksheet)
{
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14);
    CTaxData_Form* t5 = addSlip(*data, 8);
    ASSERT_NE(t5, nullptr);
    set(t5, "box_percent", 100.0);
    set(t5, "box_11", 115.0);
    set(t5, "box_25", 138.0);
    set(t5, "box_9909", 40.0);
    data->Calculate(-1, nullptr);
    IndividualTaxData& p = person(*data);
    auto* ws = qobject_cast<TaxData_WS_D1*>(p.GetTaxForm(210, 0, false));
    ASSERT_NE(ws, nullptr);
    const TaxData_T1New& t1 = *p.GetT1();
    EXPECT_DOUBLE_EQ(ws->fld_Box11T5.value, 115.0);
    EXPECT_DOUBLE_EQ(ws->fld_FromT5.value, 253.0);
    EXPECT_DOUBLE_EQ(t1.fld_12010.value, 115.0);
    EXPECT_DOUBLE_EQ(t1.fld_12000.value, 253.0);
    EXPECT_DOUBLE_EQ(t1.fld_121.value, 40.0);
    EXPECT_DOUBLE_EQ(ws->m_T5Box9909, 40.0);

    CTaxData_Form* t5013 = addSlip(*data, 13);
    ASSERT_NE(t5013, nullptr);
    set(t5013, "box_percent", 50.0);
    set(t5013, "box_130", 200.0);
    set(t5013, "box_133", 100.0);
    set(t5013, "box_128", 60.0);
    data->Calculate(-1, nullptr);
    EXPECT_DOUBLE_EQ(t1.fld_12010.value, 215.0);
    EXPECT_DOUBLE_EQ(t1.fld_12000.value, 403.0);
    EXPECT_DOUBLE_EQ(t1.fld_121.value, 70.0);
}

// Line 23500: 100000 of employment income and a T4A(OAS) slip of 6000 (line 11300). Line 5 =
// 6000 (nothing repaid yet); line 15 = line 23400 = 106000; line 17 = 106000 - 93454 = 12546;
// line 18 = 12546 x 15 % = 1881.9, less than line 5: the repayment on line 23500.
TEST_F(InvestmentForms, TheSocialBenefitsRepaymentComesFromTheWorksheet)
{
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14);
    IndividualTaxData& p = person(*data);
    set(p.GetT1(), "fld_ws_101", 100000.0);
    CTaxData_Form* oas = addSlip(*data, 6);
    ASSERT_NE(oas, nullptr);
    set(oas, "box_18", 6000.0);
    ASSERT_NE(addForm<TaxData_WS_D1>(p, 210), nullptr);
    data->Calculate(-1, nullptr);
    const TaxData_T1New& t1 = *p.GetT1();
    auto* ws = qobject_cast<TaxData_WS_D1*>(p.GetTaxForm(210, 0, false));
    ASSERT_NE(ws, nullptr);
    EXPECT_DOUBLE_EQ(t1.fld_113.value, 6000.0);
    EXPECT_DOUBLE_EQ(t1.fld_234.value, 106000.0);
    EXPECT_DOUBLE_EQ(ws->fld_F235_5.value, 6000.0);
    EXPECT_DOUBLE_EQ(ws->fld_F235_after_line213.value, 106000.0);
    EXPECT_NEAR(ws->fld_F235_line18.value, 1881.9, 1e-9);
    EXPECT_NEAR(t1.fld_235.value, 1881.9, 1e-9);
}

// A business partnership of 50 % with a worksheet of 1000 and a fuel charge credit of 200: net
// income 1200 to line 13500 and gross 4000 to line 13499, through the tool as a user's return.
TEST_F(InvestmentForms, APartnershipMadeByTheToolReachesItsLines)
{
    const auto v = madeAndCalculated(
        path(QStringLiteral("partnership.r25")),
        {"38:fld_businesstype_1=2", "38:fld_share_1=50", "38:fld_name_1=Harbour Partners", "38:fld_grossincome_1=4000",
         "38:fld_ws_netincome_1.fld_ws_9946=1000", "38:fld_ws_netincome_1.fld_ws_9951=200",
         "38:fld_ws_netincome_1.fld_ws_6765=70", "38:fld_businesstype_2=0", "38:fld_share_2=100",
         "38:fld_grossincome_2=900", "38:fld_ws_netincome_2.fld_ws_9946=-300"},
        "fld_135,fld_162,fld_126,fld_160,38:fld_netincome_1,38:fld_accountmethod_1");
    ASSERT_FALSE(v.empty());
    EXPECT_DOUBLE_EQ(v.at("38:fld_netincome_1"), 1200.0);
    EXPECT_DOUBLE_EQ(v.at("fld_135"), 1200.0);
    EXPECT_DOUBLE_EQ(v.at("fld_162"), 4000.0);
    EXPECT_DOUBLE_EQ(v.at("fld_126"), -300.0);
    EXPECT_DOUBLE_EQ(v.at("fld_160"), 900.0);
    EXPECT_DOUBLE_EQ(v.at("38:fld_accountmethod_1"), 1.0);
}

// Added to a return by hand, the partnership is calculated once: its net income and the
// return's line already show the worksheet's new result; the supporting amounts and counts
// reach the return; rental statements add to the partnership's rental total.
TEST_F(InvestmentForms, OneCalculationShowsTheWorksheetsResultOnTheReturn)
{
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14);
    IndividualTaxData& p = person(*data);
    auto* t = addForm<CTaxData_T5013>(p, 38);
    ASSERT_NE(t, nullptr);
    T5013Entry& e = t->entry(0);
    e.businesstype = CTaxData_T5013::Business;
    e.share = 50.0;
    e.ws.fld_ws_9946 = 1000.0;
    e.ws.fld_ws_9951 = 200.0;
    e.ws.fld_ws_6765 = 70.0;
    e.ws.fld_ws_5354 = 15.0;
    p.CalculateStage(false, 0, 1, false);
    const TaxData_T1New& t1 = *p.GetT1();
    EXPECT_DOUBLE_EQ(e.netincome.value, 1200.0);
    EXPECT_DOUBLE_EQ(t1.fld_135.value, 1200.0);
    EXPECT_EQ(t1.m_nBusinessCount, 1);
    EXPECT_DOUBLE_EQ(t1.m_dT5013PartnershipIncome, 1200.0);
    EXPECT_DOUBLE_EQ(t1.m_dSupport67650Total, 70.0);
    EXPECT_DOUBLE_EQ(t1.m_dLPLossCarryForward, 15.0);
    EXPECT_TRUE(p.HaveBusinessIncome());
    EXPECT_FALSE(p.HaveRentalIncome());
}

// Each filled entry is one statement block after the person's statements; the count includes it.
TEST_F(InvestmentForms, FilledEntriesAreFiledAsStatementBlocks)
{
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14);
    IndividualTaxData& p = person(*data);
    auto* t = addForm<CTaxData_T5013>(p, 38);
    ASSERT_NE(t, nullptr);
    t->entry(0).businesstype = CTaxData_T5013::Fishing;
    t->entry(0).share = 40.0;
    t->entry(0).name = "Sea Hawk";
    t->entry(0).address = "1 Wharf Rd";
    t->entry(0).postcode = "B0J 1A0";
    t->entry(2).businesstype = CTaxData_T5013::Rental;
    t->entry(2).share = 100.0;
    t->entry(2).name = "Dock Lofts";
    t->entry(3).businesstype = CTaxData_T5013::Business;  // no share: no block
    t->entry(3).name = "Idle";
    data->Calculate(-1, nullptr);
    EXPECT_EQ(p.GetCountOfSFDForms(), 2);
    NetfileGenObjParamStru param;
    CString text;
    param.recordText = &text;
    EXPECT_EQ(p.WriteStatementBlocks(1, param), 2);
    param.recordText = nullptr;
    const QString xml = text;
    EXPECT_TRUE(xml.startsWith("<t1:SelectedFinancialDataRecordCount>02</t1:SelectedFinancialDataRecordCount>"
                               "<sfd:SelectedFinancialData><sfd:FishingActivityData>"));
    EXPECT_TRUE(xml.contains("<sfd:BoatName>Sea Hawk</sfd:BoatName>"));
    EXPECT_FALSE(xml.contains("sfd:BusinessAddress"));
    EXPECT_TRUE(xml.contains("<sfd:BusinessOwnershipPercent>4000</sfd:BusinessOwnershipPercent>"));
    EXPECT_TRUE(xml.endsWith("</sfd:RealEstateRentalData></sfd:SelectedFinancialData>"));
    EXPECT_EQ(xml.count("<sfd:SelectedFinancialData>"), 2);
    EXPECT_FALSE(xml.contains("Idle"));
    // The kinds of income the person has come from the partnership's entries too.
    EXPECT_TRUE(p.HaveFishIncome());
    EXPECT_TRUE(p.HaveRentalIncome());
    EXPECT_FALSE(p.HaveBusinessIncome());
}

// A Schedule 3 row of 1000 proceeds against a cost of 6000: 19900 = -5000 x 50 % = -2500, so R is
// 2500. The loss carryback request takes the return's identification and amounts at stage 5.
TEST_F(InvestmentForms, TheLossCarrybackTakesTheNetCapitalLossOfSchedule3)
{
    const auto v = madeAndCalculated(
        path(QStringLiteral("carryback.r25")),
        {"4:fld_132_disposition_1=1000", "4:fld_132_costbase_1=6000", "fld_ws_101=20000", "39:fld_66360=3000"},
        "4:fld_19900,39:fld_CapLossAvail,39:fld_66360,39:fld_income_1,39:fld_TotalInc");
    ASSERT_FALSE(v.empty());
    EXPECT_DOUBLE_EQ(v.at("4:fld_19900"), -2500.0);
    EXPECT_DOUBLE_EQ(v.at("39:fld_CapLossAvail"), 2500.0);
    EXPECT_DOUBLE_EQ(v.at("39:fld_66360"), 2500.0);  // lowered to R
    EXPECT_DOUBLE_EQ(v.at("39:fld_income_1"), 20000.0);
    EXPECT_DOUBLE_EQ(v.at("39:fld_TotalInc"), 20000.0);

    std::unique_ptr<ReturnFileData> data;
    ASSERT_EQ(open(path(QStringLiteral("carryback.r25")), data), 0);
    data->Calculate(-1, nullptr);
    auto* t1a = qobject_cast<TaxData_T1ANew*>(person(*data).GetTaxForm(39, 0, false));
    ASSERT_NE(t1a, nullptr);
    EXPECT_EQ(t1a->fld_fullname.value, "Ada Quill");
    EXPECT_EQ(t1a->fld_FirstName.value, "Ada");
    // The summary shows the amounts applied and the day of the calculation.
    TaxData_T1KSNew* summary = person(*data).GetSummary();
    ASSERT_NE(summary, nullptr);
    EXPECT_DOUBLE_EQ(FormFieldsByName::number(summary, "fld_6636"), 2500.0);
    EXPECT_EQ(summary->fld_6655.value, QDate(2026, 3, 2));
}

TEST_F(InvestmentForms, AGainOnScheduleThreeLeavesNothingToCarryBack)
{
    const auto v = madeAndCalculated(path(QStringLiteral("gain.r25")),
                                     {"4:fld_132_disposition_1=1020", "4:fld_132_costbase_1=1000", "39:fld_66360=5"},
                                     "4:fld_19900,39:fld_CapLossAvail,39:fld_66360");
    ASSERT_FALSE(v.empty());
    EXPECT_DOUBLE_EQ(v.at("4:fld_19900"), 10.0);
    EXPECT_DOUBLE_EQ(v.at("39:fld_CapLossAvail"), 0.0);
    EXPECT_DOUBLE_EQ(v.at("39:fld_66360"), 0.0);
}

// The forms survive a save and a new opening; a record cut short refuses the file.
TEST_F(InvestmentForms, SavedFormsComeBackAndADamagedRecordRefusesTheFile)
{
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14);
    IndividualTaxData& p = person(*data);
    auto* t = addForm<CTaxData_T5013>(p, 38);
    ASSERT_NE(t, nullptr);
    t->entry(1).name = "Harbour Partners";
    t->entry(1).ws.fld_ws_6810 = 45.0;
    auto* ws = addForm<TaxData_WS_D1>(p, 210);
    ASSERT_NE(ws, nullptr);
    ws->fld_OtherElgDiv = 500.0;
    ASSERT_EQ(data->SaveFile(path("forms.r25"), formkit::kEditionCode), 0);
    std::unique_ptr<ReturnFileData> again;
    ASSERT_EQ(open(path("forms.r25"), again), 0);
    IndividualTaxData& q = person(*again);
    auto* t2 = qobject_cast<CTaxData_T5013*>(q.GetTaxForm(38, 0, false));
    auto* ws2 = qobject_cast<TaxData_WS_D1*>(q.GetTaxForm(210, 0, false));
    ASSERT_NE(t2, nullptr);
    ASSERT_NE(ws2, nullptr);
    EXPECT_EQ(t2->entry(1).name.value, "Harbour Partners");
    EXPECT_DOUBLE_EQ(t2->entry(1).ws.fld_ws_6810.value, 45.0);
    EXPECT_DOUBLE_EQ(ws2->fld_OtherElgDiv.value, 500.0);

    QByteArray bytes = bytesOf(path("forms.r25"));
    const int at = bytes.indexOf("fld_ws_netincome_3");
    ASSERT_GT(at, 0);
    ASSERT_TRUE(writeBytes(path("cut.r25"), bytes.left(at + 4)));
    TestMessages::clear();
    std::unique_ptr<ReturnFileData> refused;
    EXPECT_NE(open(path("cut.r25"), refused), 0);
    EXPECT_TRUE(sawMessage(kDamaged));
}

// The return's filing records carry the worksheet's interest breakdown and the carryback
// amounts: bank interest 100 from a T5 plus 50 without a slip (line 12100 150); 2000 of
// non-capital loss applied to 2024, filed as entered.
TEST_F(InvestmentForms, TheReturnFilesTheWorksheetAndCarrybackRecords)
{
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14);
    IndividualTaxData& p = person(*data);
    CTaxData_Form* t5 = addSlip(*data, 8);
    ASSERT_NE(t5, nullptr);
    set(t5, "box_percent", 100.0);
    set(t5, "box_9909", 100.0);
    data->Calculate(-1, nullptr);
    auto* ws = qobject_cast<TaxData_WS_D1*>(p.GetTaxForm(210, 0, false));
    ASSERT_NE(ws, nullptr);
    ws->fld_ws_interest_2.fld_ws_9909_2 = 50.0;
    auto* t1a = addForm<TaxData_T1ANew>(p, 39);
    ASSERT_NE(t1a, nullptr);
    t1a->fld_6627 = 2000.0;
    data->Calculate(-1, nullptr);
    filingtest::Records r;
    p.GenerateNetfileRecords(1, r.param);
    EXPECT_EQ(r.value(9909), "150");
    EXPECT_EQ(r.value(66270), "2000");
    EXPECT_EQ(r.occurrences(9909), 1);
    EXPECT_EQ(r.value(12100), "150");
}

// The person's self-employment: a partnership summary counts with an entry other than a rental
// one, and adds its positive net incomes (1000, not the loss of 400) to the self-employed net
// income that Schedule 6 takes.
TEST_F(InvestmentForms, PartnershipsCountAsSelfEmployment)
{
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14);
    IndividualTaxData& p = person(*data);
    auto* t = addForm<CTaxData_T5013>(p, 38);
    ASSERT_NE(t, nullptr);
    t->entry(0).businesstype = CTaxData_T5013::Rental;
    t->entry(0).share = 100.0;
    t->entry(0).name = "Dock Lofts";
    t->entry(0).ws.fld_ws_9946 = 1000.0;
    data->Calculate(-1, nullptr);
    EXPECT_FALSE(p.HasSelfEmploymentForms());
    EXPECT_DOUBLE_EQ(p.GetSelfEmployedNetIncome(), 1000.0);
    t->entry(1).businesstype = CTaxData_T5013::Professional;
    t->entry(1).share = 20.0;
    t->entry(1).name = "Tax Partners";
    t->entry(1).ws.fld_ws_9946 = -400.0;
    data->Calculate(-1, nullptr);
    EXPECT_TRUE(p.HasSelfEmploymentForms());
    EXPECT_DOUBLE_EQ(p.GetSelfEmployedNetIncome(), 1000.0);
}

// The self-employed net income that Schedule 6 and the workers benefit take: each statement's
// net result when it is positive (a loss counts 0), and for a business statement reconciled on
// T1139 its line 5k. Profits of 3,000 and (reconciled) 800, a loss of 1,200: 3,000 + 800 = 3,800.
TEST_F(InvestmentForms, SelfEmployedNetIncomeLeavesLossesOutAndTakesTheReconciledLine)
{
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14);
    IndividualTaxData& p = person(*data);
    auto* profit = addForm<TaxData_T2125_New>(p, 125);
    auto* loss = addForm<TaxData_T2125_New>(p, 125);
    auto* reconciled = addForm<TaxData_T2125_New>(p, 125);
    ASSERT_TRUE(profit && loss && reconciled);
    profit->fld_9946 = 3000.0;
    loss->fld_9946 = -1200.0;
    reconciled->fld_9946 = 5000.0;
    reconciled->fld_bT1139 = true;
    reconciled->fld_5_k = 800.0;
    EXPECT_DOUBLE_EQ(p.GetSelfEmployedNetIncome(), 3800.0);
}
