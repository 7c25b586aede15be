// The person's statement blocks of the filing: the business statements write their selected
// financial data inside blocks that this writer opens and closes, after their count.
#include "CTaxData_Form.h"
#include "GlobalTables.h"
#include "IndividualTaxData.h"
#include "IndividualTaxData_CalcContext.h"
#include "NetfileGenObjParamStru.h"
#include "NetfileWriters.h"
#include "TaxData_T2125_New.h"

using calc::findAll;

int IndividualTaxData::GetCountOfSFDForms() const
{
    int count = 0;
    for (const TaxFormEntry* e : forms())
        if (IsSFDForm(e->nType))
            ++count;
    return count;
}

int IndividualTaxData::WriteStatementBlocks(unsigned char mode, NetfileGenObjParamStru& param)
{
    const int count = GetCountOfSFDForms();
    if (count < 1)
        return 0;
    CString scratch;
    CString& out = param.recordText ? *param.recordText : scratch;
    writeXMLString(out, "t1:SelectedFinancialDataRecordCount", CString::asprintf("%02d", count));
    int written = 0;
    for (int type : {int(TaxData_T2125_New::kCommissionFormId), int(TaxData_T2125_New::kBusinessFormId)}) {
        for (TaxData_T2125_New* statement : findAll<TaxData_T2125_New>(*this, type)) {
            writeXMLOpenTagString(out, "sfd:SelectedFinancialData");
            statement->WriteNetfile(mode, param);
            writeXMLCloseTagString(out, "sfd:SelectedFinancialData");
            ++written;
        }
    }
    return written;
}
