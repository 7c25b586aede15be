#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CPercentField.h"
#include "CTaxData_Form.h"
#include "StruMultipleProvInd.h"
#include "T2203CreditWorksheet.h"
#include <array>
#include <vector>

// Form T2203 (form id 156), the taxes of a person with income in more than one
// jurisdiction: the allocation of net income among the thirteen provinces and territories
// and the rest of the world (Part 1), the surtax on the share earned outside the provinces
// and the refundable Quebec abatement (Part 2), and the provincial credit worksheets that
// each province plug-in fills, with the tax each one reports (Part 3).
//
// The calculation driver reports the business income per jurisdiction (addBusiInc), fills
// line 1 and line 2 and calls Calculate01 in stage 2 and CalculatePage2 in stage 4.
//
// Jurisdictions come in two orders. Flag order (the flags and business-income amounts):
// NL PE NS NB QC ON MB SK AB BC NT YT NU OT. Part 1 order (the fields and filing): the same
// with Yukon before the Northwest Territories. OT stands for every code outside 1 to 13.
//
// The registered fields are public members declared in registration order; their names,
// kinds, order and versions are part of the return-file format.
class TaxData_T2203 : public CTaxData_Form {
    Q_OBJECT
public:
    static constexpr ENUMTYPE_FORM kFormId = ENUMTYPE_FORM(156);
    static constexpr int kJurisdictions = StruMultipleProvInd::kCount;
    static constexpr int kOutsideFlagIndex = kJurisdictions - 1;
    static constexpr double kNonResidentSurtaxRate = 0.48;
    static constexpr double kQuebecAbatementRate = 0.165;

    TaxData_T2203();
    ~TaxData_T2203() override;
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;

    // Flag-order position of a jurisdiction code; every code outside 1 to 13 is OT.
    static int flagIndexOf(int code);

    int resetBusiIncFromAllProvs();
    // Adds the amount, unchanged, to the jurisdiction's business income and sets its flag,
    // whatever the amount.
    int addBusiInc(ENUMTYPE_PROVINCE code, double amount);
    // Whether business income was reported for a province or territory; false for OT.
    bool isProvActiveByBusiInc(ENUMTYPE_PROVINCE code) const;
    // Whether any income is allocated to a province or territory; false for OT.
    bool isProvActiveByAnyInc(ENUMTYPE_PROVINCE code) const;
    int getCountOfActiveProvs() const;
    // Clears the tax reported per jurisdiction before the plug-ins report it again.
    void initAmounts();

    // Part 1: the allocation of income.
    int Calculate01();
    // Part 2: surtax on income earned outside the provinces and the Quebec abatement.
    int CalculatePage2();

    // Part 3: each plug-in totals its own worksheet with its own two rates.
    int calculatePart3_NL(double rate, double rate2);
    int calculatePart3_PE(double rate, double rate2);
    int calculatePart3_NS(double rate, double rate2);
    int calculatePart3_NB(double rate, double rate2);
    int calculatePart3_ON(double rate, double rate2);
    int calculatePart3_MB(double rate, double rate2);
    int calculatePart3_SK(double rate, double rate2);
    int calculatePart3_AB(double rate, double rate2);
    int calculatePart3_BC(double rate, double rate2);
    int calculatePart3_YT(double rate, double rate2);
    int calculatePart3_NT(double rate, double rate2);
    int calculatePart3_NU(double rate, double rate2);

    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    // Not stored: refilled by the driver in every calculation, in flag order.
    double m_busiIncByProv[kJurisdictions];
    StruMultipleProvInd m_multipleProvInd;

    // Part 1: the income to allocate
    CFloatField fld_line236;
    CFloatField fld_BusiInc;
    CFloatField fld_ExcessInc;
    CBoolField fld_bAllocOverwrite;

