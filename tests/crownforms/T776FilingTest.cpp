// The rental statement's selected-financial-data element: identification, address, the
// owner's and the other co-owners' percentages, and the 35 amount records in their order.
#include "FormTestSupport.h"
#include "NetfileGenObjParamStru.h"
#include "NetfileWriters.h"
#include "TaxData_T776New.h"
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

using Statement = TaxData_T776New;

using Filed = formtest::FiledElement;

Filed file(Statement& st, unsigned char mode = 1) { return formtest::fileElement(st, mode); }

// The identification part of the element, closed.
std::string header(Statement& st)
{
    NetfileGenObjParamStru param;
    CString text;
    param.recordText = &text;
    st.WriteXmlFileHeader(1, param);
    param.recordText = nullptr;
    writeXMLCloseTagString(text, "sfd:RealEstateRentalData");
    return text.toStdStringUTF8();
}

std::vector<std::string> textsOf(const std::string& xml, const char* element)
{
    return formtest::xmlTexts(xml, element);
}

std::vector<std::string> elementsIn(const std::string& xml) { return formtest::xmlElementsAt(xml, 1); }

int count(const std::string& text, const char* part)
{
    return QString::fromStdString(text).count(QLatin1String(part));
}

void identify(Statement& st)
{
    st.fld_GSTNumber = "123456789RT0001";
    st.fld_addr = "12 Elm Street";
    st.fld_cityprov = "Ottawa";
    st.fld_postcode = "k1a 0b1";
}

// The values filed under the codes, in the order asked.
std::vector<std::string> valuesAt(const Filed& f, std::initializer_list<int> codes)
{
    std::vector<std::string> out;
    for (int code : codes)
        out.push_back(f.codes.count(code) ? f.codes.at(code).toStdStringUTF8() : "(none)");
    return out;
}

const char kIdentification[] =
    "<sfd:RealEstateRentalData><sfd:BusinessNumber>123456789RT0001</sfd:BusinessNumber>"
    "<sfd:NAICSCode>531111</sfd:NAICSCode><sfd:FiscalPeriodStartDate>2025-01-01</sfd:FiscalPeriodStartDate>"
    "<sfd:FiscalPeriodEndDate>2025-12-31</sfd:FiscalPeriodEndDate><sfd:PartnershipNumber></sfd:PartnershipNumber>"
    "<sfd:TaxShelterNumber></sfd:TaxShelterNumber><sfd:BusinessAddress>"
    "<comm:BusinessAddressStreetText>12 Elm Street Ottawa</comm:BusinessAddressStreetText>"
    "<comm:AddressPostalCode>K1A0B1</comm:AddressPostalCode></sfd:BusinessAddress>";

} // namespace

TEST(T776Filing, ASoleProprietorFilesTheIdentificationAndThirtyFiveAmounts)
{
    Statement st;
    identify(st);
    st.fld_ownership = Statement::kSoleProprietor;
    st.properties[0].income = 24000.4;
    st.expenses[8].expense = 3000;
    // Co-owner rows are not filed for a sole proprietor.
    st.coOwners[0].lastname = "Quill";
    st.coOwners[0].percent = 30;
    st.Calculate01();
    const Filed f = file(st);

    EXPECT_EQ(header(st), std::string(kIdentification) + "</sfd:RealEstateRentalData>");
    EXPECT_EQ(f.xml.substr(0, sizeof kIdentification - 1), kIdentification);
    EXPECT_EQ(f.xml.substr(f.xml.size() - 27), "</sfd:RealEstateRentalData>");
    EXPECT_EQ(elementsIn(f.xml), std::vector<std::string>({"sfd:RealEstateRentalData"}));
    EXPECT_EQ(count(f.xml, "Ownership"), 0);
    EXPECT_EQ(count(f.xml, "FinalBusinessYear"), 0);
    EXPECT_EQ(count(f.xml, "PartnerCoOwnerData"), 0);

    const std::vector<int> expected = {8140, 8141, 8230, 8299, 8521, 8690, 8710, 8810, 8860, 8871, 8960, 9060,
                                       9180, 9200, 9220, 9281, 9270, 9365, 9366, 9949, 9369, 9945, 9947, 9948,
                                       9367, 9936, 9974, 9943, 9946, 9925, 9927, 9926, 9928, 9923, 9924};
    std::vector<int> codes;
    for (const auto& r : f.records)
        codes.push_back(r.first);
    EXPECT_EQ(codes, expected);
    // Whole dollars: 24000.4 -> 24000; line 9369 = 24000.4 - 3000 = 21000.4 -> 21000.
    EXPECT_EQ(valuesAt(f, {8141, 8299, 9180, 9369, 9946, 8140}),
              (std::vector<std::string>{"24000", "24000", "3000", "21000", "21000", "0"}));
}

