// The steps of the calculation stages for Schedules 6 to 13: what the slips give them in
// stage 1, their calculation in stages 2 to 5 and the return lines they fill, and the spouse
// exchange of the workers benefit.
#include "CBoolField.h"
#include "CTaxData_Form.h"
#include "FormkitFunctions.h"
#include "IndividualTaxData_CalcContext.h"
#include "TaxData_CPT20_New.h"
#include "TaxData_RC381.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch12_2016.h"
#include "TaxData_Sch13.h"
#include "TaxData_Sch6.h"
#include "TaxData_Sch7.h"
#include "TaxData_Sch8_14.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1206New.h"
#include "TaxData_T1New.h"
#include <algorithm>

using calc::counts;
using calc::find;
using calc::nonZero;

namespace {

constexpr int kSch6 = 119;
constexpr int kSch7 = 7;
constexpr int kSch8 = 150;
constexpr int kSch9 = 9;
constexpr int kSch11 = 11;
constexpr int kSch12 = 157;
constexpr int kSch13 = 139;
constexpr int kSlipT4 = 1;
constexpr int kSlipRC210 = 18;
// Above this taxable income the tuition claim is measured by the basic federal tax.
constexpr double kTuitionIncomeLimit = 57375.0;
constexpr double kLowestFederalRate = 0.145;

double slipAmount(const CTaxData_Form& slip, const char* name)
{
    const auto* f = dynamic_cast<const CFloatField*>(slip.findField(CString(name)));
    return f ? f->value : 0.0;
}

// Months from the slips: taken while the user has not overridden them, else only when more.
void takeMonths(CFloatField& months, const CBoolField& overridden, double fromSlips)
{
    if ((counts(fromSlips) && !overridden.isChecked()) || fromSlips > months.value)
        months = fromSlips;
}

} // namespace

// Stage 1 --------------------------------------------------------------------------------------

void IndividualTaxData::TakeSlipsIntoSchedules(const SlipTotals& s)
{
    TaxData_T1New* t1 = GetT1();
    if (!t1)
        return;

    if (auto* sch8 = find<TaxData_Sch8_14>(*this, kSch8)) {
        sch8->fld_50340 = s.Get("T4.16");
        sch8->fld_50341 = s.Get("T4.16A");
        sch8->m_bHasCPPExemptT4 = s.m_bT4CppExemptOther || s.m_bT4CppExemptQuebec;
        sch8->m_bHasEmploymentIncome = nonZero(t1->fld_101.value);
        sch8->fld_HasPlacementAgencyIncome = s.m_bT4Code11 || s.m_bT4Code12 || s.m_bT4Code13;
    }

    if (auto* rc381 = find<TaxData_RC381>(*this, TaxData_RC381::kFormId)) {
        rc381->setMainTaxProvince(m_nProvince);
        rc381->fld_Part3_CPPPaid = s.Get("T4.16");
        rc381->fld_50341 = s.Get("T4.16A");
        rc381->fld_QPPPaid = s.Get("T4.17");
        rc381->fld_50331 = s.Get("T4.17A");
        rc381->fld_HasPlacementAgencyIncome = s.m_bT4Code11 || s.m_bT4Code12 || s.m_bT4Code13;
        rc381->m_nQuebecT4NoCPP = s.m_nT4QuebecWithoutCpp;
        rc381->m_bNonQuebecT4Exempt = s.m_bT4CppExemptOther != 0;
        rc381->m_bQuebecT4Exempt = s.m_bT4CppExemptQuebec != 0;
        rc381->m_bHasEmploymentIncome = nonZero(t1->fld_101.value);
    }
    FillCPT20EmployerRows();

    // Contributions to a pooled registered pension plan make a Schedule 7.
    const double prppCurrentYear = s.Get("PRPP.EmployeeAmtCurYear");
    const double prppPriorYear = s.Get("PRPP.EmployeeAmtPriorYear");
    if ((counts(prppCurrentYear) || counts(prppPriorYear)) && !HasForm(kSch7))
        FindFormEntry(kSch7, 0, true);
    if (auto* sch7 = find<TaxData_Sch7>(*this, kSch7)) {
        sch7->fld_ws_prpp_2 = prppPriorYear;
        sch7->fld_ws_prpp_3 = prppCurrentYear;
        sch7->fld_247 = s.Get("T4RSP.27");
        sch7->fld_263 = s.Get("T4RSP.25");
    }

    if (auto* sch9 = find<TaxData_Sch9>(*this, kSch9)) {
        const double governmentGifts = s.Get("T4.46_gov");
        sch9->fld_ws_1.fld_1_fromslip = s.Get("T4.46") - governmentGifts + s.Get("T4A.46");
        sch9->fld_ws_32900.fld_329_fromslip = governmentGifts;
    }

    if (auto* sch11 = find<TaxData_Sch11>(*this, kSch11)) {
        takeMonths(sch11->fld_ColB_Month, sch11->fld_overwrite_ColBMonth, s.Get("T2202.months.partTime"));
        takeMonths(sch11->fld_ColC_Month, sch11->fld_overwrite_ColCMonth, s.Get("T2202.months.fullTime"));
        const double fees = s.Sum({"T2202.fees.partTime", "T2202.fees.fullTime"});
        if (fees > sch11->fld_320.value)
            sch11->fld_320 = fees;
    }

    if (auto* sch13 = find<TaxData_Sch13>(*this, kSch13))
        if (!sch13->fld_5478_overwrite.isChecked())
            sch13->fld_5478 = s.Get("T4.24");

    // The advance payments come from the RC210 slips; without one they stay as the user
    // entered them, the basic one also for the spouse's column.
    if (auto* sch6 = find<TaxData_Sch6>(*this, kSch6)) {
        const bool hasRC210 = std::any_of(slips().begin(), slips().end(),
                                          [](const TaxFormEntry* e) { return e->nType == kSlipRC210; });
        if (hasRC210)
            sch6->setACWBAmounts(s.Get("RC210.10"), s.Get("RC210.11"));
        else
            sch6->m_dOwnAdvanceBasic = sch6->fld_38120.value;
    }
}

