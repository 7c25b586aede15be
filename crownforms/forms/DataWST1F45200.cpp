#include "DataWST1F45200.h"
#include <algorithm>

DataWST1F45200::DataWST1F45200()
    : CWSBaseData(),
      fld_ws452_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ws452_2(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ws452_3(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ws452_UCCB_total(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ws452_RDSP_income(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ws452_RDSP_income_after(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ws452_b4_UCCB_repayment(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_UCCBRepayment(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_RDSPRepayment(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ws452_RDP_repayment_after(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ws452_adjusted_family_income(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ws452_5(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_F21500(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_F33200(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ws452_Line16(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ws452_6(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ws452_Line19(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ws452_Line20A(0.0, 0),
      fld_ws452_7(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_F45200(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
{
    addField(fld_ws452_1, "fld_ws452_1");
    addField(fld_ws452_2, "fld_ws452_2");
    addField(fld_ws452_3, "fld_ws452_3");
    addField(fld_ws452_UCCB_total, "fld_ws452_UCCB_total");
    addField(fld_ws452_RDSP_income, "fld_ws452_RDSP_income");
    addField(fld_ws452_RDSP_income_after, "fld_ws452_RDSP_income_after");
    addField(fld_ws452_b4_UCCB_repayment, "fld_ws452_b4_UCCB_repayment");
    addField(fld_UCCBRepayment, "fld_UCCBRepayment");
    addField(fld_RDSPRepayment, "fld_RDSPRepayment");
    addField(fld_ws452_RDP_repayment_after, "fld_ws452_RDP_repayment_after");
    addField(fld_ws452_adjusted_family_income, "fld_ws452_adjusted_family_income");
    addField(fld_ws452_5, "fld_ws452_5");
    addField(fld_F21500, "fld_F21500");
    addField(fld_F33200, "fld_F33200");
    addField(fld_ws452_Line16, "fld_ws452_Line16");
    addField(fld_ws452_6, "fld_ws452_6");
    addField(fld_ws452_Line19, "fld_ws452_Line19");
    addField(fld_ws452_Line20A, "fld_ws452_Line20A");
    addField(fld_ws452_7, "fld_ws452_7");
    addField(fld_F45200, "fld_F45200");
}

int DataWST1F45200::Calculate()
{
    // 1. Family net income.
    keepAtLeastZero(fld_ws452_1);
    keepAtLeastZero(fld_ws452_2);
    fld_ws452_3 = fld_ws452_1.value + fld_ws452_2.value;
    // 2.-5. Adjusted family net income: less the UCCB and RDSP income, plus their repayments.
    fld_ws452_RDSP_income_after = fld_ws452_UCCB_total.value + fld_ws452_RDSP_income.value;
    fld_ws452_b4_UCCB_repayment = fld_ws452_3.value - fld_ws452_RDSP_income_after.value;
    fld_ws452_RDP_repayment_after = fld_RDSPRepayment.value + fld_UCCBRepayment.value;
    fld_ws452_adjusted_family_income = fld_ws452_b4_UCCB_repayment.value + fld_ws452_RDP_repayment_after.value;
    // 6. The part above the threshold.
    fld_ws452_5 = fld_ws452_adjusted_family_income.value - kFamilyIncomeThreshold;
    keepAtLeastZero(fld_ws452_5);
    // 7.-8. A quarter of the medical expenses and disability supports, at most the maximum.
    fld_ws452_Line16 = fld_F33200.value + fld_F21500.value;
    fld_ws452_6 = fld_ws452_Line16.value * 0.25;
    fld_ws452_Line19.value = std::min(fld_ws452_6.value, kMaximumSupplement);
    // 9. Reduction of 5% of the income above the threshold.
    fld_ws452_Line20A.value = fld_ws452_5.value;
    fld_ws452_7 = fld_ws452_5.value * 0.05;
    // 10. The supplement.
    fld_F45200 = fld_ws452_Line19.value - fld_ws452_7.value;
    keepAtLeastZero(fld_F45200);
    return 0;
}
