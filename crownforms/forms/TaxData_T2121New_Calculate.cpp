// The fishing statement's calculation: province, the capital cost allowance
// areas and chart, vehicles, partnership deductions, income, expenses, the
// owner's share, the use of home and the partners' shares, in that order.
#include "AmountRules.h"
#include "TaxData_T2121New.h"

using amountrules::floorAtZero;

int TaxData_T2121New::Calculate01()
{
    calculateProvince();
    // The print copies of the area totals are kept as on the farming statement.
    calculateAreas(fld_9925_forprint, fld_9927_forprint, fld_9926_forprint, fld_9928_forprint);
    calculateChart();
    fld_exp_17 = fld_a_cca.value;
    floorAtZero(fld_exp_17);
    fld_exp_9 = calculateVehicles();
    fld_deduct_partnership_6 = partnershipDeductions();
    fld_9943 = fld_deduct_partnership_6.value;
    holdOwnership();

    fld_inc_a = fld_inc_1.value + fld_inc_2.value + fld_inc_3.value + fld_inc_4.value + fld_inc_5.value + fld_9600.value
                + fld_SharePsnInc.value;
    floorAtZero(fld_inc_a);
    fld_8299_1 = fld_inc_a.value;
    calculateExpenses();
    fld_9369 = fld_inc_a.value - fld_b.value;

    fld_c = fld_9369.value * fld_percentowner.value / 100.0;
    fld_9974_after = fld_c.value + fld_9974.value;
    fld_e = fld_9974_after.value - fld_9943.value;
    calculateHomeUse(fld_e.value, fld_9946);
    // The partners' shares are of the net income before adjustments.
    calculatePartnerShares(fld_9369.value);
    return 0;
}

void TaxData_T2121New::calculateExpenses()
{
    // An insurance recovery above the repairs leaves a negative cost that lowers
    // the expenses.
    fld_exp_14_d = fld_exp_14_a.value + fld_exp_14_b.value + fld_exp_14_c.value;
    fld_exp_14 = fld_exp_14_d.value - fld_exp_14_e.value;
    double subtotal = 0.0;
    for (const CFloatField* f :
         {&fld_exp_1, &fld_exp_2, &fld_exp_3, &fld_exp_4, &fld_exp_5, &fld_exp_6, &fld_exp_7, &fld_exp_8, &fld_exp_9,
          &fld_exp_10, &fld_exp_11, &fld_exp_12, &fld_exp_13, &fld_exp_14, &fld_exp_15})
        subtotal += f->value;
    fld_exp_16 = subtotal;
    fld_b = fld_exp_16.value + fld_exp_17.value;
}
