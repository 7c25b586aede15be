#pragma once
#include "CFloatField.h"
#include "CTaxData_Form.h"
#include <list>

// T1219-ON, the Ontario minimum tax carryover: a stored record only. Nothing calculates it,
// shows it or files it; the return file keeps its amounts from one save to the next.
class CTaxData_T1219ON : public CTaxData_Form {
    Q_OBJECT
public:
    CTaxData_T1219ON();
    ~CTaxData_T1219ON() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;

    // Fields, in registration order
    CFloatField fld_1;
    CFloatField fld_2;
    CFloatField fld_3;
    CFloatField fld_4;
    CFloatField fld_5;
    CFloatField fld_6;
    CFloatField fld_unapplied_carryover;
    CFloatField fld_line8;
    CFloatField fld_line9;
    CFloatField fld_part2_reduce;
    CFloatField fld_balance;
    CFloatField fld_unapplied_both;
    CFloatField fld_part3_reduce;
    CFloatField fld_line14;
    CFloatField fld_line15;
    CFloatField fld_minitax_applied;
    CFloatField fld_line117_T691;
    CFloatField fld_line116_T691_2007;
    CFloatField fld_line117_T691_2006;
    CFloatField fld_line117_T691_2005;
    CFloatField fld_line117_T691_2004;
    CFloatField fld_line117_T691_2003;
    CFloatField fld_line117_T691_2002;
    CFloatField fld_line117_T691_2001;
    CFloatField fld_line117_total_prev_years;
    CFloatField fld_b4_line123_T691;
    CFloatField fld_line123_T691;
    CFloatField fld_b4_rate;
    CFloatField fld_rate;
    CFloatField fld_carryover_avail;
    CFloatField fld_mj_percentage;
    CFloatField fld_carryover_mj;
    CFloatField fld_117FromT691_y2003_OrZero;
    CFloatField fld_117FromT691_y2002_OrZero;
    CFloatField fld_117FromT691_y2001_OrZero;
    CFloatField fld_85FromT691_y2000_OrZero;
    CFloatField fld_total_117_2;
    CFloatField fld_after_total_117_2;
    CFloatField fld_30_1;
    CFloatField fld_124FromT691_1;
    CFloatField fld_32;
    CFloatField fld_33;
    CFloatField fld_34;
    CFloatField fld_rate_2;
    CFloatField fld_carry_thisyear_2;
    CFloatField fld_carry_total_2;
    CFloatField fld_apply_2;
    CFloatField fld_carryover_2;
    CFloatField fld_carryover_2_forprint;
    CFloatField fld_from_assessment_3;
    CFloatField fld_apply_3;
    CFloatField fld_42;
    CFloatField fld_43;
    CFloatField fld_44;
    CFloatField fld_45;
    CFloatField fld_46;
    CFloatField fld_47;
    CFloatField fld_48;
    CFloatField fld_49;
    CFloatField fld_50;
    CFloatField fld_51;
    CFloatField fld_52;
    CFloatField fld_53;
    CFloatField fld_54;
    CFloatField fld_55;
    CFloatField fld_56;
    CFloatField fld_57;
    CFloatField fld_57_1;
    CFloatField fld_58;
    CFloatField fld_59;
    CFloatField fld_60;
    CFloatField fld_61;
    CFloatField fld_62;
    CFloatField fld_63;
    CFloatField fld_64;
    CFloatField fld_65;
    CFloatField fld_66;
    CFloatField fld_67;
    CFloatField fld_68;
    CFloatField fld_69;
};
