// The partnership income summary: its record against the field-list fixture and with older
// names, its calculation (shares, worksheets, totals by kind), its checks, and the statement
// block each filled entry writes for the filing.
#include "CTaxData_T5013.h"
#include "FieldRecordCodec.h"
#include "FormTestSupport.h"
#include "MyDataStream.h"
#include "NetfileGenObjParamStru.h"
#include <QBuffer>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

using formtest::FiledRecord;

// Entry i (0 to 3) made a named statement of a kind with a share.
void fill(T5013Entry& e, int kind, double share, const char* name = "Harbour Partners")
{
    e.businesstype = kind;
    e.share = share;
    e.name = name;
}

// What ConvertToNetfile writes for one entry, and the records it hands over.
struct Block {
    std::string xml;
    std::vector<FiledRecord> records;
};

Block block(CTaxData_T5013& t, int index)
{
    NetfileGenObjParamStru param;
    CString text;
    param.recordText = &text;
    EXPECT_EQ(t.ConvertToNetfile(1, index, param), 0);
    return {text.toStdStringUTF8(), formtest::parseFiledRecords(text)};
}

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

} // namespace

TEST(T5013Record, FieldsAndWorksheetsInTheOrderOfTheFixture)
{
    const formtest::NameFixture fx = formtest::readNameFixture("t5013_fields.txt", formtest::FixtureCheck::Strict);
    CTaxData_T5013 t;
    EXPECT_EQ(t.typeId(), 38);
    EXPECT_FALSE(t.IsShared());
    ASSERT_EQ(fx.fields.size(), 80u);
    ASSERT_EQ(fx.worksheets.size(), 5u);
    ASSERT_EQ(t.fields().size(), 80u);
    ASSERT_EQ(t.worksheets().size(), 5u);
    formtest::expectNamesInOrder(t, fx);
    // Each entry's worksheet follows its sixteen fields.
    EXPECT_EQ(&t.entry(0).ws, t.worksheets()[0]);
    EXPECT_EQ(t.fields()[15]->name(), "fld_netincome_1");
    EXPECT_EQ(t.fields()[16]->name(), "fld_name_2");
}

TEST(T5013Record, ReadsBackWhatItWroteAndRefusesDamagedRecords)
{
    auto make = [] { return std::unique_ptr<CTaxData_Form>(new CTaxData_T5013); };
    formtest::expectReadsBackWhatItWrote(make);
    formtest::expectDamagedRecordsRefused(make);
}

// A file of an older program kept the supporting amounts under the entry's own names; they load
// into the entry's worksheet.
TEST(T5013Record, OlderNamesLoadIntoTheEntrysWorksheet)
{
    QByteArray bytes;
    {
        QBuffer buf(&bytes);
        buf.open(QIODevice::WriteOnly);
        MyDataStream ar(&buf, MyDataStream::Storing);
        ar.writeInt32(0);  // no form fields
        ar.writeInt32(1);
        ar.writeString("fld_ws_netincome_2");
        ar.writeBlock([](MyDataStream& inner) {
            CFloatField net(0.0, 0), shelter(0.0, 0);
            net.setName("fld_ws_9946_2");
            shelter.setName("fld_ws_6765_2");
            net.value = 1500.0;
            shelter.value = 40.0;
            FieldRecordCodec::write({&net, &shelter}, formkit::kCurrentFileVersion, inner);
        });
    }
    CTaxData_T5013 t;
    ASSERT_TRUE(formtest::load(t, bytes));
    EXPECT_DOUBLE_EQ(t.entry(1).ws.fld_ws_9946.value, 1500.0);
    EXPECT_DOUBLE_EQ(t.entry(1).ws.fld_ws_6765.value, 40.0);
    EXPECT_DOUBLE_EQ(t.entry(0).ws.fld_ws_9946.value, 0.0);
}

