#include "CTaxData_GST370.h"
#include "AmountRules.h"
#include "NetfileWriters.h"
#include "TaxForm_GST370_tab1.h"
#include "TaxForm_GST370_tab2.h"
#include "TaxForm_GST370_tab3.h"

namespace {

using Form = CTaxData_GST370;
using Amount = CFloatField Form::*;

// The nine columns of one chart row: totals, non-eligible portions, eligible amounts, each at
// 5 % GST, 13 % HST and 15 % HST.
constexpr int kRates = 3;
struct ChartRow {
    Amount total[kRates];
    Amount nonEligible[kRates];
    Amount eligible[kRates];
};

const ChartRow kChart1[] = {
    {{&Form::fld_gst_totalexp_1, &Form::fld_totalexp_1_hst13, &Form::fld_totalexp_1_hst15},
     {&Form::fld_gst_nonexp_1, &Form::fld_nonexp_1_hst13, &Form::fld_nonexp_1_hst15},
     {&Form::fld_gst_exp_1, &Form::fld_exp_1_hst13, &Form::fld_exp_1_hst15}},
    {{&Form::fld_gst_totalexp_2, &Form::fld_totalexp_2_hst13, &Form::fld_totalexp_2_hst15},
     {&Form::fld_gst_nonexp_2, &Form::fld_nonexp_2_hst13, &Form::fld_nonexp_2_hst15},
     {&Form::fld_gst_exp_2, &Form::fld_exp_2_hst13, &Form::fld_exp_2_hst15}},
    {{&Form::fld_gst_totalexp_3, &Form::fld_totalexp_3_hst13, &Form::fld_totalexp_3_hst15},
     {&Form::fld_gst_nonexp_3, &Form::fld_nonexp_3_hst13, &Form::fld_nonexp_3_hst15},
     {&Form::fld_gst_exp_3, &Form::fld_exp_3_hst13, &Form::fld_exp_3_hst15}},
    {{&Form::fld_gst_totalexp_4, &Form::fld_totalexp_4_hst13, &Form::fld_totalexp_4_hst15},
     {&Form::fld_gst_nonexp_4, &Form::fld_nonexp_4_hst13, &Form::fld_nonexp_4_hst15},
     {&Form::fld_gst_exp_4, &Form::fld_exp_4_hst13, &Form::fld_exp_4_hst15}},
    {{&Form::fld_gst_totalexp_5, &Form::fld_totalexp_5_hst13, &Form::fld_totalexp_5_hst15},
     {&Form::fld_gst_nonexp_5, &Form::fld_nonexp_5_hst13, &Form::fld_nonexp_5_hst15},
     {&Form::fld_gst_exp_5, &Form::fld_exp_5_hst13, &Form::fld_exp_5_hst15}},
    {{&Form::fld_gst_totalexp_6, &Form::fld_totalexp_6_hst13, &Form::fld_totalexp_6_hst15},
     {&Form::fld_gst_nonexp_6, &Form::fld_nonexp_6_hst13, &Form::fld_nonexp_6_hst15},
     {&Form::fld_gst_exp_6, &Form::fld_exp_6_hst13, &Form::fld_exp_6_hst15}},
    {{&Form::fld_gst_totalexp_tools, &Form::fld_totalexp_tools_hst13, &Form::fld_totalexp_tools_hst15},
     {&Form::fld_gst_nonexp_tools, &Form::fld_nonexp_tools_hst13, &Form::fld_nonexp_tools_hst15},
     {&Form::fld_gst_exp_tools, &Form::fld_exp_tools_hst13, &Form::fld_exp_tools_hst15}},
    {{&Form::fld_gst_totalexp_apprentice, &Form::fld_totalexp_apprentice_hst13, &Form::fld_totalexp_apprentice_hst15},
     {&Form::fld_gst_nonexp_apprentice, &Form::fld_nonexp_apprentice_hst13, &Form::fld_nonexp_apprentice_hst15},
     {&Form::fld_gst_exp_apprentice, &Form::fld_exp_apprentice_hst13, &Form::fld_exp_apprentice_hst15}},
    {{&Form::fld_gst_totalexp_LabourMobi, &Form::fld_totalexp_LabourMobi_hst13, &Form::fld_totalexp_LabourMobi_hst15},
     {&Form::fld_gst_nonexp_LabourMobi, &Form::fld_nonexp_LabourMobi_hst13, &Form::fld_nonexp_LabourMobi_hst15},
     {&Form::fld_gst_exp_LabourMobi, &Form::fld_exp_LabourMobi_hst13, &Form::fld_exp_LabourMobi_hst15}},
    {{&Form::fld_gst_totalexp_7, &Form::fld_totalexp_7_hst13, &Form::fld_totalexp_7_hst15},
     {&Form::fld_gst_nonexp_7, &Form::fld_nonexp_7_hst13, &Form::fld_nonexp_7_hst15},
     {&Form::fld_gst_exp_7, &Form::fld_exp_7_hst13, &Form::fld_exp_7_hst15}},
    {{&Form::fld_gst_totalexp_8, &Form::fld_totalexp_8_hst13, &Form::fld_totalexp_8_hst15},
     {&Form::fld_gst_nonexp_8, &Form::fld_nonexp_8_hst13, &Form::fld_nonexp_8_hst15},
     {&Form::fld_gst_exp_8, &Form::fld_exp_8_hst13, &Form::fld_exp_8_hst15}},
    {{&Form::fld_gst_totalexp_9, &Form::fld_totalexp_9_hst13, &Form::fld_totalexp_9_hst15},
     {&Form::fld_gst_nonexp_9, &Form::fld_nonexp_9_hst13, &Form::fld_nonexp_9_hst15},
     {&Form::fld_gst_exp_9, &Form::fld_exp_9_hst13, &Form::fld_exp_9_hst15}},
    {{&Form::fld_gst_totalexp_10, &Form::fld_totalexp_10_hst13, &Form::fld_totalexp_10_hst15},
     {&Form::fld_gst_nonexp_10, &Form::fld_nonexp_10_hst13, &Form::fld_nonexp_10_hst15},
     {&Form::fld_gst_exp_10, &Form::fld_exp_10_hst13, &Form::fld_exp_10_hst15}},
    {{&Form::fld_gst_totalexp_11, &Form::fld_totalexp_11_hst13, &Form::fld_totalexp_11_hst15},
     {&Form::fld_gst_nonexp_11, &Form::fld_nonexp_11_hst13, &Form::fld_nonexp_11_hst15},
     {&Form::fld_gst_exp_11, &Form::fld_exp_11_hst13, &Form::fld_exp_11_hst15}},
    {{&Form::fld_gst_totalexp_12, &Form::fld_totalexp_12_hst13, &Form::fld_totalexp_12_hst15},
     {&Form::fld_gst_nonexp_12, &Form::fld_nonexp_12_hst13, &Form::fld_nonexp_12_hst15},
     {&Form::fld_gst_exp_12, &Form::fld_exp_12_hst13, &Form::fld_exp_12_hst15}},
    {{&Form::fld_gst_totalexp_14, &Form::fld_totalexp_14_hst13, &Form::fld_totalexp_14_hst15},
     {&Form::fld_gst_nonexp_14, &Form::fld_nonexp_14_hst13, &Form::fld_nonexp_14_hst15},
     {&Form::fld_gst_exp_14, &Form::fld_exp_14_hst13, &Form::fld_exp_14_hst15}},
    {{&Form::fld_gst_totalexp_15, &Form::fld_totalexp_15_hst13, &Form::fld_totalexp_15_hst15},
     {&Form::fld_gst_nonexp_15, &Form::fld_nonexp_15_hst13, &Form::fld_nonexp_15_hst15},
     {&Form::fld_gst_exp_15, &Form::fld_exp_15_hst13, &Form::fld_exp_15_hst15}},
    {{&Form::fld_gst_totalexp_16, &Form::fld_totalexp_16_hst13, &Form::fld_totalexp_16_hst15},
     {&Form::fld_gst_nonexp_16, &Form::fld_nonexp_16_hst13, &Form::fld_nonexp_16_hst15},
     {&Form::fld_gst_exp_16, &Form::fld_exp_16_hst13, &Form::fld_exp_16_hst15}},
    {{&Form::fld_gst_totalexp_17, &Form::fld_totalexp_17_hst13, &Form::fld_totalexp_17_hst15},
     {&Form::fld_gst_nonexp_17, &Form::fld_nonexp_17_hst13, &Form::fld_nonexp_17_hst15},
     {&Form::fld_gst_exp_17, &Form::fld_exp_17_hst13, &Form::fld_exp_17_hst15}},
    {{&Form::fld_gst_totalexp_19, &Form::fld_totalexp_19_hst13, &Form::fld_totalexp_19_hst15},
     {&Form::fld_gst_nonexp_19, &Form::fld_nonexp_19_hst13, &Form::fld_nonexp_19_hst15},
     {&Form::fld_gst_exp_19, &Form::fld_exp_19_hst13, &Form::fld_exp_19_hst15}},
};

const ChartRow kChart2 = {
    {&Form::fld_gst_total_cca, &Form::fld_totalexp_cca_hst13, &Form::fld_totalexp_cca_hst15},
    {&Form::fld_gst_nonexp_cca, &Form::fld_nonexp_cca_hst13, &Form::fld_nonexp_cca_hst15},
    {&Form::fld_gst_cca, &Form::fld_exp_cca_hst13, &Form::fld_exp_cca_hst15}};

const Amount kChart1Totals[kRates] = {&Form::fld_gst_exp_sum, &Form::fld_exp_sum_hst13,
                                      &Form::fld_exp_sum_hst15};

// Chart 3 by column (1 %, 2 %, 8 %, 10 %): lines 1, 2, 3 and the column's rebate, with its fraction.
struct Chart3Column {
    Amount line1, line2, line3, rebate;
    double fraction;
};
const Chart3Column kChart3[] = {
    {&Form::fld_pst1_13, &Form::fld_pst1_14, &Form::fld_pst1_15,
     &Form::fld_pst1_b4credit, 1.0 / 101.0},
    {&Form::fld_pst2_13, &Form::fld_pst2_14, &Form::fld_pst2_15,
     &Form::fld_pst2_b4credit, 2.0 / 102.0},
    {&Form::fld_pst8_13, &Form::fld_pst8_14, &Form::fld_pst8_15,
     &Form::fld_pst8_b4credit, 8.0 / 108.0},
    {&Form::fld_pst10_13, &Form::fld_pst10_14, &Form::fld_pst10_15,
     &Form::fld_pst10_b4credit, 10.0 / 110.0},
};

} // namespace