    // Part 1: per jurisdiction, in Part 1 order (business, other, total, percentage)
    CFloatField fld_AlocBusiInc_NL;
    CFloatField fld_ExcessInc_NL;
    CFloatField fld_5210_NL;
    CPercentField fld_AlocIncPercent_NL;
    CFloatField fld_AlocBusiInc_PE;
    CFloatField fld_ExcessInc_PE;
    CFloatField fld_5211_PE;
    CPercentField fld_AlocIncPercent_PE;
    CFloatField fld_AlocBusiInc_NS;
    CFloatField fld_ExcessInc_NS;
    CFloatField fld_5212_NS;
    CPercentField fld_AlocIncPercent_NS;
    CFloatField fld_AlocBusiInc_NB;
    CFloatField fld_ExcessInc_NB;
    CFloatField fld_5213_NB;
    CPercentField fld_AlocIncPercent_NB;
    CFloatField fld_AlocBusiInc_QC;
    CFloatField fld_ExcessInc_QC;
    CFloatField fld_5214_QC;
    CPercentField fld_AlocIncPercent_QC;
    CFloatField fld_AlocBusiInc_ON;
    CFloatField fld_ExcessInc_ON;
    CFloatField fld_5215_ON;
    CPercentField fld_AlocIncPercent_ON;
    CFloatField fld_AlocBusiInc_MB;
    CFloatField fld_ExcessInc_MB;
    CFloatField fld_5216_MB;
    CPercentField fld_AlocIncPercent_MB;
    CFloatField fld_AlocBusiInc_SK;
    CFloatField fld_ExcessInc_SK;
    CFloatField fld_5217_SK;
    CPercentField fld_AlocIncPercent_SK;
    CFloatField fld_AlocBusiInc_AB;
    CFloatField fld_ExcessInc_AB;
    CFloatField fld_5218_AB;
    CPercentField fld_AlocIncPercent_AB;
    CFloatField fld_AlocBusiInc_BC;
    CFloatField fld_ExcessInc_BC;
    CFloatField fld_5219_BC;
    CPercentField fld_AlocIncPercent_BC;
    CFloatField fld_AlocBusiInc_YT;
    CFloatField fld_ExcessInc_YT;
    CFloatField fld_5221_YT;
    CPercentField fld_AlocIncPercent_YT;
    CFloatField fld_AlocBusiInc_NT;
    CFloatField fld_ExcessInc_NT;
    CFloatField fld_5220_NT;
    CPercentField fld_AlocIncPercent_NT;
    CFloatField fld_AlocBusiInc_NU;
    CFloatField fld_ExcessInc_NU;
    CFloatField fld_5223_NU;
    CPercentField fld_AlocIncPercent_NU;
    CFloatField fld_AlocBusiInc_OT;
    CFloatField fld_ExcessInc_OT;
    CFloatField fld_5222_OT;
    CPercentField fld_AlocIncPercent_OT;

    // Part 1: totals
    CFloatField fld_AlocBusiInc_Total;
    CFloatField fld_ExcessInc_Total;
    CFloatField fld_Inc_Total;

    // Part 2: surtax on income earned outside the provinces and the Quebec abatement
    CFloatField fld_BasicFedTax;
    CFloatField fld_SplitIncTax;
    CFloatField fld_part2_6;
    CFloatField fld_part2_7;
    CFloatField fld_part2_8;
    CFloatField fld_SurTaxOutCAN;
    CFloatField fld_part2_11;
    CPercentField fld_pcnt_QC;
    CFloatField fld_part2_13;
    CFloatField fld_RefQCAbate;

    // Kept with the form, in flag order
    CBoolField fld_t2203_bNL;
    CBoolField fld_t2203_bPE;
    CBoolField fld_t2203_bNS;
    CBoolField fld_t2203_bNB;
    CBoolField fld_t2203_bQC;
    CBoolField fld_t2203_bON;
    CBoolField fld_t2203_bMB;
    CBoolField fld_t2203_bSK;
    CBoolField fld_t2203_bAB;
    CBoolField fld_t2203_bBC;
    CBoolField fld_t2203_bNT;
    CBoolField fld_t2203_bYT;
    CBoolField fld_t2203_bNU;
    CBoolField fld_t2203_bOT;
    CFloatField fld_5920;