// The CPT20 employer rows from the first six T4 slips in list order; the rows after the last
// slip are cleared.
void IndividualTaxData::FillCPT20EmployerRows()
{
    auto* cpt20 = find<TaxData_CPT20_New>(*this, TaxData_CPT20_New::kFormId);
    if (!cpt20)
        return;
    cpt20->clearEntry();
    int row = 0;
    for (const TaxFormEntry* e : slips()) {
        if (e->nType != kSlipT4 || !e->pForm)
            continue;
        if (++row > TaxData_CPT20_New::kEmployerRows)
            break;
        const CTaxData_Form& t4 = *e->pForm;
        double earnings = slipAmount(t4, "box_26");
        if (std::fabs(earnings) < 0.009)
            earnings = slipAmount(t4, "box_14");
        cpt20->setEntryN(row, earnings, slipAmount(t4, "box_16"), slipAmount(t4, "box_16A"),
                         slipAmount(t4, "box_17"));
    }
}

// Stage 2 --------------------------------------------------------------------------------------

void IndividualTaxData::CalculateSch7()
{
    TaxData_T1New* t1 = GetT1();
    if (!t1)
        return;
    if (auto* sch7 = find<TaxData_Sch7>(*this, kSch7)) {
        sch7->fld_PRPPAmt = t1->fld_20810.value;
        sch7->Calculate01();
        t1->fld_208 = sch7->fld_208.value;
    } else {
        t1->fld_208 = 0.0;
    }
}

void IndividualTaxData::CalculateSch13()
{
    TaxData_T1New* t1 = GetT1();
    if (!t1)
        return;
    auto* sch13 = find<TaxData_Sch13>(*this, kSch13);
    if (!sch13) {
        t1->fld_317 = 0.0;
        t1->fld_42120 = 0.0;
        return;
    }
    sch13->m_dSelfEmployedNetIncome = t1->fld_122.value + t1->fld_135.value + t1->fld_137.value + t1->fld_139.value
                                      + t1->fld_141.value + t1->fld_143.value;
    // The fishing statements covered by a T4 slip have no class in this version.
    sch13->fld_ws_53550 = t1->fld_ws_PlacementAgency_Income.value;
    sch13->Calculate();
    const double premium = sch13->getResult();
    t1->fld_317 = premium;
    t1->fld_42120 = premium;
    t1->m_dTaxExemptIncomeTotal += sch13->fld_5494.value;
}

