// The statement's record: every field with its constructor values and initial value, the two
// income worksheets, registration in record order and the former names that still load; and
// the tables of the repeated rows the calculation walks. Written once from the field list by a
// generator; an ordinary source file now.
#include "TaxData_T2125_New.h"
#include <QDate>

namespace {
// Dates carry the attribute the framework gives date entries.
constexpr ENUMTYPE_FIELD_ATTR kDateAttribute = ENUMTYPE_FIELD_ATTR(3);
} // namespace

TaxData_T2125_New::TaxData_T2125_New(ENUMTYPE_FORM formId)
    : CSharableTaxData_Form(formId),
      fld_bPlacementAgencyIncome(0, 0),
      fld_name(0, "", 80, 65536),
      fld_SIN(0, "", 10, 65536),
      fld_beginperiod(QDate(2025, 1, 1), 0, kDateAttribute, 0, 65536),
      fld_endperiod(QDate(2025, 12, 31), 0, kDateAttribute, 0, 65536),
      fld_bLastYear(0, 0),
      fld_businessname(0, "", 160, 65536),
      fld_GSTNumber(0, "", 20, 65536),
      fld_mainprod(0, "", 80, 65536),
      fld_industrycode(0, "", 6, 65536),
      fld_businessaddr(0, "", 160, 65536),
      fld_town(0, "", 80, 65536),
      fld_iProv(0, 0, FIELD_ATTR_NONE),
      fld_postcode(0, "", 10, 65536),
      fld_partnerID(0, "", 9, 65536),
      fld_preparer(0, "", 160, 65536),
      fld_taxshelter_num(0, "", 20, 65536),
      fld_percentowner(true, 100.0, 0, false, FIELD_ATTR_1, 0, 65536),
      fld_accountmethod(0, FIELD_ATTR_NONE),
      fld_websites(0.0, 0),
      fld_http_1(0, "", 256, 65536),
      fld_http_2(0, "", 256, 65536),
      fld_http_3(0, "", 256, 65536),
      fld_http_4(0, "", 256, 65536),
      fld_http_5(0, "", 256, 65536),
      fld_webincome_percent(0.0, 0, 0, 65536),
      fld_IsBusiOrProf(-1, FIELD_ATTR_NONE),
      fld_busi_sales(0.0, 0),
      fld_ws_busi_sales(),
      fld_busi_gst(0.0, 0),
      fld_busi_return_notused(0.0, 0),
      fld_b4_8000_busi(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_busi_ii(true, 0.0, 0, false, FIELD_ATTR_NONE, 0, 65987),
      fld_busi_iii(true, 0.0, 0, false, FIELD_ATTR_NONE, 0, 65987),
      fld_busi_iv(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65987),
      fld_8000_busi(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_prof_fee(0.0, 0),
      fld_ws_prof_fee(),
      fld_prof_gst(0.0, 0),
      fld_prof_wip1_notused(0.0, 0),
      fld_prof_after_wip1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_prof_b4_wip2_notused(0.0, 0),
      fld_prof_ii(true, 0.0, 0, false, FIELD_ATTR_NONE, 0, 65987),
      fld_prof_iii(true, 0.0, 0, false, FIELD_ATTR_NONE, 0, 65987),
      fld_prof_iv(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65987),
      fld_prof_wip2(0.0, 0),
      fld_prof_8000(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_8000(0.0, 8000),
      fld_8290(0.0, 8290),
      fld_8230(0.0, 8230),
      fld_before_8299(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_8299(false, 0.0, 8299, true, FIELD_ATTR_NONE, 0, 65536),
      fld_8299_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_8300(0.0, 8300),
      fld_8320(0.0, 8320),
      fld_8340(0.0, 8340),
      fld_8360(0.0, 8360),
      fld_8450(0.0, 8450),
      fld_b4_8500(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_8500(0.0, 8500),
      fld_8518(false, 0.0, 8518, true, FIELD_ATTR_NONE, 0, 65536),
      fld_8519(false, 0.0, 8519, true, FIELD_ATTR_NONE, 0, 65536),
      fld_grossprofit_b4_expense(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_exp_8521(0.0, 8521),
      fld_exp_8523(0.0, 8523),
      fld_exp_8590(0.0, 8590),
      fld_exp_8690(0.0, 8690),
      fld_exp_8710(0.0, 8710),
      fld_exp_8760(0.0, 8760),
      fld_exp_8810(0.0, 8810),
      fld_exp_8811(0.0, 8811),
      fld_exp_8860(0.0, 8860),
      fld_exp_8871(0.0, 8871),
      fld_exp_8910(0.0, 8910),
      fld_exp_8960(0.0, 8960),
      fld_exp_9060(0.0, 9060),
      fld_exp_9180(0.0, 9180),
      fld_exp_9200(0.0, 9200),
      fld_exp_9220(0.0, 9220),
      fld_exp_9224(0.0, 9224),
      fld_exp_9275(0.0, 9275),
      fld_exp_9281(0.0, 9281),
      fld_cca(0.0, 9936),
      fld_exp_9270(0.0, 9270),
      fld_exp_9270_spec(0, "", 80, 65997),
      fld_exp_total(false, 0.0, 9368, true, FIELD_ATTR_NONE, 0, 65536),
      fld_9369(false, 0.0, 9369, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ws_9369_yourshare(0, 0),
      fld_9369_yourshare(false, 0.0, 0, false, FIELD_ATTR_NONE, 0, 65536),
      fld_JnlLabTC(0.0, 0),
      fld_9974(0.0, 0),
      fld_after_9974(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_9943(0.0, 9943),
      fld_b4_9945(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_9945(0.0, 9945),
      fld_9946(false, 0.0, 9946, true, FIELD_ATTR_NONE, 0, 65536),
      fld_deduct_partnership_spec_1(0, "", 80, 65536),
      fld_deduct_partnership_1(0.0, 0),
      fld_deduct_partnership_spec_2(0, "", 80, 65536),
      fld_deduct_partnership_2(0.0, 0),
      fld_deduct_partnership_spec_3(0, "", 80, 65536),
      fld_deduct_partnership_3(0.0, 0),
      fld_deduct_partnership_spec_4(0, "", 80, 65536),
      fld_deduct_partnership_4(0.0, 0),
      fld_deduct_partnership_spec_5(0, "", 80, 65536),
      fld_deduct_partnership_5(0.0, 0),
      fld_deduct_partnership_6(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_usehome_1(0.0, 0),
      fld_usehome_2(0.0, 0),
      fld_usehome_3(0.0, 0),
      fld_usehome_4(0.0, 0),
      fld_usehome_5(0.0, 0),
      fld_usehome_6(0.0, 0),
      fld_usehome_7(0.0, 0),
      fld_usehome_8(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_usehome_9(0.0, 0),
      fld_usehome_usepersonalrate(0, 0),
      fld_usehome_personal_rate(0.0, 0, 0, 65536),
      fld_usehome_10(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_usehome_11(0.0, 0),
      fld_usehome_13(0.0, 0),
      fld_usehome_14(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_usehome_15(0.0, 0),
      fld_usehome_16(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ws_pcnt_homeuse(0, 0),
      fld_ws_overwrite_homeuse(0, 0),
      fld_usehome_17(0.0, 0),
      fld_coowner_name_1(0, "", 40, 65536),
      fld_coowner_lastname_1(0, "", 40, 65536),
      fld_coowner_iprov_1(0, 0, FIELD_ATTR_NONE),
      fld_coowner_postcode_1(0, "", 6, 65536),
      fld_coowner_addr_1(0, "", 80, 65536),
      fld_coowner_netincome_1(0.0, 0),
      fld_coowner_percent_1(true, 0.0, 0, false, FIELD_ATTR_1, 0, 65536),
      fld_coowner_name_2(0, "", 40, 65536),
      fld_coowner_lastname_2(0, "", 40, 65536),
      fld_coowner_iprov_2(0, 0, FIELD_ATTR_NONE),
      fld_coowner_postcode_2(0, "", 6, 65536),
      fld_coowner_addr_2(0, "", 80, 65536),
      fld_coowner_netincome_2(0.0, 0),
      fld_coowner_percent_2(true, 0.0, 0, false, FIELD_ATTR_1, 0, 65536),
      fld_coowner_name_3(0, "", 40, 65536),
      fld_coowner_lastname_3(0, "", 40, 65536),
      fld_coowner_iprov_3(0, 0, FIELD_ATTR_NONE),
      fld_coowner_postcode_3(0, "", 6, 65536),
      fld_coowner_addr_3(0, "", 80, 65536),
      fld_coowner_netincome_3(0.0, 0),
      fld_coowner_percent_3(true, 0.0, 0, false, FIELD_ATTR_1, 0, 65536),
      fld_coowner_name_4(0, "", 40, 65536),
      fld_coowner_lastname_4(0, "", 40, 65536),
      fld_coowner_iprov_4(0, 0, FIELD_ATTR_NONE),
      fld_coowner_postcode_4(0, "", 6, 65536),
      fld_coowner_addr_4(0, "", 80, 65536),
      fld_coowner_netincome_4(0.0, 0),
      fld_coowner_percent_4(true, 0.0, 0, false, FIELD_ATTR_1, 0, 65536),
      fld_9931(0.0, 9931),
      fld_9932(0.0, 9932),
      fld_9933(0.0, 9933),
      fld_a_1_1(true, 0.0, 0, false, FIELD_ATTR_1, 0, 65536),
      fld_a_UCC1_1(0.0, 0),
      fld_a_Add_1(0.0, 0),
      fld_a_AddDiep_1(0.0, 0),
      fld_a_Disp_1(0.0, 0),
      fld_a_DispDiep_1(0.0, 0),
      fld_a_UCC2_1(0.0, 0),
      fld_a_UCCDiep_1(0.0, 0),
      fld_a_ImmExpDiep_1(0.0, 0),
      fld_a_AddAfterImmExpDiep_1(0.0, 0),
      fld_a_1_2(true, 0.0, 0, false, FIELD_ATTR_1, 0, 65536),
      fld_a_UCC1_2(0.0, 0),
      fld_a_Add_2(0.0, 0),
      fld_a_AddDiep_2(0.0, 0),
      fld_a_Disp_2(0.0, 0),
      fld_a_DispDiep_2(0.0, 0),
      fld_a_UCC2_2(0.0, 0),
      fld_a_UCCDiep_2(0.0, 0),
      fld_a_ImmExpDiep_2(0.0, 0),
      fld_a_AddAfterImmExpDiep_2(0.0, 0),
      fld_a_1_3(true, 0.0, 0, false, FIELD_ATTR_1, 0, 65536),
      fld_a_UCC1_3(0.0, 0),
      fld_a_Add_3(0.0, 0),
      fld_a_AddDiep_3(0.0, 0),
      fld_a_Disp_3(0.0, 0),
      fld_a_DispDiep_3(0.0, 0),
      fld_a_UCC2_3(0.0, 0),
      fld_a_UCCDiep_3(0.0, 0),
      fld_a_ImmExpDiep_3(0.0, 0),
      fld_a_AddAfterImmExpDiep_3(0.0, 0),
      fld_a_1_4(true, 0.0, 0, false, FIELD_ATTR_1, 0, 65536),
      fld_a_UCC1_4(0.0, 0),
      fld_a_Add_4(0.0, 0),
      fld_a_AddDiep_4(0.0, 0),
      fld_a_Disp_4(0.0, 0),
      fld_a_DispDiep_4(0.0, 0),
      fld_a_UCC2_4(0.0, 0),
      fld_a_UCCDiep_4(0.0, 0),
      fld_a_ImmExpDiep_4(0.0, 0),
      fld_a_AddAfterImmExpDiep_4(0.0, 0),
      fld_a_1_5(true, 0.0, 0, false, FIELD_ATTR_1, 0, 65536),
      fld_a_UCC1_5(0.0, 0),
      fld_a_Add_5(0.0, 0),
      fld_a_AddDiep_5(0.0, 0),
      fld_a_Disp_5(0.0, 0),
      fld_a_DispDiep_5(0.0, 0),
      fld_a_UCC2_5(0.0, 0),
      fld_a_UCCDiep_5(0.0, 0),
      fld_a_ImmExpDiep_5(0.0, 0),
      fld_a_AddAfterImmExpDiep_5(0.0, 0),
      fld_a_1_6(true, 0.0, 0, false, FIELD_ATTR_1, 0, 65536),
      fld_a_UCC1_6(0.0, 0),
      fld_a_Add_6(0.0, 0),
      fld_a_AddDiep_6(0.0, 0),
      fld_a_Disp_6(0.0, 0),
      fld_a_DispDiep_6(0.0, 0),
      fld_a_UCC2_6(0.0, 0),
      fld_a_UCCDiep_6(0.0, 0),
      fld_a_ImmExpDiep_6(0.0, 0),
      fld_a_AddAfterImmExpDiep_6(0.0, 0),
      fld_a_1_7(true, 0.0, 0, false, FIELD_ATTR_1, 0, 65536),
      fld_a_UCC1_7(0.0, 0),
      fld_a_Add_7(0.0, 0),
      fld_a_AddDiep_7(0.0, 0),
      fld_a_Disp_7(0.0, 0),
      fld_a_DispDiep_7(0.0, 0),
      fld_a_UCC2_7(0.0, 0),
      fld_a_UCCDiep_7(0.0, 0),
      fld_a_ImmExpDiep_7(0.0, 0),
      fld_a_AddAfterImmExpDiep_7(0.0, 0),
      fld_a_1_8(true, 0.0, 0, false, FIELD_ATTR_1, 0, 65536),
      fld_a_UCC1_8(0.0, 0),
      fld_a_Add_8(0.0, 0),
      fld_a_AddDiep_8(0.0, 0),
      fld_a_Disp_8(0.0, 0),
      fld_a_DispDiep_8(0.0, 0),
      fld_a_UCC2_8(0.0, 0),
      fld_a_UCCDiep_8(0.0, 0),
      fld_a_ImmExpDiep_8(0.0, 0),
      fld_a_AddAfterImmExpDiep_8(0.0, 0),
      fld_a_1_9(true, 0.0, 0, false, FIELD_ATTR_1, 0, 65536),
      fld_a_UCC1_9(0.0, 0),
      fld_a_Add_9(0.0, 0),
      fld_a_AddDiep_9(0.0, 0),
      fld_a_Disp_9(0.0, 0),
      fld_a_DispDiep_9(0.0, 0),
      fld_a_UCC2_9(0.0, 0),
      fld_a_UCCDiep_9(0.0, 0),
      fld_a_ImmExpDiep_9(0.0, 0),
      fld_a_AddAfterImmExpDiep_9(0.0, 0),
      fld_a_1_10(true, 0.0, 0, false, FIELD_ATTR_1, 0, 65536),
      fld_a_UCC1_10(0.0, 0),
      fld_a_Add_10(0.0, 0),
      fld_a_AddDiep_10(0.0, 0),
      fld_a_Disp_10(0.0, 0),
      fld_a_DispDiep_10(0.0, 0),
      fld_a_UCC2_10(0.0, 0),
      fld_a_UCCDiep_10(0.0, 0),
      fld_a_ImmExpDiep_10(0.0, 0),
      fld_a_AddAfterImmExpDiep_10(0.0, 0),
      fld_a_1_11(true, 0.0, 0, false, FIELD_ATTR_1, 0, 65536),
      fld_a_UCC1_11(0.0, 0),
      fld_a_Add_11(0.0, 0),
      fld_a_AddDiep_11(0.0, 0),
      fld_a_Disp_11(0.0, 0),
      fld_a_DispDiep_11(0.0, 0),
      fld_a_UCC2_11(0.0, 0),
      fld_a_UCCDiep_11(0.0, 0),
      fld_a_ImmExpDiep_11(0.0, 0),
      fld_a_AddAfterImmExpDiep_11(0.0, 0),
      fld_a_1_12(true, 0.0, 0, false, FIELD_ATTR_1, 0, 65536),
      fld_a_UCC1_12(0.0, 0),
      fld_a_Add_12(0.0, 0),
      fld_a_AddDiep_12(0.0, 0),
      fld_a_Disp_12(0.0, 0),
      fld_a_DispDiep_12(0.0, 0),
      fld_a_UCC2_12(0.0, 0),
      fld_a_UCCDiep_12(0.0, 0),
      fld_a_ImmExpDiep_12(0.0, 0),
      fld_a_AddAfterImmExpDiep_12(0.0, 0),
      fld_a_1_13(true, 0.0, 0, false, FIELD_ATTR_1, 0, 65536),
      fld_a_UCC1_13(0.0, 0),
      fld_a_Add_13(0.0, 0),
      fld_a_AddDiep_13(0.0, 0),
      fld_a_Disp_13(0.0, 0),
      fld_a_DispDiep_13(0.0, 0),
      fld_a_UCC2_13(0.0, 0),
      fld_a_UCCDiep_13(0.0, 0),
      fld_a_ImmExpDiep_13(0.0, 0),
      fld_a_AddAfterImmExpDiep_13(0.0, 0),
      fld_a_1_14(true, 0.0, 0, false, FIELD_ATTR_1, 0, 65536),
      fld_a_UCC1_14(0.0, 0),
      fld_a_Add_14(0.0, 0),
      fld_a_AddDiep_14(0.0, 0),
      fld_a_Disp_14(0.0, 0),
      fld_a_DispDiep_14(0.0, 0),
      fld_a_UCC2_14(0.0, 0),
      fld_a_UCCDiep_14(0.0, 0),
      fld_a_ImmExpDiep_14(0.0, 0),
      fld_a_AddAfterImmExpDiep_14(0.0, 0),
      fld_a_1_15(true, 0.0, 0, false, FIELD_ATTR_1, 0, 65536),
      fld_a_UCC1_15(0.0, 0),
      fld_a_Add_15(0.0, 0),
      fld_a_AddDiep_15(0.0, 0),
      fld_a_Disp_15(0.0, 0),
      fld_a_DispDiep_15(0.0, 0),
      fld_a_UCC2_15(0.0, 0),
      fld_a_UCCDiep_15(0.0, 0),
      fld_a_ImmExpDiep_15(0.0, 0),
      fld_a_AddAfterImmExpDiep_15(0.0, 0),
      fld_a_1_16(true, 0.0, 0, false, FIELD_ATTR_1, 0, 65536),
      fld_a_UCC1_16(0.0, 0),
      fld_a_Add_16(0.0, 0),
      fld_a_AddDiep_16(0.0, 0),
      fld_a_Disp_16(0.0, 0),
      fld_a_DispDiep_16(0.0, 0),
      fld_a_UCC2_16(0.0, 0),
      fld_a_UCCDiep_16(0.0, 0),
      fld_a_ImmExpDiep_16(0.0, 0),
      fld_a_AddAfterImmExpDiep_16(0.0, 0),
      fld_a_1_17(true, 0.0, 0, false, FIELD_ATTR_1, 0, 65536),
      fld_a_UCC1_17(0.0, 0),
      fld_a_Add_17(0.0, 0),
      fld_a_AddDiep_17(0.0, 0),
      fld_a_Disp_17(0.0, 0),
      fld_a_DispDiep_17(0.0, 0),
      fld_a_UCC2_17(0.0, 0),
      fld_a_UCCDiep_17(0.0, 0),
      fld_a_ImmExpDiep_17(0.0, 0),
      fld_a_AddAfterImmExpDiep_17(0.0, 0),
      fld_a_1_18(true, 0.0, 0, false, FIELD_ATTR_1, 0, 65536),
      fld_a_UCC1_18(0.0, 0),
      fld_a_Add_18(0.0, 0),
      fld_a_AddDiep_18(0.0, 0),
      fld_a_Disp_18(0.0, 0),
      fld_a_DispDiep_18(0.0, 0),
      fld_a_UCC2_18(0.0, 0),
      fld_a_UCCDiep_18(0.0, 0),
      fld_a_ImmExpDiep_18(0.0, 0),
      fld_a_AddAfterImmExpDiep_18(0.0, 0),
      fld_total_immExp(0.0, 0),
      fld_a_AdditionAIIP_1(0.0, 0),
      fld_a_UCCAfterDiep_1(0.0, 0),
      fld_a_DispReduceAIIP_1(0.0, 0),
      fld_a_AdjAIIP_1(0.0, 0),
      fld_ws_bHalfY_overwrite_1(0, 0),
      fld_a_AdjHalfY_1(0.0, 0),
      fld_a_BaseAmt_1(0.0, 0),
      fld_ws_rate_overwrite_1(0, 0),
      fld_a_Rate_1(0.0, 0, 0, 65536),
      fld_ws_claim_overwrite_1(0, 0),
      fld_a_Claim_1(0.0, 0),
      fld_a_End_1(0.0, 0),
      fld_a_AdditionAIIP_2(0.0, 0),
      fld_a_UCCAfterDiep_2(0.0, 0),
      fld_a_DispReduceAIIP_2(0.0, 0),
      fld_a_AdjAIIP_2(0.0, 0),
      fld_ws_bHalfY_overwrite_2(0, 0),
      fld_a_AdjHalfY_2(0.0, 0),
      fld_a_BaseAmt_2(0.0, 0),
      fld_ws_rate_overwrite_2(0, 0),
      fld_a_Rate_2(0.0, 0, 0, 65536),
      fld_ws_claim_overwrite_2(0, 0),
      fld_a_Claim_2(0.0, 0),
      fld_a_End_2(0.0, 0),
      fld_a_AdditionAIIP_3(0.0, 0),
      fld_a_UCCAfterDiep_3(0.0, 0),
      fld_a_DispReduceAIIP_3(0.0, 0),
      fld_a_AdjAIIP_3(0.0, 0),
      fld_ws_bHalfY_overwrite_3(0, 0),
      fld_a_AdjHalfY_3(0.0, 0),
      fld_a_BaseAmt_3(0.0, 0),
      fld_ws_rate_overwrite_3(0, 0),
      fld_a_Rate_3(0.0, 0, 0, 65536),
      fld_ws_claim_overwrite_3(0, 0),
      fld_a_Claim_3(0.0, 0),
      fld_a_End_3(0.0, 0),
      fld_a_AdditionAIIP_4(0.0, 0),
      fld_a_UCCAfterDiep_4(0.0, 0),
      fld_a_DispReduceAIIP_4(0.0, 0),
      fld_a_AdjAIIP_4(0.0, 0),
      fld_ws_bHalfY_overwrite_4(0, 0),
      fld_a_AdjHalfY_4(0.0, 0),
      fld_a_BaseAmt_4(0.0, 0),
      fld_ws_rate_overwrite_4(0, 0),
      fld_a_Rate_4(0.0, 0, 0, 65536),
      fld_ws_claim_overwrite_4(0, 0),
      fld_a_Claim_4(0.0, 0),
      fld_a_End_4(0.0, 0),
      fld_a_AdditionAIIP_5(0.0, 0),
      fld_a_UCCAfterDiep_5(0.0, 0),
      fld_a_DispReduceAIIP_5(0.0, 0),
      fld_a_AdjAIIP_5(0.0, 0),
      fld_ws_bHalfY_overwrite_5(0, 0),
      fld_a_AdjHalfY_5(0.0, 0),
      fld_a_BaseAmt_5(0.0, 0),
      fld_ws_rate_overwrite_5(0, 0),
      fld_a_Rate_5(0.0, 0, 0, 65536),
      fld_ws_claim_overwrite_5(0, 0),
      fld_a_Claim_5(0.0, 0),
      fld_a_End_5(0.0, 0),
      fld_a_AdditionAIIP_6(0.0, 0),
      fld_a_UCCAfterDiep_6(0.0, 0),
      fld_a_DispReduceAIIP_6(0.0, 0),
      fld_a_AdjAIIP_6(0.0, 0),
      fld_ws_bHalfY_overwrite_6(0, 0),
      fld_a_AdjHalfY_6(0.0, 0),
      fld_a_BaseAmt_6(0.0, 0),
      fld_ws_rate_overwrite_6(0, 0),
      fld_a_Rate_6(0.0, 0, 0, 65536),
      fld_ws_claim_overwrite_6(0, 0),
      fld_a_Claim_6(0.0, 0),
      fld_a_End_6(0.0, 0),
      fld_a_AdditionAIIP_7(0.0, 0),
      fld_a_UCCAfterDiep_7(0.0, 0),
      fld_a_DispReduceAIIP_7(0.0, 0),
      fld_a_AdjAIIP_7(0.0, 0),
      fld_ws_bHalfY_overwrite_7(0, 0),
      fld_a_AdjHalfY_7(0.0, 0),
      fld_a_BaseAmt_7(0.0, 0),
      fld_ws_rate_overwrite_7(0, 0),
      fld_a_Rate_7(0.0, 0, 0, 65536),
      fld_ws_claim_overwrite_7(0, 0),
      fld_a_Claim_7(0.0, 0),
      fld_a_End_7(0.0, 0),
      fld_a_AdditionAIIP_8(0.0, 0),
      fld_a_UCCAfterDiep_8(0.0, 0),
      fld_a_DispReduceAIIP_8(0.0, 0),
      fld_a_AdjAIIP_8(0.0, 0),
      fld_ws_bHalfY_overwrite_8(0, 0),
      fld_a_AdjHalfY_8(0.0, 0),
      fld_a_BaseAmt_8(0.0, 0),
      fld_ws_rate_overwrite_8(0, 0),
      fld_a_Rate_8(0.0, 0, 0, 65536),
      fld_ws_claim_overwrite_8(0, 0),
      fld_a_Claim_8(0.0, 0),
      fld_a_End_8(0.0, 0),
      fld_a_AdditionAIIP_9(0.0, 0),
      fld_a_UCCAfterDiep_9(0.0, 0),
      fld_a_DispReduceAIIP_9(0.0, 0),
      fld_a_AdjAIIP_9(0.0, 0),
      fld_ws_bHalfY_overwrite_9(0, 0),
      fld_a_AdjHalfY_9(0.0, 0),
      fld_a_BaseAmt_9(0.0, 0),
      fld_ws_rate_overwrite_9(0, 0),
      fld_a_Rate_9(0.0, 0, 0, 65536),
      fld_ws_claim_overwrite_9(0, 0),
      fld_a_Claim_9(0.0, 0),
      fld_a_End_9(0.0, 0),
      fld_a_AdditionAIIP_10(0.0, 0),
      fld_a_UCCAfterDiep_10(0.0, 0),
      fld_a_DispReduceAIIP_10(0.0, 0),
      fld_a_AdjAIIP_10(0.0, 0),
      fld_ws_bHalfY_overwrite_10(0, 0),
      fld_a_AdjHalfY_10(0.0, 0),
      fld_a_BaseAmt_10(0.0, 0),
      fld_ws_rate_overwrite_10(0, 0),
      fld_a_Rate_10(0.0, 0, 0, 65536),
      fld_ws_claim_overwrite_10(0, 0),
      fld_a_Claim_10(0.0, 0),
      fld_a_End_10(0.0, 0),
      fld_a_AdditionAIIP_11(0.0, 0),
      fld_a_UCCAfterDiep_11(0.0, 0),
      fld_a_DispReduceAIIP_11(0.0, 0),
      fld_a_AdjAIIP_11(0.0, 0),
      fld_ws_bHalfY_overwrite_11(0, 0),
      fld_a_AdjHalfY_11(0.0, 0),
      fld_a_BaseAmt_11(0.0, 0),
      fld_ws_rate_overwrite_11(0, 0),
      fld_a_Rate_11(0.0, 0, 0, 65536),
      fld_ws_claim_overwrite_11(0, 0),
      fld_a_Claim_11(0.0, 0),
      fld_a_End_11(0.0, 0),
      fld_a_AdditionAIIP_12(0.0, 0),
      fld_a_UCCAfterDiep_12(0.0, 0),
      fld_a_DispReduceAIIP_12(0.0, 0),
      fld_a_AdjAIIP_12(0.0, 0),
      fld_ws_bHalfY_overwrite_12(0, 0),
      fld_a_AdjHalfY_12(0.0, 0),
      fld_a_BaseAmt_12(0.0, 0),
      fld_ws_rate_overwrite_12(0, 0),
      fld_a_Rate_12(0.0, 0, 0, 65536),
      fld_ws_claim_overwrite_12(0, 0),
      fld_a_Claim_12(0.0, 0),
      fld_a_End_12(0.0, 0),
      fld_a_AdditionAIIP_13(0.0, 0),
      fld_a_UCCAfterDiep_13(0.0, 0),
      fld_a_DispReduceAIIP_13(0.0, 0),
      fld_a_AdjAIIP_13(0.0, 0),
      fld_ws_bHalfY_overwrite_13(0, 0),
      fld_a_AdjHalfY_13(0.0, 0),
      fld_a_BaseAmt_13(0.0, 0),
      fld_ws_rate_overwrite_13(0, 0),
      fld_a_Rate_13(0.0, 0, 0, 65536),
      fld_ws_claim_overwrite_13(0, 0),
      fld_a_Claim_13(0.0, 0),
      fld_a_End_13(0.0, 0),
      fld_a_AdditionAIIP_14(0.0, 0),
      fld_a_UCCAfterDiep_14(0.0, 0),
      fld_a_DispReduceAIIP_14(0.0, 0),
      fld_a_AdjAIIP_14(0.0, 0),
      fld_ws_bHalfY_overwrite_14(0, 0),
      fld_a_AdjHalfY_14(0.0, 0),
      fld_a_BaseAmt_14(0.0, 0),
      fld_ws_rate_overwrite_14(0, 0),
      fld_a_Rate_14(0.0, 0, 0, 65536),
      fld_ws_claim_overwrite_14(0, 0),
      fld_a_Claim_14(0.0, 0),
      fld_a_End_14(0.0, 0),
      fld_a_AdditionAIIP_15(0.0, 0),
      fld_a_UCCAfterDiep_15(0.0, 0),
      fld_a_DispReduceAIIP_15(0.0, 0),
      fld_a_AdjAIIP_15(0.0, 0),
      fld_ws_bHalfY_overwrite_15(0, 0),
      fld_a_AdjHalfY_15(0.0, 0),
      fld_a_BaseAmt_15(0.0, 0),
      fld_ws_rate_overwrite_15(0, 0),
      fld_a_Rate_15(0.0, 0, 0, 65536),
      fld_ws_claim_overwrite_15(0, 0),
      fld_a_Claim_15(0.0, 0),
      fld_a_End_15(0.0, 0),
      fld_a_AdditionAIIP_16(0.0, 0),
      fld_a_UCCAfterDiep_16(0.0, 0),
      fld_a_DispReduceAIIP_16(0.0, 0),
      fld_a_AdjAIIP_16(0.0, 0),
      fld_ws_bHalfY_overwrite_16(0, 0),
      fld_a_AdjHalfY_16(0.0, 0),
      fld_a_BaseAmt_16(0.0, 0),
      fld_ws_rate_overwrite_16(0, 0),
      fld_a_Rate_16(0.0, 0, 0, 65536),
      fld_ws_claim_overwrite_16(0, 0),
      fld_a_Claim_16(0.0, 0),
      fld_a_End_16(0.0, 0),
      fld_a_AdditionAIIP_17(0.0, 0),
      fld_a_UCCAfterDiep_17(0.0, 0),
      fld_a_DispReduceAIIP_17(0.0, 0),
      fld_a_AdjAIIP_17(0.0, 0),
      fld_ws_bHalfY_overwrite_17(0, 0),
      fld_a_AdjHalfY_17(0.0, 0),
      fld_a_BaseAmt_17(0.0, 0),
      fld_ws_rate_overwrite_17(0, 0),
      fld_a_Rate_17(0.0, 0, 0, 65536),
      fld_ws_claim_overwrite_17(0, 0),
      fld_a_Claim_17(0.0, 0),
      fld_a_End_17(0.0, 0),
      fld_a_AdditionAIIP_18(0.0, 0),
      fld_a_UCCAfterDiep_18(0.0, 0),
      fld_a_DispReduceAIIP_18(0.0, 0),
      fld_a_AdjAIIP_18(0.0, 0),
      fld_ws_bHalfY_overwrite_18(0, 0),
      fld_a_AdjHalfY_18(0.0, 0),
      fld_a_BaseAmt_18(0.0, 0),
      fld_ws_rate_overwrite_18(0, 0),
      fld_a_Rate_18(0.0, 0, 0, 65536),
      fld_ws_claim_overwrite_18(0, 0),
      fld_a_Claim_18(0.0, 0),
      fld_a_End_18(0.0, 0),
      fld_extra_cca(0, FIELD_ATTR_NONE),
      fld_extra_cca_count(0, FIELD_ATTR_NONE),
      fld_cca_usehome(0.0, 0),
      fld_a_cca(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_a_cca_forprint(0.0, 0),
      fld_b_1_1(0.0, 0),
      fld_b_2_1(0, "", 80, 65536),
      fld_b_3_1(0.0, 0),
      fld_b_4_1(0.0, 0),
      fld_b_5_1(0.0, 0),
      fld_b_1_2(0.0, 0),
      fld_b_2_2(0, "", 80, 65536),
      fld_b_3_2(0.0, 0),
      fld_b_4_2(0.0, 0),
      fld_b_5_2(0.0, 0),
      fld_b_1_3(0.0, 0),
      fld_b_2_3(0, "", 80, 65536),
      fld_b_3_3(0.0, 0),
      fld_b_4_3(0.0, 0),
      fld_b_5_3(0.0, 0),
      fld_b_1_4(0.0, 0),
      fld_b_2_4(0, "", 80, 65536),
      fld_b_3_4(0.0, 0),
      fld_b_4_4(0.0, 0),
      fld_b_5_4(0.0, 0),
      fld_b_1_5(0.0, 0),
      fld_b_2_5(0, "", 80, 65536),
      fld_b_3_5(0.0, 0),
      fld_b_4_5(0.0, 0),
      fld_b_5_5(0.0, 0),
      fld_b_1_6(0.0, 0),
      fld_b_2_6(0, "", 80, 65536),
      fld_b_3_6(0.0, 0),
      fld_b_4_6(0.0, 0),
      fld_b_5_6(0.0, 0),
      fld_b_1_7(0.0, 0),
      fld_b_2_7(0, "", 80, 65536),
      fld_b_3_7(0.0, 0),
      fld_b_4_7(0.0, 0),
      fld_b_5_7(0.0, 0),
      fld_b_1_8(0.0, 0),
      fld_b_2_8(0, "", 80, 65536),
      fld_b_3_8(0.0, 0),
      fld_b_4_8(0.0, 0),
      fld_b_5_8(0.0, 0),
      fld_9925(false, 0.0, 9925, true, FIELD_ATTR_NONE, 0, 65536),
      fld_9925_forprint(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_c_1_1(0.0, 0),
      fld_c_2_1(0, "", 80, 65536),
      fld_c_3_1(0.0, 0),
      fld_c_4_1(0.0, 0),
      fld_c_5_1(0.0, 0),
      fld_c_1_2(0.0, 0),
      fld_c_2_2(0, "", 80, 65536),
      fld_c_3_2(0.0, 0),
      fld_c_4_2(0.0, 0),
      fld_c_5_2(0.0, 0),
      fld_c_1_3(0.0, 0),
      fld_c_2_3(0, "", 80, 65536),
      fld_c_3_3(0.0, 0),
      fld_c_4_3(0.0, 0),
      fld_c_5_3(0.0, 0),
      fld_c_1_4(0.0, 0),
      fld_c_2_4(0, "", 80, 65536),
      fld_c_3_4(0.0, 0),
      fld_c_4_4(0.0, 0),
      fld_c_5_4(0.0, 0),
      fld_c_1_5(0.0, 0),
      fld_c_2_5(0, "", 80, 65536),
      fld_c_3_5(0.0, 0),
      fld_c_4_5(0.0, 0),
      fld_c_5_5(0.0, 0),
      fld_c_1_6(0.0, 0),
      fld_c_2_6(0, "", 80, 65536),
      fld_c_3_6(0.0, 0),
      fld_c_4_6(0.0, 0),
      fld_c_5_6(0.0, 0),
      fld_c_1_7(0.0, 0),
      fld_c_2_7(0, "", 80, 65536),
      fld_c_3_7(0.0, 0),
      fld_c_4_7(0.0, 0),
      fld_c_5_7(0.0, 0),
      fld_c_1_8(0.0, 0),
      fld_c_2_8(0, "", 80, 65536),
      fld_c_3_8(0.0, 0),
      fld_c_4_8(0.0, 0),
      fld_c_5_8(0.0, 0),
      fld_9927(false, 0.0, 9927, true, FIELD_ATTR_NONE, 0, 65536),
      fld_9927_forprint(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_d_1_1(0.0, 0),
      fld_d_2_1(0, "", 80, 65536),
      fld_d_3_1(0.0, 0),
      fld_d_4_1(0.0, 0),
      fld_d_5_1(0.0, 0),
      fld_d_1_2(0.0, 0),
      fld_d_2_2(0, "", 80, 65536),
      fld_d_3_2(0.0, 0),
      fld_d_4_2(0.0, 0),
      fld_d_5_2(0.0, 0),
      fld_d_1_3(0.0, 0),
      fld_d_2_3(0, "", 80, 65536),
      fld_d_3_3(0.0, 0),
      fld_d_4_3(0.0, 0),
      fld_d_5_3(0.0, 0),
      fld_d_1_4(0.0, 0),
      fld_d_2_4(0, "", 80, 65536),
      fld_d_3_4(0.0, 0),
      fld_d_4_4(0.0, 0),
      fld_d_5_4(0.0, 0),
      fld_d_1_5(0.0, 0),
      fld_d_2_5(0, "", 80, 65536),
      fld_d_3_5(0.0, 0),
      fld_d_4_5(0.0, 0),
      fld_d_5_5(0.0, 0),
      fld_d_1_6(0.0, 0),
      fld_d_2_6(0, "", 80, 65536),
      fld_d_3_6(0.0, 0),
      fld_d_4_6(0.0, 0),
      fld_d_5_6(0.0, 0),
      fld_d_1_7(0.0, 0),
      fld_d_2_7(0, "", 80, 65536),
      fld_d_3_7(0.0, 0),
      fld_d_4_7(0.0, 0),
      fld_d_5_7(0.0, 0),
      fld_d_1_8(0.0, 0),
      fld_d_2_8(0, "", 80, 65536),
      fld_d_3_8(0.0, 0),
      fld_d_4_8(0.0, 0),
      fld_d_5_8(0.0, 0),
      fld_9926(false, 0.0, 9926, true, FIELD_ATTR_NONE, 0, 65536),
      fld_9926_forprint(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_e_1_1(0.0, 0),
      fld_e_2_1(0, "", 80, 65536),
      fld_e_3_1(0.0, 0),
      fld_e_4_1(0.0, 0),
      fld_e_5_1(0.0, 0),
      fld_e_1_2(0.0, 0),
      fld_e_2_2(0, "", 80, 65536),
      fld_e_3_2(0.0, 0),
      fld_e_4_2(0.0, 0),
      fld_e_5_2(0.0, 0),
      fld_e_1_3(0.0, 0),
      fld_e_2_3(0, "", 80, 65536),
      fld_e_3_3(0.0, 0),
      fld_e_4_3(0.0, 0),
      fld_e_5_3(0.0, 0),
      fld_e_1_4(0.0, 0),
      fld_e_2_4(0, "", 80, 65536),
      fld_e_3_4(0.0, 0),
      fld_e_4_4(0.0, 0),
      fld_e_5_4(0.0, 0),
      fld_e_1_5(0.0, 0),
      fld_e_2_5(0, "", 80, 65536),
      fld_e_3_5(0.0, 0),
      fld_e_4_5(0.0, 0),
      fld_e_5_5(0.0, 0),
      fld_e_1_6(0.0, 0),
      fld_e_2_6(0, "", 80, 65536),
      fld_e_3_6(0.0, 0),
      fld_e_4_6(0.0, 0),
      fld_e_5_6(0.0, 0),
      fld_e_1_7(0.0, 0),
      fld_e_2_7(0, "", 80, 65536),
      fld_e_3_7(0.0, 0),
      fld_e_4_7(0.0, 0),
      fld_e_5_7(0.0, 0),
      fld_e_1_8(0.0, 0),
      fld_e_2_8(0, "", 80, 65536),
      fld_e_3_8(0.0, 0),
      fld_e_4_8(0.0, 0),
      fld_e_5_8(0.0, 0),
      fld_9928(false, 0.0, 9928, true, FIELD_ATTR_NONE, 0, 65536),
      fld_9928_forprint(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_9923(0.0, 9923),
      fld_9924(0.0, 9924),
      fld_ws_printMoreCCA(0, 0, FIELD_ATTR_NONE, 0, 65990),
      fld_elect_105(105, -1, FIELD_ATTR_NONE, 0, 65536),
      fld_epop_name_1(0, "", 80, 65536),
      fld_epop_id_1(0, "", 20, 65536),
      fld_epop_pcnt_1(0.0, 0, 0, 65536),
      fld_epop_name_2(0, "", 80, 65536),
      fld_epop_id_2(0, "", 20, 65536),
      fld_epop_pcnt_2(0.0, 0, 0, 65536),
      fld_epop_name_3(0, "", 80, 65536),
      fld_epop_id_3(0, "", 20, 65536),
      fld_epop_pcnt_3(0.0, 0, 0, 65536),
      fld_epop_name_4(0, "", 80, 65536),
      fld_epop_id_4(0, "", 20, 65536),
      fld_epop_pcnt_4(0.0, 0, 0, 65536),
      fld_epop_name_5(0, "", 80, 65536),
      fld_epop_id_5(0, "", 20, 65536),
      fld_epop_pcnt_5(0.0, 0, 0, 65536),
      fld_epop_name_6(0, "", 80, 65536),
      fld_epop_id_6(0, "", 20, 65536),
      fld_epop_pcnt_6(0.0, 0, 0, 65536),
      fld_epop_name_7(0, "", 80, 65536),
      fld_epop_id_7(0, "", 20, 65536),
      fld_epop_pcnt_7(0.0, 0, 0, 65536),
      fld_epop_name_8(0, "", 80, 65536),
      fld_epop_id_8(0, "", 20, 65536),
      fld_epop_pcnt_8(0.0, 0, 0, 65536),
      fld_epop_pcnt_total(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_epop_limit(0.0, 0),
      fld_chartA_1_1(0.0, 0),
      fld_chartA_2_1(0.0, 0),
      fld_chartA_3_1(0.0, 0),
      fld_chartA_4_1(0.0, 0),
      fld_chartA_5_1(0.0, 0),
      fld_chartA_6_1(0.0, 0),
      fld_chartA_7_1(0.0, 0),
      fld_chartA_8_1(0.0, 0),
      fld_chartA_eCar_1(0.0, 0),
      fld_chartA_9_1(0.0, 0),
      fld_chartA_9_desc_1(0, "", 80, 65536),
      fld_chartA_10_1(0.0, 0),
      fld_chartA_10_desc_1(0, "", 80, 65536),
      fld_chartA_TotalExp_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_chartA_BusiPart_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_chartA_13_1(0.0, 0),
      fld_chartA_14_1(0.0, 0),
      fld_chartA_AllowExp_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_chartB_a_1(0.0, 0),
      fld_chartB_b_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_chartB_b_a_1(0.0, 0),
      fld_chartB_b_b_1(0.0, 0),
      fld_chartB_c_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ws_chartC_baseamt5_1(40000.0, 0),
      fld_ws_chartC_baseamt6_1(900.0, 0),
      fld_ws_chartC_baseamt7_1(34000.0, 0),
      fld_chartC_1_1(0.0, 0),
      fld_chartC_2_1(0.0, 0),
      fld_chartC_3_1(0.0, 0),
      fld_chartC_4_1(0.0, 0),
      fld_GSTPSTHSTpercent_1(13.0, 0, 0, 65536),
      fld_chartC_5_a_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_chartC_5_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_chartC_6_a_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_chartC_6_b_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_chartC_6_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_chartC_7_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_chartC_8_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_chartA_1_2(0.0, 0),
      fld_chartA_2_2(0.0, 0),
      fld_chartA_3_2(0.0, 0),
      fld_chartA_4_2(0.0, 0),
      fld_chartA_5_2(0.0, 0),
      fld_chartA_6_2(0.0, 0),
      fld_chartA_7_2(0.0, 0),
      fld_chartA_8_2(0.0, 0),
      fld_chartA_eCar_2(0.0, 0),
      fld_chartA_9_2(0.0, 0),
      fld_chartA_9_desc_2(0, "", 80, 65536),
      fld_chartA_10_2(0.0, 0),
      fld_chartA_10_desc_2(0, "", 80, 65536),
      fld_chartA_TotalExp_2(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_chartA_BusiPart_2(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_chartA_13_2(0.0, 0),
      fld_chartA_14_2(0.0, 0),
      fld_chartA_AllowExp_2(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_chartB_a_2(0.0, 0),
      fld_chartB_b_2(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_chartB_b_a_2(0.0, 0),
      fld_chartB_b_b_2(0.0, 0),
      fld_chartB_c_2(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ws_chartC_baseamt5_2(40000.0, 0),
      fld_ws_chartC_baseamt6_2(900.0, 0),
      fld_ws_chartC_baseamt7_2(34000.0, 0),
      fld_chartC_1_2(0.0, 0),
      fld_chartC_2_2(0.0, 0),
      fld_chartC_3_2(0.0, 0),
      fld_chartC_4_2(0.0, 0),
      fld_GSTPSTHSTpercent_2(13.0, 0, 0, 65536),
      fld_chartC_5_a_2(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_chartC_5_2(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_chartC_6_a_2(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_chartC_6_b_2(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_chartC_6_2(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_chartC_7_2(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_chartC_8_2(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_chartA_1_3(0.0, 0),
      fld_chartA_2_3(0.0, 0),
      fld_chartA_3_3(0.0, 0),
      fld_chartA_4_3(0.0, 0),
      fld_chartA_5_3(0.0, 0),
      fld_chartA_6_3(0.0, 0),
      fld_chartA_7_3(0.0, 0),
      fld_chartA_8_3(0.0, 0),
      fld_chartA_eCar_3(0.0, 0),
      fld_chartA_9_3(0.0, 0),
      fld_chartA_9_desc_3(0, "", 80, 65536),
      fld_chartA_10_3(0.0, 0),
      fld_chartA_10_desc_3(0, "", 80, 65536),
      fld_chartA_TotalExp_3(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_chartA_BusiPart_3(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_chartA_13_3(0.0, 0),
      fld_chartA_14_3(0.0, 0),
      fld_chartA_AllowExp_3(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_chartB_a_3(0.0, 0),
      fld_chartB_b_3(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_chartB_b_a_3(0.0, 0),
      fld_chartB_b_b_3(0.0, 0),
      fld_chartB_c_3(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ws_chartC_baseamt5_3(40000.0, 0),
      fld_ws_chartC_baseamt6_3(900.0, 0),
      fld_ws_chartC_baseamt7_3(34000.0, 0),
      fld_chartC_1_3(0.0, 0),
      fld_chartC_2_3(0.0, 0),
      fld_chartC_3_3(0.0, 0),
      fld_chartC_4_3(0.0, 0),
      fld_GSTPSTHSTpercent_3(13.0, 0, 0, 65536),
      fld_chartC_5_a_3(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_chartC_5_3(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_chartC_6_a_3(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_chartC_6_b_3(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_chartC_6_3(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_chartC_7_3(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_chartC_8_3(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_bT1139(0, 0),
      fld_ws_iPart1(0, FIELD_ATTR_NONE),
      fld_t1139_name(0, "", 100, 65536),
      fld_t1139_sin(0, "", 9, 65536),
      fld_t1139_businame(0, "", 100, 65536),
      fld_t1139_bn(0, "", 9, 65536),
      fld_1_a(0.0, 0),
      fld_2A(0.0, 0),
      fld_2B(0.0, 0),
      fld_2C(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_2D(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_2E(0.0, 0),
      fld_2F(0.0, 0),
      fld_2G(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_AmtB(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_Amt2H(0.0, 0),
      fld_Amt2I(0.0, 0),
      fld_Amt2J(0.0, 0),
      fld_Amt2K(0.0, 0),
      fld_Amt2L(0.0, 0),
      fld_Amt2M(0.0, 0),
      fld_Amt2N(0.0, 0),
      fld_Amt2O(0.0, 0),
      fld_AmtC(0.0, 0),
      fld_Part3_A(0.0, 0),
      fld_Amt3A(0.0, 0),
      fld_Amt3B(0.0, 0),
      fld_Amt3C(0.0, 0),
      fld_Amt3D(0.0, 0),
      fld_Amt3E(0.0, 0),
      fld_Amt3F(0.0, 0),
      fld_Amt3G(0.0, 0),
      fld_Amt3H(0.0, 0),
      fld_AddBusiIncome(0.0, 0),
      fld_Part4_E(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_Part4_F(0.0, 0),
      fld_Part4_G(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_5_g(0.0, 0),
      fld_5_h(0.0, 0),
      fld_5_i(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_5_j(0.0, 0),
      fld_5_k(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
{
    addField(fld_bPlacementAgencyIncome, "fld_bPlacementAgencyIncome");
    addField(fld_name, "fld_name");
    addField(fld_SIN, "fld_SIN");
    addField(fld_beginperiod, "fld_beginperiod");
    addField(fld_endperiod, "fld_endperiod");
    addField(fld_bLastYear, "fld_bLastYear");
    addField(fld_businessname, "fld_businessname");
    addField(fld_GSTNumber, "fld_GSTNumber");
    addField(fld_mainprod, "fld_mainprod");
    addField(fld_industrycode, "fld_industrycode");
    addField(fld_businessaddr, "fld_businessaddr");
    addField(fld_town, "fld_town");
    addField(fld_iProv, "fld_iProv");
    addField(fld_postcode, "fld_postcode");
    addField(fld_partnerID, "fld_partnerID");
    addField(fld_preparer, "fld_preparer");
    addField(fld_taxshelter_num, "fld_taxshelter_num");
    addField(fld_percentowner, "fld_percentowner");
    addField(fld_accountmethod, "fld_accountmethod");
    addField(fld_websites, "fld_websites");
    addField(fld_http_1, "fld_http_1");
    addField(fld_http_2, "fld_http_2");
    addField(fld_http_3, "fld_http_3");
    addField(fld_http_4, "fld_http_4");
    addField(fld_http_5, "fld_http_5");
    addField(fld_webincome_percent, "fld_webincome_percent");
    addField(fld_IsBusiOrProf, "fld_IsBusiOrProf");
    addField(fld_busi_sales, "fld_busi_sales");
    addWorksheet(fld_ws_busi_sales, "fld_ws_busi_sales");
    addField(fld_busi_gst, "fld_busi_gst");
    addField(fld_busi_return_notused, "fld_busi_return_notused");
    addField(fld_b4_8000_busi, "fld_b4_8000_busi");
    addField(fld_busi_ii, "fld_busi_ii");
    addField(fld_busi_iii, "fld_busi_iii");
    addField(fld_busi_iv, "fld_busi_iv");
    addField(fld_8000_busi, "fld_8000_busi");
    addField(fld_prof_fee, "fld_prof_fee");
    addWorksheet(fld_ws_prof_fee, "fld_ws_prof_fee");
    addField(fld_prof_gst, "fld_prof_gst");
    addField(fld_prof_wip1_notused, "fld_prof_wip1_notused");
    addField(fld_prof_after_wip1, "fld_prof_after_wip1");
    addField(fld_prof_b4_wip2_notused, "fld_prof_b4_wip2_notused");
    addField(fld_prof_ii, "fld_prof_ii");
    addField(fld_prof_iii, "fld_prof_iii");
    addField(fld_prof_iv, "fld_prof_iv");
    addField(fld_prof_wip2, "fld_prof_wip2");
    addField(fld_prof_8000, "fld_prof_8000");
    addField(fld_8000, "fld_8000");
    addField(fld_8290, "fld_8290");
    addField(fld_8230, "fld_8230");
    addField(fld_before_8299, "fld_before_8299");
    addField(fld_8299, "fld_8299");
    addField(fld_8299_1, "fld_8299_1");
    addField(fld_8300, "fld_8300");
    addField(fld_8320, "fld_8320");
    addField(fld_8340, "fld_8340");
    addField(fld_8360, "fld_8360");
    addField(fld_8450, "fld_8450");
    addField(fld_b4_8500, "fld_b4_8500");
    addField(fld_8500, "fld_8500");
    addField(fld_8518, "fld_8518");
    addField(fld_8519, "fld_8519");
    addField(fld_grossprofit_b4_expense, "fld_grossprofit_b4_expense");
    addField(fld_exp_8521, "fld_exp_8521");
    addField(fld_exp_8523, "fld_exp_8523");
    addField(fld_exp_8590, "fld_exp_8590");
    addField(fld_exp_8690, "fld_exp_8690");
    addField(fld_exp_8710, "fld_exp_8710");
    addField(fld_exp_8760, "fld_exp_8760");
    addField(fld_exp_8810, "fld_exp_8810");
    addField(fld_exp_8811, "fld_exp_8811");
    addField(fld_exp_8860, "fld_exp_8860");
    addField(fld_exp_8871, "fld_exp_8871");
    addField(fld_exp_8910, "fld_exp_8910");
    addField(fld_exp_8960, "fld_exp_8960");
    addField(fld_exp_9060, "fld_exp_9060");
    addField(fld_exp_9180, "fld_exp_9180");
    addField(fld_exp_9200, "fld_exp_9200");
    addField(fld_exp_9220, "fld_exp_9220");
    addField(fld_exp_9224, "fld_exp_9224");
    addField(fld_exp_9275, "fld_exp_9275");
    addField(fld_exp_9281, "fld_exp_9281");
    addField(fld_cca, "fld_cca");
    addField(fld_exp_9270, "fld_exp_9270");
    addField(fld_exp_9270_spec, "fld_exp_9270_spec");
    addField(fld_exp_total, "fld_exp_total");
    addField(fld_9369, "fld_9369");
    addField(fld_ws_9369_yourshare, "fld_ws_9369_yourshare");
    addField(fld_9369_yourshare, "fld_9369_yourshare");
    addField(fld_JnlLabTC, "fld_JnlLabTC");
    addField(fld_9974, "fld_9974");
    addField(fld_after_9974, "fld_after_9974");
    addField(fld_9943, "fld_9943");
    addField(fld_b4_9945, "fld_b4_9945");
    addField(fld_9945, "fld_9945");
    addField(fld_9946, "fld_9946");
    addField(fld_deduct_partnership_spec_1, "fld_deduct_partnership_spec_1");
    addField(fld_deduct_partnership_1, "fld_deduct_partnership_1");
    addField(fld_deduct_partnership_spec_2, "fld_deduct_partnership_spec_2");
    addField(fld_deduct_partnership_2, "fld_deduct_partnership_2");
    addField(fld_deduct_partnership_spec_3, "fld_deduct_partnership_spec_3");
    addField(fld_deduct_partnership_3, "fld_deduct_partnership_3");
    addField(fld_deduct_partnership_spec_4, "fld_deduct_partnership_spec_4");
    addField(fld_deduct_partnership_4, "fld_deduct_partnership_4");
    addField(fld_deduct_partnership_spec_5, "fld_deduct_partnership_spec_5");
    addField(fld_deduct_partnership_5, "fld_deduct_partnership_5");
    addField(fld_deduct_partnership_6, "fld_deduct_partnership_6");
    addField(fld_usehome_1, "fld_usehome_1");
    addField(fld_usehome_2, "fld_usehome_2");
    addField(fld_usehome_3, "fld_usehome_3");
    addField(fld_usehome_4, "fld_usehome_4");
    addField(fld_usehome_5, "fld_usehome_5");
    addField(fld_usehome_6, "fld_usehome_6");
    addField(fld_usehome_7, "fld_usehome_7");
    addField(fld_usehome_8, "fld_usehome_8");
    addField(fld_usehome_9, "fld_usehome_9");
    addField(fld_usehome_usepersonalrate, "fld_usehome_usepersonalrate");
    addField(fld_usehome_personal_rate, "fld_usehome_personal_rate");
    addField(fld_usehome_10, "fld_usehome_10");
    addField(fld_usehome_11, "fld_usehome_11");
    addField(fld_usehome_13, "fld_usehome_13");
    addField(fld_usehome_14, "fld_usehome_14");
    addField(fld_usehome_15, "fld_usehome_15");
    addField(fld_usehome_16, "fld_usehome_16");
    addField(fld_ws_pcnt_homeuse, "fld_ws_pcnt_homeuse");
    addField(fld_ws_overwrite_homeuse, "fld_ws_overwrite_homeuse");
    addField(fld_usehome_17, "fld_usehome_17");
    addField(fld_coowner_name_1, "fld_coowner_name_1");
    addField(fld_coowner_lastname_1, "fld_coowner_lastname_1");
    addField(fld_coowner_iprov_1, "fld_coowner_iprov_1");
    addField(fld_coowner_postcode_1, "fld_coowner_postcode_1");
    addField(fld_coowner_addr_1, "fld_coowner_addr_1");
    addField(fld_coowner_netincome_1, "fld_coowner_netincome_1");
    addField(fld_coowner_percent_1, "fld_coowner_percent_1");
    addField(fld_coowner_name_2, "fld_coowner_name_2");
    addField(fld_coowner_lastname_2, "fld_coowner_lastname_2");
    addField(fld_coowner_iprov_2, "fld_coowner_iprov_2");
    addField(fld_coowner_postcode_2, "fld_coowner_postcode_2");
    addField(fld_coowner_addr_2, "fld_coowner_addr_2");
    addField(fld_coowner_netincome_2, "fld_coowner_netincome_2");
    addField(fld_coowner_percent_2, "fld_coowner_percent_2");
    addField(fld_coowner_name_3, "fld_coowner_name_3");
    addField(fld_coowner_lastname_3, "fld_coowner_lastname_3");
    addField(fld_coowner_iprov_3, "fld_coowner_iprov_3");
    addField(fld_coowner_postcode_3, "fld_coowner_postcode_3");
    addField(fld_coowner_addr_3, "fld_coowner_addr_3");
    addField(fld_coowner_netincome_3, "fld_coowner_netincome_3");
    addField(fld_coowner_percent_3, "fld_coowner_percent_3");
    addField(fld_coowner_name_4, "fld_coowner_name_4");
    addField(fld_coowner_lastname_4, "fld_coowner_lastname_4");
    addField(fld_coowner_iprov_4, "fld_coowner_iprov_4");
    addField(fld_coowner_postcode_4, "fld_coowner_postcode_4");
    addField(fld_coowner_addr_4, "fld_coowner_addr_4");
    addField(fld_coowner_netincome_4, "fld_coowner_netincome_4");
    addField(fld_coowner_percent_4, "fld_coowner_percent_4");
    addField(fld_9931, "fld_9931");
    addField(fld_9932, "fld_9932");
    addField(fld_9933, "fld_9933");
    addField(fld_a_1_1, "fld_a_1_1");
    addField(fld_a_UCC1_1, "fld_a_UCC1_1");
    addField(fld_a_Add_1, "fld_a_Add_1");
    addField(fld_a_AddDiep_1, "fld_a_AddDiep_1");
    addField(fld_a_Disp_1, "fld_a_Disp_1");
    addField(fld_a_DispDiep_1, "fld_a_DispDiep_1");
    addField(fld_a_UCC2_1, "fld_a_UCC2_1");
    addField(fld_a_UCCDiep_1, "fld_a_UCCDiep_1");
    addField(fld_a_ImmExpDiep_1, "fld_a_ImmExpDiep_1");
    addField(fld_a_AddAfterImmExpDiep_1, "fld_a_AddAfterImmExpDiep_1");
    addField(fld_a_1_2, "fld_a_1_2");
    addField(fld_a_UCC1_2, "fld_a_UCC1_2");
    addField(fld_a_Add_2, "fld_a_Add_2");
    addField(fld_a_AddDiep_2, "fld_a_AddDiep_2");
    addField(fld_a_Disp_2, "fld_a_Disp_2");
    addField(fld_a_DispDiep_2, "fld_a_DispDiep_2");
    addField(fld_a_UCC2_2, "fld_a_UCC2_2");
    addField(fld_a_UCCDiep_2, "fld_a_UCCDiep_2");
    addField(fld_a_ImmExpDiep_2, "fld_a_ImmExpDiep_2");
    addField(fld_a_AddAfterImmExpDiep_2, "fld_a_AddAfterImmExpDiep_2");
    addField(fld_a_1_3, "fld_a_1_3");
    addField(fld_a_UCC1_3, "fld_a_UCC1_3");
    addField(fld_a_Add_3, "fld_a_Add_3");
    addField(fld_a_AddDiep_3, "fld_a_AddDiep_3");
    addField(fld_a_Disp_3, "fld_a_Disp_3");
    addField(fld_a_DispDiep_3, "fld_a_DispDiep_3");
    addField(fld_a_UCC2_3, "fld_a_UCC2_3");
    addField(fld_a_UCCDiep_3, "fld_a_UCCDiep_3");
    addField(fld_a_ImmExpDiep_3, "fld_a_ImmExpDiep_3");
    addField(fld_a_AddAfterImmExpDiep_3, "fld_a_AddAfterImmExpDiep_3");
    addField(fld_a_1_4, "fld_a_1_4");
    addField(fld_a_UCC1_4, "fld_a_UCC1_4");
    addField(fld_a_Add_4, "fld_a_Add_4");
    addField(fld_a_AddDiep_4, "fld_a_AddDiep_4");
    addField(fld_a_Disp_4, "fld_a_Disp_4");
    addField(fld_a_DispDiep_4, "fld_a_DispDiep_4");
    addField(fld_a_UCC2_4, "fld_a_UCC2_4");
    addField(fld_a_UCCDiep_4, "fld_a_UCCDiep_4");
    addField(fld_a_ImmExpDiep_4, "fld_a_ImmExpDiep_4");
    addField(fld_a_AddAfterImmExpDiep_4, "fld_a_AddAfterImmExpDiep_4");
    addField(fld_a_1_5, "fld_a_1_5");
    addField(fld_a_UCC1_5, "fld_a_UCC1_5");
    addField(fld_a_Add_5, "fld_a_Add_5");
    addField(fld_a_AddDiep_5, "fld_a_AddDiep_5");
    addField(fld_a_Disp_5, "fld_a_Disp_5");
    addField(fld_a_DispDiep_5, "fld_a_DispDiep_5");
    addField(fld_a_UCC2_5, "fld_a_UCC2_5");
    addField(fld_a_UCCDiep_5, "fld_a_UCCDiep_5");
    addField(fld_a_ImmExpDiep_5, "fld_a_ImmExpDiep_5");
    addField(fld_a_AddAfterImmExpDiep_5, "fld_a_AddAfterImmExpDiep_5");
    addField(fld_a_1_6, "fld_a_1_6");
    addField(fld_a_UCC1_6, "fld_a_UCC1_6");
    addField(fld_a_Add_6, "fld_a_Add_6");
    addField(fld_a_AddDiep_6, "fld_a_AddDiep_6");
    addField(fld_a_Disp_6, "fld_a_Disp_6");
    addField(fld_a_DispDiep_6, "fld_a_DispDiep_6");
    addField(fld_a_UCC2_6, "fld_a_UCC2_6");
    addField(fld_a_UCCDiep_6, "fld_a_UCCDiep_6");
    addField(fld_a_ImmExpDiep_6, "fld_a_ImmExpDiep_6");
    addField(fld_a_AddAfterImmExpDiep_6, "fld_a_AddAfterImmExpDiep_6");
    addField(fld_a_1_7, "fld_a_1_7");
    addField(fld_a_UCC1_7, "fld_a_UCC1_7");
    addField(fld_a_Add_7, "fld_a_Add_7");
    addField(fld_a_AddDiep_7, "fld_a_AddDiep_7");
    addField(fld_a_Disp_7, "fld_a_Disp_7");
    addField(fld_a_DispDiep_7, "fld_a_DispDiep_7");
    addField(fld_a_UCC2_7, "fld_a_UCC2_7");
    addField(fld_a_UCCDiep_7, "fld_a_UCCDiep_7");
    addField(fld_a_ImmExpDiep_7, "fld_a_ImmExpDiep_7");
    addField(fld_a_AddAfterImmExpDiep_7, "fld_a_AddAfterImmExpDiep_7");
    addField(fld_a_1_8, "fld_a_1_8");
    addField(fld_a_UCC1_8, "fld_a_UCC1_8");
    addField(fld_a_Add_8, "fld_a_Add_8");
    addField(fld_a_AddDiep_8, "fld_a_AddDiep_8");
    addField(fld_a_Disp_8, "fld_a_Disp_8");
    addField(fld_a_DispDiep_8, "fld_a_DispDiep_8");
    addField(fld_a_UCC2_8, "fld_a_UCC2_8");
    addField(fld_a_UCCDiep_8, "fld_a_UCCDiep_8");
    addField(fld_a_ImmExpDiep_8, "fld_a_ImmExpDiep_8");
    addField(fld_a_AddAfterImmExpDiep_8, "fld_a_AddAfterImmExpDiep_8");
    addField(fld_a_1_9, "fld_a_1_9");
    addField(fld_a_UCC1_9, "fld_a_UCC1_9");
    addField(fld_a_Add_9, "fld_a_Add_9");
    addField(fld_a_AddDiep_9, "fld_a_AddDiep_9");
    addField(fld_a_Disp_9, "fld_a_Disp_9");
    addField(fld_a_DispDiep_9, "fld_a_DispDiep_9");
    addField(fld_a_UCC2_9, "fld_a_UCC2_9");
    addField(fld_a_UCCDiep_9, "fld_a_UCCDiep_9");
    addField(fld_a_ImmExpDiep_9, "fld_a_ImmExpDiep_9");
    addField(fld_a_AddAfterImmExpDiep_9, "fld_a_AddAfterImmExpDiep_9");
    addField(fld_a_1_10, "fld_a_1_10");
    addField(fld_a_UCC1_10, "fld_a_UCC1_10");
    addField(fld_a_Add_10, "fld_a_Add_10");
    addField(fld_a_AddDiep_10, "fld_a_AddDiep_10");
    addField(fld_a_Disp_10, "fld_a_Disp_10");
    addField(fld_a_DispDiep_10, "fld_a_DispDiep_10");
    addField(fld_a_UCC2_10, "fld_a_UCC2_10");
    addField(fld_a_UCCDiep_10, "fld_a_UCCDiep_10");
    addField(fld_a_ImmExpDiep_10, "fld_a_ImmExpDiep_10");
    addField(fld_a_AddAfterImmExpDiep_10, "fld_a_AddAfterImmExpDiep_10");
    addField(fld_a_1_11, "fld_a_1_11");
    addField(fld_a_UCC1_11, "fld_a_UCC1_11");
    addField(fld_a_Add_11, "fld_a_Add_11");
    addField(fld_a_AddDiep_11, "fld_a_AddDiep_11");
    addField(fld_a_Disp_11, "fld_a_Disp_11");
    addField(fld_a_DispDiep_11, "fld_a_DispDiep_11");
    addField(fld_a_UCC2_11, "fld_a_UCC2_11");
    addField(fld_a_UCCDiep_11, "fld_a_UCCDiep_11");
    addField(fld_a_ImmExpDiep_11, "fld_a_ImmExpDiep_11");
    addField(fld_a_AddAfterImmExpDiep_11, "fld_a_AddAfterImmExpDiep_11");
    addField(fld_a_1_12, "fld_a_1_12");
    addField(fld_a_UCC1_12, "fld_a_UCC1_12");
    addField(fld_a_Add_12, "fld_a_Add_12");
    addField(fld_a_AddDiep_12, "fld_a_AddDiep_12");
    addField(fld_a_Disp_12, "fld_a_Disp_12");
    addField(fld_a_DispDiep_12, "fld_a_DispDiep_12");
    addField(fld_a_UCC2_12, "fld_a_UCC2_12");
    addField(fld_a_UCCDiep_12, "fld_a_UCCDiep_12");
    addField(fld_a_ImmExpDiep_12, "fld_a_ImmExpDiep_12");
    addField(fld_a_AddAfterImmExpDiep_12, "fld_a_AddAfterImmExpDiep_12");
    addField(fld_a_1_13, "fld_a_1_13");
    addField(fld_a_UCC1_13, "fld_a_UCC1_13");
    addField(fld_a_Add_13, "fld_a_Add_13");
    addField(fld_a_AddDiep_13, "fld_a_AddDiep_13");
    addField(fld_a_Disp_13, "fld_a_Disp_13");
    addField(fld_a_DispDiep_13, "fld_a_DispDiep_13");
    addField(fld_a_UCC2_13, "fld_a_UCC2_13");
    addField(fld_a_UCCDiep_13, "fld_a_UCCDiep_13");
    addField(fld_a_ImmExpDiep_13, "fld_a_ImmExpDiep_13");
    addField(fld_a_AddAfterImmExpDiep_13, "fld_a_AddAfterImmExpDiep_13");
    addField(fld_a_1_14, "fld_a_1_14");
    addField(fld_a_UCC1_14, "fld_a_UCC1_14");
    addField(fld_a_Add_14, "fld_a_Add_14");
    addField(fld_a_AddDiep_14, "fld_a_AddDiep_14");
    addField(fld_a_Disp_14, "fld_a_Disp_14");
    addField(fld_a_DispDiep_14, "fld_a_DispDiep_14");
    addField(fld_a_UCC2_14, "fld_a_UCC2_14");
    addField(fld_a_UCCDiep_14, "fld_a_UCCDiep_14");
    addField(fld_a_ImmExpDiep_14, "fld_a_ImmExpDiep_14");
    addField(fld_a_AddAfterImmExpDiep_14, "fld_a_AddAfterImmExpDiep_14");
    addField(fld_a_1_15, "fld_a_1_15");
    addField(fld_a_UCC1_15, "fld_a_UCC1_15");
    addField(fld_a_Add_15, "fld_a_Add_15");
    addField(fld_a_AddDiep_15, "fld_a_AddDiep_15");
    addField(fld_a_Disp_15, "fld_a_Disp_15");
    addField(fld_a_DispDiep_15, "fld_a_DispDiep_15");
    addField(fld_a_UCC2_15, "fld_a_UCC2_15");
    addField(fld_a_UCCDiep_15, "fld_a_UCCDiep_15");
    addField(fld_a_ImmExpDiep_15, "fld_a_ImmExpDiep_15");
    addField(fld_a_AddAfterImmExpDiep_15, "fld_a_AddAfterImmExpDiep_15");
    addField(fld_a_1_16, "fld_a_1_16");
    addField(fld_a_UCC1_16, "fld_a_UCC1_16");
    addField(fld_a_Add_16, "fld_a_Add_16");
    addField(fld_a_AddDiep_16, "fld_a_AddDiep_16");
    addField(fld_a_Disp_16, "fld_a_Disp_16");
    addField(fld_a_DispDiep_16, "fld_a_DispDiep_16");
    addField(fld_a_UCC2_16, "fld_a_UCC2_16");
    addField(fld_a_UCCDiep_16, "fld_a_UCCDiep_16");
    addField(fld_a_ImmExpDiep_16, "fld_a_ImmExpDiep_16");
    addField(fld_a_AddAfterImmExpDiep_16, "fld_a_AddAfterImmExpDiep_16");
    addField(fld_a_1_17, "fld_a_1_17");
    addField(fld_a_UCC1_17, "fld_a_UCC1_17");
    addField(fld_a_Add_17, "fld_a_Add_17");
    addField(fld_a_AddDiep_17, "fld_a_AddDiep_17");
    addField(fld_a_Disp_17, "fld_a_Disp_17");
    addField(fld_a_DispDiep_17, "fld_a_DispDiep_17");
    addField(fld_a_UCC2_17, "fld_a_UCC2_17");
    addField(fld_a_UCCDiep_17, "fld_a_UCCDiep_17");
    addField(fld_a_ImmExpDiep_17, "fld_a_ImmExpDiep_17");
    addField(fld_a_AddAfterImmExpDiep_17, "fld_a_AddAfterImmExpDiep_17");
    addField(fld_a_1_18, "fld_a_1_18");
    addField(fld_a_UCC1_18, "fld_a_UCC1_18");
    addField(fld_a_Add_18, "fld_a_Add_18");
    addField(fld_a_AddDiep_18, "fld_a_AddDiep_18");
    addField(fld_a_Disp_18, "fld_a_Disp_18");
    addField(fld_a_DispDiep_18, "fld_a_DispDiep_18");
    addField(fld_a_UCC2_18, "fld_a_UCC2_18");
    addField(fld_a_UCCDiep_18, "fld_a_UCCDiep_18");
    addField(fld_a_ImmExpDiep_18, "fld_a_ImmExpDiep_18");
    addField(fld_a_AddAfterImmExpDiep_18, "fld_a_AddAfterImmExpDiep_18");
    addField(fld_total_immExp, "fld_total_immExp");
    addField(fld_a_AdditionAIIP_1, "fld_a_AdditionAIIP_1");
    addField(fld_a_UCCAfterDiep_1, "fld_a_UCCAfterDiep_1");
    addField(fld_a_DispReduceAIIP_1, "fld_a_DispReduceAIIP_1");
    addField(fld_a_AdjAIIP_1, "fld_a_AdjAIIP_1");
    addField(fld_ws_bHalfY_overwrite_1, "fld_ws_bHalfY_overwrite_1");
    addField(fld_a_AdjHalfY_1, "fld_a_AdjHalfY_1");
    addField(fld_a_BaseAmt_1, "fld_a_BaseAmt_1");
    addField(fld_ws_rate_overwrite_1, "fld_ws_rate_overwrite_1");
    addField(fld_a_Rate_1, "fld_a_Rate_1");
    addField(fld_ws_claim_overwrite_1, "fld_ws_claim_overwrite_1");
    addField(fld_a_Claim_1, "fld_a_Claim_1");
    addField(fld_a_End_1, "fld_a_End_1");
    addField(fld_a_AdditionAIIP_2, "fld_a_AdditionAIIP_2");
    addField(fld_a_UCCAfterDiep_2, "fld_a_UCCAfterDiep_2");
    addField(fld_a_DispReduceAIIP_2, "fld_a_DispReduceAIIP_2");
    addField(fld_a_AdjAIIP_2, "fld_a_AdjAIIP_2");
    addField(fld_ws_bHalfY_overwrite_2, "fld_ws_bHalfY_overwrite_2");
    addField(fld_a_AdjHalfY_2, "fld_a_AdjHalfY_2");
    addField(fld_a_BaseAmt_2, "fld_a_BaseAmt_2");
    addField(fld_ws_rate_overwrite_2, "fld_ws_rate_overwrite_2");
    addField(fld_a_Rate_2, "fld_a_Rate_2");
    addField(fld_ws_claim_overwrite_2, "fld_ws_claim_overwrite_2");
    addField(fld_a_Claim_2, "fld_a_Claim_2");
    addField(fld_a_End_2, "fld_a_End_2");
    addField(fld_a_AdditionAIIP_3, "fld_a_AdditionAIIP_3");
    addField(fld_a_UCCAfterDiep_3, "fld_a_UCCAfterDiep_3");
    addField(fld_a_DispReduceAIIP_3, "fld_a_DispReduceAIIP_3");
    addField(fld_a_AdjAIIP_3, "fld_a_AdjAIIP_3");
    addField(fld_ws_bHalfY_overwrite_3, "fld_ws_bHalfY_overwrite_3");
    addField(fld_a_AdjHalfY_3, "fld_a_AdjHalfY_3");
    addField(fld_a_BaseAmt_3, "fld_a_BaseAmt_3");
    addField(fld_ws_rate_overwrite_3, "fld_ws_rate_overwrite_3");
    addField(fld_a_Rate_3, "fld_a_Rate_3");
    addField(fld_ws_claim_overwrite_3, "fld_ws_claim_overwrite_3");
    addField(fld_a_Claim_3, "fld_a_Claim_3");
    addField(fld_a_End_3, "fld_a_End_3");
    addField(fld_a_AdditionAIIP_4, "fld_a_AdditionAIIP_4");
    addField(fld_a_UCCAfterDiep_4, "fld_a_UCCAfterDiep_4");
    addField(fld_a_DispReduceAIIP_4, "fld_a_DispReduceAIIP_4");
    addField(fld_a_AdjAIIP_4, "fld_a_AdjAIIP_4");
    addField(fld_ws_bHalfY_overwrite_4, "fld_ws_bHalfY_overwrite_4");
    addField(fld_a_AdjHalfY_4, "fld_a_AdjHalfY_4");
    addField(fld_a_BaseAmt_4, "fld_a_BaseAmt_4");
    addField(fld_ws_rate_overwrite_4, "fld_ws_rate_overwrite_4");
    addField(fld_a_Rate_4, "fld_a_Rate_4");
    addField(fld_ws_claim_overwrite_4, "fld_ws_claim_overwrite_4");
    addField(fld_a_Claim_4, "fld_a_Claim_4");
    addField(fld_a_End_4, "fld_a_End_4");
    addField(fld_a_AdditionAIIP_5, "fld_a_AdditionAIIP_5");
    addField(fld_a_UCCAfterDiep_5, "fld_a_UCCAfterDiep_5");
    addField(fld_a_DispReduceAIIP_5, "fld_a_DispReduceAIIP_5");
    addField(fld_a_AdjAIIP_5, "fld_a_AdjAIIP_5");
    addField(fld_ws_bHalfY_overwrite_5, "fld_ws_bHalfY_overwrite_5");
    addField(fld_a_AdjHalfY_5, "fld_a_AdjHalfY_5");
    addField(fld_a_BaseAmt_5, "fld_a_BaseAmt_5");
    addField(fld_ws_rate_overwrite_5, "fld_ws_rate_overwrite_5");
    addField(fld_a_Rate_5, "fld_a_Rate_5");
    addField(fld_ws_claim_overwrite_5, "fld_ws_claim_overwrite_5");
    addField(fld_a_Claim_5, "fld_a_Claim_5");
    addField(fld_a_End_5, "fld_a_End_5");
    addField(fld_a_AdditionAIIP_6, "fld_a_AdditionAIIP_6");
    addField(fld_a_UCCAfterDiep_6, "fld_a_UCCAfterDiep_6");
    addField(fld_a_DispReduceAIIP_6, "fld_a_DispReduceAIIP_6");
    addField(fld_a_AdjAIIP_6, "fld_a_AdjAIIP_6");
    addField(fld_ws_bHalfY_overwrite_6, "fld_ws_bHalfY_overwrite_6");
    addField(fld_a_AdjHalfY_6, "fld_a_AdjHalfY_6");
    addField(fld_a_BaseAmt_6, "fld_a_BaseAmt_6");
    addField(fld_ws_rate_overwrite_6, "fld_ws_rate_overwrite_6");
    addField(fld_a_Rate_6, "fld_a_Rate_6");
    addField(fld_ws_claim_overwrite_6, "fld_ws_claim_overwrite_6");
    addField(fld_a_Claim_6, "fld_a_Claim_6");
    addField(fld_a_End_6, "fld_a_End_6");
    addField(fld_a_AdditionAIIP_7, "fld_a_AdditionAIIP_7");
    addField(fld_a_UCCAfterDiep_7, "fld_a_UCCAfterDiep_7");
    addField(fld_a_DispReduceAIIP_7, "fld_a_DispReduceAIIP_7");
    addField(fld_a_AdjAIIP_7, "fld_a_AdjAIIP_7");
    addField(fld_ws_bHalfY_overwrite_7, "fld_ws_bHalfY_overwrite_7");
    addField(fld_a_AdjHalfY_7, "fld_a_AdjHalfY_7");
    addField(fld_a_BaseAmt_7, "fld_a_BaseAmt_7");
    addField(fld_ws_rate_overwrite_7, "fld_ws_rate_overwrite_7");
    addField(fld_a_Rate_7, "fld_a_Rate_7");
    addField(fld_ws_claim_overwrite_7, "fld_ws_claim_overwrite_7");
    addField(fld_a_Claim_7, "fld_a_Claim_7");
    addField(fld_a_End_7, "fld_a_End_7");
    addField(fld_a_AdditionAIIP_8, "fld_a_AdditionAIIP_8");
    addField(fld_a_UCCAfterDiep_8, "fld_a_UCCAfterDiep_8");
    addField(fld_a_DispReduceAIIP_8, "fld_a_DispReduceAIIP_8");
    addField(fld_a_AdjAIIP_8, "fld_a_AdjAIIP_8");
    addField(fld_ws_bHalfY_overwrite_8, "fld_ws_bHalfY_overwrite_8");
    addField(fld_a_AdjHalfY_8, "fld_a_AdjHalfY_8");
    addField(fld_a_BaseAmt_8, "fld_a_BaseAmt_8");
    addField(fld_ws_rate_overwrite_8, "fld_ws_rate_overwrite_8");
    addField(fld_a_Rate_8, "fld_a_Rate_8");
    addField(fld_ws_claim_overwrite_8, "fld_ws_claim_overwrite_8");
    addField(fld_a_Claim_8, "fld_a_Claim_8");
    addField(fld_a_End_8, "fld_a_End_8");
    addField(fld_a_AdditionAIIP_9, "fld_a_AdditionAIIP_9");
    addField(fld_a_UCCAfterDiep_9, "fld_a_UCCAfterDiep_9");
    addField(fld_a_DispReduceAIIP_9, "fld_a_DispReduceAIIP_9");
    addField(fld_a_AdjAIIP_9, "fld_a_AdjAIIP_9");
    addField(fld_ws_bHalfY_overwrite_9, "fld_ws_bHalfY_overwrite_9");
    addField(fld_a_AdjHalfY_9, "fld_a_AdjHalfY_9");
    addField(fld_a_BaseAmt_9, "fld_a_BaseAmt_9");
    addField(fld_ws_rate_overwrite_9, "fld_ws_rate_overwrite_9");
    addField(fld_a_Rate_9, "fld_a_Rate_9");
    addField(fld_ws_claim_overwrite_9, "fld_ws_claim_overwrite_9");
    addField(fld_a_Claim_9, "fld_a_Claim_9");
    addField(fld_a_End_9, "fld_a_End_9");
    addField(fld_a_AdditionAIIP_10, "fld_a_AdditionAIIP_10");
    addField(fld_a_UCCAfterDiep_10, "fld_a_UCCAfterDiep_10");
    addField(fld_a_DispReduceAIIP_10, "fld_a_DispReduceAIIP_10");
    addField(fld_a_AdjAIIP_10, "fld_a_AdjAIIP_10");
    addField(fld_ws_bHalfY_overwrite_10, "fld_ws_bHalfY_overwrite_10");
    addField(fld_a_AdjHalfY_10, "fld_a_AdjHalfY_10");
    addField(fld_a_BaseAmt_10, "fld_a_BaseAmt_10");
    addField(fld_ws_rate_overwrite_10, "fld_ws_rate_overwrite_10");
    addField(fld_a_Rate_10, "fld_a_Rate_10");
    addField(fld_ws_claim_overwrite_10, "fld_ws_claim_overwrite_10");
    addField(fld_a_Claim_10, "fld_a_Claim_10");
    addField(fld_a_End_10, "fld_a_End_10");
    addField(fld_a_AdditionAIIP_11, "fld_a_AdditionAIIP_11");
    addField(fld_a_UCCAfterDiep_11, "fld_a_UCCAfterDiep_11");
    addField(fld_a_DispReduceAIIP_11, "fld_a_DispReduceAIIP_11");
    addField(fld_a_AdjAIIP_11, "fld_a_AdjAIIP_11");
    addField(fld_ws_bHalfY_overwrite_11, "fld_ws_bHalfY_overwrite_11");
    addField(fld_a_AdjHalfY_11, "fld_a_AdjHalfY_11");
    addField(fld_a_BaseAmt_11, "fld_a_BaseAmt_11");
    addField(fld_ws_rate_overwrite_11, "fld_ws_rate_overwrite_11");
    addField(fld_a_Rate_11, "fld_a_Rate_11");
    addField(fld_ws_claim_overwrite_11, "fld_ws_claim_overwrite_11");
    addField(fld_a_Claim_11, "fld_a_Claim_11");
    addField(fld_a_End_11, "fld_a_End_11");
    addField(fld_a_AdditionAIIP_12, "fld_a_AdditionAIIP_12");
    addField(fld_a_UCCAfterDiep_12, "fld_a_UCCAfterDiep_12");
    addField(fld_a_DispReduceAIIP_12, "fld_a_DispReduceAIIP_12");
    addField(fld_a_AdjAIIP_12, "fld_a_AdjAIIP_12");
    addField(fld_ws_bHalfY_overwrite_12, "fld_ws_bHalfY_overwrite_12");
    addField(fld_a_AdjHalfY_12, "fld_a_AdjHalfY_12");
    addField(fld_a_BaseAmt_12, "fld_a_BaseAmt_12");
    addField(fld_ws_rate_overwrite_12, "fld_ws_rate_overwrite_12");
    addField(fld_a_Rate_12, "fld_a_Rate_12");
    addField(fld_ws_claim_overwrite_12, "fld_ws_claim_overwrite_12");
    addField(fld_a_Claim_12, "fld_a_Claim_12");
    addField(fld_a_End_12, "fld_a_End_12");
    addField(fld_a_AdditionAIIP_13, "fld_a_AdditionAIIP_13");
    addField(fld_a_UCCAfterDiep_13, "fld_a_UCCAfterDiep_13");
    addField(fld_a_DispReduceAIIP_13, "fld_a_DispReduceAIIP_13");
    addField(fld_a_AdjAIIP_13, "fld_a_AdjAIIP_13");
    addField(fld_ws_bHalfY_overwrite_13, "fld_ws_bHalfY_overwrite_13");
    addField(fld_a_AdjHalfY_13, "fld_a_AdjHalfY_13");
    addField(fld_a_BaseAmt_13, "fld_a_BaseAmt_13");
    addField(fld_ws_rate_overwrite_13, "fld_ws_rate_overwrite_13");
    addField(fld_a_Rate_13, "fld_a_Rate_13");
    addField(fld_ws_claim_overwrite_13, "fld_ws_claim_overwrite_13");
    addField(fld_a_Claim_13, "fld_a_Claim_13");
    addField(fld_a_End_13, "fld_a_End_13");
    addField(fld_a_AdditionAIIP_14, "fld_a_AdditionAIIP_14");
    addField(fld_a_UCCAfterDiep_14, "fld_a_UCCAfterDiep_14");
    addField(fld_a_DispReduceAIIP_14, "fld_a_DispReduceAIIP_14");
    addField(fld_a_AdjAIIP_14, "fld_a_AdjAIIP_14");
    addField(fld_ws_bHalfY_overwrite_14, "fld_ws_bHalfY_overwrite_14");
    addField(fld_a_AdjHalfY_14, "fld_a_AdjHalfY_14");
    addField(fld_a_BaseAmt_14, "fld_a_BaseAmt_14");
    addField(fld_ws_rate_overwrite_14, "fld_ws_rate_overwrite_14");
    addField(fld_a_Rate_14, "fld_a_Rate_14");
    addField(fld_ws_claim_overwrite_14, "fld_ws_claim_overwrite_14");
    addField(fld_a_Claim_14, "fld_a_Claim_14");
    addField(fld_a_End_14, "fld_a_End_14");
    addField(fld_a_AdditionAIIP_15, "fld_a_AdditionAIIP_15");
    addField(fld_a_UCCAfterDiep_15, "fld_a_UCCAfterDiep_15");
    addField(fld_a_DispReduceAIIP_15, "fld_a_DispReduceAIIP_15");
    addField(fld_a_AdjAIIP_15, "fld_a_AdjAIIP_15");
    addField(fld_ws_bHalfY_overwrite_15, "fld_ws_bHalfY_overwrite_15");
    addField(fld_a_AdjHalfY_15, "fld_a_AdjHalfY_15");
    addField(fld_a_BaseAmt_15, "fld_a_BaseAmt_15");
    addField(fld_ws_rate_overwrite_15, "fld_ws_rate_overwrite_15");
    addField(fld_a_Rate_15, "fld_a_Rate_15");
    addField(fld_ws_claim_overwrite_15, "fld_ws_claim_overwrite_15");
    addField(fld_a_Claim_15, "fld_a_Claim_15");
    addField(fld_a_End_15, "fld_a_End_15");
    addField(fld_a_AdditionAIIP_16, "fld_a_AdditionAIIP_16");
    addField(fld_a_UCCAfterDiep_16, "fld_a_UCCAfterDiep_16");
    addField(fld_a_DispReduceAIIP_16, "fld_a_DispReduceAIIP_16");
    addField(fld_a_AdjAIIP_16, "fld_a_AdjAIIP_16");
    addField(fld_ws_bHalfY_overwrite_16, "fld_ws_bHalfY_overwrite_16");
    addField(fld_a_AdjHalfY_16, "fld_a_AdjHalfY_16");
    addField(fld_a_BaseAmt_16, "fld_a_BaseAmt_16");
    addField(fld_ws_rate_overwrite_16, "fld_ws_rate_overwrite_16");
    addField(fld_a_Rate_16, "fld_a_Rate_16");
    addField(fld_ws_claim_overwrite_16, "fld_ws_claim_overwrite_16");
    addField(fld_a_Claim_16, "fld_a_Claim_16");
    addField(fld_a_End_16, "fld_a_End_16");
    addField(fld_a_AdditionAIIP_17, "fld_a_AdditionAIIP_17");
    addField(fld_a_UCCAfterDiep_17, "fld_a_UCCAfterDiep_17");
    addField(fld_a_DispReduceAIIP_17, "fld_a_DispReduceAIIP_17");
    addField(fld_a_AdjAIIP_17, "fld_a_AdjAIIP_17");
    addField(fld_ws_bHalfY_overwrite_17, "fld_ws_bHalfY_overwrite_17");
    addField(fld_a_AdjHalfY_17, "fld_a_AdjHalfY_17");
    addField(fld_a_BaseAmt_17, "fld_a_BaseAmt_17");
    addField(fld_ws_rate_overwrite_17, "fld_ws_rate_overwrite_17");
    addField(fld_a_Rate_17, "fld_a_Rate_17");
    addField(fld_ws_claim_overwrite_17, "fld_ws_claim_overwrite_17");
    addField(fld_a_Claim_17, "fld_a_Claim_17");
    addField(fld_a_End_17, "fld_a_End_17");
    addField(fld_a_AdditionAIIP_18, "fld_a_AdditionAIIP_18");
    addField(fld_a_UCCAfterDiep_18, "fld_a_UCCAfterDiep_18");
    addField(fld_a_DispReduceAIIP_18, "fld_a_DispReduceAIIP_18");
    addField(fld_a_AdjAIIP_18, "fld_a_AdjAIIP_18");
    addField(fld_ws_bHalfY_overwrite_18, "fld_ws_bHalfY_overwrite_18");
    addField(fld_a_AdjHalfY_18, "fld_a_AdjHalfY_18");
    addField(fld_a_BaseAmt_18, "fld_a_BaseAmt_18");
    addField(fld_ws_rate_overwrite_18, "fld_ws_rate_overwrite_18");
    addField(fld_a_Rate_18, "fld_a_Rate_18");
    addField(fld_ws_claim_overwrite_18, "fld_ws_claim_overwrite_18");
    addField(fld_a_Claim_18, "fld_a_Claim_18");
    addField(fld_a_End_18, "fld_a_End_18");
    addField(fld_extra_cca, "fld_extra_cca");
    addField(fld_extra_cca_count, "fld_extra_cca_count");
    addField(fld_cca_usehome, "fld_cca_usehome");
    addField(fld_a_cca, "fld_a_cca");
    addField(fld_a_cca_forprint, "fld_a_cca_forprint");
    addField(fld_b_1_1, "fld_b_1_1");
    addField(fld_b_2_1, "fld_b_2_1");
    addField(fld_b_3_1, "fld_b_3_1");
    addField(fld_b_4_1, "fld_b_4_1");
    addField(fld_b_5_1, "fld_b_5_1");
    addField(fld_b_1_2, "fld_b_1_2");
    addField(fld_b_2_2, "fld_b_2_2");
    addField(fld_b_3_2, "fld_b_3_2");
    addField(fld_b_4_2, "fld_b_4_2");
    addField(fld_b_5_2, "fld_b_5_2");
    addField(fld_b_1_3, "fld_b_1_3");
    addField(fld_b_2_3, "fld_b_2_3");
    addField(fld_b_3_3, "fld_b_3_3");
    addField(fld_b_4_3, "fld_b_4_3");
    addField(fld_b_5_3, "fld_b_5_3");
    addField(fld_b_1_4, "fld_b_1_4");
    addField(fld_b_2_4, "fld_b_2_4");
    addField(fld_b_3_4, "fld_b_3_4");
    addField(fld_b_4_4, "fld_b_4_4");
    addField(fld_b_5_4, "fld_b_5_4");
    addField(fld_b_1_5, "fld_b_1_5");
    addField(fld_b_2_5, "fld_b_2_5");
    addField(fld_b_3_5, "fld_b_3_5");
    addField(fld_b_4_5, "fld_b_4_5");
    addField(fld_b_5_5, "fld_b_5_5");
    addField(fld_b_1_6, "fld_b_1_6");
    addField(fld_b_2_6, "fld_b_2_6");
    addField(fld_b_3_6, "fld_b_3_6");
    addField(fld_b_4_6, "fld_b_4_6");
    addField(fld_b_5_6, "fld_b_5_6");
    addField(fld_b_1_7, "fld_b_1_7");
    addField(fld_b_2_7, "fld_b_2_7");
    addField(fld_b_3_7, "fld_b_3_7");
    addField(fld_b_4_7, "fld_b_4_7");
    addField(fld_b_5_7, "fld_b_5_7");
    addField(fld_b_1_8, "fld_b_1_8");
    addField(fld_b_2_8, "fld_b_2_8");
    addField(fld_b_3_8, "fld_b_3_8");
    addField(fld_b_4_8, "fld_b_4_8");
    addField(fld_b_5_8, "fld_b_5_8");
    addField(fld_9925, "fld_9925");
    addField(fld_9925_forprint, "fld_9925_forprint");
    addField(fld_c_1_1, "fld_c_1_1");
    addField(fld_c_2_1, "fld_c_2_1");
    addField(fld_c_3_1, "fld_c_3_1");
    addField(fld_c_4_1, "fld_c_4_1");
    addField(fld_c_5_1, "fld_c_5_1");
    addField(fld_c_1_2, "fld_c_1_2");
    addField(fld_c_2_2, "fld_c_2_2");
    addField(fld_c_3_2, "fld_c_3_2");
    addField(fld_c_4_2, "fld_c_4_2");
    addField(fld_c_5_2, "fld_c_5_2");
    addField(fld_c_1_3, "fld_c_1_3");
    addField(fld_c_2_3, "fld_c_2_3");
    addField(fld_c_3_3, "fld_c_3_3");
    addField(fld_c_4_3, "fld_c_4_3");
    addField(fld_c_5_3, "fld_c_5_3");
    addField(fld_c_1_4, "fld_c_1_4");
    addField(fld_c_2_4, "fld_c_2_4");
    addField(fld_c_3_4, "fld_c_3_4");
    addField(fld_c_4_4, "fld_c_4_4");
    addField(fld_c_5_4, "fld_c_5_4");
    addField(fld_c_1_5, "fld_c_1_5");
    addField(fld_c_2_5, "fld_c_2_5");
    addField(fld_c_3_5, "fld_c_3_5");
    addField(fld_c_4_5, "fld_c_4_5");
    addField(fld_c_5_5, "fld_c_5_5");
    addField(fld_c_1_6, "fld_c_1_6");
    addField(fld_c_2_6, "fld_c_2_6");
    addField(fld_c_3_6, "fld_c_3_6");
    addField(fld_c_4_6, "fld_c_4_6");
    addField(fld_c_5_6, "fld_c_5_6");
    addField(fld_c_1_7, "fld_c_1_7");
    addField(fld_c_2_7, "fld_c_2_7");
    addField(fld_c_3_7, "fld_c_3_7");
    addField(fld_c_4_7, "fld_c_4_7");
    addField(fld_c_5_7, "fld_c_5_7");
    addField(fld_c_1_8, "fld_c_1_8");
    addField(fld_c_2_8, "fld_c_2_8");
    addField(fld_c_3_8, "fld_c_3_8");
    addField(fld_c_4_8, "fld_c_4_8");
    addField(fld_c_5_8, "fld_c_5_8");
    addField(fld_9927, "fld_9927");
    addField(fld_9927_forprint, "fld_9927_forprint");
    addField(fld_d_1_1, "fld_d_1_1");
    addField(fld_d_2_1, "fld_d_2_1");
    addField(fld_d_3_1, "fld_d_3_1");
    addField(fld_d_4_1, "fld_d_4_1");
    addField(fld_d_5_1, "fld_d_5_1");
    addField(fld_d_1_2, "fld_d_1_2");
    addField(fld_d_2_2, "fld_d_2_2");
    addField(fld_d_3_2, "fld_d_3_2");
    addField(fld_d_4_2, "fld_d_4_2");
    addField(fld_d_5_2, "fld_d_5_2");
    addField(fld_d_1_3, "fld_d_1_3");
    addField(fld_d_2_3, "fld_d_2_3");
    addField(fld_d_3_3, "fld_d_3_3");
    addField(fld_d_4_3, "fld_d_4_3");
    addField(fld_d_5_3, "fld_d_5_3");
    addField(fld_d_1_4, "fld_d_1_4");
    addField(fld_d_2_4, "fld_d_2_4");
    addField(fld_d_3_4, "fld_d_3_4");
    addField(fld_d_4_4, "fld_d_4_4");
    addField(fld_d_5_4, "fld_d_5_4");
    addField(fld_d_1_5, "fld_d_1_5");
    addField(fld_d_2_5, "fld_d_2_5");
    addField(fld_d_3_5, "fld_d_3_5");
    addField(fld_d_4_5, "fld_d_4_5");
    addField(fld_d_5_5, "fld_d_5_5");
    addField(fld_d_1_6, "fld_d_1_6");
    addField(fld_d_2_6, "fld_d_2_6");
    addField(fld_d_3_6, "fld_d_3_6");
    addField(fld_d_4_6, "fld_d_4_6");
    addField(fld_d_5_6, "fld_d_5_6");
    addField(fld_d_1_7, "fld_d_1_7");
    addField(fld_d_2_7, "fld_d_2_7");
    addField(fld_d_3_7, "fld_d_3_7");
    addField(fld_d_4_7, "fld_d_4_7");
    addField(fld_d_5_7, "fld_d_5_7");
    addField(fld_d_1_8, "fld_d_1_8");
    addField(fld_d_2_8, "fld_d_2_8");
    addField(fld_d_3_8, "fld_d_3_8");
    addField(fld_d_4_8, "fld_d_4_8");
    addField(fld_d_5_8, "fld_d_5_8");
    addField(fld_9926, "fld_9926");
    addField(fld_9926_forprint, "fld_9926_forprint");
    addField(fld_e_1_1, "fld_e_1_1");
    addField(fld_e_2_1, "fld_e_2_1");
    addField(fld_e_3_1, "fld_e_3_1");
    addField(fld_e_4_1, "fld_e_4_1");
    addField(fld_e_5_1, "fld_e_5_1");
    addField(fld_e_1_2, "fld_e_1_2");
    addField(fld_e_2_2, "fld_e_2_2");
    addField(fld_e_3_2, "fld_e_3_2");
    addField(fld_e_4_2, "fld_e_4_2");
    addField(fld_e_5_2, "fld_e_5_2");
    addField(fld_e_1_3, "fld_e_1_3");
    addField(fld_e_2_3, "fld_e_2_3");
    addField(fld_e_3_3, "fld_e_3_3");
    addField(fld_e_4_3, "fld_e_4_3");
    addField(fld_e_5_3, "fld_e_5_3");
    addField(fld_e_1_4, "fld_e_1_4");
    addField(fld_e_2_4, "fld_e_2_4");
    addField(fld_e_3_4, "fld_e_3_4");
    addField(fld_e_4_4, "fld_e_4_4");
    addField(fld_e_5_4, "fld_e_5_4");
    addField(fld_e_1_5, "fld_e_1_5");
    addField(fld_e_2_5, "fld_e_2_5");
    addField(fld_e_3_5, "fld_e_3_5");
    addField(fld_e_4_5, "fld_e_4_5");
    addField(fld_e_5_5, "fld_e_5_5");
    addField(fld_e_1_6, "fld_e_1_6");
    addField(fld_e_2_6, "fld_e_2_6");
    addField(fld_e_3_6, "fld_e_3_6");
    addField(fld_e_4_6, "fld_e_4_6");
    addField(fld_e_5_6, "fld_e_5_6");
    addField(fld_e_1_7, "fld_e_1_7");
    addField(fld_e_2_7, "fld_e_2_7");
    addField(fld_e_3_7, "fld_e_3_7");
    addField(fld_e_4_7, "fld_e_4_7");
    addField(fld_e_5_7, "fld_e_5_7");
    addField(fld_e_1_8, "fld_e_1_8");
    addField(fld_e_2_8, "fld_e_2_8");
    addField(fld_e_3_8, "fld_e_3_8");
    addField(fld_e_4_8, "fld_e_4_8");
    addField(fld_e_5_8, "fld_e_5_8");
    addField(fld_9928, "fld_9928");
    addField(fld_9928_forprint, "fld_9928_forprint");
    addField(fld_9923, "fld_9923");
    addField(fld_9924, "fld_9924");
    addField(fld_ws_printMoreCCA, "fld_ws_printMoreCCA");
    addField(fld_elect_105, "fld_elect_105");
    addField(fld_epop_name_1, "fld_epop_name_1");
    addField(fld_epop_id_1, "fld_epop_id_1");
    addField(fld_epop_pcnt_1, "fld_epop_pcnt_1");
    addField(fld_epop_name_2, "fld_epop_name_2");
    addField(fld_epop_id_2, "fld_epop_id_2");
    addField(fld_epop_pcnt_2, "fld_epop_pcnt_2");
    addField(fld_epop_name_3, "fld_epop_name_3");
    addField(fld_epop_id_3, "fld_epop_id_3");
    addField(fld_epop_pcnt_3, "fld_epop_pcnt_3");
    addField(fld_epop_name_4, "fld_epop_name_4");
    addField(fld_epop_id_4, "fld_epop_id_4");
    addField(fld_epop_pcnt_4, "fld_epop_pcnt_4");
    addField(fld_epop_name_5, "fld_epop_name_5");
    addField(fld_epop_id_5, "fld_epop_id_5");
    addField(fld_epop_pcnt_5, "fld_epop_pcnt_5");
    addField(fld_epop_name_6, "fld_epop_name_6");
    addField(fld_epop_id_6, "fld_epop_id_6");
    addField(fld_epop_pcnt_6, "fld_epop_pcnt_6");
    addField(fld_epop_name_7, "fld_epop_name_7");
    addField(fld_epop_id_7, "fld_epop_id_7");
    addField(fld_epop_pcnt_7, "fld_epop_pcnt_7");
    addField(fld_epop_name_8, "fld_epop_name_8");
    addField(fld_epop_id_8, "fld_epop_id_8");
    addField(fld_epop_pcnt_8, "fld_epop_pcnt_8");
    addField(fld_epop_pcnt_total, "fld_epop_pcnt_total");
    addField(fld_epop_limit, "fld_epop_limit");
    addField(fld_chartA_1_1, "fld_chartA_1_1");
    addField(fld_chartA_2_1, "fld_chartA_2_1");
    addField(fld_chartA_3_1, "fld_chartA_3_1");
    addField(fld_chartA_4_1, "fld_chartA_4_1");
    addField(fld_chartA_5_1, "fld_chartA_5_1");
    addField(fld_chartA_6_1, "fld_chartA_6_1");
    addField(fld_chartA_7_1, "fld_chartA_7_1");
    addField(fld_chartA_8_1, "fld_chartA_8_1");
    addField(fld_chartA_eCar_1, "fld_chartA_eCar_1");
    addField(fld_chartA_9_1, "fld_chartA_9_1");
    addField(fld_chartA_9_desc_1, "fld_chartA_9_desc_1");
    addField(fld_chartA_10_1, "fld_chartA_10_1");
    addField(fld_chartA_10_desc_1, "fld_chartA_10_desc_1");
    addField(fld_chartA_TotalExp_1, "fld_chartA_TotalExp_1");
    addField(fld_chartA_BusiPart_1, "fld_chartA_BusiPart_1");
    addField(fld_chartA_13_1, "fld_chartA_13_1");
    addField(fld_chartA_14_1, "fld_chartA_14_1");
    addField(fld_chartA_AllowExp_1, "fld_chartA_AllowExp_1");
    addField(fld_chartB_a_1, "fld_chartB_a_1");
    addField(fld_chartB_b_1, "fld_chartB_b_1");
    addField(fld_chartB_b_a_1, "fld_chartB_b_a_1");
    addField(fld_chartB_b_b_1, "fld_chartB_b_b_1");
    addField(fld_chartB_c_1, "fld_chartB_c_1");
    addField(fld_ws_chartC_baseamt5_1, "fld_ws_chartC_baseamt5_1");
    addField(fld_ws_chartC_baseamt6_1, "fld_ws_chartC_baseamt6_1");
    addField(fld_ws_chartC_baseamt7_1, "fld_ws_chartC_baseamt7_1");
    addField(fld_chartC_1_1, "fld_chartC_1_1");
    addField(fld_chartC_2_1, "fld_chartC_2_1");
    addField(fld_chartC_3_1, "fld_chartC_3_1");
    addField(fld_chartC_4_1, "fld_chartC_4_1");
    addField(fld_GSTPSTHSTpercent_1, "fld_GSTPSTHSTpercent_1");
    addField(fld_chartC_5_a_1, "fld_chartC_5_a_1");
    addField(fld_chartC_5_1, "fld_chartC_5_1");
    addField(fld_chartC_6_a_1, "fld_chartC_6_a_1");
    addField(fld_chartC_6_b_1, "fld_chartC_6_b_1");
    addField(fld_chartC_6_1, "fld_chartC_6_1");
    addField(fld_chartC_7_1, "fld_chartC_7_1");
    addField(fld_chartC_8_1, "fld_chartC_8_1");
    addField(fld_chartA_1_2, "fld_chartA_1_2");
    addField(fld_chartA_2_2, "fld_chartA_2_2");
    addField(fld_chartA_3_2, "fld_chartA_3_2");
    addField(fld_chartA_4_2, "fld_chartA_4_2");
    addField(fld_chartA_5_2, "fld_chartA_5_2");
    addField(fld_chartA_6_2, "fld_chartA_6_2");
    addField(fld_chartA_7_2, "fld_chartA_7_2");
    addField(fld_chartA_8_2, "fld_chartA_8_2");
    addField(fld_chartA_eCar_2, "fld_chartA_eCar_2");
    addField(fld_chartA_9_2, "fld_chartA_9_2");
    addField(fld_chartA_9_desc_2, "fld_chartA_9_desc_2");
    addField(fld_chartA_10_2, "fld_chartA_10_2");
    addField(fld_chartA_10_desc_2, "fld_chartA_10_desc_2");
    addField(fld_chartA_TotalExp_2, "fld_chartA_TotalExp_2");
    addField(fld_chartA_BusiPart_2, "fld_chartA_BusiPart_2");
    addField(fld_chartA_13_2, "fld_chartA_13_2");
    addField(fld_chartA_14_2, "fld_chartA_14_2");
    addField(fld_chartA_AllowExp_2, "fld_chartA_AllowExp_2");
    addField(fld_chartB_a_2, "fld_chartB_a_2");
    addField(fld_chartB_b_2, "fld_chartB_b_2");
    addField(fld_chartB_b_a_2, "fld_chartB_b_a_2");
    addField(fld_chartB_b_b_2, "fld_chartB_b_b_2");
    addField(fld_chartB_c_2, "fld_chartB_c_2");
    addField(fld_ws_chartC_baseamt5_2, "fld_ws_chartC_baseamt5_2");
    addField(fld_ws_chartC_baseamt6_2, "fld_ws_chartC_baseamt6_2");
    addField(fld_ws_chartC_baseamt7_2, "fld_ws_chartC_baseamt7_2");
    addField(fld_chartC_1_2, "fld_chartC_1_2");
    addField(fld_chartC_2_2, "fld_chartC_2_2");
    addField(fld_chartC_3_2, "fld_chartC_3_2");
    addField(fld_chartC_4_2, "fld_chartC_4_2");
    addField(fld_GSTPSTHSTpercent_2, "fld_GSTPSTHSTpercent_2");
    addField(fld_chartC_5_a_2, "fld_chartC_5_a_2");
    addField(fld_chartC_5_2, "fld_chartC_5_2");
    addField(fld_chartC_6_a_2, "fld_chartC_6_a_2");
    addField(fld_chartC_6_b_2, "fld_chartC_6_b_2");
    addField(fld_chartC_6_2, "fld_chartC_6_2");
    addField(fld_chartC_7_2, "fld_chartC_7_2");
    addField(fld_chartC_8_2, "fld_chartC_8_2");
    addField(fld_chartA_1_3, "fld_chartA_1_3");
    addField(fld_chartA_2_3, "fld_chartA_2_3");
    addField(fld_chartA_3_3, "fld_chartA_3_3");
    addField(fld_chartA_4_3, "fld_chartA_4_3");
    addField(fld_chartA_5_3, "fld_chartA_5_3");
    addField(fld_chartA_6_3, "fld_chartA_6_3");
    addField(fld_chartA_7_3, "fld_chartA_7_3");
    addField(fld_chartA_8_3, "fld_chartA_8_3");
    addField(fld_chartA_eCar_3, "fld_chartA_eCar_3");
    addField(fld_chartA_9_3, "fld_chartA_9_3");
    addField(fld_chartA_9_desc_3, "fld_chartA_9_desc_3");
    addField(fld_chartA_10_3, "fld_chartA_10_3");
    addField(fld_chartA_10_desc_3, "fld_chartA_10_desc_3");
    addField(fld_chartA_TotalExp_3, "fld_chartA_TotalExp_3");
    addField(fld_chartA_BusiPart_3, "fld_chartA_BusiPart_3");
    addField(fld_chartA_13_3, "fld_chartA_13_3");
    addField(fld_chartA_14_3, "fld_chartA_14_3");
    addField(fld_chartA_AllowExp_3, "fld_chartA_AllowExp_3");
    addField(fld_chartB_a_3, "fld_chartB_a_3");
    addField(fld_chartB_b_3, "fld_chartB_b_3");
    addField(fld_chartB_b_a_3, "fld_chartB_b_a_3");
    addField(fld_chartB_b_b_3, "fld_chartB_b_b_3");
    addField(fld_chartB_c_3, "fld_chartB_c_3");
    addField(fld_ws_chartC_baseamt5_3, "fld_ws_chartC_baseamt5_3");
    addField(fld_ws_chartC_baseamt6_3, "fld_ws_chartC_baseamt6_3");
    addField(fld_ws_chartC_baseamt7_3, "fld_ws_chartC_baseamt7_3");
    addField(fld_chartC_1_3, "fld_chartC_1_3");
    addField(fld_chartC_2_3, "fld_chartC_2_3");
    addField(fld_chartC_3_3, "fld_chartC_3_3");
    addField(fld_chartC_4_3, "fld_chartC_4_3");
    addField(fld_GSTPSTHSTpercent_3, "fld_GSTPSTHSTpercent_3");
    addField(fld_chartC_5_a_3, "fld_chartC_5_a_3");
    addField(fld_chartC_5_3, "fld_chartC_5_3");
    addField(fld_chartC_6_a_3, "fld_chartC_6_a_3");
    addField(fld_chartC_6_b_3, "fld_chartC_6_b_3");
    addField(fld_chartC_6_3, "fld_chartC_6_3");
    addField(fld_chartC_7_3, "fld_chartC_7_3");
    addField(fld_chartC_8_3, "fld_chartC_8_3");
    addField(fld_bT1139, "fld_bT1139");
    addField(fld_ws_iPart1, "fld_ws_iPart1");
    addField(fld_t1139_name, "fld_t1139_name");
    addField(fld_t1139_sin, "fld_t1139_sin");
    addField(fld_t1139_businame, "fld_t1139_businame");
    addField(fld_t1139_bn, "fld_t1139_bn");
    addField(fld_1_a, "fld_1_a");
    addField(fld_2A, "fld_2A");
    addField(fld_2B, "fld_2B");
    addField(fld_2C, "fld_2C");
    addField(fld_2D, "fld_2D");
    addField(fld_2E, "fld_2E");
    addField(fld_2F, "fld_2F");
    addField(fld_2G, "fld_2G");
    addField(fld_AmtB, "fld_AmtB");
    addField(fld_Amt2H, "fld_Amt2H");
    addField(fld_Amt2I, "fld_Amt2I");
    addField(fld_Amt2J, "fld_Amt2J");
    addField(fld_Amt2K, "fld_Amt2K");
    addField(fld_Amt2L, "fld_Amt2L");
    addField(fld_Amt2M, "fld_Amt2M");
    addField(fld_Amt2N, "fld_Amt2N");
    addField(fld_Amt2O, "fld_Amt2O");
    addField(fld_AmtC, "fld_AmtC");
    addField(fld_Part3_A, "fld_Part3_A");
    addField(fld_Amt3A, "fld_Amt3A");
    addField(fld_Amt3B, "fld_Amt3B");
    addField(fld_Amt3C, "fld_Amt3C");
    addField(fld_Amt3D, "fld_Amt3D");
    addField(fld_Amt3E, "fld_Amt3E");
    addField(fld_Amt3F, "fld_Amt3F");
    addField(fld_Amt3G, "fld_Amt3G");
    addField(fld_Amt3H, "fld_Amt3H");
    addField(fld_AddBusiIncome, "fld_AddBusiIncome");
    addField(fld_Part4_E, "fld_Part4_E");
    addField(fld_Part4_F, "fld_Part4_F");
    addField(fld_Part4_G, "fld_Part4_G");
    addField(fld_5_g, "fld_5_g");
    addField(fld_5_h, "fld_5_h");
    addField(fld_5_i, "fld_5_i");
    addField(fld_5_j, "fld_5_j");
    addField(fld_5_k, "fld_5_k");

    addFieldOldName("fld_a_UCC1_1", "fld_a_2_1");
    addFieldOldName("fld_a_Add_1", "fld_a_3_1");
    addFieldOldName("fld_a_End_1", "fld_a_10_1");
    addFieldOldName("fld_a_Rate_1", "fld_a_8_1");
    addFieldOldName("fld_a_UCC1_2", "fld_a_2_2");
    addFieldOldName("fld_a_Add_2", "fld_a_3_2");
    addFieldOldName("fld_a_End_2", "fld_a_10_2");
    addFieldOldName("fld_a_Rate_2", "fld_a_8_2");
    addFieldOldName("fld_a_UCC1_3", "fld_a_2_3");
    addFieldOldName("fld_a_Add_3", "fld_a_3_3");
    addFieldOldName("fld_a_End_3", "fld_a_10_3");
    addFieldOldName("fld_a_Rate_3", "fld_a_8_3");
    addFieldOldName("fld_a_UCC1_4", "fld_a_2_4");
    addFieldOldName("fld_a_Add_4", "fld_a_3_4");
    addFieldOldName("fld_a_End_4", "fld_a_10_4");
    addFieldOldName("fld_a_Rate_4", "fld_a_8_4");
    addFieldOldName("fld_a_UCC1_5", "fld_a_2_5");
    addFieldOldName("fld_a_Add_5", "fld_a_3_5");
    addFieldOldName("fld_a_End_5", "fld_a_10_5");
    addFieldOldName("fld_a_Rate_5", "fld_a_8_5");
    addFieldOldName("fld_a_UCC1_6", "fld_a_2_6");
    addFieldOldName("fld_a_Add_6", "fld_a_3_6");
    addFieldOldName("fld_a_End_6", "fld_a_10_6");
    addFieldOldName("fld_a_Rate_6", "fld_a_8_6");
    addFieldOldName("fld_a_UCC1_7", "fld_a_2_7");
    addFieldOldName("fld_a_Add_7", "fld_a_3_7");
    addFieldOldName("fld_a_End_7", "fld_a_10_7");
    addFieldOldName("fld_a_Rate_7", "fld_a_8_7");
    addFieldOldName("fld_a_UCC1_8", "fld_a_2_8");
    addFieldOldName("fld_a_Add_8", "fld_a_3_8");
    addFieldOldName("fld_a_End_8", "fld_a_10_8");
    addFieldOldName("fld_a_Rate_8", "fld_a_8_8");
    addFieldOldName("fld_a_UCC1_9", "fld_a_2_9");
    addFieldOldName("fld_a_Add_9", "fld_a_3_9");
    addFieldOldName("fld_a_End_9", "fld_a_10_9");
    addFieldOldName("fld_a_Rate_9", "fld_a_8_9");
    addFieldOldName("fld_a_UCC1_10", "fld_a_2_10");
    addFieldOldName("fld_a_Add_10", "fld_a_3_10");
    addFieldOldName("fld_a_End_10", "fld_a_10_10");
    addFieldOldName("fld_a_Rate_10", "fld_a_8_10");
    addFieldOldName("fld_a_UCC1_11", "fld_a_2_11");
    addFieldOldName("fld_a_Add_11", "fld_a_3_11");
    addFieldOldName("fld_a_End_11", "fld_a_10_11");
    addFieldOldName("fld_a_Rate_11", "fld_a_8_11");
    addFieldOldName("fld_a_UCC1_12", "fld_a_2_12");
    addFieldOldName("fld_a_Add_12", "fld_a_3_12");
    addFieldOldName("fld_a_End_12", "fld_a_10_12");
    addFieldOldName("fld_a_Rate_12", "fld_a_8_12");
    addFieldOldName("fld_a_UCC1_13", "fld_a_2_13");
    addFieldOldName("fld_a_Add_13", "fld_a_3_13");
    addFieldOldName("fld_a_End_13", "fld_a_10_13");
    addFieldOldName("fld_a_Rate_13", "fld_a_8_13");
    addFieldOldName("fld_a_UCC1_14", "fld_a_2_14");
    addFieldOldName("fld_a_Add_14", "fld_a_3_14");
    addFieldOldName("fld_a_End_14", "fld_a_10_14");
    addFieldOldName("fld_a_Rate_14", "fld_a_8_14");
    addFieldOldName("fld_a_UCC1_15", "fld_a_2_15");
    addFieldOldName("fld_a_Add_15", "fld_a_3_15");
    addFieldOldName("fld_a_End_15", "fld_a_10_15");
    addFieldOldName("fld_a_Rate_15", "fld_a_8_15");
    addFieldOldName("fld_a_UCC1_16", "fld_a_2_16");
    addFieldOldName("fld_a_Add_16", "fld_a_3_16");
    addFieldOldName("fld_a_End_16", "fld_a_10_16");
    addFieldOldName("fld_a_Rate_16", "fld_a_8_16");
    addFieldOldName("fld_a_UCC1_17", "fld_a_2_17");
    addFieldOldName("fld_a_Add_17", "fld_a_3_17");
    addFieldOldName("fld_a_End_17", "fld_a_10_17");
    addFieldOldName("fld_a_Rate_17", "fld_a_8_17");
    addFieldOldName("fld_a_UCC1_18", "fld_a_2_18");
    addFieldOldName("fld_a_Add_18", "fld_a_3_18");
    addFieldOldName("fld_a_End_18", "fld_a_10_18");
    addFieldOldName("fld_a_Rate_18", "fld_a_8_18");
    addFieldOldName("fld_chartA_1_1", "fld_chartA_1");
    addFieldOldName("fld_chartA_2_1", "fld_chartA_2");
    addFieldOldName("fld_chartA_3_1", "fld_chartA_3");
    addFieldOldName("fld_chartA_4_1", "fld_chartA_4");
    addFieldOldName("fld_chartA_5_1", "fld_chartA_5");
    addFieldOldName("fld_chartA_6_1", "fld_chartA_6");
    addFieldOldName("fld_chartA_7_1", "fld_chartA_7");
    addFieldOldName("fld_chartA_8_1", "fld_chartA_8");
    addFieldOldName("fld_chartA_9_1", "fld_chartA_9");
    addFieldOldName("fld_chartA_10_1", "fld_chartA_10");
    addFieldOldName("fld_chartA_13_1", "fld_chartA_13");
    addFieldOldName("fld_chartA_14_1", "fld_chartA_14");
}

const TaxData_T2125_New::AreaARow TaxData_T2125_New::kAreaA[kAreaARows] = {
    {&TaxData_T2125_New::fld_a_1_1, &TaxData_T2125_New::fld_a_UCC1_1, &TaxData_T2125_New::fld_a_Add_1, &TaxData_T2125_New::fld_a_AddDiep_1, &TaxData_T2125_New::fld_a_Disp_1, &TaxData_T2125_New::fld_a_DispDiep_1, &TaxData_T2125_New::fld_a_UCC2_1, &TaxData_T2125_New::fld_a_UCCDiep_1, &TaxData_T2125_New::fld_a_ImmExpDiep_1, &TaxData_T2125_New::fld_a_AddAfterImmExpDiep_1, &TaxData_T2125_New::fld_a_AdditionAIIP_1, &TaxData_T2125_New::fld_a_UCCAfterDiep_1, &TaxData_T2125_New::fld_a_DispReduceAIIP_1, &TaxData_T2125_New::fld_a_AdjAIIP_1, &TaxData_T2125_New::fld_ws_bHalfY_overwrite_1, &TaxData_T2125_New::fld_a_AdjHalfY_1, &TaxData_T2125_New::fld_a_BaseAmt_1, &TaxData_T2125_New::fld_ws_rate_overwrite_1, &TaxData_T2125_New::fld_a_Rate_1, &TaxData_T2125_New::fld_ws_claim_overwrite_1, &TaxData_T2125_New::fld_a_Claim_1, &TaxData_T2125_New::fld_a_End_1},
    {&TaxData_T2125_New::fld_a_1_2, &TaxData_T2125_New::fld_a_UCC1_2, &TaxData_T2125_New::fld_a_Add_2, &TaxData_T2125_New::fld_a_AddDiep_2, &TaxData_T2125_New::fld_a_Disp_2, &TaxData_T2125_New::fld_a_DispDiep_2, &TaxData_T2125_New::fld_a_UCC2_2, &TaxData_T2125_New::fld_a_UCCDiep_2, &TaxData_T2125_New::fld_a_ImmExpDiep_2, &TaxData_T2125_New::fld_a_AddAfterImmExpDiep_2, &TaxData_T2125_New::fld_a_AdditionAIIP_2, &TaxData_T2125_New::fld_a_UCCAfterDiep_2, &TaxData_T2125_New::fld_a_DispReduceAIIP_2, &TaxData_T2125_New::fld_a_AdjAIIP_2, &TaxData_T2125_New::fld_ws_bHalfY_overwrite_2, &TaxData_T2125_New::fld_a_AdjHalfY_2, &TaxData_T2125_New::fld_a_BaseAmt_2, &TaxData_T2125_New::fld_ws_rate_overwrite_2, &TaxData_T2125_New::fld_a_Rate_2, &TaxData_T2125_New::fld_ws_claim_overwrite_2, &TaxData_T2125_New::fld_a_Claim_2, &TaxData_T2125_New::fld_a_End_2},
    {&TaxData_T2125_New::fld_a_1_3, &TaxData_T2125_New::fld_a_UCC1_3, &TaxData_T2125_New::fld_a_Add_3, &TaxData_T2125_New::fld_a_AddDiep_3, &TaxData_T2125_New::fld_a_Disp_3, &TaxData_T2125_New::fld_a_DispDiep_3, &TaxData_T2125_New::fld_a_UCC2_3, &TaxData_T2125_New::fld_a_UCCDiep_3, &TaxData_T2125_New::fld_a_ImmExpDiep_3, &TaxData_T2125_New::fld_a_AddAfterImmExpDiep_3, &TaxData_T2125_New::fld_a_AdditionAIIP_3, &TaxData_T2125_New::fld_a_UCCAfterDiep_3, &TaxData_T2125_New::fld_a_DispReduceAIIP_3, &TaxData_T2125_New::fld_a_AdjAIIP_3, &TaxData_T2125_New::fld_ws_bHalfY_overwrite_3, &TaxData_T2125_New::fld_a_AdjHalfY_3, &TaxData_T2125_New::fld_a_BaseAmt_3, &TaxData_T2125_New::fld_ws_rate_overwrite_3, &TaxData_T2125_New::fld_a_Rate_3, &TaxData_T2125_New::fld_ws_claim_overwrite_3, &TaxData_T2125_New::fld_a_Claim_3, &TaxData_T2125_New::fld_a_End_3},
    {&TaxData_T2125_New::fld_a_1_4, &TaxData_T2125_New::fld_a_UCC1_4, &TaxData_T2125_New::fld_a_Add_4, &TaxData_T2125_New::fld_a_AddDiep_4, &TaxData_T2125_New::fld_a_Disp_4, &TaxData_T2125_New::fld_a_DispDiep_4, &TaxData_T2125_New::fld_a_UCC2_4, &TaxData_T2125_New::fld_a_UCCDiep_4, &TaxData_T2125_New::fld_a_ImmExpDiep_4, &TaxData_T2125_New::fld_a_AddAfterImmExpDiep_4, &TaxData_T2125_New::fld_a_AdditionAIIP_4, &TaxData_T2125_New::fld_a_UCCAfterDiep_4, &TaxData_T2125_New::fld_a_DispReduceAIIP_4, &TaxData_T2125_New::fld_a_AdjAIIP_4, &TaxData_T2125_New::fld_ws_bHalfY_overwrite_4, &TaxData_T2125_New::fld_a_AdjHalfY_4, &TaxData_T2125_New::fld_a_BaseAmt_4, &TaxData_T2125_New::fld_ws_rate_overwrite_4, &TaxData_T2125_New::fld_a_Rate_4, &TaxData_T2125_New::fld_ws_claim_overwrite_4, &TaxData_T2125_New::fld_a_Claim_4, &TaxData_T2125_New::fld_a_End_4},
    {&TaxData_T2125_New::fld_a_1_5, &TaxData_T2125_New::fld_a_UCC1_5, &TaxData_T2125_New::fld_a_Add_5, &TaxData_T2125_New::fld_a_AddDiep_5, &TaxData_T2125_New::fld_a_Disp_5, &TaxData_T2125_New::fld_a_DispDiep_5, &TaxData_T2125_New::fld_a_UCC2_5, &TaxData_T2125_New::fld_a_UCCDiep_5, &TaxData_T2125_New::fld_a_ImmExpDiep_5, &TaxData_T2125_New::fld_a_AddAfterImmExpDiep_5, &TaxData_T2125_New::fld_a_AdditionAIIP_5, &TaxData_T2125_New::fld_a_UCCAfterDiep_5, &TaxData_T2125_New::fld_a_DispReduceAIIP_5, &TaxData_T2125_New::fld_a_AdjAIIP_5, &TaxData_T2125_New::fld_ws_bHalfY_overwrite_5, &TaxData_T2125_New::fld_a_AdjHalfY_5, &TaxData_T2125_New::fld_a_BaseAmt_5, &TaxData_T2125_New::fld_ws_rate_overwrite_5, &TaxData_T2125_New::fld_a_Rate_5, &TaxData_T2125_New::fld_ws_claim_overwrite_5, &TaxData_T2125_New::fld_a_Claim_5, &TaxData_T2125_New::fld_a_End_5},
    {&TaxData_T2125_New::fld_a_1_6, &TaxData_T2125_New::fld_a_UCC1_6, &TaxData_T2125_New::fld_a_Add_6, &TaxData_T2125_New::fld_a_AddDiep_6, &TaxData_T2125_New::fld_a_Disp_6, &TaxData_T2125_New::fld_a_DispDiep_6, &TaxData_T2125_New::fld_a_UCC2_6, &TaxData_T2125_New::fld_a_UCCDiep_6, &TaxData_T2125_New::fld_a_ImmExpDiep_6, &TaxData_T2125_New::fld_a_AddAfterImmExpDiep_6, &TaxData_T2125_New::fld_a_AdditionAIIP_6, &TaxData_T2125_New::fld_a_UCCAfterDiep_6, &TaxData_T2125_New::fld_a_DispReduceAIIP_6, &TaxData_T2125_New::fld_a_AdjAIIP_6, &TaxData_T2125_New::fld_ws_bHalfY_overwrite_6, &TaxData_T2125_New::fld_a_AdjHalfY_6, &TaxData_T2125_New::fld_a_BaseAmt_6, &TaxData_T2125_New::fld_ws_rate_overwrite_6, &TaxData_T2125_New::fld_a_Rate_6, &TaxData_T2125_New::fld_ws_claim_overwrite_6, &TaxData_T2125_New::fld_a_Claim_6, &TaxData_T2125_New::fld_a_End_6},
    {&TaxData_T2125_New::fld_a_1_7, &TaxData_T2125_New::fld_a_UCC1_7, &TaxData_T2125_New::fld_a_Add_7, &TaxData_T2125_New::fld_a_AddDiep_7, &TaxData_T2125_New::fld_a_Disp_7, &TaxData_T2125_New::fld_a_DispDiep_7, &TaxData_T2125_New::fld_a_UCC2_7, &TaxData_T2125_New::fld_a_UCCDiep_7, &TaxData_T2125_New::fld_a_ImmExpDiep_7, &TaxData_T2125_New::fld_a_AddAfterImmExpDiep_7, &TaxData_T2125_New::fld_a_AdditionAIIP_7, &TaxData_T2125_New::fld_a_UCCAfterDiep_7, &TaxData_T2125_New::fld_a_DispReduceAIIP_7, &TaxData_T2125_New::fld_a_AdjAIIP_7, &TaxData_T2125_New::fld_ws_bHalfY_overwrite_7, &TaxData_T2125_New::fld_a_AdjHalfY_7, &TaxData_T2125_New::fld_a_BaseAmt_7, &TaxData_T2125_New::fld_ws_rate_overwrite_7, &TaxData_T2125_New::fld_a_Rate_7, &TaxData_T2125_New::fld_ws_claim_overwrite_7, &TaxData_T2125_New::fld_a_Claim_7, &TaxData_T2125_New::fld_a_End_7},
    {&TaxData_T2125_New::fld_a_1_8, &TaxData_T2125_New::fld_a_UCC1_8, &TaxData_T2125_New::fld_a_Add_8, &TaxData_T2125_New::fld_a_AddDiep_8, &TaxData_T2125_New::fld_a_Disp_8, &TaxData_T2125_New::fld_a_DispDiep_8, &TaxData_T2125_New::fld_a_UCC2_8, &TaxData_T2125_New::fld_a_UCCDiep_8, &TaxData_T2125_New::fld_a_ImmExpDiep_8, &TaxData_T2125_New::fld_a_AddAfterImmExpDiep_8, &TaxData_T2125_New::fld_a_AdditionAIIP_8, &TaxData_T2125_New::fld_a_UCCAfterDiep_8, &TaxData_T2125_New::fld_a_DispReduceAIIP_8, &TaxData_T2125_New::fld_a_AdjAIIP_8, &TaxData_T2125_New::fld_ws_bHalfY_overwrite_8, &TaxData_T2125_New::fld_a_AdjHalfY_8, &TaxData_T2125_New::fld_a_BaseAmt_8, &TaxData_T2125_New::fld_ws_rate_overwrite_8, &TaxData_T2125_New::fld_a_Rate_8, &TaxData_T2125_New::fld_ws_claim_overwrite_8, &TaxData_T2125_New::fld_a_Claim_8, &TaxData_T2125_New::fld_a_End_8},
    {&TaxData_T2125_New::fld_a_1_9, &TaxData_T2125_New::fld_a_UCC1_9, &TaxData_T2125_New::fld_a_Add_9, &TaxData_T2125_New::fld_a_AddDiep_9, &TaxData_T2125_New::fld_a_Disp_9, &TaxData_T2125_New::fld_a_DispDiep_9, &TaxData_T2125_New::fld_a_UCC2_9, &TaxData_T2125_New::fld_a_UCCDiep_9, &TaxData_T2125_New::fld_a_ImmExpDiep_9, &TaxData_T2125_New::fld_a_AddAfterImmExpDiep_9, &TaxData_T2125_New::fld_a_AdditionAIIP_9, &TaxData_T2125_New::fld_a_UCCAfterDiep_9, &TaxData_T2125_New::fld_a_DispReduceAIIP_9, &TaxData_T2125_New::fld_a_AdjAIIP_9, &TaxData_T2125_New::fld_ws_bHalfY_overwrite_9, &TaxData_T2125_New::fld_a_AdjHalfY_9, &TaxData_T2125_New::fld_a_BaseAmt_9, &TaxData_T2125_New::fld_ws_rate_overwrite_9, &TaxData_T2125_New::fld_a_Rate_9, &TaxData_T2125_New::fld_ws_claim_overwrite_9, &TaxData_T2125_New::fld_a_Claim_9, &TaxData_T2125_New::fld_a_End_9},
    {&TaxData_T2125_New::fld_a_1_10, &TaxData_T2125_New::fld_a_UCC1_10, &TaxData_T2125_New::fld_a_Add_10, &TaxData_T2125_New::fld_a_AddDiep_10, &TaxData_T2125_New::fld_a_Disp_10, &TaxData_T2125_New::fld_a_DispDiep_10, &TaxData_T2125_New::fld_a_UCC2_10, &TaxData_T2125_New::fld_a_UCCDiep_10, &TaxData_T2125_New::fld_a_ImmExpDiep_10, &TaxData_T2125_New::fld_a_AddAfterImmExpDiep_10, &TaxData_T2125_New::fld_a_AdditionAIIP_10, &TaxData_T2125_New::fld_a_UCCAfterDiep_10, &TaxData_T2125_New::fld_a_DispReduceAIIP_10, &TaxData_T2125_New::fld_a_AdjAIIP_10, &TaxData_T2125_New::fld_ws_bHalfY_overwrite_10, &TaxData_T2125_New::fld_a_AdjHalfY_10, &TaxData_T2125_New::fld_a_BaseAmt_10, &TaxData_T2125_New::fld_ws_rate_overwrite_10, &TaxData_T2125_New::fld_a_Rate_10, &TaxData_T2125_New::fld_ws_claim_overwrite_10, &TaxData_T2125_New::fld_a_Claim_10, &TaxData_T2125_New::fld_a_End_10},
    {&TaxData_T2125_New::fld_a_1_11, &TaxData_T2125_New::fld_a_UCC1_11, &TaxData_T2125_New::fld_a_Add_11, &TaxData_T2125_New::fld_a_AddDiep_11, &TaxData_T2125_New::fld_a_Disp_11, &TaxData_T2125_New::fld_a_DispDiep_11, &TaxData_T2125_New::fld_a_UCC2_11, &TaxData_T2125_New::fld_a_UCCDiep_11, &TaxData_T2125_New::fld_a_ImmExpDiep_11, &TaxData_T2125_New::fld_a_AddAfterImmExpDiep_11, &TaxData_T2125_New::fld_a_AdditionAIIP_11, &TaxData_T2125_New::fld_a_UCCAfterDiep_11, &TaxData_T2125_New::fld_a_DispReduceAIIP_11, &TaxData_T2125_New::fld_a_AdjAIIP_11, &TaxData_T2125_New::fld_ws_bHalfY_overwrite_11, &TaxData_T2125_New::fld_a_AdjHalfY_11, &TaxData_T2125_New::fld_a_BaseAmt_11, &TaxData_T2125_New::fld_ws_rate_overwrite_11, &TaxData_T2125_New::fld_a_Rate_11, &TaxData_T2125_New::fld_ws_claim_overwrite_11, &TaxData_T2125_New::fld_a_Claim_11, &TaxData_T2125_New::fld_a_End_11},
    {&TaxData_T2125_New::fld_a_1_12, &TaxData_T2125_New::fld_a_UCC1_12, &TaxData_T2125_New::fld_a_Add_12, &TaxData_T2125_New::fld_a_AddDiep_12, &TaxData_T2125_New::fld_a_Disp_12, &TaxData_T2125_New::fld_a_DispDiep_12, &TaxData_T2125_New::fld_a_UCC2_12, &TaxData_T2125_New::fld_a_UCCDiep_12, &TaxData_T2125_New::fld_a_ImmExpDiep_12, &TaxData_T2125_New::fld_a_AddAfterImmExpDiep_12, &TaxData_T2125_New::fld_a_AdditionAIIP_12, &TaxData_T2125_New::fld_a_UCCAfterDiep_12, &TaxData_T2125_New::fld_a_DispReduceAIIP_12, &TaxData_T2125_New::fld_a_AdjAIIP_12, &TaxData_T2125_New::fld_ws_bHalfY_overwrite_12, &TaxData_T2125_New::fld_a_AdjHalfY_12, &TaxData_T2125_New::fld_a_BaseAmt_12, &TaxData_T2125_New::fld_ws_rate_overwrite_12, &TaxData_T2125_New::fld_a_Rate_12, &TaxData_T2125_New::fld_ws_claim_overwrite_12, &TaxData_T2125_New::fld_a_Claim_12, &TaxData_T2125_New::fld_a_End_12},
    {&TaxData_T2125_New::fld_a_1_13, &TaxData_T2125_New::fld_a_UCC1_13, &TaxData_T2125_New::fld_a_Add_13, &TaxData_T2125_New::fld_a_AddDiep_13, &TaxData_T2125_New::fld_a_Disp_13, &TaxData_T2125_New::fld_a_DispDiep_13, &TaxData_T2125_New::fld_a_UCC2_13, &TaxData_T2125_New::fld_a_UCCDiep_13, &TaxData_T2125_New::fld_a_ImmExpDiep_13, &TaxData_T2125_New::fld_a_AddAfterImmExpDiep_13, &TaxData_T2125_New::fld_a_AdditionAIIP_13, &TaxData_T2125_New::fld_a_UCCAfterDiep_13, &TaxData_T2125_New::fld_a_DispReduceAIIP_13, &TaxData_T2125_New::fld_a_AdjAIIP_13, &TaxData_T2125_New::fld_ws_bHalfY_overwrite_13, &TaxData_T2125_New::fld_a_AdjHalfY_13, &TaxData_T2125_New::fld_a_BaseAmt_13, &TaxData_T2125_New::fld_ws_rate_overwrite_13, &TaxData_T2125_New::fld_a_Rate_13, &TaxData_T2125_New::fld_ws_claim_overwrite_13, &TaxData_T2125_New::fld_a_Claim_13, &TaxData_T2125_New::fld_a_End_13},
    {&TaxData_T2125_New::fld_a_1_14, &TaxData_T2125_New::fld_a_UCC1_14, &TaxData_T2125_New::fld_a_Add_14, &TaxData_T2125_New::fld_a_AddDiep_14, &TaxData_T2125_New::fld_a_Disp_14, &TaxData_T2125_New::fld_a_DispDiep_14, &TaxData_T2125_New::fld_a_UCC2_14, &TaxData_T2125_New::fld_a_UCCDiep_14, &TaxData_T2125_New::fld_a_ImmExpDiep_14, &TaxData_T2125_New::fld_a_AddAfterImmExpDiep_14, &TaxData_T2125_New::fld_a_AdditionAIIP_14, &TaxData_T2125_New::fld_a_UCCAfterDiep_14, &TaxData_T2125_New::fld_a_DispReduceAIIP_14, &TaxData_T2125_New::fld_a_AdjAIIP_14, &TaxData_T2125_New::fld_ws_bHalfY_overwrite_14, &TaxData_T2125_New::fld_a_AdjHalfY_14, &TaxData_T2125_New::fld_a_BaseAmt_14, &TaxData_T2125_New::fld_ws_rate_overwrite_14, &TaxData_T2125_New::fld_a_Rate_14, &TaxData_T2125_New::fld_ws_claim_overwrite_14, &TaxData_T2125_New::fld_a_Claim_14, &TaxData_T2125_New::fld_a_End_14},
    {&TaxData_T2125_New::fld_a_1_15, &TaxData_T2125_New::fld_a_UCC1_15, &TaxData_T2125_New::fld_a_Add_15, &TaxData_T2125_New::fld_a_AddDiep_15, &TaxData_T2125_New::fld_a_Disp_15, &TaxData_T2125_New::fld_a_DispDiep_15, &TaxData_T2125_New::fld_a_UCC2_15, &TaxData_T2125_New::fld_a_UCCDiep_15, &TaxData_T2125_New::fld_a_ImmExpDiep_15, &TaxData_T2125_New::fld_a_AddAfterImmExpDiep_15, &TaxData_T2125_New::fld_a_AdditionAIIP_15, &TaxData_T2125_New::fld_a_UCCAfterDiep_15, &TaxData_T2125_New::fld_a_DispReduceAIIP_15, &TaxData_T2125_New::fld_a_AdjAIIP_15, &TaxData_T2125_New::fld_ws_bHalfY_overwrite_15, &TaxData_T2125_New::fld_a_AdjHalfY_15, &TaxData_T2125_New::fld_a_BaseAmt_15, &TaxData_T2125_New::fld_ws_rate_overwrite_15, &TaxData_T2125_New::fld_a_Rate_15, &TaxData_T2125_New::fld_ws_claim_overwrite_15, &TaxData_T2125_New::fld_a_Claim_15, &TaxData_T2125_New::fld_a_End_15},
    {&TaxData_T2125_New::fld_a_1_16, &TaxData_T2125_New::fld_a_UCC1_16, &TaxData_T2125_New::fld_a_Add_16, &TaxData_T2125_New::fld_a_AddDiep_16, &TaxData_T2125_New::fld_a_Disp_16, &TaxData_T2125_New::fld_a_DispDiep_16, &TaxData_T2125_New::fld_a_UCC2_16, &TaxData_T2125_New::fld_a_UCCDiep_16, &TaxData_T2125_New::fld_a_ImmExpDiep_16, &TaxData_T2125_New::fld_a_AddAfterImmExpDiep_16, &TaxData_T2125_New::fld_a_AdditionAIIP_16, &TaxData_T2125_New::fld_a_UCCAfterDiep_16, &TaxData_T2125_New::fld_a_DispReduceAIIP_16, &TaxData_T2125_New::fld_a_AdjAIIP_16, &TaxData_T2125_New::fld_ws_bHalfY_overwrite_16, &TaxData_T2125_New::fld_a_AdjHalfY_16, &TaxData_T2125_New::fld_a_BaseAmt_16, &TaxData_T2125_New::fld_ws_rate_overwrite_16, &TaxData_T2125_New::fld_a_Rate_16, &TaxData_T2125_New::fld_ws_claim_overwrite_16, &TaxData_T2125_New::fld_a_Claim_16, &TaxData_T2125_New::fld_a_End_16},
    {&TaxData_T2125_New::fld_a_1_17, &TaxData_T2125_New::fld_a_UCC1_17, &TaxData_T2125_New::fld_a_Add_17, &TaxData_T2125_New::fld_a_AddDiep_17, &TaxData_T2125_New::fld_a_Disp_17, &TaxData_T2125_New::fld_a_DispDiep_17, &TaxData_T2125_New::fld_a_UCC2_17, &TaxData_T2125_New::fld_a_UCCDiep_17, &TaxData_T2125_New::fld_a_ImmExpDiep_17, &TaxData_T2125_New::fld_a_AddAfterImmExpDiep_17, &TaxData_T2125_New::fld_a_AdditionAIIP_17, &TaxData_T2125_New::fld_a_UCCAfterDiep_17, &TaxData_T2125_New::fld_a_DispReduceAIIP_17, &TaxData_T2125_New::fld_a_AdjAIIP_17, &TaxData_T2125_New::fld_ws_bHalfY_overwrite_17, &TaxData_T2125_New::fld_a_AdjHalfY_17, &TaxData_T2125_New::fld_a_BaseAmt_17, &TaxData_T2125_New::fld_ws_rate_overwrite_17, &TaxData_T2125_New::fld_a_Rate_17, &TaxData_T2125_New::fld_ws_claim_overwrite_17, &TaxData_T2125_New::fld_a_Claim_17, &TaxData_T2125_New::fld_a_End_17},
    {&TaxData_T2125_New::fld_a_1_18, &TaxData_T2125_New::fld_a_UCC1_18, &TaxData_T2125_New::fld_a_Add_18, &TaxData_T2125_New::fld_a_AddDiep_18, &TaxData_T2125_New::fld_a_Disp_18, &TaxData_T2125_New::fld_a_DispDiep_18, &TaxData_T2125_New::fld_a_UCC2_18, &TaxData_T2125_New::fld_a_UCCDiep_18, &TaxData_T2125_New::fld_a_ImmExpDiep_18, &TaxData_T2125_New::fld_a_AddAfterImmExpDiep_18, &TaxData_T2125_New::fld_a_AdditionAIIP_18, &TaxData_T2125_New::fld_a_UCCAfterDiep_18, &TaxData_T2125_New::fld_a_DispReduceAIIP_18, &TaxData_T2125_New::fld_a_AdjAIIP_18, &TaxData_T2125_New::fld_ws_bHalfY_overwrite_18, &TaxData_T2125_New::fld_a_AdjHalfY_18, &TaxData_T2125_New::fld_a_BaseAmt_18, &TaxData_T2125_New::fld_ws_rate_overwrite_18, &TaxData_T2125_New::fld_a_Rate_18, &TaxData_T2125_New::fld_ws_claim_overwrite_18, &TaxData_T2125_New::fld_a_Claim_18, &TaxData_T2125_New::fld_a_End_18},
};

const TaxData_T2125_New::AreaRow TaxData_T2125_New::kAreasBToE[kDetailAreas][kDetailRows] = {
    {
        {&TaxData_T2125_New::fld_b_1_1, &TaxData_T2125_New::fld_b_2_1, &TaxData_T2125_New::fld_b_3_1, &TaxData_T2125_New::fld_b_4_1, &TaxData_T2125_New::fld_b_5_1},
        {&TaxData_T2125_New::fld_b_1_2, &TaxData_T2125_New::fld_b_2_2, &TaxData_T2125_New::fld_b_3_2, &TaxData_T2125_New::fld_b_4_2, &TaxData_T2125_New::fld_b_5_2},
        {&TaxData_T2125_New::fld_b_1_3, &TaxData_T2125_New::fld_b_2_3, &TaxData_T2125_New::fld_b_3_3, &TaxData_T2125_New::fld_b_4_3, &TaxData_T2125_New::fld_b_5_3},
        {&TaxData_T2125_New::fld_b_1_4, &TaxData_T2125_New::fld_b_2_4, &TaxData_T2125_New::fld_b_3_4, &TaxData_T2125_New::fld_b_4_4, &TaxData_T2125_New::fld_b_5_4},
        {&TaxData_T2125_New::fld_b_1_5, &TaxData_T2125_New::fld_b_2_5, &TaxData_T2125_New::fld_b_3_5, &TaxData_T2125_New::fld_b_4_5, &TaxData_T2125_New::fld_b_5_5},
        {&TaxData_T2125_New::fld_b_1_6, &TaxData_T2125_New::fld_b_2_6, &TaxData_T2125_New::fld_b_3_6, &TaxData_T2125_New::fld_b_4_6, &TaxData_T2125_New::fld_b_5_6},
        {&TaxData_T2125_New::fld_b_1_7, &TaxData_T2125_New::fld_b_2_7, &TaxData_T2125_New::fld_b_3_7, &TaxData_T2125_New::fld_b_4_7, &TaxData_T2125_New::fld_b_5_7},
        {&TaxData_T2125_New::fld_b_1_8, &TaxData_T2125_New::fld_b_2_8, &TaxData_T2125_New::fld_b_3_8, &TaxData_T2125_New::fld_b_4_8, &TaxData_T2125_New::fld_b_5_8},
    },
    {
        {&TaxData_T2125_New::fld_c_1_1, &TaxData_T2125_New::fld_c_2_1, &TaxData_T2125_New::fld_c_3_1, &TaxData_T2125_New::fld_c_4_1, &TaxData_T2125_New::fld_c_5_1},
        {&TaxData_T2125_New::fld_c_1_2, &TaxData_T2125_New::fld_c_2_2, &TaxData_T2125_New::fld_c_3_2, &TaxData_T2125_New::fld_c_4_2, &TaxData_T2125_New::fld_c_5_2},
        {&TaxData_T2125_New::fld_c_1_3, &TaxData_T2125_New::fld_c_2_3, &TaxData_T2125_New::fld_c_3_3, &TaxData_T2125_New::fld_c_4_3, &TaxData_T2125_New::fld_c_5_3},
        {&TaxData_T2125_New::fld_c_1_4, &TaxData_T2125_New::fld_c_2_4, &TaxData_T2125_New::fld_c_3_4, &TaxData_T2125_New::fld_c_4_4, &TaxData_T2125_New::fld_c_5_4},
        {&TaxData_T2125_New::fld_c_1_5, &TaxData_T2125_New::fld_c_2_5, &TaxData_T2125_New::fld_c_3_5, &TaxData_T2125_New::fld_c_4_5, &TaxData_T2125_New::fld_c_5_5},
        {&TaxData_T2125_New::fld_c_1_6, &TaxData_T2125_New::fld_c_2_6, &TaxData_T2125_New::fld_c_3_6, &TaxData_T2125_New::fld_c_4_6, &TaxData_T2125_New::fld_c_5_6},
        {&TaxData_T2125_New::fld_c_1_7, &TaxData_T2125_New::fld_c_2_7, &TaxData_T2125_New::fld_c_3_7, &TaxData_T2125_New::fld_c_4_7, &TaxData_T2125_New::fld_c_5_7},
        {&TaxData_T2125_New::fld_c_1_8, &TaxData_T2125_New::fld_c_2_8, &TaxData_T2125_New::fld_c_3_8, &TaxData_T2125_New::fld_c_4_8, &TaxData_T2125_New::fld_c_5_8},
    },
    {
        {&TaxData_T2125_New::fld_d_1_1, &TaxData_T2125_New::fld_d_2_1, &TaxData_T2125_New::fld_d_3_1, &TaxData_T2125_New::fld_d_4_1, &TaxData_T2125_New::fld_d_5_1},
        {&TaxData_T2125_New::fld_d_1_2, &TaxData_T2125_New::fld_d_2_2, &TaxData_T2125_New::fld_d_3_2, &TaxData_T2125_New::fld_d_4_2, &TaxData_T2125_New::fld_d_5_2},
        {&TaxData_T2125_New::fld_d_1_3, &TaxData_T2125_New::fld_d_2_3, &TaxData_T2125_New::fld_d_3_3, &TaxData_T2125_New::fld_d_4_3, &TaxData_T2125_New::fld_d_5_3},
        {&TaxData_T2125_New::fld_d_1_4, &TaxData_T2125_New::fld_d_2_4, &TaxData_T2125_New::fld_d_3_4, &TaxData_T2125_New::fld_d_4_4, &TaxData_T2125_New::fld_d_5_4},
        {&TaxData_T2125_New::fld_d_1_5, &TaxData_T2125_New::fld_d_2_5, &TaxData_T2125_New::fld_d_3_5, &TaxData_T2125_New::fld_d_4_5, &TaxData_T2125_New::fld_d_5_5},
        {&TaxData_T2125_New::fld_d_1_6, &TaxData_T2125_New::fld_d_2_6, &TaxData_T2125_New::fld_d_3_6, &TaxData_T2125_New::fld_d_4_6, &TaxData_T2125_New::fld_d_5_6},
        {&TaxData_T2125_New::fld_d_1_7, &TaxData_T2125_New::fld_d_2_7, &TaxData_T2125_New::fld_d_3_7, &TaxData_T2125_New::fld_d_4_7, &TaxData_T2125_New::fld_d_5_7},
        {&TaxData_T2125_New::fld_d_1_8, &TaxData_T2125_New::fld_d_2_8, &TaxData_T2125_New::fld_d_3_8, &TaxData_T2125_New::fld_d_4_8, &TaxData_T2125_New::fld_d_5_8},
    },
    {
        {&TaxData_T2125_New::fld_e_1_1, &TaxData_T2125_New::fld_e_2_1, &TaxData_T2125_New::fld_e_3_1, &TaxData_T2125_New::fld_e_4_1, &TaxData_T2125_New::fld_e_5_1},
        {&TaxData_T2125_New::fld_e_1_2, &TaxData_T2125_New::fld_e_2_2, &TaxData_T2125_New::fld_e_3_2, &TaxData_T2125_New::fld_e_4_2, &TaxData_T2125_New::fld_e_5_2},
        {&TaxData_T2125_New::fld_e_1_3, &TaxData_T2125_New::fld_e_2_3, &TaxData_T2125_New::fld_e_3_3, &TaxData_T2125_New::fld_e_4_3, &TaxData_T2125_New::fld_e_5_3},
        {&TaxData_T2125_New::fld_e_1_4, &TaxData_T2125_New::fld_e_2_4, &TaxData_T2125_New::fld_e_3_4, &TaxData_T2125_New::fld_e_4_4, &TaxData_T2125_New::fld_e_5_4},
        {&TaxData_T2125_New::fld_e_1_5, &TaxData_T2125_New::fld_e_2_5, &TaxData_T2125_New::fld_e_3_5, &TaxData_T2125_New::fld_e_4_5, &TaxData_T2125_New::fld_e_5_5},
        {&TaxData_T2125_New::fld_e_1_6, &TaxData_T2125_New::fld_e_2_6, &TaxData_T2125_New::fld_e_3_6, &TaxData_T2125_New::fld_e_4_6, &TaxData_T2125_New::fld_e_5_6},
        {&TaxData_T2125_New::fld_e_1_7, &TaxData_T2125_New::fld_e_2_7, &TaxData_T2125_New::fld_e_3_7, &TaxData_T2125_New::fld_e_4_7, &TaxData_T2125_New::fld_e_5_7},
        {&TaxData_T2125_New::fld_e_1_8, &TaxData_T2125_New::fld_e_2_8, &TaxData_T2125_New::fld_e_3_8, &TaxData_T2125_New::fld_e_4_8, &TaxData_T2125_New::fld_e_5_8},
    },
};

const TaxData_T2125_New::VehicleChart TaxData_T2125_New::kVehicles[kVehicleCount] = {
    {&TaxData_T2125_New::fld_chartA_1_1, &TaxData_T2125_New::fld_chartA_2_1, &TaxData_T2125_New::fld_chartA_3_1, &TaxData_T2125_New::fld_chartA_4_1, &TaxData_T2125_New::fld_chartA_5_1, &TaxData_T2125_New::fld_chartA_6_1, &TaxData_T2125_New::fld_chartA_7_1, &TaxData_T2125_New::fld_chartA_8_1, &TaxData_T2125_New::fld_chartA_eCar_1, &TaxData_T2125_New::fld_chartA_9_1, &TaxData_T2125_New::fld_chartA_10_1, &TaxData_T2125_New::fld_chartA_TotalExp_1, &TaxData_T2125_New::fld_chartA_BusiPart_1, &TaxData_T2125_New::fld_chartA_13_1, &TaxData_T2125_New::fld_chartA_14_1, &TaxData_T2125_New::fld_chartA_AllowExp_1, &TaxData_T2125_New::fld_chartB_a_1, &TaxData_T2125_New::fld_chartB_b_1, &TaxData_T2125_New::fld_chartB_b_a_1, &TaxData_T2125_New::fld_chartB_b_b_1, &TaxData_T2125_New::fld_chartB_c_1, &TaxData_T2125_New::fld_ws_chartC_baseamt5_1, &TaxData_T2125_New::fld_ws_chartC_baseamt6_1, &TaxData_T2125_New::fld_ws_chartC_baseamt7_1, &TaxData_T2125_New::fld_chartC_1_1, &TaxData_T2125_New::fld_chartC_2_1, &TaxData_T2125_New::fld_chartC_3_1, &TaxData_T2125_New::fld_chartC_4_1, &TaxData_T2125_New::fld_GSTPSTHSTpercent_1, &TaxData_T2125_New::fld_chartC_5_a_1, &TaxData_T2125_New::fld_chartC_5_1, &TaxData_T2125_New::fld_chartC_6_a_1, &TaxData_T2125_New::fld_chartC_6_b_1, &TaxData_T2125_New::fld_chartC_6_1, &TaxData_T2125_New::fld_chartC_7_1, &TaxData_T2125_New::fld_chartC_8_1},
    {&TaxData_T2125_New::fld_chartA_1_2, &TaxData_T2125_New::fld_chartA_2_2, &TaxData_T2125_New::fld_chartA_3_2, &TaxData_T2125_New::fld_chartA_4_2, &TaxData_T2125_New::fld_chartA_5_2, &TaxData_T2125_New::fld_chartA_6_2, &TaxData_T2125_New::fld_chartA_7_2, &TaxData_T2125_New::fld_chartA_8_2, &TaxData_T2125_New::fld_chartA_eCar_2, &TaxData_T2125_New::fld_chartA_9_2, &TaxData_T2125_New::fld_chartA_10_2, &TaxData_T2125_New::fld_chartA_TotalExp_2, &TaxData_T2125_New::fld_chartA_BusiPart_2, &TaxData_T2125_New::fld_chartA_13_2, &TaxData_T2125_New::fld_chartA_14_2, &TaxData_T2125_New::fld_chartA_AllowExp_2, &TaxData_T2125_New::fld_chartB_a_2, &TaxData_T2125_New::fld_chartB_b_2, &TaxData_T2125_New::fld_chartB_b_a_2, &TaxData_T2125_New::fld_chartB_b_b_2, &TaxData_T2125_New::fld_chartB_c_2, &TaxData_T2125_New::fld_ws_chartC_baseamt5_2, &TaxData_T2125_New::fld_ws_chartC_baseamt6_2, &TaxData_T2125_New::fld_ws_chartC_baseamt7_2, &TaxData_T2125_New::fld_chartC_1_2, &TaxData_T2125_New::fld_chartC_2_2, &TaxData_T2125_New::fld_chartC_3_2, &TaxData_T2125_New::fld_chartC_4_2, &TaxData_T2125_New::fld_GSTPSTHSTpercent_2, &TaxData_T2125_New::fld_chartC_5_a_2, &TaxData_T2125_New::fld_chartC_5_2, &TaxData_T2125_New::fld_chartC_6_a_2, &TaxData_T2125_New::fld_chartC_6_b_2, &TaxData_T2125_New::fld_chartC_6_2, &TaxData_T2125_New::fld_chartC_7_2, &TaxData_T2125_New::fld_chartC_8_2},
    {&TaxData_T2125_New::fld_chartA_1_3, &TaxData_T2125_New::fld_chartA_2_3, &TaxData_T2125_New::fld_chartA_3_3, &TaxData_T2125_New::fld_chartA_4_3, &TaxData_T2125_New::fld_chartA_5_3, &TaxData_T2125_New::fld_chartA_6_3, &TaxData_T2125_New::fld_chartA_7_3, &TaxData_T2125_New::fld_chartA_8_3, &TaxData_T2125_New::fld_chartA_eCar_3, &TaxData_T2125_New::fld_chartA_9_3, &TaxData_T2125_New::fld_chartA_10_3, &TaxData_T2125_New::fld_chartA_TotalExp_3, &TaxData_T2125_New::fld_chartA_BusiPart_3, &TaxData_T2125_New::fld_chartA_13_3, &TaxData_T2125_New::fld_chartA_14_3, &TaxData_T2125_New::fld_chartA_AllowExp_3, &TaxData_T2125_New::fld_chartB_a_3, &TaxData_T2125_New::fld_chartB_b_3, &TaxData_T2125_New::fld_chartB_b_a_3, &TaxData_T2125_New::fld_chartB_b_b_3, &TaxData_T2125_New::fld_chartB_c_3, &TaxData_T2125_New::fld_ws_chartC_baseamt5_3, &TaxData_T2125_New::fld_ws_chartC_baseamt6_3, &TaxData_T2125_New::fld_ws_chartC_baseamt7_3, &TaxData_T2125_New::fld_chartC_1_3, &TaxData_T2125_New::fld_chartC_2_3, &TaxData_T2125_New::fld_chartC_3_3, &TaxData_T2125_New::fld_chartC_4_3, &TaxData_T2125_New::fld_GSTPSTHSTpercent_3, &TaxData_T2125_New::fld_chartC_5_a_3, &TaxData_T2125_New::fld_chartC_5_3, &TaxData_T2125_New::fld_chartC_6_a_3, &TaxData_T2125_New::fld_chartC_6_b_3, &TaxData_T2125_New::fld_chartC_6_3, &TaxData_T2125_New::fld_chartC_7_3, &TaxData_T2125_New::fld_chartC_8_3},
};

const TaxData_T2125_New::CoOwnerRow TaxData_T2125_New::kCoOwners[kCoOwnerCount] = {
    {&TaxData_T2125_New::fld_coowner_name_1, &TaxData_T2125_New::fld_coowner_lastname_1, &TaxData_T2125_New::fld_coowner_addr_1, &TaxData_T2125_New::fld_coowner_netincome_1, &TaxData_T2125_New::fld_coowner_percent_1},
    {&TaxData_T2125_New::fld_coowner_name_2, &TaxData_T2125_New::fld_coowner_lastname_2, &TaxData_T2125_New::fld_coowner_addr_2, &TaxData_T2125_New::fld_coowner_netincome_2, &TaxData_T2125_New::fld_coowner_percent_2},
    {&TaxData_T2125_New::fld_coowner_name_3, &TaxData_T2125_New::fld_coowner_lastname_3, &TaxData_T2125_New::fld_coowner_addr_3, &TaxData_T2125_New::fld_coowner_netincome_3, &TaxData_T2125_New::fld_coowner_percent_3},
    {&TaxData_T2125_New::fld_coowner_name_4, &TaxData_T2125_New::fld_coowner_lastname_4, &TaxData_T2125_New::fld_coowner_addr_4, &TaxData_T2125_New::fld_coowner_netincome_4, &TaxData_T2125_New::fld_coowner_percent_4},
};
