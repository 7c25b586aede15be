// The business statement's selected-financial-data block: the activity element with the
// statement data, and the amount records in their own order.
#include "FormTestSupport.h"
#include "NetfileGenObjParamStru.h"
#include "TaxData_T2125_New.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Statement = TaxData_T2125_New;

using Filed = formtest::FiledElement;

Filed file(Statement& st) { return formtest::fileElement(st); }

std::vector<int> codesOf(const std::vector<formtest::FiledRecord>& records)
{
    std::vector<int> out;
    for (const auto& r : records)
        out.push_back(r.first);
    return out;
}

void identify(Statement& st)
{
    st.fld_GSTNumber = "123456789RT0001";
    st.fld_industrycode = "722511";
    st.fld_businessname = "Harbour & Co";
    st.fld_businessaddr = "  12 Water Street ";
    st.fld_town = "Halifax";
    st.fld_iProv = PROV_NS;
    st.fld_postcode = "b3h 1a1";
}

} // namespace

TEST(T2125Filing, BusinessStatementWritesItsDataAndFortyEightRecords)
{
    Statement st(Statement::kBusinessFormId);
    identify(st);
    st.fld_IsBusiOrProf = 0;
    st.fld_ws_busi_sales.fld_ws_a = 50000.4;
    st.fld_exp_8810 = 2000;
    st.Calculate01();
    const Filed f = file(st);
    const std::string head =
        "<sfd:BusinessActivityData><sfd:AccountingMethodCode>1</sfd:AccountingMethodCode>"
        "<sfd:BusinessNumber>123456789RT0001</sfd:BusinessNumber><sfd:NAICSCode>722511</sfd:NAICSCode>"
        "<sfd:BusinessName>Harbour &amp; Co</sfd:BusinessName><sfd:PartnershipNumber></sfd:PartnershipNumber>"
        "<sfd:TaxShelterNumber></sfd:TaxShelterNumber><sfd:BusinessAddress>"
        "<comm:BusinessAddressStreetText>12 Water Street Halifax</comm:BusinessAddressStreetText>"
        "<comm:AddressPostalCode>B3H1A1</comm:AddressPostalCode></sfd:BusinessAddress>"
        "<sfd:FiscalPeriodStartDate>2025-01-01</sfd:FiscalPeriodStartDate>"
        "<sfd:FiscalPeriodEndDate>2025-12-31</sfd:FiscalPeriodEndDate><t1:C8000>";
    EXPECT_EQ(f.xml.substr(0, head.size()), head);
    EXPECT_EQ(f.xml.substr(f.xml.size() - 27), "</sfd:BusinessActivityData>");
    EXPECT_EQ(f.xml.find("Ownership"), std::string::npos);
    EXPECT_EQ(f.xml.find("FinalBusinessYear"), std::string::npos);
    EXPECT_EQ(f.xml.find("PartnerCoOwnerData"), std::string::npos);
    EXPECT_EQ(f.xml.find("WebPage"), std::string::npos);

    const std::vector<int> expected = {8000, 8290, 8230, 8299, 8300, 8320, 8360, 8340, 8450, 8500, 8518, 8519,
                                       8521, 8590, 8760, 9275, 9224, 8690, 8710, 8960, 8871, 8523, 9281, 8810,
                                       8811, 8860, 9180, 8910, 9060, 9200, 9220, 9270, 9936, 9368, 9369, 9974,
                                       9943, 9945, 9946, 9931, 9932, 9933, 9925, 9927, 9926, 9928, 9923, 9924};
    ASSERT_EQ(f.records.size(), 48u);
    EXPECT_EQ(codesOf(f.records), expected);
    EXPECT_EQ(f.codes.at(8000), "50000");
    EXPECT_EQ(f.codes.at(8299), "50000");
    EXPECT_EQ(f.codes.at(8810), "2000");
    EXPECT_EQ(f.codes.at(9369), "48000");
    EXPECT_EQ(f.codes.at(9946), "48000");
    EXPECT_EQ(f.codes.at(8290), "0");
}

