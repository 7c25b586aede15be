// The keys an EFILE request takes from the settings and the person's forms.
#include "CTaxData_RC71.h"
#include "NetfileTestSupport.h"
#include "TaxData_T183New.h"

using namespace filingtest;

namespace {
TemplateKeyMap keysOf(ReturnFileData& data, int mode, TemplateKeyMap keys = {})
{
    data.FillEfileKeyMap(keys, mode);
    return keys;
}

CString keyOr(const TemplateKeyMap& keys, const char* key)
{
    const auto it = keys.find(key);
    return it == keys.end() ? CString("<unset>") : it->second;
}
} // namespace

TEST_F(DocumentTest, EfileKeysFromSettingsAndTheT183)
{
    Settings settings;
    settings.values["BusinessEFileNum"] = "A1B2C";
    settings.values["BusinessEFilePassword"] = "s3cret&<pw";
    auto data = deemedResident();
    IndividualTaxData& person = *data->GetCurrentTaxData();
    auto* t183 = qobject_cast<TaxData_T183New*>(person.GetTaxForm(96, 0, false));
    ASSERT_NE(t183, nullptr);
    t183->fld_DCN = "AB 12 3";
    t183->fld_RepID = "RP1234";
    t183->fld_PreAssessContact = 0;
    t183->fld_PostAssessContact = 1;
    t183->fld_bPreparerRepresent = true;
    t183->fld_RepresentExpDate = QDate(2027, 1, 31);
    t183->fld_bESigned = true;
    t183->setESignDateTime(QDateTime(QDate(2026, 3, 1), QTime(14, 5, 9)));

    const TemplateKeyMap keys = keysOf(*data, 1);
    // Plain values: the template escapes them once when it is filled.
    EXPECT_EQ(keyOr(keys, "efilerID"), "A1B2C");
    EXPECT_EQ(keyOr(keys, "efpasd"), "s3cret&<pw");
    EXPECT_EQ(keyOr(keys, "repID"), "RP1234");
    EXPECT_EQ(keyOr(keys, "dcn"), "AB123");
    EXPECT_EQ(keyOr(keys, "firsttime"), "0");
    EXPECT_EQ(keyOr(keys, "givenname"), "<unset>");
    EXPECT_EQ(keyOr(keys, "preparerRepresent"), "1");
    EXPECT_EQ(keyOr(keys, "preparerRepresentExpDate"), "2027-01-31");
    // Contact choices 0 and 1 are filed as 2 and 3.
    EXPECT_EQ(keyOr(keys, "precntctcode"), "2");
    EXPECT_EQ(keyOr(keys, "postcntctcode"), "3");
    EXPECT_EQ(keyOr(keys, "esigned_needed"), " ");
    EXPECT_EQ(keyOr(keys, "esigned"), "1");
    EXPECT_EQ(keyOr(keys, "esigndate"), "2026-03-01");
    EXPECT_EQ(keyOr(keys, "esigntime"), "14:05:09");
    EXPECT_EQ(keyOr(keys, "rc71_needed"), "<unset>");
    EXPECT_EQ(keyOr(keys, "testcaseID"), "<unset>");
}

TEST_F(DocumentTest, EfileKeysRepresentativeIdentifier)
{
    const char* const cases[][2] = {
        {"TEMP123", "<unset>"}, {"temp99", "<unset>"}, {"TeMpX", "<unset>"}, {"   ", "<unset>"}, {"TE1234", "TE1234"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        auto data = deemedResident();
        auto* t183 = qobject_cast<TaxData_T183New*>(data->GetCurrentTaxData()->GetTaxForm(96, 0, false));
        ASSERT_NE(t183, nullptr);
        t183->fld_RepID = c[0];
        EXPECT_EQ(keyOr(keysOf(*data, 1), "repID"), c[1]);
    }
}

TEST_F(DocumentTest, EfileKeysFirstTimeFilerNames)
{
    auto data = deemedResident();
    TaxData_T1New& t1 = t1Of(*data);
    t1.fld_iFirstTimeFiler = 0;
    t1.fld_MiddleName = " ";
    const TemplateKeyMap keys = keysOf(*data, 1);
    EXPECT_EQ(keyOr(keys, "firsttime"), "1");
    EXPECT_EQ(keyOr(keys, "givenname"), "Ada");
    EXPECT_EQ(keyOr(keys, "secondname"), "X");
    EXPECT_EQ(keyOr(keys, "familyname"), "Quill");
    // Not answered counts as a returning filer.
    t1.fld_iFirstTimeFiler = -1;
    EXPECT_EQ(keyOr(keysOf(*data, 1), "firsttime"), "0");
    EXPECT_EQ(keyOr(keysOf(*data, 1), "familyname"), "<unset>");
}

TEST_F(DocumentTest, EfileKeysDiscountAndStatementMode)
{
    auto data = deemedResident();
    IndividualTaxData& person = *data->GetCurrentTaxData();
    auto* rc71 = qobject_cast<CTaxData_RC71*>(person.GetTaxForm(53, 0, true));
    ASSERT_NE(rc71, nullptr);
    rc71->fld_DiscounterCode = "D777";
    rc71->fld_bESigned = true;
    rc71->setESignDateTime(QDateTime(QDate(2026, 3, 2), QTime(9, 0, 1)));
    const TemplateKeyMap keys = keysOf(*data, 1);
    EXPECT_EQ(keyOr(keys, "rc71_exist"), "");
    EXPECT_EQ(keyOr(keys, "rc71sign"), "0");
    EXPECT_EQ(keyOr(keys, "discounterRegNum"), "D777");
    EXPECT_EQ(keyOr(keys, "rc71_needed"), " ");
    EXPECT_EQ(keyOr(keys, "rc71signed"), "1");
    EXPECT_EQ(keyOr(keys, "rc71signdate"), "2026-03-02");
    EXPECT_EQ(keyOr(keys, "rc71signtime"), "09:00:01");

    // A T1135 statement carries no signature and no marker.
    const TemplateKeyMap statement = keysOf(*data, 101);
    for (const char* key : {"esigned_needed", "esigned", "esigndate", "esigntime", "rc71_needed", "rc71signed"})
        EXPECT_EQ(keyOr(statement, key), "<unset>") << key;
    EXPECT_EQ(keyOr(statement, "discounterRegNum"), "D777");
}

TEST_F(DocumentTest, EfileKeysTestCaseOnlyInDebugMode)
{
    struct Case {
        const char* debug;
        const char* testid;
        const char* expected;
    };
    const Case cases[] = {{"0", "12", "<unset>"}, {"1", "12", "12"}, {"1", "0", "<unset>"},
                          {"1", "abc", "<unset>"}, {"1", "", "<unset>"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.debug) + " " + c.testid);
        Settings settings;
        settings.values["MODEDEBUG"] = c.debug;
        auto data = deemedResident();
        TemplateKeyMap start;
        start["testid"] = c.testid;
        EXPECT_EQ(keyOr(keysOf(*data, 1, start), "testcaseID"), c.expected);
    }
}
