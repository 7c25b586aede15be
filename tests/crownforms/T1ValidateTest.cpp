// Validation and warnings of the return form: every check, from a return that passes, with the
// exact messages in their order; and that neither changes the record.
#include "T1TestSupport.h"
#include "TaxData_T1New.h"
#include "ValidationModes.h"
#include <QDate>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using RowSetup = std::function<void(TaxData_T1New&)>;
using Texts = std::vector<std::string>;

constexpr unsigned char kEfile = ValidationModes::kEfile;
constexpr unsigned char kNetfile = ValidationModes::kNetfile;

// A single non-resident whose return passes every check and raises no warning.
std::unique_ptr<TaxData_T1New> cleanReturn()
{
    auto t = std::make_unique<TaxData_T1New>();
    t->setMainTaxProvince(14);
    t->fld_FirstName = "Ada";
    t->fld_LastName = "Quill";
    t->fld_Addr = "12 Main St";
    t->fld_LargerCity = "Ottawa";
    t->fld_SinNum = "046454286";
    t->fld_nMaritalStatus = 5;
    t->fld_DOB = QDate(1980, 5, 1);
    t->fld_nLanguage = 0;
    t->fld_177 = 0;
    t->fld_nForeignProperty = 1;
    t->fld_m_iSameNameAddrAsLastYear = 0;
    t->fld_iTaxProv = 14;
    return t;
}

// Married, with a spouse entered correctly and the has-spouse flag the calculation sets.
void marry(TaxData_T1New& t)
{
    t.fld_nMaritalStatus = 0;
    t.m_bHasSpouse = true;
    t.fld_FirstNameOfSpouse = "Bo";
    t.fld_LastNameOfSpouse = "Quill";
    t.fld_SinNumOfSpouse = "130692544";
    t.fld_DOBSpouse = QDate(1982, 1, 1);
}

Texts texts(const std::list<CString>& list)
{
    Texts out;
    for (const CString& s : list)
        out.push_back(s.toStdStringUTF8());
    return out;
}

struct Row {
    const char* name;
    unsigned char mode;
    RowSetup setup;
    Texts expected;
};

void runRows(const std::vector<Row>& rows)
{
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto t = cleanReturn();
        row.setup(*t);
        std::list<CString> messages;
        const int count = t->Validate(row.mode, messages);
        EXPECT_EQ(texts(messages), row.expected);
        EXPECT_EQ(count, int(row.expected.size()));
    }
}

// Messages of the identification checks.
const std::string kNames = "Please enter the firstname and lastname.";
const std::string kNameForm = "Please correct the tax payer's name. Name should start and end with an alpha character; "
                              "no '.', '/', '&' etc.";
const std::string kMaritalDate = "Marital change date should be in the tax year.";
const std::string kAccessCode = "NetFile access code should be 8 characters.";
const std::string kStreet = "Please enter street address, RR, and/or P.O. Box on page 1.";
const std::string kCityEmpty = "City name in mailing address is empty.";
const std::string kPhone = "Phone number on page 1 is invalid.";
const std::string kAreaCode = "Area code in phone number on page 1 is invalid.";
const std::string kSin =
    "The SIN (Social Insurance Number) is not valid, it should be 9 digits only, no spaces or dashes.";
const std::string kMaritalStatus = "Please answer the marital status in tax year.";
const std::string kSpouseName = "Please correct the spouse's name. Name should start and end with an alpha character; "
                                "no '.', '/', '&', etc.";
const std::string kSpouseSin = "Spouse's or common-law partner's S.I.N. is not valid.";
const std::string kSameSin = "Your spouse or common-law partner cannot have the same SIN number as yours.";
const std::string kBirth = "Your birthdate is invalid.";
const std::string kSpouseBirth = "Spouse birthdate is invalid.";
const std::string kSpouseTaxable = "Spouse's taxable income can not be greater than his/her net income.";
const std::string kSpouse5263 = "The sum of field 52630 and 52670 of spouse's income must equal spouse's net income in "
                                "spouse's income support dialog.";
const std::string kCountry3 = "Country code should have 3 characters.";
const std::string kCountryCan = "Country code should not be 'CAN'.";
const std::string kState = "USA state code should be 2 characters.";
const std::string kCareOf = "CareOf field in mailing address is invalid.";
const std::string kAddress =
    "Mailing address must begin/end by an alphabetic letter or digit, please remove special character(s).";
const std::string kPoBox = "P.O. Box in mailing address is invalid.";
const std::string kRR = "RR field in mailing address is invalid.";
const std::string kCityInvalid = "City name in mailing address is invalid.";
const std::string kLanguage = "Select your language preference on page 1.";
const std::string kEmail = "Tax payer's email address on page 1 is not valid.";
const std::string kForeign = "Answer the foreign property status on page 1.";
const std::string kSameName = "Answer the question whether CRA has your current name, address, date of birth and "
                              "direct deposit information? on page 1.";
