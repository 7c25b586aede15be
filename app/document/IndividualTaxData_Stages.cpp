// The calculation of one person, stages 2 to 6: deductions and net and taxable income (2),
// the credit schedules (3), the federal tax (4), the provincial tax, refund or balance and
// the side forms (5), and the instalments (6).
#include "CTaxData_T1153.h"
#include "CTaxData_T1219.h"
#include "CTaxData_RC71.h"
#include "CTaxData_T1ADJ.h"
#include "CTaxData_T1DD.h"
#include "FormkitFunctions.h"
#include "IndividualTaxData_CalcContext.h"
#include "PreparerSettings.h"
#include "TaxData_InstalmentCalc.h"
#include "TaxData_Sch12_MultigHomeReno.h"
#include "TaxData_Sch15.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch2.h"
#include "TaxData_Sch3.h"
#include "TaxData_Sch5.h"
#include "TaxData_Sch9.h"
#include "TaxData_SchA_B.h"
#include "TaxData_SchC.h"
#include "TaxData_T1032_New.h"
#include "TaxData_T1135New.h"
#include "TaxData_T1172New.h"
#include "TaxData_T1206New.h"
#include "TaxData_T1212New.h"
#include "TaxData_T183New.h"
#include "TaxData_T185.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"
#include "TaxData_T1170.h"
#include "TaxData_T2017New.h"
#include "TaxData_T2038New.h"
#include "TaxData_T2048.h"
#include "TaxData_T2203.h"
#include "TaxData_T2209_2036.h"
#include "TaxData_T5004.h"
#include "TaxData_T657New.h"
#include "TaxData_T691New.h"
#include "TaxData_T746New.h"
#include "TaxData_T777New.h"
#include "TaxData_T936New.h"
#include "TaxData_TL2_New.h"
#include "TaxData_T1ANew.h"
#include "TaxData_WS_D1.h"
#include <algorithm>

using calc::counts;
using calc::find;
using calc::findAll;
using calc::nonZero;

namespace {

constexpr double kSpouseAgeMaximum = 9028.0;
constexpr double kSpouseAgeThreshold = 45522.0;
constexpr double kSpouseAgeRate = 0.15;
constexpr double kQuebecAbatementRate = 0.165;

CString fullNameOf(const TaxData_T1New& t1)
{
    CString name;
    t1.ConstructFullName(name);
    return name;
}

CString addressOf(const TaxData_T1New& t1)
{
    CString address;
    t1.GetFullAddressWithoutPostcode(0, address);
    return address;
}

double positivePart(double v) { return v > 0.0 ? v : 0.0; }
double lossPart(double v) { return v < 0.0 ? -v : 0.0; }

} // namespace

// Stage 2: deductions, net and taxable income ------------------------------------------------------------