TEST(T5013Record, TheBusinessNumberIsStoredFromItsOwnVersionOn)
{
    CTaxData_T5013 written;
    written.entry(0).name = "North Co";
    written.entry(0).GSTNumber = "123456789RT0001";
    CTaxData_T5013 older;
    ASSERT_TRUE(formtest::load(older, formtest::store(written, 65900), 65900));
    EXPECT_EQ(older.entry(0).name.value, "North Co");
    EXPECT_TRUE(older.entry(0).GSTNumber.value.IsEmpty());
    CTaxData_T5013 current;
    ASSERT_TRUE(formtest::load(current, formtest::store(written)));
    EXPECT_EQ(current.entry(0).GSTNumber.value, "123456789RT0001");
}

TEST(T5013Calc, SharesAreClampedToZeroToAHundred)
{
    CTaxData_T5013 t;
    t.entry(0).share = -5.0;
    t.entry(1).share = 120.0;
    t.entry(4).share = 120.0;  // the fifth entry is never touched
    t.Calculate01();
    EXPECT_DOUBLE_EQ(t.entry(0).share.value, 0.0);
    EXPECT_DOUBLE_EQ(t.entry(1).share.value, 100.0);
    EXPECT_DOUBLE_EQ(t.entry(4).share.value, 120.0);
}

// The worksheet is worked out before its result is taken: one calculation (the one after the
// worksheet dialog closes) already gives 1000 + 200 = 1200.
TEST(T5013Calc, OneCalculationTakesTheWorksheetsNewResult)
{
    CTaxData_T5013 t;
    fill(t.entry(0), CTaxData_T5013::Business, 50.0);
    t.entry(0).accountmethod = 0;
    t.entry(0).grossincome = 5000.0;
    t.entry(0).ws.fld_ws_9946 = 1000.0;
    t.entry(0).ws.fld_ws_9951 = 200.0;
    fill(t.entry(1), CTaxData_T5013::Commission, 50.0);
    t.entry(1).accountmethod = 0;
    t.Calculate01();
    EXPECT_DOUBLE_EQ(t.entry(0).ws.fld_ws_netinc.value, 1200.0);
    EXPECT_DOUBLE_EQ(t.entry(0).netincome.value, 1200.0);
    EXPECT_DOUBLE_EQ(t.m_dBusinessGross, 5000.0);
    EXPECT_DOUBLE_EQ(t.m_dBusinessNet, 1200.0);
    // A business entry keeps its books on the accrual method; a commission entry keeps its choice.
    EXPECT_EQ(t.entry(0).accountmethod.value, 1);
    EXPECT_EQ(t.entry(1).accountmethod.value, 0);
    // A net income typed over the worksheet's gives way to it.
    t.entry(0).netincome = 5.0;
    t.CalculateF9946();
    EXPECT_DOUBLE_EQ(t.entry(0).netincome.value, 1200.0);
}

TEST(T5013Calc, TotalsCountsAndPositiveNetIncome)
{
    CTaxData_T5013 t;
    // Net incomes 1000, -400, 0.005, 300 by their worksheets: positive ones 1000 + 300 = 1300.
    const double nets[] = {1000.0, -400.0, 0.005, 300.0};
    const int kinds[] = {CTaxData_T5013::Farming, CTaxData_T5013::AgriStabilityFarming, CTaxData_T5013::Rental,
                         CTaxData_T5013::Fishing};
    for (int i = 0; i < 4; ++i) {
        fill(t.entry(i), kinds[i], 50.0);
        t.entry(i).ws.fld_ws_9946 = nets[i];
        t.entry(i).grossincome = 100.0 * (i + 1);
    }
    // The rental entry has no share: its gross still counts in the rental total.
    t.entry(2).share = 0.0;
    t.entry(2).grossincome = 500.0;
    t.Calculate01();
    EXPECT_DOUBLE_EQ(t.GetTotalNonLossNetIncome(), 1300.0);
    // Farming takes both farming kinds: gross 100 + 200, net 1000 - 400.
    EXPECT_DOUBLE_EQ(t.m_dFarmingGross, 300.0);
    EXPECT_DOUBLE_EQ(t.m_dFarmingNet, 600.0);
    EXPECT_DOUBLE_EQ(t.m_dRentalGross, 500.0);
    EXPECT_DOUBLE_EQ(t.m_dFishingNet, 300.0);
    EXPECT_EQ(t.HaveFarmIncome(), 2);
    EXPECT_EQ(t.HaveRentalIncome(), 0);
    EXPECT_EQ(t.HaveFishIncome(), 1);
    EXPECT_EQ(t.HaveBusinessIncome(), 0);
    // The zero-share entry with income is the one message about it.
    std::vector<CString> m = formtest::validationMessages(t);
    EXPECT_EQ(std::count(m.begin(), m.end(), CString("You entered income amount into entry 3, but partnership share is zero.")),
              1);
    EXPECT_TRUE(t.ShouldBeImported(0, ENUMTYPE_PROVINCE(9)));
}