void IndividualTaxData::CalculateCPT20()
{
    TaxData_T1New* t1 = GetT1();
    auto* cpt20 = find<TaxData_CPT20_New>(*this, TaxData_CPT20_New::kFormId);
    if (!t1 || !cpt20)
        return;
    cpt20->fld_name = t1->fld_LastName.value;
    cpt20->fld_firstname = t1->fld_FirstName.value;
    CString address;
    t1->GetFullAddressWithoutPostcode(0, address);
    cpt20->fld_addr = address;
    cpt20->fld_SIN = t1->fld_SinNum.value.Left(9);
    cpt20->fld_postcode = t1->fld_PostCode.value;
    if (auto* sch8 = find<TaxData_Sch8_14>(*this, kSch8)) {
        cpt20->m_iCPT30Filed = sch8->fld_iCPT30Filed.value;
        cpt20->m_dBasicExemption = sch8->fld_BasicExmp.value;
    } else if (auto* rc381 = find<TaxData_RC381>(*this, TaxData_RC381::kFormId)) {
        cpt20->m_iCPT30Filed = rc381->fld_iCPT30Filed.value;
        cpt20->m_dBasicExemption = rc381->fld_BasicExemption.value;
    } else {
        cpt20->m_iCPT30Filed = -100;
        cpt20->m_dBasicExemption = 0.0;
    }
    cpt20->Calculate();
}

void IndividualTaxData::CalculatePensionPlanContributions(const SlipTotals& s)
{
    TaxData_T1New* t1 = GetT1();
    if (!t1)
        return;
    CalculateCPT20();
    const int canadaMonths = GetCppContributoryMonths(nullptr, 0);
    const int quebecMonths = GetQppContributoryMonths(nullptr, 0);
    auto* sch8 = find<TaxData_Sch8_14>(*this, kSch8);
    auto* rc381 = find<TaxData_RC381>(*this, TaxData_RC381::kFormId);
    const auto* cpt20 = find<TaxData_CPT20_New>(*this, TaxData_CPT20_New::kFormId);
    const bool elected = cpt20 && cpt20->hadElectedIncomeToPayCPP();
    if ((t1->HasSelfEmploymentIncome() || elected) && m_nPensionPlanKind != 2) {
        if (canadaMonths >= 1 && m_nProvince != PROV_QC)
            m_nPensionPlanKind = 1;
        else if (quebecMonths >= 1 && m_nProvince == PROV_QC)
            m_nPensionPlanKind = 2;
    }

    for (CFloatField* f : {&t1->fld_308, &t1->fld_448, &t1->fld_222, &t1->fld_22215, &t1->fld_310, &t1->fld_421})
        *f = 0.0;
    if (!sch8 && !rc381)
        return;

    double selfEmployment = 0.0, partnership = 0.0;
    t1->getSelfEmploymentIncomeForCPP(selfEmployment, partnership);
    const double electedNotOnT4 = cpt20 ? cpt20->fld_F50373.value : 0.0;
    const double electedOnT4 = cpt20 ? cpt20->fld_F50399.value : 0.0;

    if (rc381) {
        rc381->m_nCPPMonths = canadaMonths;
        rc381->m_nQPPMonths = quebecMonths;
        rc381->m_dSelfEmpIncome = selfEmployment;
        rc381->m_dSelfEmpIncomeOther = partnership;
        rc381->m_dF50373 = electedNotOnT4;
        rc381->m_dF50399 = electedOnT4;
        rc381->m_bDeceased = t1->IsDeceased();
        rc381->m_bCPT30AnswerNeeded = t1->isCPT30AnswerNeeded();
        rc381->m_bF372Allowed = t1->isField372Allowed(rc381->fld_iCPT30Filed.value);
        rc381->m_bF374Allowed = t1->isField374Allowed(rc381->fld_iCPT30Filed.value);
        rc381->mockCPPQPPMonthIfNeeded();
    }
    if (sch8) {
        sch8->m_nCPPMonths = canadaMonths;
        sch8->m_dSelfEmpIncForCPP = selfEmployment;
        sch8->m_dSelfEmpIncNotProrated = partnership;
        sch8->m_dCPT20NonT4Income = electedNotOnT4;
        sch8->m_dCPT20T4Income = electedOnT4;
        sch8->m_bDeceased = t1->IsDeceased();
        sch8->m_bCPT30AnswerNeeded = t1->isCPT30AnswerNeeded();
        sch8->m_bF372Allowed = t1->isField372Allowed(sch8->fld_iCPT30Filed.value);
        sch8->m_bF374Allowed = t1->isField374Allowed(sch8->fld_iCPT30Filed.value);
        sch8->mockCPPQPPMonthIfNeeded();

        // The retirement pension that began this year exempts the months before it.
        sch8->m_bFirstYearRetirement = s.m_bT4APFirstYearRetirement != 0;
        if (sch8->m_bFirstYearRetirement) {
            sch8->m_dT4EmploymentIncome = s.Get("T4.14");
            sch8->m_nMonthsBeforeRetirement = 12 - int(s.m_dMaxT4APBox23);
            sch8->m_nDisabilityMonths = int(s.m_dMaxT4APBox21);
            sch8->m_nBill51AmountK = t1->getBill51AmountK();
        }
        sch8->fld_50339 = GetCanadaPensionableEarnings(0.0);
        sch8->Calculate01();
    }
    if (rc381) {
        // The Quebec earnings count up to line I on each slip.
        rc381->fld_50329 = GetQuebecPensionableEarnings(rc381->fld_YAMPE_QPP.value);
        rc381->fld_50339 = GetCanadaPensionableEarnings(0.0);
        rc381->Calculate01();
    }
    if (m_nPensionPlanKind == 2 && rc381)
        rc381->getCPPRelatedAmounts(t1->fld_308.value, t1->fld_448.value, t1->fld_222.value, t1->fld_22215.value,
                                    t1->fld_310.value, t1->fld_421.value);
    else if (m_nPensionPlanKind == 1 && sch8)
        sch8->getCPPRelatedAmounts(t1->fld_308.value, t1->fld_448.value, t1->fld_222.value, t1->fld_22215.value,
                                   t1->fld_310.value, t1->fld_421.value);
}

