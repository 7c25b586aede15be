#pragma once
#include "CEnumTaxFormObj.h"

// Gives every form of a person the coupled flag that the context points to (a bool).
class CSetCoupledFlagObj : public CEnumTaxFormObj {
public:
    bool EnumOneItem(TaxFormEntry* entry, void* context) override;
};
