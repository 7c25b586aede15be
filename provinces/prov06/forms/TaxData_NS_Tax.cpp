#include "TaxData_NS_Tax.h"
#include "AmountRules.h"
#include "DependantInfoStruct.h"
#include "FormkitFunctions.h"
#include "NetfileWriters.h"
#include "ProvincialCreditLines.h"
#include "ProvincialFormInputs.h"
#include "ProvincialTaxHelpers.h"
#include "TaxForm_NS_Tax_tab1.h"
#include "TaxForm_NS_Tax_tab2.h"
#include "TaxForm_NS_Tax_tab3.h"
#include "TaxForm_NS_Tax_tab4.h"
#include <algorithm>

using amountrules::capAt;
using amountrules::floorAtZero;

TaxData_NS_Tax::TaxData_NS_Tax() : CProvinceTaxData_Form(FORM_NS_Tax)
{
    addField(fld_t1_260, "fld_t1_260");
    addField(fld_t1_260_1, "fld_t1_260_1");
    addField(fld_basic_inc, "fld_basic_inc");
    addField(fld_margin_inc, "fld_margin_inc");
    addField(fld_rate, "fld_rate");
    addField(fld_margin_tax, "fld_margin_tax");
    addField(fld_base_tax, "fld_base_tax");
    addField(fld_tax_inc_tax, "fld_tax_inc_tax");
    addField(fld_bclaimspouseamount, "fld_bclaimspouseamount");
    addField(fld_base_amount, "fld_base_amount");
    addField(fld_age_amount, "fld_age_amount");
    addField(fld_Spouse236FromT1, "fld_Spouse236FromT1");
    addField(fld_spouse_amount, "fld_spouse_amount");
    addField(fld_dep_base_amt, "fld_dep_base_amt");
    addField(fld_Dep236FromT1, "fld_Dep236FromT1");
    addField(fld_dep_amount, "fld_dep_amount");
    addField(fld_infirmdep_amount, "fld_infirmdep_amount");
    addField(fld_YoungChild_Months, "fld_YoungChild_Months");
    addField(fld_YoungChild_Months_overwrite, "fld_YoungChild_Months_overwrite");
    addField(fld_YoungChild_Amount, "fld_YoungChild_Amount");
    addField(fld_after_58230, "fld_after_58230");
    addField(fld_after_58230_1, "fld_after_58230_1");
    addField(fld_cpp_emp, "fld_cpp_emp");
    addField(fld_cpp_emp_rc269, "fld_cpp_emp_rc269");
    addField(fld_cpp_self, "fld_cpp_self");
    addField(fld_ei, "fld_ei");
    addField(fld_5829, "fld_5829");
    addField(fld_after_58305, "fld_after_58305");
    addField(fld_b4_58360, "fld_b4_58360");
    addField(fld_pension_inc, "fld_pension_inc");
    addField(fld_caregiver, "fld_caregiver");
    addField(fld_after_58400, "fld_after_58400");
    addField(fld_disability, "fld_disability");
    addField(fld_disability_transfer, "fld_disability_transfer");
    addField(fld_after_58480, "fld_after_58480");
    addField(fld_studentloan, "fld_studentloan");
    addField(fld_tuition, "fld_tuition");
    addField(fld_5860, "fld_5860");
    addField(fld_spouse_transfer, "fld_spouse_transfer");
    addField(fld_after_58640, "fld_after_58640");
    addField(fld_medexpense, "fld_medexpense");
    addField(fld_ws_5868, "fld_ws_5868");
    addField(fld_ws_5868_1, "fld_ws_5868_1");
    addField(fld_ws_5868_2, "fld_ws_5868_2");
    addField(fld_ws_5868_3, "fld_ws_5868_3");
    addField(fld_ws_5868_4, "fld_ws_5868_4");
    addField(fld_F23600, "fld_F23600");
    addField(fld_3PcntF23600, "fld_3PcntF23600");
    addField(fld_after_5868, "fld_after_5868");
    addField(fld_before_5872, "fld_before_5872");
    addField(fld_5872, "fld_5872");
    addField(fld_5876, "fld_5876");
    addField(fld_5880, "fld_5880");
    addField(fld_nonref_rate, "fld_nonref_rate");
    addField(fld_5884, "fld_5884");
    addField(fld_345FromS9, "fld_345FromS9");
    addField(fld_345S9_credit, "fld_345S9_credit");
    addField(fld_347FromS9, "fld_347FromS9");
    addField(fld_347S9_credit, "fld_347S9_credit");
    addField(fld_5896, "fld_5896");
    addField(fld_6150, "fld_6150");
    addField(fld_before_6151, "fld_before_6151");
    addField(fld_6151, "fld_6151");
    addField(fld_after_6151, "fld_after_6151");
    addField(fld_nonref_credit_1, "fld_nonref_credit_1");
    addField(fld_6152, "fld_6152");
    addField(fld_427FromS1, "fld_427FromS1");
    addField(fld_6154, "fld_6154");
    addField(fld_after_6154, "fld_after_6154");
    addField(fld_before_AMT, "fld_before_AMT");
    addField(fld_fromT691, "fld_fromT691");
    addField(fld_minimum_tax, "fld_minimum_tax");
    addField(fld_before_T2036, "fld_before_T2036");
    addField(fld_t2203_ns_percent, "fld_t2203_ns_percent");
    addField(fld_t2203_ns_49, "fld_t2203_ns_49");
    addField(fld_t2203_line58335836, "fld_t2203_line58335836");
    addField(fld_t2203_line58335836_credit, "fld_t2203_line58335836_credit");
    addField(fld_t2203_DivCredit, "fld_t2203_DivCredit");
    addField(fld_t2203_after_DivCredit, "fld_t2203_after_DivCredit");
    addField(fld_t2203_not_ns_percent, "fld_t2203_not_ns_percent");
    addField(fld_t2203_line_tmp28, "fld_t2203_line_tmp28");
    addField(fld_t2203_line_tmp29, "fld_t2203_line_tmp29");
    addField(fld_foreign_taxcredit, "fld_foreign_taxcredit");
    addField(fld_after_T2036, "fld_after_T2036");
    addField(fld_t2203_5248, "fld_t2203_5248");
    addField(fld_t2203_after_5248, "fld_t2203_after_5248");
    addField(fld_t1_236, "fld_t1_236");
    addField(fld_spouse_t1_236, "fld_spouse_t1_236");
    addField(fld_t1_213, "fld_t1_213");
    addField(fld_spouse_t1_213, "fld_spouse_t1_213");
    addField(fld_after_t1_213, "fld_after_t1_213");
    addField(fld_spouse_after_t1_213, "fld_spouse_after_t1_213");
    addField(fld_UCCB, "fld_UCCB");
    addField(fld_spouse_UCCB, "fld_spouse_UCCB");
    addField(fld_after_UCCB, "fld_after_UCCB");
    addField(fld_spouse_after_UCCB, "fld_spouse_after_UCCB");
    addField(fld_adjusted_family_income, "fld_adjusted_family_income");
    addField(fld_bClaimLowIncCredit, "fld_bClaimLowIncCredit");
    addField(fld_6195, "fld_6195");
    addField(fld_6197, "fld_6197");
    addField(fld_spouseinprison, "fld_spouseinprison");
    addField(fld_6199, "fld_6199");
    addField(fld_after_6199, "fld_after_6199");
    addField(fld_6099_overwrite, "fld_6099_overwrite");
    addField(fld_6099, "fld_6099");
    addField(fld_6099_credit, "fld_6099_credit");
    addField(fld_after_6099, "fld_after_6099");
    addField(fld_temp77, "fld_temp77");
    addField(fld_temp78, "fld_temp78");
    addField(fld_adjusted_family_income_1, "fld_adjusted_family_income_1");
    addField(fld_lowinc_baseamt, "fld_lowinc_baseamt");
    addField(fld_61, "fld_61");
    addField(fld_lowinc_rate, "fld_lowinc_rate");
    addField(fld_63, "fld_63");
    addField(fld_lowincome_tax_reduction, "fld_lowincome_tax_reduction");
    addField(fld_lowinc_reduction_after, "fld_lowinc_reduction_after");
    addField(fld_Pol_Contribution, "fld_Pol_Contribution");
    addField(fld_Pol_Credit, "fld_Pol_Credit");
    addField(fld_Pol_Credit_After, "fld_Pol_Credit_After");
    addField(fld_bSpouseHasFarmingIncome, "fld_bSpouseHasFarmingIncome");
    addField(fld_6098, "fld_6098");
    addField(fld_6098Credit, "fld_6098Credit");
    addField(fld_b4_6238, "fld_b4_6238");
    addField(fld_CostShares, "fld_CostShares");
    addField(fld_LSVC_Credit, "fld_LSVC_Credit");
    addField(fld_LSVC_Credit_After, "fld_LSVC_Credit_After");
    addField(fld_Equity_Credit, "fld_Equity_Credit");
    addField(fld_b4_T225, "fld_b4_T225");
    addField(fld_T225Credit, "fld_T225Credit");
    addField(fld_b4_T224, "fld_b4_T224");
    addField(fld_T224Credit, "fld_T224Credit");
    addField(fld_b4_AgeCredit, "fld_b4_AgeCredit");
    addField(fld_AgeCredit, "fld_AgeCredit");
    addField(fld_NS_tax, "fld_NS_tax");
    addField(fld_childname_1, "fld_childname_1");
    addField(fld_relation_1, "fld_relation_1");
    addField(fld_date_1, "fld_date_1");
    addField(fld_month_1, "fld_month_1");
    addField(fld_childname_2, "fld_childname_2");
    addField(fld_relation_2, "fld_relation_2");
    addField(fld_date_2, "fld_date_2");
    addField(fld_month_2, "fld_month_2");
    addField(fld_childname_3, "fld_childname_3");
    addField(fld_relation_3, "fld_relation_3");
    addField(fld_date_3, "fld_date_3");
    addField(fld_month_3, "fld_month_3");
    addField(fld_childname_4, "fld_childname_4");
    addField(fld_relation_4, "fld_relation_4");
    addField(fld_date_4, "fld_date_4");
    addField(fld_month_4, "fld_month_4");
    addField(fld_childname_5, "fld_childname_5");
    addField(fld_relation_5, "fld_relation_5");
    addField(fld_date_5, "fld_date_5");
    addField(fld_month_5, "fld_month_5");
    addField(fld_childname_6, "fld_childname_6");
    addField(fld_relation_6, "fld_relation_6");
    addField(fld_date_6, "fld_date_6");
    addField(fld_month_6, "fld_month_6");
    addField(fld_month_total, "fld_month_total");
    addWorksheet(fld_5808, "fld_5808");
    provtax::addCreditWorksheets(*this);
}