const std::string kDeath = "The date of Death is not entered as in the tax year.";
const std::string kEntry = "The date of Entry or Departure is not entered as in the tax year.";
const std::string kSpouseEntry = "The date of Spouse's Entry is not entered as in the tax year.";
const std::string kOrganDonor = "Answer the question of organ donor registration";
const std::string k17700 = "Please answer field 17700 on page 1 of T1.";

} // namespace

TEST(T1Validate, CleanReturnPassesInEveryMode)
{
    for (unsigned char mode : {0, 1, 2, 3, 4, 7}) {
        auto t = cleanReturn();
        t->fld_nac = "ABCD1234";
        std::list<CString> messages;
        EXPECT_EQ(t->Validate(mode, messages), 0) << int(mode);
        EXPECT_TRUE(messages.empty()) << int(mode);
        EXPECT_EQ(t->Warning(messages), 0);
        EXPECT_TRUE(messages.empty());
    }
}

TEST(T1Validate, IdentificationAndPageOne)
{
    runRows({
        {"last name empty", kEfile, [](TaxData_T1New& t) { t.fld_LastName = "  "; }, {kNames, kNameForm}},
        {"last name missing", kEfile, [](TaxData_T1New& t) { t.fld_LastName = ""; }, {kNames}},
        {"first name empty is no error", kEfile, [](TaxData_T1New& t) { t.fld_FirstName = ""; }, {}},
        {"first name with a period", kEfile, [](TaxData_T1New& t) { t.fld_FirstName = "J.R."; }, {kNameForm}},
        {"last name with an ampersand", kEfile, [](TaxData_T1New& t) { t.fld_LastName = "Quill & Co"; }, {kNameForm}},
        {"marital change without a date", kEfile, [](TaxData_T1New& t) { t.fld_m_bMarritalChange = true; },
         {kMaritalDate}},
        {"marital change last year", kEfile,
         [](TaxData_T1New& t) {
             t.fld_m_bMarritalChange = true;
             t.fld_ws_maritalchg_date = QDate(2024, 6, 1);
         },
         {kMaritalDate}},
        {"marital change in the year", kEfile,
         [](TaxData_T1New& t) {
             t.fld_m_bMarritalChange = true;
             t.fld_ws_maritalchg_date = QDate(2025, 6, 1);
         },
         {}},
        {"access code of 7, NETFILE", kNetfile, [](TaxData_T1New& t) { t.fld_nac = "ABC1234"; }, {kAccessCode}},
        {"access code of 9, NETFILE and EFILE", kNetfile | kEfile, [](TaxData_T1New& t) { t.fld_nac = "ABC123456"; },
         {kAccessCode}},
        {"access code of 7, EFILE", kEfile, [](TaxData_T1New& t) { t.fld_nac = "ABC1234"; }, {}},
        {"access code of 8, NETFILE", kNetfile, [](TaxData_T1New& t) { t.fld_nac = "ABCD1234"; }, {}},
        {"no address line", kEfile, [](TaxData_T1New& t) { t.fld_Addr = ""; }, {kStreet}},
        {"box only", kEfile,
         [](TaxData_T1New& t) {
             t.fld_Addr = "";
             t.fld_LargerPOBox = "77";
         },
         {}},
        {"city empty", kEfile, [](TaxData_T1New& t) { t.fld_LargerCity = ""; }, {kCityEmpty}},
        {"short phone", kEfile, [](TaxData_T1New& t) { t.fld_Phone = "555-0123"; }, {kPhone}},
        {"area code starting with 0", kEfile, [](TaxData_T1New& t) { t.fld_Phone = "(013) 555-0123"; }, {kAreaCode}},
        {"country code then area code", kEfile, [](TaxData_T1New& t) { t.fld_Phone = "1-613-555-0123"; }, {}},
        {"phone without digits", kEfile, [](TaxData_T1New& t) { t.fld_Phone = "( ) -"; }, {}},
        {"SIN of zeros", kEfile, [](TaxData_T1New& t) { t.fld_SinNum = "000000000"; }, {kSin}},
        {"SIN check digit", kEfile, [](TaxData_T1New& t) { t.fld_SinNum = "046454287"; }, {kSin}},
        {"SIN with dashes", kEfile, [](TaxData_T1New& t) { t.fld_SinNum = "046-454-286"; }, {kSin}},
        {"SIN of ten digits", kEfile, [](TaxData_T1New& t) { t.fld_SinNum = "0464542861"; }, {kSin}},
        {"marital status not answered", kEfile, [](TaxData_T1New& t) { t.fld_nMaritalStatus = -1; },
         {kMaritalStatus}},
        {"spouse entered correctly", kEfile, marry, {}},
        {"spouse without a first name", kEfile,
         [](TaxData_T1New& t) {
             marry(t);
             t.fld_FirstNameOfSpouse = "";
         },
         {kSpouseName}},
        {"spouse SIN empty", kEfile,
         [](TaxData_T1New& t) {
             marry(t);
             t.fld_SinNumOfSpouse = " ";
         },
         {kSpouseSin}},
        {"spouse SIN invalid", kEfile,
         [](TaxData_T1New& t) {
             marry(t);
             t.fld_SinNumOfSpouse = "130692545";
         },
         {kSpouseSin}},
        {"spouse SIN of zeros accepted", kEfile,
         [](TaxData_T1New& t) {
             marry(t);
             t.fld_SinNumOfSpouse = "000000000";
         },
         {}},
        {"spouse with the same SIN", kEfile,
         [](TaxData_T1New& t) {
             marry(t);
             t.fld_SinNumOfSpouse = "046454286";
         },
         {kSameSin}},
        {"both SINs zeros", kEfile,
         [](TaxData_T1New& t) {
             marry(t);
             t.fld_SinNum = "000000000";
             t.fld_SinNumOfSpouse = "000000000";
         },
         {kSin, kSameSin}},
        {"no birth date", kEfile, [](TaxData_T1New& t) { t.fld_DOB = QDate(); }, {kBirth}},
        {"born 1890", kEfile, [](TaxData_T1New& t) { t.fld_DOB = QDate(1890, 1, 1); }, {kBirth}},
        {"spouse without a birth date", kEfile,
         [](TaxData_T1New& t) {
             marry(t);
             t.fld_DOBSpouse = QDate();
         },
         {kSpouseBirth}},
        {"spouse taxable above net", kEfile,
         [](TaxData_T1New& t) {
             marry(t);
             t.fld_ws_spouseinc.fld_SpouseIncomeLine260 = 5000.0;
             t.fld_ws_spouseinc.fld_SpouseIncomeLine236 = 4000.0;
         },
         {kSpouseTaxable}},
        {"spouse taxable above net by half a cent", kEfile,
         [](TaxData_T1New& t) {
             marry(t);
             t.fld_ws_spouseinc.fld_SpouseIncomeLine260 = 4000.005;
             t.fld_ws_spouseinc.fld_SpouseIncomeLine236 = 4000.0;
         },
         {}},
        {"entered this year, spouse income parts off", kEfile,
         [](TaxData_T1New& t) {
             marry(t);
             t.fld_DOEntry = QDate(2025, 3, 1);
             t.fld_ws_spouseinc.fld_SpouseIncomeLine236 = 4000.0;
             t.fld_ws_spouseinc.fld_5263 = 1000.0;
             t.fld_ws_spouseinc.fld_5267 = 2000.0;
         },
         {kSpouse5263}},
        {"entered this year, spouse income parts add up", kEfile,
         [](TaxData_T1New& t) {
             marry(t);
             t.fld_DOEntry = QDate(2025, 3, 1);
             t.fld_ws_spouseinc.fld_SpouseIncomeLine236 = 3000.0;
             t.fld_ws_spouseinc.fld_5263 = 1000.0;
             t.fld_ws_spouseinc.fld_5267 = 2000.0;
         },
         {}},
        {"foreign country of two letters", kEfile,
         [](TaxData_T1New& t) {
             t.fld_bUseForeignAddr = true;
             t.fld_CountryCode3 = "US";
         },
         {kCountry3}},
        {"foreign country CAN", kEfile,
         [](TaxData_T1New& t) {
             t.fld_bUseForeignAddr = true;
             t.fld_CountryCode3 = "can";
         },
         {kCountryCan}},
        {"USA without a state", kEfile,
         [](TaxData_T1New& t) {
             t.fld_bUseForeignAddr = true;
             t.fld_CountryCode3 = "USA";
             t.fld_USAStateCode2 = "N";
         },
         {kState}},
        {"USA with a state", kEfile,
         [](TaxData_T1New& t) {
             t.fld_bUseForeignAddr = true;
             t.fld_CountryCode3 = "USA";
             t.fld_USAStateCode2 = "NY";
         },
         {}},
        {"France needs no state", kEfile,
         [](TaxData_T1New& t) {
             t.fld_bUseForeignAddr = true;
             t.fld_CountryCode3 = "FRA";
         },
         {}},
        {"care-of in brackets", kEfile, [](TaxData_T1New& t) { t.fld_AddrCareOf = "(Jo Roe)"; }, {kCareOf}},
        {"street ending in a period", kEfile, [](TaxData_T1New& t) { t.fld_Addr = "12 Main St."; }, {kAddress}},
        {"box with a sign first", kEfile, [](TaxData_T1New& t) { t.fld_LargerPOBox = "#77"; }, {kPoBox}},
        {"rural route with a semicolon", kEfile, [](TaxData_T1New& t) { t.fld_Addr_RR = "RR 3;"; }, {kRR}},
        {"city with a digit", kEfile, [](TaxData_T1New& t) { t.fld_LargerCity = "Hull 2"; }, {kCityInvalid}},
        {"language not chosen", kEfile, [](TaxData_T1New& t) { t.fld_nLanguage = -1; }, {kLanguage}},
        {"e-mail without a domain", kEfile, [](TaxData_T1New& t) { t.fld_TPEmail = "ada@"; }, {kEmail}},
        {"deemed resident without the foreign property answer", kEfile,
         [](TaxData_T1New& t) {
             t.fld_177 = 2;
             t.fld_nForeignProperty = -1;
         },
         {kForeign}},
        {"deemed non-resident needs no foreign property answer", kEfile,
         [](TaxData_T1New& t) {
             t.fld_177 = 1;
             t.fld_nForeignProperty = -1;
         },
         {}},
        {"same name question not answered", kEfile, [](TaxData_T1New& t) { t.fld_m_iSameNameAddrAsLastYear = -1; },
         {kSameName}},
        {"died last year", kEfile, [](TaxData_T1New& t) { t.fld_DOD = QDate(2024, 12, 31); }, {kDeath}},
        {"died early next year", kEfile, [](TaxData_T1New& t) { t.fld_DOD = QDate(2026, 1, 10); }, {}},
        {"entered last year", kEfile, [](TaxData_T1New& t) { t.fld_DOEntry = QDate(2024, 6, 1); }, {kEntry}},
        {"left next year", kEfile, [](TaxData_T1New& t) { t.fld_DODepart = QDate(2026, 1, 1); }, {kEntry}},
        {"both dates outside the year give one message", kEfile,
         [](TaxData_T1New& t) {
             t.fld_DOEntry = QDate(2024, 6, 1);
             t.fld_DODepart = QDate(2026, 1, 1);
         },
         {kEntry}},
        {"married spouse entered last year", kEfile,
         [](TaxData_T1New& t) {
             marry(t);
             t.fld_SpouseDOEntry = QDate(2024, 1, 1);
         },
         {kSpouseEntry}},
        {"separated with a marital change, spouse entered last year", kEfile,
         [](TaxData_T1New& t) {
             t.fld_nMaritalStatus = 4;
             t.fld_m_bMarritalChange = true;
             t.fld_ws_maritalchg_date = QDate(2025, 8, 1);
             t.fld_SpouseDOEntry = QDate(2024, 1, 1);
         },
         {kSpouseEntry}},
        {"single, spouse entry date ignored", kEfile, [](TaxData_T1New& t) { t.fld_SpouseDOEntry = QDate(2024, 1, 1); },
         {}},
        {"Ontario spouse without the organ donor answer", kEfile, [](TaxData_T1New& t) { t.fld_iTaxProv = 9; },
         {kOrganDonor}},
        {"Quebec asks no organ donor question", kEfile, [](TaxData_T1New& t) { t.fld_iTaxProv = 11; }, {}},
        {"non-resident without residency status", kEfile, [](TaxData_T1New& t) { t.fld_177 = -1; }, {k17700}},
        {"non-resident without residency status or foreign property answer", kEfile,
         [](TaxData_T1New& t) {
             t.fld_177 = -1;
             t.fld_nForeignProperty = -1;
         },
         {kForeign, k17700}},
    });
}

