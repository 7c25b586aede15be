#include "CTaxData_T1219.h"

CTaxData_T1219::CTaxData_T1219()
    : CTaxData_Form(FORM_T1219)
    , fld_nl_1(0.0, 0)
    , fld_nl_a(0.0, 0)
    , fld_pe_1(0.0, 0)
    , fld_pe_b(0.0, 0)
    , fld_ns_1(0.0, 0)
    , fld_ns_c(0.0, 0)
    , fld_nb_1(0.0, 0)
    , fld_nb_2(0.0, 0)
    , fld_nb_3(0.0, 0)
    , fld_nb_4(0.0, 0)
    , fld_nb_d(0.0, 0)
    , fld_on_1(0.0, 0)
    , fld_on_e(0.0, 0)
    , fld_mb_1(0.0, 0)
    , fld_mb_2(0.0, 0)
    , fld_mb_3(0.0, 0)
    , fld_mb_4(0.0, 0)
    , fld_mb_f(0.0, 0)
    , fld_sk_1(0.0, 0)
    , fld_sk_2(0.0, 0)
    , fld_sk_3(0.0, 0)
    , fld_sk_4(0.0, 0)
    , fld_sk_g(0.0, 0)
    , fld_ab_1(0.0, 0)
    , fld_ab_2(0.0, 0)
    , fld_ab_3(0.0, 0)
    , fld_ab_4(0.0, 0)
    , fld_ab_h(0.0, 0)
    , fld_bc_1(0.0, 0)
    , fld_bc_2(0.0, 0)
    , fld_bc_3(0.0, 0)
    , fld_bc_4(0.0, 0)
    , fld_bc_i(0.0, 0)
    , fld_yk_1(0.0, 0)
    , fld_yk_j(0.0, 0)
    , fld_nt_1(0.0, 0)
    , fld_nt_k(0.0, 0)
    , fld_nu_1(0.0, 0)
    , fld_nu_l(0.0, 0)
{
    addField(fld_nl_1, "fld_nl_1");
    addField(fld_nl_a, "fld_nl_a");
    addField(fld_pe_1, "fld_pe_1");
    addField(fld_pe_b, "fld_pe_b");
    addField(fld_ns_1, "fld_ns_1");
    addField(fld_ns_c, "fld_ns_c");
    addField(fld_nb_1, "fld_nb_1");
    addField(fld_nb_2, "fld_nb_2");
    addField(fld_nb_3, "fld_nb_3");
    addField(fld_nb_4, "fld_nb_4");
    addField(fld_nb_d, "fld_nb_d");
    addField(fld_on_1, "fld_on_1");
    addField(fld_on_e, "fld_on_e");
    addField(fld_mb_1, "fld_mb_1");
    addField(fld_mb_2, "fld_mb_2");
    addField(fld_mb_3, "fld_mb_3");
    addField(fld_mb_4, "fld_mb_4");
    addField(fld_mb_f, "fld_mb_f");
    addField(fld_sk_1, "fld_sk_1");
    addField(fld_sk_2, "fld_sk_2");
    addField(fld_sk_3, "fld_sk_3");
    addField(fld_sk_4, "fld_sk_4");
    addField(fld_sk_g, "fld_sk_g");
    addField(fld_ab_1, "fld_ab_1");
    addField(fld_ab_2, "fld_ab_2");
    addField(fld_ab_3, "fld_ab_3");
    addField(fld_ab_4, "fld_ab_4");
    addField(fld_ab_h, "fld_ab_h");
    addField(fld_bc_1, "fld_bc_1");
    addField(fld_bc_2, "fld_bc_2");
    addField(fld_bc_3, "fld_bc_3");
    addField(fld_bc_4, "fld_bc_4");
    addField(fld_bc_i, "fld_bc_i");
    addField(fld_yk_1, "fld_yk_1");
    addField(fld_yk_j, "fld_yk_j");
    addField(fld_nt_1, "fld_nt_1");
    addField(fld_nt_k, "fld_nt_k");
    addField(fld_nu_1, "fld_nu_1");
    addField(fld_nu_l, "fld_nu_l");
}

CTaxData_T1219::~CTaxData_T1219() = default;

int CTaxData_T1219::Calculate01()
{
    fld_nl_a = 0.622 * fld_nl_1.value;
    fld_pe_b = 0.575 * fld_pe_1.value;
    fld_ns_c = 0.575 * fld_ns_1.value;
    fld_nb_3 = fld_nb_1.value - fld_nb_2.value;
    fld_nb_4 = 0.57;
    fld_nb_d = fld_nb_3.value * fld_nb_4.value;
    fld_on_e = 0.3781 * fld_on_1.value;
    fld_mb_3 = fld_mb_1.value - fld_mb_2.value;
    fld_mb_4 = 0.5;
    fld_mb_f = fld_mb_3.value * fld_mb_4.value;
    fld_sk_3 = fld_sk_1.value - fld_sk_2.value;
    fld_sk_4 = 0.5;
    fld_sk_g = fld_sk_3.value * fld_sk_4.value;
    fld_ab_3 = fld_ab_1.value - fld_ab_2.value;
    fld_ab_4 = 0.35;
    fld_ab_h = fld_ab_3.value * fld_ab_4.value;
    fld_bc_3 = fld_bc_1.value - fld_bc_2.value;
    fld_bc_4 = 0.378;
    fld_bc_i = fld_bc_3.value * fld_bc_4.value;
    fld_yk_j = 0.44 * fld_yk_1.value;
    fld_nt_k = 0.45 * fld_nt_1.value;
    fld_nu_l = 0.45 * fld_nu_1.value;
    return 0;
}