TaxData_NS_Tax::~TaxData_NS_Tax() = default;

// Day ratios go through div: a return without days in its year prorates to 0, not a fault.
double TaxData_NS_Tax::scaled(double amount, double days) const { return div(amount, daysInTaxYear, 0.0) * days; }
double TaxData_NS_Tax::periodFactor() const { return div(daysInReturnPeriod, daysInTaxYear, 0.0); }

int TaxData_NS_Tax::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_NS_Tax_tab1(1, this, parent));
    pages.push_back(new TaxForm_NS_Tax_tab2(2, this, parent));
    pages.push_back(new TaxForm_NS_Tax_tab3(3, this, parent));
    pages.push_back(new TaxForm_NS_Tax_tab4(4, this, parent));
    return 1;
}

provtax::FamilyIncomeLines TaxData_NS_Tax::familyIncomeLines()
{
    return {fld_t1_236, fld_spouse_t1_236, fld_t1_213, fld_spouse_t1_213, fld_UCCB, fld_spouse_UCCB};
}

std::vector<int> TaxData_NS_Tax::infirmSelections() const
{
    return {fld_5820_dep1.getDepIndex(), fld_5820_dep2.getDepIndex(), fld_5820_dep3.getDepIndex()};
}

std::vector<int> TaxData_NS_Tax::caregiverSelections() const
{
    return {fld_5840_dep1.getDepIndex(), fld_5840_dep2.getDepIndex(), fld_5840_dep3.getDepIndex()};
}

