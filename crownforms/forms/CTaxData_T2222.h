#pragma once
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "QDate"
#include <list>

// Form T2222, the northern residents deductions (line 25500): the residency deduction from the days
// lived in zone A or B and the travel deduction of up to 20 trips.
class CTaxData_T2222 : public CTaxData_Form {
    Q_OBJECT
public:
    static constexpr int kFormId = 49;

    CTaxData_T2222();
    ~CTaxData_T2222() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;
    int Calculate01();

    // The record, in registration order.
    CStringField fld_AorB_1{"", 1};
    CStringField fld_residence_1{"", 80};
    CIntField fld_iprov_1{0, 0, FIELD_ATTR_NONE, 0, 65752};
    CDateField fld_fromdate_1{QDate(), 0, FIELD_ATTR_NONE, 0, 65752};
    CDateField fld_todate_1{QDate(), 0, FIELD_ATTR_NONE, 0, 65752};
    CFloatField fld_notused_ADays_1{0.0, 0};
    CFloatField fld_notused_BDays_1{0.0, 0};
    CStringField fld_AorB_2{"", 1};
    CStringField fld_residence_2{"", 80};
    CIntField fld_iprov_2{0, 0, FIELD_ATTR_NONE, 0, 65752};
    CDateField fld_fromdate_2{QDate(), 0, FIELD_ATTR_NONE, 0, 65752};
    CDateField fld_todate_2{QDate(), 0, FIELD_ATTR_NONE, 0, 65752};
    CFloatField fld_notused_ADays_2{0.0, 0};
    CFloatField fld_notused_BDays_2{0.0, 0};
    CStringField fld_AorB_3{"", 1};
    CStringField fld_residence_3{"", 80};
    CIntField fld_iprov_3{0, 0, FIELD_ATTR_NONE, 0, 65752};
    CDateField fld_fromdate_3{QDate(), 0, FIELD_ATTR_NONE, 0, 65752};
    CDateField fld_todate_3{QDate(), 0, FIELD_ATTR_NONE, 0, 65752};
    CFloatField fld_notused_ADays_3{0.0, 0};
    CFloatField fld_notused_BDays_3{0.0, 0};
    CStringField fld_AorB_4{"", 1};
    CStringField fld_residence_4{"", 80};
    CIntField fld_iprov_4{0, 0, FIELD_ATTR_NONE, 0, 65752};
    CDateField fld_fromdate_4{QDate(), 0, FIELD_ATTR_NONE, 0, 65752};
    CDateField fld_todate_4{QDate(), 0, FIELD_ATTR_NONE, 0, 65752};
    CFloatField fld_notused_ADays_4{0.0, 0};
    CFloatField fld_notused_BDays_4{0.0, 0};
    CStringField fld_Indv_name_1{0, "", 50, 65536};
    CStringField fld_Indv_name_2{0, "", 50, 65536};
    CStringField fld_Indv_name_3{0, "", 50, 65536};
    CStringField fld_Indv_name_4{0, "", 50, 65536};
    CStringField fld_indv1_name_1{0, "", 50, 65536};
    CStringField fld_indv2_name_1{0, "", 50, 65536};
    CStringField fld_indv3_name_1{0, "", 50, 65536};
    CStringField fld_indv4_name_1{0, "", 50, 65536};
    CFloatField fld_indv1_amt_1{0.0, 0};
    CFloatField fld_indv2_amt_1{0.0, 0};
    CFloatField fld_indv3_amt_1{0.0, 0};
    CFloatField fld_indv4_amt_1{0.0, 0};
    CStringField fld_indv1_name_2{0, "", 50, 65536};
    CStringField fld_indv2_name_2{0, "", 50, 65536};
    CStringField fld_indv3_name_2{0, "", 50, 65536};
    CStringField fld_indv4_name_2{0, "", 50, 65536};
    CFloatField fld_indv1_amt_2{0.0, 0};
    CFloatField fld_indv2_amt_2{0.0, 0};
    CFloatField fld_indv3_amt_2{0.0, 0};
    CFloatField fld_indv4_amt_2{0.0, 0};
    CStringField fld_indv1_name_3{0, "", 50, 65536};
    CStringField fld_indv2_name_3{0, "", 50, 65536};
    CStringField fld_indv3_name_3{0, "", 50, 65536};
    CStringField fld_indv4_name_3{0, "", 50, 65536};
    CFloatField fld_indv1_amt_3{0.0, 0};
    CFloatField fld_indv2_amt_3{0.0, 0};
    CFloatField fld_indv3_amt_3{0.0, 0};
    CFloatField fld_indv4_amt_3{0.0, 0};
    CFloatField fld_indv1_total_1{0.0, 0};
    CFloatField fld_indv1_total_2{0.0, 0};
    CFloatField fld_indv1_total_3{0.0, 0};
    CFloatField fld_indv1_total_4{0.0, 0};
    CFloatField fld_ZoneA_Days{0.0, 0, 0, 65828, FIELD_ATTR_NONE};  // days in a prescribed northern zone
    CFloatField fld_ZoneA_BasicAmt{0.0, 0, 0, 65828, FIELD_ATTR_NONE};  // line 1
    CFloatField fld_ZoneA_AddDays{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_ZoneA_AddAmt{0.0, 0, 0, 65828, FIELD_ATTR_NONE};  // line 2
    CFloatField fld_6749{true, 0.0, 67490, false, FIELD_ATTR_NONE, 1, 65828};  // line 3
    CFloatField fld_6757{true, 0.0, 67507, false, FIELD_ATTR_NONE, 1, 65828};  // line 4
    CFloatField fld_ZoneA_Final{0.0, 0, 0, 65828, FIELD_ATTR_NONE};  // line 5
    CFloatField fld_ZoneA_Final1{0.0, 0};
    CFloatField fld_ZoneB_Days{0.0, 0, 0, 65828, FIELD_ATTR_NONE};  // days in a prescribed intermediate zone
    CFloatField fld_ZoneB_BasicAmt{0.0, 0, 0, 65828, FIELD_ATTR_NONE};  // line 6
    CFloatField fld_ZoneB_AddDays{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_ZoneB_AddAmt{0.0, 0, 0, 65828, FIELD_ATTR_NONE};  // line 7
    CFloatField fld_6752{true, 0.0, 67520, false, FIELD_ATTR_NONE, 1, 65828};  // line 8
    CFloatField fld_6759{true, 0.0, 67529, false, FIELD_ATTR_NONE, 1, 65828};  // line 9
    CFloatField fld_ZoneB_Final{0.0, 0, 0, 65828, FIELD_ATTR_NONE};  // line 10
    CFloatField fld_Zone_total{0.0, 0, 0, 65828, FIELD_ATTR_NONE};  // line 11
    CFloatField fld_Line236{0.0, 0, 0, 65828, FIELD_ATTR_NONE};  // net income, line 23600 (driver)
    CFloatField fld_Line236_Partial{0.0, 0, 0, 65828, FIELD_ATTR_NONE};  // line 12
    CFloatField fld_Residency_Deduction{0.0, 0, 0, 65828, FIELD_ATTR_NONE};  // line 13
    CIntField fld_OtherTravel_AorB_1{0, 0, FIELD_ATTR_NONE, 0, 65828};
    CStringField fld_Other_Col1_1{0, "", 80, 65828};
    CStringField fld_Other_Col2_1{0, "", 80, 65828};
    CFloatField fld_Other_Col3_1{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col4_1{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col5_1{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col6_1{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col7_1{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CIntField fld_OtherTravel_AorB_2{0, 0, FIELD_ATTR_NONE, 0, 65828};
    CStringField fld_Other_Col1_2{0, "", 80, 65828};
    CStringField fld_Other_Col2_2{0, "", 80, 65828};
    CFloatField fld_Other_Col3_2{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col4_2{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col5_2{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col6_2{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col7_2{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CIntField fld_OtherTravel_AorB_3{0, 0, FIELD_ATTR_NONE, 0, 65828};
    CStringField fld_Other_Col1_3{0, "", 80, 65828};
    CStringField fld_Other_Col2_3{0, "", 80, 65828};
    CFloatField fld_Other_Col3_3{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col4_3{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col5_3{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col6_3{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col7_3{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CIntField fld_OtherTravel_AorB_4{0, 0, FIELD_ATTR_NONE, 0, 65828};
    CStringField fld_Other_Col1_4{0, "", 80, 65828};
    CStringField fld_Other_Col2_4{0, "", 80, 65828};
    CFloatField fld_Other_Col3_4{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col4_4{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col5_4{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col6_4{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col7_4{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CIntField fld_OtherTravel_AorB_5{0, 0, FIELD_ATTR_NONE, 0, 65828};
    CStringField fld_Other_Col1_5{0, "", 80, 65828};
    CStringField fld_Other_Col2_5{0, "", 80, 65828};
    CFloatField fld_Other_Col3_5{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col4_5{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col5_5{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col6_5{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col7_5{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CIntField fld_OtherTravel_AorB_6{0, 0, FIELD_ATTR_NONE, 0, 65828};
    CStringField fld_Other_Col1_6{0, "", 80, 65828};
    CStringField fld_Other_Col2_6{0, "", 80, 65828};
    CFloatField fld_Other_Col3_6{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col4_6{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col5_6{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col6_6{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col7_6{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CIntField fld_OtherTravel_AorB_7{0, 0, FIELD_ATTR_NONE, 0, 65828};
    CStringField fld_Other_Col1_7{0, "", 80, 65828};
    CStringField fld_Other_Col2_7{0, "", 80, 65828};
    CFloatField fld_Other_Col3_7{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col4_7{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col5_7{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col6_7{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col7_7{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CIntField fld_OtherTravel_AorB_8{0, 0, FIELD_ATTR_NONE, 0, 65828};
    CStringField fld_Other_Col1_8{0, "", 80, 65828};
    CStringField fld_Other_Col2_8{0, "", 80, 65828};
    CFloatField fld_Other_Col3_8{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col4_8{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col5_8{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col6_8{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col7_8{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CIntField fld_OtherTravel_AorB_9{0, 0, FIELD_ATTR_NONE, 0, 65828};
    CStringField fld_Other_Col1_9{0, "", 80, 65828};
    CStringField fld_Other_Col2_9{0, "", 80, 65828};
    CFloatField fld_Other_Col3_9{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col4_9{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col5_9{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col6_9{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col7_9{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CIntField fld_OtherTravel_AorB_10{0, 0, FIELD_ATTR_NONE, 0, 65828};
    CStringField fld_Other_Col1_10{0, "", 80, 65828};
    CStringField fld_Other_Col2_10{0, "", 80, 65828};
    CFloatField fld_Other_Col3_10{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col4_10{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col5_10{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col6_10{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col7_10{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CIntField fld_OtherTravel_AorB_11{0, 0, FIELD_ATTR_NONE, 0, 65828};
    CStringField fld_Other_Col1_11{0, "", 80, 65828};
    CStringField fld_Other_Col2_11{0, "", 80, 65828};
    CFloatField fld_Other_Col3_11{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col4_11{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col5_11{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col6_11{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col7_11{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CIntField fld_OtherTravel_AorB_12{0, 0, FIELD_ATTR_NONE, 0, 65828};
    CStringField fld_Other_Col1_12{0, "", 80, 65828};
    CStringField fld_Other_Col2_12{0, "", 80, 65828};
    CFloatField fld_Other_Col3_12{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col4_12{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col5_12{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col6_12{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col7_12{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CIntField fld_OtherTravel_AorB_13{0, 0, FIELD_ATTR_NONE, 0, 65828};
    CStringField fld_Other_Col1_13{0, "", 80, 65828};
    CStringField fld_Other_Col2_13{0, "", 80, 65828};
    CFloatField fld_Other_Col3_13{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col4_13{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col5_13{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col6_13{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col7_13{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CIntField fld_OtherTravel_AorB_14{0, 0, FIELD_ATTR_NONE, 0, 65828};
    CStringField fld_Other_Col1_14{0, "", 80, 65828};
    CStringField fld_Other_Col2_14{0, "", 80, 65828};
    CFloatField fld_Other_Col3_14{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col4_14{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col5_14{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col6_14{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col7_14{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CIntField fld_OtherTravel_AorB_15{0, 0, FIELD_ATTR_NONE, 0, 65828};
    CStringField fld_Other_Col1_15{0, "", 80, 65828};
    CStringField fld_Other_Col2_15{0, "", 80, 65828};
    CFloatField fld_Other_Col3_15{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col4_15{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col5_15{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col6_15{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col7_15{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CIntField fld_OtherTravel_AorB_16{0, 0, FIELD_ATTR_NONE, 0, 65828};
    CStringField fld_Other_Col1_16{0, "", 80, 65828};
    CStringField fld_Other_Col2_16{0, "", 80, 65828};
    CFloatField fld_Other_Col3_16{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col4_16{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col5_16{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col6_16{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col7_16{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CIntField fld_OtherTravel_AorB_17{0, 0, FIELD_ATTR_NONE, 0, 65828};
    CStringField fld_Other_Col1_17{0, "", 80, 65828};
    CStringField fld_Other_Col2_17{0, "", 80, 65828};
    CFloatField fld_Other_Col3_17{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col4_17{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col5_17{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col6_17{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col7_17{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CIntField fld_OtherTravel_AorB_18{0, 0, FIELD_ATTR_NONE, 0, 65828};
    CStringField fld_Other_Col1_18{0, "", 80, 65828};
    CStringField fld_Other_Col2_18{0, "", 80, 65828};
    CFloatField fld_Other_Col3_18{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col4_18{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col5_18{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col6_18{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col7_18{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CIntField fld_OtherTravel_AorB_19{0, 0, FIELD_ATTR_NONE, 0, 65828};
    CStringField fld_Other_Col1_19{0, "", 80, 65828};
    CStringField fld_Other_Col2_19{0, "", 80, 65828};
    CFloatField fld_Other_Col3_19{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col4_19{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col5_19{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col6_19{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col7_19{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CIntField fld_OtherTravel_AorB_20{0, 0, FIELD_ATTR_NONE, 0, 65828};
    CStringField fld_Other_Col1_20{0, "", 80, 65828};
    CStringField fld_Other_Col2_20{0, "", 80, 65828};
    CFloatField fld_Other_Col3_20{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col4_20{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col5_20{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col6_20{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_Other_Col7_20{0.0, 0, 0, 65828, FIELD_ATTR_NONE};
    CFloatField fld_A_total{0.0, 0, 0, 65828, FIELD_ATTR_NONE};  // (A)
    CFloatField fld_B_total{0.0, 0, 0, 65828, FIELD_ATTR_NONE};  // (B)
    CFloatField fld_6754{true, 0.0, 67540, false, FIELD_ATTR_NONE, 1, 65828};  // line 14
    CFloatField fld_6756{true, 0.0, 67560, false, FIELD_ATTR_NONE, 1, 65828};
    CFloatField fld_6756_after{0.0, 0, 0, 65828, FIELD_ATTR_NONE};  // line 15
    CFloatField fld_Travel_Deduction{0.0, 0, 0, 65828, FIELD_ATTR_NONE};  // line 16
    CFloatField fld_Residency_Deduction_1{0.0, 0, 0, 65828, FIELD_ATTR_NONE};  // line 17
    CFloatField fld_Travel_Deduction_1{0.0, 0, 0, 65828, FIELD_ATTR_NONE};  // line 18
    CFloatField fld_Total_Deduction{0.0, 0, 0, 65828, FIELD_ATTR_NONE};  // line 19, for line 25500
};
