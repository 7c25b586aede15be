// The Canada workers benefit estimates of one person: whether to suggest Schedule 6 and
// whether the basic benefit may be claimed.
#include "DependantInfoStruct.h"
#include "IndividualTaxData.h"
#include "TaxData_T1New.h"
#include "WorkersBenefitThresholds.h"

namespace {

constexpr double kTolerance = 0.009;

struct WorkersBenefitCase {
    double leastWorkingIncome;
    double ceiling;
};

// The least working income and the adjusted net income ceiling of the basic benefit.
WorkersBenefitCase workersBenefitCase(int code, bool spouse, int children, bool disability)
{
    if (code == PROV_QC) {
        if (spouse)
            return children > 0 ? WorkersBenefitCase{2400.0, 23718.79} : WorkersBenefitCase{3600.0, 31434.05};
        return children > 0 ? WorkersBenefitCase{2400.0, 16974.03} : WorkersBenefitCase{2400.0, 20332.99};
    }
    const bool family = spouse || children > 0;
    if (code == PROV_AB) {
        if (family)
            return disability ? WorkersBenefitCase{910.0, 47720.0} : WorkersBenefitCase{2760.0, 42920.0};
        return disability ? WorkersBenefitCase{910.0, 37117.0} : WorkersBenefitCase{2760.0, 32317.0};
    }
    if (code == PROV_NU)
        return disability ? WorkersBenefitCase{4800.0, 64217.0} : WorkersBenefitCase{6000.0, 57550.0};
    if (family)
        return disability ? WorkersBenefitCase{1150.0, 46997.0} : WorkersBenefitCase{3000.0, 42197.0};
    return disability ? WorkersBenefitCase{1150.0, 37044.0} : WorkersBenefitCase{3000.0, 32244.0};
}

} // namespace

double IndividualTaxData::WorkersBenefitWorkingIncome() const
{
    const TaxData_T1New* t1 = GetT1();
    return t1 ? t1->fld_101.value + t1->fld_104.value + GetSelfEmployedNetIncome() : 0.0;
}

double IndividualTaxData::WorkersBenefitAdjustedNetIncome() const
{
    const TaxData_T1New* t1 = GetT1();
    if (!t1)
        return 0.0;
    return t1->fld_236.value + t1->fld_213.value + t1->fld_ws_23200.fld_ws232_RDSP_repayment.value
           - t1->fld_UUCB.value - t1->fld_125.value;
}

bool IndividualTaxData::ShouldSuggestSch6() const
{
    const TaxData_T1New* t1 = GetT1();
    if (!t1 || t1->GetAge() <= 18 || t1->IsImmigrant())
        return false;
    const double* r = WorkersBenefitThresholds::row(m_nProvince);
    if (!r)
        return false;
    const double working = WorkersBenefitWorkingIncome();
    double net = WorkersBenefitAdjustedNetIncome();
    const bool disability = ClaimsDisabilityAmount();
    const int status = t1->fld_nMaritalStatus.value;
    if (status == 0 || status == 1) {
        net += t1->fld_ws_spouseinc.fld_SpouseIncomeLine236.value + t1->fld_SpouseUCCBRepayment.value
               + t1->fld_spouse_RDSP_repayment.value - t1->fld_SpouseUUCB.value - t1->fld_spouse_RDSP_income.value;
        return net <= (disability ? r[3] : r[7]);
    }
    if (status == 2)
        return net <= (disability ? r[3] : r[7]);
    const bool dependants = m_pDepInfo && m_pDepInfo->GetDepNumberBetweenAges(0, 18) > 0;
    if (dependants) {
        if (disability)
            return r[1] > working ? false : net <= r[3];
        return r[5] > working ? false : net <= r[7];
    }
    if (disability)
        return r[0] > working ? false : net <= r[2];
    return r[4] > working ? false : net <= r[6];
}

bool IndividualTaxData::MayClaimWorkersBenefit() const
{
    const TaxData_T1New* t1 = GetT1();
    if (!t1 || t1->GetAge() <= 18 || t1->IsImmigrant() || t1->IsEmmigrant())
        return false;
    const bool spouse = t1->HasSpouse();
    const int children = m_pDepInfo ? m_pDepInfo->GetDepChildrenNumberForLine305() : 0;
    const bool disability = ClaimsDisabilityAmount();

    double working = t1->fld_101.value + t1->fld_104.value + t1->m_dCwbExtraWorkingIncome
                     + t1->getSelfEmploymentIncomeWithoutLoss();
    double net = WorkersBenefitAdjustedNetIncome() - t1->m_dForeclosureGains;
    if (spouse) {
        const DataWST1SpouseInc& s = t1->fld_ws_spouseinc;
        working += s.fld_SpouseIncomeLine236.value;
        net += t1->fld_SpouseUCCBRepayment.value + t1->fld_spouse_RDSP_repayment.value
               + (s.fld_SpouseIncomeLine236.value - s.fld_5230.value)
               - (t1->fld_SpouseUUCB.value + t1->fld_spouse_RDSP_income.value);
    }
    const WorkersBenefitCase c = workersBenefitCase(m_nProvince, spouse, children, disability);
    return working - c.leastWorkingIncome >= kTolerance && c.ceiling - net >= kTolerance;
}
