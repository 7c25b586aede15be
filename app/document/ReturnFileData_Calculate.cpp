// The whole-return calculation: the stages of each person, the exchange between the spouses
// after each stage, and the summary of each person after each pass.
#include "CTaxData_Form.h"
#include "CTaxData_T2205.h"
#include "FormkitFunctions.h"
#include "IndividualTaxData.h"
#include "IndividualTaxData_CalcContext.h"
#include "ReturnFileData.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch2.h"
#include "TaxData_T1032_New.h"
#include "TaxData_T1206New.h"
#include "TaxData_T1New.h"
#include "TaxFormEntry.h"
#include "CWSBaseData.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CBoolField.h"
#include <cstring>

using calc::find;

namespace {

constexpr int kStages = 7;
constexpr int kPasses = 2;
// Some amounts travel through more steps than two passes carry them (a figure made late in
// one person's pass, handed over at an exchange that follows the stage which reads it). The
// calculation goes on for at most this many further passes until no amount moves, so that one
// calculation gives what a second would.
constexpr int kMaxExtraPasses = 4;

// Every number held by both persons' forms, slips and interview data, in list order: two
// snapshots are equal exactly when no number moved (and no object came or went).
void snapshotNumbers(const IndividualTaxData* a, const IndividualTaxData* b, std::vector<quint64>& out)
{
    out.clear();
    for (const IndividualTaxData* person : {a, b}) {
        if (!person)
            continue;
        // An object's place in the list is marked, so that numbers cannot pass from one to the next.
        for (const TaxFormEntry* e : person->forms())
            if (e->pForm) {
                out.push_back(quint64(e->nType));
                e->pForm->appendNumbers(out);
            }
        for (const TaxFormEntry* e : person->slips())
            if (e->pForm) {
                out.push_back(quint64(e->nType));
                e->pForm->appendNumbers(out);
            }
        for (const TaxDataEntry* e : person->wizards())
            if (e->pObject) {
                out.push_back(quint64(e->nType));
                e->pObject->appendNumbers(out);
            }
    }
}

// Brings the changed object's twin in the other person up to date, or unshares the object
// when its twin is gone.
void syncTwin(IndividualTaxData& holder, IndividualTaxData& other, CTaxData_Form* changed)
{
    if (changed->kind() == FormKind::Form) {
        TaxFormEntry* own = holder.FindEntryOfForm(changed);
        if (!own || own->nShareId <= 0)
            return;
        // Only the entry with exactly that instance is the twin.
        TaxFormEntry* twin = other.FindExactFormEntry(own->nType, own->nShareId);
        if (twin && twin->pForm)
            twin->pForm->SyncSharedData(changed);
        else
            own->nShareId = 0;
    } else if (changed->kind() == FormKind::Slip) {
        TaxFormEntry* own = holder.FindEntryOfSlip(changed);
        if (!own || own->nShareId <= 0)
            return;
        CTaxData_Form* twin = other.GetTaxSlip(own->nType, own->nShareId, false);
        if (twin)
            twin->SyncSharedData(changed);
        else
            own->nShareId = 0;
    }
}

bool holds(const IndividualTaxData& person, const CTaxData_Form* object)
{
    if (person.FindEntryOfForm(object) || person.FindEntryOfSlip(object))
        return true;
    for (const TaxDataEntry* e : person.wizards())
        if (e->pObject == object)
            return true;
    return false;
}

} // namespace

