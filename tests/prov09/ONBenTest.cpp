#include "NetfileGenObjParamStru.h"
#include "TaxData_ON_BEN.h"
#include <functional>
#include <gtest/gtest.h>

namespace {
void ontario(TaxData_ON_BEN& b) { b.setMainTaxProvince(9); }
} // namespace

TEST(ONBen, AdjustedFamilyNetIncome)
{
    // own 30000 + 500 - 200 = 30300; spouse 20000 + 0 - 1000 = 19000; family 49300
    TaxData_ON_BEN b;
    ontario(b);
    b.m_bHasSpouse = true;
    b.fld_t1_236 = 30000.0;
    b.fld_t1_213 = 500.0;
    b.fld_UCCB = 200.0;
    b.fld_spouse_t1_236 = 20000.0;
    b.fld_spouse_UCCB = 1000.0;
    b.Calculate01();
    EXPECT_DOUBLE_EQ(b.fld_after_t1_213, 30500.0);
    EXPECT_DOUBLE_EQ(b.fld_after_UCCB, 30300.0);
    EXPECT_DOUBLE_EQ(b.fld_spouse_after_UCCB, 19000.0);
    EXPECT_DOUBLE_EQ(b.fld_adjusted_family_income, 49300.0);

    // amounts taken out beyond the income leave 0, not less
    b.fld_UCCB = 40000.0;
    b.Calculate01();
    EXPECT_EQ(b.fld_after_UCCB, 0.0);
    EXPECT_DOUBLE_EQ(b.fld_adjusted_family_income, 19000.0);
}

TEST(ONBen, NonResidentOrSeparatedSpouseCountsNothing)
{
    for (bool separated : {false, true}) {
        TaxData_ON_BEN b;
        ontario(b);
        b.m_bHasSpouse = true;
        b.m_bSpouseNonResident = true;
        b.fld_6108 = separated;
        b.fld_t1_236 = 30000.0;
        b.fld_spouse_t1_236 = 20000.0;
        b.fld_spouse_t1_213 = 300.0;
        b.Calculate01();
        EXPECT_EQ(b.fld_spouse_t1_236, 0.0);
        EXPECT_EQ(b.fld_spouse_t1_213, 0.0);
        EXPECT_DOUBLE_EQ(b.fld_adjusted_family_income, 30000.0);
    }
    TaxData_ON_BEN separated;
    ontario(separated);
    separated.m_bHasSpouse = true;
    separated.fld_6108 = true;
    separated.fld_spouse_t1_236 = 20000.0;
    separated.Calculate01();
    EXPECT_EQ(separated.fld_adjusted_family_income, 0.0);
}

TEST(ONBen, NoSpouseLosesTheSeparationAddress)
{
    TaxData_ON_BEN b;
    ontario(b);
    b.fld_6108 = true;
    b.fld_AddrF6108 = "12 Elm St";
    b.Calculate01();
    EXPECT_FALSE(b.fld_6108);
    EXPECT_TRUE(b.fld_AddrF6108.IsEmpty());
}

TEST(ONBen, ResidenceRows)
{
    TaxData_ON_BEN b;
    ontario(b);
    b.fld_month_1 = 14.0;
    b.fld_proptax_1 = 300.0;  // rent
    b.fld_proptax_2 = 200.0;
    b.fld_isLongTermCareHome_2 = true;
    b.fld_isPropTax_2 = true;  // a long-term care home is never property tax
    b.fld_proptax_3 = 1200.0;
    b.fld_isPropTax_3 = true;
    b.fld_6123 = 500.0;
    b.Calculate01();
    EXPECT_DOUBLE_EQ(b.fld_month_1, 12.0);
    EXPECT_FALSE(b.fld_isPropTax_2);
    EXPECT_DOUBLE_EQ(b.fld_6110, 300.0);
    EXPECT_DOUBLE_EQ(b.fld_6112, 1200.0);
    EXPECT_DOUBLE_EQ(b.fld_6123, 500.0);  // larger than the rows' 200: kept
    b.fld_6123 = 100.0;
    b.Calculate01();
    EXPECT_DOUBLE_EQ(b.fld_6123, 200.0);
    // the rows decide the totals, whatever was there before
    b.fld_6110 = 9999.0;
    b.Calculate01();
    EXPECT_DOUBLE_EQ(b.fld_6110, 300.0);
}

TEST(ONBen, WithoutResidenceRowsTheInterviewAmountsStay)
{
    TaxData_ON_BEN b;
    ontario(b);
    b.fld_6110 = 12000.0;  // written by the interview
    b.fld_6112 = 800.0;
    b.Calculate01();
    EXPECT_DOUBLE_EQ(b.fld_6110, 12000.0);
    EXPECT_DOUBLE_EQ(b.fld_6112, 800.0);
}

