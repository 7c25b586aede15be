#include "TaxData_NL_Tax.h"
#include "AmountRules.h"
#include "DependantInfoStruct.h"
#include "FormkitFunctions.h"
#include "NetfileWriters.h"
#include "ProvincialFamilyIncome.h"
#include "ProvincialCreditLines.h"
#include "ProvincialTaxHelpers.h"
#include "TaxForm_NL_Tax_tab1.h"
#include "TaxForm_NL_Tax_tab2.h"
#include "TaxForm_NL_Tax_tab3.h"
#include "TaxForm_NL_Tax_tab4.h"
#include <algorithm>

using amountrules::floorAtZero;

TaxData_NL_Tax::TaxData_NL_Tax() : CProvinceTaxData_Form(FORM_NL_Tax)
{
    addField(fld_t1_260, "fld_t1_260");
    addField(fld_2, "fld_2");
    addField(fld_basic_inc, "fld_basic_inc");
    addField(fld_4, "fld_4");
    addField(fld_rate, "fld_rate");
    addField(fld_6, "fld_6");
    addField(fld_base_tax, "fld_base_tax");
    addField(fld_8, "fld_8");
    addField(fld_base_amount, "fld_base_amount");
    addField(fld_age_amount, "fld_age_amount");
    addField(fld_bclaimspouseamount, "fld_bclaimspouseamount");
    addField(fld_spouse_baseamt, "fld_spouse_baseamt");
    addField(fld_Spouse236FromT1, "fld_Spouse236FromT1");
    addField(fld_spouse_amount, "fld_spouse_amount");
    addField(fld_dep_base_amt, "fld_dep_base_amt");
    addField(fld_Dep236FromT1, "fld_Dep236FromT1");
    addField(fld_dep_amount, "fld_dep_amount");
    addField(fld_infirmdep_amount, "fld_infirmdep_amount");
    addField(fld_after_58200, "fld_after_58200");
    addField(fld_after_58200_1, "fld_after_58200_1");
    addField(fld_cpp_emp, "fld_cpp_emp");
    addField(fld_cpp_emp_rc269, "fld_cpp_emp_rc269");
    addField(fld_cpp_self, "fld_cpp_self");
    addField(fld_ei, "fld_ei");
    addField(fld_5829, "fld_5829");
    addField(fld_5830, "fld_5830");
    addField(fld_58316, "fld_58316");
    addField(fld_58320, "fld_58320");
    addField(fld_adoption_exp, "fld_adoption_exp");
    addField(fld_after_58330, "fld_after_58330");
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
    addField(fld_b4_med, "fld_b4_med");
    addField(fld_medexpense, "fld_medexpense");
    addField(fld_ws_5868, "fld_ws_5868");
    addField(fld_ws_5868_1, "fld_ws_5868_1");
    addField(fld_ws_5868_2, "fld_ws_5868_2");
    addField(fld_ws_5868_3, "fld_ws_5868_3");
    addField(fld_ws_5868_4, "fld_ws_5868_4");
    addField(fld_F23600, "fld_F23600");
    addField(fld_3PcntF23600, "fld_3PcntF23600");
    addField(fld_26, "fld_26");
    addField(fld_27, "fld_27");
    addField(fld_5872, "fld_5872");
    addField(fld_5876, "fld_5876");
    addField(fld_5880, "fld_5880");
    addField(fld_31, "fld_31");
    addField(fld_5884, "fld_5884");
    addField(fld_345FromS9, "fld_345FromS9");
    addField(fld_33, "fld_33");
    addField(fld_347FromS9, "fld_347FromS9");
    addField(fld_34, "fld_34");
    addField(fld_35, "fld_35");
    addField(fld_6150, "fld_6150");
    addField(fld_37, "fld_37");
    addField(fld_6151, "fld_6151");
    addField(fld_39, "fld_39");
    addField(fld_40, "fld_40");
    addField(fld_6152, "fld_6152");
    addField(fld_120T1, "fld_120T1");
    addField(fld_180T1, "fld_180T1");
    addField(fld_6152_temp3, "fld_6152_temp3");
    addField(fld_6152_temp5, "fld_6152_temp5");
    addField(fld_6152_temp6, "fld_6152_temp6");
    addField(fld_427FromS1, "fld_427FromS1");
    addField(fld_6154, "fld_6154");
    addField(fld_48, "fld_48");
    addField(fld_before_AMT, "fld_before_AMT");
    addField(fld_fromT691, "fld_fromT691");
    addField(fld_minimum_tax, "fld_minimum_tax");
    addField(fld_AfterMinTax, "fld_AfterMinTax");
    addField(fld_t2203_nl_percent, "fld_t2203_nl_percent");
    addField(fld_t2203_nl_51, "fld_t2203_nl_51");
    addField(fld_t2203_line58335836, "fld_t2203_line58335836");
    addField(fld_t2203_line58335836_credit, "fld_t2203_line58335836_credit");
    addField(fld_t2203_DivCredit, "fld_t2203_DivCredit");
    addField(fld_t2203_after_DivCredit, "fld_t2203_after_DivCredit");
    addField(fld_t2203_not_nl_percent, "fld_t2203_not_nl_percent");
    addField(fld_t2203_line_tmp28, "fld_t2203_line_tmp28");
    addField(fld_t2203_line_tmp29, "fld_t2203_line_tmp29");
    addField(fld_foreign_taxcredit, "fld_foreign_taxcredit");
    addField(fld_55, "fld_55");
    addField(fld_6175, "fld_6175");
    addField(fld_polcredit, "fld_polcredit");
    addField(fld_58, "fld_58");
    addField(fld_fromT1272, "fld_fromT1272");
    addField(fld_fromT1272_after, "fld_fromT1272_after");
    addField(fld_fromT1297, "fld_fromT1297");
    addField(fld_after_fromT1297, "fld_after_fromT1297");
    addField(fld_6190, "fld_6190");
    addField(fld_unused_vctc, "fld_unused_vctc");
    addField(fld_total_vctc, "fld_total_vctc");
    addField(fld_after_vctc, "fld_after_vctc");
    addField(fld_6186, "fld_6186");
    addField(fld_6186_after, "fld_6186_after");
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
    addField(fld_b4_61870, "fld_b4_61870");
    addField(fld_bClaimLowIncCredit, "fld_bClaimLowIncCredit");
    addField(fld_6187, "fld_6187");
    addField(fld_6188, "fld_6188");
    addField(fld_6189, "fld_6189");
    addField(fld_6189_after, "fld_6189_after");
    addField(fld_netfamilyincome, "fld_netfamilyincome");
    addField(fld_temp_69, "fld_temp_69");
    addField(fld_temp_70, "fld_temp_70");
    addField(fld_app_rate, "fld_app_rate");
    addField(fld_temp_72, "fld_temp_72");
    addField(fld_lowinc_reduction, "fld_lowinc_reduction");
    addField(fld_NL_tax, "fld_NL_tax");
    addField(fld_temp83, "fld_temp83");
    addField(fld_temp84, "fld_temp84");
    addField(fld_temp85, "fld_temp85");
    provtax::addCreditWorksheets(*this);
    addWorksheet(fld_ws58330, "fld_ws58330");
    addFieldOldName("fld_58320", "fld_5831");
}

