// The multiple-jurisdiction form: business income per jurisdiction and its flags, the
// allocation of income (Part 1), the surtax on income earned outside the provinces and the
// Quebec abatement (Part 2), the provincial credit worksheets (Part 3), validation and
// filing records.
#include "NetfileGenObjParamStru.h"
#include "TaxData_T2203.h"
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

CFloatField& field(TaxData_T2203& f, const std::string& name)
{
    CField* p = f.findField(CString(name));
    EXPECT_NE(p, nullptr) << name;
    return *static_cast<CFloatField*>(p);
}

// What the driver reports for the worked example: net income 100,000, business income
// 60,000, statements of 30,000 in Ontario and 10,000 in Manitoba, no partnership income.
void reportExample(TaxData_T2203& f, int ownCode)
{
    f.setMainTaxProvince(ownCode);
    f.fld_line236 = 100000.0;
    f.resetBusiIncFromAllProvs();
    f.addBusiInc(ENUMTYPE_PROVINCE(ownCode), 0.0);
    f.fld_BusiInc = 60000.0;
    f.addBusiInc(PROV_ON, 30000.0);
    f.addBusiInc(PROV_MB, 10000.0);
}

std::vector<std::string> validate(TaxData_T2203& f)
{
    std::list<CString> messages;
    int n = f.Validate(0, messages);
    EXPECT_EQ(n, int(messages.size()));
    std::vector<std::string> out;
    for (const CString& m : messages)
        out.push_back(m.toStdStringUTF8());
    return out;
}

const char* const kBusinessMismatch = "The sum of business income allocated to all provinces MUST equal to line 2 in "
                                      "Part 1.";
const char* const kOtherMismatch = "The sum of excess income allocated to all provinces MUST equal to line 3 in "
                                   "Part 1.";

} // namespace

// Ratio 60,000 / 40,000 = 1.5: Ontario 45,000, Manitoba 15,000; the other income,
// 100,000 - 60,000 = 40,000, goes outside the provinces.
TEST(NRT2203Allocation, BusinessIncomeByShareOtherIncomeOutside)
{
    TaxData_T2203 f;
    reportExample(f, PROV_NR14);
    EXPECT_EQ(f.Calculate01(), 0);

    EXPECT_DOUBLE_EQ(f.fld_ExcessInc.value, 40000.0);
    EXPECT_DOUBLE_EQ(f.fld_AlocBusiInc_ON.value, 45000.0);
    EXPECT_DOUBLE_EQ(f.fld_AlocBusiInc_MB.value, 15000.0);
    EXPECT_DOUBLE_EQ(f.fld_ExcessInc_OT.value, 40000.0);
    EXPECT_DOUBLE_EQ(f.fld_5215_ON.value, 45000.0);
    EXPECT_DOUBLE_EQ(f.fld_5216_MB.value, 15000.0);
    EXPECT_DOUBLE_EQ(f.fld_5222_OT.value, 40000.0);
    EXPECT_DOUBLE_EQ(f.fld_AlocIncPercent_ON.value, 45.0);
    EXPECT_DOUBLE_EQ(f.fld_AlocIncPercent_MB.value, 15.0);
    EXPECT_DOUBLE_EQ(f.fld_AlocIncPercent_OT.value, 40.0);
    EXPECT_DOUBLE_EQ(f.fld_AlocBusiInc_Total.value, 60000.0);
    EXPECT_DOUBLE_EQ(f.fld_ExcessInc_Total.value, 40000.0);
    EXPECT_DOUBLE_EQ(f.fld_Inc_Total.value, 100000.0);
    for (const char* x : {"NL", "PE", "NS", "NB", "QC", "SK", "AB", "BC", "YT", "NT", "NU"}) {
        EXPECT_EQ(field(f, std::string("fld_AlocBusiInc_") + x).value, 0.0) << x;
        EXPECT_EQ(field(f, std::string("fld_ExcessInc_") + x).value, 0.0) << x;
        EXPECT_EQ(field(f, std::string("fld_AlocIncPercent_") + x).value, 0.0) << x;
    }
    EXPECT_TRUE(validate(f).empty());
}

