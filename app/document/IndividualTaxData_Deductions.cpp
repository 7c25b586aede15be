// The deduction and credit forms in the stages: what the slips give them (stage 1), the
// farming statements of the programs (stage 1), the deductions of stage 2, the exempt income
// of stage 4 and the Nova Scotia credits of stage 5.
#include "CTaxData_T1223.h"
#include "CTaxData_T1229.h"
#include "CTaxData_T2222.h"
#include "IndividualTaxData.h"
#include "IndividualTaxData_CalcContext.h"
#include "SlipTotals.h"
#include "TaxData_RC383.h"
#include "TaxData_Sch13.h"
#include "TaxData_Sch6.h"
#include "TaxData_T1163New.h"
#include "TaxData_T1MNew.h"
#include "TaxData_T1New.h"
#include "TaxData_T2038New.h"
#include "TaxData_T2204_New.h"
#include "TaxData_T224.h"
#include "TaxData_T225.h"
#include "TaxData_T778New.h"
#include "TaxData_T90.h"
#include "TaxData_T929New.h"
#include <algorithm>
#include <cmath>

using calc::find;
using calc::findAll;

namespace {
bool present(double v) { return v >= formkit::kMinAmount; }
double positive(double v) { return present(v) ? v : 0.0; }
} // namespace

void IndividualTaxData::TakeSlipsIntoDeductionForms(const SlipTotals& s, bool hasT4Slip)
{
    TaxData_T1New* t1 = GetT1();
    if (!t1)
        return;

    // T90: created and held while the slips show income exempt under the Indian Act. The
    // slips' own mark decides, not the return's box: stage 4 ticks that box for every person
    // holding a T90, which would otherwise hold the form for good.
    const double box71 = s.Get("T4.71");
    auto* t90 = find<TaxData_T90>(*this, TaxData_T90::kFormId);
    if (present(box71) || s.m_bTaxExemptIndian) {
        if (!t90)
            t90 = qobject_cast<TaxData_T90*>(GetTaxForm(TaxData_T90::kFormId, 0, true));
        if (t90)
            t90->setMandatory(true);
    } else if (t90) {
        t90->setMandatory(false);
    }
    if (t90) {
        t90->fld_Box71T4 = box71;
        t90->fld_PensionBenefits = s.Get("T4AP.20.exempt");
        t90->m_dExemptEIBenefits = s.Get("T4E.18.exempt") + s.Get("T4A.exempt");
    }

    // RC383: created by PRPP contributions from tax-exempt income.
    const double exemptCurrent = s.Get("PRPP.EmployeeAmtExemptIncCurYear");
    const double exemptPrior = s.Get("PRPP.EmployeeAmtExemptIncPriorYear");
    auto* rc383 = find<TaxData_RC383>(*this, TaxData_RC383::kFormId);
    if (!rc383 && (present(exemptCurrent) || present(exemptPrior)))
        rc383 = qobject_cast<TaxData_RC383*>(GetTaxForm(TaxData_RC383::kFormId, 0, true));
    if (rc383) {
        rc383->fld_5875 = std::max({rc383->fld_5875.value, s.Get("T4.71"), s.Get("T4.88")});
        rc383->fld_Line4 = exemptPrior;
        rc383->fld_Line5 = exemptCurrent;
        rc383->Calculate01();
    }

    if (auto* t1223 = find<CTaxData_T1223>(*this, CTaxData_T1223::kFormId))
        t1223->m_dT4Box30Total = s.Get("T4.30");

    if (auto* t2204 = find<TaxData_T2204_New>(*this, TaxData_T2204_New::kFormId)) {
        const double box24 = s.Get("T4.24");
        const double box55 = s.Get("T4.55");
        t2204->fld_part2_1 = box24;
        t2204->m_dInsurableEarnings = box24;
        t2204->fld_part2_PremiumDeducted1 = s.Get("T4.18") + box55;
        t2204->m_dPpipPremiums = box55;
        t2204->m_bAllEIExempt = hasT4Slip && s.m_bAllT4EIExempt != 0;
        t2204->m_bQuebecEmployment = present(s.Get("T4.14.QC")) || present(s.Get("T4.17")) || present(s.Get("T4.17A"));
        t2204->m_bQuebecRate = (t1->isResidentStatusAs(TaxData_T1New::RESIDENT_STATUS_Deemed183Days)
                                || t1->isResidentStatusAs(TaxData_T1New::RESIDENT_STATUS_DeemedResident))
                               && t1->fld_ws_DM_ForQC.isChecked();
    }
}

