#include "CStringField.h"
#include "CTaxData_T1DD.h"
#include "FormTestSupport.h"
#include "NetfileGenObjParamStru.h"
#include <gtest/gtest.h>

namespace {

const char* const kIncomplete = "Account number for income tax refund or GST/HST credit is not complete. Make sure "
                                "5-digit branch number, 3-digit institution number and account number.";
const char* const kNotDigits = "Bank account must only contain digits, remove space and dash characters.";

using formtest::load;
using formtest::store;

void setAccount(CTaxData_T1DD& dd, const char* branch, const char* institution, const char* account)
{
    dd.fld_460 = branch;
    dd.fld_461 = institution;
    dd.fld_462 = account;
}

} // namespace

TEST(T1DDRecord, ElevenFieldsInOrder)
{
    struct Row {
        const char* name;
        int line;
        int maxLength;  // 0: the choice
    };
    const Row rows[] = {{"fld_firstname", 0, 80}, {"fld_lastname", 0, 80}, {"fld_SIN", 0, 20},
                        {"fld_addr", 0, 160},     {"fld_pobox", 0, 40},    {"fld_city", 0, 60},
                        {"fld_prov", 0, 0},       {"fld_postcode", 0, 12}, {"fld_460", 460, 10},
                        {"fld_461", 461, 10},     {"fld_462", 462, 20}};
    CTaxData_T1DD dd;
    EXPECT_EQ(dd.typeId(), FORM_T1DD);
    ASSERT_EQ(dd.fields().size(), std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) {
        const CField& f = *dd.fields()[i];
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(f.name(), rows[i].name);
        EXPECT_EQ(f.lineId(), rows[i].line);
        EXPECT_EQ(f.firstVersion(), 65536u);
        if (rows[i].maxLength == 0) {
            EXPECT_EQ(f.kind(), CField::Int);
        } else {
            ASSERT_EQ(f.kind(), CField::String);
            EXPECT_EQ(dynamic_cast<const CStringField&>(f).maxLength(), rows[i].maxLength);
            EXPECT_TRUE(dynamic_cast<const CStringField&>(f).value.IsEmpty());
        }
    }
    EXPECT_EQ(dd.fld_prov.value, 0);
}

TEST(T1DDValidate, Messages)
{
    struct Case {
        const char* branch;
        const char* institution;
        const char* account;
        std::vector<const char*> expected;
    };
    const Case cases[] = {
        {"12345", "001", "1234567", {}},
        {"1234", "001", "1234567", {kIncomplete}},
        {"12345", "01", "1234567", {kIncomplete}},
        {"12345", "001", "", {kIncomplete}},
        {"", "", "", {kIncomplete}},
        {"12-45", "001", "12 34", {kNotDigits}},
        // A space is refused like a dash, wherever it stands.
        {"12345", "001", "12 34", {kNotDigits}},
        {"1 345", "001", "1234567", {kNotDigits}},
        {"12345", "0O1", "1234567", {kNotDigits}},
        {"1234", "001", "12a45", {kIncomplete, kNotDigits}},
        // Untrimmed: seven characters and blanks.
        {" 12345 ", "001", "1234567", {kIncomplete, kNotDigits}},
        // A long account number is fine.
        {"12345", "001", "123456789012", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.branch) + "|" + c.institution + "|" + c.account);
        CTaxData_T1DD dd;
        setAccount(dd, c.branch, c.institution, c.account);
        std::list<CString> messages{"from another form"};
        EXPECT_EQ(dd.Validate(0, messages), int(c.expected.size()));
        ASSERT_EQ(messages.size(), c.expected.size() + 1);
        EXPECT_EQ(messages.front(), "from another form");
        auto it = std::next(messages.begin());
        for (const char* text : c.expected)
            EXPECT_EQ(*it++, text);
    }
}

TEST(T1DDValidate, CalculationTrimsTheBankFields)
{
    CTaxData_T1DD dd;
    setAccount(dd, " 12345 ", "\t001", "1234567  ");
    dd.fld_firstname = " Ana ";
    EXPECT_EQ(dd.Calculate01(), 0);
    EXPECT_EQ(dd.fld_460.value, "12345");
    EXPECT_EQ(dd.fld_461.value, "001");
    EXPECT_EQ(dd.fld_462.value, "1234567");
    EXPECT_EQ(dd.fld_firstname.value, " Ana ");  // identification is the return form's copy
    std::list<CString> messages;
    EXPECT_EQ(dd.Validate(0, messages), 0);
    EXPECT_TRUE(messages.empty());
}

TEST(T1DDFiling, EfileWritesTheThreeRecordsInOrder)
{
    CTaxData_T1DD dd;
    setAccount(dd, "12345", "001", "1234567");
    CString text;
    NetfileGenObjParamStru param;
    param.recordText = &text;
    dd.WriteNetfile(1, param);
    EXPECT_EQ(text, "<t1:C46000>12345</t1:C46000><t1:C46100>001</t1:C46100><t1:C46200>1234567</t1:C46200>");
    ASSERT_EQ(param.records.size(), 3u);
    EXPECT_EQ(param.records[46000], "12345");
    EXPECT_EQ(param.records[46100], "001");
    EXPECT_EQ(param.records[46200], "1234567");
}

TEST(T1DDFiling, EmptyAndOverlongTextsAreWrittenAsTheWriterShapesThem)
{
    CTaxData_T1DD dd;
    setAccount(dd, "1234567", "", "98765432109876543210");
    CString text;
    NetfileGenObjParamStru param;
    param.recordText = &text;
    dd.WriteNetfile(1, param);
    // Branch cut to 5, institution empty but written, account whole.
    EXPECT_EQ(text, "<t1:C46000>12345</t1:C46000><t1:C46100></t1:C46100><t1:C46200>98765432109876543210</t1:C46200>");
}

TEST(T1DDFiling, OtherModesAndBarcodeOutputWriteNothing)
{
    struct Case {
        unsigned char mode;
        unsigned char outputKind;
    };
    for (const Case& c : {Case{0, 0}, Case{2, 0}, Case{1, 2}, Case{0, 2}}) {
        SCOPED_TRACE(int(c.mode) * 10 + c.outputKind);
        CTaxData_T1DD dd;
        setAccount(dd, "12345", "001", "1234567");
        CString text = "<t1:C10100>60000</t1:C10100>";
        NetfileGenObjParamStru param;
        param.recordText = &text;
        param.outputKind = c.outputKind;
        dd.WriteNetfile(c.mode, param);
        EXPECT_EQ(text, "<t1:C10100>60000</t1:C10100>");
        EXPECT_TRUE(param.records.empty());
    }
}

TEST(T1DDStorage, RoundTripIsLosslessAndStable)
{
    CTaxData_T1DD dd;
    dd.fld_firstname = "Zoë";
    dd.fld_lastname = "Tremblay-Ng";
    dd.fld_SIN = "046454286";
    dd.fld_addr = "12 Rue des Érables";
    dd.fld_pobox = "PO Box 9";
    dd.fld_city = "Lyon";
    dd.fld_prov = 14;
    dd.fld_postcode = "69001";
    setAccount(dd, "12345", "001", "1234567");
    const QByteArray first = store(dd);

    CTaxData_T1DD back;
    ASSERT_TRUE(load(back, first));
    EXPECT_FALSE(back != dd);
    EXPECT_EQ(back.fld_city.value, "Lyon");
    EXPECT_EQ(back.fld_prov.value, 14);
    EXPECT_EQ(store(back), first);
}
