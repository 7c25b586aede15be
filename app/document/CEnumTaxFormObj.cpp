#include "CEnumTaxFormObj.h"

CEnumTaxFormObj::~CEnumTaxFormObj() = default;

bool CEnumTaxFormObj::EnumOneItem(TaxFormEntry*, void*)
{
    ++count;
    return true;
}

bool CEnumTaxFormObj::BeginEnum(void*) { return true; }
bool CEnumTaxFormObj::EndEnum(void*) { return true; }
