// Capital gains in a return: Schedule 3, T1170 and T2017 made by the fixture tool or added to
// a return, calculated by the driver into line 12700, the mortgage foreclosure amount and the
// summary, saved and opened again with their extra share rows; a damaged Schedule 3 record.
#include "DocumentTestSupport.h"
#include "NetfileTestSupport.h"
#include "TaxData_Sch3.h"
#include "TaxData_T1170.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"
#include "TaxData_T2017New.h"
#include <QDate>
#include <QStringList>
#include <map>

namespace {

const char kDamaged[] = "The file being opened may be damaged, please verify the data after opening.";

class CapitalGains : public DocumentTest {
protected:
    static IndividualTaxData& person(ReturnFileData& data) { return *data.GetTaxDataByIndex(ReturnFileData::kPerson1); }
};

} // namespace

// Made by the tool as a user's return: a section 132 row 10 000 / 6 000 / 100 at 100 % and a
// T2017 line 26 reserve of 2 000 (line 31 2 000); no slips:
//   13199 10 000; 13200 10 000 - 6 100 = 3 900; 19100 3 900; 19700 3 900 + 2 000 = 5 900;
//   19900 5 900 x 50 % = 2 950, which is line 12700.
// Opened, given three extra rows, saved and opened again: the rows come back in order.
TEST_F(CapitalGains, ScheduleThreeMadeByTheToolReachesLine12700AndKeepsItsRows)
{
    const QString file = path(QStringLiteral("gains.r25"));
    const auto v = madeAndCalculated(
        file,
        {"4:fld_132_disposition_1=10000", "4:fld_132_costbase_1=6000", "4:fld_132_expenses_1=100",
         "37:fld_66960=2000"},
        "fld_127,4:fld_13199,4:fld_13200,4:fld_19100,4:fld_19700,4:fld_19900,37:fld_67060");
    ASSERT_FALSE(v.empty());
    EXPECT_EQ(v.at("37:fld_67060"), 2000.0);
    EXPECT_EQ(v.at("4:fld_13199"), 10000.0);
    EXPECT_EQ(v.at("4:fld_13200"), 3900.0);
    EXPECT_EQ(v.at("4:fld_19100"), 3900.0);
    EXPECT_EQ(v.at("4:fld_19700"), 5900.0);
    EXPECT_EQ(v.at("4:fld_19900"), 2950.0);
    EXPECT_EQ(v.at("fld_127"), 2950.0);

    std::unique_ptr<ReturnFileData> data;
    ASSERT_EQ(open(file, data), 0);
    auto* sch3 = qobject_cast<TaxData_Sch3*>(person(*data).GetTaxForm(4, 0, false));
    ASSERT_NE(sch3, nullptr);
    sch3->fld_ws_moreentry_num = 3;
    sch3->AllocateMoreEquityEntries(3);
    const char* names[] = {"Alder Mills", "Birch Power", "Cedar Foods"};
    for (int i = 0; i < 3; ++i) {
        sch3->extraRow(i).fld_name = names[i];
        sch3->extraRow(i).fld_disposition = 100.0 * (i + 1);
    }
    data->Calculate(-1, nullptr);
    // 10 000 + 100 + 200 + 300 of proceeds; 3 900 + 600 of gains.
    EXPECT_DOUBLE_EQ(sch3->fld_13199.value, 10600.0);
    EXPECT_DOUBLE_EQ(sch3->fld_13200.value, 4500.0);
    const QString again = path(QStringLiteral("again.r25"));
    ASSERT_EQ(data->SaveFile(again, formkit::kEditionCode), 0);

    std::unique_ptr<ReturnFileData> reread;
    ASSERT_EQ(open(again, reread), 0);
    auto* back = qobject_cast<TaxData_Sch3*>(person(*reread).GetTaxForm(4, 0, false));
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->extraRowCount(), 3);
    EXPECT_EQ(back->fld_ws_moreentry_num.value, 3.0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(back->extraRow(i).fld_name.value, names[i]);
        EXPECT_EQ(back->extraRow(i).fld_disposition.value, 100.0 * (i + 1));
    }
    reread->Calculate(-1, nullptr);
    // (10 600 - 6 100 + 2 000) x 50 % = 3 250
    EXPECT_DOUBLE_EQ(person(*reread).GetT1()->fld_127.value, 3250.0);
    // The summary takes the schedule's totals.
    TaxData_T1KSNew* summary = person(*reread).GetSummary();
    ASSERT_NE(summary, nullptr);
    EXPECT_DOUBLE_EQ(dynamic_cast<CFloatField*>(summary->findField("fld_131"))->value, 10600.0);
    EXPECT_DOUBLE_EQ(dynamic_cast<CFloatField*>(summary->findField("fld_132"))->value, 4500.0);
}

