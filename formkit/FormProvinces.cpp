#include "FormProvinces.h"
#include "GlobalTables.h"

int getFormProv(int formId)
{
    for (int code = 1; code < Province_Forms_Num; ++code) {
        const ProvinceFormsRow& row = Province_Forms_Info[code];
        for (int i = 0; i < row.count; ++i)
            if (row.forms[i].type == formId)
                return code;
    }
    return 0;
}
