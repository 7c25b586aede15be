#include "DataDlgChangeProv.h"

DataDlgChangeProv::DataDlgChangeProv() : fld_NewTaxProv(0, 0, FIELD_ATTR_NONE), fld_ChgBoth(0, FIELD_ATTR_NONE)
{
    addField(fld_NewTaxProv, "fld_NewTaxProv");
    addField(fld_ChgBoth, "fld_ChgBoth");
}

DataDlgChangeProv::~DataDlgChangeProv() = default;

int DataDlgChangeProv::Calculate() { return 0; }