int IndividualTaxData::calcStage2(StageContext& c)
{
    TaxData_T1New& t1 = *c.t1;
    c.slips.Clear();
    c.slipForms.clear();
    TotalSlipsIfAny(c.slips, c.slipForms, true);

    t1.CalculateTotalIncome(true);

    CalculateSch7();
    if (auto* sch15 = find<TaxData_Sch15>(*this, 205)) {
        sch15->fld_Age = t1.GetAge();
        sch15->Calculate01();
        t1.fld_20805 = sch15->getAmount();
    } else {
        t1.fld_20805 = 0.0;
    }
    CalculateDeductionsBeforeEmploymentExpenses();
    t1.fld_ws_229_fromslip = c.slips.Sum({"T4.77", "T4PS.36"});
    t1.fld_ws_229_other = 0.0;
    // Employment expenses: each statement, then each meals and lodging claim, into line 22900.
    for (TaxData_T777New* t777 : findAll<TaxData_T777New>(*this, TaxData_T777New::kFormId)) {
        t777->m_T4EmploymentIncome = c.slips.Get("T4.14");
        t777->Calculate01();
        t1.fld_ws_229_other = t1.fld_ws_229_other.value + t777->fld_9368.value;
        t1.fld_ws_67926 = t1.fld_ws_67926.value + t777->fld_1.value;
    }
    for (TaxData_TL2_New* tl2 : findAll<TaxData_TL2_New>(*this, TaxData_TL2_New::kFormId)) {
        tl2->fld_lastname = t1.fld_LastName.value;
        tl2->fld_firstname = t1.fld_FirstName.value;
        tl2->fld_SIN = t1.fld_SinNum.value;
        tl2->Calculate01();
        t1.fld_ws_229_other = t1.fld_ws_229_other.value + tl2->fld_total.value;
    }
    CalculateExcessProfitSharing();
    CalculateClergyResidence();

    CalculateSch13();

    CalculatePensionPlanContributions(c.slips);
    if (!CalculateEIOverpayment() && t1.HasSelfEmploymentIncome()) {
        t1.fld_450 = 0.0;
        t1.fld_312 = 0.0;
    }

    if (t1.IsBankrupt()) {
        t1.fld_448 = 0.0;
        t1.fld_450 = 0.0;
    }

    AdjustForeignTaxForms();

    if (auto* t1206 = find<TaxData_T1206New>(*this, 29)) {
        t1206->fld_NetInc = t1.fld_236.value;
        t1206->fld_F316Sch1 = t1.fld_316.value;
        t1206->fld_F318Sch1 = t1.fld_318.value;
        t1206->CalculateTOSI();
        t1.m_dAdjNetIncome = t1206->fld_TOSIAdjInc.value;
        t1.fld_ws_23200.fld_ws_232_6836 = t1206->fld_6836.value;
    } else {
        t1.m_dAdjNetIncome = t1.fld_236.value;
        t1.fld_ws_23200.fld_ws_232_6836 = 0.0;
    }
    const DataWST1SpouseInc& spouse = t1.fld_ws_spouseinc;
    t1.m_dSpouseAdjNetIncome = spouse.fld_SpouseIncomeLine236.value + spouse.fld_5368.value;
    t1.m_dSpouseT1206Amount = div(spouse.fld_5368.value * 0.33, 0.145, 0.0);

    if (auto* t746 = find<TaxData_T746New>(*this, 105)) {
        t746->Calculate01();
        t1.fld_ws_23200.fld_ws_232_otherslips_forms = t1.fld_ws_23200.fld_ws_232_otherslips_forms.value
                                                      + t746->getAmount();
    }
    CalculateForeignPlanContributions();

    t1.CalculateNetIncomeBeforeF21700();
    // The business investment loss is reduced by the capital loss Schedule 3 takes on line 17800.
    if (const auto* sch3 = find<TaxData_Sch3>(*this, 4))
        t1.fld_ws_217.fld_ws_217_reduction2 = sch3->fld_17800.value;
    t1.fld_ws_217.fld_ws_217_IR = 50.0;
    t1.CalculateNetIncomeBeforeCCT();

    CalculateChildCare();
    const DataWST1F23200& ws232 = t1.fld_ws_23200;
    t1.fld_ws_6782 = t1.fld_ws_6782.value + ws232.fld_ws_232_6782.value;
    t1.fld_ws_6784 = t1.fld_ws_6784.value + ws232.fld_ws_232_6784.value;
    t1.fld_ws_6786 = t1.fld_ws_6786.value + ws232.fld_ws_232_6786.value;

    t1.CalculateNetIncomeBeforeF23500();
    // The social benefits repayment comes from the dividend worksheet; without one there is none.
    if (auto* wsD1 = find<TaxData_WS_D1>(*this, TaxData_WS_D1::kFormId)) {
        const DataWST1F23200& repaid = t1.fld_ws_23200;
        wsD1->fld_F235_RDSP_income = t1.fld_125.value;
        wsD1->fld_F235_RDSP_income_repayment = repaid.fld_ws232_RDSP_repayment.value;
        wsD1->m_RDSPRepayment = repaid.fld_ws232_RDSP_repayment.value;
        wsD1->fld_F235_1 = t1.fld_113.value;
        wsD1->fld_F235_2 = t1.fld_146.value;
        wsD1->fld_F235_F23400 = t1.fld_234.value;
        wsD1->fld_F235_F11700 = t1.fld_UUCB.value;
        wsD1->fld_F235_F21300 = t1.fld_213.value;
        wsD1->fld_F235_20_T4AOAS = repaid.fld_ws_232_5351_total.value;
        wsD1->m_EIRepayable = c.slips.Get("T4E.15") - repaid.fld_ws_232_5479.value;
        wsD1->m_EIRepayRate = t1.fld_ws_ei_repay_rate.value;
        wsD1->m_SplitIncomeDeduction = repaid.fld_ws_232_6836.value;
        wsD1->m_MortgageForeclosure = t1.m_dForeclosureGains;
        wsD1->CalculateF23500();
        t1.fld_235 = wsD1->getF23500();
    } else {
        t1.fld_235 = 0.0;
    }
    t1.CalculateNetIncomeAfterCCT();

    CalculateMultiJurisdictionIncome();

    auto* t691 = find<TaxData_T691New>(*this, 31);
    auto* t936 = find<TaxData_T936New>(*this, 32);
    auto* sch3 = find<TaxData_Sch3>(*this, 4);
    auto* t2017 = find<TaxData_T2017New>(*this, TaxData_T2017New::kFormId);
    if (t936) {
        t936->fld_F19900 = sch3 ? sch3->fld_19900.value : 0.0;
        t936->fld_F107 = sch3 ? sch3->fld_107.value : 0.0;
        t936->fld_F110 = sch3 ? sch3->fld_110.value : 0.0;
        t936->fld_F124 = sch3 ? sch3->fld_124.value : 0.0;
        t936->fld_F22100 = t1.fld_221.value;
        t936->fld_F12600Loss = lossPart(t1.fld_126.value);
        t936->fld_F12600Income = positivePart(t1.fld_126.value);
        t936->fld_F12200Loss = lossPart(t1.fld_122.value);
        t936->fld_F12200Income = positivePart(t1.fld_122.value);
        t936->fld_F25100Neg = std::min(t1.fld_251.value, 0.0);
        t936->fld_F22400HalfNeg = std::min(t1.fld_224.value / 2.0, 0.0);
        t936->fld_F25300 = t1.fld_253.value;
        t936->fld_F12000_12100 = t1.fld_12000.value + t1.fld_121.value;
        t936->Calculate01();
    }
    // Minimum tax is worked out in stage 4: this is the previous pass's amount.
    t1.fld_ws_24900.fld_ws_249_from5570 = t691 ? t691->fld_67914.value : 0.0;

    auto* t2048 = find<TaxData_T2048>(*this, 212);
    if (t2048) {
        t2048->fld_F12700 = t1.fld_127.value;
        t2048->fld_F25300 = t1.fld_253.value;
        t2048->fld_F21700 = t1.fld_21700.value;
        t2048->fld_F22100 = t1.fld_221.value;
        t2048->fld_F12600Loss = lossPart(t1.fld_126.value);
        t2048->fld_F12200Loss = lossPart(t1.fld_122.value);
        t2048->fld_F25100 = t1.fld_251.value;
        t2048->fld_F22400 = t1.fld_224.value;
        t2048->fld_F12000_12100 = t1.fld_12000.value + t1.fld_121.value;
        t2048->fld_F12600Income = positivePart(t1.fld_126.value);
        t2048->fld_F12200Income = positivePart(t1.fld_122.value);
        t2048->Calculate01();
        t1.fld_25395 = t2048->getAmount();
    } else {
        t1.fld_25395 = 0.0;
    }
    if (auto* t657 = find<TaxData_T657New>(*this, 40)) {
        t657->fld_EligibleGains = sch3 ? sch3->fld_107.value + sch3->fld_110.value + sch3->fld_124.value : 0.0;
        t657->fld_T2017Line13 = t2017 ? t2017->fld_line13.value : 0.0;
        t657->fld_T2048Deduction = t2048 ? t2048->getDeduction() : 0.0;
        t657->fld_T2048AnnualLimit = t2048 ? t2048->getAnnualGainsLimit() : 0.0;
        t657->fld_T2048CumulLimit = t2048 ? t2048->getCumulGainsLimit() : 0.0;
        t657->fld_F19900 = sch3 ? sch3->fld_19900.value : 0.0;
        t657->fld_F17600 = sch3 ? sch3->fld_17600.value : 0.0;
        t657->fld_T936CNIL = t936 ? t936->getCNIL() : 0.0;
        t657->fld_T936NILYear = t936 ? t936->getNetInvestmentLoss() : 0.0;
        t657->fld_OtherReserve1 = 0.0;
        t657->fld_T2017B1 = t2017 ? t2017->fld_B1.value : 0.0;
        t657->fld_OtherReserve2 = 0.0;
        t657->fld_T2017LineE = t2017 ? t2017->fld_LineE.value : 0.0;
        t657->fld_F107 = sch3 ? sch3->fld_107.value : 0.0;
        t657->fld_F110 = sch3 ? sch3->fld_110.value : 0.0;
        t657->fld_F124 = sch3 ? sch3->fld_124.value : 0.0;
        t657->fld_F25300 = t1.fld_253.value;
        t657->fld_F21700 = t1.fld_21700.value;
        t657->Calculate01();
        t1.fld_254 = t657->getF254();
    } else {
        t1.fld_254 = 0.0;
    }
    CalculateNorthernResidents();

    t1.CalculateTaxableIncome();
    return 0;
}

