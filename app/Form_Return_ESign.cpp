// The return tab's side of the e-signature service: sending one authorisation form for
// signature and reporting filings to the service's account.
#include "AppMessages.h"
#include "Form_Return.h"
#include "GlobalTables.h"
#include "ReturnFileData.h"
#include "ShellContext.h"
#include "TaxFormEntry.h"
#include "VelmoraClient.h"

void Form_Return::SendFormForESignature(int formId)
{
    const TaxFormEntry* entry = m_pData->FindCurrentFormEntry(formId, 0, false);
    if (!entry) {
        const GlobalFormInfoRow* row = GlobalTables::formRow(formId);
        AppMsgInformation(tr("Form[%1] is not in the tax return.")
                              .arg(QString::fromUtf8(row && row->shortName ? row->shortName : "")),
                          this);
        return;
    }
    // The upload follows from the after-print dialog, as for any print.
    PrintReturn(0, 0, 0, formId, entry->nInstance, 0, nullptr);
}

int Form_Return::SendFilingReport(int formId, bool filed, const CString& code, const CString& message)
{
    ShellContext* context = Context();
    if (!context)
        return 0;
    return SendVelmoraFilingReport(*context, *m_pData, this, formId, filed, code, message);
}
