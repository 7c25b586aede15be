#include "DataWST1F31600.h"
#include <algorithm>

DataWST1F31600::DataWST1F31600()
    : CWSBaseData(),
      fld_ws316_claim(0, 0),
      fld_ws316_1(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ws316_2(0.0, 0),
      fld_ws316_3(0.0, 0),
      fld_ws316_4(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ws316_5(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
{
    addField(fld_ws316_claim, "fld_ws316_claim");
    addField(fld_ws316_1, "fld_ws316_1");
    addField(fld_ws316_2, "fld_ws316_2");
    addField(fld_ws316_3, "fld_ws316_3");
    addField(fld_ws316_4, "fld_ws316_4");
    addField(fld_ws316_5, "fld_ws316_5");
}

namespace {
// amount × numerator ÷ denominator: the multiplication first; a denominator of 0 (which the
// callers never pass) gives 0 rather than a non-finite amount.
double prorate(double amount, int numerator, int denominator)
{
    if (denominator == 0)
        return 0.0;
    return amount * numerator / denominator;
}
} // namespace

double DataWST1F31600::CalcResult(bool supplement, int numerator, int denominator)
{
    fld_ws316_1.value = kSupplement;
    fld_ws316_3.value = kCareThreshold;
    keepAtLeastZero(fld_ws316_2);
    if (!fld_ws316_claim.isChecked())
        return prorate(0.0, numerator, denominator);
    if (!supplement)
        return prorate(kBaseAmount, numerator, denominator);
    fld_ws316_4 = fld_ws316_2.value - kCareThreshold;
    keepAtLeastZero(fld_ws316_4);
    fld_ws316_5 = fld_ws316_1.value - fld_ws316_4.value;
    if (fld_ws316_5.value < 0.0) {
        fld_ws316_5.value = 0.0;
        return prorate(kBaseAmount, numerator, denominator);
    }
    return prorate(std::min(kBaseAmount + fld_ws316_5.value, kCap), numerator, denominator);
}