// Every non-resident category earns its other income outside the provinces, so a section
// 217 return pays the surtax on it: 20,000 x 40 % x 48 % = 3,840.
TEST(NRT2203Allocation, OtherIncomeGoesOutsideForEveryNonResidentCode)
{
    for (int code : {PROV_NR14, PROV_NR15, PROV_NR16}) {
        SCOPED_TRACE(code);
        TaxData_T2203 f;
        reportExample(f, code);
        f.Calculate01();
        EXPECT_DOUBLE_EQ(f.fld_ExcessInc_OT.value, 40000.0);
        EXPECT_DOUBLE_EQ(f.fld_AlocIncPercent_OT.value, 40.0);
        EXPECT_TRUE(validate(f).empty());
        f.fld_BasicFedTax = 20000.0;
        f.CalculatePage2();
        EXPECT_DOUBLE_EQ(f.fld_SurTaxOutCAN.value, 3840.0);
    }
}

// A resident of a province keeps the other income at home.
TEST(NRT2203Allocation, ResidentKeepsOtherIncomeInOwnProvince)
{
    TaxData_T2203 f;
    reportExample(f, PROV_MB);
    f.Calculate01();
    // Manitoba: 15,000 business + 40,000 other = 55,000, 55 %.
    EXPECT_DOUBLE_EQ(f.fld_ExcessInc_MB.value, 40000.0);
    EXPECT_DOUBLE_EQ(f.fld_5216_MB.value, 55000.0);
    EXPECT_DOUBLE_EQ(f.fld_AlocIncPercent_MB.value, 55.0);
    EXPECT_EQ(f.fld_ExcessInc_OT.value, 0.0);
    EXPECT_EQ(f.fld_AlocIncPercent_OT.value, 0.0);
}

// The user's entries stand, the earlier jurisdictions first: 50,000 in NL and 50,000 in ON
// against line 2 of 60,000 leave Ontario 10,000.
TEST(NRT2203Allocation, OverrideEntriesAreCutInPartOneOrder)
{
    TaxData_T2203 f;
    reportExample(f, PROV_NR14);
    f.fld_bAllocOverwrite = true;
    f.fld_AlocBusiInc_NL = 50000.0;
    f.fld_AlocBusiInc_ON = 50000.0;
    f.fld_ExcessInc_QC = 30000.0;
    f.fld_ExcessInc_OT = 30000.0;
    f.Calculate01();
    EXPECT_DOUBLE_EQ(f.fld_AlocBusiInc_NL.value, 50000.0);
    EXPECT_DOUBLE_EQ(f.fld_AlocBusiInc_ON.value, 10000.0);
    EXPECT_EQ(f.fld_AlocBusiInc_MB.value, 0.0);
    // Line 3 is 40,000: Quebec keeps 30,000 and OT is cut to 10,000.
    EXPECT_DOUBLE_EQ(f.fld_ExcessInc_QC.value, 30000.0);
    EXPECT_DOUBLE_EQ(f.fld_ExcessInc_OT.value, 10000.0);
    EXPECT_DOUBLE_EQ(f.fld_AlocIncPercent_NL.value, 50.0);
    EXPECT_DOUBLE_EQ(f.fld_AlocIncPercent_QC.value, 30.0);
    EXPECT_DOUBLE_EQ(f.fld_Inc_Total.value, 100000.0);
    EXPECT_TRUE(validate(f).empty());
}

TEST(NRT2203Allocation, BusinessIncomeAboveNetIncomeIsLowered)
{
    TaxData_T2203 f;
    reportExample(f, PROV_NR14);
    f.fld_line236 = 50000.0;
    f.fld_BusiInc = 70000.0;
    f.Calculate01();
    EXPECT_DOUBLE_EQ(f.fld_BusiInc.value, 50000.0);
    EXPECT_EQ(f.fld_ExcessInc.value, 0.0);
    // 50,000 / 40,000 = 1.25: Ontario 37,500, Manitoba 12,500.
    EXPECT_DOUBLE_EQ(f.fld_AlocBusiInc_ON.value, 37500.0);
    EXPECT_DOUBLE_EQ(f.fld_AlocIncPercent_ON.value, 75.0);
}