// Stage 3 --------------------------------------------------------------------------------------

void IndividualTaxData::CalculateTuitionAndAccessibility()
{
    TaxData_T1New* t1 = GetT1();
    if (!t1)
        return;
    if (auto* sch11 = find<TaxData_Sch11>(*this, kSch11)) {
        sch11->fld_BaseTax = t1->fld_after_basetax.value;
        double income = t1->fld_260.value;
        if (counts(income - kTuitionIncomeLimit)) {
            income = t1->fld_after_basetax.value / kLowestFederalRate;
            if (auto* t1206 = find<TaxData_T1206New>(*this, 29))
                income += t1206->fld_TOSITaxInc.value;
        }
        sch11->fld_TaxInc = std::max(0.0, income);
        sch11->m_bTrainingCreditAllowed = t1->isClaimAllowed(PROV_NONE, 45350);
        double credits = 0.0;
        for (const CFloatField* line :
             {&t1->fld_300, &t1->fld_301, &t1->fld_303, &t1->fld_30425, &t1->fld_30400, &t1->fld_30450,
              &t1->fld_30500, &t1->fld_308, &t1->fld_308_rc269, &t1->fld_310, &t1->fld_312, &t1->fld_317,
              &t1->fld_31205, &t1->fld_31210, &t1->fld_31215, &t1->fld_31220, &t1->fld_31240, &t1->fld_CAN_emp_amt,
              &t1->fld_31285, &t1->fld_31270, &t1->fld_313, &t1->fld_314, &t1->fld_316, &t1->fld_318})
            credits += line->value;
        sch11->fld_CreditsFromS1 = credits;
        sch11->Calculate01();
        t1->fld_323 = sch11->fld_educlaim_amt.value;
        t1->fld_45350 = sch11->fld_45350.value;
    } else {
        t1->fld_323 = 0.0;
        t1->fld_45350 = 0.0;
    }

    if (auto* sch12 = find<TaxData_Sch12_2016>(*this, kSch12)) {
        sch12->Calculate01();
        t1->fld_31285 = sch12->fld_HAEAmount.value;
    } else {
        t1->fld_31285 = 0.0;
    }
}

// Stage 4 --------------------------------------------------------------------------------------

void IndividualTaxData::CalculateSch9()
{
    TaxData_T1New* t1 = GetT1();
    if (!t1)
        return;
    if (auto* sch9 = find<TaxData_Sch9>(*this, kSch9)) {
        sch9->fld_236fromT1 = t1->fld_236.value;
        sch9->m_bDeceased = t1->IsDeceased();
        sch9->fld_TaxInc = t1->fld_260.value;
        sch9->Calculate01();
        t1->m_dDonationLowRateCredit = sch9->fld_Credit15Pcnt.value;
        t1->fld_349 = sch9->fld_TaxCredit.value;
    } else {
        t1->m_dDonationLowRateCredit = 0.0;
        t1->fld_349 = 0.0;
    }
}