double IndividualTaxData::CalculateT1163Statements()
{
    TaxData_T1New* t1 = GetT1();
    double net = 0.0;
    if (!t1)
        return net;
    // The first farming statements of a pass: the farming statements count on from here.
    t1->m_nFarmCount = 0;
    for (TaxData_T1163New* st : findAll<TaxData_T1163New>(*this, TaxData_T1163New::kFormId)) {
        ++t1->m_nFarmCount;
        st->fld_your_firstname = t1->fld_FirstName.value;
        st->fld_your_lastname = t1->fld_LastName.value;
        st->fld_firstname = st->fld_your_firstname.value;
        st->fld_lastname = st->fld_your_lastname.value;
        st->fld_SIN = t1->fld_SinNum.value;
        st->Calculate01();
        t1->fld_168 = t1->fld_168.value + st->fld_9959.value;
        net += st->fld_9946.value;
        t1->m_dCode53450 += st->fld_5345.value;
        t1->m_dSupport67650Total += st->fld_6765.value;
        t1->m_dCode55070 += st->fld_5507.value;
        t1->m_dSupport68080Total += st->fld_6808.value;
        t1->m_dSupport68100Total += st->fld_6810.value;
    }
    return net;
}

void IndividualTaxData::CalculateDeductionsBeforeEmploymentExpenses()
{
    TaxData_T1New& t1 = *GetT1();
    if (auto* t929 = find<TaxData_T929New>(*this, TaxData_T929New::kFormId)) {
        double earned = t1.fld_101.value + t1.fld_104.value;
        for (const CFloatField* line : {&t1.fld_122, &t1.fld_126, &t1.fld_135, &t1.fld_137, &t1.fld_139, &t1.fld_141,
                                        &t1.fld_143})
            earned += positive(line->value);
        t929->fld_4 = earned;
        t929->Calculate01();
        t1.fld_215 = t929->fld_11.value;
    } else {
        t1.fld_215 = 0.0;
    }

    t1.fld_219 = t1.fld_219A.value;
    for (TaxData_T1MNew* t1m : findAll<TaxData_T1MNew>(*this, TaxData_T1MNew::kFormId)) {
        t1m->fld_year = "2025";
        t1m->fld_lastname = t1.fld_LastName.value;
        t1m->fld_firstname = t1.fld_FirstName.value;
        t1m->fld_SIN = t1.fld_SinNum.value;
        t1m->Calculate01();
        t1.fld_219 = t1.fld_219.value + t1m->fld_allowable_move_exp.value;
    }

    auto* t2038 = find<TaxData_T2038New>(*this, 20);
    if (auto* t1229 = find<CTaxData_T1229>(*this, CTaxData_T1229::kFormId)) {
        t1229->Calculate01();
        t1.fld_224 = t1229->fld_part3_4.value;
        if (t2038) {
            t2038->fld_67170 = t1229->fld_part4_3.value;
            t2038->fld_67175 = t1229->fld_part4_cmetc_3.value;
        }
        t1.fld_ws_23200.fld_ws_232_otherslips_forms =
            t1.fld_ws_23200.fld_ws_232_otherslips_forms.value + t1229->fld_part5_1.value;
    } else {
        t1.fld_224 = 0.0;
        if (t2038) {
            t2038->fld_67170 = 0.0;
            t2038->fld_67175 = 0.0;
        }
    }
}

void IndividualTaxData::CalculateClergyResidence()
{
    TaxData_T1New& t1 = *GetT1();
    if (auto* t1223 = find<CTaxData_T1223>(*this, CTaxData_T1223::kFormId)) {
        CString address;
        t1.GetFullAddressWithoutPostcode(0, address);
        t1223->fld_lastname = t1.fld_LastName.value;
        t1223->fld_firstname = t1.fld_FirstName.value;
        t1223->fld_taxyear = "2025";
        t1223->fld_SIN = t1.fld_SinNum.value;
        t1223->fld_homeaddr = address;
        t1223->Calculate01();
        t1.fld_231 = t1223->m_dClergyDeduction;
    } else {
        t1.fld_231 = 0.0;
    }
}