// Stage 3: credit schedules --------------------------------------------------------------------------------

int IndividualTaxData::calcStage3(StageContext& c)
{
    TaxData_T1New& t1 = *c.t1;
    const int creditDays = std::min(c.returnDays, c.daysInCanada);
    t1.m_dDaysInTaxYear = c.daysInYear;
    t1.m_dReturnDays = c.returnDays;
    t1.m_dDaysInCanada = c.daysInCanada;
    t1.m_dProrationDays = creditDays;

    if (TaxData_Sch5* sch5 = c.sch5) {
        sch5->m_dDaysForCredits = creditDays;
        sch5->m_dDaysInCanada = c.daysInCanada;
        sch5->m_dDaysNotBankrupt = c.returnDays;
        sch5->m_dDaysInYear = c.daysInYear;
        sch5->m_dUccbDesignatedToDependant = t1.fld_185.value;
        sch5->m_bMaritalChange = t1.HasMaritalChange();
        sch5->fld_ws_maritalchange_date = t1.fld_ws_maritalchg_date.value;
        sch5->m_bHasSpouse = t1.HasSpouse();
        sch5->m_bCanClaimSpouse = t1.CanClaimSpouse();
        sch5->fld_SpouseIncomeLine236 = t1.getSpouseNetIncForSpouseCredit(true);
        sch5->m_dBasicPersonalAmount = t1.m_dBasicPersonalAmount;
        sch5->Calculate01();
        t1.fld_30425 = sch5->fld_F304Line5.value;
        t1.fld_30400 = sch5->fld_eqspouse_claim.value;
        t1.fld_30450 = sch5->fld_InfirmDep_claim.value;
    } else {
        t1.fld_30425 = 0.0;
        t1.fld_30400 = 0.0;
        t1.fld_30450 = 0.0;
    }

    CalculateTuitionAndAccessibility();

    if (auto* sch2 = find<TaxData_Sch2>(*this, 3)) {
        TaxData_T1New::initTaxStairs();
        sch2->SetSpouseTaxableIncome(TaxData_T1New::m_taxStairs, t1.fld_ws_spouseinc.fld_SpouseIncomeLine260.value);
        sch2->m_bSpouse65OrOver = t1.IsSpouseAgeNotUnder65();
        sch2->m_bSpouse18OrOver = t1.IsSpouseAgeNotUnder18();
        sch2->m_bCanClaim = t1.canClaimSch2();
    }
    return 0;
}

