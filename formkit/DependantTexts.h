#pragma once
#include "CString.h"

// Texts of the dependant list's codes, as the relationship and health-status choices list
// them and as the forms copy them.
//
// Relationship codes: 0 child, 1 grandchild, 2 to 5 parents and grandparents, 6 to 9
// brothers, sisters, nephews and nieces, 10 and 11 the spouse's parents.
extern const char* const globalRelationships[];
extern const int globalRelationshipsCount;
// The text of a relationship code; empty for a code outside the table.
CString relationshipText(int code);

// Health-status codes: 0 not infirm, 1 an impairment, 2 the disability amount.
extern const char* const globalInfirmTypes[];
extern const int globalInfirmTypesCount;