    // Part 3 credit worksheets: NL, PE, NS
    CFloatField fld_5804_nl;
    CFloatField fld_5804_pe;
    CFloatField fld_5804_ns;
    CFloatField fld_5808_nl;
    CFloatField fld_5808_pe;
    CFloatField fld_5808_ns;
    CFloatField fld_5812_nl;
    CFloatField fld_5812_pe;
    CFloatField fld_5812_ns;
    CFloatField fld_5612_s1;
    CFloatField fld_5816_nl;
    CFloatField fld_5816_pe;
    CFloatField fld_5816_ns;
    CFloatField fld_5820_nl;
    CFloatField fld_5820_pe;
    CFloatField fld_5820_ns;
    CFloatField fld_6372_s1;
    CFloatField fld_5823_pe;
    CFloatField fld_5823_ns;
    CFloatField fld_5824_nl;
    CFloatField fld_5824_pe;
    CFloatField fld_5824_ns;
    CFloatField fld_5828_nl;
    CFloatField fld_5828_pe;
    CFloatField fld_5828_ns;
    CFloatField fld_5832_nl;
    CFloatField fld_5832_pe;
    CFloatField fld_5832_ns;
    CFloatField fld_5829_nl;
    CFloatField fld_5829_pe;
    CFloatField fld_5829_ns;
    CFloatField fld_5830_nl;
    CFloatField fld_58316_nl;
    CFloatField fld_5831_nl;
    CFloatField fld_5833_nl;
    CFloatField fld_5836_nl;
    CFloatField fld_5836_pe;
    CFloatField fld_5836_ns;
    CFloatField fld_5840_nl;
    CFloatField fld_5840_pe;
    CFloatField fld_5840_ns;
    CFloatField fld_5844_nl;
    CFloatField fld_5844_pe;
    CFloatField fld_5844_ns;
    CFloatField fld_5848_nl;
    CFloatField fld_5848_pe;
    CFloatField fld_5848_ns;
    CFloatField fld_5850_pe;
    CFloatField fld_5852_nl;
    CFloatField fld_5852_pe;
    CFloatField fld_5852_ns;
    CFloatField fld_5856_nl;
    CFloatField fld_5856_pe;
    CFloatField fld_5856_ns;
    CFloatField fld_5860_nl;
    CFloatField fld_5860_pe;
    CFloatField fld_5860_ns;
    CFloatField fld_5864_nl;
    CFloatField fld_5864_pe;
    CFloatField fld_5864_ns;
    CFloatField fld_ME_nl;
    CFloatField fld_ME_pe;
    CFloatField fld_ME_ns;
    CFloatField fld_5872_nl;
    CFloatField fld_5872_pe;
    CFloatField fld_5872_ns;
    CFloatField fld_Amt1Sch9_nl;
    CFloatField fld_Amt1Sch9_pe;
    CFloatField fld_Amt1Sch9_ns;
    CFloatField fld_b4Rate_nl;
    CFloatField fld_b4Rate_pe;
    CFloatField fld_b4Rate_ns;
    CFloatField fld_A_nl;
    CFloatField fld_A_pe;
    CFloatField fld_A_ns;
    CFloatField fld_Amt2Sch9_nl;
    CFloatField fld_Amt2Sch9_pe;
    CFloatField fld_Amt2Sch9_ns;
    CFloatField fld_B_nl;
    CFloatField fld_B_pe;
    CFloatField fld_B_ns;
    CFloatField fld_C_nl;
    CFloatField fld_C_pe;
    CFloatField fld_C_ns;
    CFloatField fld_5789_nl;
    CFloatField fld_5790_pe;
    CFloatField fld_5791_ns;

