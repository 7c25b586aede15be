#include "ProvincialCreditCarryBack.h"
#include "CFloatField.h"
#include <algorithm>

namespace provtax {

void carryBackCredit(const CarryBackCreditLines& l, double maximum)
{
    l.available = l.credit + l.unused;
    l.allowable.value = std::min(l.available.value, maximum);
    l.claim.value = std::min(l.allowable.value, l.taxLeft.value);
    l.availableCopy.value = l.available;
    l.claimCopy.value = l.claim;
    l.unusedAvailable = l.available - l.claim;
    double rest = l.unusedAvailable;
    for (CFloatField* back : {&l.backYear1, &l.backYear2, &l.backYear3}) {
        if (back->value > rest)
            back->value = rest;
        rest -= back->value;
    }
    l.appliedBack = l.backYear1 + l.backYear2 + l.backYear3;
    l.carriedForward = l.unusedAvailable - l.appliedBack;
}

} // namespace provtax
