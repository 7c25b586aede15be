#pragma once
#include "TaxDataEntry.h"

// Visitor of a person's interview data: EnumOneItem for every entry in list order; the
// answer is not consulted. There is no begin or end call.
class CEnumTaxWizardObj {
public:
    virtual ~CEnumTaxWizardObj();
    // The base counts the entry.
    virtual bool EnumOneItem(TaxDataEntry* entry, void* context);

    int count = 0;
};
