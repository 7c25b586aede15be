#include "BusinessUseOfHome.h"
#include "AmountRules.h"
#include "StatementRegistration.h"
#include <algorithm>
#include <cmath>

using amountrules::capAt;
using amountrules::floorAtZero;

double CalculateBusinessUseOfHome(const BusinessUseOfHome& h, const HomeUseIncome& income)
{
    double subtotal = 0.0;
    for (const CFloatField* e : h.expenses)
        subtotal += e->value;
    *h.subtotal = subtotal;
    *h.personalRate = std::clamp(h.personalRate->value, 0.0, 100.0);
    if (h.usePersonalRate->isChecked())
        *h.personalPart = subtotal * h.personalRate->value / 100.0;
    capAt(*h.personalPart, subtotal);
    *h.afterPersonalPart = subtotal - h.personalPart->value;
    *h.available = h.afterPersonalPart->value + h.capitalCost->value + h.carriedIn->value;

    const double net = income.netAfterAdjustments;
    const double available = h.available->value;
    *h.incomeLimit = net;
    if (std::fabs(available) < formkit::kMinAmount || net < 0.0) {
        *h.incomeLimit = 0.0;
        *h.carryForward = available;
    } else {
        *h.carryForward = available - net;
    }
    floorAtZero(*h.carryForward);

    const double limit = std::min(available, h.incomeLimit->value);
    if (h.overwrite->isChecked())
        capAt(*h.claim, limit);
    else if (income.shared && h.applyOwnership->isChecked())
        *h.claim = limit * income.ownershipPercent / 100.0;
    else
        *h.claim = limit;
    floorAtZero(*h.claim);
    return h.claim->value;
}

#define FIELD(member) STATEMENT_FIELD(member)
void BusinessUseOfHomeFields::registerWith(CTaxData_Form& form)
{
    statementfields::addFields(form, {FIELD(fld_usehome_1),
                                      FIELD(fld_usehome_2),
                                      FIELD(fld_usehome_3),
                                      FIELD(fld_usehome_4),
                                      FIELD(fld_usehome_5),
                                      FIELD(fld_usehome_6),
                                      FIELD(fld_usehome_7),
                                      FIELD(fld_usehome_8),
                                      FIELD(fld_usehome_9),
                                      FIELD(fld_usehome_usepersonalrate),
                                      FIELD(fld_usehome_personal_rate),
                                      FIELD(fld_usehome_10),
                                      FIELD(fld_usehome_11),
                                      FIELD(fld_usehome_13),
                                      FIELD(fld_usehome_14),
                                      FIELD(fld_usehome_15),
                                      FIELD(fld_usehome_16),
                                      FIELD(fld_ws_pcnt_homeuse),
                                      FIELD(fld_ws_overwrite_homeuse),
                                      FIELD(fld_usehome_17)});
}
#undef FIELD