// Stage 4 --------------------------------------------------------------------------------------

int TaxData_NS_Tax::CalculateBeforeS11()
{
    provtax::taxOnTaxableIncome(*this);
    CalculateLine5804ByWorkSheet();
    if (isAgeNotUnder65)
        CalculateLine5808ByWorkSheet();
    else
        fld_age_amount.value = 0.0;
    if (!hasMaritalChange && !hasSpouse)
        fld_bclaimspouseamount = false;
    CalculateLine5812();
    if (fld_5816_dep.getDepIndex() > 0) {
        CalculateLine5816ByWorkSheet();
    } else {
        fld_dep_base_amt.value = 0.0;
        fld_Dep236FromT1.value = 0.0;
        fld_dep_amount.value = 0.0;
    }
    CalculateLine5820ByWorkSheet();
    if (isResidentInNS()) {
        fld_YoungChild_Amount = fld_YoungChild_Months * kYoungChildMonth;
    } else {
        fld_YoungChild_Months.value = 0.0;
        fld_YoungChild_Amount = 0.0;
    }
    fld_after_58230 = fld_base_amount + fld_age_amount + fld_spouse_amount + fld_dep_amount + fld_infirmdep_amount
                      + fld_YoungChild_Amount;
    fld_after_58230_1.value = fld_after_58230;
    fld_after_58305 = fld_cpp_emp + fld_cpp_emp_rc269 + fld_cpp_self + fld_ei + fld_5829;
    fld_b4_58360 = fld_after_58230_1 + fld_after_58305;
    CalculateLine5840ByWorkSheet();
    if (!isResidentInNS())
        fld_pension_inc.value = 0.0;
    fld_after_58400 = fld_pension_inc + fld_b4_58360 + fld_caregiver;
    CalculateLine5844ByWorkSheet();
    CalculateLine5848ByWorkSheet();
    fld_after_58480 = fld_after_58400 + fld_disability + fld_disability_transfer;
    return 0;
}

