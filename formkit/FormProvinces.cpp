#include "FormProvinces.h"
#include "FormkitTypes.h"
#include "GlobalTables.h"
#include <QString>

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

int getProvince(const char* text)
{
    const QString t = QString::fromUtf8(text ? text : "").trimmed();
    if (t.isEmpty())
        return 0;
    for (int code = 1; code <= PROV_YT; ++code) {
        const GlobalProvInfoRow& row = Global_Provs_Info[code];
        if (t.compare(QLatin1String(row.abbreviation), Qt::CaseInsensitive) == 0
            || t.compare(QString::fromUtf8(row.name), Qt::CaseInsensitive) == 0)
            return row.code;
    }
    return 0;
}
