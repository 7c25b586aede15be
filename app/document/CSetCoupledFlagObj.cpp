#include "CSetCoupledFlagObj.h"
#include "CTaxData_Form.h"

bool CSetCoupledFlagObj::EnumOneItem(TaxFormEntry* entry, void* context)
{
    ++count;
    if (entry && entry->pForm && context)
        entry->pForm->setCoupledReturn(*static_cast<const bool*>(context));
    return true;
}
