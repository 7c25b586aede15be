// The person's statement blocks of the filing: the statements write their selected financial
// data inside blocks that this writer opens and closes, after their count.
#include "CTaxData_Form.h"
#include "CTaxData_T5013.h"
#include "GlobalTables.h"
#include "IndividualTaxData.h"
#include "IndividualTaxData_CalcContext.h"
#include "NetfileGenObjParamStru.h"
#include "NetfileWriters.h"
#include "TaxData_T1New.h"
#include "TaxData_T2125_New.h"

using calc::findAll;

namespace {

constexpr int kCaisFormId = 109;

// The statement kinds after the business statements, each with the class its entries must
// have. A kind whose class is not in the program yet has no entries; when the class comes,
// its entries are written here without a change to this table.
struct StatementKind {
    int type;
    const char* className;
};
const StatementKind kOtherStatements[] = {{12, "TaxData_T776New"},
                                          {51, "TaxData_T2121New"},
                                          {21, "TaxData_T2042New"},
                                          {15, "TaxData_T1163New"}};
const StatementKind kEmploymentStatements[] = {{59, "TaxData_T777New"}, {92, "TaxData_TL2_New"}};
const StatementKind kT2091Statements[] = {{147, "TaxData_T2091"}, {160, "TaxData_T2091"}};

void writeBlock(CTaxData_Form* form, unsigned char mode, NetfileGenObjParamStru& param, CString& out)
{
    writeXMLOpenTagString(out, "sfd:SelectedFinancialData");
    form->WriteNetfile(mode, param);
    writeXMLCloseTagString(out, "sfd:SelectedFinancialData");
}

template <size_t N>
int writeBlocksOfKinds(const std::list<TaxFormEntry*>& forms, const StatementKind (&kinds)[N], unsigned char mode,
                       NetfileGenObjParamStru& param, CString& out)
{
    int written = 0;
    for (const StatementKind& kind : kinds)
        for (TaxFormEntry* e : forms)
            if (e->nType == kind.type && e->pForm && e->pForm->inherits(kind.className)) {
                writeBlock(e->pForm, mode, param, out);
                ++written;
            }
    return written;
}

} // namespace

int IndividualTaxData::GetCountOfSFDForms() const
{
    int count = 0;
    for (const TaxFormEntry* e : forms()) {
        if (e->nType == CTaxData_T5013::kFormId) {
            // The partnership summary counts its own statement entries.
            if (auto* p = qobject_cast<CTaxData_T5013*>(e->pForm))
                count += p->GetCountOfSFDForms(true);
        } else if (e->nType == kCaisFormId)
            count += 2;
        else if (IsSFDForm(e->nType))
            ++count;
    }
    return count;
}

int IndividualTaxData::WriteStatementBlocks(unsigned char mode, NetfileGenObjParamStru& param)
{
    // The employment expense forms go out only when line 22900 claims something; the count
    // then leaves them out too, so that it always matches the blocks that follow.
    const TaxData_T1New* t1 = GetT1();
    const bool employment = t1 && t1->fld_229.value >= 0.009;
    int count = GetCountOfSFDForms();
    if (!employment)
        for (const TaxFormEntry* e : forms())
            for (const StatementKind& kind : kEmploymentStatements)
                if (e->nType == kind.type)
                    --count;
    if (count < 1)
        return 0;
    CString scratch;
    CString& out = param.recordText ? *param.recordText : scratch;
    writeXMLString(out, "t1:SelectedFinancialDataRecordCount", CString::asprintf("%02d", count));
    int written = 0;
    for (int type : {int(TaxData_T2125_New::kCommissionFormId), int(TaxData_T2125_New::kBusinessFormId)}) {
        for (TaxData_T2125_New* statement : findAll<TaxData_T2125_New>(*this, type)) {
            writeBlock(statement, mode, param, out);
            ++written;
        }
    }
    written += writeBlocksOfKinds(forms(), kOtherStatements, mode, param, out);
    for (CTaxData_T5013* p : findAll<CTaxData_T5013>(*this, CTaxData_T5013::kFormId))
        for (int i = 0; i < CTaxData_T5013::kUsedEntries; ++i)
            if (p->IsThisSFD(i)) {
                writeXMLOpenTagString(out, "sfd:SelectedFinancialData");
                p->ConvertToNetfile(mode, i, param);
                writeXMLCloseTagString(out, "sfd:SelectedFinancialData");
                ++written;
            }
    if (employment)
        written += writeBlocksOfKinds(forms(), kEmploymentStatements, mode, param, out);
    return written;
}

int IndividualTaxData::WriteT2091Blocks(unsigned char mode, NetfileGenObjParamStru& param)
{
    CString scratch;
    CString& out = param.recordText ? *param.recordText : scratch;
    return writeBlocksOfKinds(forms(), kT2091Statements, mode, param, out);
}
