#include "TaxData_T1MNew.h"
#include "TaxForm_T1MNew_tab1.h"
#include "TaxForm_T1MNew_tab2.h"
#include <algorithm>

int TaxData_T1MNew::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_T1MNew_tab1(1, this, parent));
    pages.push_back(new TaxForm_T1MNew_tab2(2, this, parent));
    return 1;
}

int TaxData_T1MNew::Calculate01()
{
    fld_year = "2025";
    fld_3 = fld_1.value - fld_2.value;
    if (fld_exp_maintain_old.value > kMaxVacantHomeUpkeep)
        fld_exp_maintain_old.value = kMaxVacantHomeUpkeep;
    fld_SumTrvlExp = fld_exp_travel.value + fld_exp_accommodation.value + fld_exp_meals.value;
    fld_TempLivExp = fld_exp_temp_living.value + fld_exp_temp_meals.value;
    fld_ExtraCost = fld_exp_cancel_lease.value + fld_exp_incident.value + fld_exp_maintain_old.value;
    fld_SaleCost = fld_estate_commission.value + fld_sell_legal_fee.value + fld_advertise.value + fld_cost_other.value;
    fld_PurchaseCost = fld_buy_legal_fee.value + fld_tax_transfer.value;
    fld_total_move_exp = fld_exp_storage.value + fld_SumTrvlExp.value + fld_TempLivExp.value + fld_ExtraCost.value
                         + fld_SaleCost.value + fld_PurchaseCost.value;
    fld_net_move_exp = fld_total_move_exp.value - fld_reimbursement.value;
    fld_allowable_move_exp.value = std::min(fld_eligible_income.value, fld_net_move_exp.value);
    if (kMinimumDistance - fld_3.value >= formkit::kMinAmount) {
        fld_allowable_move_exp.value = 0.0;
        fld_unused_amt = fld_net_move_exp.value;
    } else {
        fld_unused_amt = fld_net_move_exp.value - fld_allowable_move_exp.value;
    }
    if (fld_unused_amt.value < 0.0)
        fld_unused_amt.value = 0.0;
    return 0;
}