TEST(NRT2203Allocation, NegativeNetIncomeCountsAsNoneAndLeavesNoPercentages)
{
    TaxData_T2203 f;
    reportExample(f, PROV_NR14);
    f.fld_line236 = -5000.0;
    f.Calculate01();
    EXPECT_EQ(f.fld_line236.value, 0.0);
    EXPECT_EQ(f.fld_BusiInc.value, 0.0);
    for (const CField* p : f.fields()) {
        const std::string name = p->name().toStdStringUTF8();
        if (name.rfind("fld_AlocIncPercent_", 0) == 0) {
            double v = static_cast<const CFloatField*>(p)->value;
            EXPECT_TRUE(std::isfinite(v)) << name;
            EXPECT_EQ(v, 0.0) << name;
        }
    }
    f.fld_BasicFedTax = 20000.0;
    f.CalculatePage2();
    EXPECT_EQ(f.fld_SurTaxOutCAN.value, 0.0);
    EXPECT_EQ(f.fld_RefQCAbate.value, 0.0);
}

// A loss takes no share: Ontario 60,000 is all that is counted, so Ontario gets the whole
// 55,000 of line 2, while Manitoba stays flagged and is filed as one.
TEST(NRT2203Allocation, LossTakesNoShareButStaysFlagged)
{
    TaxData_T2203 f;
    f.setMainTaxProvince(PROV_NR14);
    f.fld_line236 = 100000.0;
    f.fld_BusiInc = 55000.0;
    f.addBusiInc(PROV_NR14, 0.0);
    f.addBusiInc(PROV_ON, 60000.0);
    f.addBusiInc(PROV_MB, -5000.0);
    f.Calculate01();
    EXPECT_DOUBLE_EQ(f.fld_AlocBusiInc_ON.value, 55000.0);
    EXPECT_EQ(f.fld_AlocBusiInc_MB.value, 0.0);
    EXPECT_TRUE(f.isProvActiveByBusiInc(PROV_MB));

    NetfileGenObjParamStru param;
    f.WriteNetfile(0, param);
    EXPECT_EQ(param.records[52150].toStdStringUTF8(), "55000");
    EXPECT_EQ(param.records[52160].toStdStringUTF8(), "1");
    EXPECT_EQ(param.records[52220].toStdStringUTF8(), "45000");
}

// Business income on the return's lines only: nothing reported per jurisdiction shares it,
// and validation says so.
TEST(NRT2203Allocation, UnreportedBusinessIncomeIsAMismatch)
{
    TaxData_T2203 f;
    f.setMainTaxProvince(PROV_NR14);
    f.fld_line236 = 100000.0;
    f.fld_BusiInc = 60000.0;
    f.addBusiInc(PROV_NR14, 0.0);
    f.Calculate01();
    EXPECT_EQ(f.fld_AlocBusiInc_Total.value, 0.0);
    EXPECT_DOUBLE_EQ(f.fld_ExcessInc_OT.value, 40000.0);
    EXPECT_EQ(validate(f), std::vector<std::string>{kBusinessMismatch});
}