int ReturnFileData::Calculate(int, CTaxData_Form* changed)
{
    const bool coupled = IsCoupled();
    if (m_pPerson1->m_nProvince == PROV_NR15) {
        m_pPerson1->CalculateStage(false, 0, 0, false);
        // A spouse filing a section 216 return of their own is calculated too.
        if (coupled && m_pPerson2->m_nProvince == PROV_NR15)
            m_pPerson2->CalculateStage(false, 0, 0, true);
        return 0;
    }

    IndividualTaxData* current = GetCurrentTaxData();
    IndividualTaxData* other = GetPartnerTaxData();
    if (!coupled) {
        current = m_pPerson1;
        other = nullptr;
    }
    // The stage arguments go to the person who holds the changed object.
    IndividualTaxData* holder = current;
    if (changed && other && !holds(*current, changed) && holds(*other, changed))
        holder = other;
    if (changed && other)
        syncTwin(*holder, holder == current ? *other : *current, changed);
    const bool fromInterviewData = changed && changed->kind() == FormKind::TaxWizard;
    const int triggerType = changed ? changed->typeId() : 0;
    auto runStage = [&](IndividualTaxData* person, int stage) {
        const bool mine = person == holder;
        return person->CalculateStage(mine && fromInterviewData, mine ? triggerType : 0, stage,
                                      person == m_pPerson2);
    };

    int result = 0;
    auto runPass = [&]() {
        int passResult = 0;
        for (int stage = 0; stage < kStages; ++stage) {
            passResult += runStage(current, stage);
            if (other) {
                passResult += runStage(other, stage);
                ExchangeSpouseData(stage);
            }
        }
        current->AfterCalculate(true, other);
        if (other)
            other->AfterCalculate(false, current);
        return passResult;
    };
    // The passes the stages ask for; as long as the last of them still moved an amount,
    // further passes until one moves nothing.
    for (int pass = 1; pass < kPasses; ++pass)
        result += runPass();
    std::vector<quint64> before;
    std::vector<quint64> after;
    snapshotNumbers(current, other, before);
    after.reserve(before.size());
    for (int extra = 0; extra <= kMaxExtraPasses; ++extra) {
        result += runPass();
        snapshotNumbers(current, other, after);
        if (after == before)
            break;
        before.swap(after);
    }
    return result;
}