int TaxData_NS_Tax::CalculateLine5804ByWorkSheet()
{
    fld_base_amount = kBasicPersonalAmount * div(daysForBasicAmount, daysInTaxYear, 0.0);
    return 0;
}

int TaxData_NS_Tax::CalculateLine5808ByWorkSheet()
{
    fld_5808.SetAgeParameter(kAgeAmount, kAgeThreshold, kAgeRate, daysInCanada, daysInReturnPeriod, true,
                             netIncForCredit);
    fld_5808.Calculate();
    fld_age_amount.value = fld_5808.getResult();
    return 0;
}

int TaxData_NS_Tax::CalculateLine5812()
{
    if ((!hasMaritalChange && !hasSpouse) || !fld_bclaimspouseamount.isChecked()) {
        spouseBaseAmount.value = 0.0;
        fld_spouse_amount.value = 0.0;
        return 0;
    }
    const double r = div(daysInCanada, daysInTaxYear, 0.0);
    spouseBaseAmount = r * kSpouseBase;
    double d = fld_Spouse236FromT1 < 0.0 ? spouseBaseAmount.value : spouseBaseAmount - fld_Spouse236FromT1;
    d = std::max(0.0, d);
    fld_spouse_amount = periodFactor() * std::min(d, r * kBasicPersonalAmount);
    return 0;
}

int TaxData_NS_Tax::CalculateLine5816ByWorkSheet()
{
    provtax::eligibleDependantLines(*this, kSpouseBase, kBasicPersonalAmount);
    return 0;
}

int TaxData_NS_Tax::CalculateLine5820ByWorkSheet()
{
    fld_infirmdep_amount = provtax::infirmDependantLine(*this, kInfirmBase, kInfirmThreshold);
    return 0;
}

int TaxData_NS_Tax::CalculateLine5840ByWorkSheet()
{
    fld_caregiver = provtax::caregiverLine(*this, kCaregiverBase, kCaregiverThreshold);
    return 0;
}