TaxData_NL_Tax::~TaxData_NL_Tax() = default;

// Day ratios go through div: a return without days in its year prorates to 0, not a fault.
double TaxData_NL_Tax::scaled(double amount, double days) const { return div(amount, daysInTaxYear, 0.0) * days; }
double TaxData_NL_Tax::periodFactor() const { return div(daysInReturnPeriod, daysInTaxYear, 0.0); }

int TaxData_NL_Tax::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_NL_Tax_tab1(1, this, parent));
    pages.push_back(new TaxForm_NL_Tax_tab2(2, this, parent));
    pages.push_back(new TaxForm_NL_Tax_tab3(3, this, parent));
    pages.push_back(new TaxForm_NL_Tax_tab4(4, this, parent));
    return 1;
}

provtax::FamilyIncomeLines TaxData_NL_Tax::familyIncomeLines()
{
    return {fld_t1_236, fld_spouse_t1_236, fld_t1_213, fld_spouse_t1_213, fld_UCCB, fld_spouse_UCCB};
}

std::vector<int> TaxData_NL_Tax::infirmSelections() const
{
    return {fld_5820_dep1.getDepIndex(), fld_5820_dep2.getDepIndex(), fld_5820_dep3.getDepIndex()};
}

std::vector<int> TaxData_NL_Tax::caregiverSelections() const
{
    return {fld_5840_dep1.getDepIndex(), fld_5840_dep2.getDepIndex(), fld_5840_dep3.getDepIndex()};
}