TEST(T1Validate, IncomeAndDeductions)
{
    runRows({
        {"section 116 with employment income", kEfile,
         [](TaxData_T1New& t) {
             t.fld_ws_NR_Section116 = true;
             t.fld_101 = 100.0;
         },
         {"For non-resident return electing under section 116, only income from disposition of Canadian property can "
          "be reported."}},
        {"section 116 with capital gains only", kEfile,
         [](TaxData_T1New& t) {
             t.fld_ws_NR_Section116 = true;
             t.fld_127 = 500.0;
             t.fld_150 = 500.0;
         },
         {}},
        {"10120 above 10100", kEfile,
         [](TaxData_T1New& t) {
             t.fld_101 = 100.0;
             t.fld_102 = 100.02;
         },
         {"Field 10120 cannot be greater than field 10100."}},
        {"10120 above 10100 by half a cent", kEfile,
         [](TaxData_T1New& t) {
             t.fld_101 = 100.0;
             t.fld_102 = 100.005;
         },
         {}},
        {"OAS under 65", kEfile, [](TaxData_T1New& t) { t.fld_113 = 7000.0; },
         {"Line 11300 is old age security (OAS) income. Tax payer under age 65 should NOT receive OAS. Please remove "
          "T4A(OAS) slips from tax return."}},
        {"OAS at 65", kEfile,
         [](TaxData_T1New& t) {
             t.fld_DOB = QDate(1960, 1, 1);
             t.fld_113 = 7000.0;
         },
         {}},
        {"disability months without the benefit", kEfile,
         [](TaxData_T1New& t) {
             t.fld_ws_5555 = 3.0;
             t.fld_114 = 1000.0;
         },
         {"Please enter both the disability benefit and the number of months for disability benefit in T4A(P) "
          "slip."}},
        {"disability benefit without months", kEfile,
         [](TaxData_T1New& t) {
             t.fld_11410 = 500.0;
             t.fld_114 = 1000.0;
         },
         {"Please enter both the disability benefit and the number of months for disability benefit in T4A(P) "
          "slip."}},
        {"retirement months without the benefit", kEfile, [](TaxData_T1New& t) { t.fld_ws_5540 = 6.0; },
         {"Please enter both the retirement benefit and the number of months for retirement benefit in T4A(P) "
          "slip."}},
        {"retirement benefit without months, above line 11400", kEfile,
         [](TaxData_T1New& t) { t.fld_ws_5566 = 500.0; },
         {"Please enter both the retirement benefit and the number of months for retirement benefit in T4A(P) slip.",
          "Retirement benefit included in field 11400 cannot be greater than field 11400 of T1."}},
        {"retirement benefit above line 11400", kEfile,
         [](TaxData_T1New& t) {
             t.fld_ws_5540 = 12.0;
             t.fld_ws_5566 = 500.0;
             t.fld_114 = 400.0;
         },
         {"Retirement benefit included in field 11400 cannot be greater than field 11400 of T1."}},
        {"disability benefit above line 11400", kEfile,
         [](TaxData_T1New& t) {
             t.fld_ws_5555 = 12.0;
             t.fld_11410 = 500.0;
             t.fld_114 = 400.0;
         },
         {"Field 15200 cannot be greater than field 11400 of T1."}},
        {"13 months of benefits", kEfile,
         [](TaxData_T1New& t) {
             t.fld_ws_5540 = 7.0;
             t.fld_ws_5555 = 6.0;
             t.fld_ws_5566 = 100.0;
             t.fld_11410 = 100.0;
             t.fld_114 = 200.0;
         },
         {"Total months for disability and retirement benefit from T4A(P) slip can NOT exceed 12."}},
        {"6.5 and 6 months count as 12", kEfile,
         [](TaxData_T1New& t) {
             t.fld_ws_5540 = 6.5;
             t.fld_ws_5555 = 6.0;
             t.fld_ws_5566 = 100.0;
             t.fld_11410 = 100.0;
             t.fld_114 = 200.0;
         },
         {}},
        {"UCCB of both spouses", kEfile,
         [](TaxData_T1New& t) {
             t.fld_SpouseUUCB = 100.0;
             t.fld_UUCB = 100.0;
         },
         {"Universal Child Care Benefit can only be claimed by the one with lower net income in the family. You "
          "reported UCCB benefit from your spouse on page 1 of T1, also from line 117 on page 2 of T1."}},
        {"11701 with UCCB", kEfile,
         [](TaxData_T1New& t) {
             t.fld_185 = 100.0;
             t.fld_UUCB = 100.0;
         },
         {"Field 11701 cannot be claimed when UCCB amount is claimed in field 11700."}},
        {"11701 when common-law", kEfile,
         [](TaxData_T1New& t) {
             t.fld_185 = 100.0;
             t.fld_nMaritalStatus = 1;
         },
         {"Field 11701 can not be claimed when marital status is married or common-law for the tax year."}},
        {"11905 above 11900", kEfile,
         [](TaxData_T1New& t) {
             t.fld_11905 = 200.0;
             t.fld_119 = 100.0;
         },
         {"Field 11905 cannot be greater than field 11900."}},
        {"12200 not reviewed", kEfile,
         [](TaxData_T1New& t) {
             t.fld_122 = 100.0;
             t.fld_ws_12200.fld_5330 = 0;
         },
         {"Please review the supporting fields for line 12200, check the review checkbox."}},
        {"12200 tax shelter question not answered", kEfile,
         [](TaxData_T1New& t) {
             t.fld_122 = 100.0;
             t.fld_ws_12200.fld_review_122 = true;
             t.fld_ws_12200.fld_5330 = -1;
         },
         {"Please answer the question below field 12200, if partnership income at field 12200 is a tax shelter or an "
          "inactive business."}},
        {"partnership loss carried forward without partnership income", kEfile,
         [](TaxData_T1New& t) { t.m_dLPLossCarryForward = 300.0; },
         {"Field 53540 (Limited partnership loss carry forward) requires an entry in line 12200 or 12600 of T1."}},
        {"restricted farm loss with a profit", kEfile,
         [](TaxData_T1New& t) {
             t.fld_ws141_farmincome_section31 = true;
             t.fld_141 = 100.0;
         },
         {"Please enter a negative amount to claim a farm loss."}},
        {"restricted farm loss above the actual loss", kEfile,
         [](TaxData_T1New& t) {
             t.fld_ws141_farmincome_section31 = true;
             t.fld_141 = -5000.0;
             t.m_dActualFarmingLoss = -3000.0;
         },
         {"Please enter a loss less than the actual farm loss."}},
        {"restricted farm loss within the actual loss", kEfile,
         [](TaxData_T1New& t) {
             t.fld_ws141_farmincome_section31 = true;
             t.fld_141 = -2000.0;
             t.m_dActualFarmingLoss = -3000.0;
         },
         {}},
        {"14600 under 60", kEfile, [](TaxData_T1New& t) { t.fld_146 = 100.0; },
         {"Tax payer under age 60 should not have an amount at field 14600."}},
        {"RC267 and RC268", kEfile,
         [](TaxData_T1New& t) {
             t.fld_ws_207.fld_ws_207_RC267 = 10.0;
             t.fld_ws_207.fld_ws_207_RC268 = 10.0;
         },
         {"Field 20700 comes from a combination of RC267/RC268/RC269, it is not allowed."}},
        {"21700 without 21699", kEfile, [](TaxData_T1New& t) { t.fld_21700 = 50.0; },
         {"Field 21700 cannot be greater than field 21698/21699 in T1."}},
        {"tax shelter supporting field above 23200", kEfile,
         [](TaxData_T1New& t) {
             t.fld_ws_23200.fld_ws_232_6765 = 100.0;
             t.fld_232 = 50.0;
         },
         {"The supporting field Statement of Tax Shelter Loss or Deduction for field 23200 in T1 cannot be greater "
          "than field 23200."}},
        {"film CCA above 23200", kEfile,
         [](TaxData_T1New& t) {
             t.fld_ws_23200.fld_ws_232_5337 = 100.0;
             t.fld_232 = 50.0;
         },
         {"Supporting field CCA on films and/or video tapes for field 23200 in T1 cannot be greater than field "
          "23200."}},
        {"25000 above 14700", kEfile,
         [](TaxData_T1New& t) {
             t.fld_250 = 100.0;
             t.fld_147 = 50.0;
         },
         {"Field 25000 in T1 cannot be greater than the total of fields 14400, 14500, and 14600 of T1."}},
        {"restricted farm loss claimed with a farming loss", kEfile,
         [](TaxData_T1New& t) {
             t.fld_ws_25200.fld_ws_5496 = 100.0;
             t.fld_141 = -10.0;
         },
         {"Restricted farm loss at field 25200 in T1 requires a farming profit in the tax year, and the net farming "
          "income cannot be less than the restricted farm loss."}},
        {"restricted farm loss claimed above the profit", kEfile,
         [](TaxData_T1New& t) {
             t.fld_ws_25200.fld_ws_5496 = 100.0;
             t.fld_141 = 50.0;
         },
         {"Restricted farm loss at field 25200 in T1 requires a farming profit in the tax year, and the net farming "
          "income cannot be less than the restricted farm loss."}},
        {"restricted farm loss claimed above last year's amount", kEfile,
         [](TaxData_T1New& t) {
             t.fld_ws_25200.fld_ws_5496 = 100.0;
             t.fld_141 = 200.0;
             t.fld_Section31FarmLoss_LYA = 50.0;
         },
         {"The carryforward amount of section 31 farming loss, entered in field 25200, exceeds the max entered in Last "
          "Year Amount wizard."}},
        {"Quebec tax deducted without the income", kEfile, [](TaxData_T1New& t) { t.fld_ws_43700.fld_ws_5349 = 10.0; },
         {"In the supporting fields for field 43700 of T1, Quebec tax deducted and Income on which Quebec tax was "
          "withheld should be claimed at the same time."}},
        {"22000 above 21999", kEfile,
         [](TaxData_T1New& t) {
             t.fld_220 = 100.0;
             t.fld_21999 = 50.0;
         },
         {"Field 22000 cannot be greater than field 21999."}},
        {"24400 above 10100", kEfile,
         [](TaxData_T1New& t) {
             t.fld_244 = 100.0;
             t.fld_101 = 50.0;
         },
         {"Line 24400 on page 3 of T1 can NOT be greater than line 10100 on page 2 of T1."}},
        {"25300 above 12700", kEfile,
         [](TaxData_T1New& t) {
             t.fld_253 = 100.0;
             t.fld_127 = 50.0;
         },
         {"Field 253 can NOT be greater than field 127 on page 2 of T1."}},
        {"25300 above 12700 for a deceased person", kEfile,
         [](TaxData_T1New& t) {
             t.fld_253 = 100.0;
             t.fld_127 = 50.0;
             t.fld_DOD = QDate(2025, 5, 1);
         },
         {}},
    });
}

