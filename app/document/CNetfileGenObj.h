#pragma once
#include "CEnumTaxFormObj.h"

// The filing walk over a person's forms: asks each form for its filing records. The walk's
// context is the NetfileGenObjParamStru the records go into. Statement forms are left out:
// the filing document writes each inside its own block.
class CNetfileGenObj : public CEnumTaxFormObj {
public:
    CNetfileGenObj() { count = 0; }
    // Always true: every form is asked.
    bool EnumOneItem(TaxFormEntry* entry, void* context) override;
};