void ReturnFileData::ExchangeSpouseData(int stage)
{
    if (!IsCoupled())
        return;
    IndividualTaxData& b = *GetCurrentTaxData();
    IndividualTaxData& a = *GetPartnerTaxData();
    TaxData_T1New* t1a = a.GetT1();
    TaxData_T1New* t1b = b.GetT1();
    if (!t1a || !t1b)
        return;
    // Each person's entry written into the other's.
    auto bothWays = [&](auto write) {
        write(*t1a, *t1b);
        write(*t1b, *t1a);
    };

    switch (stage) {
    case 0: {
        bothWays([](const TaxData_T1New& from, TaxData_T1New& to) {
            to.fld_FirstNameOfSpouse = from.fld_FirstName.value;
            to.fld_LastNameOfSpouse = from.fld_LastName.value;
            to.fld_SinNumOfSpouse = from.fld_SinNum.value;
            to.fld_DOBSpouse = from.fld_DOB.value;
            to.fld_SpouseDOEntry = from.fld_DOEntry.value;
        });
        auto* splitA = find<TaxData_T1032_New>(a, 118);
        auto* splitB = find<TaxData_T1032_New>(b, 118);
        if (splitA && splitB)
            TaxData_T1032_New::ExchangeSpouseInputs(*splitB, *splitA);
        break;
    }
    case 1: {
        bothWays([](const TaxData_T1New& from, TaxData_T1New& to) {
            to.fld_SpouseUUCB = from.fld_UUCB.value;
            to.fld_SpouseUCCBRepayment = from.fld_213.value;
            to.fld_spouse_RDSP_income = from.fld_125.value;
            to.fld_spouse_RDSP_repayment = from.fld_ws_23200.fld_ws232_RDSP_repayment.value;
        });
        t1a->fld_bSpouseSelfEmp = b.HasSelfEmploymentForms();
        t1b->fld_bSpouseSelfEmp = a.HasSelfEmploymentForms();
        t1a->fld_ws_129.fld_ws_129_fromT2205 = 0.0;
        t1b->fld_ws_129.fld_ws_129_fromT2205 = 0.0;
        // The spousal plan withdrawals are taxed to the contributor as far as T2205 says.
        auto designate = [](IndividualTaxData& withdrawer, TaxData_T1New& withdrawerT1, TaxData_T1New& contributor) {
            auto* t2205 = find<CTaxData_T2205>(withdrawer, 124);
            if (!t2205)
                return;
            t2205->fld_ContributorName = contributor.fld_FirstName.value + " " + contributor.fld_LastName.value;
            const double line12900 = t2205->getAmountForLine12900();
            contributor.fld_ws_129.fld_ws_129_fromT2205 = contributor.fld_ws_129.fld_ws_129_fromT2205.value + line12900;
            withdrawerT1.fld_ws_129.fld_ws_129_fromT2205 =
                withdrawerT1.fld_ws_129.fld_ws_129_fromT2205.value - line12900;
            CFloatField& pensionOrOther = contributor.GetAge() > 64 ? contributor.fld_ws_11500.fld_ws_115_T2205
                                                                   : contributor.fld_ws_13000.fld_ws_130_T2205;
            pensionOrOther = pensionOrOther.value + t2205->getAmountForPensionOrOther();
        };
        designate(b, *t1b, *t1a);
        designate(a, *t1a, *t1b);
        break;
    }
    case 2: {
        auto exchange = [](IndividualTaxData& from, const TaxData_T1New& fromT1, TaxData_T1New& to) {
            to.fld_ws_spouseinc.fld_SpouseIncomeLine236 = fromT1.fld_236.value;
            to.m_dSpouseAdjNetIncome = fromT1.m_dAdjNetIncome;
            to.fld_ws_spouseinc.fld_5368 = fromT1.fld_ws_23200.fld_ws_232_6836.value;
            to.fld_ws_spouseinc.fld_SpouseIncomeLine260 = fromT1.fld_260.value;
            const TaxData_T1206New* t1206 = find<TaxData_T1206New>(from, 29);
            to.m_dSpouseT1206Amount = t1206 ? t1206->fld_TOSITaxInc.value : 0.0;
            to.fld_ws_spouseinc.fld_5230 = fromT1.m_dForeclosureGains;
        };
        exchange(a, *t1a, *t1b);
        exchange(b, *t1b, *t1a);
        IndividualTaxData::ExchangeChildCare(a, b);
        // The first manager of the pair
        // serves both; a person without one leaves it to the spouse's.
        if (a.m_TaxMgr.GetFirstManager())
            a.m_TaxMgr.ExchangeCoupledInfoAfterCalcTaxableIncome(b.m_TaxMgr, t1b, b.GetSch5());
        else
            b.m_TaxMgr.ExchangeCoupledInfoAfterCalcTaxableIncome(a.m_TaxMgr, t1a, a.GetSch5());
        break;
    }
    case 3: {
        auto receive = [](IndividualTaxData& receiver, const TaxData_T1New& receiverT1, const IndividualTaxData& other,
                          const TaxData_T1New& spouse) {
            auto* sch2 = find<TaxData_Sch2>(receiver, 3);
            if (!sch2)
                return;
            sch2->fld_35200 = spouse.fld_301.value;
            sch2->fld_35300 = spouse.fld_30500.value;
            sch2->fld_355 = spouse.fld_314.value;
            sch2->fld_357 = spouse.fld_316.value;
            sch2->fld_SpF30000 = spouse.fld_300.value;
            sch2->fld_SpLine24 = spouse.fld_b4_31400.value;
            const auto* spouseSch11 = find<TaxData_Sch11>(other, 11);
            sch2->fld_SpF32300 = spouseSch11 ? spouseSch11->fld_educlaim_amt.value : 0.0;
            if (!spouse.shouldProrateAsImmigrant() && receiverT1.shouldProrateAsImmigrant()) {
                const double part = div(receiverT1.m_dDaysInCanada, receiverT1.m_dDaysInTaxYear, 0.0);
                sch2->fld_35200 = sch2->fld_35200.value * part;
                sch2->fld_35300 = sch2->fld_35300.value * part;
            }
        };
        receive(a, *t1a, b, *t1b);
        receive(b, *t1b, a, *t1a);
        break;
    }
    case 4: {
        a.m_TaxMgr.ExchangeCoupledInfoForProvTax_MainlyS2(b.m_TaxMgr, t1b, b.GetSch5());
        b.m_TaxMgr.ExchangeCoupledInfoForProvTax_MainlyS2(a.m_TaxMgr, t1a, a.GetSch5());
        IndividualTaxData::ExchangeWorkersBenefit(a, b);
        auto taxDeducted = [](const TaxData_T1New& t1) {
            const DataWST1F43700& ws = t1.fld_ws_43700;
            return ws.fld_ws_5349.value + ws.fld_ws437_otherthan_quebec.value + ws.fld_ws437_other.value;
        };
        auto giveSpouseTax = [](IndividualTaxData& person, double spouseTax) {
            auto* split = find<TaxData_T1032_New>(person, 118);
            if (!split)
                return;
            if (split->fld_IsPensioner.value == TaxData_T1032_New::RolePensioner)
                split->fld_TaxPensionee = spouseTax;
            else if (split->fld_IsPensioner.value == TaxData_T1032_New::RoleTransferee)
                split->fld_TaxPensioner = spouseTax;
        };
        giveSpouseTax(a, taxDeducted(*t1b));
        giveSpouseTax(b, taxDeducted(*t1a));
        break;
    }
    case 5:
        a.m_TaxMgr.ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(b.m_TaxMgr, t1b, b.GetSch5());
        b.m_TaxMgr.ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(a.m_TaxMgr, t1a, a.GetSch5());
        break;
    default:
        break;
    }
}