// Stage 4: federal tax ------------------------------------------------------------------------------------

int IndividualTaxData::calcStage4(StageContext& c)
{
    TaxData_T1New& t1 = *c.t1;
    auto* sch2 = find<TaxData_Sch2>(*this, 3);
    auto* schAB = find<TaxData_SchA_B>(*this, 167);
    auto* schC = find<TaxData_SchC>(*this, 168);
    auto* t1206 = find<TaxData_T1206New>(*this, 29);
    auto* t691 = find<TaxData_T691New>(*this, 31);
    auto* t2203 = find<TaxData_T2203>(*this, 156);
    auto* t2038 = find<TaxData_T2038New>(*this, 20);
    auto* t1212 = find<TaxData_T1212New>(*this, 18);

    if (sch2) {
        sch2->m_bCanClaim = t1.canClaimSch2();
        sch2->m_nDaysInYear = c.daysInYear;
        sch2->m_nDaysInCanada = c.daysInCanada;
        sch2->m_dSpouseAgeAmount = TaxData_T1New::CalculateAgeAmount(
            sch2->m_bCanClaim && sch2->m_bSpouse65OrOver, t1.getSpouseNetIncForSpouseCredit(false), c.daysInYear,
            c.daysInYear, kSpouseAgeMaximum, kSpouseAgeThreshold, kSpouseAgeRate);
        if (t1.canNotOverwriteSpouseAgeAmount())
            sch2->fld_overwrite_353 = false;
        sch2->Calculate01();
        t1.fld_326 = sch2->fld_after_351.value * div(c.returnDays, c.daysInYear, 0.0);
    } else {
        t1.fld_326 = 0.0;
    }

    CalculateSch9();

    t1.m_bDeceased = t1.IsDeceased();
    t1.m_bUnder18 = t1.IsAgeUnder18();
    t1.m_bHasSpouse = HasSpouse();
    t1.fld_ws_Line120T1 = t1.fld_12000.value;
    t1.fld_ws_Line180T1 = t1.fld_12010.value;
    t1.fld_T1F23600 = t1.fld_236.value;
    t1.fld_T1F260 = t1.fld_260.value;

    if (t1.canClaimBasicCreditAmounts()) {
        t1.fld_303 = c.sch5 ? c.sch5->fld_30300.value : 0.0;
        DataWST1F31400& ws314 = t1.fld_ws_31400;
        ws314.fld_ws314_1 = t1.fld_115.value;
        ws314.fld_ws314_2 = t1.fld_ws_25600.fld_ws256_15percentUSSecurity.value
                            + t1.fld_ws_25600.fld_ws256_foreignpension.value;
        ws314.fld_ws314_3 = t1.fld_ws_11500.fld_ws_115_IRA.value;
        t1.CalculateLine314ByWorkSheet();
        CalculatePensionSplitAmounts();
        t1.fld_CAN_emp_amt = t1.fld_101.value + t1.fld_104.value;
        t1.CalculateField338AndField410_414();
    } else {
        t1.CalculateField338ForNonResident();
    }
    t1.CalculateField350();

    if (schAB) {
        schAB->fld_Line236 = t1.fld_236.value;
        schAB->m_bSection116Return = t1.fld_ws_NR_Section116.isChecked();
        if (!schAB->fld_ws_overwrite_B4F169.isChecked())
            schAB->fld_B4F169 = t1.CalculateDefaultForSchAAmtB4F16900();
        schAB->CalculateSchA();
        t1.m_dNetWorldIncome = schAB->fld_NetWorldAdjustedInc.value;
    } else {
        t1.m_dNetWorldIncome = 0.0;
    }

    t1.CalculateFedTax1stStep();
    t1.fld_40424 = t1206 ? t1206->fld_taxonsplitincome.value : 0.0;
    t1.CalculateField404();
    c.t1212Deduction = t1212 ? t1212->getF67910() : 0.0;
    t1.m_dFiling67910T1212 = c.t1212Deduction;

    if (t691) {
        // The slips as stage 1 totalled them; nothing is created or recalculated here.
        SlipTotals slips;
        std::set<int> unusedForms;
        TotalSlipsIfAny(slips, unusedForms, false);
        t691->m_F12200 = t1.fld_122.value;
        t691->m_F22100 = t1.fld_221.value;
        t691->m_F22900 = t1.fld_229.value;
        t691->m_F23200 = t1.fld_232.value;
        t691->fld_1 = t1.m_dTaxableIncomeRaw;
        const auto* sch3 = find<TaxData_Sch3>(*this, 4);
        const auto* t1170 = find<TaxData_T1170>(*this, TaxData_T1170::kFormId);
        t691->m_CapGainFromSch3 = sch3 ? sch3->fld_19700.value : 0.0;
        t691->fld_MtgForeClse = sch3 ? sch3->fld_124.value + sch3->fld_155.value : 0.0;
        t691->fld_68230Plus68250FromT1170 = t1170 ? t1170->fld_68230.value + t1170->fld_68250.value : 0.0;
        t691->fld_68231FromT1170 = t1170 ? t1170->fld_68231.value : 0.0;
        t691->fld_F12700 = t1.fld_127.value;
        t691->fld_T4Box39_91 = slips.Sum({"T4.39", "T4.91"});
        t691->fld_B4F67910 = c.t1212Deduction;
        t691->fld_F25100 = t1.fld_251.value;
        t691->fld_F25200 = t1.fld_252.value;
        t691->fld_F21200 = t1.fld_212.value;
        t691->fld_F21400 = t1.fld_214.value;
        t691->fld_F21500 = t1.fld_215.value;
        t691->fld_F21900 = t1.fld_219.value;
        t691->fld_F22200 = t1.fld_222.value;
        t691->fld_F22215 = t1.fld_22215.value;
        t691->fld_F22300 = 0.0;
        t691->fld_F23100 = t1.fld_231.value;
        t691->fld_F24400 = t1.fld_244.value;
        t691->fld_F25500 = t1.fld_255.value;
        t691->fld_F22900 = t1.fld_229.value;
        t691->fld_from_F120 = t1.fld_12000.value;
        t691->fld_from_F180 = t1.fld_12010.value;
        t691->fld_F25395 = t1.fld_25395.value;
        t691->fld_F25400 = t1.fld_254.value;
        t691->fld_F33800 = t1.fld_338.value;
        t691->fld_F34900 = t1.fld_349.value;
        t691->fld_LoggingCredit = t1.fld_fed_loggingcredit.value;
        t691->fld_60 = t1.fld_40400.value;
        t691->fld_35000_2 = t1.fld_350.value;
        t691->fld_40425 = t1.fld_40425.value;
        t691->fld_Line20T1206 = t1206 ? t1206->fld_tax_aftercredit.value : 0.0;
        t691->fld_FedTaxT1206_1 = t1206 ? t1206->fld_taxonsplitincome.value : 0.0;
        t691->fld_part8_3 = t1.fld_RecapITC.value;
        t691->fld_part8_6 = t1.fld_fed_loggingcredit.value;
        t691->fld_part8_7 = t1.fld_41600.value;
        t691->CalculateToLine65andMinitaxCarryOverAndLine102();
        t1.fld_40427 = t691->fld_CarryOverApplied.value;
    } else {
        t1.fld_40427 = 0.0;
    }

    if (schC)
        schC->CalculatePart1();
    if (schAB) {
        schAB->fld_PartALine236 = t1.fld_236.value;
        schAB->fld_partA_amount4 = t1.fld_316.value + t1.fld_319.value + t1.fld_323.value;
        schAB->fld_partA_F34900 = t1.fld_349.value;
        schAB->fld_F35000 = t1.fld_350.value;
        schAB->fld_partB_amount10 = t1.fld_31220.value + t1.fld_31240.value + t1.fld_31285.value
                                    + t1.fld_31270.value + t1.fld_313.value + t1.fld_319.value;
        schAB->fld_partB_Box133SchC = schC ? schC->fld_13300.value : 0.0;
        schAB->CalculateSchB();
        t1.m_dAllowedNonRefCredits =
            schAB->isF350MaybeRate90() ? t1.fld_350.value : schAB->GetF350CaculatedUnderRate90();
    }

    t1.CalculateField429AndNonResiSurTax();

    if (t2203) {
        t2203->fld_BasicFedTax = t1.fld_429.value;
        t2203->fld_SplitIncTax = t1206 ? t1206->fld_tax_aftercredit.value : 0.0;
        t2203->CalculatePage2();
        t1.fld_nonresi_surtax = t2203->fld_SurTaxOutCAN.value;
    }
    const bool minimumTax = t691 && counts(t691->fld_95.value);
    const double abatementBase = m_nProvince == PROV_QC && minimumTax ? t691->fld_102.value : t1.fld_429.value;
    if (t2203)
        t1.fld_440 = t2203->fld_RefQCAbate.value;
    else if (t1.getMainTaxProvince() == PROV_QC)
        t1.fld_440 = kQuebecAbatementRate * abatementBase;

    CalculateForeignTaxCredit();
    m_TaxMgr.CalcLoggingCredit(c.t1);

    if (t2038) {
        t2038->CalculateToLineC();
        t1.fld_RecapITC = t2038->getRecapture();
    }
    t1.CalculateField406();
    if (t2038) {
        t2038->fld_F40600 = t1.fld_406.value;
        t2038->fld_F41000 = t1.fld_410.value;
        t2038->fld_F41400 = t1.fld_414.value;
        t2038->CalculateToLineD();
    }
    if (t691) {
        t691->fld_FedPolTC = t1.fld_410.value;
        t691->fld_fed_loggingcredit = t1.fld_fed_loggingcredit.value;
        t691->fld_RecaptureInvTaxCredit = t2038 ? t2038->getRecapture() : 0.0;
        t691->fld_ITCFromT2038 = t2038 ? t2038->getCredit() : 0.0;
        t691->fld_41400 = t1.fld_414.value;
        t691->CalculateToLine95();
    }
    const bool paysMinimumTax = t691 && counts(t691->fld_95.value);
    if (t2038) {
        t2038->fld_MinAmt = t691 ? t691->fld_MinAmt.value : 0.0;
        t2038->fld_F40500 = t1.fld_405.value;
        t2038->CalculateToEnd(paysMinimumTax);
        t1.fld_412 = t2038->getF412();
        t1.fld_454 = t2038->getF454();
    } else {
        t1.fld_412 = 0.0;
        t1.fld_454 = 0.0;
    }

    t1.CalculateField417(paysMinimumTax);

    if (schC) {
        schC->fld_NetWrldIncAfterAdj = schAB ? schAB->fld_NetWorldAdjustedInc.value : 0.0;
        schC->fld_TaxInc = t1.fld_260.value;
        schC->fld_F417Sch1 = t1.fld_417.value;
        schC->fld_JournalismCredit = t1.fld_47555.value;
        schC->CalculatePart2();
        t1.fld_nonresi_445 = schC->fld_F445Sch1.value;
    } else {
        t1.fld_nonresi_445 = 0.0;
    }

    if (t1206) {
        t1206->fld_F405Sch1 = t1.fld_405.value;
        t1206->fld_F406_S1 = t1.fld_406.value;
        t1206->fld_F416_S1 = t1.fld_41600.value;
        t1206->fld_F41500 = t1.fld_41500.value;
        t1206->fld_F415Sch1 = t1.fld_41500.value;
        t1206->CalculateFederal();
        t1.m_bT1206FedTax = true;
        t1.m_dT1206FedTax = t1206->fld_fed_split_tax.value;
        if (t691)
            t691->fld_Line24T1206 = t1206->fld_tax_afterforeigncredit.value;
    } else {
        t1.m_bT1206FedTax = false;
        t1.m_dT1206FedTax = 0.0;
        if (t691)
            t691->fld_Line24T1206 = 0.0;
    }
    if (t691) {
        t691->fld_part7_RecapITC = t1.fld_RecapITC.value;
        t691->fld_part7_LoggingTC = t1.fld_fed_loggingcredit.value;
        t691->fld_F41600 = t1.fld_41600.value;
        t691->CalculateToEnd();
        if (nonZero(t691->fld_NetAdjTaxInc.value) && nonZero(t691->fld_MinAmt.value) && nonZero(t691->fld_95.value))
            t1.fld_417 = t691->fld_67930.value;
    }

    if (auto* t1172 = find<TaxData_T1172New>(*this, 17)) {
        t1172->fld_Province = m_nProvince;
        t1172->fld_Name = fullNameOf(t1);
        t1172->fld_Address = addressOf(t1);
        t1172->Calculate01();
        t1.fld_418 = t1.fld_418.value + t1172->getAmount();
    }

    t1.CalculateFedTax();
    t1.fld_420 = t1.fld_fedtax.value;

    c.foreignTaxForms.clear();
    CollectForeignTaxForms(c.foreignTaxForms);
    m_TaxMgr.CalcProvTax_BeforeExchData(c.t1, sch2, find<TaxData_Sch3>(*this, 4),
                                        find<TaxData_WS_D1>(*this, TaxData_WS_D1::kFormId), c.sch5,
                                        find<TaxData_Sch9>(*this, 9), find<TaxData_Sch11>(*this, 11), t1206,
                                        c.foreignTaxForms, t691, find<CTaxData_T1219>(*this, 89));
    t1.m_dCwbExtraWorkingIncome = t1.fld_10105.value;
    PrepareSch6();
    CalculateIndianActExemptIncome();
    return 0;
}

