// Applying the tax data the authority delivered to one person. Everything an application adds
// carries the auto-filled mark (bit 0 of a slip's or form's flags; for Schedule 3 share rows a
// list of the person's), and the next application first takes away what the last one added
// for the chosen kinds, so that applying twice never doubles a slip, a statement or a row. The
// marks are saved in the person's extra-block area, so this holds after a save and reopen too.
// Amounts copied into fields are simply overwritten.
#include "DataAFR.h"
#include "FormFieldsByName.h"
#include "FormkitFunctions.h"
#include "IndividualTaxData.h"
#include "MyDataStream.h"
#include "TDDTaxDataOnePerson.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch15.h"
#include "TaxData_Sch3.h"
#include "TaxData_T1New.h"
#include "TaxData_T2125_New.h"
#include "TaxFormEntry.h"
#include "TaxSlipRRSPReceipt.h"
#include "TaxSlipT1204.h"
#include "TaxSlipT5008.h"
#include <QBuffer>
#include <algorithm>
#include <array>
#include <memory>
#include <cmath>
#include <deque>
#include <map>
#include <vector>

namespace {

constexpr unsigned int kAutoFilledMark = 0x1;
constexpr double kTolerance = 0.009;
constexpr double kSpousalFrom = 0.1;

enum FormId : int { kSch3 = 4, kSch7 = 7, kSch11 = 11, kBusinessStatement = 125, kSch15 = 205 };
// The amount code through which the province managers take the provincial tuition carry-forward.
constexpr int kProvTuitionCarryForwardCode = 11001;
const char kGovernmentContract[] = "Government Service Contract";

// The marks block: a tag and a layout number, then the marked entries and the marked rows.
const char kMarksTag[4] = {'A', 'F', 'R', 'M'};
constexpr qint32 kMarksLayout = 1;
enum MarkedList : qint32 { kMarkedForm = 0, kMarkedSlip = 1 };

bool present(double a) { return a >= kTolerance; }
bool isAutoFilled(const CTaxData_Form* f) { return f && (f->flags() & kAutoFilledMark) != 0; }
void markAutoFilled(CTaxData_Form* f) { f->setFlags(f->flags() | kAutoFilledMark); }

// The RRSP receipts' amounts by whose plan they went to: prior-year amount, then current-year.
struct ReceiptTotals {
    double own[2] = {0.0, 0.0};
    double spouse[2] = {0.0, 0.0};
    bool any() const { return present(own[0]) || present(own[1]) || present(spouse[0]) || present(spouse[1]); }
};

} // namespace

void IndividualTaxData::removeAutoFilledRows()
{
    auto* sch3 = dynamic_cast<TaxData_Sch3*>(GetTaxForm(kSch3, 0, false));
    if (!sch3 || m_autoFilledRows.empty()) {
        m_autoFilledRows.clear();
        return;
    }
    const int count = std::max(0, sch3->extraRowCount());
    std::vector<bool> drop(size_t(count), false);
    for (const AutoFilledRow& r : m_autoFilledRows)
        // A row the user changed since keeps its place: only the row as it was added goes.
        if (r.index >= 0 && r.index < count && sch3->extraRow(r.index).fld_name.value == r.name)
            drop[size_t(r.index)] = true;
    m_autoFilledRows.clear();
    const int kept = int(std::count(drop.begin(), drop.end(), false));
    if (kept == count)
        return;
    std::unique_ptr<StructForMoreS3EquityTransaction[]> rows(new StructForMoreS3EquityTransaction[size_t(std::max(kept, 1))]);
    int k = 0;
    for (int i = 0; i < count; ++i)
        if (!drop[size_t(i)])
            rows[size_t(k++)].CopyValues(sch3->extraRow(i));
    sch3->AllocateMoreEquityEntries(0);
    sch3->AllocateMoreEquityEntries(kept);
    for (int i = 0; i < kept; ++i)
        sch3->extraRow(i).CopyValues(rows[size_t(i)]);
    sch3->fld_ws_moreentry_num = double(kept);
}