    // Part 3 credit worksheets: NB, ON, MB
    CFloatField fld_5804_nb;
    CFloatField fld_5804_on;
    CFloatField fld_5804_mb;
    CFloatField fld_5808_nb;
    CFloatField fld_5808_on;
    CFloatField fld_5808_mb;
    CFloatField fld_5812_nb;
    CFloatField fld_5812_on;
    CFloatField fld_5812_mb;
    CFloatField fld_5612_s2;
    CFloatField fld_5816_nb;
    CFloatField fld_5816_on;
    CFloatField fld_5816_mb;
    CFloatField fld_5819_on;
    CFloatField fld_5820_nb;
    CFloatField fld_5820_mb;
    CFloatField fld_5824_nb;
    CFloatField fld_5824_on;
    CFloatField fld_5824_mb;
    CFloatField fld_5828_nb;
    CFloatField fld_5828_on;
    CFloatField fld_5828_mb;
    CFloatField fld_5832_nb;
    CFloatField fld_5832_on;
    CFloatField fld_5832_mb;
    CFloatField fld_5829_nb;
    CFloatField fld_5829_on;
    CFloatField fld_5829_mb;
    CFloatField fld_5830_mb;
    CFloatField fld_5845_mb;
    CFloatField fld_5839_mb;
    CFloatField fld_5841_mb;
    CFloatField fld_5833_on;
    CFloatField fld_5833_mb;
    CFloatField fld_5836_nb;
    CFloatField fld_5836_on;
    CFloatField fld_5836_mb;
    CFloatField fld_5840_nb;
    CFloatField fld_5840_mb;
    CFloatField fld_5844_nb;
    CFloatField fld_5844_on;
    CFloatField fld_5844_mb;
    CFloatField fld_5848_nb;
    CFloatField fld_5848_on;
    CFloatField fld_5848_mb;
    CFloatField fld_5852_nb;
    CFloatField fld_5852_on;
    CFloatField fld_5852_mb;
    CFloatField fld_5856_nb;
    CFloatField fld_5856_on;
    CFloatField fld_5856_mb;
    CFloatField fld_5860_nb;
    CFloatField fld_5860_on;
    CFloatField fld_5860_mb;
    CFloatField fld_5864_nb;
    CFloatField fld_5864_on;
    CFloatField fld_5864_mb;
    CFloatField fld_6147_mb;
    CFloatField fld_ME_nb;
    CFloatField fld_ME_on;
    CFloatField fld_ME_mb;
    CFloatField fld_5872_nb;
    CFloatField fld_5872_on;
    CFloatField fld_5872_mb;
    CFloatField fld_Amt1Sch9_nb;
    CFloatField fld_Amt1Sch9_on;
    CFloatField fld_Amt1Sch9_mb;
    CFloatField fld_b4Rate_nb;
    CFloatField fld_b4Rate_on;
    CFloatField fld_b4Rate_mb;
    CFloatField fld_A_nb;
    CFloatField fld_A_on;
    CFloatField fld_A_mb;
    CFloatField fld_Amt2Sch9_nb;
    CFloatField fld_Amt2Sch9_on;
    CFloatField fld_Amt2Sch9_mb;
    CFloatField fld_B_nb;
    CFloatField fld_B_on;
    CFloatField fld_B_mb;
    CFloatField fld_C_nb;
    CFloatField fld_C_on;
    CFloatField fld_C_mb;
    CFloatField fld_5694_nb;
    CFloatField fld_5792_on;
    CFloatField fld_5693_mb;
    CFloatField fld_5788_on;