CTaxData_GST370::CTaxData_GST370() : CTaxData_Form(ENUMTYPE_FORM(kFormId))
{
    addField(fld_lasname, "fld_lasname");
    addField(fld_firstname, "fld_firstname");
    addField(fld_SIN, "fld_SIN");
    addField(fld_workforfin, "fld_workforfin");
    addField(fld_nameemployer, "fld_nameemployer");
    addField(fld_businessnum, "fld_businessnum");
    addField(fld_taxyear, "fld_taxyear");
    addField(fld_1, "fld_1");
    addField(fld_2, "fld_2");
    addField(fld_6485, "fld_6485");
    addField(fld_6485_credit, "fld_6485_credit");
    addField(fld_hst13_5, "fld_hst13_5");
    addField(fld_hst15_5, "fld_hst15_5");
    addField(fld_hst13_6, "fld_hst13_6");
    addField(fld_hst15_6, "fld_hst15_6");
    addField(fld_hst13_7, "fld_hst13_7");
    addField(fld_hst15_7, "fld_hst15_7");
    addField(fld_6487, "fld_6487");
    addField(fld_hst13_b4credit, "fld_hst13_b4credit");
    addField(fld_hst15_b4credit, "fld_hst15_b4credit");
    addField(fld_6487_credit, "fld_6487_credit");
    addField(fld_64860, "fld_64860");
    addField(fld_64860_credit, "fld_64860_credit");
    addField(fld_457, "fld_457");
    addField(fld_AmtRcvd, "fld_AmtRcvd");
    addField(fld_Reason1, "fld_Reason1");
    addField(fld_Reason2, "fld_Reason2");
    addField(fld_Reason3, "fld_Reason3");
    addField(fld_EmpName, "fld_EmpName");
    addField(fld_PositionName, "fld_PositionName");
    addField(fld_DeclareDate, "fld_DeclareDate");
    addField(fld_CertDate, "fld_CertDate");
    addField(fld_gst_totalexp_1, "fld_gst_totalexp_1");
    addField(fld_totalexp_1_hst13, "fld_totalexp_1_hst13");
    addField(fld_totalexp_1_hst15, "fld_totalexp_1_hst15");
    addField(fld_gst_nonexp_1, "fld_gst_nonexp_1");
    addField(fld_nonexp_1_hst13, "fld_nonexp_1_hst13");
    addField(fld_nonexp_1_hst15, "fld_nonexp_1_hst15");
    addField(fld_gst_exp_1, "fld_gst_exp_1");
    addField(fld_exp_1_hst13, "fld_exp_1_hst13");
    addField(fld_exp_1_hst15, "fld_exp_1_hst15");
    addField(fld_gst_totalexp_2, "fld_gst_totalexp_2");
    addField(fld_totalexp_2_hst13, "fld_totalexp_2_hst13");
    addField(fld_totalexp_2_hst15, "fld_totalexp_2_hst15");
    addField(fld_gst_nonexp_2, "fld_gst_nonexp_2");
    addField(fld_nonexp_2_hst13, "fld_nonexp_2_hst13");
    addField(fld_nonexp_2_hst15, "fld_nonexp_2_hst15");
    addField(fld_gst_exp_2, "fld_gst_exp_2");
    addField(fld_exp_2_hst13, "fld_exp_2_hst13");
    addField(fld_exp_2_hst15, "fld_exp_2_hst15");
    addField(fld_gst_totalexp_3, "fld_gst_totalexp_3");
    addField(fld_totalexp_3_hst13, "fld_totalexp_3_hst13");
    addField(fld_totalexp_3_hst15, "fld_totalexp_3_hst15");
    addField(fld_gst_nonexp_3, "fld_gst_nonexp_3");
    addField(fld_nonexp_3_hst13, "fld_nonexp_3_hst13");
    addField(fld_nonexp_3_hst15, "fld_nonexp_3_hst15");
    addField(fld_gst_exp_3, "fld_gst_exp_3");
    addField(fld_exp_3_hst13, "fld_exp_3_hst13");
    addField(fld_exp_3_hst15, "fld_exp_3_hst15");
    addField(fld_gst_totalexp_4, "fld_gst_totalexp_4");
    addField(fld_totalexp_4_hst13, "fld_totalexp_4_hst13");
    addField(fld_totalexp_4_hst15, "fld_totalexp_4_hst15");
    addField(fld_gst_nonexp_4, "fld_gst_nonexp_4");
    addField(fld_nonexp_4_hst13, "fld_nonexp_4_hst13");
    addField(fld_nonexp_4_hst15, "fld_nonexp_4_hst15");
    addField(fld_gst_exp_4, "fld_gst_exp_4");
    addField(fld_exp_4_hst13, "fld_exp_4_hst13");
    addField(fld_exp_4_hst15, "fld_exp_4_hst15");
    addField(fld_gst_totalexp_5, "fld_gst_totalexp_5");
    addField(fld_totalexp_5_hst13, "fld_totalexp_5_hst13");
    addField(fld_totalexp_5_hst15, "fld_totalexp_5_hst15");
    addField(fld_gst_nonexp_5, "fld_gst_nonexp_5");
    addField(fld_nonexp_5_hst13, "fld_nonexp_5_hst13");
    addField(fld_nonexp_5_hst15, "fld_nonexp_5_hst15");
    addField(fld_gst_exp_5, "fld_gst_exp_5");
    addField(fld_exp_5_hst13, "fld_exp_5_hst13");
    addField(fld_exp_5_hst15, "fld_exp_5_hst15");
    addField(fld_gst_totalexp_6, "fld_gst_totalexp_6");
    addField(fld_totalexp_6_hst13, "fld_totalexp_6_hst13");
    addField(fld_totalexp_6_hst15, "fld_totalexp_6_hst15");
    addField(fld_gst_nonexp_6, "fld_gst_nonexp_6");
    addField(fld_nonexp_6_hst13, "fld_nonexp_6_hst13");
    addField(fld_nonexp_6_hst15, "fld_nonexp_6_hst15");
    addField(fld_gst_exp_6, "fld_gst_exp_6");
    addField(fld_exp_6_hst13, "fld_exp_6_hst13");
    addField(fld_exp_6_hst15, "fld_exp_6_hst15");
    addField(fld_gst_totalexp_tools, "fld_gst_totalexp_tools");
    addField(fld_totalexp_tools_hst13, "fld_totalexp_tools_hst13");
    addField(fld_totalexp_tools_hst15, "fld_totalexp_tools_hst15");
    addField(fld_gst_nonexp_tools, "fld_gst_nonexp_tools");
    addField(fld_nonexp_tools_hst13, "fld_nonexp_tools_hst13");
    addField(fld_nonexp_tools_hst15, "fld_nonexp_tools_hst15");
    addField(fld_gst_exp_tools, "fld_gst_exp_tools");
    addField(fld_exp_tools_hst13, "fld_exp_tools_hst13");
    addField(fld_exp_tools_hst15, "fld_exp_tools_hst15");
    addField(fld_gst_totalexp_apprentice, "fld_gst_totalexp_apprentice");
    addField(fld_totalexp_apprentice_hst13, "fld_totalexp_apprentice_hst13");
    addField(fld_totalexp_apprentice_hst15, "fld_totalexp_apprentice_hst15");
    addField(fld_gst_nonexp_apprentice, "fld_gst_nonexp_apprentice");
    addField(fld_nonexp_apprentice_hst13, "fld_nonexp_apprentice_hst13");
    addField(fld_nonexp_apprentice_hst15, "fld_nonexp_apprentice_hst15");
    addField(fld_gst_exp_apprentice, "fld_gst_exp_apprentice");
    addField(fld_exp_apprentice_hst13, "fld_exp_apprentice_hst13");
    addField(fld_exp_apprentice_hst15, "fld_exp_apprentice_hst15");
    addField(fld_gst_totalexp_LabourMobi, "fld_gst_totalexp_LabourMobi");
    addField(fld_totalexp_LabourMobi_hst13, "fld_totalexp_LabourMobi_hst13");
    addField(fld_totalexp_LabourMobi_hst15, "fld_totalexp_LabourMobi_hst15");
    addField(fld_gst_nonexp_LabourMobi, "fld_gst_nonexp_LabourMobi");
    addField(fld_nonexp_LabourMobi_hst13, "fld_nonexp_LabourMobi_hst13");
    addField(fld_nonexp_LabourMobi_hst15, "fld_nonexp_LabourMobi_hst15");
    addField(fld_gst_exp_LabourMobi, "fld_gst_exp_LabourMobi");
    addField(fld_exp_LabourMobi_hst13, "fld_exp_LabourMobi_hst13");
    addField(fld_exp_LabourMobi_hst15, "fld_exp_LabourMobi_hst15");
    addField(fld_gst_totalexp_7, "fld_gst_totalexp_7");
    addField(fld_totalexp_7_hst13, "fld_totalexp_7_hst13");
    addField(fld_totalexp_7_hst15, "fld_totalexp_7_hst15");
    addField(fld_gst_nonexp_7, "fld_gst_nonexp_7");
    addField(fld_nonexp_7_hst13, "fld_nonexp_7_hst13");
    addField(fld_nonexp_7_hst15, "fld_nonexp_7_hst15");
    addField(fld_gst_exp_7, "fld_gst_exp_7");
    addField(fld_exp_7_hst13, "fld_exp_7_hst13");
    addField(fld_exp_7_hst15, "fld_exp_7_hst15");
    addField(fld_gst_totalexp_8, "fld_gst_totalexp_8");
    addField(fld_totalexp_8_hst13, "fld_totalexp_8_hst13");
    addField(fld_totalexp_8_hst15, "fld_totalexp_8_hst15");
    addField(fld_gst_nonexp_8, "fld_gst_nonexp_8");
    addField(fld_nonexp_8_hst13, "fld_nonexp_8_hst13");
    addField(fld_nonexp_8_hst15, "fld_nonexp_8_hst15");
    addField(fld_gst_exp_8, "fld_gst_exp_8");
    addField(fld_exp_8_hst13, "fld_exp_8_hst13");
    addField(fld_exp_8_hst15, "fld_exp_8_hst15");
    addField(fld_gst_totalexp_9, "fld_gst_totalexp_9");
    addField(fld_totalexp_9_hst13, "fld_totalexp_9_hst13");
    addField(fld_totalexp_9_hst15, "fld_totalexp_9_hst15");
    addField(fld_gst_nonexp_9, "fld_gst_nonexp_9");
    addField(fld_nonexp_9_hst13, "fld_nonexp_9_hst13");
    addField(fld_nonexp_9_hst15, "fld_nonexp_9_hst15");
    addField(fld_gst_exp_9, "fld_gst_exp_9");
    addField(fld_exp_9_hst13, "fld_exp_9_hst13");
    addField(fld_exp_9_hst15, "fld_exp_9_hst15");
    addField(fld_gst_totalexp_10, "fld_gst_totalexp_10");
    addField(fld_totalexp_10_hst13, "fld_totalexp_10_hst13");
    addField(fld_totalexp_10_hst15, "fld_totalexp_10_hst15");
    addField(fld_gst_nonexp_10, "fld_gst_nonexp_10");
    addField(fld_nonexp_10_hst13, "fld_nonexp_10_hst13");
    addField(fld_nonexp_10_hst15, "fld_nonexp_10_hst15");
    addField(fld_gst_exp_10, "fld_gst_exp_10");
    addField(fld_exp_10_hst13, "fld_exp_10_hst13");
    addField(fld_exp_10_hst15, "fld_exp_10_hst15");
    addField(fld_gst_totalexp_11, "fld_gst_totalexp_11");
    addField(fld_totalexp_11_hst13, "fld_totalexp_11_hst13");
    addField(fld_totalexp_11_hst15, "fld_totalexp_11_hst15");
    addField(fld_gst_nonexp_11, "fld_gst_nonexp_11");
    addField(fld_nonexp_11_hst13, "fld_nonexp_11_hst13");
    addField(fld_nonexp_11_hst15, "fld_nonexp_11_hst15");
    addField(fld_gst_exp_11, "fld_gst_exp_11");
    addField(fld_exp_11_hst13, "fld_exp_11_hst13");
    addField(fld_exp_11_hst15, "fld_exp_11_hst15");
    addField(fld_gst_totalexp_12, "fld_gst_totalexp_12");
    addField(fld_totalexp_12_hst13, "fld_totalexp_12_hst13");
    addField(fld_totalexp_12_hst15, "fld_totalexp_12_hst15");
    addField(fld_gst_nonexp_12, "fld_gst_nonexp_12");
    addField(fld_nonexp_12_hst13, "fld_nonexp_12_hst13");
    addField(fld_nonexp_12_hst15, "fld_nonexp_12_hst15");
    addField(fld_gst_exp_12, "fld_gst_exp_12");
    addField(fld_exp_12_hst13, "fld_exp_12_hst13");
    addField(fld_exp_12_hst15, "fld_exp_12_hst15");
    addField(fld_gst_totalexp_14, "fld_gst_totalexp_14");
    addField(fld_totalexp_14_hst13, "fld_totalexp_14_hst13");
    addField(fld_totalexp_14_hst15, "fld_totalexp_14_hst15");
    addField(fld_gst_nonexp_14, "fld_gst_nonexp_14");
    addField(fld_nonexp_14_hst13, "fld_nonexp_14_hst13");
    addField(fld_nonexp_14_hst15, "fld_nonexp_14_hst15");
    addField(fld_gst_exp_14, "fld_gst_exp_14");
    addField(fld_exp_14_hst13, "fld_exp_14_hst13");
    addField(fld_exp_14_hst15, "fld_exp_14_hst15");
    addField(fld_gst_totalexp_15, "fld_gst_totalexp_15");
    addField(fld_totalexp_15_hst13, "fld_totalexp_15_hst13");
    addField(fld_totalexp_15_hst15, "fld_totalexp_15_hst15");
    addField(fld_gst_nonexp_15, "fld_gst_nonexp_15");
    addField(fld_nonexp_15_hst13, "fld_nonexp_15_hst13");
    addField(fld_nonexp_15_hst15, "fld_nonexp_15_hst15");
    addField(fld_gst_exp_15, "fld_gst_exp_15");
    addField(fld_exp_15_hst13, "fld_exp_15_hst13");
    addField(fld_exp_15_hst15, "fld_exp_15_hst15");
    addField(fld_gst_totalexp_16, "fld_gst_totalexp_16");
    addField(fld_totalexp_16_hst13, "fld_totalexp_16_hst13");
    addField(fld_totalexp_16_hst15, "fld_totalexp_16_hst15");
    addField(fld_gst_nonexp_16, "fld_gst_nonexp_16");
    addField(fld_nonexp_16_hst13, "fld_nonexp_16_hst13");
    addField(fld_nonexp_16_hst15, "fld_nonexp_16_hst15");
    addField(fld_gst_exp_16, "fld_gst_exp_16");
    addField(fld_exp_16_hst13, "fld_exp_16_hst13");
    addField(fld_exp_16_hst15, "fld_exp_16_hst15");
    addField(fld_gst_totalexp_17, "fld_gst_totalexp_17");
    addField(fld_totalexp_17_hst13, "fld_totalexp_17_hst13");
    addField(fld_totalexp_17_hst15, "fld_totalexp_17_hst15");
    addField(fld_gst_nonexp_17, "fld_gst_nonexp_17");
    addField(fld_nonexp_17_hst13, "fld_nonexp_17_hst13");
    addField(fld_nonexp_17_hst15, "fld_nonexp_17_hst15");
    addField(fld_gst_exp_17, "fld_gst_exp_17");
    addField(fld_exp_17_hst13, "fld_exp_17_hst13");
    addField(fld_exp_17_hst15, "fld_exp_17_hst15");
    addField(fld_gst_totalexp_19, "fld_gst_totalexp_19");
    addField(fld_totalexp_19_hst13, "fld_totalexp_19_hst13");
    addField(fld_totalexp_19_hst15, "fld_totalexp_19_hst15");
    addField(fld_gst_nonexp_19, "fld_gst_nonexp_19");
    addField(fld_nonexp_19_hst13, "fld_nonexp_19_hst13");
    addField(fld_nonexp_19_hst15, "fld_nonexp_19_hst15");
    addField(fld_gst_exp_19, "fld_gst_exp_19");
    addField(fld_exp_19_hst13, "fld_exp_19_hst13");
    addField(fld_exp_19_hst15, "fld_exp_19_hst15");
    addField(fld_gst_exp_sum, "fld_gst_exp_sum");
    addField(fld_exp_sum_hst13, "fld_exp_sum_hst13");
    addField(fld_exp_sum_hst15, "fld_exp_sum_hst15");
    addField(fld_gst_total_cca, "fld_gst_total_cca");
    addField(fld_totalexp_cca_hst13, "fld_totalexp_cca_hst13");
    addField(fld_totalexp_cca_hst15, "fld_totalexp_cca_hst15");
    addField(fld_gst_nonexp_cca, "fld_gst_nonexp_cca");
    addField(fld_nonexp_cca_hst13, "fld_nonexp_cca_hst13");
    addField(fld_nonexp_cca_hst15, "fld_nonexp_cca_hst15");
    addField(fld_gst_cca, "fld_gst_cca");
    addField(fld_exp_cca_hst13, "fld_exp_cca_hst13");
    addField(fld_exp_cca_hst15, "fld_exp_cca_hst15");
    addField(fld_pst1_13, "fld_pst1_13");
    addField(fld_pst2_13, "fld_pst2_13");
    addField(fld_pst8_13, "fld_pst8_13");
    addField(fld_pst10_13, "fld_pst10_13");
    addField(fld_pst1_14, "fld_pst1_14");
    addField(fld_pst2_14, "fld_pst2_14");
    addField(fld_pst8_14, "fld_pst8_14");
    addField(fld_pst10_14, "fld_pst10_14");
    addField(fld_pst1_15, "fld_pst1_15");
    addField(fld_pst2_15, "fld_pst2_15");
    addField(fld_pst8_15, "fld_pst8_15");
    addField(fld_pst10_15, "fld_pst10_15");
    addField(fld_6486, "fld_6486");
    addField(fld_pst1_b4credit, "fld_pst1_b4credit");
    addField(fld_pst2_b4credit, "fld_pst2_b4credit");
    addField(fld_pst8_b4credit, "fld_pst8_b4credit");
    addField(fld_pst10_b4credit, "fld_pst10_b4credit");
    addField(fld_6486_credit, "fld_6486_credit");
}

