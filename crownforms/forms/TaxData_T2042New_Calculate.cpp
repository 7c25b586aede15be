// The farming statement's calculation: province, partnership deductions, the
// capital cost allowance areas, chart and properties before 1972, income,
// vehicles, expenses, the owner's and partners' shares, the use of home and the
// T1139 reconciliation, in that order.
#include "AmountRules.h"
#include "TaxData_T2042New.h"

using amountrules::capAt;
using amountrules::floorAtZero;

int TaxData_T2042New::Calculate01()
{
    calculateProvince();
    holdOwnership();
    fld_deduct_partnership_6 = partnershipDeductions();

    calculateAreas(fld_9925_forprint, fld_9927_forprint, fld_9926_forprint, fld_9928_forprint);
    calculateChart();
    calculatePartXVII();

    calculateIncome();
    fld_9819 = calculateVehicles();
    calculateExpenses();

    // Part 5: the owner's share, unless the share is typed (from a partnership's
    // slip).
    if (!fld_ws_9369_yourshare.isChecked())
        fld_9369_yourshare = fld_c.value * fld_percentowner.value / 100.0;
    fld_after_9974 = fld_9974.value + fld_9369_yourshare.value + fld_9951.value;
    fld_9943 = fld_deduct_partnership_6.value;
    fld_b4_9945 = fld_after_9974.value - fld_deduct_partnership_6.value;

    // The partners' shares are of amount 4C, before the partnership adjustments.
    calculatePartnerShares(fld_c.value);
    calculateHomeUse(fld_b4_9945.value, fld_9946);

    t1139.fld_t1139_name = fld_name.value;
    t1139.fld_t1139_sin = fld_SIN.value;
    t1139.fld_t1139_businame = fld_farmname.value;
    t1139.fld_t1139_bn = fld_GSTNumber.value;
    CalculateT1139(reconciliationOf(t1139), fld_9946.value, fld_beginperiod, fld_endperiod);
    return 0;
}

void TaxData_T2042New::calculatePartXVII()
{
    double total = 0.0;
    for (PartXVIIRow& r : partXVII) {
        capAt(r.rate, 100.0);
        r.allowance = r.rate.value * r.cost.value / 100.0;
        total += r.allowance.value;
    }
    fld_allowance_5 = total;
}

void TaxData_T2042New::calculateIncome()
{
    double gross = fld_inc_33.value;
    for (const IncomeLine& line : incomeLines)
        gross += line.amount.value;
    fld_inc_34 = gross;
    floorAtZero(fld_inc_34);
    fld_9659 = fld_inc_34.value;
}

void TaxData_T2042New::calculateExpenses()
{
    fld_9790 = fld_expense_28.value + fld_expense_29.value;
    double subtotal = fld_9790.value;
    for (const CFloatField* f :
         {&fld_9661, &fld_9662, &fld_9663, &fld_9664, &fld_9711, &fld_9712, &fld_9713, &fld_9760, &fld_9764,
          &fld_9795, &fld_9796, &fld_9797, &fld_9798, &fld_9799, &fld_9802, &fld_9803, &fld_9804, &fld_9805,
          &fld_9808, &fld_9809, &fld_9810, &fld_9811, &fld_9814, &fld_9819, &fld_9820, &fld_9937, &fld_9938})
        subtotal += f->value;
    fld_b4_9936 = subtotal;
    fld_cca = fld_allowance_5.value + fld_a_cca.value;
    floorAtZero(fld_cca);
    fld_expense_total = fld_cca.value + fld_b4_9936.value;
    fld_9899 = fld_inc_34.value - fld_expense_total.value;
    fld_c = fld_9899.value + fld_9941.value + fld_9942.value;
}