// Stage 4 --------------------------------------------------------------------------------------

int TaxData_NL_Tax::CalculateBeforeS11()
{
    fld_2.value = fld_t1_260;
    fld_4 = fld_t1_260 - fld_basic_inc;
    fld_6 = fld_4 * fld_rate;
    fld_8 = fld_6 + fld_base_tax;
    CalculateLine5804ByWorkSheet();
    CalculateLine5808ByWorkSheet();

    if (!hasMaritalChange && !hasSpouse) {
        fld_bclaimspouseamount = false;
        fld_spouse_baseamt.value = 0.0;
        fld_spouse_amount.value = 0.0;
    } else if (!fld_bclaimspouseamount.isChecked()) {
        fld_spouse_baseamt.value = 0.0;
        fld_spouse_amount.value = 0.0;
    } else {
        fld_spouse_baseamt = scaled(kSpouseBase, daysInCanada);
        fld_spouse_amount = fld_spouse_baseamt - fld_Spouse236FromT1;
        floorAtZero(fld_spouse_amount);
        fld_spouse_amount.value =
            std::min(fld_spouse_amount.value, scaled(kSpouseMaximum, daysInCanada)) * periodFactor();
    }

    CalculateLine5816ByWorkSheet();
    CalculateLine5820ByWorkSheet();
    CalculateLine5840ByWorkSheet();
    CalculateLine5844ByWorkSheet();
    CalculateLine5848ByWorkSheet();
    return 0;
}

int TaxData_NL_Tax::CalculateLine5804ByWorkSheet()
{
    fld_base_amount = scaled(kBasicPersonalAmount, daysForBasicAmount);
    return 0;
}

int TaxData_NL_Tax::CalculateLine5808ByWorkSheet()
{
    wsAgeAmount.SetAgeParameter(kAgeAmount, kAgeThreshold, kAgeRate, daysInCanada, daysInReturnPeriod,
                                isAgeNotUnder65, netIncForCredit);
    wsAgeAmount.Calculate();
    fld_age_amount.value = wsAgeAmount.getResult();
    return 0;
}

int TaxData_NL_Tax::CalculateLine5816ByWorkSheet()
{
    provtax::eligibleDependantLines(*this, kSpouseBase, kSpouseMaximum);
    return 0;
}

int TaxData_NL_Tax::CalculateLine5820ByWorkSheet()
{
    fld_infirmdep_amount = provtax::infirmDependantLine(*this, kBasicPersonalAmount, kInfirmMaximum);
    return 0;
}

int TaxData_NL_Tax::CalculateLine5840ByWorkSheet()
{
    fld_caregiver = provtax::caregiverLine(*this, kCaregiverBase, kCaregiverMaximum);
    return 0;
}

int TaxData_NL_Tax::CalculateLine5844ByWorkSheet()
{
    fld_disability =
        provtax::disabilityLine(*this, kDisabilityAmount, kDisabilitySupplement, kDisabilityCareThreshold);
    return 0;
}

int TaxData_NL_Tax::CalculateLine5848ByWorkSheet()
{
    fld_disability_transfer =
        provtax::disabilityTransferLine(*this, kDisabilityAmount, kDisabilitySupplement, kDisabilityCareThreshold);
    return 0;
}

// Stage 5 --------------------------------------------------------------------------------------

int TaxData_NL_Tax::CalculateAdoptionAmount()
{
    fld_adoption_exp = fld_ws58330.CalcResult(kAdoptionMaximum);
    if (!isResidentInNL())
        fld_adoption_exp.value = 0.0;
    return 0;
}

