#include "FilingIdentifier.h"
#include "CT1AppConfig.h"

int MakeFilingIdentifier(const CT1AppConfig& config, const char* functionCode, const QString& value1,
                         const QString& value2, CString& result, QString* problem)
{
    result.Empty();
    CString key;
    if (config.GetFilingKey(key, problem) != 0)
        return 1;
    const CString inner = CString(functionCode ? functionCode : "") + "T1BW2025_" + CString(value1);
    result = CString("T1BW2025") + inner + CString(value2) + key;
    return 0;
}