int TaxData_NS_Tax::CalculateLine5844ByWorkSheet()
{
    fld_disability =
        provtax::disabilityLine(*this, kDisabilityAmount, kDisabilitySupplement, kDisabilityCareThreshold);
    return 0;
}

int TaxData_NS_Tax::CalculateLine5848ByWorkSheet()
{
    fld_disability_transfer =
        provtax::disabilityTransferLine(*this, kDisabilityAmount, kDisabilitySupplement, kDisabilityCareThreshold);
    return 0;
}

// Stage 5 --------------------------------------------------------------------------------------

int TaxData_NS_Tax::CalculateBeforeForeignTaxCredit()
{
    fld_3PcntF23600 = 0.03 * fld_F23600;
    if (fld_3PcntF23600 < 0.0) {
        fld_3PcntF23600.value = 0.0;
        fld_after_5868.value = 0.0;
    } else {
        fld_after_5868.value = std::min(fld_3PcntF23600.value, kMedicalFloorCap);
    }
    fld_before_5872 = fld_medexpense - fld_after_5868;
    floorAtZero(fld_before_5872);
    fld_5876 = fld_before_5872 + fld_5872;
    floorAtZero(fld_5876);
    fld_5860 = fld_ws_58600.Calculate(div(daysForBasicAmount, daysInTaxYear, 0.0));
    floorAtZero(fld_5860);
    fld_after_58640 = fld_after_58480 + fld_studentloan + fld_tuition + fld_5860 + fld_spouse_transfer;
    fld_5880 = fld_after_58640 + fld_5876;
    fld_nonref_rate.value = kRate;
    provtax::creditsAtRates(*this, kRate, kTopRate);
    fld_before_6151.value = fld_tax_inc_tax;
    fld_after_6151 = fld_tax_inc_tax + fld_6151;
    fld_nonref_credit_1.value = fld_6150;
    CalculateLine6152ByWorkSheet();
    fld_6154 = 0.575 * fld_427FromS1;
    fld_after_6154 = fld_nonref_credit_1 + fld_6152 + fld_6154;
    fld_before_AMT = fld_after_6151 - fld_after_6154;
    floorAtZero(fld_before_AMT);
    fld_minimum_tax = 0.575 * fld_fromT691;
    fld_before_T2036 = fld_before_AMT + fld_minimum_tax;
    return 0;
}

int TaxData_NS_Tax::CalculateLine6152ByWorkSheet()
{
    fld_ws_6152.SetParameter(0.015, 0.0885);
    fld_ws_6152.Calculate();
    fld_6152.value = isResidentInNS() ? fld_ws_6152.getResult() : 0.0;
    return 0;
}