    // Part 3 credit worksheets: SK, AB, BC
    CFloatField fld_5804_sk;
    CFloatField fld_5804_ab;
    CFloatField fld_5804_bc;
    CFloatField fld_5808_sk;
    CFloatField fld_5808_ab;
    CFloatField fld_5808_bc;
    CFloatField fld_5812_sk;
    CFloatField fld_5812_ab;
    CFloatField fld_5812_bc;
    CFloatField fld_5612_s3;
    CFloatField fld_5816_sk;
    CFloatField fld_5816_ab;
    CFloatField fld_5816_bc;
    CFloatField fld_5820_sk;
    CFloatField fld_5820_ab;
    CFloatField fld_5820_bc;
    CFloatField fld_6370_sk;
    CFloatField fld_5821_sk;
    CFloatField fld_5822_sk;
    CFloatField fld_5824_sk;
    CFloatField fld_5824_ab;
    CFloatField fld_5824_bc;
    CFloatField fld_5828_sk;
    CFloatField fld_5828_ab;
    CFloatField fld_5828_bc;
    CFloatField fld_5832_sk;
    CFloatField fld_5832_ab;
    CFloatField fld_5832_bc;
    CFloatField fld_5829_sk;
    CFloatField fld_5829_ab;
    CFloatField fld_5829_bc;
    CFloatField fld_5830_bc;
    CFloatField fld_5845_bc;
    CFloatField fld_5837_sk;
    CFloatField fld_5833_ab;
    CFloatField fld_5833_bc;
    CFloatField fld_5838_bc;
    CFloatField fld_5842_bc;
    CFloatField fld_5841_bc;
    CFloatField fld_5843_bc;
    CFloatField fld_5836_sk;
    CFloatField fld_5836_ab;
    CFloatField fld_5836_bc;
    CFloatField fld_5840_sk;
    CFloatField fld_5840_ab;
    CFloatField fld_5840_bc;
    CFloatField fld_5844_sk;
    CFloatField fld_5844_ab;
    CFloatField fld_5844_bc;
    CFloatField fld_5848_sk;
    CFloatField fld_5848_ab;
    CFloatField fld_5848_bc;
    CFloatField fld_5852_sk;
    CFloatField fld_5852_ab;
    CFloatField fld_5852_bc;
    CFloatField fld_5856_sk;
    CFloatField fld_5856_ab;
    CFloatField fld_5856_bc;
    CFloatField fld_5860_sk;
    CFloatField fld_5860_ab;
    CFloatField fld_5860_bc;
    CFloatField fld_5864_sk;
    CFloatField fld_5864_ab;
    CFloatField fld_5864_bc;
    CFloatField fld_ME_sk;
    CFloatField fld_ME_ab;
    CFloatField fld_ME_bc;
    CFloatField fld_5872_sk;
    CFloatField fld_5872_ab;
    CFloatField fld_5872_bc;
    CFloatField fld_Amt1Sch9_sk;
    CFloatField fld_Amt1Sch9_ab;
    CFloatField fld_Amt1Sch9_bc;
    CFloatField fld_b4Rate_sk;
    CFloatField fld_b4Rate_ab;
    CFloatField fld_b4Rate_bc;
    CFloatField fld_A_sk;
    CFloatField fld_A_ab;
    CFloatField fld_A_bc;
    CFloatField fld_Amt2Sch9_sk;
    CFloatField fld_Amt2Sch9_ab;
    CFloatField fld_Amt2Sch9_bc;
    CFloatField fld_B_sk;
    CFloatField fld_B_ab;
    CFloatField fld_B_bc;
    CFloatField fld_5898_bc;
    CFloatField fld_5793_sk;
    CFloatField fld_5794_ab;
    CFloatField fld_5795_bc;