void IndividualTaxData::PrepareSch6()
{
    TaxData_T1New* t1 = GetT1();
    auto* sch6 = find<TaxData_Sch6>(*this, kSch6);
    if (!t1 || !sch6)
        return;
    sch6->m_nMaritalStatus = t1->fld_nMaritalStatus.value;
    sch6->m_bSpouseNonResident = t1->fld_bSpouseNonResident.isChecked();
    sch6->m_bCommunalMember = t1->fld_m_bCommunal.isChecked();
    sch6->fld_101and104 = t1->fld_101.value + t1->fld_104.value;
    sch6->fld_383 = t1->fld_13010.value;
    sch6->fld_selfemp_inc = GetSelfEmployedNetIncome();
    sch6->fld_236 = t1->m_dAdjNetIncome - t1->m_dForeclosureGains;
    sch6->fld_213 = t1->fld_213.value + t1->fld_ws_23200.fld_ws232_RDSP_repayment.value;
    sch6->fld_117 = t1->fld_UUCB.value + t1->fld_125.value;
    sch6->fld_spouse_236 = t1->m_dSpouseAdjNetIncome - t1->fld_ws_spouseinc.fld_5230.value;
    sch6->fld_spouse_213 = t1->fld_SpouseUCCBRepayment.value + t1->fld_spouse_RDSP_repayment.value;
    sch6->fld_spouse_117 = t1->fld_SpouseUUCB.value + t1->fld_spouse_RDSP_income.value;
    // Line 10105 here; a T90 adds its exempt income at the end of stage 4.
    sch6->m_dExemptWorkIncomeCap = t1->fld_10105.value;
    sch6->m_dExemptNetIncomeCap = t1->fld_10105.value;
}

void IndividualTaxData::ExchangeWorkersBenefit(IndividualTaxData& a, IndividualTaxData& b)
{
    TaxData_T1New* t1a = a.GetT1();
    TaxData_T1New* t1b = b.GetT1();
    if (!t1a || !t1b)
        return;
    auto* sch6a = find<TaxData_Sch6>(a, kSch6);
    auto* sch6b = find<TaxData_Sch6>(b, kSch6);
    if (sch6a && sch6b) {
        sch6b->fld_386 = sch6a->fld_385.value;
        sch6b->fld_389 = sch6a->fld_388.value;
        sch6a->fld_386 = sch6b->fld_385.value;
        sch6a->fld_389 = sch6b->fld_388.value;
        sch6a->fld_38104 = sch6b->fld_38103.value;
        sch6b->fld_38104 = sch6a->fld_38103.value;
        sch6a->fld_38121 = sch6b->m_dOwnAdvanceBasic;
        sch6b->fld_38121 = sch6a->m_dOwnAdvanceBasic;
    } else if (sch6a) {
        sch6a->fld_38104 = TaxData_Sch6::kNo;
    } else if (sch6b) {
        sch6b->fld_38104 = TaxData_Sch6::kNo;
    }
    auto fillSpouseColumn = [](TaxData_Sch6* sch6, const IndividualTaxData& spouse, const TaxData_T1New& spouseT1) {
        if (!sch6)
            return;
        sch6->fld_spouse_101and104 = spouseT1.fld_101.value + spouseT1.fld_104.value;
        sch6->fld_384 = spouseT1.fld_13010.value;
        sch6->fld_spouse_selfemp_inc = spouse.GetSelfEmployedNetIncome();
    };
    fillSpouseColumn(sch6a, b, *t1b);
    fillSpouseColumn(sch6b, a, *t1a);
}

// Stage 5 --------------------------------------------------------------------------------------

void IndividualTaxData::CalculateSch6()
{
    TaxData_T1New* t1 = GetT1();
    if (!t1)
        return;
    auto* sch6 = find<TaxData_Sch6>(*this, kSch6);
    if (!sch6) {
        t1->fld_41500 = 0.0;
        t1->fld_453 = 0.0;
        return;
    }
    sch6->m_nMainProvince = t1->getMainTaxProvince();
    sch6->m_bEmigrant = t1->IsEmmigrant();
    // Full-time enrolment of more than three months makes a person without a dependant a
    // student for the benefit.
    if (auto* sch11 = find<TaxData_Sch11>(*this, kSch11))
        if (sch6->fld_38100.value != TaxData_Sch6::kYes && counts(sch11->fld_ColC_Month.value - 3.0))
            sch6->fld_student_13weeks = TaxData_Sch6::kYes;
    sch6->Calculate01();
    t1->fld_41500 = sch6->fld_41500.value;
    t1->fld_453 = sch6->fld_WITB.value;
}
