#include "TaxData_RC381.h"
#include "AmountRules.h"
#include "CppPlanRules.h"
#include "NetfileWriters.h"
#include "TaxForm_RC381_tab1.h"
#include "TaxForm_RC381_tab10.h"
#include "TaxForm_RC381_tab11.h"
#include "TaxForm_RC381_tab2.h"
#include "TaxForm_RC381_tab3.h"
#include "TaxForm_RC381_tab4.h"
#include "TaxForm_RC381_tab5.h"
#include "TaxForm_RC381_tab6.h"
#include "TaxForm_RC381_tab7.h"
#include "TaxForm_RC381_tab8.h"
#include "TaxForm_RC381_tab9.h"
#include <algorithm>

using amountrules::isNegative;
using amountrules::isPresent;
using amountrules::isZero;

TaxData_RC381::TaxData_RC381()
    : CTaxData_Form(kFormId)
    , fld_iCPT30Filed(-1, FIELD_ATTR_NONE)
    , fld_CPT30_Month(0.0, 0)
    , fld_CPT30_Month2(0.0, 0)
    , fld_iSch8Filed(-1, FIELD_ATTR_NONE)
    , fld_372(true, 0.0, 50372, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_374(true, 0.0, 50374, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_overwrite_A(0, 0)
    , fld_A(0.0, 0)
    , fld_overwrite_B(0, 0)
    , fld_B(0.0, 0)
    , fld_YMPE(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Max2ndAdnCntr(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_YAMPE(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_BasicExemption(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_YMPE_QPP(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Max2ndAdnCntr_QPP(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_YAMPE_QPP(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_BasicExemption_QPP(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_50339(false, 0.0, 50339, true, FIELD_ATTR_NONE, 1, 65536)
    , fld_50329(false, 0.0, 50329, true, FIELD_ATTR_NONE, 1, 65536)
    , fld_TotalPensionInc(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_50339_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_TotalPensionInc_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_CPPRate(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_CPPPart_YAMPE(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_CPPPart_YMPE(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_CPPPart_BasicExemption(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_CPPPart_Max2ndAdnCntr(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_IncSubjCPP(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_IncSubjCPP_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_CPPPart_YMPE_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_IncCouldSubjCPP2ndCntr(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_IncSubjCPP2ndCntr(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_IncCouldSubj1stCPP(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_CPPIncExmp(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_NetCPPInc(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part3_CPPPaid(false, 0.0, 50340, true, FIELD_ATTR_NONE, 3, 65536)
    , fld_Part3_CPPPaid_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part3_BaseCPPPaid(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_EnhCPPPaid(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_NetCPPInc_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_BaseCPPPayable(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_NetCPPInc_2(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_EnhCPPPayable(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_1stCPPPayable(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_50341(false, 0.0, 50341, true, FIELD_ATTR_NONE, 3, 65536)
    , fld_IncSubjCPP2ndCntr_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_2ndCPPPayable(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_QPPPart_YAMPE(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_QPPPart_YMPE(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_QPPPart_BasicExemption(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_QPPPart_Max2ndAdnCntr(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_IncSubjQPP(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_IncSubjQPP_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_QPPPart_YMPE_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_IncCouldSubjQPP2ndCntr(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_IncSubjQPP2ndCntr(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_IncCouldSubj1stQPP(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_QPPIncExmp(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_NetQPPInc(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_QPPPaid(false, 0.0, 50330, true, FIELD_ATTR_NONE, 3, 65536)
    , fld_QPPPaid_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_BaseQPPPaid(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_EnhQPPPaid(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_NetQPPInc_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_BaseQPPPayable(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_NetQPPInc_2(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_EnhQPPPayable(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_1stQPPPayable(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_50331(false, 0.0, 50331, true, FIELD_ATTR_NONE, 3, 65536)
    , fld_IncSubjQPP2ndCntr_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_2ndQPPPayable(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_BaseCPPPaid_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_BaseQPPPaid_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_TotalBasePaid(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_BaseCPPPayable_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_BaseQPPPayable_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_TotalBasePayable(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_ExtraBasePaid(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_EnhCPPPaid_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_EnhQPPPaid_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_TotalEnhPaid(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_EnhCPPPayable_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_EnhQPPPayable_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_TotalEnhPayable(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_ExtraEnhPaid(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Extra1stPaid(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_2ndCPPPaid_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_2ndQPPPaid_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Total2ndPaid(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_2ndCPPPayable_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_2ndQPPPayable_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Total2ndPayable(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Extra2ndPaid(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_EmpPaidExtra(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_F30800_Part3a(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_From59(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_From67(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_F22215_Part3a(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_F44800_Part3a(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part3b_line75(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part3b_line76(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part3b_line77(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part3b_line78(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part3b_line79(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part3b_line80(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_F30800_Part3b(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part3b_line82(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part3b_line83(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part3b_line84(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part3b_line85(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part3b_line86(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part3b_line87(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part3b_line88(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part3b_line89(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part3b_line90(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part3b_line91(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part3b_line92(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_F22215_Part3b(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_HasPlacementAgencyIncome(0, 0)
    , fld_PensionSelfInc(true, 0.0, 50371, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_373(true, 0.0, 50373, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_399(true, 0.0, 50399, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_Part4_TotalSelfInc(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_1stCPPPaid_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line6(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line7(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line8(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line9(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line10(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line11(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line12(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line13(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line14(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line15(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line16(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line17(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line17A(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line18(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line19(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line20(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line21(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line22(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line23(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line24(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line25(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line25A(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line26(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_Line26_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line27(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line28_QPPPaid(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line29(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line30(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line31(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line32(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line33(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line34(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line35(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line35A(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line36(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line37(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line38(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line39(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line40(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_Line40_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line41(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line42(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line43_2ndCPPPaid(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line44(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line45(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line46(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line47(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line48_2ndQPPPaid(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line49(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line50(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line51(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line52(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line53(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line54(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line55(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line56(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_DPart2(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_EPart2(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_MaxCPPIncAllowed(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line60(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_CPPIncRoom(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_SelfIncCovered(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line63(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line64(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line65(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line66(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line67(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line68(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line69(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_SelfIncSubj1stCPP(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line71(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line72(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line73(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line74(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_Max2ndAdnCntr(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_FromLine56(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line76(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line77(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line78(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line79(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line80(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line81(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line82(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_SelfIncSubj2ndCPP(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_FromLine70_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_BaseCntrPayable(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_FromLine70_2(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_EnhCntrPayable(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_FromLine83_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_2ndCntrPayable(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_AdnCntrPayable(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_TotalCntrPayable(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_CntrExtraIfPositive(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_IncCovered(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_F42100(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_FromLine90(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_F44800(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_ln92(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_ln93(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_ln94(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_ln95(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_ln96(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_ln97(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_F30800(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_ln99(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_ln100(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_ln101(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_ln102(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_ln103(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_ln104(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_ln105(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_ln106(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_ln107(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_ln108(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_ln109(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_F22215(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_BaseCntrPayable_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_F31000(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_EnhCntrPayable_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_SelfIncEnhCPPCntrHalf(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_SelfIncFirstCPPCntrHalf(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_EmpPaidExtraIfGT0(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_SelfInc1stPayable(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_Max9899(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_ln116(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_ln117(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_ln118(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_ln119(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_ln120(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_ln121(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line125(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line126(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line127(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_From73(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line128(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line129(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line130(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_line131(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_F22200(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
{
    addField(fld_iCPT30Filed, "fld_iCPT30Filed");
    addField(fld_CPT30_Month, "fld_CPT30_Month");
    addField(fld_CPT30_Month2, "fld_CPT30_Month2");
    addField(fld_iSch8Filed, "fld_iSch8Filed");
    addField(fld_372, "fld_372");
    addField(fld_374, "fld_374");
    addField(fld_overwrite_A, "fld_overwrite_A");
    addField(fld_A, "fld_A");
    addField(fld_overwrite_B, "fld_overwrite_B");
    addField(fld_B, "fld_B");
    addField(fld_YMPE, "fld_YMPE");
    addField(fld_Max2ndAdnCntr, "fld_Max2ndAdnCntr");
    addField(fld_YAMPE, "fld_YAMPE");
    addField(fld_BasicExemption, "fld_BasicExemption");
    addField(fld_YMPE_QPP, "fld_YMPE_QPP");
    addField(fld_Max2ndAdnCntr_QPP, "fld_Max2ndAdnCntr_QPP");
    addField(fld_YAMPE_QPP, "fld_YAMPE_QPP");
    addField(fld_BasicExemption_QPP, "fld_BasicExemption_QPP");
    addField(fld_50339, "fld_50339");
    addField(fld_50329, "fld_50329");
    addField(fld_TotalPensionInc, "fld_TotalPensionInc");
    addField(fld_50339_1, "fld_50339_1");
    addField(fld_TotalPensionInc_1, "fld_TotalPensionInc_1");
    addField(fld_CPPRate, "fld_CPPRate");
    addField(fld_CPPPart_YAMPE, "fld_CPPPart_YAMPE");
    addField(fld_CPPPart_YMPE, "fld_CPPPart_YMPE");
    addField(fld_CPPPart_BasicExemption, "fld_CPPPart_BasicExemption");
    addField(fld_CPPPart_Max2ndAdnCntr, "fld_CPPPart_Max2ndAdnCntr");
    addField(fld_IncSubjCPP, "fld_IncSubjCPP");
    addField(fld_IncSubjCPP_1, "fld_IncSubjCPP_1");
    addField(fld_CPPPart_YMPE_1, "fld_CPPPart_YMPE_1");
    addField(fld_IncCouldSubjCPP2ndCntr, "fld_IncCouldSubjCPP2ndCntr");
    addField(fld_IncSubjCPP2ndCntr, "fld_IncSubjCPP2ndCntr");
    addField(fld_IncCouldSubj1stCPP, "fld_IncCouldSubj1stCPP");
    addField(fld_CPPIncExmp, "fld_CPPIncExmp");
    addField(fld_NetCPPInc, "fld_NetCPPInc");
    addField(fld_Part3_CPPPaid, "fld_Part3_CPPPaid");
    addField(fld_Part3_CPPPaid_1, "fld_Part3_CPPPaid_1");
    addField(fld_Part3_BaseCPPPaid, "fld_Part3_BaseCPPPaid");
    addField(fld_EnhCPPPaid, "fld_EnhCPPPaid");
    addField(fld_NetCPPInc_1, "fld_NetCPPInc_1");
    addField(fld_BaseCPPPayable, "fld_BaseCPPPayable");
    addField(fld_NetCPPInc_2, "fld_NetCPPInc_2");
    addField(fld_EnhCPPPayable, "fld_EnhCPPPayable");
    addField(fld_1stCPPPayable, "fld_1stCPPPayable");
    addField(fld_50341, "fld_50341");
    addField(fld_IncSubjCPP2ndCntr_1, "fld_IncSubjCPP2ndCntr_1");
    addField(fld_2ndCPPPayable, "fld_2ndCPPPayable");
    addField(fld_QPPPart_YAMPE, "fld_QPPPart_YAMPE");
    addField(fld_QPPPart_YMPE, "fld_QPPPart_YMPE");
    addField(fld_QPPPart_BasicExemption, "fld_QPPPart_BasicExemption");
    addField(fld_QPPPart_Max2ndAdnCntr, "fld_QPPPart_Max2ndAdnCntr");
    addField(fld_IncSubjQPP, "fld_IncSubjQPP");
    addField(fld_IncSubjQPP_1, "fld_IncSubjQPP_1");
    addField(fld_QPPPart_YMPE_1, "fld_QPPPart_YMPE_1");
    addField(fld_IncCouldSubjQPP2ndCntr, "fld_IncCouldSubjQPP2ndCntr");
    addField(fld_IncSubjQPP2ndCntr, "fld_IncSubjQPP2ndCntr");
    addField(fld_IncCouldSubj1stQPP, "fld_IncCouldSubj1stQPP");
    addField(fld_QPPIncExmp, "fld_QPPIncExmp");
    addField(fld_NetQPPInc, "fld_NetQPPInc");
    addField(fld_QPPPaid, "fld_QPPPaid");
    addField(fld_QPPPaid_1, "fld_QPPPaid_1");
    addField(fld_BaseQPPPaid, "fld_BaseQPPPaid");
    addField(fld_EnhQPPPaid, "fld_EnhQPPPaid");
    addField(fld_NetQPPInc_1, "fld_NetQPPInc_1");
    addField(fld_BaseQPPPayable, "fld_BaseQPPPayable");
    addField(fld_NetQPPInc_2, "fld_NetQPPInc_2");
    addField(fld_EnhQPPPayable, "fld_EnhQPPPayable");
    addField(fld_1stQPPPayable, "fld_1stQPPPayable");
    addField(fld_50331, "fld_50331");
    addField(fld_IncSubjQPP2ndCntr_1, "fld_IncSubjQPP2ndCntr_1");
    addField(fld_2ndQPPPayable, "fld_2ndQPPPayable");
    addField(fld_BaseCPPPaid_1, "fld_BaseCPPPaid_1");
    addField(fld_BaseQPPPaid_1, "fld_BaseQPPPaid_1");
    addField(fld_TotalBasePaid, "fld_TotalBasePaid");
    addField(fld_BaseCPPPayable_1, "fld_BaseCPPPayable_1");
    addField(fld_BaseQPPPayable_1, "fld_BaseQPPPayable_1");
    addField(fld_TotalBasePayable, "fld_TotalBasePayable");
    addField(fld_ExtraBasePaid, "fld_ExtraBasePaid");
    addField(fld_EnhCPPPaid_1, "fld_EnhCPPPaid_1");
    addField(fld_EnhQPPPaid_1, "fld_EnhQPPPaid_1");
    addField(fld_TotalEnhPaid, "fld_TotalEnhPaid");
    addField(fld_EnhCPPPayable_1, "fld_EnhCPPPayable_1");
    addField(fld_EnhQPPPayable_1, "fld_EnhQPPPayable_1");
    addField(fld_TotalEnhPayable, "fld_TotalEnhPayable");
    addField(fld_ExtraEnhPaid, "fld_ExtraEnhPaid");
    addField(fld_Extra1stPaid, "fld_Extra1stPaid");
    addField(fld_2ndCPPPaid_1, "fld_2ndCPPPaid_1");
    addField(fld_2ndQPPPaid_1, "fld_2ndQPPPaid_1");
    addField(fld_Total2ndPaid, "fld_Total2ndPaid");
    addField(fld_2ndCPPPayable_1, "fld_2ndCPPPayable_1");
    addField(fld_2ndQPPPayable_1, "fld_2ndQPPPayable_1");
    addField(fld_Total2ndPayable, "fld_Total2ndPayable");
    addField(fld_Extra2ndPaid, "fld_Extra2ndPaid");
    addField(fld_EmpPaidExtra, "fld_EmpPaidExtra");
    addField(fld_F30800_Part3a, "fld_F30800_Part3a");
    addField(fld_From59, "fld_From59");
    addField(fld_From67, "fld_From67");
    addField(fld_F22215_Part3a, "fld_F22215_Part3a");
    addField(fld_F44800_Part3a, "fld_F44800_Part3a");
    addField(fld_Part3b_line75, "fld_Part3b_line75");
    addField(fld_Part3b_line76, "fld_Part3b_line76");
    addField(fld_Part3b_line77, "fld_Part3b_line77");
    addField(fld_Part3b_line78, "fld_Part3b_line78");
    addField(fld_Part3b_line79, "fld_Part3b_line79");
    addField(fld_Part3b_line80, "fld_Part3b_line80");
    addField(fld_F30800_Part3b, "fld_F30800_Part3b");
    addField(fld_Part3b_line82, "fld_Part3b_line82");
    addField(fld_Part3b_line83, "fld_Part3b_line83");
    addField(fld_Part3b_line84, "fld_Part3b_line84");
    addField(fld_Part3b_line85, "fld_Part3b_line85");
    addField(fld_Part3b_line86, "fld_Part3b_line86");
    addField(fld_Part3b_line87, "fld_Part3b_line87");
    addField(fld_Part3b_line88, "fld_Part3b_line88");
    addField(fld_Part3b_line89, "fld_Part3b_line89");
    addField(fld_Part3b_line90, "fld_Part3b_line90");
    addField(fld_Part3b_line91, "fld_Part3b_line91");
    addField(fld_Part3b_line92, "fld_Part3b_line92");
    addField(fld_F22215_Part3b, "fld_F22215_Part3b");
    addField(fld_HasPlacementAgencyIncome, "fld_HasPlacementAgencyIncome");
    addField(fld_PensionSelfInc, "fld_PensionSelfInc");
    addField(fld_373, "fld_373");
    addField(fld_399, "fld_399");
    addField(fld_Part4_TotalSelfInc, "fld_Part4_TotalSelfInc");
    addField(fld_Part4_1stCPPPaid_1, "fld_Part4_1stCPPPaid_1");
    addField(fld_Part4_line6, "fld_Part4_line6");
    addField(fld_Part4_line7, "fld_Part4_line7");
    addField(fld_Part4_line8, "fld_Part4_line8");
    addField(fld_Part4_line9, "fld_Part4_line9");
    addField(fld_Part4_line10, "fld_Part4_line10");
    addField(fld_Part4_line11, "fld_Part4_line11");
    addField(fld_Part4_line12, "fld_Part4_line12");
    addField(fld_Part4_line13, "fld_Part4_line13");
    addField(fld_Part4_line14, "fld_Part4_line14");
    addField(fld_Part4_line15, "fld_Part4_line15");
    addField(fld_Part4_line16, "fld_Part4_line16");
    addField(fld_Part4_line17, "fld_Part4_line17");
    addField(fld_Part4_line17A, "fld_Part4_line17A");
    addField(fld_Part4_line18, "fld_Part4_line18");
    addField(fld_Part4_line19, "fld_Part4_line19");
    addField(fld_Part4_line20, "fld_Part4_line20");
    addField(fld_Part4_line21, "fld_Part4_line21");
    addField(fld_Part4_line22, "fld_Part4_line22");
    addField(fld_Part4_line23, "fld_Part4_line23");
    addField(fld_Part4_line24, "fld_Part4_line24");
    addField(fld_Part4_line25, "fld_Part4_line25");
    addField(fld_Part4_line25A, "fld_Part4_line25A");
    addField(fld_Part4_line26, "fld_Part4_line26");
    addField(fld_Part4_Line26_1, "fld_Part4_Line26_1");
    addField(fld_Part4_line27, "fld_Part4_line27");
    addField(fld_Part4_line28_QPPPaid, "fld_Part4_line28_QPPPaid");
    addField(fld_Part4_line29, "fld_Part4_line29");
    addField(fld_Part4_line30, "fld_Part4_line30");
    addField(fld_Part4_line31, "fld_Part4_line31");
    addField(fld_Part4_line32, "fld_Part4_line32");
    addField(fld_Part4_line33, "fld_Part4_line33");
    addField(fld_Part4_line34, "fld_Part4_line34");
    addField(fld_Part4_line35, "fld_Part4_line35");
    addField(fld_Part4_line35A, "fld_Part4_line35A");
    addField(fld_Part4_line36, "fld_Part4_line36");
    addField(fld_Part4_line37, "fld_Part4_line37");
    addField(fld_Part4_line38, "fld_Part4_line38");
    addField(fld_Part4_line39, "fld_Part4_line39");
    addField(fld_Part4_line40, "fld_Part4_line40");
    addField(fld_Part4_Line40_1, "fld_Part4_Line40_1");
    addField(fld_Part4_line41, "fld_Part4_line41");
    addField(fld_Part4_line42, "fld_Part4_line42");
    addField(fld_Part4_line43_2ndCPPPaid, "fld_Part4_line43_2ndCPPPaid");
    addField(fld_Part4_line44, "fld_Part4_line44");
    addField(fld_Part4_line45, "fld_Part4_line45");
    addField(fld_Part4_line46, "fld_Part4_line46");
    addField(fld_Part4_line47, "fld_Part4_line47");
    addField(fld_Part4_line48_2ndQPPPaid, "fld_Part4_line48_2ndQPPPaid");
    addField(fld_Part4_line49, "fld_Part4_line49");
    addField(fld_Part4_line50, "fld_Part4_line50");
    addField(fld_Part4_line51, "fld_Part4_line51");
    addField(fld_Part4_line52, "fld_Part4_line52");
    addField(fld_Part4_line53, "fld_Part4_line53");
    addField(fld_Part4_line54, "fld_Part4_line54");
    addField(fld_Part4_line55, "fld_Part4_line55");
    addField(fld_Part4_line56, "fld_Part4_line56");
    addField(fld_Part4_DPart2, "fld_Part4_DPart2");
    addField(fld_Part4_EPart2, "fld_Part4_EPart2");
    addField(fld_Part4_MaxCPPIncAllowed, "fld_Part4_MaxCPPIncAllowed");
    addField(fld_Part4_line60, "fld_Part4_line60");
    addField(fld_Part4_CPPIncRoom, "fld_Part4_CPPIncRoom");
    addField(fld_Part4_SelfIncCovered, "fld_Part4_SelfIncCovered");
    addField(fld_Part4_line63, "fld_Part4_line63");
    addField(fld_Part4_line64, "fld_Part4_line64");
    addField(fld_Part4_line65, "fld_Part4_line65");
    addField(fld_Part4_line66, "fld_Part4_line66");
    addField(fld_Part4_line67, "fld_Part4_line67");
    addField(fld_Part4_line68, "fld_Part4_line68");
    addField(fld_Part4_line69, "fld_Part4_line69");
    addField(fld_Part4_SelfIncSubj1stCPP, "fld_Part4_SelfIncSubj1stCPP");
    addField(fld_Part4_line71, "fld_Part4_line71");
    addField(fld_Part4_line72, "fld_Part4_line72");
    addField(fld_Part4_line73, "fld_Part4_line73");
    addField(fld_Part4_line74, "fld_Part4_line74");
    addField(fld_Part4_Max2ndAdnCntr, "fld_Part4_Max2ndAdnCntr");
    addField(fld_Part4_FromLine56, "fld_Part4_FromLine56");
    addField(fld_Part4_line76, "fld_Part4_line76");
    addField(fld_Part4_line77, "fld_Part4_line77");
    addField(fld_Part4_line78, "fld_Part4_line78");
    addField(fld_Part4_line79, "fld_Part4_line79");
    addField(fld_Part4_line80, "fld_Part4_line80");
    addField(fld_Part4_line81, "fld_Part4_line81");
    addField(fld_Part4_line82, "fld_Part4_line82");
    addField(fld_Part4_SelfIncSubj2ndCPP, "fld_Part4_SelfIncSubj2ndCPP");
    addField(fld_Part4_FromLine70_1, "fld_Part4_FromLine70_1");
    addField(fld_Part4_BaseCntrPayable, "fld_Part4_BaseCntrPayable");
    addField(fld_Part4_FromLine70_2, "fld_Part4_FromLine70_2");
    addField(fld_Part4_EnhCntrPayable, "fld_Part4_EnhCntrPayable");
    addField(fld_Part4_FromLine83_1, "fld_Part4_FromLine83_1");
    addField(fld_Part4_2ndCntrPayable, "fld_Part4_2ndCntrPayable");
    addField(fld_Part4_AdnCntrPayable, "fld_Part4_AdnCntrPayable");
    addField(fld_Part4_TotalCntrPayable, "fld_Part4_TotalCntrPayable");
    addField(fld_Part4_CntrExtraIfPositive, "fld_Part4_CntrExtraIfPositive");
    addField(fld_Part4_IncCovered, "fld_Part4_IncCovered");
    addField(fld_Part4_F42100, "fld_Part4_F42100");
    addField(fld_Part4_FromLine90, "fld_Part4_FromLine90");
    addField(fld_Part4_F44800, "fld_Part4_F44800");
    addField(fld_Part4_ln92, "fld_Part4_ln92");
    addField(fld_Part4_ln93, "fld_Part4_ln93");
    addField(fld_Part4_ln94, "fld_Part4_ln94");
    addField(fld_Part4_ln95, "fld_Part4_ln95");
    addField(fld_Part4_ln96, "fld_Part4_ln96");
    addField(fld_Part4_ln97, "fld_Part4_ln97");
    addField(fld_Part4_F30800, "fld_Part4_F30800");
    addField(fld_Part4_ln99, "fld_Part4_ln99");
    addField(fld_Part4_ln100, "fld_Part4_ln100");
    addField(fld_Part4_ln101, "fld_Part4_ln101");
    addField(fld_Part4_ln102, "fld_Part4_ln102");
    addField(fld_Part4_ln103, "fld_Part4_ln103");
    addField(fld_Part4_ln104, "fld_Part4_ln104");
    addField(fld_Part4_ln105, "fld_Part4_ln105");
    addField(fld_Part4_ln106, "fld_Part4_ln106");
    addField(fld_Part4_ln107, "fld_Part4_ln107");
    addField(fld_Part4_ln108, "fld_Part4_ln108");
    addField(fld_Part4_ln109, "fld_Part4_ln109");
    addField(fld_Part4_F22215, "fld_Part4_F22215");
    addField(fld_Part4_BaseCntrPayable_1, "fld_Part4_BaseCntrPayable_1");
    addField(fld_Part4_F31000, "fld_Part4_F31000");
    addField(fld_Part4_EnhCntrPayable_1, "fld_Part4_EnhCntrPayable_1");
    addField(fld_Part4_SelfIncEnhCPPCntrHalf, "fld_Part4_SelfIncEnhCPPCntrHalf");
    addField(fld_Part4_SelfIncFirstCPPCntrHalf, "fld_Part4_SelfIncFirstCPPCntrHalf");
    addField(fld_Part4_EmpPaidExtraIfGT0, "fld_Part4_EmpPaidExtraIfGT0");
    addField(fld_Part4_SelfInc1stPayable, "fld_Part4_SelfInc1stPayable");
    addField(fld_Part4_Max9899, "fld_Part4_Max9899");
    addField(fld_Part4_ln116, "fld_Part4_ln116");
    addField(fld_Part4_ln117, "fld_Part4_ln117");
    addField(fld_Part4_ln118, "fld_Part4_ln118");
    addField(fld_Part4_ln119, "fld_Part4_ln119");
    addField(fld_Part4_ln120, "fld_Part4_ln120");
    addField(fld_Part4_ln121, "fld_Part4_ln121");
    addField(fld_Part4_line125, "fld_Part4_line125");
    addField(fld_Part4_line126, "fld_Part4_line126");
    addField(fld_Part4_line127, "fld_Part4_line127");
    addField(fld_Part4_From73, "fld_Part4_From73");
    addField(fld_Part4_line128, "fld_Part4_line128");
    addField(fld_Part4_line129, "fld_Part4_line129");
    addField(fld_Part4_line130, "fld_Part4_line130");
    addField(fld_Part4_line131, "fld_Part4_line131");
    addField(fld_Part4_F22200, "fld_Part4_F22200");
    fld_CPPRate.setNDecimalsToSave(4);
    fld_A = 12.0;
    fld_B = 12.0;
}

TaxData_RC381::~TaxData_RC381() = default;

int TaxData_RC381::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_RC381_tab1(1, this, parent));
    pages.push_back(new TaxForm_RC381_tab2(2, this, parent));
    pages.push_back(new TaxForm_RC381_tab3(3, this, parent));
    pages.push_back(new TaxForm_RC381_tab4(4, this, parent));
    pages.push_back(new TaxForm_RC381_tab5(5, this, parent));
    pages.push_back(new TaxForm_RC381_tab6(6, this, parent));
    pages.push_back(new TaxForm_RC381_tab7(7, this, parent));
    pages.push_back(new TaxForm_RC381_tab8(8, this, parent));
    pages.push_back(new TaxForm_RC381_tab9(9, this, parent));
    pages.push_back(new TaxForm_RC381_tab10(10, this, parent));
    pages.push_back(new TaxForm_RC381_tab11(11, this, parent));
    return 1;
}

// Checks and filing -----------------------------------------------------------------------

int TaxData_RC381::Validate(unsigned char, std::list<CString>& messages)
{
    const size_t before = messages.size();
    const CppPlanRules rules = planRules();
    rules.checkCPT30(messages);
    if (isPresent(fld_A.value - fld_B.value))
        messages.push_back("CPPable months at line A cannot exceed QPPable months at line B.");
    rules.checkSelfEmployment("part 3", isF372Allowed(), isF374Allowed(), messages);
    return int(messages.size() - before);
}

int TaxData_RC381::Warning(std::list<CString>& messages) { return planRules().warnEmpty372(messages); }

void TaxData_RC381::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    // A plan group with no contributions on file still reports them, as one cent.
    const bool quebecGroup = isPresent(fld_QPPPaid.value) || m_nQuebecT4NoCPP > 0 || m_bQuebecT4Exempt;
    if (quebecGroup) {
        NETFILE_DOLLARCENT_VALUE_Func(50330, isZero(fld_QPPPaid.value) ? 0.01 : fld_QPPPaid.value, param);
        NETFILE_DOLLARCENT_VALUE_Func(50331, fld_50331.value, param);
        NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(50329, fld_50329, param);
    }
    if (isPresent(fld_50339.value) || isPresent(fld_Part3_CPPPaid.value) || (m_bHasEmploymentIncome && !quebecGroup)
        || m_bNonQuebecT4Exempt) {
        NETFILE_DOLLARCENT_VALUE_Func(50340, isZero(fld_Part3_CPPPaid.value) ? 0.01 : fld_Part3_CPPPaid.value,
                                      param);
        NETFILE_DOLLARCENT_VALUE_Func(50341, fld_50341.value, param);
        NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(50339, fld_50339, param);
    }
    if (getMainTaxProvince() != PROV_QC) {
        if (fld_HasPlacementAgencyIncome.isChecked()) {
            if (isNegative(fld_PensionSelfInc.value))
                NETFILE_DOLLAR_VALUE_Func(50371, 1.0, param);
            else
                NETFILE_DOLLAR_VALUE_IFZEROTHENONE_Func(50371, m_dSelfEmpIncome, param);
        }
        NETFILE_DOLLAR_FIELD_Func(50373, fld_373, param);
        NETFILE_DOLLAR_FIELD_Func(50399, fld_399, param);
    }
    planRules().fileMonths(isF372Allowed(), isF374Allowed(), param);
}