// Part 2 on the worked example with a Quebec share: line 1 100,000, business income 25,000
// all in Quebec (25 %), other income 75,000 outside (75 %).
TEST(NRT2203Part2, SurtaxAndQuebecAbatement)
{
    struct Case {
        double basicFederalTax, splitIncomeTax;
        double line6, surtax, line13, abatement;
    };
    const Case cases[] = {
        // 20,000 x 0.75 = 15,000, x 48 % = 7,200; 20,000 x 0.25 = 5,000, x 16.5 % = 825
        {20000.0, 0.0, 20000.0, 7200.0, 5000.0, 825.0},
        // split-income tax is larger: 22,000 x 0.75 x 48 % = 7,920; 22,000 x 0.25 = 5,500 x 16.5 % = 907.50
        {20000.0, 22000.0, 22000.0, 7920.0, 5500.0, 907.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.splitIncomeTax);
        TaxData_T2203 f;
        f.setMainTaxProvince(PROV_NR14);
        f.fld_line236 = 100000.0;
        f.fld_BusiInc = 25000.0;
        f.addBusiInc(PROV_NR14, 0.0);
        f.addBusiInc(PROV_QC, 25000.0);
        f.Calculate01();
        ASSERT_DOUBLE_EQ(f.fld_AlocIncPercent_QC.value, 25.0);
        ASSERT_DOUBLE_EQ(f.fld_AlocIncPercent_OT.value, 75.0);

        f.fld_BasicFedTax = c.basicFederalTax;
        f.fld_SplitIncTax = c.splitIncomeTax;
        EXPECT_EQ(f.CalculatePage2(), 0);
        EXPECT_DOUBLE_EQ(f.fld_part2_6.value, c.line6);
        EXPECT_DOUBLE_EQ(f.fld_part2_7.value, 0.75);
        EXPECT_DOUBLE_EQ(f.fld_part2_8.value, c.line6 * 0.75);
        EXPECT_DOUBLE_EQ(f.fld_SurTaxOutCAN.value, c.surtax);
        EXPECT_DOUBLE_EQ(f.fld_part2_11.value, c.line6);
        EXPECT_DOUBLE_EQ(f.fld_pcnt_QC.value, 0.25);
        EXPECT_DOUBLE_EQ(f.fld_part2_13.value, c.line13);
        EXPECT_DOUBLE_EQ(f.fld_RefQCAbate.value, c.abatement);
    }
}

// Worked example without Quebec: 20,000 x 40 % = 8,000, surtax 3,840, no abatement.
TEST(NRT2203Part2, NoQuebecShareNoAbatement)
{
    TaxData_T2203 f;
    reportExample(f, PROV_NR14);
    f.Calculate01();
    f.fld_BasicFedTax = 20000.0;
    f.CalculatePage2();
    EXPECT_DOUBLE_EQ(f.fld_part2_6.value, 20000.0);
    EXPECT_DOUBLE_EQ(f.fld_part2_7.value, 0.4);
    EXPECT_DOUBLE_EQ(f.fld_part2_8.value, 8000.0);
    EXPECT_DOUBLE_EQ(f.fld_SurTaxOutCAN.value, 3840.0);
    EXPECT_EQ(f.fld_part2_13.value, 0.0);
    EXPECT_EQ(f.fld_RefQCAbate.value, 0.0);
}

// An outside share below 0.009 % carries no surtax; 0.01 % does: 20,000 x 0.0001 = 2, x 48 % = 0.96.
TEST(NRT2203Part2, TinyOutsideShare)
{
    struct Case {
        double outside;
        double surtax;
    };
    for (const Case& c : {Case{5.0, 0.0}, Case{10.0, 0.96}}) {
        SCOPED_TRACE(c.outside);
        TaxData_T2203 f;
        f.setMainTaxProvince(PROV_ON);
        f.fld_line236 = 100000.0;
        f.fld_BusiInc = 100000.0;
        f.fld_bAllocOverwrite = true;
        f.fld_AlocBusiInc_ON = 100000.0 - c.outside;
        f.fld_AlocBusiInc_OT = c.outside;
        f.Calculate01();
        f.fld_BasicFedTax = 20000.0;
        f.fld_part2_6 = 1.0;
        f.CalculatePage2();
        EXPECT_NEAR(f.fld_SurTaxOutCAN.value, c.surtax, 1e-9);
        if (c.surtax == 0.0) {
            EXPECT_EQ(f.fld_part2_6.value, 0.0);
            EXPECT_EQ(f.fld_part2_7.value, 0.0);
            EXPECT_EQ(f.fld_part2_8.value, 0.0);
        }
    }
}

