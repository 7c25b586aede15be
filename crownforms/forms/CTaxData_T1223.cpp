#include "CTaxData_T1223.h"

CTaxData_T1223::CTaxData_T1223() : CTaxData_Form(ENUMTYPE_FORM(kFormId))
{
    addField(fld_lastname, "fld_lastname");
    addField(fld_firstname, "fld_firstname");
    addField(fld_taxyear, "fld_taxyear");
    addField(fld_SIN, "fld_SIN");
    addField(fld_homeaddr, "fld_homeaddr");
    addField(fld_addrclaimed, "fld_addrclaimed");
    addField(fld_member_clergy, "fld_member_clergy");
    addField(fld_clergytitle, "fld_clergytitle");
    addField(fld_minister, "fld_minister");
    addField(fld_minister_duty1, "fld_minister_duty1");
    addField(fld_minister_duty2, "fld_minister_duty2");
    addField(fld_member_RelOrder, "fld_member_RelOrder");
    addField(fld_name_order, "fld_name_order");
    addField(fld_fulltime_byorder, "fld_fulltime_byorder");
    addField(fld_outsideactivity, "fld_outsideactivity");
    addField(fld_restriction, "fld_restriction");
    addField(fld_admit_order_1, "fld_admit_order_1");
    addField(fld_admit_order_2, "fld_admit_order_2");
    addField(fld_admit_order_3, "fld_admit_order_3");
    addField(fld_writtenstandard, "fld_writtenstandard");
    addField(fld_standardexclusive, "fld_standardexclusive");
    addField(fld_incharge_diocese, "fld_incharge_diocese");
    addField(fld_minister_diocese, "fld_minister_diocese");
    addField(fld_engage_exclusive, "fld_engage_exclusive");
    addField(fld_engage_exclusive_line1, "fld_engage_exclusive_line1");
    addField(fld_engage_exclusive_line2, "fld_engage_exclusive_line2");
    addField(fld_titleduty_1, "fld_titleduty_1");
    addField(fld_titleduty_2, "fld_titleduty_2");
    addField(fld_titleduty_3, "fld_titleduty_3");
    addField(fld_free_accommodation, "fld_free_accommodation");
    addField(fld_employer, "fld_employer");
    addField(fld_auth_person, "fld_auth_person");
    addField(fld_certdate, "fld_certdate");
    addField(fld_telephone, "fld_telephone");
    addField(fld_iMethodAorB, "fld_iMethodAorB");
    addField(fld_month_B, "fld_month_B");
    addField(fld_income, "fld_income");
    addField(fld_income_1third, "fld_income_1third");
    addField(fld_month_qualified, "fld_month_qualified");
    addField(fld_line4, "fld_line4");
    addField(fld_line5, "fld_line5");
    addField(fld_actualrent, "fld_actualrent");
    addField(fld_claimedbyyou, "fld_claimedbyyou");
    addField(fld_line8, "fld_line8");
    addField(fld_line9, "fld_line9");
    addField(fld_line11, "fld_line11");
}

CTaxData_T1223::~CTaxData_T1223() = default;
