#pragma once
// The adjusted family income of a provincial low-income tax reduction, worked alike by the
// Atlantic tax forms: each spouse's net income plus the benefit and disability-savings income
// repaid, less that income received (not below 0), added together.
class CFloatField;
class TaxData_T1New;

namespace provtax {

struct FamilyIncomeLines {
    CFloatField& ownNetIncome;
    CFloatField& spouseNetIncome;
    CFloatField& ownRepayments;
    CFloatField& spouseRepayments;
    CFloatField& ownBenefits;
    CFloatField& spouseBenefits;
};
// The six inputs from the return: the person's net income for credits and the spouse's net
// income less line 52300 of the spouse-income worksheet, the benefit and disability-savings
// repayments (line 21300 and the repayment inside line 23200) and that income received (lines
// 11700 and 12500).
void loadFamilyIncome(const TaxData_T1New& t1, const FamilyIncomeLines& lines);

struct FamilyIncomeResult {
    CFloatField& ownAfterRepayments;
    CFloatField& spouseAfterRepayments;
    CFloatField& ownAfterBenefits;
    CFloatField& spouseAfterBenefits;
    CFloatField& familyIncome;
};
// Each column's income plus repayments, less the benefits (not below 0), and their sum.
void addUpFamilyIncome(const FamilyIncomeLines& in, const FamilyIncomeResult& out);

} // namespace provtax