int TaxData_NL_Tax::CalculateBeforeForeignTaxCredit()
{
    CalculateAdoptionAmount();
    fld_3PcntF23600 = fld_F23600 * 0.03;
    double threshold = fld_3PcntF23600;
    if (threshold < 0.0) {
        fld_3PcntF23600.value = 0.0;
        threshold = 0.0;
    } else if (threshold > kMedicalFloorCap) {
        threshold = kMedicalFloorCap;
    }
    fld_26.value = threshold;
    fld_27 = fld_medexpense - threshold;
    floorAtZero(fld_27);
    fld_5876 = fld_27 + fld_5872;
    floorAtZero(fld_5876);
    if (!isResidentInNL())
        fld_pension_inc.value = 0.0;
    fld_5860 = fld_ws_58600.Calculate(div(daysForBasicAmount, daysInTaxYear, 0.0));
    floorAtZero(fld_5860);

    fld_after_58200 = fld_base_amount + fld_age_amount + fld_spouse_amount + fld_dep_amount;
    fld_after_58200_1.value = fld_after_58200;
    fld_after_58330 = fld_infirmdep_amount + fld_cpp_emp + fld_cpp_emp_rc269 + fld_cpp_self + fld_ei + fld_5829
                      + fld_5830 + fld_58316 + fld_58320 + fld_adoption_exp;
    fld_b4_58360.value = fld_after_58200 + fld_after_58330;
    provtax::creditTotalsAfterBasic(*this, fld_5876);
    fld_31.value = kRate;
    fld_5884 = kRate * fld_5880;
    fld_33 = fld_345FromS9 * kRate;
    fld_34 = fld_347FromS9 * kTopRate;
    fld_35 = fld_33 + fld_34;
    fld_6150 = fld_5884 + fld_35;

    fld_37.value = fld_8;
    fld_39 = fld_8 + fld_6151;
    fld_40.value = fld_6150;
    CalculateLine6152ByWorkSheet();
    fld_6154 = 0.6 * fld_427FromS1;
    fld_48 = fld_40 + fld_6152 + fld_6154;
    fld_before_AMT = fld_39 - fld_48;
    floorAtZero(fld_before_AMT);
    fld_minimum_tax = 0.6 * fld_fromT691;
    fld_AfterMinTax = fld_before_AMT + fld_minimum_tax;

    provtax::multiJurisdictionLines({fld_t2203_nl_percent, fld_t2203_nl_51, fld_t2203_line58335836,
                                     fld_t2203_line58335836_credit, fld_t2203_DivCredit, fld_t2203_after_DivCredit,
                                     fld_t2203_not_nl_percent, fld_t2203_line_tmp28, fld_t2203_line_tmp29},
                                    fld_AfterMinTax, isResidentInNL(), fld_adoption_exp + fld_pension_inc,
                                    kRate, fld_6152);
    if (!isResidentInNL())
        fld_foreign_taxcredit.value = 0.0;
    // The foreign tax credit of the calculation before: the manager works it out after this.
    fld_55 = fld_t2203_line_tmp29 - fld_foreign_taxcredit;
    floorAtZero(fld_55);
    return 0;
}

int TaxData_NL_Tax::CalculateLine6152ByWorkSheet()
{
    fld_6152 = (fld_120T1 - fld_180T1) * 0.063 + fld_180T1 * 0.032;
    if (!isResidentInNL())
        fld_6152.value = 0.0;
    return 0;
}

int TaxData_NL_Tax::CalculateBeforeDirectEquityCredit()
{
    const double x = fld_6175;
    if (x <= 100.0)
        fld_polcredit = 0.75 * x;
    else if (x <= 550.0)
        fld_polcredit = 75.0 + 0.5 * (x - 100.0);
    else if (x <= 1150.0)
        fld_polcredit = 300.0 + 0.3333 * (x - 550.0);
    else
        fld_polcredit = 500.0;
    fld_58 = fld_55 - fld_polcredit;
    floorAtZero(fld_58);
    return 0;
}

