#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CTaxData_Form.h"

// Base of forms and slips that the spouses of a coupled return can share. Its two fields are
// registered ahead of the subclass's own.
class CSharableTaxData_Form : public CTaxData_Form {
    Q_OBJECT
public:
    explicit CSharableTaxData_Form(ENUMTYPE_FORM formId);
    explicit CSharableTaxData_Form(ENUMTYPE_SLIP slipId);

    int SyncSharedData(CTaxData_Form* other) override;

    CBoolField fld_bOverwritePercentIfShared;  // override the ownership percentage
    CFloatField fld_SharedAmount;

private:
    void registerBaseFields();
};