TEST(T1Validate, ScheduleOne)
{
    runRows({
        {"30300 and 30400", kEfile,
         [](TaxData_T1New& t) {
             t.fld_303 = 100.0;
             t.fld_30400 = 100.0;
         },
         {"Field 30300 and 30400 in Schedule 5 can NOT be claimed at the same time."}},
        {"30499 above 22", kEfile, [](TaxData_T1New& t) { t.fld_30499 = 23.0; },
         {"Field 30499 cannot be greater than 22."}},
        {"31220 and 31240", kEfile,
         [](TaxData_T1New& t) {
             t.fld_31220 = 10.0;
             t.fld_31240 = 10.0;
         },
         {"Field 31220 and 31240 cannot be claimed at the same time."}},
        {"10105 with 31220", kEfile,
         [](TaxData_T1New& t) {
             t.fld_10105 = 100.0;
             t.fld_31220 = 50.0;
         },
         {"Field 10105 is claimed, so you cannot claim field 31220 or 31240."}},
        {"dependant in transfer worksheets 1 and 2", kEfile,
         [](TaxData_T1New& t) {
             t.fld_318_dep1.fld_DepIndex = 2;
             t.fld_318_dep2.fld_DepIndex = 2;
         },
         {"A dependant is claimed twice for field 31800, please correct it."}},
        // Every worksheet takes part: a dependant named in the first and the fourth is twice too.
        {"dependant in transfer worksheets 1 and 4", kEfile,
         [](TaxData_T1New& t) {
             t.fld_318_dep1.fld_DepIndex = 3;
             t.fld_318_dep4.fld_DepIndex = 3;
         },
         {"A dependant is claimed twice for field 31800, please correct it."}},
        {"dependant in transfer worksheets 3 and 5, twice over", kEfile,
         [](TaxData_T1New& t) {
             t.fld_318_dep3.fld_DepIndex = 1;
             t.fld_318_dep5.fld_DepIndex = 1;
             t.fld_318_dep2.fld_DepIndex = 4;
             t.fld_318_dep4.fld_DepIndex = 4;
         },
         {"A dependant is claimed twice for field 31800, please correct it."}},
        {"no dependant chosen in two worksheets", kEfile, [](TaxData_T1New&) {}, {}},
        {"disability with attendant care above 10000", kEfile,
         [](TaxData_T1New& t) {
             t.m_MedExpInfo.fld_disabled_nodisablityclaim = 1;
             t.m_MedExpInfo.fld_medexp_attcare = 12000.0;
             t.fld_ws_31600.fld_ws316_claim = true;
         },
         {"Disability amount can not be claimed since tax payer chose to claim more than $10,000 in attendant care "
          "cost."}},
        {"British Columbia logging tax above the income", kEfile,
         [](TaxData_T1New& t) {
             t.setMainTaxProvince(2);
             t.fld_ws_logging.fld_loggingtax = 100.0;
             t.fld_ws_logging.fld_loggingincome = 50.0;
         },
         {"Logging tax can NOT be greater than logging income. Please correct the amount in supporting fields dialog "
          "below line 40600."}},
        {"Quebec logging tax above the income", kEfile,
         [](TaxData_T1New& t) {
             t.setMainTaxProvince(11);
             t.fld_ws_logging.fld_loggingtax = 100.0;
             t.fld_ws_logging.fld_loggingincome = 50.0;
         },
         {"Logging tax can NOT be greater than logging income. Please correct the amount in supporting fields dialog "
          "following line 406 in Schedule 1."}},
        {"logging tax above the income elsewhere", kEfile,
         [](TaxData_T1New& t) {
             t.fld_ws_logging.fld_loggingtax = 100.0;
             t.fld_ws_logging.fld_loggingincome = 50.0;
         },
         {}},
    });
}

