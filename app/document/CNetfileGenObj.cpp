#include "CNetfileGenObj.h"
#include "CTaxData_Form.h"
#include "GlobalTables.h"
#include "NetfileGenObjParamStru.h"

namespace {
constexpr int kFormT2209 = 35;

// Forms that file nothing of their own here (CAIS and the farming and fishing parts written
// with their statements).
bool writesNoRecords(int type) { return type == 109 || type == 19 || type == 22 || type == 33; }
} // namespace

bool CNetfileGenObj::EnumOneItem(TaxFormEntry* entry, void* context)
{
    ++count;
    auto* param = static_cast<NetfileGenObjParamStru*>(context);
    if (!entry || !param || writesNoRecords(entry->nType) || IsSFDForm(entry->nType))
        return true;
    if (entry->pForm)
        entry->pForm->WriteNetfile(param->mode, *param);
    // The foreign-tax-credit form files its first, second or third copy under other codes.
    if (entry->nType == kFormT2209)
        ++param->t2209Index;
    return true;
}
