// The farming and fishing statements' selected-financial-data elements: identification, the
// farm's address, the owner's and partners' percentages (truncated, not rounded) and the
// amount records in their order, read back by an XML reader.
#include "FormTestSupport.h"
#include "NetfileGenObjParamStru.h"
#include "TaxData_T2042New.h"
#include "TaxData_T2121New.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::vector<std::string> textsOf(const std::string& xml, const char* element)
{
    return formtest::xmlTexts(xml, element);
}

// The names of the children of the statement's element, in order.
std::vector<std::string> childrenOf(const std::string& xml) { return formtest::xmlElementsAt(xml, 2); }

std::vector<int> codesOf(const formtest::FiledElement& filed)
{
    std::vector<int> out;
    for (const auto& r : filed.records)
        out.push_back(r.first);
    return out;
}

template <class Statement>
class FarmFishFiling : public ::testing::Test {
};
using Statements = ::testing::Types<TaxData_T2042New, TaxData_T2121New>;
TYPED_TEST_SUITE(FarmFishFiling, Statements);

const char* elementOf(const TaxData_T2042New&) { return "sfd:FarmingActivityData"; }
const char* elementOf(const TaxData_T2121New&) { return "sfd:FishingActivityData"; }

}  // namespace

TYPED_TEST(FarmFishFiling, OwnerAtSixtyPercentWithAPartnerAtFortyInRowTwo)
{
    // 60 x 100 = 6000; 40 x 10000 = 400000; the partner in row 1 at 0.005 % is left out.
    TypeParam st;
    st.fld_percentowner = 60;
    st.coOwners[0].percent = 0.005;
    st.coOwners[0].name = "Nobody";
    st.coOwners[1].name = "Ada";
    st.coOwners[1].lastname = "Quill & Sons";
    st.coOwners[1].percent = 40;
    st.fld_bLastYear = true;
    st.fld_accountmethod = 1;
    const formtest::FiledElement filed = formtest::fileElement(st);
    EXPECT_EQ(textsOf(filed.xml, "sfd:AccountingMethodCode"), std::vector<std::string>{"2"});
    EXPECT_EQ(textsOf(filed.xml, "sfd:BusinessOwnershipPercent"), std::vector<std::string>{"6000"});
    EXPECT_EQ(textsOf(filed.xml, "sfd:FinalBusinessYearIndicator"), std::vector<std::string>{"1"});
    EXPECT_EQ(textsOf(filed.xml, "sfd:PartnerBusinessOwnershipPercent"), std::vector<std::string>{"400000"});
    EXPECT_EQ(textsOf(filed.xml, "comm:GivenName"), std::vector<std::string>{"Ada"});
    EXPECT_EQ(textsOf(filed.xml, "comm:FamilyName"), std::vector<std::string>{"Quill & Sons"});
    // One element, closed at the end after the amounts.
    const std::string open = std::string("<") + elementOf(st) + ">";
    const std::string close = std::string("</") + elementOf(st) + ">";
    EXPECT_EQ(filed.xml.rfind(open), 0u);
    EXPECT_EQ(filed.xml.find(close), filed.xml.size() - close.size());
}

TYPED_TEST(FarmFishFiling, AlmostWholeOwnershipFilesNoPercentageAndNoPartners)
{
    // 99.995 is within 0.009 of 100; 100 (the start) and 150 are whole ownership too.
    for (double own : {99.995, 100.0, 150.0}) {
        TypeParam st;
        st.fld_percentowner = own;
        st.coOwners[0].lastname = "Quill";
        st.coOwners[0].percent = 40;
        st.fld_bLastYear = true;
        const formtest::FiledElement filed = formtest::fileElement(st);
        EXPECT_TRUE(textsOf(filed.xml, "sfd:BusinessOwnershipPercent").empty()) << own;
        EXPECT_TRUE(textsOf(filed.xml, "sfd:PartnerCoOwnerData").empty()) << own;
        // The last-year indicator follows the fiscal period dates whatever the share.
        const std::vector<std::string> children = childrenOf(filed.xml);
        const auto end = std::find(children.begin(), children.end(), "sfd:FiscalPeriodEndDate");
        ASSERT_NE(end, children.end());
        EXPECT_EQ(*std::next(end), "sfd:FinalBusinessYearIndicator") << own;
    }
}