TEST(T1Validate, AfterScheduleOne)
{
    const std::string bankruptHead = "Pre-bankrupt tax return cannot claim ";
    runRows({
        {"British Columbia logging credit above the income", kEfile,
         [](TaxData_T1New& t) {
             t.setMainTaxProvince(2);
             t.fld_ws_5308 = 100.0;
             t.fld_ws_5335 = 50.0;
         },
         {"BC logging tax cannot be greater than BC logging income, please revise the amount in "
          "supporting-field-dialog for logging credit on page 2 of Schedule 1."}},
        {"educator supplies above 1000", kEfile, [](TaxData_T1New& t) { t.fld_468 = 1000.01; },
         {"Educator supply amount at field 468 exceeds the maximum amount."}},
        {"educator supplies at 1000 and half a cent", kEfile, [](TaxData_T1New& t) { t.fld_468 = 1000.005; }, {}},
        {"bankrupt with the three overpayments", kEfile,
         [](TaxData_T1New& t) {
             t.fld_bBankrupt = true;
             t.fld_BankruptDate = QDate(2025, 4, 1);
             t.fld_448 = 10.0;
             t.fld_450 = 10.0;
             t.fld_452 = 10.0;
         },
         {bankruptHead + "CPP overpayment at filed 44800 on last page of T1.",
          bankruptHead + "EI overpayment at filed 45000 on last page of T1.",
          bankruptHead + "refundable medical expense supplement at field 452 on page 4 of T1."}},
        {"bankrupt last year", kEfile,
         [](TaxData_T1New& t) {
             t.fld_bBankrupt = true;
             t.fld_BankruptDate = QDate(2024, 4, 1);
             t.fld_448 = 10.0;
         },
         {}},
    });
}