TEST(NRT2203Jurisdictions, CodesOutsideTheProvincesGoOutside)
{
    TaxData_T2203 f;
    for (int code : {0, 14, 15, -1})
        f.addBusiInc(ENUMTYPE_PROVINCE(code), 100.0);
    EXPECT_EQ(f.m_multipleProvInd.bOT, 1);
    EXPECT_DOUBLE_EQ(f.m_busiIncByProv[TaxData_T2203::kOutsideFlagIndex], 400.0);
    EXPECT_EQ(f.getCountOfActiveProvs(), 1);
    EXPECT_FALSE(f.isProvActiveByBusiInc(PROV_NR14));
    EXPECT_FALSE(f.isProvActiveByBusiInc(PROV_NONE));

    // Every province or territory by its own code, each flag in flag order.
    const int codes[] = {PROV_NL, PROV_PE, PROV_NS, PROV_NB, PROV_QC, PROV_ON, PROV_MB,
                         PROV_SK, PROV_AB, PROV_BC, PROV_NT, PROV_YT, PROV_NU};
    for (int i = 0; i < 13; ++i) {
        TaxData_T2203 g;
        g.addBusiInc(ENUMTYPE_PROVINCE(codes[i]), 0.0);
        EXPECT_EQ(TaxData_T2203::flagIndexOf(codes[i]), i);
        EXPECT_EQ(g.m_multipleProvInd.at(i), 1) << codes[i];
        EXPECT_EQ(g.getCountOfActiveProvs(), 1);
        EXPECT_TRUE(g.isProvActiveByBusiInc(ENUMTYPE_PROVINCE(codes[i])));
    }

    f.resetBusiIncFromAllProvs();
    EXPECT_EQ(f.getCountOfActiveProvs(), 0);
    EXPECT_EQ(f.m_busiIncByProv[TaxData_T2203::kOutsideFlagIndex], 0.0);
}

TEST(NRT2203Jurisdictions, ActiveByAnyIncomeFromNineTenthsOfACent)
{
    TaxData_T2203 f;
    f.fld_5214_QC = 0.005;
    EXPECT_FALSE(f.isProvActiveByAnyInc(PROV_QC));
    f.fld_5214_QC = -0.01;
    EXPECT_TRUE(f.isProvActiveByAnyInc(PROV_QC));
    f.fld_5222_OT = 50000.0;
    EXPECT_FALSE(f.isProvActiveByAnyInc(PROV_NR14));
}

TEST(NRT2203Validate, OneJurisdictionOnlyIsNoError)
{
    // A resident's T2203 is mandatory, so business income of the person's own province alone
    // passes: the user could not remove the form.
    TaxData_T2203 f;
    f.setMainTaxProvince(PROV_ON);
    f.fld_line236 = 80000.0;
    f.fld_BusiInc = 30000.0;
    f.addBusiInc(PROV_ON, 30000.0);
    f.Calculate01();
    EXPECT_EQ(f.getCountOfActiveProvs(), 1);
    EXPECT_TRUE(validate(f).empty());
}

TEST(NRT2203Validate, MismatchesInOrder)
{
    TaxData_T2203 f;
    f.setMainTaxProvince(PROV_ON);
    f.addBusiInc(PROV_ON, 1.0);
    f.fld_BusiInc = 100.0;
    f.fld_ExcessInc = 50.0;
    f.fld_AlocBusiInc_Total = 99.99;
    f.fld_ExcessInc_Total = 50.009;
    EXPECT_EQ(validate(f), (std::vector<std::string>{kBusinessMismatch, kOtherMismatch}));

    f.fld_AlocBusiInc_Total = 100.005;
    f.fld_ExcessInc_Total = 49.995;
    EXPECT_TRUE(validate(f).empty());
}

// Filed in Part 1 order: Yukon (52210) before the Northwest Territories (52200), Nunavut
// (52230) before the outside share (52220); only flagged jurisdictions.
TEST(NRT2203Filing, FlaggedJurisdictionsInPartOneOrder)
{
    TaxData_T2203 f;
    f.addBusiInc(PROV_NU, 0.0);
    f.addBusiInc(PROV_NR14, 0.0);
    f.addBusiInc(PROV_NT, 0.0);
    f.addBusiInc(PROV_YT, 0.0);
    f.fld_5221_YT = 1234.5;
    f.fld_5220_NT = 0.0;
    f.fld_5223_NU = 99.4;
    f.fld_5222_OT = 5000.0;
    f.fld_5215_ON = 7000.0;  // not flagged: not filed

    CString text;
    NetfileGenObjParamStru param;
    param.recordText = &text;
    f.WriteNetfile(0, param);
    EXPECT_EQ(text.toStdStringUTF8(),
              "<t1:C52210>1235</t1:C52210><t1:C52200>1</t1:C52200><t1:C52230>99</t1:C52230><t1:C52220>5000</t1:C52220>");
}

