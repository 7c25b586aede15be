// The return-level filing records that no single form writes.
#include "CTaxData_RC71.h"
#include "NetfileTestSupport.h"
#include "NetfileWriters.h"
#include "TaxData_T2125_New.h"

using namespace filingtest;

TEST_F(DocumentTest, FilingRecordsWalkEveryFormThenAddTheReturnLevelRecords)
{
    auto data = deemedResident();
    IndividualTaxData& person = *data->GetCurrentTaxData();
    t1Of(*data).fld_127 = 800.0;
    Records r;
    person.GenerateNetfileRecords(1, r.param);
    // The T1's own records (its residency answer 3 is filed as 4) and the return's.
    EXPECT_EQ(r.value(17700), "4");
    EXPECT_EQ(r.value(12700), "800");
    EXPECT_EQ(r.occurrences(12700), 1);
    EXPECT_EQ(r.value(49000), "1");
    // Every record is a well-formed element.
    TiXmlDocument doc;
    EXPECT_TRUE(parseXmlDocument(doc, ("<r>" + r.text + "</r>").toStdStringUTF8()));
}

TEST_F(DocumentTest, FilingRecordsNeverWriteASecond12700)
{
    auto data = deemedResident();
    t1Of(*data).fld_127 = 800.0;
    Records r;
    // A form (Schedule 3, say) wrote 12700 already.
    NETFILE_DOLLAR_VALUE_Func(12700, 500.0, r.param);
    data->GetCurrentTaxData()->AddReturnLevelRecords(1, r.param);
    EXPECT_EQ(r.value(12700), "500");
    EXPECT_EQ(r.occurrences(12700), 1);
}