TEST(T1Validate, MessagesKeepTheirOrderAcrossTheTables)
{
    auto t = cleanReturn();
    t->fld_LastName = "";
    t->fld_102 = 5.0;
    t->fld_30499 = 30.0;
    t->fld_468 = 2000.0;
    std::list<CString> messages{CString("earlier")};
    EXPECT_EQ(t->Validate(kEfile, messages), 4);
    EXPECT_EQ(texts(messages), (Texts{"earlier", kNames, "Field 10120 cannot be greater than field 10100.",
                                      "Field 30499 cannot be greater than 22.",
                                      "Educator supply amount at field 468 exceeds the maximum amount."}));
    // Schedule 1 alone counts its own.
    std::list<CString> sch1;
    EXPECT_EQ(t->ValidateFromSch1(kEfile, sch1), 1);
}

TEST(T1Validate, Warnings)
{
    const std::string donations =
        std::string("If you already claimed certain eligible amounts on your 2024 return for donations or gifts made "
                    "between January 1 and Feburary 28, 2025, you cannot claim the same amounts on your 2025 return. "
                    "For more information, go to ")
        + TaxData_T1New::kLine34900Url + ".";
    const std::string marital =
        std::string("Since your marital status has changed, your benefit and credit payments may be impacted if you "
                    "did not previously inform the Canada Revenue Agency (CRA). The CRA will send you a "
                    "redetermination notice if a recalculation determines that you were paid too much or too little. "
                    "You can go to the <a href=\"")
        + TaxData_T1New::kBenefitsCalculatorUrl
        + "\">benefits calculator</a> to estimate any potential changes to your payments.";
    const std::string covid =
        "There is an entry at line 23200. Please note that if any portion of the amount at line 23200 includes a "
        "deduction for Federal COVID-19 benefits received in a prior year and repaid in 2025, the total amount of "
        "Federal COVID-19 benefits repaid in 2025 can only be claimed as a deduction on tax payer's 2025 tax return. "
        "No amount can be claimed on the return for the year in which the Federal COVID-19 benefits were received.";
    const std::string attendant = "Please confirm that you are claiming attendant care amount over federal/provincial "
                                  "limit and you are eligible to do so according to CRA tax regulation.";
    const std::string overpaid =
        "T1 Field 44800/45000 is greater than $750, please verify T4 slip's amounts are correctly entered.";
    const struct {
        const char* name;
        RowSetup setup;
        Texts expected;
    } rows[] = {
        {"no first name", [](TaxData_T1New& t) { t.fld_FirstName = ""; },
         {"Please confirm that tax payer has no first name."}},
        {"marital change",
         [](TaxData_T1New& t) {
             t.fld_m_bMarritalChange = true;
             t.fld_ws_maritalchg_date = QDate(2025, 6, 1);
         },
         {marital}},
        {"deceased", [](TaxData_T1New& t) { t.fld_DOD = QDate(2025, 5, 1); },
         {"Please confirm this return is for a deceased. Tax payer's name is [Ada Quill], and date of death is "
          "[2025-05-01]."}},
        {"other income", [](TaxData_T1New& t) { t.fld_130 = 10.0; },
         {"Please confirm field 13000 may contain a recovery of exploration and development expenses (line 12 of "
          "Form T936) or other property income (line 11 of Form T936). If so, They are reported properly in form "
          "T936."}},
        {"other deductions", [](TaxData_T1New& t) { t.fld_232 = 10.0; }, {covid}},
        {"attendant care over the limit", [](TaxData_T1New& t) { t.m_MedExpInfo.fld_disabled_nodisablityclaim = 1; },
         {attendant}},
        {"donations", [](TaxData_T1New& t) { t.fld_349 = 10.0; }, {donations}},
        {"CPP overpayment of 750", [](TaxData_T1New& t) { t.fld_448 = 750.0; }, {overpaid}},
        {"EI overpayment of 800", [](TaxData_T1New& t) { t.fld_450 = 800.0; }, {overpaid}},
        {"overpayment of 749.995", [](TaxData_T1New& t) { t.fld_448 = 749.995; }, {}},
        {"in order",
         [](TaxData_T1New& t) {
             t.fld_349 = 10.0;
             t.fld_FirstName = "";
             t.m_MedExpInfo.fld_disabled_nodisablityclaim = 1;
             t.fld_448 = 900.0;
         },
         {"Please confirm that tax payer has no first name.", attendant, donations, overpaid}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto t = cleanReturn();
        row.setup(*t);
        std::list<CString> messages;
        t->Warning(messages);
        EXPECT_EQ(texts(messages), row.expected);
    }
}

TEST(T1Validate, AttendantCareWarningCountsItself)
{
    auto t = cleanReturn();
    std::list<CString> messages;
    EXPECT_EQ(t->WarningFromSch1(messages), 0);
    EXPECT_TRUE(messages.empty());
    t->m_MedExpInfo.fld_disabled_nodisablityclaim = 1;
    EXPECT_EQ(t->WarningFromSch1(messages), 1);
    EXPECT_EQ(messages.size(), 1u);
}

TEST(T1Validate, ValidationAndWarningsChangeNothing)
{
    TaxData_T1New filled;
    t1test::fillEveryKind(filled);
    filled.m_bHasSpouse = true;
    TaxData_T1New before;
    before = filled;
    ASSERT_FALSE(before != filled);
    for (unsigned char mode : {0, 1, 2, 3, 4}) {
        std::list<CString> messages;
        const int count = filled.Validate(mode, messages);
        EXPECT_GT(count, 0);
        EXPECT_EQ(count, int(messages.size()));
        filled.Warning(messages);
    }
    EXPECT_FALSE(before != filled);
    EXPECT_EQ(t1test::store(before), t1test::store(filled));
}