// Ontario with the Ontario rates 5.05 % and 11.16 %:
// 12,000 + 3,000 + 200 = 15,200; x 0.0505 = 767.60; donations 1,000 x 0.1116 = 111.60;
// result 879.20.
TEST(NRT2203Part3, OntarioWorksheet)
{
    TaxData_T2203 f;
    f.fld_5804_on = 12000.0;
    f.fld_5824_on = 3000.0;
    f.fld_Amt1Sch9_on = 200.0;
    f.fld_Amt2Sch9_on = 1000.0;
    f.fld_5788_on = 777.0;  // written by the plug-in after the call; not part of the total
    EXPECT_EQ(f.calculatePart3_ON(0.0505, 0.1116), 0);
    EXPECT_DOUBLE_EQ(f.fld_b4Rate_on.value, 15200.0);
    EXPECT_NEAR(f.fld_A_on.value, 767.6, 1e-9);
    EXPECT_NEAR(f.fld_B_on.value, 111.6, 1e-9);
    EXPECT_NEAR(f.fld_C_on.value, 767.6, 1e-9);
    EXPECT_NEAR(f.fld_5792_on.value, 879.2, 1e-9);
}

// British Columbia: 100 x 0.0506 = 5.06; the donation part is the 100 itself; plus 50:
// 155.06. The second donation amount is not read.
TEST(NRT2203Part3, BritishColumbiaWorksheet)
{
    TaxData_T2203 f;
    f.fld_Amt1Sch9_bc = 100.0;
    f.fld_Amt2Sch9_bc = 5000.0;
    f.fld_5898_bc = 50.0;
    f.calculatePart3_BC(0.0506, 0.0);
    EXPECT_DOUBLE_EQ(f.fld_b4Rate_bc.value, 100.0);
    EXPECT_NEAR(f.fld_A_bc.value, 5.06, 1e-9);
    EXPECT_DOUBLE_EQ(f.fld_B_bc.value, 100.0);
    EXPECT_NEAR(f.fld_5795_bc.value, 155.06, 1e-9);
}