// The loss carryback request takes the year's amounts of the return; it gives nothing back.
void IndividualTaxData::FillLossCarryback(TaxData_T1ANew& t1a, const TaxData_T1New& t1) const
{
    t1a.fld_fullname = fullNameOf(t1);
    CString address;
    t1.GetFullAddressWithoutPostcode(10, address);
    t1a.fld_address = address;
    t1a.fld_City = t1.fld_LargerCity.value;
    t1a.fld_Prov = t1.fld_iProvResidence.value;
    t1a.fld_PostalCode = t1.fld_PostCode.value;
    t1a.fld_SIN = t1.fld_SinNum.value;
    t1a.fld_FirstName = t1.fld_FirstName.value;
    t1a.fld_LastName = t1.fld_LastName.value;
    t1a.fld_phone = t1.fld_Phone.value;

    using T1A = TaxData_T1ANew;
    T1A::setIncomeOrLoss(t1a.fld_income_1, t1a.fld_loss_1,
                         t1.fld_101.value + t1.fld_104.value - t1.fld_207.value - t1.fld_212.value - t1.fld_229.value
                             - t1.fld_231.value);
    T1A::setIncomeOrLoss(t1a.fld_income_2, t1a.fld_loss_2, t1.fld_12000.value + t1.fld_121.value - t1.fld_221.value);
    T1A::setIncomeOrLoss(t1a.fld_income_3, t1a.fld_loss_3, t1.fld_122.value);
    T1A::setIncomeOrLoss(t1a.fld_income_4, t1a.fld_loss_4, t1.fld_126.value);
    T1A::setIncomeOrLoss(t1a.fld_income_5, t1a.fld_loss_5, t1.fld_135.value);
    T1A::setIncomeOrLoss(t1a.fld_income_6, t1a.fld_loss_6, t1.fld_137.value);
    T1A::setIncomeOrLoss(t1a.fld_income_7, t1a.fld_loss_7, t1.fld_139.value);
    T1A::setIncomeOrLoss(t1a.fld_income_8, t1a.fld_loss_8, t1.fld_141.value);
    T1A::setIncomeOrLoss(t1a.fld_income_14300, t1a.fld_loss_14300, t1.fld_143.value);
    t1a.fld_income_12700 = t1.fld_127.value;
    t1a.fld_income_14700 = t1.fld_147.value;
    t1a.fld_income_other = t1.fld_113.value + t1.fld_114.value + t1.fld_115.value + t1.fld_PensionSplitInc.value
                           + t1.fld_UUCB.value + t1.fld_119.value + t1.fld_125.value + t1.fld_12800.value
                           + t1.fld_129.value + t1.fld_130.value + t1.fld_13010.value;
    t1a.fld_loss_25300 = t1.fld_253.value;
    t1a.fld_loss_25395 = t1.fld_25395.value;
    t1a.fld_loss_25400 = t1.fld_254.value;
    t1a.fld_loss_14 = t1.fld_21700.value;
    t1a.fld_loss_fromF244 = t1.fld_244.value;
    t1a.fld_loss_16 = t1.fld_249.value;
    t1a.fld_loss_17 = t1.fld_250.value;
    t1a.fld_loss_18 = t1.fld_256.value;
    if (!t1a.fld_a1_overwrite.isChecked())
        t1a.fld_a1 = t1.fld_208.value + t1.fld_PensionSplitDeduction.value + t1.fld_213.value + t1.fld_214.value
                     + t1.fld_215.value + t1.fld_219.value + t1.fld_220.value + t1.fld_222.value
                     + t1.fld_22215.value + t1.fld_232.value + t1.fld_235.value;
    // A net capital loss of the year (Schedule 3 line 19900 below zero) can be carried back.
    t1a.fld_CapLossAvail = 0.0;
    if (const auto* sch3 = find<TaxData_Sch3>(*this, 4))
        if (sch3->fld_19900.value < formkit::kMinAmount)
            t1a.fld_CapLossAvail = -sch3->fld_19900.value;
}

