// Stage 1 of one person's calculation, capital gains: the reserves (T2017), the gifts of
// capital property (T1170), then Schedule 3 with the slips' gains, and what the return takes
// from it (line 12700 and the mortgage foreclosure gains).
#include "CTaxData_Form.h"
#include "CFloatField.h"
#include "IndividualTaxData_CalcContext.h"
#include "TaxData_Sch3.h"
#include "TaxData_T1170.h"
#include "TaxData_T1New.h"
#include "TaxData_T2017New.h"
#include "TaxData_T2091.h"
#include "FormkitFunctions.h"

using calc::counts;
using calc::find;
using calc::nonZero;

namespace {

constexpr int kSch3 = 4;
// The principal-residence designation forms, the individual's and the estate's.
constexpr int kT2091Forms[] = {FORM_T2091, FORM_T2091_160};

} // namespace

IndividualTaxData::ResidenceGains IndividualTaxData::CalculatePrincipalResidences()
{
    const TaxData_T1New& t1 = *GetT1();
    CString name;
    t1.ConstructFullName(name);
    const std::string digits = GetPureDigitStr(t1.fld_SinNum.value).toStdStringUTF8();
    const CString sin(digits.substr(0, 9).c_str());
    ResidenceGains gains;
    for (const TaxFormEntry* e : forms()) {
        if (e->nType != kT2091Forms[0] && e->nType != kT2091Forms[1])
            continue;
        auto* t2091 = qobject_cast<TaxData_T2091*>(e->pForm);
        if (!t2091)
            continue;
        t2091->fld_Name = name;
        t2091->fld_sin = sin;
        t2091->Calculate01();
        // Designations of dispositions before June 25, 2024 are kept apart, as the forms mark them.
        if (t2091->fld_ws_bRptPeriod1.isChecked())
            gains.priorPeriod += t2091->fld_56.value;
        else
            gains.current += t2091->fld_56.value;
    }
    if (nonZero(gains.current + gains.priorPeriod) && !HasForm(kSch3))
        FindFormEntry(kSch3, 0, true);
    return gains;
}

void IndividualTaxData::CalculateCapitalGains(const SlipTotals& s)
{
    TaxData_T1New& t1 = *GetT1();
    const ResidenceGains residences = CalculatePrincipalResidences();
    // Only a Schedule 3 that was there when the stage began takes this pass's amounts; one the
    // reserves add takes them from the next pass on.
    TaxData_Sch3* sch3 = find<TaxData_Sch3>(*this, kSch3);

    auto* t2017 = find<TaxData_T2017New>(*this, TaxData_T2017New::kFormId);
    if (t2017) {
        t2017->Calculate01();
        if (nonZero(t2017->fld_67060.value) && !HasForm(kSch3))
            FindFormEntry(kSch3, 0, true);
    }

    auto* t1170 = find<TaxData_T1170>(*this, TaxData_T1170::kFormId);
    if (t1170)
        t1170->Calculate01();
    t1.m_dT1170Col8Total = t1170 ? t1170->getF67890() : 0.0;

    if (!sch3) {
        t1.fld_127 = t1.m_shareCapGainAdj;
        t1.m_dForeclosureGains = 0.0;
        return;
    }

    // The slips' capital gains: T5, T5013 and T4PS to line 17400, T3 to line 17600.
    sch3->fld_ws_174_fromslips = s.CapitalGainsOfLine17400();
    sch3->fld_17600 = s.CapitalGainsOfLine17600();
    sch3->m_bT3CapGainReported = nonZero(s.CapitalGainsOfLine17600());
    sch3->m_dGainFromT2091 = residences.current;
    sch3->m_dGainFromT2091PriorPeriod = residences.priorPeriod;
    sch3->m_bDeceased = t1.IsDeceased();

    if (t1170) {
        sch3->fld_F68220T1170 = counts(t1170->fld_share_col8_total.value) ? t1170->fld_68220.value : 0.0;
        sch3->fld_F68240T1170 = counts(t1170->fld_bond_col8_total.value) ? t1170->fld_68240.value : 0.0;
        sch3->fld_F68251T1170 = counts(t1170->fld_land_col8_total.value) ? t1170->fld_68251.value : 0.0;
        sch3->fld_13200_fromT1170 = t1170->fld_share_col8_total.value;
        sch3->fld_15300_fromT1170 = t1170->fld_bond_col8_total.value;
        sch3->fld_13800_fromT1170 = t1170->fld_land_col8_total.value;
        sch3->m_dT1170F68230 = t1170->fld_68230.value;
        sch3->m_dT1170F68250 = t1170->fld_68250.value;
        sch3->m_dT1170F68252 = t1170->fld_68252.value;
    } else {
        for (CFloatField* f : {&sch3->fld_F68220T1170, &sch3->fld_F68240T1170, &sch3->fld_F68251T1170,
                               &sch3->fld_13200_fromT1170, &sch3->fld_15300_fromT1170, &sch3->fld_13800_fromT1170})
            *f = 0.0;
        sch3->m_dT1170F68230 = 0.0;
        sch3->m_dT1170F68250 = 0.0;
        sch3->m_dT1170F68252 = 0.0;
    }
    sch3->fld_19200 = t2017 ? t2017->fld_67060.value : 0.0;

    sch3->CalculateBeforeLine193();
    sch3->CalculateTaxableCapGain();
    // A net capital loss reaches line 12700 only on a deceased person's return.
    const double taxableGain = sch3->fld_19900.value + t1.m_shareCapGainAdj;
    t1.fld_127 = counts(taxableGain) || sch3->m_bDeceased ? taxableGain : 0.0;
    t1.m_dForeclosureGains = sch3->getMortgageForClosureAndConditionSale();
}
