#pragma once
#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "StatementFieldKinds.h"

class CTaxData_Form;

// The reconciliation of business income for tax purposes (form T1139) that the
// business and farming statements carry: the additional business income of a
// fiscal period that does not end on 31 December (part 2), of a deceased
// proprietor (part 3), or the net income of an alternative method (part 5).

// The reconciliation as the amount fields of its statement.
struct T1139Reconciliation {
    CBoolField* include;  // fld_bT1139
    CIntField* method;    // fld_ws_iPart1: 0 part 2, 1 part 3, 2 part 5
    CFloatField *a, *p2A, *p2B, *p2C, *p2D, *p2E, *p2F, *p2G, *b;
    CFloatField *p2H, *p2I, *p2J, *p2K, *p2L, *p2M, *p2N, *p2O, *c;
    CFloatField *p3A, *p3a, *p3b, *p3c, *p3d, *p3e, *p3f, *p3g, *p3h;
    CFloatField *additional, *e, *f, *g;  // part 4: D to G
    CFloatField *h, *i, *j, *k, *l;       // part 5
};

// Recomputes the reconciliation from the statement's net income (line 9946) and
// fiscal period. Without the switch only the shown totals are cleared.
void CalculateT1139(const T1139Reconciliation& r, double netIncome, const CDateField& begin, const CDateField& end);

// The net income the return takes: the statement's, or the reconciliation's
// result when it is included (line L of part 5, line G otherwise).
double T1139NetIncome(const CBoolField& include, const CIntField& method, const CFloatField& lineL,
                      const CFloatField& lineG, double netIncome);

// The calculation's view of any holder of the reconciliation's fields under their own names
// (the fields below, or a statement that declares them itself).
template <class Holder>
T1139Reconciliation reconciliationOf(Holder& h)
{
    return {&h.fld_bT1139,   &h.fld_ws_iPart1, &h.fld_1_a,   &h.fld_2A,    &h.fld_2B,    &h.fld_2C,
            &h.fld_2D,       &h.fld_2E,        &h.fld_2F,    &h.fld_2G,    &h.fld_AmtB,  &h.fld_Amt2H,
            &h.fld_Amt2I,    &h.fld_Amt2J,     &h.fld_Amt2K, &h.fld_Amt2L, &h.fld_Amt2M, &h.fld_Amt2N,
            &h.fld_Amt2O,    &h.fld_AmtC,      &h.fld_Part3_A, &h.fld_Amt3A, &h.fld_Amt3B, &h.fld_Amt3C,
            &h.fld_Amt3D,    &h.fld_Amt3E,     &h.fld_Amt3F, &h.fld_Amt3G, &h.fld_Amt3H, &h.fld_AddBusiIncome,
            &h.fld_Part4_E,  &h.fld_Part4_F,   &h.fld_Part4_G, &h.fld_5_g, &h.fld_5_h,   &h.fld_5_i,
            &h.fld_5_j,      &h.fld_5_k};
}

// The reconciliation's 42 fields as a statement holds them, registered in this
// order under their own names.
struct T1139Fields {
    CBoolField fld_bT1139 = fieldkind::checkBox();
    CIntField fld_ws_iPart1 = fieldkind::choice();
    CStringField fld_t1139_name = fieldkind::text(100), fld_t1139_sin = fieldkind::text(9),
                 fld_t1139_businame = fieldkind::text(100), fld_t1139_bn = fieldkind::text(9);
    CFloatField fld_1_a = fieldkind::amount(), fld_2A = fieldkind::amount(), fld_2B = fieldkind::amount(),
                fld_2C = fieldkind::total(), fld_2D = fieldkind::total(), fld_2E = fieldkind::amount(),
                fld_2F = fieldkind::amount(), fld_2G = fieldkind::total(), fld_AmtB = fieldkind::total();
    CFloatField fld_Amt2H = fieldkind::amount(), fld_Amt2I = fieldkind::amount(), fld_Amt2J = fieldkind::amount(),
                fld_Amt2K = fieldkind::amount(), fld_Amt2L = fieldkind::amount(), fld_Amt2M = fieldkind::amount(),
                fld_Amt2N = fieldkind::amount(), fld_Amt2O = fieldkind::amount(), fld_AmtC = fieldkind::amount();
    CFloatField fld_Part3_A = fieldkind::amount(), fld_Amt3A = fieldkind::amount(), fld_Amt3B = fieldkind::amount(),
                fld_Amt3C = fieldkind::amount(), fld_Amt3D = fieldkind::amount(), fld_Amt3E = fieldkind::amount(),
                fld_Amt3F = fieldkind::amount(), fld_Amt3G = fieldkind::amount(), fld_Amt3H = fieldkind::amount();
    CFloatField fld_AddBusiIncome = fieldkind::amount(), fld_Part4_E = fieldkind::total(),
                fld_Part4_F = fieldkind::amount(), fld_Part4_G = fieldkind::total();
    CFloatField fld_5_g = fieldkind::amount(), fld_5_h = fieldkind::amount(), fld_5_i = fieldkind::total(),
                fld_5_j = fieldkind::amount(), fld_5_k = fieldkind::total();

    void registerWith(CTaxData_Form& form);
    double netIncome(double statementNetIncome) const
    {
        return T1139NetIncome(fld_bT1139, fld_ws_iPart1, fld_5_k, fld_Part4_G, statementNetIncome);
    }
};
