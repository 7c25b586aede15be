#include "CEnumTaxNoteObj.h"

CEnumTaxNoteObj::~CEnumTaxNoteObj() = default;

bool CEnumTaxNoteObj::EnumOneItem(TaxDataEntry*, void*)
{
    ++count;
    return true;
}