// Every credit amount of a jurisdiction set to 1, those that take no part in its total to
// 1,000, and the second donation amount to 100: the total before the rate is the number of
// lines that jurisdiction adds; result = rate x count + rate2 x 100 (British Columbia: its
// first donation amount 1 and line 5898 1 in place of the donation part).
TEST(NRT2203Part3, EachJurisdictionAddsItsOwnLines)
{
    const std::set<std::string> kTakesNoPart = {"fld_5823_pe", "fld_5823_ns", "fld_5850_pe", "fld_5840_mb",
                                                "fld_5788_on", "fld_6370_sk", "fld_6371_nu"};
    struct Case {
        const char* xx;
        int count;
        double rate, rate2;
        const char* result;
        bool hasC;
        int (TaxData_T2203::*calculate)(double, double);
    };
    const Case cases[] = {
        {"nl", 24, 0.087, 0.218, "fld_5789_nl", true, &TaxData_T2203::calculatePart3_NL},
        {"pe", 20, 0.095, 0.19, "fld_5790_pe", true, &TaxData_T2203::calculatePart3_PE},
        {"ns", 20, 0.0879, 0.21, "fld_5791_ns", true, &TaxData_T2203::calculatePart3_NS},
        {"nb", 20, 0.094, 0.1795, "fld_5694_nb", true, &TaxData_T2203::calculatePart3_NB},
        {"on", 20, 0.0505, 0.1116, "fld_5792_on", true, &TaxData_T2203::calculatePart3_ON},
        {"mb", 25, 0.108, 0.174, "fld_5693_mb", true, &TaxData_T2203::calculatePart3_MB},
        {"sk", 23, 0.105, 0.145, "fld_5793_sk", false, &TaxData_T2203::calculatePart3_SK},
        {"ab", 21, 0.08, 0.21, "fld_5794_ab", false, &TaxData_T2203::calculatePart3_AB},
        {"bc", 27, 0.0506, 0.0, "fld_5795_bc", false, &TaxData_T2203::calculatePart3_BC},
        {"yt", 24, 0.064, 0.128, "fld_5695_yt", true, &TaxData_T2203::calculatePart3_YT},
        {"nt", 20, 0.059, 0.1405, "fld_5798_nt", true, &TaxData_T2203::calculatePart3_NT},
        {"nu", 21, 0.04, 0.115, "fld_5799_nu", true, &TaxData_T2203::calculatePart3_NU},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xx);
        const std::string suffix = std::string("_") + c.xx;
        const std::vector<std::string> lines = {"fld_b4Rate" + suffix, "fld_A" + suffix, "fld_B" + suffix,
                                                "fld_C" + suffix, "fld_Amt2Sch9" + suffix, c.result};
        TaxData_T2203 f;
        int amounts = 0;
        for (CField* p : f.fields()) {
            const std::string name = p->name().toStdStringUTF8();
            if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0
                || name.rfind("fld_", 0) != 0)
                continue;
            bool isLine = false;
            for (const std::string& l : lines)
                isLine = isLine || l == name;
            static_cast<CFloatField*>(p)->value = isLine ? 0.0 : (kTakesNoPart.count(name) ? 1000.0 : 1.0);
            amounts += isLine ? 0 : 1;
        }
        field(f, "fld_Amt2Sch9" + suffix) = 100.0;
        ASSERT_GE(amounts, c.count);
        // Shared fields of each group never count.
        for (const char* shared : {"fld_5612_s1", "fld_5612_s2", "fld_5612_s3", "fld_5612_s4", "fld_6372_s1"})
            field(f, shared) = 1000.0;

        EXPECT_EQ((f.*c.calculate)(c.rate, c.rate2), 0);
        EXPECT_DOUBLE_EQ(field(f, "fld_b4Rate" + suffix).value, c.count);
        EXPECT_NEAR(field(f, "fld_A" + suffix).value, c.rate * c.count, 1e-12);
        const bool bc = std::string(c.xx) == "bc";
        // British Columbia: donation part = its first donation amount (1), plus 5898 (1).
        const double donation = bc ? 1.0 : c.rate2 * 100.0;
        EXPECT_NEAR(field(f, "fld_B" + suffix).value, donation, 1e-12);
        EXPECT_NEAR(field(f, c.result).value, c.rate * c.count + donation + (bc ? 1.0 : 0.0), 1e-12);
        if (c.hasC)
            EXPECT_NEAR(field(f, "fld_C" + suffix).value, c.rate * c.count, 1e-12);
        else
            EXPECT_EQ(f.findField(CString("fld_C" + suffix)), nullptr);
    }
}

TEST(NRT2203Part3, NegativeAmountsAreAddedAsTheyAre)
{
    TaxData_T2203 f;
    f.fld_5804_mb = -1000.0;
    f.fld_5840_mb = 50000.0;  // takes no part in Manitoba's total
    f.calculatePart3_MB(0.108, 0.174);
    EXPECT_DOUBLE_EQ(f.fld_b4Rate_mb.value, -1000.0);
    EXPECT_NEAR(f.fld_A_mb.value, -108.0, 1e-9);
    EXPECT_NEAR(f.fld_5693_mb.value, -108.0, 1e-9);
}

TEST(NRT2203Part3, InitAmountsClearsTheTaxPerJurisdiction)
{
    TaxData_T2203 f;
    const char* taxes[] = {"fld_nl_tax", "fld_pe_tax", "fld_ns_tax", "fld_nb_tax", "fld_on_tax",
                           "fld_mb_tax", "fld_sk_tax", "fld_ab_tax", "fld_bc_tax", "fld_yt_tax",
                           "fld_nt_tax", "fld_nu_tax", "fld_total_tax"};
    for (const char* t : taxes)
        field(f, t) = 123.0;
    f.fld_5792_on = 879.2;
    f.initAmounts();
    for (const char* t : taxes)
        EXPECT_EQ(field(f, t).value, 0.0) << t;
    EXPECT_DOUBLE_EQ(f.fld_5792_on.value, 879.2);
}
