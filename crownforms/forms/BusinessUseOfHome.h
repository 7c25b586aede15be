#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CPercentField.h"
#include "StatementFieldKinds.h"

class CTaxData_Form;

// The calculation of business-use-of-home expenses of the business, farming and
// fishing statements: the home's expenses less the personal part, with the
// home's capital cost allowance and last year's carry-forward, limited to the
// net income after adjustments; the rest is carried forward. A statement owned
// in part may apply the ownership percentage.

// The calculation as the fields of its statement (fld_usehome_<n> and its two
// switches).
struct BusinessUseOfHome {
    CFloatField* expenses[7];   // heat, electricity, insurance, maintenance,
                                // mortgage interest, property taxes, other expenses
    CFloatField* subtotal;      // 8
    CFloatField* personalPart;  // 9, at most the subtotal
    CBoolField* usePersonalRate;
    CPercentField* personalRate;     // held within 0 to 100
    CFloatField* afterPersonalPart;  // 10
    CFloatField* capitalCost;        // 11, business part only
    CFloatField* carriedIn;          // 13, from last year
    CFloatField* available;          // 14, amount 1
    CFloatField* incomeLimit;        // 15, amount 2
    CFloatField* carryForward;       // 16
    CBoolField* applyOwnership;
    CBoolField* overwrite;
    CFloatField* claim;  // 17
};

// The statement's income and share that the claim depends on.
struct HomeUseIncome {
    double netAfterAdjustments;  // amount 5C
    double ownershipPercent;
    bool shared;  // the statement is owned in part
};

// Computes every line down to the claim and returns it: what the statement
// deducts on its line 9945.
double CalculateBusinessUseOfHome(const BusinessUseOfHome& home, const HomeUseIncome& income);

// The calculation's view of any holder of the fields under their own names (the fields below, or
// a statement that declares them itself).
template <class Holder>
BusinessUseOfHome homeUseOf(Holder& h)
{
    return {{&h.fld_usehome_1, &h.fld_usehome_2, &h.fld_usehome_3, &h.fld_usehome_4, &h.fld_usehome_5,
             &h.fld_usehome_6, &h.fld_usehome_7},
            &h.fld_usehome_8,
            &h.fld_usehome_9,
            &h.fld_usehome_usepersonalrate,
            &h.fld_usehome_personal_rate,
            &h.fld_usehome_10,
            &h.fld_usehome_11,
            &h.fld_usehome_13,
            &h.fld_usehome_14,
            &h.fld_usehome_15,
            &h.fld_usehome_16,
            &h.fld_ws_pcnt_homeuse,
            &h.fld_ws_overwrite_homeuse,
            &h.fld_usehome_17};
}

// The 20 fields as a statement holds them, registered in this order under their
// own names.
struct BusinessUseOfHomeFields {
    CFloatField fld_usehome_1 = fieldkind::amount(), fld_usehome_2 = fieldkind::amount(),
                fld_usehome_3 = fieldkind::amount(), fld_usehome_4 = fieldkind::amount(),
                fld_usehome_5 = fieldkind::amount(), fld_usehome_6 = fieldkind::amount(),
                fld_usehome_7 = fieldkind::amount(), fld_usehome_8 = fieldkind::total(),
                fld_usehome_9 = fieldkind::amount();
    CBoolField fld_usehome_usepersonalrate = fieldkind::checkBox();
    CPercentField fld_usehome_personal_rate = fieldkind::percentage();
    CFloatField fld_usehome_10 = fieldkind::total(), fld_usehome_11 = fieldkind::amount(),
                fld_usehome_13 = fieldkind::amount(), fld_usehome_14 = fieldkind::total(),
                fld_usehome_15 = fieldkind::amount(), fld_usehome_16 = fieldkind::total();
    CBoolField fld_ws_pcnt_homeuse = fieldkind::checkBox(), fld_ws_overwrite_homeuse = fieldkind::checkBox();
    CFloatField fld_usehome_17 = fieldkind::amount();

    void registerWith(CTaxData_Form& form);
};
