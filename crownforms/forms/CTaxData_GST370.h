#pragma once
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include <list>

// Form GST370, the employee and partner GST/HST rebate of one person. Charts 1 and 2 split the
// employment or partnership expenses by the tax paid on them (5 % GST, 13 % and 15 % HST), Chart
// 3 the provincial part of the HST paid separately; Part B turns each column into its rebate
// with the tax fraction of its rate, and line 15 goes to line 45700 of the return.
class CTaxData_GST370 : public CTaxData_Form {
    Q_OBJECT
public:
    static constexpr int kFormId = 28;

    CTaxData_GST370();
    ~CTaxData_GST370() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;
    int Calculate01();

    // Part A, identification
    CStringField fld_lasname{0, "", 80, 65536};
    CStringField fld_firstname{0, "", 80, 65536};
    CStringField fld_SIN{0, "", 20, 65536};
    CIntField fld_workforfin{-1, FIELD_ATTR_NONE};
    CStringField fld_nameemployer{0, "", 80, 65536};
    CStringField fld_businessnum{0, "", 20, 65536};
    CStringField fld_taxyear{0, "", 4, 65536};
    // Part B, lines 1 to 15 (no line 10)
    CFloatField fld_1{false, 0.0, 1, true, FIELD_ATTR_NONE, 0, 65536};  // Line 1
    CFloatField fld_2{false, 0.0, 2, true, FIELD_ATTR_NONE, 0, 65536};  // Line 2
    CFloatField fld_6485{false, 0.0, 6485, true, FIELD_ATTR_NONE, 0, 65536};  // Line 3 (64850)
    CFloatField fld_6485_credit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // Line 4
    CFloatField fld_hst13_5{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // Line 5
    CFloatField fld_hst15_5{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // Line 5
    CFloatField fld_hst13_6{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // Line 6
    CFloatField fld_hst15_6{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // Line 6
    CFloatField fld_hst13_7{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // Line 7
    CFloatField fld_hst15_7{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // Line 7
    CFloatField fld_6487{false, 0.0, 6487, true, FIELD_ATTR_NONE, 0, 65536};  // Line 8 (64857)
    CFloatField fld_hst13_b4credit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // Line 9
    CFloatField fld_hst15_b4credit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // Line 11
    CFloatField fld_6487_credit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // Line 12
    CFloatField fld_64860{false, 0.0, 64860, true, FIELD_ATTR_NONE, 0, 65536};  // Line 13 (64860)
    CFloatField fld_64860_credit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // Line 14
    CFloatField fld_457{false, 0.0, 457, true, FIELD_ATTR_NONE, 0, 65536};  // Line 15
    // Parts C and D, declaration and certification
    CFloatField fld_AmtRcvd{0.0, 0};
    CStringField fld_Reason1{0, "", 80, 65536};
    CStringField fld_Reason2{0, "", 80, 65536};
    CStringField fld_Reason3{0, "", 80, 65536};
    CStringField fld_EmpName{0, "", 80, 65536};
    CStringField fld_PositionName{0, "", 40, 65536};
    CDateField fld_DeclareDate{0, FIELD_ATTR_NONE};
    CDateField fld_CertDate{0, FIELD_ATTR_NONE};
    // Chart 1: per row total, non-eligible portion and eligible expenses, each at 5 %, 13 % and 15 %
    // Accounting and legal fees
    CFloatField fld_gst_totalexp_1{0.0, 0};
    CFloatField fld_totalexp_1_hst13{0.0, 0};
    CFloatField fld_totalexp_1_hst15{0.0, 0};
    CFloatField fld_gst_nonexp_1{0.0, 0};
    CFloatField fld_nonexp_1_hst13{0.0, 0};
    CFloatField fld_nonexp_1_hst15{0.0, 0};
    CFloatField fld_gst_exp_1{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_exp_1_hst13{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_exp_1_hst15{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    // Advertising and promotion
    CFloatField fld_gst_totalexp_2{0.0, 0};
    CFloatField fld_totalexp_2_hst13{0.0, 0};
    CFloatField fld_totalexp_2_hst15{0.0, 0};
    CFloatField fld_gst_nonexp_2{0.0, 0};
    CFloatField fld_nonexp_2_hst13{0.0, 0};
    CFloatField fld_nonexp_2_hst15{0.0, 0};
    CFloatField fld_gst_exp_2{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_exp_2_hst13{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_exp_2_hst15{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    // Food, beverages and entertainment
    CFloatField fld_gst_totalexp_3{0.0, 0};
    CFloatField fld_totalexp_3_hst13{0.0, 0};
    CFloatField fld_totalexp_3_hst15{0.0, 0};
    CFloatField fld_gst_nonexp_3{0.0, 0};
    CFloatField fld_nonexp_3_hst13{0.0, 0};
    CFloatField fld_nonexp_3_hst15{0.0, 0};
    CFloatField fld_gst_exp_3{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_exp_3_hst13{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_exp_3_hst15{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    // Lodging
    CFloatField fld_gst_totalexp_4{0.0, 0};
    CFloatField fld_totalexp_4_hst13{0.0, 0};
    CFloatField fld_totalexp_4_hst15{0.0, 0};
    CFloatField fld_gst_nonexp_4{0.0, 0};
    CFloatField fld_nonexp_4_hst13{0.0, 0};
    CFloatField fld_nonexp_4_hst15{0.0, 0};
    CFloatField fld_gst_exp_4{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_exp_4_hst13{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_exp_4_hst15{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    // Parking
    CFloatField fld_gst_totalexp_5{0.0, 0};
    CFloatField fld_totalexp_5_hst13{0.0, 0};
    CFloatField fld_totalexp_5_hst15{0.0, 0};
    CFloatField fld_gst_nonexp_5{0.0, 0};
    CFloatField fld_nonexp_5_hst13{0.0, 0};
    CFloatField fld_nonexp_5_hst15{0.0, 0};
    CFloatField fld_gst_exp_5{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_exp_5_hst13{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_exp_5_hst15{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    // Supplies
    CFloatField fld_gst_totalexp_6{0.0, 0};
    CFloatField fld_totalexp_6_hst13{0.0, 0};
    CFloatField fld_totalexp_6_hst15{0.0, 0};
    CFloatField fld_gst_nonexp_6{0.0, 0};
    CFloatField fld_nonexp_6_hst13{0.0, 0};
    CFloatField fld_nonexp_6_hst15{0.0, 0};
    CFloatField fld_gst_exp_6{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_exp_6_hst13{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_exp_6_hst15{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    // Tradesperson's tools (employees)
    CFloatField fld_gst_totalexp_tools{0.0, 0};
    CFloatField fld_totalexp_tools_hst13{0.0, 0};
    CFloatField fld_totalexp_tools_hst15{0.0, 0};
    CFloatField fld_gst_nonexp_tools{0.0, 0};
    CFloatField fld_nonexp_tools_hst13{0.0, 0};
    CFloatField fld_nonexp_tools_hst15{0.0, 0};
    CFloatField fld_gst_exp_tools{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_exp_tools_hst13{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_exp_tools_hst15{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    // Apprentice mechanic's tools (employees)
    CFloatField fld_gst_totalexp_apprentice{0.0, 0};
    CFloatField fld_totalexp_apprentice_hst13{0.0, 0};
    CFloatField fld_totalexp_apprentice_hst15{0.0, 0};
    CFloatField fld_gst_nonexp_apprentice{0.0, 0};
    CFloatField fld_nonexp_apprentice_hst13{0.0, 0};
    CFloatField fld_nonexp_apprentice_hst15{0.0, 0};
    CFloatField fld_gst_exp_apprentice{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_exp_apprentice_hst13{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_exp_apprentice_hst15{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    // Labour mobility deduction (employees)
    CFloatField fld_gst_totalexp_LabourMobi{0.0, 0};
    CFloatField fld_totalexp_LabourMobi_hst13{0.0, 0};
    CFloatField fld_totalexp_LabourMobi_hst15{0.0, 0};
    CFloatField fld_gst_nonexp_LabourMobi{0.0, 0};
    CFloatField fld_nonexp_LabourMobi_hst13{0.0, 0};
    CFloatField fld_nonexp_LabourMobi_hst15{0.0, 0};
    CFloatField fld_gst_exp_LabourMobi{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_exp_LabourMobi_hst13{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_exp_LabourMobi_hst15{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    // Musical instrument expenses other than CCA
    CFloatField fld_gst_totalexp_7{0.0, 0};
    CFloatField fld_totalexp_7_hst13{0.0, 0};
    CFloatField fld_totalexp_7_hst15{0.0, 0};
    CFloatField fld_gst_nonexp_7{0.0, 0};
    CFloatField fld_nonexp_7_hst13{0.0, 0};
    CFloatField fld_nonexp_7_hst15{0.0, 0};
    CFloatField fld_gst_exp_7{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_exp_7_hst13{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_exp_7_hst15{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    // Artists' employment expenses
    CFloatField fld_gst_totalexp_8{0.0, 0};
    CFloatField fld_totalexp_8_hst13{0.0, 0};
    CFloatField fld_totalexp_8_hst15{0.0, 0};
    CFloatField fld_gst_nonexp_8{0.0, 0};
    CFloatField fld_nonexp_8_hst13{0.0, 0};
    CFloatField fld_nonexp_8_hst15{0.0, 0};
    CFloatField fld_gst_exp_8{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_exp_8_hst13{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_exp_8_hst15{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    // Union, professional or similar dues
    CFloatField fld_gst_totalexp_9{0.0, 0};
    CFloatField fld_totalexp_9_hst13{0.0, 0};
    CFloatField fld_totalexp_9_hst15{0.0, 0};
    CFloatField fld_gst_nonexp_9{0.0, 0};
    CFloatField fld_nonexp_9_hst13{0.0, 0};
    CFloatField fld_nonexp_9_hst15{0.0, 0};
    CFloatField fld_gst_exp_9{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_exp_9_hst13{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_exp_9_hst15{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    // Other expenses
    CFloatField fld_gst_totalexp_10{0.0, 0};
    CFloatField fld_totalexp_10_hst13{0.0, 0};
    CFloatField fld_totalexp_10_hst15{0.0, 0};
    CFloatField fld_gst_nonexp_10{0.0, 0};
    CFloatField fld_nonexp_10_hst13{0.0, 0};
    CFloatField fld_nonexp_10_hst15{0.0, 0};
    CFloatField fld_gst_exp_10{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_exp_10_hst13{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_exp_10_hst15{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    // Motor vehicle: fuel
    CFloatField fld_gst_totalexp_11{0.0, 0};
    CFloatField fld_totalexp_11_hst13{0.0, 0};
    CFloatField fld_totalexp_11_hst15{0.0, 0};
    CFloatField fld_gst_nonexp_11{0.0, 0};
    CFloatField fld_nonexp_11_hst13{0.0, 0};
    CFloatField fld_nonexp_11_hst15{0.0, 0};
    CFloatField fld_gst_exp_11{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_exp_11_hst13{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_exp_11_hst15{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    // Motor vehicle: maintenance and repairs
    CFloatField fld_gst_totalexp_12{0.0, 0};
    CFloatField fld_totalexp_12_hst13{0.0, 0};
    CFloatField fld_totalexp_12_hst15{0.0, 0};
    CFloatField fld_gst_nonexp_12{0.0, 0};
    CFloatField fld_nonexp_12_hst13{0.0, 0};
    CFloatField fld_nonexp_12_hst15{0.0, 0};
    CFloatField fld_gst_exp_12{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_exp_12_hst13{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_exp_12_hst15{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    // Motor vehicle: leasing
    CFloatField fld_gst_totalexp_14{0.0, 0};
    CFloatField fld_totalexp_14_hst13{0.0, 0};
    CFloatField fld_totalexp_14_hst15{0.0, 0};
    CFloatField fld_gst_nonexp_14{0.0, 0};
    CFloatField fld_nonexp_14_hst13{0.0, 0};
    CFloatField fld_nonexp_14_hst15{0.0, 0};
    CFloatField fld_gst_exp_14{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_exp_14_hst13{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_exp_14_hst15{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    // Motor vehicle: other expenses
    CFloatField fld_gst_totalexp_15{0.0, 0};
    CFloatField fld_totalexp_15_hst13{0.0, 0};
    CFloatField fld_totalexp_15_hst15{0.0, 0};
    CFloatField fld_gst_nonexp_15{0.0, 0};
    CFloatField fld_nonexp_15_hst13{0.0, 0};
    CFloatField fld_nonexp_15_hst15{0.0, 0};
    CFloatField fld_gst_exp_15{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_exp_15_hst13{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_exp_15_hst15{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    // Work space in home: electricity, heat and water
    CFloatField fld_gst_totalexp_16{0.0, 0};
    CFloatField fld_totalexp_16_hst13{0.0, 0};
    CFloatField fld_totalexp_16_hst15{0.0, 0};
    CFloatField fld_gst_nonexp_16{0.0, 0};
    CFloatField fld_nonexp_16_hst13{0.0, 0};
    CFloatField fld_nonexp_16_hst15{0.0, 0};
    CFloatField fld_gst_exp_16{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_exp_16_hst13{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_exp_16_hst15{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    // Work space in home: maintenance
    CFloatField fld_gst_totalexp_17{0.0, 0};
    CFloatField fld_totalexp_17_hst13{0.0, 0};
    CFloatField fld_totalexp_17_hst15{0.0, 0};
    CFloatField fld_gst_nonexp_17{0.0, 0};
    CFloatField fld_nonexp_17_hst13{0.0, 0};
    CFloatField fld_nonexp_17_hst15{0.0, 0};
    CFloatField fld_gst_exp_17{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_exp_17_hst13{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_exp_17_hst15{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    // Work space in home: other expenses
    CFloatField fld_gst_totalexp_19{0.0, 0};
    CFloatField fld_totalexp_19_hst13{0.0, 0};
    CFloatField fld_totalexp_19_hst15{0.0, 0};
    CFloatField fld_gst_nonexp_19{0.0, 0};
    CFloatField fld_nonexp_19_hst13{0.0, 0};
    CFloatField fld_nonexp_19_hst15{0.0, 0};
    CFloatField fld_gst_exp_19{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_exp_19_hst13{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_exp_19_hst15{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_gst_exp_sum{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_exp_sum_hst13{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_exp_sum_hst15{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    // Chart 2: property on which CCA is claimed
    CFloatField fld_gst_total_cca{0.0, 0};
    CFloatField fld_totalexp_cca_hst13{0.0, 0};
    CFloatField fld_totalexp_cca_hst15{0.0, 0};
    CFloatField fld_gst_nonexp_cca{0.0, 0};
    CFloatField fld_nonexp_cca_hst13{0.0, 0};
    CFloatField fld_nonexp_cca_hst15{0.0, 0};
    CFloatField fld_gst_cca{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_exp_cca_hst13{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_exp_cca_hst15{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    // Chart 3: provincial part of the HST paid separately, at 1 %, 2 %, 8 % and 10 %
    CFloatField fld_pst1_13{0.0, 0};
    CFloatField fld_pst2_13{0.0, 0};
    CFloatField fld_pst8_13{0.0, 0};
    CFloatField fld_pst10_13{0.0, 0};
    CFloatField fld_pst1_14{0.0, 0};
    CFloatField fld_pst2_14{0.0, 0};
    CFloatField fld_pst8_14{0.0, 0};
    CFloatField fld_pst10_14{0.0, 0};
    CFloatField fld_pst1_15{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_pst2_15{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_pst8_15{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_pst10_15{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_6486{false, 0.0, 6486, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_pst1_b4credit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_pst2_b4credit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_pst8_b4credit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_pst10_b4credit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_6486_credit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
};
