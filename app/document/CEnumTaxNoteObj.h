#pragma once
#include "TaxDataEntry.h"

// Visitor of a person's note list: EnumOneItem for each entry in list order until one
// answers false. There is no begin or end call.
class CEnumTaxNoteObj {
public:
    virtual ~CEnumTaxNoteObj();
    // Continue with the next entry when true. The base counts the entry.
    virtual bool EnumOneItem(TaxDataEntry* entry, void* context);

    int count = 0;
};
