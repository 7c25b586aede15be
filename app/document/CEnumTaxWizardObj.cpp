#include "CEnumTaxWizardObj.h"

CEnumTaxWizardObj::~CEnumTaxWizardObj() = default;

bool CEnumTaxWizardObj::EnumOneItem(TaxDataEntry*, void*)
{
    ++count;
    return true;
}
