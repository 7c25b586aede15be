#include "T1139Reconciliation.h"
#include "FormkitFunctions.h"
#include "FormkitTypes.h"
#include "StatementRegistration.h"
#include <QDate>
#include <algorithm>

void CalculateT1139(const T1139Reconciliation& r, double netIncome, const CDateField& begin, const CDateField& end)
{
    for (CFloatField* f : {r.a, r.e, r.g, r.h, r.j, r.l})
        *f = 0.0;
    if (!r.include->isChecked())
        return;

    const int method = r.method->value;
    double amountA = 0.0;
    if (method == 0) {
        if (end.getYear() == formkit::kTaxYear) {
            *r.a = netIncome;
            *r.p2C = std::min(r.p2A->value, r.p2B->value);
            *r.p2D = r.a->value - r.p2C->value;
            *r.p2F = GetDaysInYear(formkit::kTaxYear);
            *r.p2E = r.p2F->value - GetDaysFromYearStart(formkit::kTaxYear, end.getMonth(), end.getDay());
            *r.p2G = div(r.p2E->value, r.p2F->value, 0.0);
            *r.b = r.p2G->value * r.p2D->value;
            *r.additional = r.b->value;
        } else {
            // A business started this year whose first period ends next year.
            *r.p2K = std::min(r.p2I->value, r.p2J->value);
            *r.p2L = r.p2H->value - r.p2K->value;
            *r.p2N = GetDaysBetween(begin.value, end.value);
            // The days of the period that fall in the tax year, as the line asks.
            *r.p2M = GetDaysBetween(begin.value, QDate(formkit::kTaxYear, 12, 31));
            *r.p2O = div(r.p2M->value, r.p2N->value, 0.0);
            *r.c = r.p2O->value * r.p2L->value;
            *r.additional = r.c->value;
        }
        amountA = r.a->value;
    } else if (method == 1) {
        *r.p3c = std::min(r.p3a->value, r.p3b->value);
        *r.p3d = r.p3A->value - r.p3c->value;
        *r.p3g = div(r.p3e->value, r.p3f->value, 0.0);
        *r.p3h = r.p3g->value * r.p3d->value;
        *r.additional = r.p3h->value;
        amountA = r.p3A->value;
    } else if (method == 2) {
        *r.h = netIncome;
        *r.j = r.h->value + r.i->value;
        *r.l = r.j->value - r.k->value;
        return;
    } else {
        return;
    }
    *r.e = r.additional->value + amountA;
    *r.g = r.e->value - r.f->value;
}

double T1139NetIncome(const CBoolField& include, const CIntField& method, const CFloatField& lineL,
                      const CFloatField& lineG, double netIncome)
{
    if (!include.isChecked())
        return netIncome;
    return method.value == 2 ? lineL.value : lineG.value;
}

#define FIELD(member) STATEMENT_FIELD(member)
void T1139Fields::registerWith(CTaxData_Form& form)
{
    statementfields::addFields(form, {FIELD(fld_bT1139),
                                      FIELD(fld_ws_iPart1),
                                      FIELD(fld_t1139_name),
                                      FIELD(fld_t1139_sin),
                                      FIELD(fld_t1139_businame),
                                      FIELD(fld_t1139_bn),
                                      FIELD(fld_1_a),
                                      FIELD(fld_2A),
                                      FIELD(fld_2B),
                                      FIELD(fld_2C),
                                      FIELD(fld_2D),
                                      FIELD(fld_2E),
                                      FIELD(fld_2F),
                                      FIELD(fld_2G),
                                      FIELD(fld_AmtB),
                                      FIELD(fld_Amt2H),
                                      FIELD(fld_Amt2I),
                                      FIELD(fld_Amt2J),
                                      FIELD(fld_Amt2K),
                                      FIELD(fld_Amt2L),
                                      FIELD(fld_Amt2M),
                                      FIELD(fld_Amt2N),
                                      FIELD(fld_Amt2O),
                                      FIELD(fld_AmtC),
                                      FIELD(fld_Part3_A),
                                      FIELD(fld_Amt3A),
                                      FIELD(fld_Amt3B),
                                      FIELD(fld_Amt3C),
                                      FIELD(fld_Amt3D),
                                      FIELD(fld_Amt3E),
                                      FIELD(fld_Amt3F),
                                      FIELD(fld_Amt3G),
                                      FIELD(fld_Amt3H),
                                      FIELD(fld_AddBusiIncome),
                                      FIELD(fld_Part4_E),
                                      FIELD(fld_Part4_F),
                                      FIELD(fld_Part4_G),
                                      FIELD(fld_5_g),
                                      FIELD(fld_5_h),
                                      FIELD(fld_5_i),
                                      FIELD(fld_5_j),
                                      FIELD(fld_5_k)});
}
#undef FIELD