TEST(T5013Validate, TheChecksOfAnEntryWithAShare)
{
    struct Case {
        const char* what;
        std::function<void(T5013Entry&)> change;
        std::vector<CString> messages;
    };
    const CString name24("Please enter the business name for entry #1 and make sure the name is less than 24 characters.");
    const Case cases[] = {
        {"complete", [](T5013Entry&) {}, {}},
        {"24 characters", [](T5013Entry& e) { e.name = "  ABCDEFGHIJKLMNOPQRSTUVWX "; }, {}},
        {"25 characters", [](T5013Entry& e) { e.name = "ABCDEFGHIJKLMNOPQRSTUVWXY"; }, {name24}},
        {"no kind", [](T5013Entry& e) { e.businesstype = -1; }, {"Business type is not set at entry 1."}},
        {"business number", [](T5013Entry& e) { e.GSTNumber = "12345"; },
         {"Business number has the format of 123456789RT0001."}},
        {"tax shelter, no partnership ID",
         [](T5013Entry& e) {
             e.taxshelterID = "TS123456";
             e.partnershipID = "";
         },
         {"Partnership ID is a 9 digit number."}},
        {"no partnership ID or tax shelter",
         [](T5013Entry& e) { e.partnershipID = ""; },
         {"Partnership ID is a 9 digit number.",
          "Please specify the partnership ID or Tax Shelter Number for the 1st business in form T5013."}},
        // The address check asks for the city, province and postal code as the form words it.
        {"address", [](T5013Entry& e) { e.address = "#12 Main"; },
         {"Please enter the city, province and postcode for the 1st business."}},
        {"period from 2023", [](T5013Entry& e) { e.begin = QDate(2023, 12, 31); },
         {"The period for the 1st business in Form 5013 is invalid."}},
        {"period to 2027", [](T5013Entry& e) { e.end = QDate(2027, 1, 1); },
         {"The period for the 1st business in Form 5013 is invalid."}},
        {"same day", [](T5013Entry& e) { e.end = QDate(2025, 1, 1); },
         {"The period for the 1st business in Form 5013 is invalid."}},
        {"no start", [](T5013Entry& e) { e.begin.Clear(); }, {"The period for the 1st business in Form 5013 is invalid."}},
        {"industry code", [](T5013Entry& e) { e.industrycode = ""; },
         {"The industry code of entry 1 in form T5013 is empty or invalid."}},
        {"farming without a method", [](T5013Entry& e) { e.businesstype = CTaxData_T5013::Farming; },
         {"Accounting method at entry 1 is not set."}},
        {"AgriStability without a method", [](T5013Entry& e) { e.businesstype = CTaxData_T5013::AgriStabilityFarming; },
         {}},
        {"postal code", [](T5013Entry& e) { e.postcode = "12345"; },
         {"Postal code should be in format of ANA NAN, leaving a space in the middle."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CTaxData_T5013 t;
        T5013Entry& e = t.entry(0);
        fill(e, CTaxData_T5013::Rental, 100.0, "North Co");
        e.partnershipID = "123456789";
        e.industrycode = "531111";
        e.begin = QDate(2025, 1, 1);
        e.end = QDate(2025, 12, 31);
        e.postcode = "K1A 0B1";
        c.change(e);
        EXPECT_EQ(formtest::validationMessages(t), c.messages);
    }
}

TEST(T5013Filing, WhichEntriesAreStatementsAndHowManyCount)
{
    CTaxData_T5013 t;
    fill(t.entry(0), CTaxData_T5013::Rental, 100.0);
    fill(t.entry(1), CTaxData_T5013::Business, 50.0);
    fill(t.entry(2), CTaxData_T5013::Farming, 0.0);
    fill(t.entry(3), CTaxData_T5013::Fishing, 25.0, "   ");
    EXPECT_TRUE(t.IsThisSFD(0));
    EXPECT_TRUE(t.IsThisSFD(1));
    EXPECT_FALSE(t.IsThisSFD(2));
    EXPECT_FALSE(t.IsThisSFD(3));
    EXPECT_FALSE(t.IsThisSFD(4));
    EXPECT_FALSE(t.IsThisSFD(-1));
    EXPECT_EQ(t.GetCountOfSFDForms(true), 2);
    EXPECT_EQ(t.GetCountOfSFDForms(false), 1);
    // The barcode count looks at the share and the kind only: the blank-named fishing entry counts.
    EXPECT_EQ(t.GetCountOfBarcodeSFDForms(), 3);
    // The form's own filing records are its blocks: it writes none itself.
    EXPECT_TRUE(formtest::filedRecords(t).empty());
}

TEST(T5013Filing, OwnershipPercentOnlyForAPartShare)
{
    const std::pair<double, const char*> cases[] = {
        {100.0, nullptr}, {99.995, nullptr}, {12.5, "1250"}, {12.345, "1234"}, {0.5, "0050"}};
    for (const auto& [share, text] : cases) {
        SCOPED_TRACE(share);
        CTaxData_T5013 t;
        fill(t.entry(0), CTaxData_T5013::Business, share);
        const std::vector<std::string> found = formtest::xmlTexts(block(t, 0).xml, "sfd:BusinessOwnershipPercent");
        if (text) {
            ASSERT_EQ(found.size(), 1u);
            EXPECT_EQ(found[0], text);
        } else {
            EXPECT_TRUE(found.empty());
        }
    }
}

TEST(T5013Filing, TheBlockOfABusinessEntry)
{
    CTaxData_T5013 t;
    T5013Entry& e = t.entry(1);
    fill(e, CTaxData_T5013::Commission, 50.0, "  Harbour Partners ");
    e.accountmethod = 0;
    e.GSTNumber = "123456789RT0001";
    e.industrycode = "531111";
    e.partnershipID = "987654321";
    e.address = "12 Main St";
    e.cityprov = "Ottawa ON";
    e.postcode = "K1A 0B1";
    e.begin = QDate(2025, 1, 1);
    e.end = QDate(2025, 12, 31);
    e.lastyear = true;
    e.grossincome = 3000.0;
    e.ws.fld_ws_9946 = 0.0;
    e.ws.fld_ws_9951 = 0.0;
    const Block b = block(t, 1);
    EXPECT_EQ(formtest::xmlElementsAt(b.xml, 1), (std::vector<std::string>{"sfd:BusinessActivityData"}));
    EXPECT_EQ(formtest::xmlElementsAt(b.xml, 2),
              (std::vector<std::string>{"sfd:AccountingMethodCode", "sfd:BusinessNumber", "sfd:NAICSCode",
                                        "sfd:BusinessName", "sfd:PartnershipNumber", "sfd:TaxShelterNumber",
                                        "sfd:BusinessAddress", "sfd:FiscalPeriodStartDate",
                                        "sfd:FiscalPeriodEndDate", "sfd:BusinessOwnershipPercent",
                                        "sfd:FinalBusinessYearIndicator", "t1:C8299", "t1:C9946", "t1:C9951"}));
    EXPECT_EQ(formtest::xmlTexts(b.xml, "sfd:AccountingMethodCode"), (std::vector<std::string>{"2"}));
    EXPECT_EQ(formtest::xmlTexts(b.xml, "sfd:BusinessName"), (std::vector<std::string>{"Harbour Partners"}));
    EXPECT_EQ(formtest::xmlTexts(b.xml, "comm:BusinessAddressStreetText"),
              (std::vector<std::string>{"12 Main St Ottawa ON"}));
    EXPECT_EQ(formtest::xmlTexts(b.xml, "sfd:BusinessOwnershipPercent"), (std::vector<std::string>{"5000"}));
    // A zero net income goes out as 1; the fuel charge credit as it is.
    EXPECT_EQ(b.records, (std::vector<FiledRecord>{{8299, "3000"}, {9946, "1"}, {9951, "0"}}));
}

TEST(T5013Filing, EachKindWritesItsOwnElementAndGrossCode)
{
    struct Case {
        int kind;
        const char* element;
        int grossCode;
        bool accountingMethod;
        const char* nameElement;
        const char* addressElement;
    };
    const Case cases[] = {
        {CTaxData_T5013::Rental, "sfd:RealEstateRentalData", 8299, false, nullptr, "sfd:BusinessAddress"},
        {CTaxData_T5013::Professional, "sfd:ProfessionalActivityData", 8299, true, "sfd:BusinessName",
         "sfd:BusinessAddress"},
        {CTaxData_T5013::Farming, "sfd:FarmingActivityData", 9659, true, "sfd:FarmName", "sfd:FarmAddress"},
        {CTaxData_T5013::AgriStabilityFarming, "sfd:AgriStabilityAgriInvestProgramFarmingData", 9959, false, nullptr,
         "sfd:FarmAddress"},
        {CTaxData_T5013::Fishing, "sfd:FishingActivityData", 8299, true, "sfd:BoatName", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        CTaxData_T5013 t;
        T5013Entry& e = t.entry(0);
        fill(e, c.kind, 100.0, "Sea Hawk");
        e.accountmethod = 0;
        e.address = "1 Wharf Rd";
        e.postcode = "B0J 1A0";
        e.grossincome = 700.0;
        const Block b = block(t, 0);
        EXPECT_EQ(formtest::xmlElementsAt(b.xml, 1), (std::vector<std::string>{c.element}));
        const std::vector<std::string> inner = formtest::xmlElementsAt(b.xml, 2);
        auto has = [&inner](const char* name) { return std::find(inner.begin(), inner.end(), name) != inner.end(); };
        EXPECT_EQ(has("sfd:AccountingMethodCode"), c.accountingMethod);
        if (c.accountingMethod) {
            EXPECT_EQ(formtest::xmlTexts(b.xml, "sfd:AccountingMethodCode"), (std::vector<std::string>{"2"}));
        }
        if (c.nameElement) {
            EXPECT_EQ(formtest::xmlTexts(b.xml, c.nameElement), (std::vector<std::string>{"Sea Hawk"}));
        }
        EXPECT_EQ(has("sfd:BusinessAddress"), c.addressElement && std::string(c.addressElement) == "sfd:BusinessAddress");
        EXPECT_EQ(has("sfd:FarmAddress"), c.addressElement && std::string(c.addressElement) == "sfd:FarmAddress");
        EXPECT_EQ(b.records.front(), (FiledRecord{c.grossCode, "700"}));
    }
}

TEST(T5013Filing, TheAddressNeedsAPostalCode)
{
    CTaxData_T5013 t;
    T5013Entry& e = t.entry(0);
    fill(e, CTaxData_T5013::Business, 100.0);
    e.cityprov = "Ottawa ON";
    e.postcode = "K1A 0B1";
    // No street: a blank and the city and province.
    EXPECT_EQ(formtest::xmlTexts(block(t, 0).xml, "comm:BusinessAddressStreetText"),
              (std::vector<std::string>{" Ottawa ON"}));
    e.postcode = "";
    EXPECT_FALSE(contains(block(t, 0).xml, "sfd:BusinessAddress"));
}

TEST(T5013Filing, AnEntryWithoutAKindWritesOnlyItsRecords)
{
    CTaxData_T5013 t;
    t.entry(0).share = 50.0;
    const Block b = block(t, 0);
    EXPECT_FALSE(contains(b.xml, "sfd:"));
    EXPECT_EQ(b.records.size(), 3u);
}
