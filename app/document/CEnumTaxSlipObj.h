#pragma once
#include "TaxFormEntry.h"

// Visitor of a person's slip list: BeginEnum, then EnumOneItem for each entry in list order
// until one answers false, then EndEnum whether or not the walk stopped early.
class CEnumTaxSlipObj {
public:
    virtual ~CEnumTaxSlipObj();
    // Continue with the next entry when true. The base counts the entry.
    virtual bool EnumOneItem(TaxFormEntry* entry, void* context);
    virtual bool BeginEnum(void* context);
    virtual bool EndEnum(void* context);

    int count = 0;
};