TYPED_TEST(FarmFishFiling, PercentagesAreTruncatedAndTheModeChangesNothing)
{
    // 33.3333 x 100 = 3333.33 gives 3333; 12.34567 x 10000 = 123456.7 gives 123456.
    TypeParam st;
    st.fld_percentowner = 33.3333;
    st.coOwners[3].lastname = "Quill";
    st.coOwners[3].percent = 12.34567;
    st.fld_accountmethod = 0;
    const formtest::FiledElement one = formtest::fileElement(st, 1);
    EXPECT_EQ(textsOf(one.xml, "sfd:BusinessOwnershipPercent"), std::vector<std::string>{"3333"});
    EXPECT_EQ(textsOf(one.xml, "sfd:PartnerBusinessOwnershipPercent"), std::vector<std::string>{"123456"});
    EXPECT_EQ(textsOf(one.xml, "sfd:AccountingMethodCode"), std::vector<std::string>{"1"});
    EXPECT_EQ(formtest::fileElement(st, 0).xml, one.xml);
    EXPECT_EQ(formtest::fileElement(st, 2).xml, one.xml);
}

TEST(T2042Filing, HeaderAddressAndAmountsInTheirOrder)
{
    TaxData_T2042New st;
    st.fld_GSTNumber = "  123456789RT0001 ";
    st.fld_industrycode = "115110";
    st.fld_farmname = " Hillside <Farm> ";
    st.fld_partnerID = " 123456789 ";
    st.fld_taxshelterID = " TS123456 ";
    st.fld_farmaddr = "  12 Concession Road ";
    st.fld_town = "Guelph";
    st.fld_iProv = 9;
    st.fld_postcode = "N1G 2W1";
    st.incomeLine(1) = 5000;
    st.fld_9661 = 1200;
    st.Calculate01();
    const formtest::FiledElement filed = formtest::fileElement(st);
    const std::vector<std::string> header = {
        "sfd:AccountingMethodCode", "sfd:BusinessNumber",   "sfd:NAICSCode",   "sfd:FarmName",
        "sfd:PartnershipNumber",    "sfd:TaxShelterNumber", "sfd:FarmAddress", "sfd:FiscalPeriodStartDate",
        "sfd:FiscalPeriodEndDate"};
    std::vector<std::string> children = childrenOf(filed.xml);
    children.resize(std::min(children.size(), header.size()));
    EXPECT_EQ(children, header);
    EXPECT_EQ(textsOf(filed.xml, "sfd:BusinessNumber"), std::vector<std::string>{"123456789RT0001"});
    EXPECT_EQ(textsOf(filed.xml, "sfd:FarmName"), std::vector<std::string>{"Hillside <Farm>"});
    // The tax shelter number alone goes as typed.
    EXPECT_EQ(textsOf(filed.xml, "sfd:TaxShelterNumber"), std::vector<std::string>{" TS123456 "});
    EXPECT_EQ(textsOf(filed.xml, "comm:BusinessAddressStreetText"),
              std::vector<std::string>{"12 Concession Road Guelph"});
    EXPECT_EQ(textsOf(filed.xml, "comm:AddressPostalCode"), std::vector<std::string>{"N1G2W1"});

    const std::vector<int> codes = {9371, 9372, 9373, 9374, 9375, 9376, 9377, 9378, 9370, 9421, 9422, 9423, 9424, 9420,
                                    9425, 9426, 9471, 9472, 9473, 9474, 9470, 9476, 9477, 9520, 9541, 9542, 9540, 9570,
                                    9601, 9604, 9605, 9600, 9659, 9661, 9662, 9663, 9664, 9711, 9712, 9713, 9760, 9764,
                                    9795, 9796, 9797, 9798, 9799, 9802, 9803, 9804, 9805, 9808, 9809, 9810, 9811, 9814,
                                    9819, 9820, 9937, 9938, 9790, 9936, 9898, 9899, 9941, 9942, 9943, 9951, 9974, 9945,
                                    9946, 9925, 9927, 9926, 9928, 9923, 9924, 9929, 9930, 9931, 9932, 9933};
    EXPECT_EQ(codesOf(filed), codes);
    EXPECT_EQ(filed.codes.at(9659), "5000");
    EXPECT_EQ(filed.codes.at(9661), "1200");
    EXPECT_EQ(filed.codes.at(9946), "3800");
}