// A T1170 share row 1 000 / 400 / 100 with 500 eligible: gain 500, column 7 250, column 8 250.
// Schedule 3 takes 1 000 of proceeds (the column-8 total counts) and 250 of gain:
// 19900 = 250 x 50 % = 125 = line 12700; the T1 keeps the column-8 total 250.
TEST_F(CapitalGains, AGiftOfSharesReachesScheduleThree)
{
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14);
    IndividualTaxData& p = person(*data);
    auto* sch3 = addForm<TaxData_Sch3>(p, 4);
    auto* t1170 = addForm<TaxData_T1170>(p, 113);
    ASSERT_NE(sch3, nullptr);
    ASSERT_NE(t1170, nullptr);
    auto& row = *t1170->section(TaxData_T1170::Shares).rows[0];
    row.disposition = 1000;
    row.costbase = 400;
    row.outlays = 100;
    row.eligibleamt = 500;
    data->Calculate(-1, nullptr);
    EXPECT_EQ(row.gain.value, 500.0);
    EXPECT_EQ(row.col7.value, 250.0);
    EXPECT_EQ(row.col8.value, 250.0);
    EXPECT_EQ(sch3->fld_F68220T1170.value, 1000.0);
    EXPECT_EQ(sch3->fld_13200_fromT1170.value, 250.0);
    EXPECT_EQ(sch3->fld_13199.value, 1000.0);
    EXPECT_EQ(sch3->fld_13200.value, 250.0);
    EXPECT_EQ(sch3->m_dT1170F68230, 250.0);
    EXPECT_EQ(p.GetT1()->m_dT1170Col8Total, 250.0);
    EXPECT_EQ(p.GetT1()->fld_127.value, 125.0);
    // Removed, the gift leaves Schedule 3 at the next calculation.
    p.DeleteForm(t1170, true, false);
    data->Calculate(-1, nullptr);
    EXPECT_EQ(sch3->fld_13199.value, 0.0);
    EXPECT_EQ(p.GetT1()->m_dT1170Col8Total, 0.0);
}

// T2017 alone: a reserve of 4 000 (line 30) adds Schedule 3, which takes it on line 19200 from
// the next pass (19900 2 000 = line 12700); one of -500 (line 21) gives 19900 -250, which
// reaches line 12700 only for a deceased person. An empty T2017 adds nothing.
TEST_F(CapitalGains, ReservesAddScheduleThreeAndReachLine12700)
{
    struct Case {
        const char* field;
        double amount;
        bool deceased;
        double line19900;
        double line12700;
    };
    const Case cases[] = {{"fld_67030", 4000, false, 2000, 2000},
                          {"fld_66935", 500, false, -250, 0},
                          {"fld_66935", 500, true, -250, -250}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + (c.deceased ? " deceased" : ""));
        std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14);
        IndividualTaxData& p = person(*data);
        if (c.deceased)
            p.GetT1()->fld_DOD = QDate(2025, 6, 1);
        auto* t2017 = addForm<TaxData_T2017New>(p, 37);
        ASSERT_NE(t2017, nullptr);
        dynamic_cast<CFloatField*>(t2017->findField(c.field))->value = c.amount;
        ASSERT_FALSE(p.HasForm(4));
        data->Calculate(-1, nullptr);
        auto* sch3 = qobject_cast<TaxData_Sch3*>(p.GetTaxForm(4, 0, false));
        ASSERT_NE(sch3, nullptr);
        data->Calculate(-1, nullptr);
        EXPECT_EQ(sch3->fld_19900.value, c.line19900);
        EXPECT_EQ(p.GetT1()->fld_127.value, c.line12700);
    }
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14);
    addForm<TaxData_T2017New>(person(*data), 37);
    data->Calculate(-1, nullptr);
    EXPECT_FALSE(person(*data).HasForm(4));
}

