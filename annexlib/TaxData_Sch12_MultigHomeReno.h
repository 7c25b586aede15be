#pragma once
#include "CTaxData_Form.h"
#include "CFloatField.h"

// Schedule 12: multigenerational home renovation tax credit (line 45355).
class TaxData_Sch12_MultigHomeReno : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_Sch12_MultigHomeReno();

    // 15 % of the eligible expenses, at most 50,000 of expenses for one renovation.
    static constexpr double kRate = 0.15;
    static constexpr double kExpenseLimit = 50000.0;

    int Calculate01();
    double getAmount() const { return fld_45355; }

    // Entries
    CFloatField fld_EligibleExpenses{0.0, 0};
    CFloatField fld_ExpensesClaimedByOthers{0.0, 0};  // of the same renovation, by other claimants

    // Results
    CFloatField fld_ExpensesUsed{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    CFloatField fld_45355{false, 0.0, 45355, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
};