TEST(T2125Filing, CommissionStatementUsingCashWritesFortyRecords)
{
    Statement st(Statement::kCommissionFormId);
    identify(st);
    st.fld_IsBusiOrProf = 1;
    st.fld_accountmethod = 1;
    st.Calculate01();
    const Filed f = file(st);
    EXPECT_EQ(f.xml.rfind("<sfd:ProfessionalActivityData><sfd:AccountingMethodCode>2</sfd:AccountingMethodCode>", 0),
              0u);
    EXPECT_EQ(f.xml.substr(f.xml.size() - 31), "</sfd:ProfessionalActivityData>");
    EXPECT_EQ(f.records.size(), 40u);
    for (int cogs : {8300, 8320, 8360, 8340, 8450, 8500, 8518, 8519})
        EXPECT_EQ(f.codes.count(cogs), 0u) << cogs;
    // Zero income goes as 1 on the three lines the authority refuses zero on, 0 elsewhere.
    EXPECT_EQ(f.codes.at(8299), "1");
    EXPECT_EQ(f.codes.at(9369), "1");
    EXPECT_EQ(f.codes.at(9946), "1");
    EXPECT_EQ(f.codes.at(8000), "0");

    // With accrual the commission statement files code 1; a business statement always does.
    st.fld_accountmethod = 0;
    EXPECT_NE(file(st).xml.find("<sfd:AccountingMethodCode>1<"), std::string::npos);
    Statement business(Statement::kBusinessFormId);
    business.fld_accountmethod = 1;  // not yet calculated
    EXPECT_NE(file(business).xml.find("<sfd:AccountingMethodCode>1<"), std::string::npos);
    // No part chosen is filed as professional activity.
    EXPECT_EQ(file(business).xml.rfind("<sfd:ProfessionalActivityData>", 0), 0u);
}

TEST(T2125Filing, OwnershipCoOwnersFinalYearAndWebsites)
{
    Statement st(Statement::kBusinessFormId);
    st.fld_IsBusiOrProf = 0;
    st.fld_percentowner = 60;
    st.fld_bLastYear = true;
    st.fld_coowner_name_1 = "Bo";
    st.fld_coowner_lastname_1 = "Lee";
    st.fld_coowner_percent_1 = 40;
    st.fld_coowner_name_2 = "Nobody";  // no share: not filed
    st.fld_websites = 2;
    st.fld_http_2 = "  www.harbour.ca ";
    st.fld_webincome_percent = 40;
    const std::string xml = file(st).xml;
    EXPECT_NE(xml.find("<sfd:FiscalPeriodEndDate>2025-12-31</sfd:FiscalPeriodEndDate>"
                       "<sfd:BusinessOwnershipPercent>6000</sfd:BusinessOwnershipPercent>"
                       "<sfd:FinalBusinessYearIndicator>1</sfd:FinalBusinessYearIndicator>"
                       "<sfd:PartnerCoOwnerData><sfd:PartnerName><comm:GivenName>Bo</comm:GivenName>"
                       "<comm:FamilyName>Lee</comm:FamilyName></sfd:PartnerName>"
                       "<sfd:PartnerBusinessOwnershipPercent>400000</sfd:PartnerBusinessOwnershipPercent>"
                       "</sfd:PartnerCoOwnerData>"
                       "<sfd:IncomeEarnedWebPageCount>2</sfd:IncomeEarnedWebPageCount>"
                       "<sfd:WebPageAddressText>www.harbour.ca</sfd:WebPageAddressText>"
                       "<sfd:InternetGrossIncomePercentage>040</sfd:InternetGrossIncomePercentage><t1:C8000>"),
              std::string::npos)
        << xml;
    EXPECT_EQ(xml.find("Nobody"), std::string::npos);

    st.fld_percentowner = 7.5;
    EXPECT_NE(file(st).xml.find("<sfd:BusinessOwnershipPercent>0750<"), std::string::npos);
    // 99.995 % is whole ownership: no ownership element, no co-owners.
    st.fld_percentowner = 99.995;
    EXPECT_EQ(file(st).xml.find("Ownership"), std::string::npos);
    // Addresses without a count are not filed.
    st.fld_websites = 0;
    EXPECT_EQ(file(st).xml.find("WebPage"), std::string::npos);
}

TEST(T2125Filing, ABusinessOutsideCanadaFilesTheTaxpayersPostalCode)
{
    Statement st(Statement::kBusinessFormId);
    st.fld_iProv = 0;
    st.fld_postcode = "90210";
    st.m_taxpayerPostCode = "k2p 1l4";
    EXPECT_NE(file(st).xml.find("<comm:AddressPostalCode>K2P1L4</comm:AddressPostalCode>"), std::string::npos);
    st.fld_iProv = PROV_ON;
    st.fld_postcode = "m5v 2t6";
    EXPECT_NE(file(st).xml.find("<comm:AddressPostalCode>M5V2T6</comm:AddressPostalCode>"), std::string::npos);
}
