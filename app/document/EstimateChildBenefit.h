#pragma once

// The annual child benefit the family may expect in the next benefit year: the maximum for
// the children under 6 and those aged 6 to 17, reduced in two tiers by the adjusted family
// net income, plus the disability supplement. A pure function; jurisdiction is not used by
// the rule.
long double EstimateChildBenefit(int jurisdiction, int childrenUnder6, int children6To17, int disabledChildren,
                                 double adjustedFamilyNetIncome);