int TaxData_NL_Tax::CalculateTax()
{
    fld_fromT1272_after = fld_58 - fld_fromT1272;
    floorAtZero(fld_fromT1272_after);
    fld_after_fromT1297 = fld_fromT1272_after - fld_fromT1297;
    floorAtZero(fld_after_fromT1297);
    amountrules::capAt(fld_6190, kVentureCapitalMaximum);
    fld_total_vctc = fld_6190 + fld_unused_vctc;
    fld_after_vctc = fld_after_fromT1297 - fld_total_vctc;
    floorAtZero(fld_after_vctc);

    // Line 86: the spouse's unused reduction, only for a resident who does not claim the
    // reduction and has (or lost in the year) a spouse.
    if (!isResidentInNL() || isBankrupt) {
        fld_bClaimLowIncCredit = false;
        fld_6186.value = 0.0;
    } else if (fld_bClaimLowIncCredit.isChecked() || (!hasSpouse && !isWidowedInTaxYear)) {
        fld_6186.value = 0.0;
    }
    fld_6186_after = fld_after_vctc - fld_6186;
    floorAtZero(fld_6186_after);

    provtax::addUpFamilyIncome(familyIncomeLines(), {fld_after_t1_213, fld_spouse_after_t1_213, fld_after_UCCB,
                                                     fld_spouse_after_UCCB, fld_adjusted_family_income});
    fld_netfamilyincome.value = std::max(0.0, fld_adjusted_family_income.value);

    const bool family = hasSpouse || amountrules::isPresent(fld_dep_amount);
    fld_temp_69.value = family ? kLowIncomeThresholdFamily : kLowIncomeThresholdSingle;
    fld_temp_70 = fld_netfamilyincome - fld_temp_69;
    double clawback = 0.0;
    if (fld_temp_70 < 0.0)
        fld_temp_70.value = 0.0;
    else
        clawback = fld_temp_70 * kLowIncomeRate;
    fld_app_rate.value = kLowIncomeRate;
    fld_temp_72 = clawback;

    if (fld_bClaimLowIncCredit.isChecked()) {
        fld_6187.value = kLowIncomeBasic;
        fld_6188.value = hasSpouse || isWidowedInTaxYear ? kLowIncomeFamilyPart : 0.0;
        fld_6189.value = amountrules::isPresent(fld_dep_amount) ? kLowIncomeFamilyPart : 0.0;
        fld_6189_after = fld_6187 + fld_6188 + fld_6189;
        amountrules::capAt(fld_6189_after, kLowIncomeMaximum);
        fld_lowinc_reduction = fld_6189_after - fld_temp_72;
        floorAtZero(fld_lowinc_reduction);
    } else {
        for (CFloatField* f : {&fld_6187, &fld_6188, &fld_6189, &fld_6189_after, &fld_lowinc_reduction})
            f->value = 0.0;
    }

    fld_b4_61870.value = fld_6186_after;
    fld_NL_tax = fld_6186_after - fld_lowinc_reduction;
    floorAtZero(fld_NL_tax);
    fld_temp83.value = fld_lowinc_reduction;
    fld_temp84.value = fld_after_vctc;
    fld_temp85 = fld_temp83 - fld_temp84;
    floorAtZero(fld_temp85);
    return 0;
}

// Checks and filing records ----------------------------------------------------------------------

int TaxData_NL_Tax::Validate(unsigned char, std::list<CString>& messages)
{
    int added = provtax::checkInfirmAndCaregiverSelections(messages, GetDepInfo(), infirmSelections(),
                                                           caregiverSelections());
    if (!amountrules::isZero(fld_5830) && !amountrules::isZero(fld_58316)) {
        messages.push_back(CString("Field 58315 and 58316 cannot be claimed at the same time."));
        ++added;
    }
    return added;
}

void TaxData_NL_Tax::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    NETFILE_DOLLAR_FIELD_Func(56150, fld_infirmdep_amount, param);
    NETFILE_DOLLAR_FIELD_Func(58315, fld_5830, param);
    NETFILE_DOLLAR_FIELD_Func(58316, fld_58316, param);
    NETFILE_DOLLAR_FIELD_Func(58320, fld_58320, param);
    NETFILE_DOLLAR_FIELD_Func(58330, fld_adoption_exp, param);
    NETFILE_DOLLAR_FIELD_Func(56220, fld_caregiver, param);
    NETFILE_DOLLAR_FIELD_Func(56290, fld_disability, param);
    NETFILE_DOLLAR_FIELD_Func(56360, fld_disability_transfer, param);
    NETFILE_DOLLAR_FIELD_Func(57740, fld_5860, param);
    NETFILE_DOLLAR_FIELD_Func(56430, fld_spouse_transfer, param);
    NETFILE_DOLLAR_FIELD_Func(57810, fld_5872, param);
    NETFILE_DOLLAR_FIELD_Func(57890, fld_6150, param);
    NETFILE_DOLLARCENT_VALUE_Func(61510, fld_6151, param);
    NETFILE_DOLLARCENT_VALUE_Func(61520, fld_6152, param);
    NETFILE_DOLLARCENT_VALUE_Func(61540, fld_6154, param);
    NETFILE_DOLLAR_FIELD_Func(61750, fld_6175, param);
    NETFILE_DOLLARCENT_VALUE_Func(61820, fld_6190, param);
    NETFILE_DOLLARCENT_VALUE_Func(61860, fld_6186, param);
    NETFILE_DOLLAR_FIELD_Func(61870, fld_6187, param);
    NETFILE_DOLLAR_FIELD_Func(61880, fld_6188, param);
    NETFILE_DOLLAR_FIELD_Func(61890, fld_6189, param);
}
