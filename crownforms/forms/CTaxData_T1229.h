#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include <list>

// Form T1229, resource expenses and depletion allowance: the three resource pools, the accelerated
// investment incentive and the deduction for line 22400.
class CTaxData_T1229 : public CTaxData_Form {
    Q_OBJECT
public:
    static constexpr int kFormId = 107;

    CTaxData_T1229();
    ~CTaxData_T1229() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    int Calculate01();

    // The record, in registration order.
    CStringField fld_id_1{0, "", 40, 65536};
    CFloatField fld_cee_renun_1{0.0, 0};
    CFloatField fld_cee_assis_1{0.0, 0};
    CFloatField fld_cde_renun_1{0.0, 0};
    CFloatField fld_cde_assis_1{0.0, 0};
    CFloatField fld_exp_itc_1{0.0, 0};
    CFloatField fld_exp_cmetc_itc_1{0.0, 0};
    CStringField fld_id_2{0, "", 40, 65536};
    CFloatField fld_cee_renun_2{0.0, 0};
    CFloatField fld_cee_assis_2{0.0, 0};
    CFloatField fld_cde_renun_2{0.0, 0};
    CFloatField fld_cde_assis_2{0.0, 0};
    CFloatField fld_exp_itc_2{0.0, 0};
    CFloatField fld_exp_cmetc_itc_2{0.0, 0};
    CStringField fld_id_3{0, "", 40, 65536};
    CFloatField fld_cee_renun_3{0.0, 0};
    CFloatField fld_cee_assis_3{0.0, 0};
    CFloatField fld_cde_renun_3{0.0, 0};
    CFloatField fld_cde_assis_3{0.0, 0};
    CFloatField fld_exp_itc_3{0.0, 0};
    CFloatField fld_exp_cmetc_itc_3{0.0, 0};
    CFloatField fld_cee_renun_4{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_cee_assis_4{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_cde_renun_4{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_cde_assis_4{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_exp_itc_4{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_exp_cmetc_itc_4{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_portion_reduction_cce{0.0, 0};
    CFloatField fld_portion_reduction_cde{0.0, 0};
    CFloatField fld_ccee_line_1{0.0, 0};
    CFloatField fld_ccde_line_1{0.0, 0};
    CFloatField fld_ccogpe_line_1{0.0, 0};
    CFloatField fld_ccee_line_2{0.0, 0};
    CFloatField fld_ccde_line_2{0.0, 0};
    CFloatField fld_ccee_line_3{0.0, 0};
    CFloatField fld_ccde_line_3{0.0, 0};
    CFloatField fld_ccogpe_line_3{0.0, 0};
    CStringField fld_line_4_spec{0, "", 80, 65536};
    CFloatField fld_ccee_line_4{0.0, 0};
    CFloatField fld_ccde_line_4{0.0, 0};
    CFloatField fld_ccogpe_line_4{0.0, 0};
    CFloatField fld_ccee_line_5{0.0, 0};
    CFloatField fld_ccde_line_5{0.0, 0};
    CFloatField fld_ccogpe_line_5{0.0, 0};
    CFloatField fld_ccee_line_6{0.0, 0};
    CFloatField fld_ccde_line_6{0.0, 0};
    CFloatField fld_ccee_line_7{0.0, 0};
    CFloatField fld_ccee_line_8{0.0, 0};
    CFloatField fld_ccee_line_9{0.0, 0};
    CFloatField fld_ccde_line_9{0.0, 0};
    CFloatField fld_ccogpe_line_9{0.0, 0};
    CStringField fld_line_10_spec{0, "", 80, 65536};
    CFloatField fld_ccee_line_10{0.0, 0};
    CFloatField fld_ccde_line_10{0.0, 0};
    CFloatField fld_ccogpe_line_10{0.0, 0};
    CFloatField fld_ccee_line_11{0.0, 0};
    CFloatField fld_ccde_line_11{0.0, 0};
    CFloatField fld_ccogpe_line_11{0.0, 0};
    CFloatField fld_ccee_line_12{0.0, 0};
    CFloatField fld_ccde_line_12{0.0, 0};
    CFloatField fld_ccogpe_line_12{0.0, 0};
    CFloatField fld_ccee_line_13{0.0, 0};
    CFloatField fld_ccde_line_13{0.0, 0};
    CFloatField fld_ccogpe_line_13{0.0, 0};
    CFloatField fld_ccee_line_14{0.0, 0};
    CFloatField fld_ccde_line_14{0.0, 0};
    CFloatField fld_ccogpe_line_14{0.0, 0};
    CFloatField fld_cde_after20181120{0.0, 0};
    CFloatField fld_cde_other{0.0, 0};
    CFloatField fld_cogpe_other{0.0, 0};
    CFloatField fld_cde_linec_total{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_cogpe_linec_total{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_cde_2017{0.0, 0};
    CFloatField fld_cogpe_2017{0.0, 0};
    CFloatField fld_cde_cur{0.0, 0};
    CFloatField fld_cogpe_cur{0.0, 0};
    CFloatField fld_cde_total_redu{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_cogpe_total_redu{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_cde_total_add{0.0, 0};
    CFloatField fld_cogpe_total_add{0.0, 0};
    CFloatField fld_cde_acc_linec{0.0, 0};
    CFloatField fld_cogpe_acc_linec{0.0, 0};
    CFloatField fld_cde_add_other{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_cogpe_add_other{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_cde_lineF{0.0, 0};
    CFloatField fld_cogpe_lineF{0.0, 0};
    CFloatField fld_cde_bal{0.0, 0};
    CFloatField fld_cogpe_bal{0.0, 0};
    CFloatField fld_cde_max{0.0, 0};
    CFloatField fld_cogpe_max{0.0, 0};
    CFloatField fld_cde_claimed{0.0, 0};
    CFloatField fld_cogpe_claimed{0.0, 0};
    CFloatField fld_ccee_bal_end{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_ccde_bal_end{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_ccogpe_bal_end{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_part3_1{0.0, 0};
    CFloatField fld_part3_2{0.0, 0};
    CFloatField fld_other_expense{true, 0.0, 0, false, FIELD_ATTR_NONE, 0, 65987};
    CFloatField fld_part3_4{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // for line 22400
    CBoolField fld_F224_supportfield{0, 0};
    CFloatField fld_F224_6765{0.0, 0};
    CFloatField fld_F224_6786{0.0, 0};
    CFloatField fld_part4_1{0.0, 0};
    CFloatField fld_part4_cmetc_1{0.0, 0};
    CFloatField fld_part4_2{0.0, 0};
    CFloatField fld_part4_cmetc_2{0.0, 0};
    CFloatField fld_part4_3{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_part4_cmetc_3{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_part5_1{0.0, 0};  // depletion allowance, for line 23200
};