CTaxData_GST370::~CTaxData_GST370() = default;

int CTaxData_GST370::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_GST370_tab1(1, this, parent));
    pages.push_back(new TaxForm_GST370_tab2(2, this, parent));
    pages.push_back(new TaxForm_GST370_tab3(3, this, parent));
    return 1;
}

int CTaxData_GST370::Calculate01()
{
    double chart1[kRates] = {};
    double chart2[kRates] = {};
    for (int r = 0; r < kRates; ++r) {
        for (const ChartRow& row : kChart1) {
            CFloatField& eligible = this->*row.eligible[r];
            eligible = (this->*row.total[r]).value - (this->*row.nonEligible[r]).value;
            amountrules::floorAtZero(eligible);
            chart1[r] += eligible.value;
        }
        this->*kChart1Totals[r] = chart1[r];
        // A non-eligible part above the total adds nothing, as in Chart 1: a negative eligible
        // amount would take the rebate below zero.
        CFloatField& eligible = this->*kChart2.eligible[r];
        eligible = (this->*kChart2.total[r]).value - (this->*kChart2.nonEligible[r]).value;
        amountrules::floorAtZero(eligible);
        chart2[r] = eligible.value;
    }

    fld_1.value = chart1[0];
    fld_2.value = chart2[0];
    fld_6485 = chart1[0] + chart2[0];
    fld_6485_credit = fld_6485.value * 5.0 / 105.0;

    fld_hst13_5.value = chart1[1];
    fld_hst15_5.value = chart1[2];
    fld_hst13_6.value = chart2[1];
    fld_hst15_6.value = chart2[2];
    fld_hst13_7 = fld_hst13_5.value + fld_hst13_6.value;
    fld_hst15_7 = fld_hst15_5.value + fld_hst15_6.value;
    fld_6487 = fld_hst13_7.value + fld_hst15_7.value;
    fld_hst13_b4credit = fld_hst13_7.value * 13.0 / 113.0;
    fld_hst15_b4credit = fld_hst15_7.value * 15.0 / 115.0;
    fld_6487_credit = fld_hst13_b4credit.value + fld_hst15_b4credit.value;

    double line4 = 0.0;
    double line9 = 0.0;
    for (const Chart3Column& col : kChart3) {
        CFloatField& line3 = this->*col.line3;
        line3 = (this->*col.line1).value + (this->*col.line2).value;
        line4 += line3.value;
    }
    fld_6486 = line4;
    for (const Chart3Column& col : kChart3) {
        this->*col.rebate = (this->*col.line3).value * col.fraction;
        line9 += (this->*col.rebate).value;
    }
    fld_6486_credit = line9;

    fld_64860.value = fld_6486.value;
    fld_64860_credit.value = fld_6486_credit.value;
    fld_457 = fld_6485_credit.value + fld_6487_credit.value + fld_64860_credit.value;
    return 0;
}

int CTaxData_GST370::Validate(unsigned char, std::list<CString>&) { return 0; }

void CTaxData_GST370::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    NETFILE_DOLLAR_FIELD_Func(64850, fld_6485, param);
    NETFILE_DOLLAR_FIELD_Func(64857, fld_6487, param);
    NETFILE_DOLLAR_FIELD_Func(64860, fld_6486, param);
}