int TaxData_NS_Tax::CalculateBeforeDirectEquityCredit()
{
    provtax::multiJurisdictionLines({fld_t2203_ns_percent, fld_t2203_ns_49, fld_t2203_line58335836,
                                     fld_t2203_line58335836_credit, fld_t2203_DivCredit, fld_t2203_after_DivCredit,
                                     fld_t2203_not_ns_percent, fld_t2203_line_tmp28, fld_t2203_line_tmp29},
                                    fld_before_T2036, isResidentInNS(), fld_YoungChild_Amount + fld_pension_inc,
                                    kRate, fld_6152);
    if (!isResidentInNS())
        fld_foreign_taxcredit.value = 0.0;
    fld_after_T2036 = fld_t2203_line_tmp29 - fld_foreign_taxcredit;
    floorAtZero(fld_after_T2036);
    fld_t2203_after_5248.value = fld_after_T2036 + fld_t2203_5248;
    fld_temp77.value = fld_t2203_after_5248;

    // The low-income tax reduction: a single person claims it whenever it applies, a couple
    // chooses which of them ticks the box.
    bool computed = false;
    if (isBankrupt) {
        fld_bClaimLowIncCredit = false;
    } else if (!hasSpouse) {
        computed = isResidentInNS() && isAdultOrHasFamily;
        fld_bClaimLowIncCredit = computed;
    } else if (!isResidentInNS() || !isAdultOrHasFamily) {
        fld_bClaimLowIncCredit = false;
    } else {
        computed = fld_bClaimLowIncCredit.isChecked();
    }
    double reduction = 0.0;
    if (computed) {
        provtax::addUpFamilyIncome(familyIncomeLines(), {fld_after_t1_213, fld_spouse_after_t1_213, fld_after_UCCB,
                                                         fld_spouse_after_UCCB, fld_adjusted_family_income});
        fld_6195.value = kLowIncomePart;
        const bool family = (hasSpouse || isWidowedInTaxYear) && !fld_spouseinprison.isChecked();
        if (family) {
            fld_6197.value = hasDependantClaim ? 0.0 : kLowIncomePart;
            fld_6199.value = hasDependantClaim ? kLowIncomePart : 0.0;
            fld_after_6199 = kLowIncomeMaximum;
        } else {
            fld_6197.value = 0.0;
            fld_6199.value = hasDependantClaim ? kLowIncomePart : 0.0;
            fld_after_6199 = hasDependantClaim ? kLowIncomeMaximum : kLowIncomePart;
        }
        capAt(fld_after_6199, kLowIncomeMaximum);
        if (!fld_6099_overwrite.isChecked())
            fld_6099.value = dependentChildren;
        fld_6099_credit = fld_6099 * kLowIncomeChild;
        fld_after_6099 = fld_after_6199 + fld_6099_credit;
        fld_temp78.value = fld_after_6099;
        fld_adjusted_family_income_1.value = std::max(0.0, fld_adjusted_family_income.value);
        fld_lowinc_baseamt.value = kLowIncomeThreshold;
        fld_61 = fld_adjusted_family_income_1 - kLowIncomeThreshold;
        floorAtZero(fld_61);
        fld_lowinc_rate.value = kLowIncomeRate;
        fld_63 = fld_61 * kLowIncomeRate;
        fld_lowincome_tax_reduction = fld_temp78 - fld_63;
        floorAtZero(fld_lowincome_tax_reduction);
        reduction = fld_lowincome_tax_reduction;
    } else {
        for (CFloatField* f : {&fld_after_t1_213, &fld_spouse_after_t1_213, &fld_after_UCCB, &fld_spouse_after_UCCB,
                               &fld_adjusted_family_income, &fld_6195, &fld_6197, &fld_6199, &fld_after_6199,
                               &fld_6099_credit, &fld_after_6099, &fld_adjusted_family_income_1, &fld_61, &fld_63,
                               &fld_lowincome_tax_reduction, &fld_6099})
            f->value = 0.0;
    }
    fld_lowinc_reduction_after = fld_temp77 - reduction;
    floorAtZero(fld_lowinc_reduction_after);

    CalculatePoliticalContributionCredit();
    fld_Pol_Credit_After = fld_lowinc_reduction_after - fld_Pol_Credit;
    floorAtZero(fld_Pol_Credit_After);
    if (isResidentInNS()) {
        fld_6098Credit = 0.25 * fld_6098;
    } else {
        fld_6098.value = 0.0;
        fld_6098Credit = 0.0;
    }
    fld_b4_6238 = fld_Pol_Credit_After - fld_6098Credit;
    floorAtZero(fld_b4_6238);
    fld_LSVC_Credit = std::min(0.2 * fld_CostShares, kVentureCapitalMaximum);
    fld_LSVC_Credit_After = fld_b4_6238 - fld_LSVC_Credit;
    floorAtZero(fld_LSVC_Credit_After);
    return 0;
}

int TaxData_NS_Tax::CalculatePoliticalContributionCredit()
{
    fld_Pol_Credit = std::min(0.75 * fld_Pol_Contribution, kPoliticalMaximum);
    return 0;
}

int TaxData_NS_Tax::CalculateAfterDirectEquityCredit()
{
    fld_b4_T225 = fld_LSVC_Credit_After - fld_Equity_Credit;
    floorAtZero(fld_b4_T225);
    return 0;
}

int TaxData_NS_Tax::CalculateAfterT225Credit()
{
    fld_b4_T224 = fld_b4_T225 - fld_T225Credit;
    floorAtZero(fld_b4_T224);
    return 0;
}

