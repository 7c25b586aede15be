// Whether a return may be filed electronically.
#include "CTaxData_T1DD.h"
#include "NetfileTestSupport.h"

using namespace filingtest;

namespace {
const char kCannot[] = "Brindlewharf cannot create NETFILE/EFILE for this return file.";
const char kSection116[] = "For non-resident returns, only the returns electing under section 116 can be efiled for now.";
const char kQuebec[] = "Online/Paper filing for Deemed Resident of Quebec is not support for now.";
const char kBankrupt[] = "This tax return is not eligible for NetFile/EFile, because the tax payer is in bankruptcy.";
const char kAccount[] = "Netfile can not be created because the direct deposit account number is more than 12 digits.";
const char kT2209[] = "This return is not eligible for Netfile or Efile, because it contains more than 3 T2209 forms.";
const char kReFile[] = "Re-File cannot change a return with regard to bankruptcy.";

std::vector<std::string> eligibility(ReturnFileData& data)
{
    std::list<CString> messages;
    const int count = data.CheckNetfileEligibility(1, messages);
    EXPECT_EQ(count, int(messages.size()));
    std::vector<std::string> out;
    for (const CString& m : messages)
        out.push_back(m.toStdStringUTF8());
    return out;
}

using Texts = std::vector<std::string>;
} // namespace

TEST_F(DocumentTest, FilingEligibilityResidency)
{
    struct Case {
        const char* what;
        int residency;
        bool section116;
        bool quebec;
        Texts expected;
    };
    const Case cases[] = {
        {"deemed resident for other reasons", 3, false, false, {}},
        {"deemed resident of Quebec", 3, false, true, {kQuebec}},
        {"deemed resident by 183 days", 2, true, false, {kCannot}},
        {"non-resident without the section 116 election", 0, false, false, {kSection116}},
        {"non-resident electing under section 116", 0, true, false, {}},
        {"deemed non-resident without the election", 1, false, false, {kSection116}},
        {"not answered", -1, true, false, {kCannot}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto data = deemedResident();
        TaxData_T1New& t1 = t1Of(*data);
        t1.fld_177 = c.residency;
        t1.fld_ws_NR_Section116 = c.section116;
        t1.fld_ws_DM_ForQC = c.quebec;
        EXPECT_EQ(eligibility(*data), c.expected);
    }
}

TEST_F(DocumentTest, FilingEligibilityAResidentReturnIsNeverFiledHere)
{
    auto data = newReturn(9);
    data->Calculate(-1, nullptr);
    const Texts messages = eligibility(*data);
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.front(), kCannot);
}

TEST_F(DocumentTest, FilingEligibilitySinAccountAndForeignTaxForms)
{
    auto data = deemedResident();
    IndividualTaxData& person = *data->GetCurrentTaxData();
    auto* dd = qobject_cast<CTaxData_T1DD*>(person.GetTaxForm(52, 0, true));
    ASSERT_NE(dd, nullptr);
    dd->fld_462 = "123456789012";  // 12 characters: accepted
    for (int i = 0; i < 3; ++i)
        ASSERT_NE(person.NewFormEntry(35, 0, true, 0, true), nullptr);
    EXPECT_EQ(eligibility(*data), Texts{});

    dd->fld_462 = "1234567890123";  // 13
    ASSERT_NE(person.NewFormEntry(35, 0, true, 0, true), nullptr);  // a fourth T2209
    t1Of(*data).fld_SinNum = "130692544";
    EXPECT_EQ(eligibility(*data), (Texts{kAccount, kT2209}));

    t1Of(*data).fld_SinNum = "012345674";
    EXPECT_EQ(eligibility(*data).front(), "Tax return which has SIN number starting with '0' is not eligible for EFILE.");
}

TEST_F(DocumentTest, FilingEligibilityBankruptcy)
{
    struct Case {
        const char* what;
        bool bankrupt;
        bool postBankrupt;
        Texts efile;
        Texts refile;
    };
    const Case cases[] = {
        {"bankrupt in the year", true, false, {}, {kReFile}},
        {"after a bankruptcy", false, true, {kBankrupt}, {kReFile}},
        {"neither", false, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto data = deemedResident();
        TaxData_T1New& t1 = t1Of(*data);
        t1.fld_bBankrupt = c.bankrupt;
        t1.fld_bPostBankrupt = c.postBankrupt;
        t1.fld_BankruptDate = QDate(2025, 6, 1);
        EXPECT_EQ(eligibility(*data), c.efile);
        std::list<CString> refile;
        EXPECT_EQ(data->CheckReFileEligibility(1, refile), int(c.refile.size()));
        Texts got;
        for (const CString& m : refile)
            got.push_back(m.toStdStringUTF8());
        EXPECT_EQ(got, c.refile);
    }
}

TEST_F(DocumentTest, FilingEligibilityAppendsAfterEarlierMessages)
{
    auto data = deemedResident();
    t1Of(*data).fld_177 = 2;
    std::list<CString> messages{"earlier"};
    EXPECT_EQ(data->CheckNetfileEligibility(1, messages), 2);
    EXPECT_EQ(messages.front(), "earlier");
    EXPECT_EQ(messages.back(), kCannot);
}
