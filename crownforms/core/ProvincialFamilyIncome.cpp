#include "ProvincialFamilyIncome.h"
#include "AmountRules.h"
#include "TaxData_T1New.h"

namespace provtax {

void loadFamilyIncome(const TaxData_T1New& t1, const FamilyIncomeLines& l)
{
    l.ownNetIncome.value = t1.getNetIncForCredit(0);
    l.spouseNetIncome.value = t1.getSpouseNetIncF52300F53680();
    l.ownRepayments.value = t1.fld_213.value + t1.fld_ws_23200.fld_ws232_RDSP_repayment.value;
    l.spouseRepayments.value = t1.fld_SpouseUCCBRepayment.value + t1.fld_spouse_RDSP_repayment.value;
    l.ownBenefits.value = t1.fld_UUCB.value + t1.fld_125.value;
    l.spouseBenefits.value = t1.fld_SpouseUUCB.value + t1.fld_spouse_RDSP_income.value;
}

void addUpFamilyIncome(const FamilyIncomeLines& in, const FamilyIncomeResult& out)
{
    out.ownAfterRepayments = in.ownNetIncome + in.ownRepayments;
    out.ownAfterBenefits = out.ownAfterRepayments - in.ownBenefits;
    amountrules::floorAtZero(out.ownAfterBenefits);
    out.spouseAfterRepayments = in.spouseNetIncome + in.spouseRepayments;
    out.spouseAfterBenefits = out.spouseAfterRepayments - in.spouseBenefits;
    amountrules::floorAtZero(out.spouseAfterBenefits);
    out.familyIncome = out.spouseAfterBenefits + out.ownAfterBenefits;
}

} // namespace provtax
