// The filing document of a return: the head from its template, the optional blocks, the
// records and the end.
#include "NetfileTestSupport.h"

using namespace filingtest;

namespace {
QString documentOf(ReturnFileData& data)
{
    QString doc;
    data.BuildNetfileXml(doc, 1);
    return doc;
}

// The document parsed; the test stops when it is no XML.
struct Parsed {
    TiXmlDocument doc;
    const TiXmlElement* root = nullptr;
    explicit Parsed(const QString& text)
    {
        if (parseXmlDocument(doc, text.toStdString()))
            root = doc.RootElement();
    }
    QString operator[](const char* name) const { return textOf(root, name); }
    bool has(const char* name) const { return findElement(root, name) != nullptr; }
};
} // namespace

TEST_F(DocumentTest, FilingDocumentHeadRecordsAndEnd)
{
    Settings settings;
    settings.values["SoftwareCode"] = "095";
    settings.values["EfileSoftwareDate"] = "2026-03-03";
    auto data = deemedResident();
    TaxData_T1New& t1 = t1Of(*data);
    t1.fld_DOB = QDate(1980, 7, 4);
    t1.fld_nLanguage = 0;
    t1.fld_nCitizen = 0;
    t1.fld_nElectoral = 1;
    t1.fld_Addr = "12 Main St";
    t1.fld_LargerCity = "Ottawa";
    t1.fld_iProvResidence = 9;
    t1.fld_PostCode = "k1a 0b1";
    t1.fld_iHomeAddrSameAsMailAddr = 0;
    t1.fld_TPEmail = " ada@example.com ";
    const QString text = documentOf(*data);
    ASSERT_TRUE(text.startsWith(QStringLiteral("<t1:T1Return>")));
    ASSERT_TRUE(text.endsWith(QStringLiteral("</t1:T1Return>")));
    const Parsed doc(text);
    ASSERT_NE(doc.root, nullptr) << text.toStdString();
    EXPECT_EQ(doc["comm:SoftwareID"], QStringLiteral("095F"));
    EXPECT_EQ(doc["comm:SoftwareRevisionDate"], QStringLiteral("2026-03-03"));
    EXPECT_EQ(doc["tp:TaxpayerSocialInsuranceNumber"], QStringLiteral("130692544"));
    EXPECT_EQ(doc["tp:TaxYear"], QStringLiteral("2025"));
    EXPECT_EQ(doc["tp:TaxpayerBirthDate"], QStringLiteral("1980-07-04"));
    // Single (5) is filed as 6; no change of status.
    EXPECT_EQ(doc["tp:TaxpayerMaritalStatusCode"], QStringLiteral("6"));
    EXPECT_EQ(doc["tp:TaxpayerMaritalStatusChangeIndicator"], QStringLiteral("2"));
    EXPECT_EQ(doc["tp:TaxpayerYearEndResidenceProvinceCode"], QStringLiteral("EX"));
    EXPECT_EQ(doc["tp:DeemedResQCIndicator"], QStringLiteral("2"));
    EXPECT_EQ(doc["comm:GivenName"], QStringLiteral("Ada"));
    EXPECT_EQ(doc["comm:FamilyName"], QStringLiteral("Quill"));
    EXPECT_EQ(doc["tp:ResidencyType"], QStringLiteral("3"));
    EXPECT_EQ(doc["comm:AddressStreetText"], QStringLiteral("12 Main St"));
    EXPECT_EQ(doc["comm:AddressProvinceCode"], QStringLiteral("ON"));
    EXPECT_EQ(doc["comm:AddressPostalCode"], QStringLiteral("K1A0B1"));
    EXPECT_EQ(doc["tp:HomeAddressSameAsMailingAddressIndicator"], QStringLiteral("1"));
    EXPECT_EQ(doc["tp:TaxpayerEmailAddress"], QStringLiteral("ada@example.com"));
    EXPECT_EQ(doc["tp:CorrespondenceLanguageCode"], QStringLiteral("1"));
    EXPECT_EQ(doc["t1:CanadianCitizenshipIndicator"], QStringLiteral("1"));
    EXPECT_EQ(doc["t1:ElectionsCanadaAuthorizationIndicator"], QStringLiteral("02"));
    EXPECT_EQ(doc["t1:IncomeTaxExemptIndianActIndicator"], QStringLiteral("0"));
    EXPECT_EQ(doc["t1:C17700"], QStringLiteral("4"));
    EXPECT_EQ(doc["t1:C49000"], QStringLiteral("1"));
    // Optional elements whose keys were not set are not there at all, not even empty.
    for (const char* absent : {"t1:MultipleTaxYearReturnIndicator", "t1:AmendedTaxReturnIndicator",
                               "t1:AutoFillRequestDate", "tp:TaxpayerMaritalStatusChangeDate",
                               "tp:MultipleJurisdictionIndicator", "tp:ProvinceOfResidenceEffectiveDate",
                               "tp:TaxpayerSpouseData", "tp:TaxpayerHomeTelephoneNumber", "t1:DeceasedData",
                               "t1:BankruptcyData", "t1:SelectedFinancialDataRecordCount", "tp:SurnameChangeIndicator"})
        EXPECT_FALSE(doc.has(absent)) << absent;
}

