#include "ClaimStatement.h"
#include "FormkitTypes.h"
#include "NetfileGenObjParamStru.h"
#include "NetfileWriters.h"
#include <cmath>

int CheckClaimNotZero(double claim, std::list<CString>& messages)
{
    if (std::fabs(claim) >= formkit::kMinAmount)
        return 0;
    messages.emplace_back("Total claimable expense is 0, please remove this form from tax return.");
    return 1;
}

void OpenStatementElement(NetfileGenObjParamStru& param, const char* element)
{
    if (param.recordText)
        writeXMLOpenTagString(*param.recordText, element);
}

void CloseStatementElement(NetfileGenObjParamStru& param, const char* element)
{
    if (param.recordText)
        writeXMLCloseTagString(*param.recordText, element);
}