// Gains of 10 000 on line 12400 (qualified farm property foreclosed) and a loss of 4 000 on
// line 15500: the taxable half of the gain, 5 000, is kept out of net income for credits.
TEST_F(CapitalGains, TheReturnKeepsTheMortgageForeclosureAmount)
{
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14);
    IndividualTaxData& p = person(*data);
    auto* sch3 = addForm<TaxData_Sch3>(p, 4);
    sch3->section(TaxData_Sch3::S124).rows[0]->disposition = 10000;
    sch3->section(TaxData_Sch3::S155).rows[0]->costbase = 4000;
    data->Calculate(-1, nullptr);
    // 19100 = 10 000 - 4 000 = 6 000; 19900 3 000; the mortgage amount 5 000 is limited to 3 000.
    EXPECT_EQ(sch3->fld_19900.value, 3000.0);
    EXPECT_EQ(p.GetT1()->m_dForeclosureGains, 3000.0);
    sch3->section(TaxData_Sch3::S132).rows[0]->disposition = 10000;
    data->Calculate(-1, nullptr);
    // 19900 8 000: the whole 5 000.
    EXPECT_EQ(p.GetT1()->m_dForeclosureGains, 5000.0);
}

// A Schedule 3 record claiming 2 147 483 647 extra rows refuses the file with the return
// file's message, without a large allocation.
TEST_F(CapitalGains, ADamagedScheduleThreeRecordRefusesTheFile)
{
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14);
    auto* sch3 = addForm<TaxData_Sch3>(person(*data), 4);
    sch3->AllocateMoreEquityEntries(2);
    ASSERT_EQ(data->SaveFile(path("rows.r25"), formkit::kEditionCode), 0);
    QByteArray bytes = bytesOf(path("rows.r25"));
    // The count's record: its name, the whole-number kind and the value 2.
    const QByteArray name("fld_moreentry_num");
    const int at = bytes.indexOf(name);
    ASSERT_GT(at, 0);
    const int value = at + name.size() + 1;
    ASSERT_EQ(bytes.mid(value - 1, 5), QByteArray::fromHex("0202000000"));
    bytes.replace(value, 4, QByteArray::fromHex("ffffff7f"));
    ASSERT_TRUE(writeBytes(path("damaged.r25"), bytes));
    TestMessages::clear();
    std::unique_ptr<ReturnFileData> read;
    EXPECT_EQ(open(path("damaged.r25"), read), ReturnFileData::kDamagedOrNewer);
    EXPECT_TRUE(sawMessage(kDamaged));
    // Nothing of the rows was kept.
    if (read)
        if (auto* half = qobject_cast<TaxData_Sch3*>(person(*read).GetTaxForm(4, 0, false))) {
            EXPECT_EQ(half->extraRowCount(), 0);
            EXPECT_EQ(half->fld_moreentry_num.value, 0);
        }
}

// A Schedule 3 shared between spouses: the edit of one reaches the other before the
// calculation, each keeping its own claim. A row 10 000 / 6 000 with an extra row 1 000 / 500,
// claimed 40 % and 60 %: gains (4 000 + 500) x 40 % = 1 800 and x 60 % = 2 700; line 12700
// 900 and 1 350.
TEST_F(CapitalGains, ASharedScheduleReachesTheSpouseWithItsOwnClaim)
{
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14, PROV_NR14);
    IndividualTaxData* p1 = data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    IndividualTaxData* p2 = data->GetTaxDataByIndex(ReturnFileData::kPerson2);
    TaxFormEntry* mine = p1->NewFormEntry(4, 0, true, 0, true);
    TaxFormEntry* twin = p2->NewFormEntry(4, 0, true, 0, true);
    ASSERT_TRUE(mine && twin);
    mine->nShareId = twin->nInstance;
    auto* edited = qobject_cast<TaxData_Sch3*>(mine->pForm);
    auto* spouses = qobject_cast<TaxData_Sch3*>(twin->pForm);
    edited->fld_132_percent = 40;
    spouses->fld_132_percent = 60;
    edited->section(TaxData_Sch3::S132).rows[0]->disposition = 10000;
    edited->section(TaxData_Sch3::S132).rows[0]->costbase = 6000;
    edited->AllocateMoreEquityEntries(1);
    edited->extraRow(0).fld_disposition = 1000;
    edited->extraRow(0).fld_costbase = 500;

    data->Calculate(0, edited);
    ASSERT_EQ(spouses->extraRowCount(), 1);
    EXPECT_EQ(spouses->fld_132_percent.value, 60.0);
    EXPECT_DOUBLE_EQ(edited->fld_13200.value, 1800.0);
    EXPECT_DOUBLE_EQ(spouses->fld_13200.value, 2700.0);
    EXPECT_DOUBLE_EQ(p1->GetT1()->fld_127.value, 900.0);
    EXPECT_DOUBLE_EQ(p2->GetT1()->fld_127.value, 1350.0);
}