TEST_F(DocumentTest, FilingDocumentMarksAReFilingAndAMultipleYearReturn)
{
    Settings settings;
    settings.values["SoftwareCode"] = "097";
    auto data = deemedResident();
    t1Of(*data).fld_ReFile = true;
    ASSERT_TRUE(data->SetInfoValue(3, 1, 0));
    const Parsed doc(documentOf(*data));
    EXPECT_EQ(doc["comm:SoftwareID"], QStringLiteral("097R"));
    EXPECT_EQ(doc["t1:AmendedTaxReturnIndicator"], QStringLiteral("1"));
    EXPECT_EQ(doc["t1:MultipleTaxYearReturnIndicator"], QStringLiteral("1"));
}

TEST_F(DocumentTest, FilingDocumentNames)
{
    struct Case {
        const char* what;
        int firstTimeFiler;
        const char* first;
        const char* last;
        int nameChanged;
        const char* givenName;
        const char* familyName;
        const char* surnameChange;
    };
    const Case cases[] = {
        // A first-time filer's names travel in the request envelope instead.
        {"first-time filer", 0, "Ada", "Quill", 0, "", "", "<absent>"},
        {"returning filer without a first name", 1, "  ", "Quill", 1, "X", "Quill", "<absent>"},
        {"returning filer whose name changed", 1, "Ada", "Quill", 0, "Ada", "Quill", "2"},
        {"names that need escaping", 1, "Bo & <Co>", "O'Neil \"Jr\"", 1, "Bo & <Co>", "O'Neil \"Jr\"", "<absent>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto data = deemedResident();
        TaxData_T1New& t1 = t1Of(*data);
        t1.fld_iFirstTimeFiler = c.firstTimeFiler;
        t1.fld_FirstName = c.first;
        t1.fld_LastName = c.last;
        t1.fld_iLastnameChanged = c.nameChanged;
        const QString text = documentOf(*data);
        const Parsed doc(text);
        ASSERT_NE(doc.root, nullptr) << text.toStdString();
        EXPECT_EQ(doc["comm:GivenName"], QString::fromUtf8(c.givenName));
        EXPECT_EQ(doc["comm:FamilyName"], QString::fromUtf8(c.familyName));
        EXPECT_EQ(doc["tp:SurnameChangeIndicator"], QString::fromUtf8(c.surnameChange));
    }
    // Escaped once: no entity escaped again.
    auto data = deemedResident();
    t1Of(*data).fld_LastName = "A&B";
    EXPECT_TRUE(documentOf(*data).contains(QStringLiteral("<comm:FamilyName>A&amp;B</comm:FamilyName>")));
}

TEST_F(DocumentTest, FilingDocumentSpouseNetIncomeToWholeDollars)
{
    struct Case {
        double netIncome;
        const char* expected;
    };
    const Case cases[] = {
        {0.4, "<absent>"},     // 0.4 + 0.5 = 0.9, dropped to 0: not above 0, left out
        {-0.4, "<absent>"},    // above -0.009: 0.1, dropped to 0
        {12345.5, "12346"},    // 12346.0
        {12345.49, "12345"},   // 12345.99 dropped to 12345
        {-50.0, "<absent>"},   // -50.5 dropped to -50: not above 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.netIncome);
        auto data = deemedResident();
        TaxData_T1New& t1 = t1Of(*data);
        t1.fld_nMaritalStatus = 0;
        t1.fld_SinNumOfSpouse = "527000145";
        t1.fld_FirstNameOfSpouse = "Anaïs-Marie";
        t1.fld_ws_spouseinc.fld_SpouseIncomeLine236 = c.netIncome;
        t1.fld_SpouseUUCB = 120.9;
        const Parsed doc(documentOf(*data));
        ASSERT_NE(doc.root, nullptr);
        EXPECT_EQ(doc["tp:SpouseNetIncomeAmount"], QString::fromUtf8(c.expected));
        EXPECT_EQ(doc["tp:SpouseSocialInsuranceNumber"], QStringLiteral("527000145"));
        // Four characters, not four bytes.
        EXPECT_EQ(doc["tp:SpouseGivenName"], QStringLiteral("Anaï"));
        EXPECT_EQ(doc["tp:SpouseUniversalChildCareBenefitAmount"], QStringLiteral("120"));
        EXPECT_EQ(doc["tp:SpouseUniversalChildCareRepaymentAmount"], QStringLiteral("<absent>"));
        EXPECT_EQ(doc["tp:TaxpayerMaritalStatusCode"], QStringLiteral("1"));
    }
}

TEST_F(DocumentTest, FilingDocumentPostBankruptcyAmounts)
{
    struct Case {
        double amount;
        const char* expected;
    };
    const Case cases[] = {
        {0.0, "1"},       // between -0.509 and 0.991: 1
        {0.995, "1"},     // above 0.991: 0.995 + 0.5 = 1.495, dropped to 1
        {-0.6, "-1"},     // at most -0.509: -0.6 - 0.5 = -1.1, dropped to -1
        {-0.5, "1"},      // above -0.509
        {2500.5, "2501"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        auto data = deemedResident();
        TaxData_T1New& t1 = t1Of(*data);
        t1.fld_bBankrupt = true;
        t1.fld_BankruptDate = QDate(2025, 6, 1);
        t1.fld_PostBankruptNetIncome = c.amount;
        t1.fld_PostBankruptAdjNetIncome = 0.0;
        const Parsed doc(documentOf(*data));
        ASSERT_NE(doc.root, nullptr);
        EXPECT_EQ(doc["t1:BankruptcyIndicator"], QStringLiteral("1"));
        EXPECT_EQ(doc["t1:PostBankruptcyNetIncomeAmount"], QString::fromUtf8(c.expected));
        EXPECT_EQ(doc["t1:PostBankruptcyAdjustedNetIncomeAmount"], QStringLiteral("1"));
    }
}

TEST_F(DocumentTest, FilingDocumentDeceasedBlock)
{
    auto data = deemedResident();
    TaxData_T1New& t1 = t1Of(*data);
    t1.fld_DOD = QDate(2025, 11, 30);
    Parsed doc(documentOf(*data));
    EXPECT_EQ(doc["t1:DeceasedIndicator"], QStringLiteral("1"));
    EXPECT_EQ(doc["t1:DeathDate"], QStringLiteral("2025-11-30"));
    EXPECT_FALSE(doc.has("t1:ElectionToTaxDeceasedBeneficiaryIndicator"));
    t1.fld_ws_bTaxBnfry = true;
    const Parsed withElection(documentOf(*data));
    EXPECT_EQ(withElection["t1:ElectionToTaxDeceasedBeneficiaryIndicator"], QStringLiteral("1"));
}

TEST_F(DocumentTest, FilingDocumentAddressesPhoneAndMoveDate)
{
    struct Case {
        const char* what;
        const char* phone;
        const char* areaCode;
        const char* localNumber;
    };
    const Case phones[] = {
        {"the entry's untouched mask is no phone", "(000)-0000000", "<absent>", "<absent>"},
        {"a leading country 1 is dropped", "1 (613) 555-0199", "613", "5550199"},
        {"ten digits", "(416)-5550123", "416", "5550123"},
        {"not a North American number", "+44 20 7946 0958", "<absent>", "<absent>"},
    };
    for (const Case& c : phones) {
        SCOPED_TRACE(c.what);
        auto data = deemedResident();
        t1Of(*data).fld_Phone = c.phone;
        const Parsed doc(documentOf(*data));
        EXPECT_EQ(doc["comm:TelephoneAreaCode"], QString::fromUtf8(c.areaCode));
        EXPECT_EQ(doc["comm:TelephoneLocalNumber"], QString::fromUtf8(c.localNumber));
        EXPECT_EQ(doc.has("tp:TaxpayerHomeTelephoneNumber"), std::string(c.areaCode) != "<absent>");
    }

    auto data = deemedResident();
    TaxData_T1New& t1 = t1Of(*data);
    t1.fld_bUseForeignAddr = true;
    t1.fld_Addr = "1600 Elm Road";
    t1.fld_AddrCareOf = "c/o A very long care-of name that goes on";
    t1.fld_LargerCity = "Springfield";
    t1.fld_CountryCode3 = " usa ";
    t1.fld_USAStateCode2 = " IL ";
    t1.fld_PostCode = " 62701 ";
    t1.fld_DateOfMove = QDate(2024, 5, 1);
    Parsed doc(documentOf(*data));
    EXPECT_TRUE(doc.has("comm:NonCanadianMailingAddress"));
    EXPECT_FALSE(doc.has("comm:CanadianMailingAddress"));
    // The care-of line is cut to 26 characters.
    EXPECT_EQ(doc["comm:AddressCareOfLineText"], QStringLiteral("c/o A very long care-of na"));
    EXPECT_EQ(doc["comm:GlobalAddressMunicipalityName"], QStringLiteral("Springfield"));
    // A country written in lower case is still the United States.
    EXPECT_EQ(doc["comm:StateCode"], QStringLiteral("IL"));
    EXPECT_EQ(doc["comm:ZipCode"], QStringLiteral("62701"));
    EXPECT_EQ(doc["comm:CountryCode"], QStringLiteral("usa"));
    EXPECT_FALSE(doc.has("tp:ProvinceOfResidenceEffectiveDate"));
    t1.fld_DateOfMove = QDate(2025, 5, 1);
    const Parsed moved(documentOf(*data));
    EXPECT_EQ(moved["tp:ProvinceOfResidenceEffectiveDate"], QStringLiteral("2025-05-01"));
}

TEST_F(DocumentTest, FilingDocumentResidencyAnswersOfTheTaxAgreements)
{
    // Yes (0) is filed as 1 and No (1) as 2; "No Answer" (2) and unanswered (-1) are left out.
    struct Case {
        int jurisdiction;
        int inuit, tlicho, deline, citizen;
        const char* aborLand;
        const char* tlichoLand;
        const char* delineLand;
        const char* firstNationId;
    };
    const char* const absent = "<absent>";
    const Case cases[] = {
        {PROV_NL, 0, 0, 0, 0, "1", absent, absent, absent},
        {PROV_NL, 1, -1, -1, -1, "2", absent, absent, absent},
        {PROV_NL, 2, -1, -1, -1, absent, absent, absent, absent},
        {PROV_NL, -1, -1, -1, -1, absent, absent, absent, absent},
        {PROV_NT, 0, 0, 0, 0, absent, "1", "1", "1"},
        {PROV_NT, -1, 1, 0, 1, absent, "2", "1", "2"},
        // The citizenship goes only with a yes to the Deline question.
        {PROV_NT, -1, 2, 1, 0, absent, absent, "2", absent},
        {PROV_NT, -1, -1, 2, 0, absent, absent, absent, absent},
        // Other jurisdictions file none of them.
        {PROV_YT, 0, 0, 0, 0, absent, absent, absent, absent},
        {PROV_NR15, 0, 0, 0, 0, absent, absent, absent, absent},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.jurisdiction);
        auto data = deemedResident();
        TaxData_T1New& t1 = t1Of(*data);
        t1.fld_iTaxProv = c.jurisdiction;
        t1.fld_iLivingInInuit = c.inuit;
        t1.fld_iTlicho = c.tlicho;
        t1.fld_iDeline = c.deline;
        t1.fld_iDelineCitizen = c.citizen;
        const Parsed doc(documentOf(*data));
        ASSERT_NE(doc.root, nullptr);
        EXPECT_EQ(doc["tp:AboriginalLandResidenceIndicator"], QString(c.aborLand));
        EXPECT_EQ(doc["tp:TlichoLandResidenceIndicator"], QString(c.tlichoLand));
        EXPECT_EQ(doc["tp:DelineLandResidenceIndicator"], QString(c.delineLand));
        EXPECT_EQ(doc["tp:FirstNationIdentificationIndicator"], QString(c.firstNationId));
    }
}

TEST_F(DocumentTest, FilingDocumentStatementBlocksExceptForABankrupt)
{
    auto data = deemedResident();
    IndividualTaxData& person = *data->GetCurrentTaxData();
    ASSERT_NE(person.NewFormEntry(125, 0, true, 0, true), nullptr);
    ASSERT_NE(person.NewFormEntry(131, 0, true, 0, true), nullptr);
    data->Calculate(-1, nullptr);
    const QString text = documentOf(*data);
    const Parsed doc(text);
    ASSERT_NE(doc.root, nullptr) << text.toStdString();
    EXPECT_EQ(doc["t1:SelectedFinancialDataRecordCount"], QStringLiteral("02"));
    EXPECT_EQ(text.count(QStringLiteral("<sfd:SelectedFinancialData>")), 2);
    // The statements are written in their blocks only, not by the walk over the forms.
    EXPECT_EQ(text.count(QStringLiteral("<t1:C8000>")), 2);
    EXPECT_LT(text.indexOf(QStringLiteral("<t1:C49000>")), text.indexOf(QStringLiteral("<sfd:SelectedFinancialData>")));

    TaxData_T1New& t1 = t1Of(*data);
    t1.fld_bBankrupt = true;
    t1.fld_BankruptDate = QDate(2025, 6, 1);
    const QString bankrupt = documentOf(*data);
    EXPECT_TRUE(Parsed(bankrupt).has("t1:BankruptcyData"));
    EXPECT_FALSE(bankrupt.contains(QStringLiteral("t1:SelectedFinancialDataRecordCount")));
    EXPECT_FALSE(bankrupt.contains(QStringLiteral("sfd:SelectedFinancialData")));
}
