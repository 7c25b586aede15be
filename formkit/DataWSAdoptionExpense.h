#pragma once
#include "CFloatField.h"
#include "CStringField.h"
#include "CWSBaseData.h"

// Adoption expenses worksheet, up to six children: for each child the eligible expenses less
// reimbursements, up to the maximum per child, less what another adoptive parent claims for
// that child; the claim is the total of the six.
class DataWSAdoptionExpense : public CWSBaseData {
public:
    static constexpr int kChildren = 6;

    // One child's lines.
    struct Child {
        Child();
        CStringField name;
        CFloatField expenses;
        CFloatField reimbursed;
        CFloatField net;
        CFloatField otherParent;
        CFloatField result;
    };

    DataWSAdoptionExpense();
    // The total claim, each child limited to maximum.
    double CalcResult(double maximum);
    // The claim of child 1 to 6 as the last CalcResult worked it out; 0 for any other number.
    double childResult(int child) const;

    // The first child, under the names the worksheet always had.
    CStringField fld_adopt_childname;
    CFloatField fld_adopt_expenses;
    CFloatField fld_adopt_reimbursed;
    CFloatField fld_adopt_net;
    CFloatField fld_adopt_otherparent;
    CFloatField fld_adopt_result;
    // Children 2 to 6, stored as fld_adopt_childname_2, fld_adopt_expenses_2, ...
    Child m_moreChildren[kChildren - 1];
    CFloatField fld_adopt_total;

private:
    static double childClaim(CFloatField& expenses, CFloatField& reimbursed, CFloatField& net, CFloatField& otherParent,
                             CFloatField& result, double maximum);
};
