// The person's statement blocks of the filing: the business statements, then the employment
// expense statements and meals and lodging claims, write their selected financial data inside
// blocks that this writer opens and closes, after their count.
#include "CTaxData_Form.h"
#include "GlobalTables.h"
#include "IndividualTaxData.h"
#include "IndividualTaxData_CalcContext.h"
#include "NetfileGenObjParamStru.h"
#include "NetfileWriters.h"
#include "TaxData_T1New.h"
#include "TaxData_T2125_New.h"
#include "TaxData_T777New.h"
#include "TaxData_TL2_New.h"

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
    const TaxData_T1New* t1 = GetT1();
    // A bankrupt person's filing carries no statement.
    if (t1 && t1->IsBankrupt())
        return 0;
    // The employment expense forms go out only when line 22900 claims something; the count
    // then leaves them out too, so that it always matches the blocks that follow.
    const bool employment = t1 && calc::counts(t1->fld_229.value);
    int count = GetCountOfSFDForms();
    if (!employment) {
        for (const TaxFormEntry* e : forms())
            if (e->nType == TaxData_T777New::kFormId || e->nType == TaxData_TL2_New::kFormId)
                --count;
    }
    if (count < 1)
        return 0;
    CString scratch;
    CString& out = param.recordText ? *param.recordText : scratch;
    writeXMLString(out, "t1:SelectedFinancialDataRecordCount", CString::asprintf("%02d", count));
    int written = 0;
    auto block = [&](CTaxData_Form* statement) {
        writeXMLOpenTagString(out, "sfd:SelectedFinancialData");
        statement->WriteNetfile(mode, param);
        writeXMLCloseTagString(out, "sfd:SelectedFinancialData");
        ++written;
    };
    for (int type : {int(TaxData_T2125_New::kCommissionFormId), int(TaxData_T2125_New::kBusinessFormId)})
        for (TaxData_T2125_New* statement : findAll<TaxData_T2125_New>(*this, type))
            block(statement);
    if (employment) {
        for (TaxData_T777New* statement : findAll<TaxData_T777New>(*this, TaxData_T777New::kFormId))
            block(statement);
        for (TaxData_TL2_New* claim : findAll<TaxData_TL2_New>(*this, TaxData_TL2_New::kFormId))
            block(claim);
    }
    return written;
}