TEST(T2042Filing, AFarmOutsideCanadaFilesNoPostalCode)
{
    TaxData_T2042New st;
    st.fld_iProv = 0;
    st.fld_postcode = "N1G 2W1";
    st.fld_farmaddr = " 4 Rue Haute ";
    st.fld_town = "   ";
    const formtest::FiledElement filed = formtest::fileElement(st);
    EXPECT_EQ(textsOf(filed.xml, "comm:AddressPostalCode"), std::vector<std::string>{""});
    EXPECT_EQ(textsOf(filed.xml, "comm:BusinessAddressStreetText"), std::vector<std::string>{"4 Rue Haute"});
}

TEST(T2121Filing, HeaderWithoutAddressAndAmountsInTheirOrder)
{
    TaxData_T2121New st;
    st.fld_GSTNumber = " 123456789RT0001";
    st.fld_boatname = " Sea Lark ";
    st.fld_taxshelterID = " TS123456 ";
    st.fld_city = "Halifax";
    st.fld_postcode = "B3H 1A1";
    st.fld_CFVLicense = "CFV 1234";
    st.fld_inc_1 = 80000;
    st.fld_exp_2 = 20000;
    st.Calculate01();
    const formtest::FiledElement filed = formtest::fileElement(st);
    const std::vector<std::string> header = {"sfd:AccountingMethodCode",
                                             "sfd:BusinessNumber",
                                             "sfd:NAICSCode",
                                             "sfd:BoatName",
                                             "sfd:PartnershipNumber",
                                             "sfd:TaxShelterNumber",
                                             "sfd:FiscalPeriodStartDate",
                                             "sfd:FiscalPeriodEndDate"};
    std::vector<std::string> children = childrenOf(filed.xml);
    children.resize(std::min(children.size(), header.size()));
    EXPECT_EQ(children, header);
    EXPECT_EQ(textsOf(filed.xml, "sfd:BoatName"), std::vector<std::string>{"Sea Lark"});
    EXPECT_EQ(textsOf(filed.xml, "sfd:TaxShelterNumber"), std::vector<std::string>{"TS123456"});
    // Nothing of the address, city or vessel registration goes out.
    EXPECT_EQ(filed.xml.find("Halifax"), std::string::npos);
    EXPECT_EQ(filed.xml.find("B3H"), std::string::npos);
    EXPECT_EQ(filed.xml.find("CFV"), std::string::npos);

    const std::vector<int> codes = {9600, 8299, 9138, 9062, 9224, 9136, 8690, 8710, 8523, 8760, 9281,
                                    8810, 9137, 8860, 9060, 8963, 9270, 9936, 9368, 9369, 9943, 9974,
                                    9945, 9946, 9931, 9932, 9933, 9923, 9924, 9925, 9927, 9926, 9928};
    EXPECT_EQ(codesOf(filed), codes);
    EXPECT_EQ(filed.codes.at(8299), "80000");
    EXPECT_EQ(filed.codes.at(9369), "60000");
    EXPECT_EQ(filed.codes.at(9946), "60000");
}

TEST(T2121Filing, HalfOwnerWithPartnersInRowsOneAndFour)
{
    // 50 x 100 = 5000; 25 x 10000 = 250000 for rows 1 and 4.
    TaxData_T2121New st;
    st.fld_percentowner = 50;
    st.coOwners[0].lastname = "Quill";
    st.coOwners[0].percent = 25;
    st.coOwners[3].lastname = "Marsh";
    st.coOwners[3].percent = 25;
    const formtest::FiledElement filed = formtest::fileElement(st);
    EXPECT_EQ(textsOf(filed.xml, "sfd:BusinessOwnershipPercent"), std::vector<std::string>{"5000"});
    EXPECT_EQ(textsOf(filed.xml, "comm:FamilyName"), (std::vector<std::string>{"Quill", "Marsh"}));
    EXPECT_EQ(textsOf(filed.xml, "sfd:PartnerBusinessOwnershipPercent"),
              (std::vector<std::string>{"250000", "250000"}));
}
