#include "TaxData_T691New.h"
#include "TaxForm_T691New_tab1.h"
#include "TaxForm_T691New_tab2.h"
#include "TaxForm_T691New_tab3.h"
#include "TaxForm_T691New_tab4.h"
#include "TaxForm_T691New_tab5.h"
#include "TaxForm_T691New_tab6.h"
#include "TaxForm_T691New_tab7.h"
#include "TaxForm_T691New_tab8.h"
#include "AmountRules.h"
#include "FormkitFunctions.h"
#include "NetfileWriters.h"
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using amountrules::isZero;
// Negative by the tolerance: below 0 by at least 0.009.
bool isNegative(double v) { return v <= -formkit::kMinAmount; }
using amountrules::floorAtZero;

} // namespace

TaxData_T691New::TaxData_T691New()
    : CTaxData_Form(FORM_T691New)
    , fld_1(0.0, 1)
    , fld_2(0.0, 2)
    , fld_3(0.0, 3)
    , fld_6782(false, 0.0, 67820, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_5(0.0, 5)
    , fld_6(0.0, 6)
    , fld_6783(0.0, 67830)
    , fld_8(0.0, 8)
    , fld_9(0.0, 9)
    , fld_10(0.0, 10)
    , fld_6784(0.0, 67840)
    , fld_page1_result(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_page1_result_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_ResPropFlowthru(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_CapGain_overwrite(0, 0)
    , fld_CapGain(0.0, 0)
    , fld_MtgForeClse(0.0, 0)
    , fld_67880(true, 0.0, 67880, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_67870(true, 0.0, 67870, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_AfterF67870(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_B4F12700(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_F12700(0.0, 0)
    , fld_AfF12700(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_CapGainPart(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_68230Plus68250FromT1170(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_68231FromT1170(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_FromT1170(0.0, 0)
    , fld_ResultT1170(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_ResultB4SecOption(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_T4Box39_91(0.0, 0)
    , fld_B4F67910(0.0, 0)
    , fld_67910(true, 0.0, 67910, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_67914(true, 0.0, 67914, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_67914_a(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Line32(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Line33(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Line33_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Line35(0.0, 0)
    , fld_Line36(0.0, 0)
    , fld_Line37(0.0, 0)
    , fld_67918(false, 0.0, 67918, true, FIELD_ATTR_NONE, 1, 65536)
    , fld_B4F67920(0.0, 0)
    , fld_67920(true, 0.0, 67920, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_AfF67920(0.0, 0)
    , fld_67922(true, 0.0, 67922, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_AfF67922(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_ResultLine46(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_F25100(0.0, 0)
    , fld_AfF25100(0.0, 0)
    , fld_Line49(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_F25200(0.0, 0)
    , fld_AfF25200(0.0, 0)
    , fld_Line52(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_F21200(0.0, 0)
    , fld_F21400(0.0, 0)
    , fld_CreditLine55(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_CreditLine55_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_F21500(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_F21900(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_F22200(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_F22215(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_F22300(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_F23100(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_F24400(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_F25500(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_CreditLine65(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_InterstF22100(0.0, 0)
    , fld_PremiumF22100(0.0, 0)
    , fld_FinExpF22100(0.0, 0)
    , fld_InvestFeeF22100(0.0, 0)
    , fld_67924(false, 0.0, 67924, true, FIELD_ATTR_NONE, 1, 65536)
    , fld_F22900(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_CommExp(0.0, 0)
    , fld_LegalExp(0.0, 0)
    , fld_RepayExp(0.0, 0)
    , fld_ExcessEPSP(0.0, 0)
    , fld_FrfeitEPSP(0.0, 0)
    , fld_RepayWageLoss(0.0, 0)
    , fld_67926(false, 0.0, 67926, true, FIELD_ATTR_NONE, 1, 65536)
    , fld_OfceEmpyExp(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_CreditLine79(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_ResultTopup(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_ResultBefore(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_ResultTotal(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_ResultTotal_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_from_F120(0.0, 0)
    , fld_from_F180(0.0, 0)
    , fld_44_e(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_F120MinusF180(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_44_f(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_DvndCredit(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_F25400(0.0, 0)
    , fld_CapGainReductionCredit(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Credit89(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_F25395(0.0, 0)
    , fld_Credit90(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Line91(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Credit92(0.0, 0)
    , fld_B4AdjTaxInc(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_AdjTaxInc(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_NetAdjTaxInc(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_GrossMiniAmt(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_F33800(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_F33800Result(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_F34900(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_F34900Result(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_LoggingCredit(0.0, 0)
    , fld_Sec119Credit(0.0, 0)
    , fld_B4MinAmt(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_MinAmt(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_60(0.0, 60)
    , fld_35000_2(0.0, 0)
    , fld_40425(0.0, 40425)
    , fld_64(false, 0.0, 64, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_TaxB4MTCarryOver(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_MTCarryOver(0.0, 0)
    , fld_BasicFedTax(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_BasicFedTax_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_NonResiSurtax(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_FromT2203(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_part3_4(0.0, 0)
    , fld_RecaptureInvTaxCredit(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_69(false, 0.0, 69, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_FedFrgnTC(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_fed_loggingcredit(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_72(false, 0.0, 72, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_FedTaxPayable(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_FedPolTC(0.0, 0)
    , fld_ITCFromT2038(0.0, 0)
    , fld_41400(0.0, 41400)
    , fld_B4RegFedTaxPayable(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_RegFedTaxPayable(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_79(0.0, 79)
    , fld_80(0.0, 80)
    , fld_67940(0.0, 67940)
    , fld_81(false, 0.0, 81, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_83(false, 0.0, 83, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_84_a(0.0, 0)
    , fld_84(false, 0.0, 84, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_85(0.0, 85)
    , fld_86(false, 0.0, 86, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_87(false, 0.0, 87, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_SpclFrgnTC(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_MinAmt_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_SpclFrgnTC_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_NetMinTaxPayable(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_RegFedTaxPayable_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_93(false, 0.0, 93, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_94(false, 0.0, 94, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_part5_AfSurTax(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_part5_8(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_part5_9(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_part5_10(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_part5_10_1(0.0, 0)
    , fld_95(false, 0.0, 95, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_96(false, 0.0, 96, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Line20T1206(0.0, 0)
    , fld_98(false, 0.0, 98, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_99(0.0, 99)
    , fld_100(false, 0.0, 100, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Line20T1206_1(0.0, 0)
    , fld_102(false, 0.0, 102, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_103(false, 0.0, 103, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_part6_9(0.0, 0)
    , fld_part6_10(0.0, 0)
    , fld_part6_11(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_part6_12(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Line24T1206(0.0, 0)
    , fld_67930(false, 0.0, 67930, true, FIELD_ATTR_NONE, 1, 65536)
    , fld_MinAmt_2(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_BasicFedTax_2(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_part7_RecapITC(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_part7_4(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_part7_LoggingTC(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_F41600(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_part7_7(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_part7_8(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_part7_9(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_part7_10(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_part7_AfFTC(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_taxForSpecialFTC(0.0, 0)
    , fld_115(0.0, 115)
    , fld_taxAllForeign(0.0, 0)
    , fld_116(false, 0.0, 116, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_CarryOverAdd(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_CarryOverLastY(0.0, 0)
    , fld_119(false, 0.0, 119, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_part8_3(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_part8_4(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_FedTaxT1206_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_part8_6(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_part8_7(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_part8_8(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_121(false, 0.0, 121, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_122(false, 0.0, 122, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_MaxCarryOver(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_ws_overwrite_CarryOverApplied(0, 0)
    , fld_CarryOverApplied(0.0, 0)
    , fld_125(false, 0.0, 125, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_126(0.0, 126)
    , fld_127(false, 0.0, 127, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_128(0.0, 128)
    , fld_CarryOverNextY(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_12(0.0, 12)
    , fld_IncGas(0.0, 0)
    , fld_IncFrgnRes(0.0, 0)
    , fld_IncCls43(0.0, 0)
    , fld_15(false, 0.0, 15, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_67860(false, 0.0, 67860, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_t1con_6782(false, 0.0, 67820, true, FIELD_ATTR_NONE, 1, 65536)
    , fld_t1con_6783(false, 0.0, 67830, true, FIELD_ATTR_NONE, 1, 65536)
    , fld_t1con_6784(false, 0.0, 67840, true, FIELD_ATTR_NONE, 1, 65536)
    , fld_t1con_6786(false, 0.0, 67860, true, FIELD_ATTR_NONE, 1, 65536)
    , fld_t1con_67924(false, 0.0, 67924, true, FIELD_ATTR_NONE, 1, 65536)
    , fld_t1con_67926(false, 0.0, 67926, true, FIELD_ATTR_NONE, 1, 65536)
    , fld_t1con_6790(67900, "", 10, 65536)
{
    addField(fld_1, "fld_1");
    addField(fld_2, "fld_2");
    addField(fld_3, "fld_3");
    addField(fld_6782, "fld_6782");
    addField(fld_5, "fld_5");
    addField(fld_6, "fld_6");
    addField(fld_6783, "fld_6783");
    addField(fld_8, "fld_8");
    addField(fld_9, "fld_9");
    addField(fld_10, "fld_10");
    addField(fld_6784, "fld_6784");
    addField(fld_page1_result, "fld_page1_result");
    addField(fld_page1_result_1, "fld_page1_result_1");
    addField(fld_ResPropFlowthru, "fld_ResPropFlowthru");
    addField(fld_CapGain_overwrite, "fld_CapGain_overwrite");
    addField(fld_CapGain, "fld_CapGain");
    addField(fld_MtgForeClse, "fld_MtgForeClse");
    addField(fld_67880, "fld_67880");
    addField(fld_67870, "fld_67870");
    addField(fld_AfterF67870, "fld_AfterF67870");
    addField(fld_B4F12700, "fld_B4F12700");
    addField(fld_F12700, "fld_F12700");
    addField(fld_AfF12700, "fld_AfF12700");
    addField(fld_CapGainPart, "fld_CapGainPart");
    addField(fld_68230Plus68250FromT1170, "fld_68230Plus68250FromT1170");
    addField(fld_68231FromT1170, "fld_68231FromT1170");
    addField(fld_FromT1170, "fld_FromT1170");
    addField(fld_ResultT1170, "fld_ResultT1170");
    addField(fld_ResultB4SecOption, "fld_ResultB4SecOption");
    addField(fld_T4Box39_91, "fld_T4Box39_91");
    addField(fld_B4F67910, "fld_B4F67910");
    addField(fld_67910, "fld_67910");
    addField(fld_67914, "fld_67914");
    addField(fld_67914_a, "fld_67914_a");
    addField(fld_Line32, "fld_Line32");
    addField(fld_Line33, "fld_Line33");
    addField(fld_Line33_1, "fld_Line33_1");
    addField(fld_Line35, "fld_Line35");
    addField(fld_Line36, "fld_Line36");
    addField(fld_Line37, "fld_Line37");
    addField(fld_67918, "fld_67918");
    addField(fld_B4F67920, "fld_B4F67920");
    addField(fld_67920, "fld_67920");
    addField(fld_AfF67920, "fld_AfF67920");
    addField(fld_67922, "fld_67922");
    addField(fld_AfF67922, "fld_AfF67922");
    addField(fld_ResultLine46, "fld_ResultLine46");
    addField(fld_F25100, "fld_F25100");
    addField(fld_AfF25100, "fld_AfF25100");
    addField(fld_Line49, "fld_Line49");
    addField(fld_F25200, "fld_F25200");
    addField(fld_AfF25200, "fld_AfF25200");
    addField(fld_Line52, "fld_Line52");
    addField(fld_F21200, "fld_F21200");
    addField(fld_F21400, "fld_F21400");
    addField(fld_CreditLine55, "fld_CreditLine55");
    addField(fld_CreditLine55_1, "fld_CreditLine55_1");
    addField(fld_F21500, "fld_F21500");
    addField(fld_F21900, "fld_F21900");
    addField(fld_F22200, "fld_F22200");
    addField(fld_F22215, "fld_F22215");
    addField(fld_F22300, "fld_F22300");
    addField(fld_F23100, "fld_F23100");
    addField(fld_F24400, "fld_F24400");
    addField(fld_F25500, "fld_F25500");
    addField(fld_CreditLine65, "fld_CreditLine65");
    addField(fld_InterstF22100, "fld_InterstF22100");
    addField(fld_PremiumF22100, "fld_PremiumF22100");
    addField(fld_FinExpF22100, "fld_FinExpF22100");
    addField(fld_InvestFeeF22100, "fld_InvestFeeF22100");
    addField(fld_67924, "fld_67924");
    addField(fld_F22900, "fld_F22900");
    addField(fld_CommExp, "fld_CommExp");
    addField(fld_LegalExp, "fld_LegalExp");
    addField(fld_RepayExp, "fld_RepayExp");
    addField(fld_ExcessEPSP, "fld_ExcessEPSP");
    addField(fld_FrfeitEPSP, "fld_FrfeitEPSP");
    addField(fld_RepayWageLoss, "fld_RepayWageLoss");
    addField(fld_67926, "fld_67926");
    addField(fld_OfceEmpyExp, "fld_OfceEmpyExp");
    addField(fld_CreditLine79, "fld_CreditLine79");
    addField(fld_ResultTopup, "fld_ResultTopup");
    addField(fld_ResultBefore, "fld_ResultBefore");
    addField(fld_ResultTotal, "fld_ResultTotal");
    addField(fld_ResultTotal_1, "fld_ResultTotal_1");
    addField(fld_from_F120, "fld_from_F120");
    addField(fld_from_F180, "fld_from_F180");
    addField(fld_44_e, "fld_44_e");
    addField(fld_F120MinusF180, "fld_F120MinusF180");
    addField(fld_44_f, "fld_44_f");
    addField(fld_DvndCredit, "fld_DvndCredit");
    addField(fld_F25400, "fld_F25400");
    addField(fld_CapGainReductionCredit, "fld_CapGainReductionCredit");
    addField(fld_Credit89, "fld_Credit89");
    addField(fld_F25395, "fld_F25395");
    addField(fld_Credit90, "fld_Credit90");
    addField(fld_Line91, "fld_Line91");
    addField(fld_Credit92, "fld_Credit92");
    addField(fld_B4AdjTaxInc, "fld_B4AdjTaxInc");
    addField(fld_AdjTaxInc, "fld_AdjTaxInc");
    addField(fld_NetAdjTaxInc, "fld_NetAdjTaxInc");
    addField(fld_GrossMiniAmt, "fld_GrossMiniAmt");
    addField(fld_F33800, "fld_F33800");
    addField(fld_F33800Result, "fld_F33800Result");
    addField(fld_F34900, "fld_F34900");
    addField(fld_F34900Result, "fld_F34900Result");
    addField(fld_LoggingCredit, "fld_LoggingCredit");
    addField(fld_Sec119Credit, "fld_Sec119Credit");
    addField(fld_B4MinAmt, "fld_B4MinAmt");
    addField(fld_MinAmt, "fld_MinAmt");
    addField(fld_60, "fld_60");
    addField(fld_35000_2, "fld_35000_2");
    addField(fld_40425, "fld_40425");
    addField(fld_64, "fld_64");
    addField(fld_TaxB4MTCarryOver, "fld_TaxB4MTCarryOver");
    addField(fld_MTCarryOver, "fld_MTCarryOver");
    addField(fld_BasicFedTax, "fld_BasicFedTax");
    addField(fld_BasicFedTax_1, "fld_BasicFedTax_1");
    addField(fld_NonResiSurtax, "fld_NonResiSurtax");
    addField(fld_FromT2203, "fld_FromT2203");
    addField(fld_part3_4, "fld_part3_4");
    addField(fld_RecaptureInvTaxCredit, "fld_RecaptureInvTaxCredit");
    addField(fld_69, "fld_69");
    addField(fld_FedFrgnTC, "fld_FedFrgnTC");
    addField(fld_fed_loggingcredit, "fld_fed_loggingcredit");
    addField(fld_72, "fld_72");
    addField(fld_FedTaxPayable, "fld_FedTaxPayable");
    addField(fld_FedPolTC, "fld_FedPolTC");
    addField(fld_ITCFromT2038, "fld_ITCFromT2038");
    addField(fld_41400, "fld_41400");
    addField(fld_B4RegFedTaxPayable, "fld_B4RegFedTaxPayable");
    addField(fld_RegFedTaxPayable, "fld_RegFedTaxPayable");
    addField(fld_79, "fld_79");
    addField(fld_80, "fld_80");
    addField(fld_67940, "fld_67940");
    addField(fld_81, "fld_81");
    addField(fld_83, "fld_83");
    addField(fld_84_a, "fld_84_a");
    addField(fld_84, "fld_84");
    addField(fld_85, "fld_85");
    addField(fld_86, "fld_86");
    addField(fld_87, "fld_87");
    addField(fld_SpclFrgnTC, "fld_SpclFrgnTC");
    addField(fld_MinAmt_1, "fld_MinAmt_1");
    addField(fld_SpclFrgnTC_1, "fld_SpclFrgnTC_1");
    addField(fld_NetMinTaxPayable, "fld_NetMinTaxPayable");
    addField(fld_RegFedTaxPayable_1, "fld_RegFedTaxPayable_1");
    addField(fld_93, "fld_93");
    addField(fld_94, "fld_94");
    addField(fld_part5_AfSurTax, "fld_part5_AfSurTax");
    addField(fld_part5_8, "fld_part5_8");
    addField(fld_part5_9, "fld_part5_9");
    addField(fld_part5_10, "fld_part5_10");
    addField(fld_part5_10_1, "fld_part5_10_1");
    addField(fld_95, "fld_95");
    addField(fld_96, "fld_96");
    addField(fld_Line20T1206, "fld_Line20T1206");
    addField(fld_98, "fld_98");
    addField(fld_99, "fld_99");
    addField(fld_100, "fld_100");
    addField(fld_Line20T1206_1, "fld_Line20T1206_1");
    addField(fld_102, "fld_102");
    addField(fld_103, "fld_103");
    addField(fld_part6_9, "fld_part6_9");
    addField(fld_part6_10, "fld_part6_10");
    addField(fld_part6_11, "fld_part6_11");
    addField(fld_part6_12, "fld_part6_12");
    addField(fld_Line24T1206, "fld_Line24T1206");
    addField(fld_67930, "fld_67930");
    addField(fld_MinAmt_2, "fld_MinAmt_2");
    addField(fld_BasicFedTax_2, "fld_BasicFedTax_2");
    addField(fld_part7_RecapITC, "fld_part7_RecapITC");
    addField(fld_part7_4, "fld_part7_4");
    addField(fld_part7_LoggingTC, "fld_part7_LoggingTC");
    addField(fld_F41600, "fld_F41600");
    addField(fld_part7_7, "fld_part7_7");
    addField(fld_part7_8, "fld_part7_8");
    addField(fld_part7_9, "fld_part7_9");
    addField(fld_part7_10, "fld_part7_10");
    addField(fld_part7_AfFTC, "fld_part7_AfFTC");
    addField(fld_taxForSpecialFTC, "fld_taxForSpecialFTC");
    addField(fld_115, "fld_115");
    addField(fld_taxAllForeign, "fld_taxAllForeign");
    addField(fld_116, "fld_116");
    addField(fld_CarryOverAdd, "fld_CarryOverAdd");
    addField(fld_CarryOverLastY, "fld_CarryOverLastY");
    addField(fld_119, "fld_119");
    addField(fld_part8_3, "fld_part8_3");
    addField(fld_part8_4, "fld_part8_4");
    addField(fld_FedTaxT1206_1, "fld_FedTaxT1206_1");
    addField(fld_part8_6, "fld_part8_6");
    addField(fld_part8_7, "fld_part8_7");
    addField(fld_part8_8, "fld_part8_8");
    addField(fld_121, "fld_121");
    addField(fld_122, "fld_122");
    addField(fld_MaxCarryOver, "fld_MaxCarryOver");
    addField(fld_ws_overwrite_CarryOverApplied, "fld_ws_overwrite_CarryOverApplied");
    addField(fld_CarryOverApplied, "fld_CarryOverApplied");
    addField(fld_125, "fld_125");
    addField(fld_126, "fld_126");
    addField(fld_127, "fld_127");
    addField(fld_128, "fld_128");
    addField(fld_CarryOverNextY, "fld_CarryOverNextY");
    addField(fld_12, "fld_12");
    addField(fld_IncGas, "fld_IncGas");
    addField(fld_IncFrgnRes, "fld_IncFrgnRes");
    addField(fld_IncCls43, "fld_IncCls43");
    addField(fld_15, "fld_15");
    addField(fld_67860, "fld_67860");
    addField(fld_t1con_6782, "fld_t1con_6782");
    addField(fld_t1con_6783, "fld_t1con_6783");
    addField(fld_t1con_6784, "fld_t1con_6784");
    addField(fld_t1con_6786, "fld_t1con_6786");
    addField(fld_t1con_67924, "fld_t1con_67924");
    addField(fld_t1con_67926, "fld_t1con_67926");
    addField(fld_t1con_6790, "fld_t1con_6790");

    addFieldOldName("fld_CarryOverLastY", "fld_118");
    addFieldOldName("fld_CarryOverApplied", "fld_124");
}

TaxData_T691New::~TaxData_T691New() = default;

void TaxData_T691New::calcF67860()
{
    fld_15 = fld_IncGas.value + fld_IncFrgnRes.value + fld_IncCls43.value;
    fld_67860 = fld_12.value - fld_15.value;
    floorAtZero(fld_67860);
}

int TaxData_T691New::CalculateToLine65andMinitaxCarryOverAndLine102()
{
    // Part 1, lines 1 to 14
    fld_6782 = fld_2.value - fld_3.value;
    floorAtZero(fld_6782);
    fld_6783 = fld_5.value - fld_6.value;
    floorAtZero(fld_6783);
    fld_6784 = fld_8.value + fld_9.value + fld_10.value;
    // A negative taxable income is carried in as it is.
    fld_page1_result = fld_1.value + fld_6782.value + fld_6783.value + fld_6784.value;
    fld_page1_result_1 = fld_page1_result.value;
    calcF67860();
    fld_ResPropFlowthru = fld_67860.value;

    // Lines 15 to 23, the capital gains part
    if (!fld_CapGain_overwrite.isChecked())
        fld_CapGain = m_CapGainFromSch3;
    fld_AfterF67870 = fld_MtgForeClse.value + fld_67880.value + fld_67870.value;
    fld_B4F12700 = fld_CapGain.value - fld_AfterF67870.value;
    fld_AfF12700 = fld_B4F12700.value - fld_F12700.value;
    if (isNegative(fld_AfF12700.value))
        fld_AfF12700 = std::fabs(fld_AfF12700.value);
    fld_CapGainPart = fld_AfF12700.value;
    if (isNegative(fld_B4F12700.value))
        fld_CapGainPart = -std::min(fld_F12700.value, fld_CapGainPart.value);
    if (isNegative(fld_CapGain.value))
        fld_CapGainPart = 0.0;

    // Lines 24 to 34
    fld_FromT1170 = fld_68230Plus68250FromT1170.value - fld_68231FromT1170.value;
    floorAtZero(fld_FromT1170);
    fld_ResultT1170 = 0.3 * fld_FromT1170.value;
    fld_ResultB4SecOption =
        fld_page1_result.value + fld_ResPropFlowthru.value + fld_CapGainPart.value + fld_ResultT1170.value;
    fld_67910 = fld_T4Box39_91.value + fld_B4F67910.value;
    fld_67914_a = 0.4 * fld_67914.value;
    fld_Line32 = fld_67910.value - fld_67914_a.value;
    floorAtZero(fld_Line32);
    fld_Line33 = fld_ResultB4SecOption.value + fld_Line32.value;
    fld_Line33_1 = fld_Line33.value;

    // Lines 35 to 44
    fld_67918 = fld_Line35.value + fld_Line36.value + fld_Line37.value;
    // Line 40 applies only with an election, that is when line 39 is empty.
    if (!isZero(fld_B4F67920.value))
        fld_67920 = 0.0;
    fld_AfF67922 = fld_B4F67920.value + fld_67920.value + fld_AfF67920.value + fld_67922.value;
    fld_ResultLine46 = fld_Line33.value + fld_67918.value + fld_AfF67922.value;

    // Lines 45 to 82
    fld_AfF25100 = fld_B4F67920.value + fld_67920.value;
    fld_Line49 = fld_F25100.value - fld_AfF25100.value;
    fld_AfF25200 = fld_AfF67920.value;
    fld_Line52 = fld_F25200.value - fld_AfF25200.value;
    fld_CreditLine55 = fld_Line49.value + fld_Line52.value + fld_F21200.value + fld_F21400.value;
    fld_CreditLine55_1 = fld_CreditLine55.value;
    fld_CreditLine65 = fld_CreditLine55_1.value + fld_F21500.value + fld_F21900.value + fld_F22200.value
                       + fld_F22215.value + fld_F22300.value + fld_F23100.value + fld_F24400.value + fld_F25500.value;
    fld_67924 = fld_InterstF22100.value + fld_PremiumF22100.value + fld_FinExpF22100.value + fld_InvestFeeF22100.value;
    fld_67926 = fld_CommExp.value + fld_LegalExp.value + fld_RepayExp.value + fld_ExcessEPSP.value
                + fld_FrfeitEPSP.value + fld_RepayWageLoss.value;
    fld_OfceEmpyExp = fld_F22900.value - fld_67926.value;
    floorAtZero(fld_OfceEmpyExp);
    fld_CreditLine79 = fld_CreditLine65.value + fld_67924.value + fld_OfceEmpyExp.value;
    fld_ResultTopup = 0.5 * fld_CreditLine79.value;
    fld_ResultBefore = fld_ResultLine46.value;
    fld_ResultTotal = fld_ResultBefore.value + fld_ResultTopup.value;
    fld_ResultTotal_1 = fld_ResultTotal.value;

    // Lines 84 to 93, adjusted taxable income. The factors are the form's printed ones.
    fld_44_e = 0.130435 * fld_from_F180.value;
    fld_F120MinusF180 = fld_from_F120.value - fld_from_F180.value;
    fld_44_f = 0.275362 * fld_F120MinusF180.value;
    fld_DvndCredit = fld_44_e.value + fld_44_f.value;
    fld_CapGainReductionCredit = 0.4 * fld_F25400.value;
    fld_Credit89 = fld_DvndCredit.value + fld_CapGainReductionCredit.value;
    fld_Credit90 = 2.0 * fld_F25395.value;
    fld_Line91 = fld_F25395.value;
    fld_Credit92 = fld_Credit90.value - fld_Line91.value;
    fld_B4AdjTaxInc = fld_Credit89.value + fld_Credit92.value;
    fld_AdjTaxInc = fld_ResultTotal.value - fld_B4AdjTaxInc.value;
    floorAtZero(fld_AdjTaxInc);

    // Lines 94 to 103, the minimum amount
    fld_NetAdjTaxInc = fld_AdjTaxInc.value - kBasicExemption;
    floorAtZero(fld_NetAdjTaxInc);
    fld_GrossMiniAmt = kRate * fld_NetAdjTaxInc.value;
    fld_F33800Result = 0.5 * fld_F33800.value;
    fld_F34900Result = 0.8 * fld_F34900.value;
    fld_B4MinAmt = fld_F33800Result.value + fld_F34900Result.value + fld_LoggingCredit.value + fld_Sec119Credit.value;
    fld_MinAmt = fld_GrossMiniAmt.value - fld_B4MinAmt.value;
    floorAtZero(fld_MinAmt);

    // Part 2, lines 1 to 5
    fld_64 = fld_35000_2.value + fld_40425.value;
    fld_TaxB4MTCarryOver = fld_60.value - fld_64.value;
    floorAtZero(fld_TaxB4MTCarryOver);

    // Part 8, lines 2 to 12: the carryover that may be applied this year
    fld_119 = fld_TaxB4MTCarryOver.value;
    fld_part8_4 = fld_119.value + fld_part8_3.value;
    fld_part8_8 = fld_FedTaxT1206_1.value + fld_part8_6.value + fld_part8_7.value;
    fld_121 = fld_part8_4.value - fld_part8_8.value;
    fld_122 = fld_MinAmt.value;
    fld_MaxCarryOver = fld_121.value - fld_122.value;
    floorAtZero(fld_MaxCarryOver);
    double limit = std::min(fld_CarryOverLastY.value, fld_MaxCarryOver.value);
    if (!fld_ws_overwrite_CarryOverApplied.isChecked() || fld_CarryOverApplied.value > limit)
        fld_CarryOverApplied = limit;
    floorAtZero(fld_CarryOverApplied);

    // Part 2, lines 6 and 7
    fld_MTCarryOver = fld_CarryOverApplied.value;
    fld_BasicFedTax = fld_TaxB4MTCarryOver.value - fld_MTCarryOver.value;
    floorAtZero(fld_BasicFedTax);
    fld_BasicFedTax_1 = fld_BasicFedTax.value;
    fld_96 = fld_BasicFedTax.value;

    // Part 6, lines 1 to 7
    fld_98 = fld_96.value - fld_Line20T1206.value;
    floorAtZero(fld_98);
    fld_99 = fld_MinAmt.value;
    fld_100 = std::max(fld_98.value, fld_MinAmt.value);
    fld_Line20T1206_1 = fld_Line20T1206.value;
    fld_102 = fld_100.value + fld_Line20T1206.value;
    return 0;
}

int TaxData_T691New::CalculateToLine95()
{
    // Part 3
    fld_NonResiSurtax = 0.0;
    fld_part3_4 = !isZero(fld_FromT2203.value) ? fld_FromT2203.value : fld_NonResiSurtax.value;
    fld_69 = fld_part3_4.value + fld_BasicFedTax.value + fld_RecaptureInvTaxCredit.value;
    fld_72 = fld_FedFrgnTC.value + fld_fed_loggingcredit.value;
    fld_FedTaxPayable = fld_69.value - fld_72.value;
    floorAtZero(fld_FedTaxPayable);
    fld_B4RegFedTaxPayable = fld_FedPolTC.value + fld_ITCFromT2038.value + fld_41400.value;
    fld_RegFedTaxPayable = fld_FedTaxPayable.value - fld_B4RegFedTaxPayable.value;
    floorAtZero(fld_RegFedTaxPayable);

    // Part 4, the special foreign tax credit
    fld_81 = fld_79.value + fld_80.value + fld_67940.value;
    fld_83 = kRate * fld_81.value;
    fld_84 = 0.666666 * fld_84_a.value;
    fld_86 = fld_85.value + fld_84.value;
    fld_87 = std::min(fld_83.value, fld_86.value);
    fld_SpclFrgnTC = std::max(fld_87.value, fld_FedFrgnTC.value);

    // Part 5, net minimum tax
    fld_MinAmt_1 = fld_MinAmt.value;
    fld_SpclFrgnTC_1 = fld_SpclFrgnTC.value;
    fld_NetMinTaxPayable = fld_MinAmt.value - fld_SpclFrgnTC.value;
    floorAtZero(fld_NetMinTaxPayable);
    fld_RegFedTaxPayable_1 = fld_RegFedTaxPayable.value;
    fld_93 = fld_part3_4.value;
    fld_94 = fld_RegFedTaxPayable.value - fld_part3_4.value;
    floorAtZero(fld_94);
    fld_part5_AfSurTax = fld_NetMinTaxPayable.value - fld_94.value;
    floorAtZero(fld_part5_AfSurTax);
    fld_part5_10 = fld_part5_8.value - fld_part5_9.value;
    floorAtZero(fld_part5_10);
    // The right-hand box of line 10 carries it into the column of line 11, like every other
    // carried line; an amount typed there gives way here.
    fld_part5_10_1 = fld_part5_10.value;
    fld_95 = fld_part5_AfSurTax.value - fld_part5_10.value;
    floorAtZero(fld_95);
    return 0;
}

int TaxData_T691New::CalculateToEnd()
{
    // Part 6, lines 8 to 14
    fld_103 = fld_NetMinTaxPayable.value;
    fld_part6_10 = 0.0;
    fld_part6_11 = fld_part6_9.value;
    fld_part6_12 = fld_103.value + fld_part6_11.value;
    fld_67930 = std::max(fld_part6_12.value, fld_Line24T1206.value);
    if (isZero(fld_95.value))
        fld_67930 = 0.0;

    // Part 7, additional taxes for the carryover
    fld_MinAmt_2 = fld_MinAmt.value;
    fld_BasicFedTax_2 = fld_BasicFedTax.value;
    fld_part7_4 = fld_BasicFedTax.value + fld_part7_RecapITC.value;
    fld_part7_7 = fld_part7_LoggingTC.value + fld_F41600.value;
    fld_part7_8 = fld_part7_4.value - fld_part7_7.value;
    fld_part7_9 = fld_SpclFrgnTC.value;
    fld_part7_10 = fld_FedFrgnTC.value;
    fld_part7_AfFTC = fld_part7_9.value - fld_part7_10.value;
    floorAtZero(fld_part7_AfFTC);
    fld_taxForSpecialFTC = fld_86.value;
    fld_taxAllForeign = fld_84_a.value + fld_85.value;
    fld_115 = fld_part7_AfFTC.value * div(fld_taxForSpecialFTC.value, fld_taxAllForeign.value, 0.0);
    fld_116 = fld_part7_8.value + fld_115.value;
    fld_CarryOverAdd = fld_MinAmt_2.value - fld_116.value;
    floorAtZero(fld_CarryOverAdd);

    // Part 8, lines 13 to 17
    fld_125 = fld_CarryOverLastY.value - fld_CarryOverApplied.value;
    fld_126 = fld_CarryOverAdd.value;
    fld_127 = fld_126.value + fld_125.value;
    if (fld_128.value > fld_127.value)
        fld_128 = fld_127.value;
    fld_CarryOverNextY = fld_127.value - fld_128.value;
    floorAtZero(fld_CarryOverNextY);

    // Filing values: 1 tells that the return reports the related amounts while the line is zero.
    fld_t1con_6782 = fld_6782.value;
    fld_t1con_6783 = fld_6783.value;
    if (!isZero(fld_95.value) && fld_6784.value < formkit::kMinAmount
        && (!isZero(m_F12200) || !isZero(m_F22100) || !isZero(m_F23200)))
        fld_t1con_6784 = 1.0;
    else
        fld_t1con_6784 = fld_6784.value;
    if (fld_67860.value >= formkit::kMinAmount)
        fld_t1con_6786 = fld_67860.value;
    else if (!isZero(m_F22100) || !isZero(m_F23200))
        fld_t1con_6786 = 1.0;
    else
        fld_t1con_6786 = fld_67860.value;
    if (fld_67924.value >= formkit::kMinAmount)
        fld_t1con_67924 = fld_67924.value;
    else if (!isZero(m_F22100))
        fld_t1con_67924 = 1.0;
    else
        fld_t1con_67924 = fld_67924.value;
    if (fld_67926.value >= formkit::kMinAmount)
        fld_t1con_67926 = fld_67926.value;
    else if (!isZero(m_F22900))
        fld_t1con_67926 = 1.0;
    else
        fld_t1con_67926 = fld_67926.value;
    return 0;
}

double TaxData_T691New::getProvAMTAmount() const
{
    double d = fld_MinAmt_2.value - fld_BasicFedTax_2.value;
    return d < 0.0 ? 0.0 : d;
}

void TaxData_T691New::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    const std::pair<int, const CFloatField*> records[] = {
        {67820, &fld_t1con_6782}, {67830, &fld_t1con_6783},   {67840, &fld_t1con_6784},
        {67860, &fld_t1con_6786}, {67880, &fld_67880},        {67870, &fld_67870},
        {67910, &fld_67910},      {67914, &fld_67914},        {67918, &fld_67918},
        {67920, &fld_67920},      {67922, &fld_67922},        {67924, &fld_t1con_67924},
        {67926, &fld_t1con_67926}, {67930, &fld_67930},       {67940, &fld_67940}};
    for (const auto& r : records)
        NETFILE_DOLLAR_FIELD_Func(r.first, *r.second, param);
}

int TaxData_T691New::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_T691New_tab1(1, this, parent));
    pages.push_back(new TaxForm_T691New_tab2(2, this, parent));
    pages.push_back(new TaxForm_T691New_tab3(3, this, parent));
    pages.push_back(new TaxForm_T691New_tab4(4, this, parent));
    pages.push_back(new TaxForm_T691New_tab5(5, this, parent));
    pages.push_back(new TaxForm_T691New_tab6(6, this, parent));
    pages.push_back(new TaxForm_T691New_tab7(7, this, parent));
    pages.push_back(new TaxForm_T691New_tab8(8, this, parent));
    return 1;
}