// Stage 5: provincial tax, refund or balance, side forms -----------------------------------------------------

int IndividualTaxData::calcStage5(StageContext& c)
{
    TaxData_T1New& t1 = *c.t1;
    auto* sch2 = find<TaxData_Sch2>(*this, 3);
    auto* t691 = find<TaxData_T691New>(*this, 31);
    auto* t1206 = find<TaxData_T1206New>(*this, 29);
    auto* t1219 = find<CTaxData_T1219>(*this, 89);
    auto* t2203 = find<TaxData_T2203>(*this, 156);
    auto* t1dd = find<CTaxData_T1DD>(*this, 52);
    PrepareForeignTaxForms();
    c.foreignTaxForms.clear();
    CollectForeignTaxForms(c.foreignTaxForms);

    m_TaxMgr.CalcProvTax_AfterExchData(c.t1, t2203, sch2, find<TaxData_Sch3>(*this, 4), find<TaxData_Sch9>(*this, 9),
                                       t1206, c.foreignTaxForms, t691, t1219,
                                       find<TaxData_T2017New>(*this, TaxData_T2017New::kFormId));
    CalculateVentureCapitalCredits();
    m_TaxMgr.CalcProvCredit(c.t1, t2203, c.sch5, c.foreignTaxForms);

    CalculateSch6();
    if (auto* reno = find<TaxData_Sch12_MultigHomeReno>(*this, 133)) {
        reno->Calculate01();
        t1.fld_45355 = reno->getAmount();
    } else {
        t1.fld_45355 = 0.0;
    }
    CalculateGstRebate();

    t1.CalculateBeforeLine437();

    if (auto* t1032 = find<TaxData_T1032_New>(*this, 118)) {
        const DataWST1F43700& ws = t1.fld_ws_43700;
        const double deducted = ws.fld_ws437_otherthan_quebec.value + ws.fld_ws_5349.value + ws.fld_ws437_other.value;
        if (t1032->fld_IsPensioner.value == TaxData_T1032_New::RolePensioner)
            t1032->fld_TaxPensioner = deducted;
        else
            t1032->fld_TaxPensionee = deducted;
        t1032->CalculateIncomeTaxAfterAdjustment();
    }

    t1.fld_450_after = t1.fld_31210.value;
    t1.CalculateBalance();

    if (auto* t1a = find<TaxData_T1ANew>(*this, TaxData_T1ANew::kFormId)) {
        FillLossCarryback(*t1a, t1);
        t1a->Calculate01();
    }
    const CString fullName = fullNameOf(t1);
    if (auto* t5004 = find<TaxData_T5004>(*this, 55)) {
        t5004->fld_SIN = t1.fld_SinNum.value;
        t5004->fld_FullName = fullName;
        t5004->Calculate01();
    }
    if (t1dd) {
        t1dd->fld_firstname = t1.fld_FirstName.value;
        t1dd->fld_lastname = t1.fld_LastName.value;
        t1dd->fld_SIN = t1.fld_SinNum.value;
        t1dd->fld_addr = t1.fld_Addr.value;
        t1dd->fld_city = t1.fld_LargerCity.value;
        t1dd->fld_postcode = t1.fld_PostCode.value;
        t1dd->Calculate01();
    }
    if (TaxData_T183New* t183 = c.t183) {
        t183->fld_FirstName = t1.fld_FirstName.value;
        t183->fld_LastName = t1.fld_LastName.value;
        t183->fld_SIN = t1.fld_SinNum.value;
        t183->fld_Phone = t1.fld_Phone.value;
        t183->fld_Address = t1.fld_Addr.value;
        t183->fld_City = t1.fld_LargerCity.value;
        t183->fld_Prov = t1.fld_ProvinceResidence.value;
        t183->fld_PostCode = t1.fld_PostCode.value;
        t183->fld_150 = t1.fld_150.value;
        t183->fld_260 = t1.fld_260.value;
        t183->fld_350 = t1.fld_350.value;
        t183->fld_484 = t1.fld_484.value;
        t183->fld_485 = t1.fld_485.value;
        t183->Calculate01();
        if (t1dd)
            t183->fld_bDirectDeposit = true;
    }
    if (auto* t185 = find<TaxData_T185>(*this, 181)) {
        t185->fld_FirstName = t1.fld_FirstName.value;
        t185->fld_LastName = t1.fld_LastName.value;
        t185->fld_FullName = fullName;
        t185->fld_SIN = t1.fld_SinNum.value;
        t185->fld_Phone = t1.fld_Phone.value;
        t185->fld_Address = addressOf(t1);
        if (!t185->fld_bOwnAmount.isChecked())
            t185->fld_PadAmount = t1.fld_485.value;
        t185->Calculate();
    }
    if (auto* rc71 = find<CTaxData_RC71>(*this, 53)) {
        const CString businessName = PreparerSettings::text("BusinessName");
        if (!businessName.IsEmpty())
            rc71->fld_BusinessName = businessName;
        rc71->fld_FirstName = t1.fld_FirstName.value;
        rc71->fld_LastName = t1.fld_LastName.value;
        rc71->fld_Address = addressOf(t1);
        rc71->fld_FullName = fullName;
        rc71->fld_Phone = t1.fld_Phone.value;
        rc71->fld_484 = t1.fld_484.value;
        rc71->Calculate01();
    }
    if (auto* t1adj = find<CTaxData_T1ADJ>(*this, 116)) {
        const CString repId = PreparerSettings::text("T1013RepID");
        const CString eFileNumber = PreparerSettings::text("BusinessEFileNum");
        if (!repId.IsEmpty())
            t1adj->fld_RepID = repId;
        if (!eFileNumber.IsEmpty())
            t1adj->fld_EFileNum = eFileNumber;
        t1adj->fld_TaxYear = "2025";
        t1adj->fld_Name = t1.fld_LastName.value + ", " + t1.fld_FirstName.value;
        t1adj->fld_SIN = t1.fld_SinNum.value;
        t1adj->Calculate01();
    }
    if (auto* t1135 = find<TaxData_T1135New>(*this, 101)) {
        // A changed return is checked again before the statement is filed.
        t1135->fld_bCheckedForFiling = false;
        if (t1135->isIndividual())
            t1135->fld_Name = fullName;
        t1135->fld_SIN = t1.fld_SinNum.value;
        t1135->fld_LastName = t1.fld_LastName.value;
        t1135->Calculate();
    }
    if (auto* t1153 = find<CTaxData_T1153>(*this, 97)) {
        t1153->fld_client_name = fullName;
        t1153->fld_SIN = t1.fld_SinNum.value;
        t1153->fld_client_addr = t1.fld_Addr.value;
        t1153->fld_client_city = t1.fld_LargerCity.value;
        t1153->fld_client_prov = t1.fld_ProvinceResidence.value;
        t1153->fld_client_postcode = t1.fld_PostCode.value;
        t1153->fld_DOB = t1.fld_DOB.value;
    }

    UpdateInterviewData(true);
    for (TaxDataEntry* e : wizards())
        if (e->pObject)
            e->pObject->Calculate02();
    return 0;
}

// Stage 6: instalments -----------------------------------------------------------------------------------

int IndividualTaxData::calcStage6(StageContext& c)
{
    MarkMinimumTaxLines();
    const int removed = DropUnusedPensionPlanForm() ? 1 : 0;
    TaxData_T1KSNew* summary = GetSummary();
    if (auto* instalments = find<TaxData_InstalmentCalc>(*this, 209)) {
        double first = 0.0, second = 0.0;
        m_TaxMgr.getProvAmountClaimed(63855, first);
        m_TaxMgr.getProvAmountClaimed(63856, second);
        instalments->fld_63855 = first;
        instalments->fld_63856 = second;
        instalments->Calculate(c.t1, summary);
    } else if (summary) {
        summary->fld_instalment1 = 0.0;
        summary->fld_instalment2 = 0.0;
        summary->fld_instalment3 = 0.0;
        summary->fld_instalment4 = 0.0;
    }
    return removed;
}
