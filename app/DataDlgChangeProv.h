#pragma once
#include "CIntField.h"
#include "CWSBaseData.h"

// The answers of the change-of-province wizard: the province chosen and whether both persons
// of a coupled return move. Never stored.
class DataDlgChangeProv : public CWSBaseData {
public:
    DataDlgChangeProv();
    ~DataDlgChangeProv() override;

    // Nothing to work out; 0.
    int Calculate() override;

    CIntField fld_NewTaxProv;  // province code; 0: none chosen
    CIntField fld_ChgBoth;     // 0 "Yes (change both)", 1 "No (change current only)"
};
