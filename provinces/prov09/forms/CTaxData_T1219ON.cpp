#include "CTaxData_T1219ON.h"
#include "FormkitTypes.h"

CTaxData_T1219ON::CTaxData_T1219ON()
    : CTaxData_Form(FORM_T1219ON)
    , fld_1(0.0, 0)
    , fld_2(0.0, 0)
    , fld_3(0.0, 0)
    , fld_4(0.0, 0)
    , fld_5(0.0, 0)
    , fld_6(0.0, 0)
    , fld_unapplied_carryover(0.0, 0)
    , fld_line8(0.0, 0)
    , fld_line9(0.0, 0)
    , fld_part2_reduce(0.0, 0, 0, 65826, FIELD_ATTR_NONE)
    , fld_balance(0.0, 0)
    , fld_unapplied_both(0.0, 0)
    , fld_part3_reduce(0.0, 0)
    , fld_line14(0.0, 0)
    , fld_line15(0.0, 0, 0, 65826, FIELD_ATTR_NONE)
    , fld_minitax_applied(0.0, 0)
    , fld_line117_T691(0.0, 0)
    , fld_line116_T691_2007(0.0, 0)
    , fld_line117_T691_2006(0.0, 0)
    , fld_line117_T691_2005(0.0, 0)
    , fld_line117_T691_2004(0.0, 0)
    , fld_line117_T691_2003(0.0, 0)
    , fld_line117_T691_2002(0.0, 0)
    , fld_line117_T691_2001(0.0, 0)
    , fld_line117_total_prev_years(0.0, 0)
    , fld_b4_line123_T691(0.0, 0, 0, 65738, FIELD_ATTR_NONE)
    , fld_line123_T691(0.0, 0)
    , fld_b4_rate(0.0, 0)
    , fld_rate(0.0, 0, 1, 65891, FIELD_ATTR_NONE)
    , fld_carryover_avail(0.0, 0)
    , fld_mj_percentage(0.0, 0)
    , fld_carryover_mj(0.0, 0)
    , fld_117FromT691_y2003_OrZero(0.0, 0)
    , fld_117FromT691_y2002_OrZero(0.0, 0)
    , fld_117FromT691_y2001_OrZero(0.0, 0, 0, 65826, FIELD_ATTR_NONE)
    , fld_85FromT691_y2000_OrZero(0.0, 0, 0, 65826, FIELD_ATTR_NONE)
    , fld_total_117_2(0.0, 0)
    , fld_after_total_117_2(0.0, 0)
    , fld_30_1(0.0, 0)
    , fld_124FromT691_1(0.0, 0)
    , fld_32(0.0, 0)
    , fld_33(0.0, 0)
    , fld_34(0.0, 0)
    , fld_rate_2(0.0, 0)
    , fld_carry_thisyear_2(0.0, 0)
    , fld_carry_total_2(0.0, 0)
    , fld_apply_2(0.0, 0)
    , fld_carryover_2(0.0, 0)
    , fld_carryover_2_forprint(0.0, 0, 0, 65738, FIELD_ATTR_NONE)
    , fld_from_assessment_3(0.0, 0)
    , fld_apply_3(0.0, 0)
    , fld_42(0.0, 0)
    , fld_43(0.0, 0)
    , fld_44(0.0, 0)
    , fld_45(0.0, 0)
    , fld_46(0.0, 0)
    , fld_47(0.0, 0)
    , fld_48(0.0, 0)
    , fld_49(0.0, 0)
    , fld_50(0.0, 0)
    , fld_51(0.0, 0)
    , fld_52(0.0, 0)
    , fld_53(0.0, 0)
    , fld_54(0.0, 0)
    , fld_55(0.0, 0)
    , fld_56(0.0, 0)
    , fld_57(0.0, 0)
    , fld_57_1(0.0, 0)
    , fld_58(0.0, 0)
    , fld_59(0.0, 0)
    , fld_60(0.0, 0)
    , fld_61(0.0, 0)
    , fld_62(0.0, 0)
    , fld_63(0.0, 0)
    , fld_64(0.0, 0)
    , fld_65(0.0, 0)
    , fld_66(0.0, 0)
    , fld_67(0.0, 0)
    , fld_68(0.0, 0)
    , fld_69(0.0, 0)
{
    addField(fld_1, "fld_1");
    addField(fld_2, "fld_2");
    addField(fld_3, "fld_3");
    addField(fld_4, "fld_4");
    addField(fld_5, "fld_5");
    addField(fld_6, "fld_6");
    addField(fld_unapplied_carryover, "fld_unapplied_carryover");
    addField(fld_line8, "fld_line8");
    addField(fld_line9, "fld_line9");
    addField(fld_part2_reduce, "fld_part2_reduce");
    addField(fld_balance, "fld_balance");
    addField(fld_unapplied_both, "fld_unapplied_both");
    addField(fld_part3_reduce, "fld_part3_reduce");
    addField(fld_line14, "fld_line14");
    addField(fld_line15, "fld_line15");
    addField(fld_minitax_applied, "fld_minitax_applied");
    addField(fld_line117_T691, "fld_line117_T691");
    addField(fld_line116_T691_2007, "fld_line116_T691_2007");
    addField(fld_line117_T691_2006, "fld_line117_T691_2006");
    addField(fld_line117_T691_2005, "fld_line117_T691_2005");
    addField(fld_line117_T691_2004, "fld_line117_T691_2004");
    addField(fld_line117_T691_2003, "fld_line117_T691_2003");
    addField(fld_line117_T691_2002, "fld_line117_T691_2002");
    addField(fld_line117_T691_2001, "fld_line117_T691_2001");
    addField(fld_line117_total_prev_years, "fld_line117_total_prev_years");
    addField(fld_b4_line123_T691, "fld_b4_line123_T691");
    addField(fld_line123_T691, "fld_line123_T691");
    addField(fld_b4_rate, "fld_b4_rate");
    addField(fld_rate, "fld_rate");
    addField(fld_carryover_avail, "fld_carryover_avail");
    addField(fld_mj_percentage, "fld_mj_percentage");
    addField(fld_carryover_mj, "fld_carryover_mj");
    addField(fld_117FromT691_y2003_OrZero, "fld_117FromT691_y2003_OrZero");
    addField(fld_117FromT691_y2002_OrZero, "fld_117FromT691_y2002_OrZero");
    addField(fld_117FromT691_y2001_OrZero, "fld_117FromT691_y2001_OrZero");
    addField(fld_85FromT691_y2000_OrZero, "fld_85FromT691_y2000_OrZero");
    addField(fld_total_117_2, "fld_total_117_2");
    addField(fld_after_total_117_2, "fld_after_total_117_2");
    addField(fld_30_1, "fld_30_1");
    addField(fld_124FromT691_1, "fld_124FromT691_1");
    addField(fld_32, "fld_32");
    addField(fld_33, "fld_33");
    addField(fld_34, "fld_34");
    addField(fld_rate_2, "fld_rate_2");
    addField(fld_carry_thisyear_2, "fld_carry_thisyear_2");
    addField(fld_carry_total_2, "fld_carry_total_2");
    addField(fld_apply_2, "fld_apply_2");
    addField(fld_carryover_2, "fld_carryover_2");
    addField(fld_carryover_2_forprint, "fld_carryover_2_forprint");
    addField(fld_from_assessment_3, "fld_from_assessment_3");
    addField(fld_apply_3, "fld_apply_3");
    addField(fld_42, "fld_42");
    addField(fld_43, "fld_43");
    addField(fld_44, "fld_44");
    addField(fld_45, "fld_45");
    addField(fld_46, "fld_46");
    addField(fld_47, "fld_47");
    addField(fld_48, "fld_48");
    addField(fld_49, "fld_49");
    addField(fld_50, "fld_50");
    addField(fld_51, "fld_51");
    addField(fld_52, "fld_52");
    addField(fld_53, "fld_53");
    addField(fld_54, "fld_54");
    addField(fld_55, "fld_55");
    addField(fld_56, "fld_56");
    addField(fld_57, "fld_57");
    addField(fld_57_1, "fld_57_1");
    addField(fld_58, "fld_58");
    addField(fld_59, "fld_59");
    addField(fld_60, "fld_60");
    addField(fld_61, "fld_61");
    addField(fld_62, "fld_62");
    addField(fld_63, "fld_63");
    addField(fld_64, "fld_64");
    addField(fld_65, "fld_65");
    addField(fld_66, "fld_66");
    addField(fld_67, "fld_67");
    addField(fld_68, "fld_68");
    addField(fld_69, "fld_69");
}

CTaxData_T1219ON::~CTaxData_T1219ON() = default;

// The form has no page of its own.
int CTaxData_T1219ON::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    (void)pages;
    (void)parent;
    return 1;
}