int TaxData_NS_Tax::CalculateTax()
{
    fld_b4_AgeCredit = fld_b4_T224 - fld_T224Credit;
    floorAtZero(fld_b4_AgeCredit);
    if (isAgeNotUnder65 && kAgeCreditIncomeLimit - fld_t1_260 >= formkit::kMinAmount) {
        fld_AgeCredit.value = kAgeCredit;
        fld_NS_tax = fld_b4_AgeCredit - kAgeCredit;
    } else {
        fld_AgeCredit.value = 0.0;
        fld_NS_tax = fld_b4_AgeCredit;
    }
    floorAtZero(fld_NS_tax);
    double months = 0.0;
    for (CFloatField* m : {&fld_month_1, &fld_month_2, &fld_month_3, &fld_month_4, &fld_month_5, &fld_month_6}) {
        capAt(*m, 12.0);
        months += *m;
    }
    fld_month_total = months;
    return 0;
}

// Checks and filing records ----------------------------------------------------------------------

int TaxData_NS_Tax::Validate(unsigned char, std::list<CString>& messages)
{
    int added = provtax::checkInfirmAndCaregiverSelections(messages, GetDepInfo(), infirmSelections(),
                                                           caregiverSelections());
    if (!amountrules::isZero(fld_6197) && !amountrules::isZero(fld_6199)) {
        messages.push_back(CString::asprintf("%s can not be claimed at the same time.", "Field 61970 and field 61990"));
        ++added;
    }
    if (isBankrupt) {
        for (const CFloatField* m :
             {&fld_month_1, &fld_month_2, &fld_month_3, &fld_month_4, &fld_month_5, &fld_month_6}) {
            if (amountrules::exceeds(*m, bankruptMonths)) {
                messages.push_back(CString("The number of months for each child in Young Children Amount can not be "
                                           "more than the months before you claimed bankrupt in the tax year."));
                ++added;
                break;
            }
        }
    }
    if (std::fabs(fld_YoungChild_Months - fld_month_total) >= formkit::kMinAmount) {
        messages.push_back(CString("Make sure the details for young children amount match the claim in field 58229."));
        ++added;
    }
    return added;
}

void TaxData_NS_Tax::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    NETFILE_DOLLAR_FIELD_Func(56170, fld_infirmdep_amount, param);
    NETFILE_NUMERIC_VALUE_Func(58229, fld_YoungChild_Months, param);
    NETFILE_DOLLAR_FIELD_Func(56240, fld_caregiver, param);
    NETFILE_DOLLAR_FIELD_Func(56310, fld_disability, param);
    NETFILE_DOLLAR_FIELD_Func(56380, fld_disability_transfer, param);
    NETFILE_DOLLAR_FIELD_Func(57760, fld_5860, param);
    NETFILE_DOLLAR_FIELD_Func(56450, fld_spouse_transfer, param);
    NETFILE_DOLLAR_FIELD_Func(57830, fld_5872, param);
    NETFILE_DOLLAR_FIELD_Func(57910, fld_6150, param);
    NETFILE_DOLLARCENT_VALUE_Func(61510, fld_6151, param);
    NETFILE_DOLLARCENT_VALUE_Func(61520, fld_6152, param);
    NETFILE_DOLLARCENT_VALUE_Func(61540, fld_6154, param);
    NETFILE_DOLLAR_FIELD_Func(52480, fld_t2203_5248, param);
    NETFILE_DOLLAR_FIELD_Func(61950, fld_6195, param);
    NETFILE_DOLLAR_FIELD_Func(61970, fld_6197, param);
    NETFILE_DOLLAR_FIELD_Func(61990, fld_6199, param);
    NETFILE_NUMERIC_VALUE_Func(60999, fld_6099, param);
    NETFILE_DOLLAR_FIELD_Func(62100, fld_Pol_Contribution, param);
    NETFILE_DOLLAR_FIELD_Func(62150, fld_6098, param);
    NETFILE_DOLLARCENT_VALUE_Func(62180, fld_LSVC_Credit, param);
}