TEST(ONBen, NotOntarioClearsTheApplications)
{
    TaxData_ON_BEN b;
    b.setMainTaxProvince(2);
    b.m_bHasSpouse = true;
    b.fld_OEPTC_apply = true;
    b.fld_NOEC_apply = true;
    b.fld_6109 = true;
    b.fld_6113 = true;
    b.fld_6108 = true;
    b.fld_bStudent = true;
    b.fld_6110 = 100.0;
    b.fld_6112 = 100.0;
    b.fld_6121 = 100.0;
    b.fld_6123 = 100.0;
    b.Calculate01();
    for (const CBoolField* f : {&b.fld_OEPTC_apply, &b.fld_NOEC_apply, &b.fld_6109, &b.fld_6113, &b.fld_6108,
                                &b.fld_bStudent})
        EXPECT_FALSE(*f) << f->name().toStdStringUTF8();
    for (const CFloatField* f : {&b.fld_6110, &b.fld_6112, &b.fld_6121, &b.fld_6123})
        EXPECT_EQ(f->value, 0.0) << f->name().toStdStringUTF8();
    NetfileGenObjParamStru param;
    b.fld_OEPTC_apply = true;
    b.WriteNetfile(0, param);
    EXPECT_TRUE(param.records.empty());
}

TEST(ONBenValidation, Messages)
{
    const CString kNonResident = "It's claimed that spouse or common-law partner is a non-resident, please clear "
                                 "field 61080 for involuntary separation.";
    const CString kAddress =
        "You checked field 61080 for involuntary separation, please also enter spouse address in the form.";
    const CString kNotChecked =
        "You didn't check field 60890 for involuntary separation, however entered a separate address for spouse.";
    const CString kGrant = "Field 61070 requires an amount of property tax is reported at field 61120.";
    const CString kOeptc = "OEPTC (field 61020) requires an amount in field 61100, 61120, 61140, 61210, or 61230.";
    const CString kNorthern = "Please confirm you were a resident of Northern Ontario on page 2 if you want to claim "
                              "NOEC at field 61040.";
    const CString kNoec = "NOEC (field 61040) requires an amount in field 61100, 61120, 61210, or 61230.";
    const CString kNoClaim = "An entry in any of fields 61100, 61120, 61140, 61210 and/or 61230 requires a claim in "
                             "61070, 61020 or 61040.";
    const CString kSpouseIncome =
        "Spousal net income is claimed, however marital status is not married or living common-law, ";

    struct Case {
        const char* what;
        std::function<void(TaxData_ON_BEN&)> set;
        std::list<CString> messages;
    } cases[] = {
        {"separated from a non-resident without address",
         [](TaxData_ON_BEN& b) {
             b.fld_6108 = true;
             b.m_bSpouseNonResident = true;
             b.fld_AddrF6108 = "   ";
         },
         {kNonResident, kAddress}},
        {"address without separation", [](TaxData_ON_BEN& b) { b.fld_AddrF6108 = "12 Elm St"; }, {kNotChecked}},
        {"grant without property tax", [](TaxData_ON_BEN& b) { b.fld_6113 = true; }, {kGrant}},
        {"OEPTC with nothing paid", [](TaxData_ON_BEN& b) { b.fld_OEPTC_apply = true; }, {kOeptc}},
        {"student residence alone satisfies the OEPTC",
         [](TaxData_ON_BEN& b) {
             b.fld_OEPTC_apply = true;
             b.fld_bStudent = true;
         },
         {}},
        {"but not the NOEC",
         [](TaxData_ON_BEN& b) {
             b.fld_NOEC_apply = true;
             b.fld_bNorthernON = true;
             b.fld_bStudent = true;
         },
         {kNoec}},
        {"NOEC without Northern Ontario",
         [](TaxData_ON_BEN& b) {
             b.fld_NOEC_apply = true;
             b.fld_6110 = 5000.0;
         },
         {kNorthern}},
        {"an amount without any application", [](TaxData_ON_BEN& b) { b.fld_6121 = 50.0; }, {kNoClaim}},
        {"a cent below the tolerance is no amount", [](TaxData_ON_BEN& b) { b.fld_6121 = 0.005; }, {}},
        {"spouse income without a spouse", [](TaxData_ON_BEN& b) { b.fld_spouse_t1_236 = 100.0; }, {kSpouseIncome}},
        {"spouse income after a marital change",
         [](TaxData_ON_BEN& b) {
             b.fld_spouse_t1_236 = 100.0;
             b.m_bMaritalChange = true;
         },
         {}},
    };
    for (const Case& c : cases) {
        TaxData_ON_BEN b;
        ontario(b);
        c.set(b);
        std::list<CString> messages{"earlier"};
        EXPECT_EQ(b.Validate(0, messages), int(c.messages.size())) << c.what;
        messages.pop_front();
        EXPECT_EQ(messages, c.messages) << c.what;
    }
}

TEST(ONBenFiling, RecordsInOrder)
{
    TaxData_ON_BEN b;
    ontario(b);
    b.fld_OEPTC_apply = true;
    b.fld_6109 = true;
    b.fld_6108 = true;
    b.fld_bStudent = true;
    b.fld_6110 = 12000.4;
    b.fld_6123 = 300.0;
    CString text;
    NetfileGenObjParamStru param;
    param.recordText = &text;
    b.WriteNetfile(0, param);
    EXPECT_EQ(text, CString("<t1:C61020>1</t1:C61020><t1:C61060>1</t1:C61060><t1:C61080>1</t1:C61080><t1:C61100>12000</t1:C61100><t1:C61120>0</t1:C61120>"
                            "<t1:C61140>1</t1:C61140><t1:C61210>0</t1:C61210><t1:C61230>300</t1:C61230>"));
}