// A business investment loss of 5 000 (line 21699) of which 1 000 is reported on Schedule 3
// line 17800: line 21700 = (5 000 - 1 000) x 50 % = 2 000; Schedule 3 line 19100 = -1 000,
// 19900 -500, and line 12700 stays 0.
TEST_F(CapitalGains, TheCapitalLossOfLine17800ReducesTheBusinessInvestmentLoss)
{
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14);
    IndividualTaxData& p = person(*data);
    auto* sch3 = addForm<TaxData_Sch3>(p, 4);
    ASSERT_NE(sch3, nullptr);
    sch3->fld_17800 = 1000;
    TaxData_T1New& t1 = *p.GetT1();
    t1.fld_21699 = 5000;
    data->Calculate(-1, nullptr);
    EXPECT_EQ(t1.fld_ws_217.fld_ws_217_reduction2.value, 1000.0);
    EXPECT_EQ(t1.fld_21700.value, 2000.0);
    EXPECT_EQ(sch3->fld_19100.value, -1000.0);
    EXPECT_EQ(sch3->fld_19900.value, -500.0);
    EXPECT_EQ(t1.fld_127.value, 0.0);
}

// Made by the tool: a T1170 bond row 2 000 / 1 200 with 800 eligible and a Schedule 3:
// gain 800, column 7 800 x 800 / 2 000 = 320, column 8 480; Schedule 3 line 15199 2 000 and
// 15300 480; 19900 240 = line 12700. Saved and opened again, the same.
TEST_F(CapitalGains, AGiftOfBondsMadeByTheToolReachesLine12700)
{
    const QString file = path(QStringLiteral("bonds.r25"));
    const auto v = madeAndCalculated(
        file,
        {"113:fld_bond_disposition_1=2000", "113:fld_bond_costbase_1=1200", "113:fld_bond_eligibleamt_1=800",
         "4:fld_179=3"},
        "fld_127,113:fld_68250,113:fld_bond_col8_total,4:fld_15199,4:fld_15300,4:fld_19900");
    ASSERT_FALSE(v.empty());
    EXPECT_EQ(v.at("113:fld_68250"), 320.0);
    EXPECT_EQ(v.at("113:fld_bond_col8_total"), 480.0);
    EXPECT_EQ(v.at("4:fld_15199"), 2000.0);
    EXPECT_EQ(v.at("4:fld_15300"), 480.0);
    EXPECT_EQ(v.at("4:fld_19900"), 240.0);
    EXPECT_EQ(v.at("fld_127"), 240.0);

    std::unique_ptr<ReturnFileData> data;
    ASSERT_EQ(open(file, data), 0);
    data->Calculate(-1, nullptr);
    const QString again = path(QStringLiteral("bonds-again.r25"));
    ASSERT_EQ(data->SaveFile(again, formkit::kEditionCode), 0);
    std::unique_ptr<ReturnFileData> reread;
    ASSERT_EQ(open(again, reread), 0);
    reread->Calculate(-1, nullptr);
    EXPECT_DOUBLE_EQ(person(*reread).GetT1()->fld_127.value, 240.0);
    auto* gifts = qobject_cast<TaxData_T1170*>(person(*reread).GetTaxForm(113, 0, false));
    ASSERT_NE(gifts, nullptr);
    EXPECT_EQ(gifts->section(TaxData_T1170::Bonds).rows[0]->eligibleamt.value, 800.0);
}

// Filed with the return: the shares pair of Schedule 3 (10 000 and 3 900), its answers and
// line 12700 once, with the schedule's taxable gain 1 950 (the reserves aside).
TEST_F(CapitalGains, TheScheduleIsFiledWithTheReturn)
{
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14);
    IndividualTaxData& p = person(*data);
    auto* sch3 = addForm<TaxData_Sch3>(p, 4);
    sch3->section(TaxData_Sch3::S132).rows[0]->disposition = 10000;
    sch3->section(TaxData_Sch3::S132).rows[0]->costbase = 6000;
    sch3->section(TaxData_Sch3::S132).rows[0]->expenses = 100;
    sch3->fld_179 = 3;
    sch3->fld_17905 = 1;
    data->Calculate(-1, nullptr);
    filingtest::Records r;
    p.GenerateNetfileRecords(1, r.param);
    EXPECT_EQ(r.value(13199), "10000");
    EXPECT_EQ(r.value(13200), "3900");
    EXPECT_EQ(r.value(17905), "2");
    EXPECT_FALSE(r.has(17900));
    EXPECT_FALSE(r.has(10699));
    EXPECT_EQ(r.value(12700), "1950");
    EXPECT_EQ(r.occurrences(12700), 1);
}