int IndividualTaxData::ApplyAutoFillSlips(TDDTaxDataOnePerson& data, DataAFR& choices)
{
    // What the last application added for the chosen kinds goes first: its slips, the business
    // statements it made for T1204 slips and the share rows it made of T5008 records.
    std::vector<CTaxData_Form*> earlier;
    // Their numbers go to the slips that replace them, so that applying again changes nothing.
    std::map<int, std::deque<int>> freedInstances;
    for (const TaxFormEntry* e : m_SlipList)
        if (isAutoFilled(e->pForm) && choices.IsSlipSelected(e->nType)) {
            earlier.push_back(e->pForm);
            freedInstances[e->nType].push_back(e->nInstance);
        }
    for (CTaxData_Form* slip : earlier)
        RemoveSlipObject(slip);
    earlier.clear();
    std::deque<int> freedStatements;
    if (choices.IsSlipSelected(TaxSlipT1204::kKind)) {
        for (const TaxFormEntry* e : m_FormList)
            if (e->nType == kBusinessStatement && isAutoFilled(e->pForm)) {
                earlier.push_back(e->pForm);
                freedStatements.push_back(e->nInstance);
            }
        for (CTaxData_Form* form : earlier)
            DeleteForm(form, true, false);
    }
    if (choices.IsSlipSelected(TaxSlip::kKindT5008))
        removeAutoFilledRows();

    ReceiptTotals receipts;
    std::vector<const TaxSlipT5008*> dispositions;
    for (const std::unique_ptr<TaxSlip>& delivered : data.slips) {
        if (!delivered)
            continue;
        const int kind = delivered->kind;
        if (kind == TaxSlip::kKindRRSPReceipt) {
            if (auto* r = dynamic_cast<const TaxSlipRRSPReceipt*>(delivered.get())) {
                double* to = myStringToDouble(r->spouseIndicator) < kSpousalFrom ? receipts.own : receipts.spouse;
                to[0] += myStringToDouble(r->priorYearAmount);
                to[1] += myStringToDouble(r->currentYearAmount);
            }
            continue;
        }
        if (kind == TaxSlip::kKindT5008) {
            if (auto* t = dynamic_cast<const TaxSlipT5008*>(delivered.get()))
                dispositions.push_back(t);
            continue;
        }
        if (!choices.IsSlipSelected(kind))
            continue;
        int instance = 0;
        if (std::deque<int>& freed = freedInstances[kind]; !freed.empty()) {
            instance = freed.front();
            freed.pop_front();
        }
        if (TaxFormEntry* e = NewSlipEntry(kind, instance, 0)) {
            delivered->FillSlipForm(e->pForm);
            markAutoFilled(e->pForm);
        }
        if (auto* t1204 = dynamic_cast<const TaxSlipT1204*>(delivered.get())) {
            // The contract payments are business income: a marked statement of their own whose
            // income worksheet holds boxes 82 and 84.
            int statementInstance = 0;
            if (!freedStatements.empty()) {
                statementInstance = freedStatements.front();
                freedStatements.pop_front();
            }
            if (TaxFormEntry* e = NewFormEntry(kBusinessStatement, statementInstance, true, 0, true)) {
                markAutoFilled(e->pForm);
                if (auto* statement = dynamic_cast<TaxData_T2125_New*>(e->pForm)) {
                    statement->fld_mainprod = kGovernmentContract;
                    statement->fld_IsBusiOrProf = 0;
                    statement->fld_ws_busi_sales.fld_ws_a =
                        myStringToDouble(t1204->ownText("82")) + myStringToDouble(t1204->ownText("84"));
                }
            }
        }
    }

    if (!dispositions.empty() && choices.IsSlipSelected(TaxSlip::kKindT5008)) {
        if (auto* sch3 = dynamic_cast<TaxData_Sch3*>(GetTaxForm(kSch3, 0, true))) {
            const int first = std::max(0, sch3->extraRowCount());
            sch3->AllocateMoreEquityEntries(first + int(dispositions.size()));
            sch3->fld_ws_moreentry_num = double(sch3->extraRowCount());
            int index = first;
            for (const TaxSlipT5008* t : dispositions) {
                StructForMoreS3EquityTransaction& row = sch3->extraRow(index);
                // The number of shares is the quantity (box 16); box 11 is the recipient type.
                row.fld_num = myStringToDouble(t->ownText("16"));
                row.fld_name = CString(t->ownText("17"));
                row.fld_costbase = myStringToDouble(t->ownText("20"));
                row.fld_disposition = myStringToDouble(t->ownText("21"));
                m_autoFilledRows.push_back(AutoFilledRow{index, row.fld_name.value});
                ++index;
            }
        }
    }

    TaxData_T1New* t1 = GetT1();
    CTaxData_Form* lastYear = GetWizardData(TAXWIZARD_LastYearAmounts, false);

    if (choices.IsInstalmentSelected() && t1)
        t1->fld_476 = myStringToDouble(data.instalmentAmount);

    if (choices.IsTuitionSelected()) {
        AddTuitionSchedules();
        const double fed = data.GetTDDFedTuitionCarryForward("2024");
        const double prov = data.GetTDDProvTuitionCarryForward("2024");
        FormFieldsByName::setNumber(lastYear, "fld_TuitionUnusedAmtFed", fed);
        FormFieldsByName::setNumber(lastYear, "fld_TuitionUnusedAmtProv", prov);
        if (t1) {
            t1->fld_TuitionUnusedAmtFed_LYA = fed;
            t1->fld_TuitionUnusedAmtProv_LYA = prov;
        }
        m_TaxMgr.setProvAmountClaimed(kProvTuitionCarryForwardCode, prov);
        if (auto* sch11 = dynamic_cast<TaxData_Sch11*>(GetTaxForm(kSch11, 0, false))) {
            // The Canada training credit limit only when one was delivered.
            sch11->fld_CTC_limit = data.trainingCreditLimit.empty() ? 0.0 : myStringToDouble(data.trainingCreditLimit);
            sch11->fld_Unused = fed;
        }
    }

    if (choices.IsRRSPContributionSelected() && receipts.any()) {
        CTaxData_Form* sch7 = GetTaxForm(kSch7, 0, true);
        FormFieldsByName::setNumber(sch7, "fld_ws_2", receipts.own[0]);
        FormFieldsByName::setNumber(sch7, "fld_ws_3", receipts.own[1]);
        FormFieldsByName::setNumber(sch7, "fld_ws_spouse_2", receipts.spouse[0]);
        FormFieldsByName::setNumber(sch7, "fld_ws_spouse_3", receipts.spouse[1]);
    }

    if (choices.IsRRSPLimitSelected()) {
        const double limit = myStringToDouble(data.rrspDeductionLimit);
        const double unused = myStringToDouble(data.rrspUnusedContributions);
        if (present(std::fabs(limit)) || present(std::fabs(unused))) {
            CTaxData_Form* sch7 = GetTaxForm(kSch7, 0, true);
            FormFieldsByName::setNumber(sch7, "fld_1", unused);
            FormFieldsByName::setNumber(sch7, "fld_10", limit);
            FormFieldsByName::setNumber(lastYear, "fld_RRSP_Unused", unused);
            FormFieldsByName::setNumber(lastYear, "fld_RRSP_limit", limit);
            if (t1) {
                t1->fld_RRSP_Unused_LYA = unused;
                t1->fld_RRSP_limit_LYA = limit;
            }
        }
    }

    if (choices.IsHBPLLPSelected()) {
        const double hbp = data.GetHBPRequiredRepayment("2025");
        const double llp = data.GetLLPRequiredRepayment("2025");
        if (present(std::fabs(hbp)) || present(std::fabs(llp))) {
            FormFieldsByName::setNumber(lastYear, "fld_RRSP_HBPRepay", hbp);
            FormFieldsByName::setNumber(lastYear, "fld_RRSP_LLPRepay", llp);
            if (t1) {
                t1->fld_RRSP_HBPRepay_LYA = hbp;
                t1->fld_RRSP_LLPRepay_LYA = llp;
            }
        }
    }

    // The FHSA amounts come whatever was chosen. Schedule 15 takes the unused contributions
    // (item 6) and, as this year's participation room, the annual limit (item 4) with the
    // carry-forward into this year (item 7).
    if (data.LoadTDDFHSAPlanAmounts()) {
        if (auto* sch15 = qobject_cast<TaxData_Sch15*>(GetTaxForm(kSch15, 0, true))) {
            sch15->fld_UnusedContrib = data.fhsaAmounts[5];
            sch15->fld_ParticipationRoom = data.fhsaAmounts[3] + data.fhsaAmounts[6];
        }
    }

    if (t1) {
        t1->fld_AFRFlag = true;
        t1->fld_AFRDate.setCurTime();
    }
    return 0;
}

