#include "TaxData_T2203.h"
#include "TaxForm_T2203_tab1.h"
#include "TaxForm_T2203_tab2.h"
#include "TaxForm_T2203_LastPage.h"
#include "FormkitFunctions.h"
#include "NetfileWriters.h"
#include <algorithm>
#include <cmath>

namespace {

// Jurisdiction codes in flag order (OT, the last, has none of its own).
constexpr int kCodesInFlagOrder[TaxData_T2203::kOutsideFlagIndex] = {PROV_NL, PROV_PE, PROV_NS, PROV_NB, PROV_QC,
                                                                      PROV_ON, PROV_MB, PROV_SK, PROV_AB, PROV_BC,
                                                                      PROV_NT, PROV_YT, PROV_NU};

enum Part3Index { P3_NL, P3_PE, P3_NS, P3_NB, P3_ON, P3_MB, P3_SK, P3_AB, P3_BC, P3_YT, P3_NT, P3_NU };

bool exceeds(double a, double b) { return a - b >= formkit::kMinAmount; }

} // namespace

TaxData_T2203::TaxData_T2203()
    : CTaxData_Form(kFormId),
      fld_line236(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_BusiInc(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ExcessInc(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_bAllocOverwrite(0, 0),
      fld_AlocBusiInc_NL(0.0, 0),
      fld_ExcessInc_NL(0.0, 0),
      fld_5210_NL(true, 0.0, 52100, true, FIELD_ATTR_NONE, 0, 65536),
      fld_AlocIncPercent_NL(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_AlocBusiInc_PE(0.0, 0),
      fld_ExcessInc_PE(0.0, 0),
      fld_5211_PE(true, 0.0, 52110, true, FIELD_ATTR_NONE, 0, 65536),
      fld_AlocIncPercent_PE(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_AlocBusiInc_NS(0.0, 0),
      fld_ExcessInc_NS(0.0, 0),
      fld_5212_NS(true, 0.0, 52120, true, FIELD_ATTR_NONE, 0, 65536),
      fld_AlocIncPercent_NS(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_AlocBusiInc_NB(0.0, 0),
      fld_ExcessInc_NB(0.0, 0),
      fld_5213_NB(true, 0.0, 52130, true, FIELD_ATTR_NONE, 0, 65536),
      fld_AlocIncPercent_NB(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_AlocBusiInc_QC(0.0, 0),
      fld_ExcessInc_QC(0.0, 0),
      fld_5214_QC(true, 0.0, 52140, true, FIELD_ATTR_NONE, 0, 65536),
      fld_AlocIncPercent_QC(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_AlocBusiInc_ON(0.0, 0),
      fld_ExcessInc_ON(0.0, 0),
      fld_5215_ON(true, 0.0, 52150, true, FIELD_ATTR_NONE, 0, 65536),
      fld_AlocIncPercent_ON(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_AlocBusiInc_MB(0.0, 0),
      fld_ExcessInc_MB(0.0, 0),
      fld_5216_MB(true, 0.0, 52160, true, FIELD_ATTR_NONE, 0, 65536),
      fld_AlocIncPercent_MB(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_AlocBusiInc_SK(0.0, 0),
      fld_ExcessInc_SK(0.0, 0),
      fld_5217_SK(true, 0.0, 52170, true, FIELD_ATTR_NONE, 0, 65536),
      fld_AlocIncPercent_SK(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_AlocBusiInc_AB(0.0, 0),
      fld_ExcessInc_AB(0.0, 0),
      fld_5218_AB(true, 0.0, 52180, true, FIELD_ATTR_NONE, 0, 65536),
      fld_AlocIncPercent_AB(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_AlocBusiInc_BC(0.0, 0),
      fld_ExcessInc_BC(0.0, 0),
      fld_5219_BC(true, 0.0, 52190, true, FIELD_ATTR_NONE, 0, 65536),
      fld_AlocIncPercent_BC(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_AlocBusiInc_YT(0.0, 0),
      fld_ExcessInc_YT(0.0, 0),
      fld_5221_YT(true, 0.0, 52210, true, FIELD_ATTR_NONE, 0, 65536),
      fld_AlocIncPercent_YT(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_AlocBusiInc_NT(0.0, 0),
      fld_ExcessInc_NT(0.0, 0),
      fld_5220_NT(true, 0.0, 52200, true, FIELD_ATTR_NONE, 0, 65536),
      fld_AlocIncPercent_NT(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_AlocBusiInc_NU(0.0, 0),
      fld_ExcessInc_NU(0.0, 0),
      fld_5223_NU(true, 0.0, 52230, true, FIELD_ATTR_NONE, 0, 65536),
      fld_AlocIncPercent_NU(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_AlocBusiInc_OT(0.0, 0),
      fld_ExcessInc_OT(0.0, 0),
      fld_5222_OT(true, 0.0, 52220, true, FIELD_ATTR_NONE, 0, 65536),
      fld_AlocIncPercent_OT(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_AlocBusiInc_Total(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ExcessInc_Total(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_Inc_Total(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_BasicFedTax(0.0, 0),
      fld_SplitIncTax(0.0, 0),
      fld_part2_6(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_part2_7(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_part2_8(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_SurTaxOutCAN(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_part2_11(0.0, 0),
      fld_pcnt_QC(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_part2_13(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_RefQCAbate(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_t2203_bNL(0, 0),
      fld_t2203_bPE(0, 0),
      fld_t2203_bNS(0, 0),
      fld_t2203_bNB(0, 0),
      fld_t2203_bQC(0, 0),
      fld_t2203_bON(0, 0),
      fld_t2203_bMB(0, 0),
      fld_t2203_bSK(0, 0),
      fld_t2203_bAB(0, 0),
      fld_t2203_bBC(0, 0),
      fld_t2203_bNT(0, 0),
      fld_t2203_bYT(0, 0),
      fld_t2203_bNU(0, 0),
      fld_t2203_bOT(0, 0),
      fld_5920(0.0, 5920),
      fld_5804_nl(0.0, 0),
      fld_5804_pe(0.0, 0),
      fld_5804_ns(0.0, 0),
      fld_5808_nl(0.0, 0),
      fld_5808_pe(0.0, 0),
      fld_5808_ns(0.0, 0),
      fld_5812_nl(0.0, 0),
      fld_5812_pe(0.0, 0),
      fld_5812_ns(0.0, 0),
      fld_5612_s1(0.0, 0),
      fld_5816_nl(0.0, 0),
      fld_5816_pe(0.0, 0),
      fld_5816_ns(0.0, 0),
      fld_5820_nl(0.0, 56150),
      fld_5820_pe(0.0, 56160),
      fld_5820_ns(0.0, 56170),
      fld_6372_s1(0.0, 0),
      fld_5823_pe(0.0, 0),
      fld_5823_ns(0.0, 0),
      fld_5824_nl(0.0, 0),
      fld_5824_pe(0.0, 0),
      fld_5824_ns(0.0, 0),
      fld_5828_nl(0.0, 0),
      fld_5828_pe(0.0, 0),
      fld_5828_ns(0.0, 0),
      fld_5832_nl(0.0, 0),
      fld_5832_pe(0.0, 0),
      fld_5832_ns(0.0, 0),
      fld_5829_nl(0.0, 0),
      fld_5829_pe(0.0, 0),
      fld_5829_ns(0.0, 0),
      fld_5830_nl(0.0, 58315),
      fld_58316_nl(0.0, 58316),
      fld_5831_nl(0.0, 58320),
      fld_5833_nl(0.0, 58330),
      fld_5836_nl(0.0, 0),
      fld_5836_pe(0.0, 0),
      fld_5836_ns(0.0, 0),
      fld_5840_nl(0.0, 56220),
      fld_5840_pe(0.0, 56230),
      fld_5840_ns(0.0, 56240),
      fld_5844_nl(0.0, 56290),
      fld_5844_pe(0.0, 56300),
      fld_5844_ns(0.0, 56310),
      fld_5848_nl(0.0, 56360),
      fld_5848_pe(0.0, 56370),
      fld_5848_ns(0.0, 56380),
      fld_5850_pe(0.0, 58500),
      fld_5852_nl(0.0, 0),
      fld_5852_pe(0.0, 0),
      fld_5852_ns(0.0, 0),
      fld_5856_nl(0.0, 0),
      fld_5856_pe(0.0, 0),
      fld_5856_ns(0.0, 0),
      fld_5860_nl(0.0, 57740),
      fld_5860_pe(0.0, 57750),
      fld_5860_ns(0.0, 57760),
      fld_5864_nl(0.0, 56430),
      fld_5864_pe(0.0, 56440),
      fld_5864_ns(0.0, 56450),
      fld_ME_nl(0.0, 0),
      fld_ME_pe(0.0, 0),
      fld_ME_ns(0.0, 0),
      fld_5872_nl(0.0, 57810),
      fld_5872_pe(0.0, 57820),
      fld_5872_ns(0.0, 57830),
      fld_Amt1Sch9_nl(0.0, 0),
      fld_Amt1Sch9_pe(0.0, 0),
      fld_Amt1Sch9_ns(0.0, 0),
      fld_b4Rate_nl(0.0, 0),
      fld_b4Rate_pe(0.0, 0),
      fld_b4Rate_ns(0.0, 0),
      fld_A_nl(0.0, 0),
      fld_A_pe(0.0, 0),
      fld_A_ns(0.0, 0),
      fld_Amt2Sch9_nl(0.0, 0),
      fld_Amt2Sch9_pe(0.0, 0),
      fld_Amt2Sch9_ns(0.0, 0),
      fld_B_nl(0.0, 0),
      fld_B_pe(0.0, 0),
      fld_B_ns(0.0, 0),
      fld_C_nl(0.0, 0),
      fld_C_pe(0.0, 0),
      fld_C_ns(0.0, 0),
      fld_5789_nl(0.0, 57890),
      fld_5790_pe(0.0, 57900),
      fld_5791_ns(0.0, 57910),
      fld_5804_nb(0.0, 0),
      fld_5804_on(0.0, 0),
      fld_5804_mb(0.0, 0),
      fld_5808_nb(0.0, 0),
      fld_5808_on(0.0, 0),
      fld_5808_mb(0.0, 0),
      fld_5812_nb(0.0, 0),
      fld_5812_on(0.0, 0),
      fld_5812_mb(0.0, 0),
      fld_5612_s2(0.0, 0),
      fld_5816_nb(0.0, 0),
      fld_5816_on(0.0, 0),
      fld_5816_mb(0.0, 0),
      fld_5819_on(0.0, 58185),
      fld_5820_nb(0.0, 59310),
      fld_5820_mb(0.0, 56860),
      fld_5824_nb(0.0, 0),
      fld_5824_on(0.0, 0),
      fld_5824_mb(0.0, 0),
      fld_5828_nb(0.0, 0),
      fld_5828_on(0.0, 0),
      fld_5828_mb(0.0, 0),
      fld_5832_nb(0.0, 0),
      fld_5832_on(0.0, 0),
      fld_5832_mb(0.0, 0),
      fld_5829_nb(0.0, 0),
      fld_5829_on(0.0, 0),
      fld_5829_mb(0.0, 0),
      fld_5830_mb(0.0, 58315),
      fld_5845_mb(0.0, 58316),
      fld_5839_mb(0.0, 58325),
      fld_5841_mb(0.0, 58326),
      fld_5833_on(0.0, 58330),
      fld_5833_mb(0.0, 0),
      fld_5836_nb(0.0, 0),
      fld_5836_on(0.0, 0),
      fld_5836_mb(0.0, 0),
      fld_5840_nb(0.0, 59320),
      fld_5840_mb(0.0, 56870),
      fld_5844_nb(0.0, 59330),
      fld_5844_on(0.0, 56320),
      fld_5844_mb(0.0, 56880),
      fld_5848_nb(0.0, 59340),
      fld_5848_on(0.0, 56390),
      fld_5848_mb(0.0, 56890),
      fld_5852_nb(0.0, 0),
      fld_5852_on(0.0, 0),
      fld_5852_mb(0.0, 0),
      fld_5856_nb(0.0, 0),
      fld_5856_on(0.0, 0),
      fld_5856_mb(0.0, 0),
      fld_5860_nb(0.0, 59350),
      fld_5860_on(0.0, 0),
      fld_5860_mb(0.0, 56900),
      fld_5864_nb(0.0, 59360),
      fld_5864_on(0.0, 56460),
      fld_5864_mb(0.0, 56910),
      fld_6147_mb(0.0, 61470),
      fld_ME_nb(0.0, 0),
      fld_ME_on(0.0, 0),
      fld_ME_mb(0.0, 0),
      fld_5872_nb(0.0, 59370),
      fld_5872_on(0.0, 57840),
      fld_5872_mb(0.0, 56920),
      fld_Amt1Sch9_nb(0.0, 0),
      fld_Amt1Sch9_on(0.0, 0),
      fld_Amt1Sch9_mb(0.0, 0),
      fld_b4Rate_nb(0.0, 0),
      fld_b4Rate_on(0.0, 0),
      fld_b4Rate_mb(0.0, 0),
      fld_A_nb(0.0, 0),
      fld_A_on(0.0, 0),
      fld_A_mb(0.0, 0),
      fld_Amt2Sch9_nb(0.0, 0),
      fld_Amt2Sch9_on(0.0, 0),
      fld_Amt2Sch9_mb(0.0, 0),
      fld_B_nb(0.0, 0),
      fld_B_on(0.0, 0),
      fld_B_mb(0.0, 0),
      fld_C_nb(0.0, 0),
      fld_C_on(0.0, 0),
      fld_C_mb(0.0, 0),
      fld_5694_nb(0.0, 56940),
      fld_5792_on(0.0, 57920),
      fld_5693_mb(0.0, 56930),
      fld_5788_on(0.0, 57880),
      fld_5804_sk(0.0, 0),
      fld_5804_ab(0.0, 0),
      fld_5804_bc(0.0, 0),
      fld_5808_sk(0.0, 0),
      fld_5808_ab(0.0, 0),
      fld_5808_bc(0.0, 0),
      fld_5812_sk(0.0, 0),
      fld_5812_ab(0.0, 0),
      fld_5812_bc(0.0, 0),
      fld_5612_s3(0.0, 0),
      fld_5816_sk(0.0, 0),
      fld_5816_ab(0.0, 0),
      fld_5816_bc(0.0, 0),
      fld_5820_sk(0.0, 56190),
      fld_5820_ab(0.0, 56200),
      fld_5820_bc(0.0, 0),
      fld_6370_sk(0.0, 58209),
      fld_5821_sk(0.0, 58210),
      fld_5822_sk(0.0, 58220),
      fld_5824_sk(0.0, 0),
      fld_5824_ab(0.0, 0),
      fld_5824_bc(0.0, 0),
      fld_5828_sk(0.0, 0),
      fld_5828_ab(0.0, 0),
      fld_5828_bc(0.0, 0),
      fld_5832_sk(0.0, 0),
      fld_5832_ab(0.0, 0),
      fld_5832_bc(0.0, 0),
      fld_5829_sk(0.0, 0),
      fld_5829_ab(0.0, 0),
      fld_5829_bc(0.0, 0),
      fld_5830_bc(0.0, 58315),
      fld_5845_bc(0.0, 58316),
      fld_5837_sk(0.0, 58357),
      fld_5833_ab(0.0, 58330),
      fld_5833_bc(0.0, 58330),
      fld_5838_bc(0.0, 0),
      fld_5842_bc(0.0, 0),
      fld_5841_bc(0.0, 0),
      fld_5843_bc(0.0, 0),
      fld_5836_sk(0.0, 0),
      fld_5836_ab(0.0, 0),
      fld_5836_bc(0.0, 0),
      fld_5840_sk(0.0, 56260),
      fld_5840_ab(0.0, 56270),
      fld_5840_bc(0.0, 0),
      fld_5844_sk(0.0, 56330),
      fld_5844_ab(0.0, 56340),
      fld_5844_bc(0.0, 56350),
      fld_5848_sk(0.0, 56400),
      fld_5848_ab(0.0, 56410),
      fld_5848_bc(0.0, 56420),
      fld_5852_sk(0.0, 0),
      fld_5852_ab(0.0, 0),
      fld_5852_bc(0.0, 0),
      fld_5856_sk(0.0, 0),
      fld_5856_ab(0.0, 0),
      fld_5856_bc(0.0, 0),
      fld_5860_sk(0.0, 0),
      fld_5860_ab(0.0, 57790),
      fld_5860_bc(0.0, 57800),
      fld_5864_sk(0.0, 56470),
      fld_5864_ab(0.0, 56480),
      fld_5864_bc(0.0, 56490),
      fld_ME_sk(0.0, 0),
      fld_ME_ab(0.0, 0),
      fld_ME_bc(0.0, 0),
      fld_5872_sk(0.0, 0),
      fld_5872_ab(0.0, 0),
      fld_5872_bc(0.0, 0),
      fld_Amt1Sch9_sk(0.0, 0),
      fld_Amt1Sch9_ab(0.0, 0),
      fld_Amt1Sch9_bc(0.0, 0),
      fld_b4Rate_sk(0.0, 0),
      fld_b4Rate_ab(0.0, 0),
      fld_b4Rate_bc(0.0, 0),
      fld_A_sk(0.0, 0),
      fld_A_ab(0.0, 0),
      fld_A_bc(0.0, 0),
      fld_Amt2Sch9_sk(0.0, 0),
      fld_Amt2Sch9_ab(0.0, 0),
      fld_Amt2Sch9_bc(0.0, 0),
      fld_B_sk(0.0, 0),
      fld_B_ab(0.0, 0),
      fld_B_bc(0.0, 0),
      fld_5898_bc(0.0, 58980),
      fld_5793_sk(0.0, 57930),
      fld_5794_ab(0.0, 57940),
      fld_5795_bc(0.0, 57950),
      fld_5804_yt(0.0, 0),
      fld_5804_nt(0.0, 0),
      fld_5804_nu(0.0, 0),
      fld_5808_yt(0.0, 0),
      fld_5808_nt(0.0, 0),
      fld_5808_nu(0.0, 0),
      fld_5812_yt(0.0, 0),
      fld_5812_nt(0.0, 0),
      fld_5812_nu(0.0, 0),
      fld_5814_yt(0.0, 0),
      fld_5612_s4(0.0, 0),
      fld_5816_yt(0.0, 0),
      fld_5816_nt(0.0, 0),
      fld_5816_nu(0.0, 0),
      fld_5818_yt(0.0, 0),
      fld_5825_yt(0.0, 58189),
      fld_5820_nt(0.0, 56760),
      fld_5820_nu(0.0, 56770),
      fld_6371_nu(0.0, 63710),
      fld_5823_nu(0.0, 58230),
      fld_5824_yt(0.0, 0),
      fld_5824_nt(0.0, 0),
      fld_5824_nu(0.0, 0),
      fld_5828_yt(0.0, 0),
      fld_5828_nt(0.0, 0),
      fld_5828_nu(0.0, 0),
      fld_5832_yt(0.0, 0),
      fld_5832_nt(0.0, 0),
      fld_5832_nu(0.0, 0),
      fld_5829_yt(0.0, 0),
      fld_5829_nt(0.0, 0),
      fld_5829_nu(0.0, 0),
      fld_5834_yt(0.0, 58310),
      fld_5841_yt(0.0, 58326),
      fld_5833_yt(0.0, 58330),
      fld_5836_yt(0.0, 0),
      fld_5836_nt(0.0, 0),
      fld_5836_nu(0.0, 0),
      fld_5840_nt(0.0, 56780),
      fld_5840_nu(0.0, 56790),
      fld_5844_yt(0.0, 59430),
      fld_5844_nt(0.0, 56800),
      fld_5844_nu(0.0, 56810),
      fld_5848_yt(0.0, 59440),
      fld_5848_nt(0.0, 56820),
      fld_5848_nu(0.0, 56830),
      fld_5852_yt(0.0, 0),
      fld_5852_nt(0.0, 0),
      fld_5852_nu(0.0, 0),
      fld_5856_yt(0.0, 0),
      fld_5856_nt(0.0, 0),
      fld_5856_nu(0.0, 0),
      fld_5860_yt(0.0, 59450),
      fld_5860_nt(0.0, 57960),
      fld_5860_nu(0.0, 57970),
      fld_5864_yt(0.0, 59460),
      fld_5864_nt(0.0, 56840),
      fld_5864_nu(0.0, 56850),
      fld_ME_yt(0.0, 0),
      fld_ME_nt(0.0, 0),
      fld_ME_nu(0.0, 0),
      fld_5872_yt(0.0, 59470),
      fld_5872_nt(0.0, 58000),
      fld_5872_nu(0.0, 58010),
      fld_Amt1Sch9_yt(0.0, 0),
      fld_Amt1Sch9_nt(0.0, 0),
      fld_Amt1Sch9_nu(0.0, 0),
      fld_b4Rate_yt(0.0, 0),
      fld_b4Rate_nt(0.0, 0),
      fld_b4Rate_nu(0.0, 0),
      fld_A_yt(0.0, 0),
      fld_A_nt(0.0, 0),
      fld_A_nu(0.0, 0),
      fld_Amt2Sch9_yt(0.0, 0),
      fld_Amt2Sch9_nt(0.0, 0),
      fld_Amt2Sch9_nu(0.0, 0),
      fld_B_yt(0.0, 0),
      fld_B_nt(0.0, 0),
      fld_B_nu(0.0, 0),
      fld_C_yt(0.0, 0),
      fld_C_nt(0.0, 0),
      fld_C_nu(0.0, 0),
      fld_5695_yt(0.0, 56950),
      fld_5798_nt(0.0, 57980),
      fld_5799_nu(0.0, 57990),
      fld_nl_tax(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_pe_tax(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ns_tax(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_nb_tax(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_on_tax(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_mb_tax(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_sk_tax(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ab_tax(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_bc_tax(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_yt_tax(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_nt_tax(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_nu_tax(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_total_tax(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
{
    addField(fld_line236, "fld_line236");
    addField(fld_BusiInc, "fld_BusiInc");
    addField(fld_ExcessInc, "fld_ExcessInc");
    addField(fld_bAllocOverwrite, "fld_bAllocOverwrite");
    addField(fld_AlocBusiInc_NL, "fld_AlocBusiInc_NL");
    addField(fld_ExcessInc_NL, "fld_ExcessInc_NL");
    addField(fld_5210_NL, "fld_5210_NL");
    addField(fld_AlocIncPercent_NL, "fld_AlocIncPercent_NL");
    addField(fld_AlocBusiInc_PE, "fld_AlocBusiInc_PE");
    addField(fld_ExcessInc_PE, "fld_ExcessInc_PE");
    addField(fld_5211_PE, "fld_5211_PE");
    addField(fld_AlocIncPercent_PE, "fld_AlocIncPercent_PE");
    addField(fld_AlocBusiInc_NS, "fld_AlocBusiInc_NS");
    addField(fld_ExcessInc_NS, "fld_ExcessInc_NS");
    addField(fld_5212_NS, "fld_5212_NS");
    addField(fld_AlocIncPercent_NS, "fld_AlocIncPercent_NS");
    addField(fld_AlocBusiInc_NB, "fld_AlocBusiInc_NB");
    addField(fld_ExcessInc_NB, "fld_ExcessInc_NB");
    addField(fld_5213_NB, "fld_5213_NB");
    addField(fld_AlocIncPercent_NB, "fld_AlocIncPercent_NB");
    addField(fld_AlocBusiInc_QC, "fld_AlocBusiInc_QC");
    addField(fld_ExcessInc_QC, "fld_ExcessInc_QC");
    addField(fld_5214_QC, "fld_5214_QC");
    addField(fld_AlocIncPercent_QC, "fld_AlocIncPercent_QC");
    addField(fld_AlocBusiInc_ON, "fld_AlocBusiInc_ON");
    addField(fld_ExcessInc_ON, "fld_ExcessInc_ON");
    addField(fld_5215_ON, "fld_5215_ON");
    addField(fld_AlocIncPercent_ON, "fld_AlocIncPercent_ON");
    addField(fld_AlocBusiInc_MB, "fld_AlocBusiInc_MB");
    addField(fld_ExcessInc_MB, "fld_ExcessInc_MB");
    addField(fld_5216_MB, "fld_5216_MB");
    addField(fld_AlocIncPercent_MB, "fld_AlocIncPercent_MB");
    addField(fld_AlocBusiInc_SK, "fld_AlocBusiInc_SK");
    addField(fld_ExcessInc_SK, "fld_ExcessInc_SK");
    addField(fld_5217_SK, "fld_5217_SK");
    addField(fld_AlocIncPercent_SK, "fld_AlocIncPercent_SK");
    addField(fld_AlocBusiInc_AB, "fld_AlocBusiInc_AB");
    addField(fld_ExcessInc_AB, "fld_ExcessInc_AB");
    addField(fld_5218_AB, "fld_5218_AB");
    addField(fld_AlocIncPercent_AB, "fld_AlocIncPercent_AB");
    addField(fld_AlocBusiInc_BC, "fld_AlocBusiInc_BC");
    addField(fld_ExcessInc_BC, "fld_ExcessInc_BC");
    addField(fld_5219_BC, "fld_5219_BC");
    addField(fld_AlocIncPercent_BC, "fld_AlocIncPercent_BC");
    addField(fld_AlocBusiInc_YT, "fld_AlocBusiInc_YT");
    addField(fld_ExcessInc_YT, "fld_ExcessInc_YT");
    addField(fld_5221_YT, "fld_5221_YT");
    addField(fld_AlocIncPercent_YT, "fld_AlocIncPercent_YT");
    addField(fld_AlocBusiInc_NT, "fld_AlocBusiInc_NT");
    addField(fld_ExcessInc_NT, "fld_ExcessInc_NT");
    addField(fld_5220_NT, "fld_5220_NT");
    addField(fld_AlocIncPercent_NT, "fld_AlocIncPercent_NT");
    addField(fld_AlocBusiInc_NU, "fld_AlocBusiInc_NU");
    addField(fld_ExcessInc_NU, "fld_ExcessInc_NU");
    addField(fld_5223_NU, "fld_5223_NU");
    addField(fld_AlocIncPercent_NU, "fld_AlocIncPercent_NU");
    addField(fld_AlocBusiInc_OT, "fld_AlocBusiInc_OT");
    addField(fld_ExcessInc_OT, "fld_ExcessInc_OT");
    addField(fld_5222_OT, "fld_5222_OT");
    addField(fld_AlocIncPercent_OT, "fld_AlocIncPercent_OT");
    addField(fld_AlocBusiInc_Total, "fld_AlocBusiInc_Total");
    addField(fld_ExcessInc_Total, "fld_ExcessInc_Total");
    addField(fld_Inc_Total, "fld_Inc_Total");
    addField(fld_BasicFedTax, "fld_BasicFedTax");
    addField(fld_SplitIncTax, "fld_SplitIncTax");
    addField(fld_part2_6, "fld_part2_6");
    addField(fld_part2_7, "fld_part2_7");
    addField(fld_part2_8, "fld_part2_8");
    addField(fld_SurTaxOutCAN, "fld_SurTaxOutCAN");
    addField(fld_part2_11, "fld_part2_11");
    addField(fld_pcnt_QC, "fld_pcnt_QC");
    addField(fld_part2_13, "fld_part2_13");
    addField(fld_RefQCAbate, "fld_RefQCAbate");
    addField(fld_t2203_bNL, "fld_t2203_bNL");
    addField(fld_t2203_bPE, "fld_t2203_bPE");
    addField(fld_t2203_bNS, "fld_t2203_bNS");
    addField(fld_t2203_bNB, "fld_t2203_bNB");
    addField(fld_t2203_bQC, "fld_t2203_bQC");
    addField(fld_t2203_bON, "fld_t2203_bON");
    addField(fld_t2203_bMB, "fld_t2203_bMB");
    addField(fld_t2203_bSK, "fld_t2203_bSK");
    addField(fld_t2203_bAB, "fld_t2203_bAB");
    addField(fld_t2203_bBC, "fld_t2203_bBC");
    addField(fld_t2203_bNT, "fld_t2203_bNT");
    addField(fld_t2203_bYT, "fld_t2203_bYT");
    addField(fld_t2203_bNU, "fld_t2203_bNU");
    addField(fld_t2203_bOT, "fld_t2203_bOT");
    addField(fld_5920, "fld_5920");
    addField(fld_5804_nl, "fld_5804_nl");
    addField(fld_5804_pe, "fld_5804_pe");
    addField(fld_5804_ns, "fld_5804_ns");
    addField(fld_5808_nl, "fld_5808_nl");
    addField(fld_5808_pe, "fld_5808_pe");
    addField(fld_5808_ns, "fld_5808_ns");
    addField(fld_5812_nl, "fld_5812_nl");
    addField(fld_5812_pe, "fld_5812_pe");
    addField(fld_5812_ns, "fld_5812_ns");
    addField(fld_5612_s1, "fld_5612_s1");
    addField(fld_5816_nl, "fld_5816_nl");
    addField(fld_5816_pe, "fld_5816_pe");
    addField(fld_5816_ns, "fld_5816_ns");
    addField(fld_5820_nl, "fld_5820_nl");
    addField(fld_5820_pe, "fld_5820_pe");
    addField(fld_5820_ns, "fld_5820_ns");
    addField(fld_6372_s1, "fld_6372_s1");
    addField(fld_5823_pe, "fld_5823_pe");
    addField(fld_5823_ns, "fld_5823_ns");
    addField(fld_5824_nl, "fld_5824_nl");
    addField(fld_5824_pe, "fld_5824_pe");
    addField(fld_5824_ns, "fld_5824_ns");
    addField(fld_5828_nl, "fld_5828_nl");
    addField(fld_5828_pe, "fld_5828_pe");
    addField(fld_5828_ns, "fld_5828_ns");
    addField(fld_5832_nl, "fld_5832_nl");
    addField(fld_5832_pe, "fld_5832_pe");
    addField(fld_5832_ns, "fld_5832_ns");
    addField(fld_5829_nl, "fld_5829_nl");
    addField(fld_5829_pe, "fld_5829_pe");
    addField(fld_5829_ns, "fld_5829_ns");
    addField(fld_5830_nl, "fld_5830_nl");
    addField(fld_58316_nl, "fld_58316_nl");
    addField(fld_5831_nl, "fld_5831_nl");
    addField(fld_5833_nl, "fld_5833_nl");
    addField(fld_5836_nl, "fld_5836_nl");
    addField(fld_5836_pe, "fld_5836_pe");
    addField(fld_5836_ns, "fld_5836_ns");
    addField(fld_5840_nl, "fld_5840_nl");
    addField(fld_5840_pe, "fld_5840_pe");
    addField(fld_5840_ns, "fld_5840_ns");
    addField(fld_5844_nl, "fld_5844_nl");
    addField(fld_5844_pe, "fld_5844_pe");
    addField(fld_5844_ns, "fld_5844_ns");
    addField(fld_5848_nl, "fld_5848_nl");
    addField(fld_5848_pe, "fld_5848_pe");
    addField(fld_5848_ns, "fld_5848_ns");
    addField(fld_5850_pe, "fld_5850_pe");
    addField(fld_5852_nl, "fld_5852_nl");
    addField(fld_5852_pe, "fld_5852_pe");
    addField(fld_5852_ns, "fld_5852_ns");
    addField(fld_5856_nl, "fld_5856_nl");
    addField(fld_5856_pe, "fld_5856_pe");
    addField(fld_5856_ns, "fld_5856_ns");
    addField(fld_5860_nl, "fld_5860_nl");
    addField(fld_5860_pe, "fld_5860_pe");
    addField(fld_5860_ns, "fld_5860_ns");
    addField(fld_5864_nl, "fld_5864_nl");
    addField(fld_5864_pe, "fld_5864_pe");
    addField(fld_5864_ns, "fld_5864_ns");
    addField(fld_ME_nl, "fld_ME_nl");
    addField(fld_ME_pe, "fld_ME_pe");
    addField(fld_ME_ns, "fld_ME_ns");
    addField(fld_5872_nl, "fld_5872_nl");
    addField(fld_5872_pe, "fld_5872_pe");
    addField(fld_5872_ns, "fld_5872_ns");
    addField(fld_Amt1Sch9_nl, "fld_Amt1Sch9_nl");
    addField(fld_Amt1Sch9_pe, "fld_Amt1Sch9_pe");
    addField(fld_Amt1Sch9_ns, "fld_Amt1Sch9_ns");
    addField(fld_b4Rate_nl, "fld_b4Rate_nl");
    addField(fld_b4Rate_pe, "fld_b4Rate_pe");
    addField(fld_b4Rate_ns, "fld_b4Rate_ns");
    addField(fld_A_nl, "fld_A_nl");
    addField(fld_A_pe, "fld_A_pe");
    addField(fld_A_ns, "fld_A_ns");
    addField(fld_Amt2Sch9_nl, "fld_Amt2Sch9_nl");
    addField(fld_Amt2Sch9_pe, "fld_Amt2Sch9_pe");
    addField(fld_Amt2Sch9_ns, "fld_Amt2Sch9_ns");
    addField(fld_B_nl, "fld_B_nl");
    addField(fld_B_pe, "fld_B_pe");
    addField(fld_B_ns, "fld_B_ns");
    addField(fld_C_nl, "fld_C_nl");
    addField(fld_C_pe, "fld_C_pe");
    addField(fld_C_ns, "fld_C_ns");
    addField(fld_5789_nl, "fld_5789_nl");
    addField(fld_5790_pe, "fld_5790_pe");
    addField(fld_5791_ns, "fld_5791_ns");
    addField(fld_5804_nb, "fld_5804_nb");
    addField(fld_5804_on, "fld_5804_on");
    addField(fld_5804_mb, "fld_5804_mb");
    addField(fld_5808_nb, "fld_5808_nb");
    addField(fld_5808_on, "fld_5808_on");
    addField(fld_5808_mb, "fld_5808_mb");
    addField(fld_5812_nb, "fld_5812_nb");
    addField(fld_5812_on, "fld_5812_on");
    addField(fld_5812_mb, "fld_5812_mb");
    addField(fld_5612_s2, "fld_5612_s2");
    addField(fld_5816_nb, "fld_5816_nb");
    addField(fld_5816_on, "fld_5816_on");
    addField(fld_5816_mb, "fld_5816_mb");
    addField(fld_5819_on, "fld_5819_on");
    addField(fld_5820_nb, "fld_5820_nb");
    addField(fld_5820_mb, "fld_5820_mb");
    addField(fld_5824_nb, "fld_5824_nb");
    addField(fld_5824_on, "fld_5824_on");
    addField(fld_5824_mb, "fld_5824_mb");
    addField(fld_5828_nb, "fld_5828_nb");
    addField(fld_5828_on, "fld_5828_on");
    addField(fld_5828_mb, "fld_5828_mb");
    addField(fld_5832_nb, "fld_5832_nb");
    addField(fld_5832_on, "fld_5832_on");
    addField(fld_5832_mb, "fld_5832_mb");
    addField(fld_5829_nb, "fld_5829_nb");
    addField(fld_5829_on, "fld_5829_on");
    addField(fld_5829_mb, "fld_5829_mb");
    addField(fld_5830_mb, "fld_5830_mb");
    addField(fld_5845_mb, "fld_5845_mb");
    addField(fld_5839_mb, "fld_5839_mb");
    addField(fld_5841_mb, "fld_5841_mb");
    addField(fld_5833_on, "fld_5833_on");
    addField(fld_5833_mb, "fld_5833_mb");
    addField(fld_5836_nb, "fld_5836_nb");
    addField(fld_5836_on, "fld_5836_on");
    addField(fld_5836_mb, "fld_5836_mb");
    addField(fld_5840_nb, "fld_5840_nb");
    addField(fld_5840_mb, "fld_5840_mb");
    addField(fld_5844_nb, "fld_5844_nb");
    addField(fld_5844_on, "fld_5844_on");
    addField(fld_5844_mb, "fld_5844_mb");
    addField(fld_5848_nb, "fld_5848_nb");
    addField(fld_5848_on, "fld_5848_on");
    addField(fld_5848_mb, "fld_5848_mb");
    addField(fld_5852_nb, "fld_5852_nb");
    addField(fld_5852_on, "fld_5852_on");
    addField(fld_5852_mb, "fld_5852_mb");
    addField(fld_5856_nb, "fld_5856_nb");
    addField(fld_5856_on, "fld_5856_on");
    addField(fld_5856_mb, "fld_5856_mb");
    addField(fld_5860_nb, "fld_5860_nb");
    addField(fld_5860_on, "fld_5860_on");
    addField(fld_5860_mb, "fld_5860_mb");
    addField(fld_5864_nb, "fld_5864_nb");
    addField(fld_5864_on, "fld_5864_on");
    addField(fld_5864_mb, "fld_5864_mb");
    addField(fld_6147_mb, "fld_6147_mb");
    addField(fld_ME_nb, "fld_ME_nb");
    addField(fld_ME_on, "fld_ME_on");
    addField(fld_ME_mb, "fld_ME_mb");
    addField(fld_5872_nb, "fld_5872_nb");
    addField(fld_5872_on, "fld_5872_on");
    addField(fld_5872_mb, "fld_5872_mb");
    addField(fld_Amt1Sch9_nb, "fld_Amt1Sch9_nb");
    addField(fld_Amt1Sch9_on, "fld_Amt1Sch9_on");
    addField(fld_Amt1Sch9_mb, "fld_Amt1Sch9_mb");
    addField(fld_b4Rate_nb, "fld_b4Rate_nb");
    addField(fld_b4Rate_on, "fld_b4Rate_on");
    addField(fld_b4Rate_mb, "fld_b4Rate_mb");
    addField(fld_A_nb, "fld_A_nb");
    addField(fld_A_on, "fld_A_on");
    addField(fld_A_mb, "fld_A_mb");
    addField(fld_Amt2Sch9_nb, "fld_Amt2Sch9_nb");
    addField(fld_Amt2Sch9_on, "fld_Amt2Sch9_on");
    addField(fld_Amt2Sch9_mb, "fld_Amt2Sch9_mb");
    addField(fld_B_nb, "fld_B_nb");
    addField(fld_B_on, "fld_B_on");
    addField(fld_B_mb, "fld_B_mb");
    addField(fld_C_nb, "fld_C_nb");
    addField(fld_C_on, "fld_C_on");
    addField(fld_C_mb, "fld_C_mb");
    addField(fld_5694_nb, "fld_5694_nb");
    addField(fld_5792_on, "fld_5792_on");
    addField(fld_5693_mb, "fld_5693_mb");
    addField(fld_5788_on, "fld_5788_on");
    addField(fld_5804_sk, "fld_5804_sk");
    addField(fld_5804_ab, "fld_5804_ab");
    addField(fld_5804_bc, "fld_5804_bc");
    addField(fld_5808_sk, "fld_5808_sk");
    addField(fld_5808_ab, "fld_5808_ab");
    addField(fld_5808_bc, "fld_5808_bc");
    addField(fld_5812_sk, "fld_5812_sk");
    addField(fld_5812_ab, "fld_5812_ab");
    addField(fld_5812_bc, "fld_5812_bc");
    addField(fld_5612_s3, "fld_5612_s3");
    addField(fld_5816_sk, "fld_5816_sk");
    addField(fld_5816_ab, "fld_5816_ab");
    addField(fld_5816_bc, "fld_5816_bc");
    addField(fld_5820_sk, "fld_5820_sk");
    addField(fld_5820_ab, "fld_5820_ab");
    addField(fld_5820_bc, "fld_5820_bc");
    addField(fld_6370_sk, "fld_6370_sk");
    addField(fld_5821_sk, "fld_5821_sk");
    addField(fld_5822_sk, "fld_5822_sk");
    addField(fld_5824_sk, "fld_5824_sk");
    addField(fld_5824_ab, "fld_5824_ab");
    addField(fld_5824_bc, "fld_5824_bc");
    addField(fld_5828_sk, "fld_5828_sk");
    addField(fld_5828_ab, "fld_5828_ab");
    addField(fld_5828_bc, "fld_5828_bc");
    addField(fld_5832_sk, "fld_5832_sk");
    addField(fld_5832_ab, "fld_5832_ab");
    addField(fld_5832_bc, "fld_5832_bc");
    addField(fld_5829_sk, "fld_5829_sk");
    addField(fld_5829_ab, "fld_5829_ab");
    addField(fld_5829_bc, "fld_5829_bc");
    addField(fld_5830_bc, "fld_5830_bc");
    addField(fld_5845_bc, "fld_5845_bc");
    addField(fld_5837_sk, "fld_5837_sk");
    addField(fld_5833_ab, "fld_5833_ab");
    addField(fld_5833_bc, "fld_5833_bc");
    addField(fld_5838_bc, "fld_5838_bc");
    addField(fld_5842_bc, "fld_5842_bc");
    addField(fld_5841_bc, "fld_5841_bc");
    addField(fld_5843_bc, "fld_5843_bc");
    addField(fld_5836_sk, "fld_5836_sk");
    addField(fld_5836_ab, "fld_5836_ab");
    addField(fld_5836_bc, "fld_5836_bc");
    addField(fld_5840_sk, "fld_5840_sk");
    addField(fld_5840_ab, "fld_5840_ab");
    addField(fld_5840_bc, "fld_5840_bc");
    addField(fld_5844_sk, "fld_5844_sk");
    addField(fld_5844_ab, "fld_5844_ab");
    addField(fld_5844_bc, "fld_5844_bc");
    addField(fld_5848_sk, "fld_5848_sk");
    addField(fld_5848_ab, "fld_5848_ab");
    addField(fld_5848_bc, "fld_5848_bc");
    addField(fld_5852_sk, "fld_5852_sk");
    addField(fld_5852_ab, "fld_5852_ab");
    addField(fld_5852_bc, "fld_5852_bc");
    addField(fld_5856_sk, "fld_5856_sk");
    addField(fld_5856_ab, "fld_5856_ab");
    addField(fld_5856_bc, "fld_5856_bc");
    addField(fld_5860_sk, "fld_5860_sk");
    addField(fld_5860_ab, "fld_5860_ab");
    addField(fld_5860_bc, "fld_5860_bc");
    addField(fld_5864_sk, "fld_5864_sk");
    addField(fld_5864_ab, "fld_5864_ab");
    addField(fld_5864_bc, "fld_5864_bc");
    addField(fld_ME_sk, "fld_ME_sk");
    addField(fld_ME_ab, "fld_ME_ab");
    addField(fld_ME_bc, "fld_ME_bc");
    addField(fld_5872_sk, "fld_5872_sk");
    addField(fld_5872_ab, "fld_5872_ab");
    addField(fld_5872_bc, "fld_5872_bc");
    addField(fld_Amt1Sch9_sk, "fld_Amt1Sch9_sk");
    addField(fld_Amt1Sch9_ab, "fld_Amt1Sch9_ab");
    addField(fld_Amt1Sch9_bc, "fld_Amt1Sch9_bc");
    addField(fld_b4Rate_sk, "fld_b4Rate_sk");
    addField(fld_b4Rate_ab, "fld_b4Rate_ab");
    addField(fld_b4Rate_bc, "fld_b4Rate_bc");
    addField(fld_A_sk, "fld_A_sk");
    addField(fld_A_ab, "fld_A_ab");
    addField(fld_A_bc, "fld_A_bc");
    addField(fld_Amt2Sch9_sk, "fld_Amt2Sch9_sk");
    addField(fld_Amt2Sch9_ab, "fld_Amt2Sch9_ab");
    addField(fld_Amt2Sch9_bc, "fld_Amt2Sch9_bc");
    addField(fld_B_sk, "fld_B_sk");
    addField(fld_B_ab, "fld_B_ab");
    addField(fld_B_bc, "fld_B_bc");
    addField(fld_5898_bc, "fld_5898_bc");
    addField(fld_5793_sk, "fld_5793_sk");
    addField(fld_5794_ab, "fld_5794_ab");
    addField(fld_5795_bc, "fld_5795_bc");
    addField(fld_5804_yt, "fld_5804_yt");
    addField(fld_5804_nt, "fld_5804_nt");
    addField(fld_5804_nu, "fld_5804_nu");
    addField(fld_5808_yt, "fld_5808_yt");
    addField(fld_5808_nt, "fld_5808_nt");
    addField(fld_5808_nu, "fld_5808_nu");
    addField(fld_5812_yt, "fld_5812_yt");
    addField(fld_5812_nt, "fld_5812_nt");
    addField(fld_5812_nu, "fld_5812_nu");
    addField(fld_5814_yt, "fld_5814_yt");
    addField(fld_5612_s4, "fld_5612_s4");
    addField(fld_5816_yt, "fld_5816_yt");
    addField(fld_5816_nt, "fld_5816_nt");
    addField(fld_5816_nu, "fld_5816_nu");
    addField(fld_5818_yt, "fld_5818_yt");
    addField(fld_5825_yt, "fld_5825_yt");
    addField(fld_5820_nt, "fld_5820_nt");
    addField(fld_5820_nu, "fld_5820_nu");
    addField(fld_6371_nu, "fld_6371_nu");
    addField(fld_5823_nu, "fld_5823_nu");
    addField(fld_5824_yt, "fld_5824_yt");
    addField(fld_5824_nt, "fld_5824_nt");
    addField(fld_5824_nu, "fld_5824_nu");
    addField(fld_5828_yt, "fld_5828_yt");
    addField(fld_5828_nt, "fld_5828_nt");
    addField(fld_5828_nu, "fld_5828_nu");
    addField(fld_5832_yt, "fld_5832_yt");
    addField(fld_5832_nt, "fld_5832_nt");
    addField(fld_5832_nu, "fld_5832_nu");
    addField(fld_5829_yt, "fld_5829_yt");
    addField(fld_5829_nt, "fld_5829_nt");
    addField(fld_5829_nu, "fld_5829_nu");
    addField(fld_5834_yt, "fld_5834_yt");
    addField(fld_5841_yt, "fld_5841_yt");
    addField(fld_5833_yt, "fld_5833_yt");
    addField(fld_5836_yt, "fld_5836_yt");
    addField(fld_5836_nt, "fld_5836_nt");
    addField(fld_5836_nu, "fld_5836_nu");
    addField(fld_5840_nt, "fld_5840_nt");
    addField(fld_5840_nu, "fld_5840_nu");
    addField(fld_5844_yt, "fld_5844_yt");
    addField(fld_5844_nt, "fld_5844_nt");
    addField(fld_5844_nu, "fld_5844_nu");
    addField(fld_5848_yt, "fld_5848_yt");
    addField(fld_5848_nt, "fld_5848_nt");
    addField(fld_5848_nu, "fld_5848_nu");
    addField(fld_5852_yt, "fld_5852_yt");
    addField(fld_5852_nt, "fld_5852_nt");
    addField(fld_5852_nu, "fld_5852_nu");
    addField(fld_5856_yt, "fld_5856_yt");
    addField(fld_5856_nt, "fld_5856_nt");
    addField(fld_5856_nu, "fld_5856_nu");
    addField(fld_5860_yt, "fld_5860_yt");
    addField(fld_5860_nt, "fld_5860_nt");
    addField(fld_5860_nu, "fld_5860_nu");
    addField(fld_5864_yt, "fld_5864_yt");
    addField(fld_5864_nt, "fld_5864_nt");
    addField(fld_5864_nu, "fld_5864_nu");
    addField(fld_ME_yt, "fld_ME_yt");
    addField(fld_ME_nt, "fld_ME_nt");
    addField(fld_ME_nu, "fld_ME_nu");
    addField(fld_5872_yt, "fld_5872_yt");
    addField(fld_5872_nt, "fld_5872_nt");
    addField(fld_5872_nu, "fld_5872_nu");
    addField(fld_Amt1Sch9_yt, "fld_Amt1Sch9_yt");
    addField(fld_Amt1Sch9_nt, "fld_Amt1Sch9_nt");
    addField(fld_Amt1Sch9_nu, "fld_Amt1Sch9_nu");
    addField(fld_b4Rate_yt, "fld_b4Rate_yt");
    addField(fld_b4Rate_nt, "fld_b4Rate_nt");
    addField(fld_b4Rate_nu, "fld_b4Rate_nu");
    addField(fld_A_yt, "fld_A_yt");
    addField(fld_A_nt, "fld_A_nt");
    addField(fld_A_nu, "fld_A_nu");
    addField(fld_Amt2Sch9_yt, "fld_Amt2Sch9_yt");
    addField(fld_Amt2Sch9_nt, "fld_Amt2Sch9_nt");
    addField(fld_Amt2Sch9_nu, "fld_Amt2Sch9_nu");
    addField(fld_B_yt, "fld_B_yt");
    addField(fld_B_nt, "fld_B_nt");
    addField(fld_B_nu, "fld_B_nu");
    addField(fld_C_yt, "fld_C_yt");
    addField(fld_C_nt, "fld_C_nt");
    addField(fld_C_nu, "fld_C_nu");
    addField(fld_5695_yt, "fld_5695_yt");
    addField(fld_5798_nt, "fld_5798_nt");
    addField(fld_5799_nu, "fld_5799_nu");
    addField(fld_nl_tax, "fld_nl_tax");
    addField(fld_pe_tax, "fld_pe_tax");
    addField(fld_ns_tax, "fld_ns_tax");
    addField(fld_nb_tax, "fld_nb_tax");
    addField(fld_on_tax, "fld_on_tax");
    addField(fld_mb_tax, "fld_mb_tax");
    addField(fld_sk_tax, "fld_sk_tax");
    addField(fld_ab_tax, "fld_ab_tax");
    addField(fld_bc_tax, "fld_bc_tax");
    addField(fld_yt_tax, "fld_yt_tax");
    addField(fld_nt_tax, "fld_nt_tax");
    addField(fld_nu_tax, "fld_nu_tax");
    addField(fld_total_tax, "fld_total_tax");

    // Part 1 order, which is also the filing order.
    m_part1 = {{{flagIndexOf(PROV_NL), 52100, &fld_AlocBusiInc_NL, &fld_ExcessInc_NL, &fld_5210_NL, &fld_AlocIncPercent_NL},
                {flagIndexOf(PROV_PE), 52110, &fld_AlocBusiInc_PE, &fld_ExcessInc_PE, &fld_5211_PE, &fld_AlocIncPercent_PE},
                {flagIndexOf(PROV_NS), 52120, &fld_AlocBusiInc_NS, &fld_ExcessInc_NS, &fld_5212_NS, &fld_AlocIncPercent_NS},
                {flagIndexOf(PROV_NB), 52130, &fld_AlocBusiInc_NB, &fld_ExcessInc_NB, &fld_5213_NB, &fld_AlocIncPercent_NB},
                {flagIndexOf(PROV_QC), 52140, &fld_AlocBusiInc_QC, &fld_ExcessInc_QC, &fld_5214_QC, &fld_AlocIncPercent_QC},
                {flagIndexOf(PROV_ON), 52150, &fld_AlocBusiInc_ON, &fld_ExcessInc_ON, &fld_5215_ON, &fld_AlocIncPercent_ON},
                {flagIndexOf(PROV_MB), 52160, &fld_AlocBusiInc_MB, &fld_ExcessInc_MB, &fld_5216_MB, &fld_AlocIncPercent_MB},
                {flagIndexOf(PROV_SK), 52170, &fld_AlocBusiInc_SK, &fld_ExcessInc_SK, &fld_5217_SK, &fld_AlocIncPercent_SK},
                {flagIndexOf(PROV_AB), 52180, &fld_AlocBusiInc_AB, &fld_ExcessInc_AB, &fld_5218_AB, &fld_AlocIncPercent_AB},
                {flagIndexOf(PROV_BC), 52190, &fld_AlocBusiInc_BC, &fld_ExcessInc_BC, &fld_5219_BC, &fld_AlocIncPercent_BC},
                {flagIndexOf(PROV_YT), 52210, &fld_AlocBusiInc_YT, &fld_ExcessInc_YT, &fld_5221_YT, &fld_AlocIncPercent_YT},
                {flagIndexOf(PROV_NT), 52200, &fld_AlocBusiInc_NT, &fld_ExcessInc_NT, &fld_5220_NT, &fld_AlocIncPercent_NT},
                {flagIndexOf(PROV_NU), 52230, &fld_AlocBusiInc_NU, &fld_ExcessInc_NU, &fld_5223_NU, &fld_AlocIncPercent_NU},
                {kOutsideFlagIndex, 52220, &fld_AlocBusiInc_OT, &fld_ExcessInc_OT, &fld_5222_OT,
                 &fld_AlocIncPercent_OT}}};

    // Part 3: what each jurisdiction adds before its rate, in order.
    m_part3.reserve(12);
    m_part3.emplace_back(std::vector<CFloatField*>{&fld_5804_nl, &fld_5808_nl, &fld_5812_nl, &fld_5816_nl,
                                                   &fld_5820_nl, &fld_5824_nl, &fld_5828_nl, &fld_5832_nl,
                                                   &fld_5829_nl, &fld_5830_nl, &fld_58316_nl, &fld_5831_nl,
                                                   &fld_5833_nl, &fld_5836_nl, &fld_5840_nl, &fld_5844_nl,
                                                   &fld_5848_nl, &fld_5852_nl, &fld_5856_nl, &fld_5860_nl,
                                                   &fld_5864_nl, &fld_ME_nl, &fld_5872_nl, &fld_Amt1Sch9_nl},
                         fld_b4Rate_nl, fld_A_nl, fld_Amt2Sch9_nl, fld_B_nl, &fld_C_nl, fld_5789_nl);
    m_part3.emplace_back(std::vector<CFloatField*>{&fld_5804_pe, &fld_5808_pe, &fld_5812_pe, &fld_5816_pe,
                                                   &fld_5820_pe, &fld_5824_pe, &fld_5828_pe, &fld_5832_pe,
                                                   &fld_5829_pe, &fld_5836_pe, &fld_5840_pe, &fld_5844_pe,
                                                   &fld_5848_pe, &fld_5852_pe, &fld_5856_pe, &fld_5860_pe,
                                                   &fld_5864_pe, &fld_ME_pe, &fld_5872_pe, &fld_Amt1Sch9_pe},
                         fld_b4Rate_pe, fld_A_pe, fld_Amt2Sch9_pe, fld_B_pe, &fld_C_pe, fld_5790_pe);
    m_part3.emplace_back(std::vector<CFloatField*>{&fld_5804_ns, &fld_5808_ns, &fld_5812_ns, &fld_5816_ns,
                                                   &fld_5820_ns, &fld_5824_ns, &fld_5828_ns, &fld_5832_ns,
                                                   &fld_5829_ns, &fld_5836_ns, &fld_5840_ns, &fld_5844_ns,
                                                   &fld_5848_ns, &fld_5852_ns, &fld_5856_ns, &fld_5860_ns,
                                                   &fld_5864_ns, &fld_ME_ns, &fld_5872_ns, &fld_Amt1Sch9_ns},
                         fld_b4Rate_ns, fld_A_ns, fld_Amt2Sch9_ns, fld_B_ns, &fld_C_ns, fld_5791_ns);
    m_part3.emplace_back(std::vector<CFloatField*>{&fld_5804_nb, &fld_5808_nb, &fld_5812_nb, &fld_5816_nb,
                                                   &fld_5820_nb, &fld_5824_nb, &fld_5828_nb, &fld_5832_nb,
                                                   &fld_5829_nb, &fld_5836_nb, &fld_5840_nb, &fld_5844_nb,
                                                   &fld_5848_nb, &fld_5852_nb, &fld_5856_nb, &fld_5860_nb,
                                                   &fld_5864_nb, &fld_ME_nb, &fld_5872_nb, &fld_Amt1Sch9_nb},
                         fld_b4Rate_nb, fld_A_nb, fld_Amt2Sch9_nb, fld_B_nb, &fld_C_nb, fld_5694_nb);
    m_part3.emplace_back(std::vector<CFloatField*>{&fld_5804_on, &fld_5808_on, &fld_5812_on, &fld_5816_on,
                                                   &fld_5819_on, &fld_5824_on, &fld_5828_on, &fld_5832_on,
                                                   &fld_5829_on, &fld_5833_on, &fld_5836_on, &fld_5844_on,
                                                   &fld_5848_on, &fld_5852_on, &fld_5856_on, &fld_5860_on,
                                                   &fld_5864_on, &fld_ME_on, &fld_5872_on, &fld_Amt1Sch9_on},
                         fld_b4Rate_on, fld_A_on, fld_Amt2Sch9_on, fld_B_on, &fld_C_on, fld_5792_on);
    m_part3.emplace_back(std::vector<CFloatField*>{&fld_5804_mb, &fld_5808_mb, &fld_5812_mb, &fld_5816_mb,
                                                   &fld_5820_mb, &fld_5824_mb, &fld_5828_mb, &fld_5832_mb,
                                                   &fld_5829_mb, &fld_5830_mb, &fld_5845_mb, &fld_5839_mb,
                                                   &fld_5841_mb, &fld_5833_mb, &fld_5836_mb, &fld_5844_mb,
                                                   &fld_5848_mb, &fld_5852_mb, &fld_5856_mb, &fld_5860_mb,
                                                   &fld_5864_mb, &fld_6147_mb, &fld_ME_mb, &fld_5872_mb,
                                                   &fld_Amt1Sch9_mb},
                         fld_b4Rate_mb, fld_A_mb, fld_Amt2Sch9_mb, fld_B_mb, &fld_C_mb, fld_5693_mb);
    m_part3.emplace_back(std::vector<CFloatField*>{&fld_5804_sk, &fld_5808_sk, &fld_5812_sk, &fld_5816_sk,
                                                   &fld_5820_sk, &fld_5821_sk, &fld_5822_sk, &fld_5824_sk,
                                                   &fld_5828_sk, &fld_5832_sk, &fld_5829_sk, &fld_5837_sk,
                                                   &fld_5836_sk, &fld_5840_sk, &fld_5844_sk, &fld_5848_sk,
                                                   &fld_5852_sk, &fld_5856_sk, &fld_5860_sk, &fld_5864_sk, &fld_ME_sk,
                                                   &fld_5872_sk, &fld_Amt1Sch9_sk},
                         fld_b4Rate_sk, fld_A_sk, fld_Amt2Sch9_sk, fld_B_sk, nullptr, fld_5793_sk);
    m_part3.emplace_back(std::vector<CFloatField*>{&fld_5804_ab, &fld_5808_ab, &fld_5812_ab, &fld_5816_ab,
                                                   &fld_5820_ab, &fld_5824_ab, &fld_5828_ab, &fld_5832_ab,
                                                   &fld_5829_ab, &fld_5833_ab, &fld_5836_ab, &fld_5840_ab,
                                                   &fld_5844_ab, &fld_5848_ab, &fld_5852_ab, &fld_5856_ab,
                                                   &fld_5860_ab, &fld_5864_ab, &fld_ME_ab, &fld_5872_ab,
                                                   &fld_Amt1Sch9_ab},
                         fld_b4Rate_ab, fld_A_ab, fld_Amt2Sch9_ab, fld_B_ab, nullptr, fld_5794_ab);
    m_part3.emplace_back(std::vector<CFloatField*>{&fld_5804_bc, &fld_5808_bc, &fld_5812_bc, &fld_5816_bc,
                                                   &fld_5820_bc, &fld_5824_bc, &fld_5828_bc, &fld_5832_bc,
                                                   &fld_5829_bc, &fld_5830_bc, &fld_5845_bc, &fld_5833_bc,
                                                   &fld_5838_bc, &fld_5842_bc, &fld_5841_bc, &fld_5843_bc,
                                                   &fld_5836_bc, &fld_5840_bc, &fld_5844_bc, &fld_5848_bc,
                                                   &fld_5852_bc, &fld_5856_bc, &fld_5860_bc, &fld_5864_bc, &fld_ME_bc,
                                                   &fld_5872_bc, &fld_Amt1Sch9_bc},
                         fld_b4Rate_bc, fld_A_bc, fld_Amt1Sch9_bc, fld_B_bc, nullptr, fld_5795_bc);
    m_part3.emplace_back(std::vector<CFloatField*>{&fld_5804_yt, &fld_5808_yt, &fld_5812_yt, &fld_5814_yt,
                                                   &fld_5816_yt, &fld_5818_yt, &fld_5825_yt, &fld_5824_yt,
                                                   &fld_5828_yt, &fld_5832_yt, &fld_5829_yt, &fld_5834_yt,
                                                   &fld_5841_yt, &fld_5833_yt, &fld_5836_yt, &fld_5844_yt,
                                                   &fld_5848_yt, &fld_5852_yt, &fld_5856_yt, &fld_5860_yt,
                                                   &fld_5864_yt, &fld_ME_yt, &fld_5872_yt, &fld_Amt1Sch9_yt},
                         fld_b4Rate_yt, fld_A_yt, fld_Amt2Sch9_yt, fld_B_yt, &fld_C_yt, fld_5695_yt);
    m_part3.emplace_back(std::vector<CFloatField*>{&fld_5804_nt, &fld_5808_nt, &fld_5812_nt, &fld_5816_nt,
                                                   &fld_5820_nt, &fld_5824_nt, &fld_5828_nt, &fld_5832_nt,
                                                   &fld_5829_nt, &fld_5836_nt, &fld_5840_nt, &fld_5844_nt,
                                                   &fld_5848_nt, &fld_5852_nt, &fld_5856_nt, &fld_5860_nt,
                                                   &fld_5864_nt, &fld_ME_nt, &fld_5872_nt, &fld_Amt1Sch9_nt},
                         fld_b4Rate_nt, fld_A_nt, fld_Amt2Sch9_nt, fld_B_nt, &fld_C_nt, fld_5798_nt);
    m_part3.emplace_back(std::vector<CFloatField*>{&fld_5804_nu, &fld_5808_nu, &fld_5812_nu, &fld_5816_nu,
                                                   &fld_5820_nu, &fld_5823_nu, &fld_5824_nu, &fld_5828_nu,
                                                   &fld_5832_nu, &fld_5829_nu, &fld_5836_nu, &fld_5840_nu,
                                                   &fld_5844_nu, &fld_5848_nu, &fld_5852_nu, &fld_5856_nu,
                                                   &fld_5860_nu, &fld_5864_nu, &fld_ME_nu, &fld_5872_nu,
                                                   &fld_Amt1Sch9_nu},
                         fld_b4Rate_nu, fld_A_nu, fld_Amt2Sch9_nu, fld_B_nu, &fld_C_nu, fld_5799_nu);
    // British Columbia counts its first donation amount as it stands and adds one more credit.
    m_part3[P3_BC].setDonationWithoutRate();
    m_part3[P3_BC].setAddedCredit(fld_5898_bc);

    resetBusiIncFromAllProvs();
}

TaxData_T2203::~TaxData_T2203() = default;

int TaxData_T2203::flagIndexOf(int code)
{
    for (int i = 0; i < kOutsideFlagIndex; ++i)
        if (kCodesInFlagOrder[i] == code)
            return i;
    return kOutsideFlagIndex;
}

int TaxData_T2203::resetBusiIncFromAllProvs()
{
    std::fill(std::begin(m_busiIncByProv), std::end(m_busiIncByProv), 0.0);
    m_multipleProvInd.clear();
    return 0;
}

int TaxData_T2203::addBusiInc(ENUMTYPE_PROVINCE code, double amount)
{
    const int i = flagIndexOf(code);
    m_multipleProvInd.at(i) = 1;
    m_busiIncByProv[i] += amount;
    return 0;
}

bool TaxData_T2203::isProvActiveByBusiInc(ENUMTYPE_PROVINCE code) const
{
    const int i = flagIndexOf(code);
    return i != kOutsideFlagIndex && m_multipleProvInd.at(i) != 0;
}

bool TaxData_T2203::isProvActiveByAnyInc(ENUMTYPE_PROVINCE code) const
{
    const int i = flagIndexOf(code);
    if (i == kOutsideFlagIndex)
        return false;
    for (const Part1Row& row : m_part1)
        if (row.flagIndex == i)
            return std::fabs(row.total->value) >= formkit::kMinAmount;
    return false;
}

int TaxData_T2203::getCountOfActiveProvs() const
{
    int n = 0;
    for (int i = 0; i < kJurisdictions; ++i)
        if (m_multipleProvInd.at(i) != 0)
            ++n;
    return n;
}

void TaxData_T2203::initAmounts()
{
    for (CFloatField* f : {&fld_nl_tax, &fld_pe_tax, &fld_ns_tax, &fld_nb_tax, &fld_on_tax, &fld_mb_tax, &fld_sk_tax,
                           &fld_ab_tax, &fld_bc_tax, &fld_yt_tax, &fld_nt_tax, &fld_nu_tax, &fld_total_tax})
        f->value = 0.0;
}

// Every non-resident category (codes above 13) earns its other income outside the
// provinces, so that share carries the non-resident surtax whatever the category.
const TaxData_T2203::Part1Row* TaxData_T2203::ownJurisdictionRow() const
{
    const int code = getMainTaxProvince();
    if (code < PROV_AB)
        return nullptr;
    const int i = flagIndexOf(code);
    for (const Part1Row& row : m_part1)
        if (row.flagIndex == i)
            return &row;
    return nullptr;
}

int TaxData_T2203::Calculate01()
{
    if (fld_line236.value < 0.0)
        fld_line236.value = 0.0;
    if (fld_BusiInc.value < 0.0)
        fld_BusiInc.value = 0.0;
    if (exceeds(fld_BusiInc.value, fld_line236.value))
        fld_BusiInc.value = fld_line236.value;

    fld_ExcessInc = fld_line236 - fld_BusiInc;
    if (fld_ExcessInc.value < 0.0)
        fld_ExcessInc.value = 0.0;

    // A loss takes no share of the business income, though its jurisdiction stays flagged.
    double reported = 0.0;
    for (double& amount : m_busiIncByProv) {
        if (amount < formkit::kMinAmount)
            amount = 0.0;
        reported += amount;
    }

    if (!fld_bAllocOverwrite.isChecked()) {
        const double ratio = div(fld_BusiInc.value, reported, 0.0);
        const Part1Row* own = ownJurisdictionRow();
        for (Part1Row& row : m_part1) {
            row.busiInc->value = ratio * m_busiIncByProv[row.flagIndex];
            row.excessInc->value = &row == own ? fld_ExcessInc.value : 0.0;
        }
    }

    // Entries beyond line 2 or line 3 are cut, the later jurisdictions first.
    double busiSoFar = 0.0;
    double excessSoFar = 0.0;
    for (Part1Row& row : m_part1) {
        row.busiInc->value = std::min(row.busiInc->value, fld_BusiInc.value - busiSoFar);
        busiSoFar += row.busiInc->value;
        row.excessInc->value = std::min(row.excessInc->value, fld_ExcessInc.value - excessSoFar);
        excessSoFar += row.excessInc->value;
    }

    double busiTotal = 0.0;
    double excessTotal = 0.0;
    for (Part1Row& row : m_part1) {
        *row.total = row.busiInc->value + row.excessInc->value;
        *row.percent = div(row.total->value, fld_line236.value, 0.0) * 100.0;
        busiTotal += row.busiInc->value;
        excessTotal += row.excessInc->value;
    }
    fld_AlocBusiInc_Total = busiTotal;
    fld_ExcessInc_Total = excessTotal;
    fld_Inc_Total = fld_AlocBusiInc_Total + fld_ExcessInc_Total;
    return 0;
}

int TaxData_T2203::CalculatePage2()
{
    const double basis = std::max(fld_BasicFedTax.value, fld_SplitIncTax.value);

    if (std::fabs(fld_AlocIncPercent_OT.value) < formkit::kMinAmount) {
        fld_part2_6.value = 0.0;
        fld_part2_7.value = 0.0;
        fld_part2_8.value = 0.0;
        fld_SurTaxOutCAN.value = 0.0;
    } else {
        fld_part2_6.value = basis;
        fld_part2_7.value = fld_AlocIncPercent_OT.value / 100.0;
        fld_part2_8 = fld_part2_6 * fld_part2_7;
        fld_SurTaxOutCAN = fld_part2_8 * kNonResidentSurtaxRate;
    }

    fld_part2_11.value = basis;
    fld_pcnt_QC.value = fld_AlocIncPercent_QC.value / 100.0;
    fld_part2_13 = fld_part2_11 * fld_pcnt_QC;
    fld_RefQCAbate = fld_part2_13 * kQuebecAbatementRate;
    return 0;
}

int TaxData_T2203::calculatePart3_NL(double rate, double rate2)
{
    m_part3[P3_NL].calculate(rate, rate2);
    return 0;
}

int TaxData_T2203::calculatePart3_PE(double rate, double rate2)
{
    m_part3[P3_PE].calculate(rate, rate2);
    return 0;
}

int TaxData_T2203::calculatePart3_NS(double rate, double rate2)
{
    m_part3[P3_NS].calculate(rate, rate2);
    return 0;
}

int TaxData_T2203::calculatePart3_NB(double rate, double rate2)
{
    m_part3[P3_NB].calculate(rate, rate2);
    return 0;
}

int TaxData_T2203::calculatePart3_ON(double rate, double rate2)
{
    m_part3[P3_ON].calculate(rate, rate2);
    return 0;
}

int TaxData_T2203::calculatePart3_MB(double rate, double rate2)
{
    m_part3[P3_MB].calculate(rate, rate2);
    return 0;
}

int TaxData_T2203::calculatePart3_SK(double rate, double rate2)
{
    m_part3[P3_SK].calculate(rate, rate2);
    return 0;
}

int TaxData_T2203::calculatePart3_AB(double rate, double rate2)
{
    m_part3[P3_AB].calculate(rate, rate2);
    return 0;
}

int TaxData_T2203::calculatePart3_BC(double rate, double rate2)
{
    m_part3[P3_BC].calculate(rate, rate2);
    return 0;
}

int TaxData_T2203::calculatePart3_YT(double rate, double rate2)
{
    m_part3[P3_YT].calculate(rate, rate2);
    return 0;
}

int TaxData_T2203::calculatePart3_NT(double rate, double rate2)
{
    m_part3[P3_NT].calculate(rate, rate2);
    return 0;
}

int TaxData_T2203::calculatePart3_NU(double rate, double rate2)
{
    m_part3[P3_NU].calculate(rate, rate2);
    return 0;
}

int TaxData_T2203::Validate(unsigned char, std::list<CString>& messages)
{
    const size_t before = messages.size();
    // No "not applicable" message: a person of a province or territory, the only one whose own
    // jurisdiction can be active, holds this form because the program makes it mandatory, so
    // the user could neither act on the message nor remove the form.
    if (std::fabs(fld_AlocBusiInc_Total.value - fld_BusiInc.value) >= formkit::kMinAmount)
        messages.push_back("The sum of business income allocated to all provinces MUST equal to line 2 in Part 1.");
    if (std::fabs(fld_ExcessInc_Total.value - fld_ExcessInc.value) >= formkit::kMinAmount)
        messages.push_back("The sum of excess income allocated to all provinces MUST equal to line 3 in Part 1.");
    return int(messages.size() - before);
}

// A jurisdiction is filed when business income was reported for it in the last
// calculation, even at zero, which the authority takes only as one.
void TaxData_T2203::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    for (const Part1Row& row : m_part1)
        if (m_multipleProvInd.at(row.flagIndex) != 0)
            NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(row.filingCode, *row.total, param);
}

int TaxData_T2203::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_T2203_tab1(1, this, parent));
    pages.push_back(new TaxForm_T2203_tab2(2, this, parent));
    pages.push_back(new TaxForm_T2203_LastPage(3, this, parent));
    return 1;
}
