#include "CSharableTaxData_Form.h"

CSharableTaxData_Form::CSharableTaxData_Form(ENUMTYPE_FORM formId)
    : CTaxData_Form(formId), fld_bOverwritePercentIfShared(0, 0), fld_SharedAmount(0.0, 0)
{
    registerBaseFields();
}

CSharableTaxData_Form::CSharableTaxData_Form(ENUMTYPE_SLIP slipId)
    : CTaxData_Form(slipId), fld_bOverwritePercentIfShared(0, 0), fld_SharedAmount(0.0, 0)
{
    registerBaseFields();
}

void CSharableTaxData_Form::registerBaseFields()
{
    addField(fld_bOverwritePercentIfShared, "fld_bOverwritePercentIfShared");
    addField(fld_SharedAmount, "fld_SharedAmount");
}

int CSharableTaxData_Form::SyncSharedData(CTaxData_Form* other)
{
    auto* o = dynamic_cast<CSharableTaxData_Form*>(other);
    if (!o || o == this)
        return 0;
    fld_bOverwritePercentIfShared = o->fld_bOverwritePercentIfShared;
    fld_SharedAmount = o->fld_SharedAmount;
    return 0;
}
