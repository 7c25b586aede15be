#include "DataWSTpEmail.h"

DataWSTpEmail::DataWSTpEmail()
    : CWSBaseData(),
      fld_bAgreeTPEmail(0, 0),
      fld_TPEmail1(0, "", 80, 65536),
      fld_TPEmail2(0, "", 80, 65536)
{
    addField(fld_bAgreeTPEmail, "fld_bAgreeTPEmail");
    addField(fld_TPEmail1, "fld_TPEmail1");
    addField(fld_TPEmail2, "fld_TPEmail2");
}

int DataWSTpEmail::Calculate()
{
    if (!fld_bAgreeTPEmail.isChecked()) {
        fld_TPEmail1.value.Empty();
        fld_TPEmail2.value.Empty();
    }
    return 0;
}

bool DataWSTpEmail::IsEmailConfirmed()
{
    if (!fld_bAgreeTPEmail.isChecked())
        return true;
    return fld_TPEmail1.value.CompareNoCase(fld_TPEmail2.value) == 0;
}
