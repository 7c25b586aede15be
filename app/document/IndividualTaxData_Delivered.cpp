// Applying the tax data the authority delivered to one person. Everything an application adds
// carries the auto-filled mark, and the next application first takes away what the last one
// added for the chosen kinds, so that applying twice never doubles a slip or a statement.
// Amounts copied into fields are simply overwritten.
#include "DeliveredTaxData.h"
#include "FormFieldsByName.h"
#include "FormkitFunctions.h"
#include "IndividualTaxData.h"
#include "TaxData_Sch15.h"
#include "TaxData_T1New.h"
#include "TaxFormEntry.h"
#include <cmath>
#include <deque>
#include <map>
#include <vector>

namespace {

// Bit 0 of a slip's or form's flag word: brought in by an application of delivered data.
constexpr unsigned int kAutoFilledMark = 0x1;
constexpr double kTolerance = 0.009;

enum : int {
    kSlipT1204 = TaxSlipT1204::kKind,
    kSlipT5008 = TaxSlipT5008::kKind,
    kSlipRRSPReceipt = TaxSlipRRSPReceipt::kKind
};
enum FormId : int { kSch7 = 7, kBusinessStatement = 125, kSch15 = 205 };
// The amount code through which the province managers take the provincial tuition carry-forward.
constexpr int kProvTuitionCarryForwardCode = 11001;

double toNumber(const CString& text) { return myStringToDouble(text.toStdStringUTF8()); }
bool present(double a) { return a >= kTolerance; }
bool isAutoFilled(const CTaxData_Form* f) { return f && (f->flags() & kAutoFilledMark) != 0; }
void markAutoFilled(CTaxData_Form* f) { f->setFlags(f->flags() | kAutoFilledMark); }

// The RRSP receipts' amounts by whose plan they went to, in the order of the receipts' two amounts.
struct ReceiptTotals {
    double own[2] = {0.0, 0.0};
    double spouse[2] = {0.0, 0.0};
    bool any() const { return present(own[0]) || present(own[1]) || present(spouse[0]) || present(spouse[1]); }
};

} // namespace

int IndividualTaxData::ApplyAutoFillSlips(TDDTaxDataOnePerson& data, DataAFR& choices)
{
    // What the last application added for the chosen kinds goes first: its slips, and the
    // business statements it made for T1204 slips.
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
    if (choices.IsSlipSelected(kSlipT1204)) {
        for (const TaxFormEntry* e : m_FormList)
            if (e->nType == kBusinessStatement && isAutoFilled(e->pForm))
                earlier.push_back(e->pForm);
        for (CTaxData_Form* form : earlier)
            DeleteForm(form, true, false);
    }

    ReceiptTotals receipts;
    std::vector<const TaxSlipT5008*> dispositions;
    for (const std::unique_ptr<TaxSlip>& delivered : data.slips) {
        if (!delivered)
            continue;
        const int kind = delivered->kind();
        if (kind == kSlipRRSPReceipt) {
            if (auto* r = dynamic_cast<const TaxSlipRRSPReceipt*>(delivered.get())) {
                double* to = toNumber(r->spousal) < 0.1 ? receipts.own : receipts.spouse;
                to[0] += toNumber(r->amountFirst60Days);
                to[1] += toNumber(r->amountRestOfYear);
            }
            continue;
        }
        if (kind == kSlipT5008) {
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
            delivered->CopyToReturnSlip(*e->pForm);
            markAutoFilled(e->pForm);
        }
        if (kind == kSlipT1204) {
            // The contract payments are business income: a marked statement of their own.
            if (TaxFormEntry* e = NewFormEntry(kBusinessStatement, 0, true, 0, true)) {
                markAutoFilled(e->pForm);
                FormFieldsByName::setNumber(e->pForm, "fld_IsBusiOrProf", 0);
            }
        }
    }
    // The T5008 dispositions become Schedule 3 share rows once that schedule's class is in the
    // program; until then they are only counted.
    (void)dispositions;

    TaxData_T1New* t1 = GetT1();
    CTaxData_Form* lastYear = GetWizardData(TAXWIZARD_LastYearAmounts, false);

    if (choices.IsInstalmentSelected() && t1)
        t1->fld_476 = toNumber(data.instalmentAmount);

    if (choices.IsTuitionSelected()) {
        AddTuitionSchedules();
        const double fed = data.GetTDDFedTuitionCarryForward(CString("2024"));
        const double prov = data.GetTDDProvTuitionCarryForward(CString("2024"));
        FormFieldsByName::setNumber(lastYear, "fld_TuitionUnusedAmtFed", fed);
        FormFieldsByName::setNumber(lastYear, "fld_TuitionUnusedAmtProv", prov);
        if (t1) {
            t1->fld_TuitionUnusedAmtFed_LYA = fed;
            t1->fld_TuitionUnusedAmtProv_LYA = prov;
        }
        m_TaxMgr.setProvAmountClaimed(kProvTuitionCarryForwardCode, prov);
    }

    if (choices.IsRRSPContributionSelected() && receipts.any()) {
        CTaxData_Form* sch7 = GetTaxForm(kSch7, 0, true);
        FormFieldsByName::setNumber(sch7, "fld_ws_2", receipts.own[0]);
        FormFieldsByName::setNumber(sch7, "fld_ws_3", receipts.own[1]);
        FormFieldsByName::setNumber(sch7, "fld_ws_spouse_2", receipts.spouse[0]);
        FormFieldsByName::setNumber(sch7, "fld_ws_spouse_3", receipts.spouse[1]);
    }

    if (choices.IsRRSPLimitSelected()) {
        const double limit = toNumber(data.rrspDeductionLimit);
        const double unused = toNumber(data.rrspUnusedContributions);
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
        const double hbp = data.GetHBPRequiredRepayment(CString("2025"));
        const double llp = data.GetLLPRequiredRepayment(CString("2025"));
        if (present(std::fabs(hbp)) || present(std::fabs(llp))) {
            FormFieldsByName::setNumber(lastYear, "fld_RRSP_HBPRepay", hbp);
            FormFieldsByName::setNumber(lastYear, "fld_RRSP_LLPRepay", llp);
            if (t1) {
                t1->fld_RRSP_HBPRepay_LYA = hbp;
                t1->fld_RRSP_LLPRepay_LYA = llp;
            }
        }
    }

    FhsaPlanAmounts fhsa;
    if (data.LoadTDDFHSAPlanAmounts(fhsa)) {
        if (auto* sch15 = qobject_cast<TaxData_Sch15*>(GetTaxForm(kSch15, 0, true))) {
            sch15->fld_ParticipationRoom = fhsa.participationRoom;
            sch15->fld_UnusedContrib = fhsa.unusedContributions;
            sch15->fld_Contributions = fhsa.contributions;
        }
    }

    if (t1) {
        t1->fld_AFRFlag = true;
        t1->fld_AFRDate.setCurTime();
    }
    return 0;
}