QByteArray IndividualTaxData::autoFillMarksBlock() const
{
    std::vector<std::array<qint32, 3>> marked;
    for (const TaxFormEntry* e : m_FormList)
        if (isAutoFilled(e->pForm))
            marked.push_back({kMarkedForm, e->nType, e->nInstance});
    for (const TaxFormEntry* e : m_SlipList)
        if (isAutoFilled(e->pForm))
            marked.push_back({kMarkedSlip, e->nType, e->nInstance});
    if (marked.empty() && m_autoFilledRows.empty())
        return QByteArray();
    QByteArray block;
    QBuffer buffer(&block);
    buffer.open(QIODevice::WriteOnly);
    MyDataStream out(&buffer, MyDataStream::Storing);
    out.writeRaw(kMarksTag, int(sizeof kMarksTag));
    out.writeInt32(kMarksLayout);
    out.writeInt32(qint32(marked.size()));
    for (const auto& m : marked)
        for (qint32 v : m)
            out.writeInt32(v);
    out.writeInt32(qint32(m_autoFilledRows.size()));
    for (const AutoFilledRow& r : m_autoFilledRows) {
        out.writeInt32(r.index);
        out.writeString(r.name);
    }
    buffer.close();
    return block;
}

void IndividualTaxData::readAutoFillMarks(const QByteArray& block)
{
    // Blocks of other writers, or damaged ones, carry no marks: they are passed over whole.
    if (block.size() < int(sizeof kMarksTag) || !block.startsWith(QByteArray(kMarksTag, int(sizeof kMarksTag))))
        return;
    MyDataStream in(block);
    char tag[sizeof kMarksTag];
    in.Read(tag, int(sizeof tag));
    if (in.readInt32() != kMarksLayout || !in.ok())
        return;
    const qint32 count = in.readCount(12);
    std::vector<std::array<qint32, 3>> marked;
    for (qint32 i = 0; i < count && in.ok(); ++i) {
        std::array<qint32, 3> m{};
        for (qint32& v : m)
            v = in.readInt32();
        marked.push_back(m);
    }
    std::vector<AutoFilledRow> rows;
    const qint32 rowCount = in.ok() ? in.readCount(8) : 0;
    for (qint32 i = 0; i < rowCount && in.ok(); ++i) {
        AutoFilledRow r;
        r.index = in.readInt32();
        r.name = in.readString();
        rows.push_back(r);
    }
    if (!in.ok())
        return;
    for (const auto& m : marked) {
        const std::list<TaxFormEntry*>& list = m[0] == kMarkedForm ? m_FormList : m_SlipList;
        for (TaxFormEntry* e : list)
            if (e->nType == m[1] && e->nInstance == m[2] && e->pForm)
                markAutoFilled(e->pForm);
    }
    m_autoFilledRows = std::move(rows);
}