TEST_F(DocumentTest, FilingRecordsNoIncomeAtAll)
{
    struct Case {
        const char* what;
        double totalIncome;
        bool with10100;
        bool expect9915;
    };
    const Case cases[] = {
        // 0.005 is below the 0.009 that makes an amount present: no income.
        {"total income of half a cent", 0.005, false, true},
        {"total income 0 but employment filed", 0.0, true, false},
        {"total income 0.009 counts", 0.009, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto data = deemedResident();
        t1Of(*data).fld_150 = c.totalIncome;
        Records r;
        if (c.with10100)
            NETFILE_DOLLAR_VALUE_Func(10100, 0.0, r.param);
        data->GetCurrentTaxData()->AddReturnLevelRecords(1, r.param);
        EXPECT_EQ(r.has(9915), c.expect9915);
        if (c.expect9915) {
            EXPECT_EQ(r.value(9915), "1");
        }
    }
}

TEST_F(DocumentTest, FilingRecordsFarmLossRestrictedUnderSection31)
{
    struct Case {
        const char* what;
        double loss;
        bool section31;
        const char* expected;
    };
    const Case cases[] = {
        // -1234.99 truncated toward zero is -1234, negated 1234.
        {"a loss with the section 31 box", -1234.99, true, "1234"},
        {"no section 31 box", -1234.99, false, "<none>"},
        {"no loss", 0.0, true, "<none>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto data = deemedResident();
        IndividualTaxData& person = *data->GetCurrentTaxData();
        person.AdoptFormEntry(21, new FormDouble(21));  // a farming statement
        TaxData_T1New& t1 = t1Of(*data);
        t1.fld_ws141_farmincome_section31 = c.section31;
        t1.m_dActualFarmingLoss = c.loss;
        t1.fld_141 = c.loss;
        Records r;
        person.GenerateNetfileRecords(1, r.param);
        EXPECT_EQ(r.value(54950), c.expected);
        // The farming pair: gross 0 and a net of 0 filed as 1, or the loss in whole dollars.
        EXPECT_EQ(r.value(14099), "0");
        EXPECT_EQ(r.value(14100), c.loss < 0 ? "-1235" : "1");
    }
}

TEST_F(DocumentTest, FilingRecordsFeeIndicator)
{
    struct Case {
        const char* what;
        bool rc71;
        int feeAnswer;
        unsigned char mode;
        const char* expected;
    };
    const Case cases[] = {
        {"a discounted refund", true, 1, 1, "3"},
        {"a discounted refund whatever the answer", true, 0, 1, "3"},
        {"no fee charged (the answer No)", false, 1, 1, "2"},
        {"a fee charged", false, 0, 1, "1"},
        {"not in this mode", false, 0, 1 | 2, "<none>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto data = deemedResident();
        IndividualTaxData& person = *data->GetCurrentTaxData();
        if (c.rc71) {
            ASSERT_NE(person.GetTaxForm(53, 0, true), nullptr);
        }
        t1Of(*data).fld_490 = c.feeAnswer;
        Records r(c.mode);
        person.GenerateNetfileRecords(c.mode, r.param);
        EXPECT_EQ(r.value(49000), c.expected);
    }
}

TEST_F(DocumentTest, FilingRecordsLeaveOutWhatTheMinimumTaxAndInvestmentLossFormsWrite)
{
    auto data = deemedResident();
    IndividualTaxData& person = *data->GetCurrentTaxData();
    Records without;
    person.AddReturnLevelRecords(1, without.param);
    for (int code : {67830, 67820, 67860, 67840, 67910, 68080, 68100, 68110, 67650})
        EXPECT_TRUE(without.has(code)) << code;

    ASSERT_NE(person.GetTaxForm(31, 0, true), nullptr);  // T691
    ASSERT_NE(person.GetTaxForm(32, 0, true), nullptr);  // T936
    ASSERT_NE(person.GetTaxForm(55, 0, true), nullptr);  // T5004
    Records with;
    person.AddReturnLevelRecords(1, with.param);
    for (int code : {67830, 67820, 67860, 67840, 67910, 68080, 68100, 68110, 67650})
        EXPECT_FALSE(with.has(code)) << code;
}

TEST_F(DocumentTest, FilingRecordsSecurityOptionsAndSupportingAmounts)
{
    auto data = deemedResident();
    TaxData_T1New& t1 = t1Of(*data);
    t1.m_dFiling67910Slips = 1200.4;
    t1.m_dFiling67910T1212 = 300.2;
    t1.m_dSupport68080Total = 99.5;
    t1.fld_221 = 1.0;  // carrying charges of at least a dollar: zero amounts go as 1
    Records r;
    data->GetCurrentTaxData()->AddReturnLevelRecords(1, r.param);
    // 1200.4 + 300.2 = 1500.6, to whole dollars 1501.
    EXPECT_EQ(r.value(67910), "1501");
    EXPECT_EQ(r.value(68080), "100");
    EXPECT_EQ(r.value(67924), "1");
    EXPECT_EQ(r.value(67820), "1");
    EXPECT_EQ(r.value(67840), "1");
    EXPECT_FALSE(r.has(67926));
}

TEST_F(DocumentTest, FilingRecordsTheForeignTaxCreditFormsCountTheirCopies)
{
    auto data = deemedResident();
    IndividualTaxData& person = *data->GetCurrentTaxData();
    ASSERT_NE(person.NewFormEntry(35, 0, true, 0, true), nullptr);
    ASSERT_NE(person.NewFormEntry(35, 0, true, 0, true), nullptr);
    Records r;
    person.GenerateNetfileRecords(1, r.param);
    EXPECT_EQ(r.param.t2209Index, 2);
}

TEST_F(DocumentTest, FilingRecordsSpouseIndicators)
{
    struct Case {
        const char* what;
        int marital;
        bool spouseSelfEmployed;
        bool expect55220;
    };
    const Case cases[] = {
        // The T1 files line 30300 (as 0) whatever it holds, one of the codes that ask for 55220.
        {"single", 5, false, true},
        {"single, spouse self-employed box", 5, true, true},
        {"married", 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto data = deemedResident();
        TaxData_T1New& t1 = t1Of(*data);
        t1.fld_nMaritalStatus = c.marital;
        t1.fld_bSpouseSelfEmp = c.spouseSelfEmployed;
        Records r;
        data->GetCurrentTaxData()->GenerateNetfileRecords(1, r.param);
        EXPECT_EQ(r.has(55220), c.expect55220);
        EXPECT_LE(r.occurrences(55220), 1);
    }
}

TEST_F(DocumentTest, FilingRecordsGrossAndNetOfBusinessAndProfessionalStatements)
{
    struct Case {
        const char* what;
        int type;
        int part;
        int grossCode;
        int netCode;
    };
    const Case cases[] = {
        {"business", 125, 0, 13499, 13500},
        {"profession", 125, 1, 13699, 13700},
        {"commission", 131, 0, 13899, 13900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto data = deemedResident();
        IndividualTaxData& person = *data->GetCurrentTaxData();
        TaxFormEntry* e = person.NewFormEntry(c.type, 0, true, 0, true);
        ASSERT_NE(e, nullptr);
        auto* statement = qobject_cast<TaxData_T2125_New*>(e->pForm);
        ASSERT_NE(statement, nullptr);
        statement->fld_IsBusiOrProf = c.part;
        Records r;
        person.AddReturnLevelRecords(1, r.param);
        // Nothing calculated: gross 0, and a net of 0 is filed as 1.
        EXPECT_EQ(r.value(c.grossCode), "0");
        EXPECT_EQ(r.value(c.netCode), "1");
        for (int other : {13499, 13699, 13899}) {
            if (other != c.grossCode) {
                EXPECT_FALSE(r.has(other)) << other;
            }
        }
    }
}