TEST(T776Filing, TheThreeTotalsAreNeverFiledAsZero)
{
    Statement st;
    st.Calculate01();
    EXPECT_EQ(valuesAt(file(st), {8299, 9369, 9946, 9936}), (std::vector<std::string>{"1", "1", "1", "0"}));
}

TEST(T776Filing, TheLastYearFollowsTheAddress)
{
    Statement st;
    identify(st);
    st.fld_ownership = Statement::kSoleProprietor;
    st.fld_lastyear = true;
    st.Calculate01();
    EXPECT_EQ(header(st), std::string(kIdentification)
                              + "<sfd:FinalBusinessYearIndicator>1</sfd:FinalBusinessYearIndicator>"
                                "</sfd:RealEstateRentalData>");
}

TEST(T776Filing, APartnershipWithTwoCoOwners)
{
    Statement st;
    identify(st);
    st.fld_ownership = Statement::kPartnership;
    st.fld_ownership_percent = 50;
    st.coOwners[0].firstname = "Bo";
    st.coOwners[0].lastname = "Quill";
    st.coOwners[0].percent = 30;
    st.coOwners[1].firstname = "Cy";
    st.coOwners[1].lastname = "Marsh";
    st.coOwners[1].percent = 20;
    st.Calculate01();
    // 50 x 100 + 0.05 = 5000.05 -> "5000"; 30 x 10000 + 0.05 -> "300000"; 20 -> "200000".
    EXPECT_EQ(header(st), std::string(kIdentification)
                              + "<sfd:BusinessOwnershipPercent>5000</sfd:BusinessOwnershipPercent>"
                                "<sfd:PartnerCoOwnerData><sfd:PartnerName><comm:GivenName>Bo</comm:GivenName>"
                                "<comm:FamilyName>Quill</comm:FamilyName></sfd:PartnerName>"
                                "<sfd:PartnerBusinessOwnershipPercent>300000</sfd:PartnerBusinessOwnershipPercent>"
                                "</sfd:PartnerCoOwnerData>"
                                "<sfd:PartnerCoOwnerData><sfd:PartnerName><comm:GivenName>Cy</comm:GivenName>"
                                "<comm:FamilyName>Marsh</comm:FamilyName></sfd:PartnerName>"
                                "<sfd:PartnerBusinessOwnershipPercent>200000</sfd:PartnerBusinessOwnershipPercent>"
                                "</sfd:PartnerCoOwnerData></sfd:RealEstateRentalData>");
    EXPECT_EQ(elementsIn(file(st).xml), std::vector<std::string>({"sfd:RealEstateRentalData"}));
}

