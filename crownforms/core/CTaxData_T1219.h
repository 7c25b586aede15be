#pragma once
#include "CFloatField.h"
#include "CTaxData_Form.h"

// Provincial and territorial minimum tax (T1219): per jurisdiction a base amount (and for
// five of them an amount subtracted and a rate) giving that jurisdiction's share. A stored
// record; the calculation passes it to the province managers but does not run it.
class CTaxData_T1219 : public CTaxData_Form {
    Q_OBJECT
public:
    CTaxData_T1219();
    ~CTaxData_T1219() override;

    // Every jurisdiction's result from its amounts; no result is floored. Returns 0.
    int Calculate01();

    CFloatField fld_nl_1;  // Newfoundland and Labrador, base amount
    CFloatField fld_nl_a;  // Newfoundland and Labrador, result a
    CFloatField fld_pe_1;  // Prince Edward Island, base amount
    CFloatField fld_pe_b;  // Prince Edward Island, result b
    CFloatField fld_ns_1;  // Nova Scotia, base amount
    CFloatField fld_ns_c;  // Nova Scotia, result c
    CFloatField fld_nb_1;  // New Brunswick, first amount
    CFloatField fld_nb_2;  // New Brunswick, amount subtracted
    CFloatField fld_nb_3;  // New Brunswick, difference
    CFloatField fld_nb_4;  // New Brunswick, rate
    CFloatField fld_nb_d;  // New Brunswick, result d
    CFloatField fld_on_1;  // Ontario, base amount
    CFloatField fld_on_e;  // Ontario, result e
    CFloatField fld_mb_1;  // Manitoba, first amount
    CFloatField fld_mb_2;  // Manitoba, amount subtracted
    CFloatField fld_mb_3;  // Manitoba, difference
    CFloatField fld_mb_4;  // Manitoba, rate
    CFloatField fld_mb_f;  // Manitoba, result f
    CFloatField fld_sk_1;  // Saskatchewan, first amount
    CFloatField fld_sk_2;  // Saskatchewan, amount subtracted
    CFloatField fld_sk_3;  // Saskatchewan, difference
    CFloatField fld_sk_4;  // Saskatchewan, rate
    CFloatField fld_sk_g;  // Saskatchewan, result g
    CFloatField fld_ab_1;  // Alberta, first amount
    CFloatField fld_ab_2;  // Alberta, amount subtracted
    CFloatField fld_ab_3;  // Alberta, difference
    CFloatField fld_ab_4;  // Alberta, rate
    CFloatField fld_ab_h;  // Alberta, result h
    CFloatField fld_bc_1;  // British Columbia, first amount
    CFloatField fld_bc_2;  // British Columbia, amount subtracted
    CFloatField fld_bc_3;  // British Columbia, difference
    CFloatField fld_bc_4;  // British Columbia, rate
    CFloatField fld_bc_i;  // British Columbia, result i
    CFloatField fld_yk_1;  // Yukon, base amount
    CFloatField fld_yk_j;  // Yukon, result j
    CFloatField fld_nt_1;  // Northwest Territories, base amount
    CFloatField fld_nt_k;  // Northwest Territories, result k
    CFloatField fld_nu_1;  // Nunavut, base amount
    CFloatField fld_nu_l;  // Nunavut, result l
};
