#include "CEnumTaxSlipObj.h"

CEnumTaxSlipObj::~CEnumTaxSlipObj() = default;

bool CEnumTaxSlipObj::EnumOneItem(TaxFormEntry*, void*)
{
    ++count;
    return true;
}

bool CEnumTaxSlipObj::BeginEnum(void*) { return true; }
bool CEnumTaxSlipObj::EndEnum(void*) { return true; }