    // Part 3 credit worksheets: YT, NT, NU
    CFloatField fld_5804_yt;
    CFloatField fld_5804_nt;
    CFloatField fld_5804_nu;
    CFloatField fld_5808_yt;
    CFloatField fld_5808_nt;
    CFloatField fld_5808_nu;
    CFloatField fld_5812_yt;
    CFloatField fld_5812_nt;
    CFloatField fld_5812_nu;
    CFloatField fld_5814_yt;
    CFloatField fld_5612_s4;
    CFloatField fld_5816_yt;
    CFloatField fld_5816_nt;
    CFloatField fld_5816_nu;
    CFloatField fld_5818_yt;
    CFloatField fld_5825_yt;
    CFloatField fld_5820_nt;
    CFloatField fld_5820_nu;
    CFloatField fld_6371_nu;
    CFloatField fld_5823_nu;
    CFloatField fld_5824_yt;
    CFloatField fld_5824_nt;
    CFloatField fld_5824_nu;
    CFloatField fld_5828_yt;
    CFloatField fld_5828_nt;
    CFloatField fld_5828_nu;
    CFloatField fld_5832_yt;
    CFloatField fld_5832_nt;
    CFloatField fld_5832_nu;
    CFloatField fld_5829_yt;
    CFloatField fld_5829_nt;
    CFloatField fld_5829_nu;
    CFloatField fld_5834_yt;
    CFloatField fld_5841_yt;
    CFloatField fld_5833_yt;
    CFloatField fld_5836_yt;
    CFloatField fld_5836_nt;
    CFloatField fld_5836_nu;
    CFloatField fld_5840_nt;
    CFloatField fld_5840_nu;
    CFloatField fld_5844_yt;
    CFloatField fld_5844_nt;
    CFloatField fld_5844_nu;
    CFloatField fld_5848_yt;
    CFloatField fld_5848_nt;
    CFloatField fld_5848_nu;
    CFloatField fld_5852_yt;
    CFloatField fld_5852_nt;
    CFloatField fld_5852_nu;
    CFloatField fld_5856_yt;
    CFloatField fld_5856_nt;
    CFloatField fld_5856_nu;
    CFloatField fld_5860_yt;
    CFloatField fld_5860_nt;
    CFloatField fld_5860_nu;
    CFloatField fld_5864_yt;
    CFloatField fld_5864_nt;
    CFloatField fld_5864_nu;
    CFloatField fld_ME_yt;
    CFloatField fld_ME_nt;
    CFloatField fld_ME_nu;
    CFloatField fld_5872_yt;
    CFloatField fld_5872_nt;
    CFloatField fld_5872_nu;
    CFloatField fld_Amt1Sch9_yt;
    CFloatField fld_Amt1Sch9_nt;
    CFloatField fld_Amt1Sch9_nu;
    CFloatField fld_b4Rate_yt;
    CFloatField fld_b4Rate_nt;
    CFloatField fld_b4Rate_nu;
    CFloatField fld_A_yt;
    CFloatField fld_A_nt;
    CFloatField fld_A_nu;
    CFloatField fld_Amt2Sch9_yt;
    CFloatField fld_Amt2Sch9_nt;
    CFloatField fld_Amt2Sch9_nu;
    CFloatField fld_B_yt;
    CFloatField fld_B_nt;
    CFloatField fld_B_nu;
    CFloatField fld_C_yt;
    CFloatField fld_C_nt;
    CFloatField fld_C_nu;
    CFloatField fld_5695_yt;
    CFloatField fld_5798_nt;
    CFloatField fld_5799_nu;

    // Provincial or territorial tax per jurisdiction, and the total
    CFloatField fld_nl_tax;
    CFloatField fld_pe_tax;
    CFloatField fld_ns_tax;
    CFloatField fld_nb_tax;
    CFloatField fld_on_tax;
    CFloatField fld_mb_tax;
    CFloatField fld_sk_tax;
    CFloatField fld_ab_tax;
    CFloatField fld_bc_tax;
    CFloatField fld_yt_tax;
    CFloatField fld_nt_tax;
    CFloatField fld_nu_tax;
    CFloatField fld_total_tax;

private:
    // One jurisdiction's Part 1 row.
    struct Part1Row {
        int flagIndex;
        int filingCode;
        CFloatField* busiInc;
        CFloatField* excessInc;
        CFloatField* total;
        CPercentField* percent;
    };
    // The row of the person's own jurisdiction, which takes the income other than business
    // income; null when the person has none.
    const Part1Row* ownJurisdictionRow() const;

    std::array<Part1Row, kJurisdictions> m_part1;
    // In the order NL PE NS NB ON MB SK AB BC YT NT NU.
    std::vector<T2203CreditWorksheet> m_part3;
};