TEST(T776Filing, OwnershipAndCoOwnerConditions)
{
    struct Case {
        const char* what;
        int ownership;
        double own;
        double rows[4];
        std::vector<std::string> ownText;
        std::vector<std::string> rowTexts;
    };
    const Case cases[] = {
        // Own percentage at 100: none filed; the co-owner rows still are.
        {"co-owner at 100", Statement::kCoOwner, 100, {25, 0, 0, 0}, {}, {"250000"}},
        // 100 - 99.995 is below 0.009: no percentage.
        {"own 99.995", Statement::kCoOwner, 99.995, {0, 0, 0, 0}, {}, {}},
        // No choice made counts as shared; rows 1 and 3 in their order, row 2 empty.
        {"no choice", -1, 60, {2.5, 0, 12.345, 0}, {"6000"}, {"025000", "123450"}},
        // 0.005 % is left out; 5.5 % and 12.345 % of the owner.
        {"small row", Statement::kPartnership, 5.5, {0.005, 100, 0, 0}, {"0550"}, {"1000000"}},
        {"own 12.345", Statement::kPartnership, 12.345, {0, 0, 0, 0}, {"1234"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Statement st;
        identify(st);
        st.fld_ownership = c.ownership;
        st.fld_ownership_percent = c.own;
        for (int r = 0; r < 4; ++r)
            st.coOwners[r].percent = c.rows[r];
        const std::string xml = header(st);
        EXPECT_EQ(textsOf(xml, "sfd:BusinessOwnershipPercent"), c.ownText);
        EXPECT_EQ(textsOf(xml, "sfd:PartnerBusinessOwnershipPercent"), c.rowTexts);
        // A row without names is filed with empty names.
        EXPECT_EQ(textsOf(xml, "comm:GivenName"), std::vector<std::string>(c.rowTexts.size(), ""));
    }
}

TEST(T776Filing, TheStreetTextTakesTheCityOnlyWhenThereIsOne)
{
    Statement st;
    identify(st);
    st.fld_cityprov = "   ";
    EXPECT_EQ(textsOf(header(st), "comm:BusinessAddressStreetText"), std::vector<std::string>{"12 Elm Street"});
    st.fld_cityprov = "Ottawa ";
    EXPECT_EQ(textsOf(header(st), "comm:BusinessAddressStreetText"),
              std::vector<std::string>{"12 Elm Street Ottawa "});
}

TEST(T776Filing, TextsWithMarkupCharactersComeBackUnchanged)
{
    Statement st;
    identify(st);
    st.fld_ownership = Statement::kCoOwner;
    st.fld_ownership_percent = 50;
    st.fld_addr = "Unit 3 & 4 <rear>";
    st.fld_partnership_ID = "\"12\" & 'x'";
    st.coOwners[0].lastname = "Quill & <Sons> Rentals";
    st.coOwners[0].percent = 50;
    st.properties[0].income = 1000;
    st.Calculate01();
    const std::string xml = header(st);
    EXPECT_EQ(count(xml, "<rear>"), 0);
    // The whole element, amount records included, reads as XML.
    EXPECT_EQ(elementsIn(file(st).xml), std::vector<std::string>({"sfd:RealEstateRentalData"}));
    EXPECT_EQ(textsOf(xml, "comm:FamilyName"), std::vector<std::string>{"Quill & <Sons> Rentals"});
    EXPECT_EQ(textsOf(xml, "comm:BusinessAddressStreetText"),
              std::vector<std::string>{"Unit 3 & 4 <rear> Ottawa"});
    EXPECT_EQ(textsOf(xml, "sfd:PartnershipNumber"), std::vector<std::string>{"\"12\" & 'x'"});
}

TEST(T776Filing, EveryModeGivesTheSameElementAndEachCallAWholeOne)
{
    Statement st;
    identify(st);
    st.fld_ownership = Statement::kPartnership;
    st.fld_ownership_percent = 40;
    st.properties[1].income = 9000;
    st.Calculate01();
    const std::string one = file(st, 1).xml;
    EXPECT_EQ(file(st, 0).xml, one);
    EXPECT_EQ(file(st, 2).xml, one);

    NetfileGenObjParamStru param;
    CString text;
    param.recordText = &text;
    st.WriteNetfile(1, param);
    st.WriteNetfile(1, param);
    param.recordText = nullptr;
    EXPECT_EQ(text.toStdStringUTF8(), one + one);
    // Filing reads the statement and changes nothing.
    EXPECT_EQ(st.fld_9946.value, 3600.0);  // 40 % of 9000
}