bool IndividualTaxData::CalculateEIOverpayment()
{
    TaxData_T1New& t1 = *GetT1();
    auto* t2204 = find<TaxData_T2204_New>(*this, TaxData_T2204_New::kFormId);
    if (!t2204)
        return false;
    auto* sch13 = find<TaxData_Sch13>(*this, 139);
    t2204->fld_part2_Line10Sch13 = sch13 ? sch13->getResult() : 0.0;
    if (!t2204->fld_SelfEarning_overwrite.isChecked()) {
        double earnings = 0.0;
        for (const TaxFormEntry* e : forms())
            if (e->pForm && (e->nType == 15 || e->nType == 21 || e->nType == 51 || e->nType == 125 || e->nType == 131))
                if (auto* net = dynamic_cast<const CFloatField*>(e->pForm->findField(CString("fld_9946"))))
                    earnings += positive(net->value);
        t2204->fld_part2_OtherEarning = earnings;
    }
    t2204->Calculate();
    t1.fld_450 = t2204->fld_part2_12.value;
    t1.fld_312 = std::max(0.0, t2204->fld_part2_PremiumDeducted.value - t2204->fld_part2_12.value);
    return true;
}

void IndividualTaxData::CalculateChildCare()
{
    TaxData_T1New& t1 = *GetT1();
    auto* t778 = find<TaxData_T778New>(*this, TaxData_T778New::kFormId);
    if (!t778) {
        t1.fld_214 = 0.0;
        return;
    }
    t778->SetDepInfo(GetDepInfo());
    t778->fld_21_a = t1.fld_236.value + t1.fld_214.value + t1.fld_235.value;
    t778->m_wsEarnedIncome.fld_ws_earnincome = GetEarnedIncomeForChildCare();
    t778->Calculate01();
    t1.fld_214 = t778->fld_result.value;
}

void IndividualTaxData::CalculateNorthernResidents()
{
    TaxData_T1New& t1 = *GetT1();
    if (auto* t2222 = find<CTaxData_T2222>(*this, CTaxData_T2222::kFormId)) {
        t2222->fld_Line236.value = t1.fld_236.value;
        t2222->Calculate01();
        t1.fld_255 = t2222->fld_Total_Deduction.value;
    } else {
        t1.fld_255 = 0.0;
    }
}

void IndividualTaxData::CalculateIndianActExemptIncome()
{
    TaxData_T1New& t1 = *GetT1();
    auto* t90 = find<TaxData_T90>(*this, TaxData_T90::kFormId);
    if (!t90)
        return;
    t1.fld_bIndianAct = true;
    t90->Calculate01();
    t1.m_dCwbExtraWorkingIncome += t90->fld_10000.value;
    if (auto* sch6 = find<TaxData_Sch6>(*this, 119)) {
        sch6->m_dExemptWorkIncomeCap += t90->fld_10000.value;
        sch6->m_dExemptNetIncomeCap += t90->fld_10026.value;
    }
}

void IndividualTaxData::CalculateVentureCapitalCredits()
{
    TaxData_T1New& t1 = *GetT1();
    auto run = [&](CTaxData_Form* form, int& age, auto calculate) {
        age = t1.GetAge();
        m_TaxMgr.beforeCalcFormData(form->typeId(), form);
        calculate();
        m_TaxMgr.afterCalcFormData(form->typeId(), form);
    };
    if (auto* t225 = find<TaxData_T225>(*this, TaxData_T225::kFormId))
        run(t225, t225->m_nAge, [t225] { t225->Calculate01(); });
    if (auto* t224 = find<TaxData_T224>(*this, TaxData_T224::kFormId))
        run(t224, t224->m_nAge, [t224] { t224->Calculate01(); });
}

bool IndividualTaxData::IsIndianActFormHeld() const
{
    for (const TaxFormEntry* e : forms())
        if (e->nType == TaxData_T90::kFormId)
            if (const auto* t90 = qobject_cast<const TaxData_T90*>(e->pForm))
                if (t90->isMandatory())
                    return true;
    return false;
}

void IndividualTaxData::ExchangeChildCare(IndividualTaxData& a, IndividualTaxData& b)
{
    auto* t778a = find<TaxData_T778New>(a, TaxData_T778New::kFormId);
    auto* t778b = find<TaxData_T778New>(b, TaxData_T778New::kFormId);
    TaxData_T1New* t1a = a.GetT1();
    TaxData_T1New* t1b = b.GetT1();
    if (!t778a || !t778b || !t1a || !t1b)
        return;
    // The person with the higher income deducts first; the other's line 8 takes that amount.
    if (t778a->fld_bIsHigherIncome.isChecked())
        t778b->fld_8 = t1a->fld_214.value;
    else if (t778b->fld_bIsHigherIncome.isChecked())
        t778a->fld_8 = t1b->fld_214.value;
}
