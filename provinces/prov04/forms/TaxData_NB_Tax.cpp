#include "TaxData_NB_Tax.h"
#include "AmountRules.h"
#include "DependantInfoStruct.h"
#include "FormkitFunctions.h"
#include "NetfileWriters.h"
#include "ProvincialCreditLines.h"
#include "ProvincialFormInputs.h"
#include "ProvincialTaxHelpers.h"
#include "TaxForm_NB_Tax_tab1.h"
#include "TaxForm_NB_Tax_tab2.h"
#include "TaxForm_NB_Tax_tab3.h"
#include "TaxForm_NB_Tax_tab4.h"
#include <algorithm>

using amountrules::capAt;
using amountrules::floorAtZero;

TaxData_NB_Tax::TaxData_NB_Tax() : CProvinceTaxData_Form(FORM_NB_Tax)
{
    addField(fld_t1_260, "fld_t1_260");
    addField(fld_t1_260_1, "fld_t1_260_1");
    addField(fld_basic_inc, "fld_basic_inc");
    addField(fld_margin_inc, "fld_margin_inc");
    addField(fld_rate, "fld_rate");
    addField(fld_margin_tax, "fld_margin_tax");
    addField(fld_base_tax, "fld_base_tax");
    addField(fld_tax_inc_tax, "fld_tax_inc_tax");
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
    addField(fld_cpp_emp, "fld_cpp_emp");
    addField(fld_cpp_emp_rc269, "fld_cpp_emp_rc269");
    addField(fld_cpp_self, "fld_cpp_self");
    addField(fld_ei, "fld_ei");
    addField(fld_5829, "fld_5829");
    addField(fld_ws_b58315, "fld_ws_b58315");
    addField(fld_58315, "fld_58315");
    addField(fld_ws_b58316, "fld_ws_b58316");
    addField(fld_58316, "fld_58316");
    addField(fld_after_58316, "fld_after_58316");
    addField(fld_b4_58360, "fld_b4_58360");
    addField(fld_b4_58360_1, "fld_b4_58360_1");
    addField(fld_pension_inc, "fld_pension_inc");
    addField(fld_caregiver, "fld_caregiver");
    addField(fld_after_58400, "fld_after_58400");
    addField(fld_disability, "fld_disability");
    addField(fld_disability_transfer, "fld_disability_transfer");
    addField(fld_after_58480, "fld_after_58480");
    addField(fld_studentloan, "fld_studentloan");
    addField(fld_tuition, "fld_tuition");
    addField(fld_58600, "fld_58600");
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
    addField(fld_after_5868, "fld_after_5868");
    addField(fld_before_5872, "fld_before_5872");
    addField(fld_5872, "fld_5872");
    addField(fld_5876, "fld_5876");
    addField(fld_5880, "fld_5880");
    addField(fld_nonref_rate, "fld_nonref_rate");
    addField(fld_5884, "fld_5884");
    addField(fld_345FromS9, "fld_345FromS9");
    addField(fld_345FromS9_credit, "fld_345FromS9_credit");
    addField(fld_347FromS9, "fld_347FromS9");
    addField(fld_347FromS9_credit, "fld_347FromS9_credit");
    addField(fld_5896, "fld_5896");
    addField(fld_6150, "fld_6150");
    addField(fld_tax_taxincome, "fld_tax_taxincome");
    addField(fld_6151, "fld_6151");
    addField(fld_after_6151, "fld_after_6151");
    addField(fld_nonref_credit, "fld_nonref_credit");
    addField(fld_before_6152, "fld_before_6152");
    addField(fld_before_6152_1, "fld_before_6152_1");
    addField(fld_6152, "fld_6152");
    addField(fld_F427FromS1, "fld_F427FromS1");
    addField(fld_6154, "fld_6154");
    addField(fld_after_6154, "fld_after_6154");
    addField(fld_before_AMT, "fld_before_AMT");
    addField(fld_fromT691, "fld_fromT691");
    addField(fld_prov_minimumtax, "fld_prov_minimumtax");
    addField(fld_after_AMT, "fld_after_AMT");
    addField(fld_t2203_nb_percent, "fld_t2203_nb_percent");
    addField(fld_t2203_nb_49, "fld_t2203_nb_49");
    addField(fld_t2203_line58335836, "fld_t2203_line58335836");
    addField(fld_t2203_line58335836_credit, "fld_t2203_line58335836_credit");
    addField(fld_t2203_DivCredit, "fld_t2203_DivCredit");
    addField(fld_t2203_after_DivCredit, "fld_t2203_after_DivCredit");
    addField(fld_t2203_not_nb_percent, "fld_t2203_not_nb_percent");
    addField(fld_t2203_line_tmp28, "fld_t2203_line_tmp28");
    addField(fld_t2203_line_tmp29, "fld_t2203_line_tmp29");
    addField(fld_fromT2036, "fld_fromT2036");
    addField(fld_after_T2036, "fld_after_T2036");
    addField(fld_bClaimLowIncCredit, "fld_bClaimLowIncCredit");
    addField(fld_6156, "fld_6156");
    addField(fld_after_6156, "fld_after_6156");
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
    addField(fld_after_6156_forprint, "fld_after_6156_forprint");
    addField(fld_6157, "fld_6157");
    addField(fld_6158, "fld_6158");
    addField(fld_6159, "fld_6159");
    addField(fld_after_6159, "fld_after_6159");
    addField(fld_adjusted_family_income_1, "fld_adjusted_family_income_1");
    addField(fld_b4_lowinc_rate, "fld_b4_lowinc_rate");
    addField(fld_b4_lowinc_reduction, "fld_b4_lowinc_reduction");
    addField(fld_lowinc_reduction, "fld_lowinc_reduction");
    addField(fld_before_6155, "fld_before_6155");
    addField(fld_b4_unused_lowinccredit_A, "fld_b4_unused_lowinccredit_A");
    addField(fld_b4_unused_lowinccredit_B, "fld_b4_unused_lowinccredit_B");
    addField(fld_unused_lowinccredit, "fld_unused_lowinccredit");
    addField(fld_6155, "fld_6155");
    addField(fld_polcredit, "fld_polcredit");
    addField(fld_before_6167, "fld_before_6167");
    addField(fld_6167, "fld_6167");
    addField(fld_after_6167, "fld_after_6167");
    addField(fld_fromT1258, "fld_fromT1258");
    addField(fld_nbtax, "fld_nbtax");
    addWorksheet(fld_5808, "fld_5808");
    provtax::addCreditWorksheets(*this);
}

TaxData_NB_Tax::~TaxData_NB_Tax() = default;

// Every ratio of day counts goes through div: a return without days in its year prorates to 0
// instead of dividing by zero.
double TaxData_NB_Tax::scaled(double amount, double days) const { return div(amount, daysInTaxYear, 0.0) * days; }
double TaxData_NB_Tax::periodFactor() const { return div(daysInReturnPeriod, daysInTaxYear, 0.0); }

int TaxData_NB_Tax::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_NB_Tax_tab1(1, this, parent));
    pages.push_back(new TaxForm_NB_Tax_tab2(2, this, parent));
    pages.push_back(new TaxForm_NB_Tax_tab3(3, this, parent));
    pages.push_back(new TaxForm_NB_Tax_tab4(4, this, parent));
    return 1;
}

provtax::FamilyIncomeLines TaxData_NB_Tax::familyIncomeLines()
{
    return {fld_t1_236, fld_spouse_t1_236, fld_t1_213, fld_spouse_t1_213, fld_UCCB, fld_spouse_UCCB};
}

std::vector<int> TaxData_NB_Tax::infirmSelections() const
{
    return {fld_5820_dep1.getDepIndex(), fld_5820_dep2.getDepIndex(), fld_5820_dep3.getDepIndex()};
}

std::vector<int> TaxData_NB_Tax::caregiverSelections() const
{
    return {fld_5840_dep1.getDepIndex(), fld_5840_dep2.getDepIndex(), fld_5840_dep3.getDepIndex()};
}

// Line routines -----------------------------------------------------------------------------------

int TaxData_NB_Tax::CalculateLine5804ByWorkSheet()
{
    fld_base_amount = scaled(kBasicPersonalAmount, daysForBasicAmount);
    return 0;
}

int TaxData_NB_Tax::CalculateLine5808ByWorkSheet()
{
    fld_5808.SetAgeParameter(kAgeAmount, kAgeThreshold, kAgeRate, daysInCanada, daysInReturnPeriod, isAgeNotUnder65,
                             netIncForCredit);
    fld_5808.Calculate();
    fld_age_amount = fld_5808.getResult();
    return 0;
}

int TaxData_NB_Tax::CalculateLine5816ByWorkSheet()
{
    provtax::eligibleDependantLines(*this, kSpouseBase, kSpouseMaximum);
    return 0;
}

int TaxData_NB_Tax::CalculateLine5820ByWorkSheet()
{
    fld_infirmdep_amount = provtax::infirmDependantLine(*this, kInfirmBase, kInfirmMaximum);
    return 0;
}

int TaxData_NB_Tax::CalculateLine5840ByWorkSheet()
{
    fld_caregiver = provtax::caregiverLine(*this, kCaregiverBase, kCaregiverMaximum);
    return 0;
}

int TaxData_NB_Tax::CalculateLine5844ByWorkSheet()
{
    fld_disability =
        provtax::disabilityLine(*this, kDisabilityAmount, kDisabilitySupplement, kDisabilityCareThreshold);
    return 0;
}

int TaxData_NB_Tax::CalculateLine5848ByWorkSheet()
{
    fld_disability_transfer =
        provtax::disabilityTransferLine(*this, kDisabilityAmount, kDisabilitySupplement, kDisabilityCareThreshold);
    return 0;
}

int TaxData_NB_Tax::CalculateLine6152ByWorkSheet()
{
    fld_ws_6152.SetParameter(0.0275, 0.14);
    fld_ws_6152.Calculate();
    fld_6152 = isResidentInNB() ? fld_ws_6152.getResult() : 0.0;
    return 0;
}

// Stage 4 --------------------------------------------------------------------------------------

int TaxData_NB_Tax::CalculateBeforeS11()
{
    provtax::taxOnTaxableIncome(*this);
    CalculateLine5804ByWorkSheet();
    CalculateLine5808ByWorkSheet();

    if (!hasSpouse && !hasMaritalChange) {
        fld_bclaimspouseamount = false;
        fld_spouse_baseamt = 0.0;
        fld_spouse_amount = 0.0;
    } else if (fld_bclaimspouseamount.isChecked()) {
        fld_spouse_baseamt = scaled(kSpouseBase, daysInCanada);
        const double amount = std::max(0.0, fld_spouse_baseamt - fld_Spouse236FromT1);
        fld_spouse_amount = std::min(amount, scaled(kSpouseMaximum, daysInCanada)) * periodFactor();
    } else {
        fld_spouse_baseamt = 0.0;
        fld_spouse_amount = 0.0;
    }
    CalculateLine5816ByWorkSheet();
    CalculateLine5820ByWorkSheet();
    fld_after_58200 = fld_base_amount + fld_age_amount + fld_spouse_amount + fld_dep_amount + fld_infirmdep_amount;
    fld_58315 = fld_ws_b58315.isChecked() ? kVolunteerAmount : 0.0;
    fld_58316 = fld_ws_b58316.isChecked() ? kVolunteerAmount : 0.0;
    fld_after_58316 = fld_cpp_emp + fld_cpp_emp_rc269 + fld_cpp_self + fld_ei + fld_5829 + fld_58315 + fld_58316;
    fld_b4_58360 = fld_after_58200 + fld_after_58316;
    fld_b4_58360_1 = fld_b4_58360;
    CalculateLine5840ByWorkSheet();
    if (!isResidentInNB())
        fld_pension_inc = 0.0;
    fld_after_58400 = fld_pension_inc + fld_b4_58360 + fld_caregiver;
    CalculateLine5844ByWorkSheet();
    CalculateLine5848ByWorkSheet();
    return 0;
}

// Stage 5 --------------------------------------------------------------------------------------

int TaxData_NB_Tax::CalculateBeforeForeignTaxCredit()
{
    fld_3PcntF23600 = 0.03 * fld_F23600;
    if (fld_3PcntF23600 < 0.0) {
        fld_3PcntF23600 = 0.0;
        fld_after_5868 = 0.0;
    } else {
        fld_after_5868 = std::min(fld_3PcntF23600.value, kMedicalFloorCap);
    }
    fld_before_5872 = fld_medexpense - fld_after_5868;
    floorAtZero(fld_before_5872);
    fld_5876 = fld_before_5872 + fld_5872;
    floorAtZero(fld_5876);
    fld_58600 = fld_ws_58600.Calculate(div(daysForBasicAmount, daysInTaxYear, 0.0));
    floorAtZero(fld_58600);
    fld_b4_med = fld_after_58400 + fld_disability + fld_disability_transfer + fld_studentloan + fld_tuition
                 + fld_58600 + fld_spouse_transfer;
    fld_5880 = fld_b4_med + fld_5876;
    fld_nonref_rate = kRate;
    fld_5884 = kRate * fld_5880;
    fld_345FromS9_credit = kRate * fld_345FromS9;
    fld_347FromS9_credit = kDonationTopRate * fld_347FromS9;
    fld_5896 = fld_345FromS9_credit + fld_347FromS9_credit;
    fld_6150 = fld_5884 + fld_5896;
    fld_tax_taxincome = fld_tax_inc_tax;
    fld_after_6151 = fld_tax_taxincome + fld_6151;
    fld_nonref_credit = fld_6150;
    fld_before_6152 = 0.0;
    CalculateLine6152ByWorkSheet();
    fld_6154 = 0.57 * fld_F427FromS1;
    fld_after_6154 = fld_nonref_credit + fld_6152 + fld_6154;
    fld_before_AMT = fld_after_6151 - fld_after_6154;
    floorAtZero(fld_before_AMT);
    fld_prov_minimumtax = 0.57 * fld_fromT691;
    fld_after_AMT = fld_before_AMT + fld_prov_minimumtax;
    return 0;
}

int TaxData_NB_Tax::CalculateBeforeT1258Credit()
{
    provtax::multiJurisdictionLines({fld_t2203_nb_percent, fld_t2203_nb_49, fld_t2203_line58335836,
                                     fld_t2203_line58335836_credit, fld_t2203_DivCredit, fld_t2203_after_DivCredit,
                                     fld_t2203_not_nb_percent, fld_t2203_line_tmp28, fld_t2203_line_tmp29},
                                    fld_after_AMT, isResidentInNB(), fld_pension_inc, kRate, fld_6152);
    if (!isResidentInNB())
        fld_fromT2036.value = 0.0;
    fld_after_T2036 = fld_t2203_line_tmp29 - fld_fromT2036;
    floorAtZero(fld_after_T2036);

    if (isResidentInNB()) {
        const bool family = hasSpouse || isWidowedInTaxYear;
        if (fld_bClaimLowIncCredit.isChecked() || isBankrupt || !family)
            fld_6156 = 0.0;
        fld_after_6156 = fld_after_T2036 - fld_6156;
        floorAtZero(fld_after_6156);
        fld_after_6156_forprint = fld_after_6156;
        provtax::addUpFamilyIncome(familyIncomeLines(), {fld_after_t1_213, fld_spouse_after_t1_213, fld_after_UCCB,
                                                         fld_spouse_after_UCCB, fld_adjusted_family_income});
        fld_adjusted_family_income_1 = fld_adjusted_family_income;
        lowIncomeBaseAmount = kLowIncomeThreshold;
        fld_b4_lowinc_rate = fld_adjusted_family_income - kLowIncomeThreshold;
        floorAtZero(fld_b4_lowinc_rate);
        lowIncomeRate = kLowIncomeRate;
        fld_b4_lowinc_reduction = fld_b4_lowinc_rate * kLowIncomeRate;
        if (fld_bClaimLowIncCredit.isChecked() && !isBankrupt) {
            fld_6157 = kLowIncomePart;
            fld_6158 = family ? kLowIncomePart : 0.0;
            fld_6159 = hasDependantClaim ? kLowIncomePart : 0.0;
            fld_after_6159 = fld_6157 + fld_6158 + fld_6159;
            capAt(fld_after_6159, kLowIncomeMaximum);
            fld_lowinc_reduction = fld_after_6159 - fld_b4_lowinc_reduction;
            floorAtZero(fld_lowinc_reduction);
        } else {
            for (CFloatField* f : {&fld_6157, &fld_6158, &fld_6159, &fld_after_6159, &fld_lowinc_reduction})
                f->value = 0.0;
        }
    } else {
        fld_bClaimLowIncCredit = false;
        fld_6156 = 0.0;
        fld_after_6156 = fld_after_T2036;
        for (CFloatField* f : {&fld_adjusted_family_income, &fld_adjusted_family_income_1, &fld_b4_lowinc_rate,
                               &fld_b4_lowinc_reduction, &fld_6157, &fld_6158, &fld_6159, &fld_after_6159,
                               &fld_lowinc_reduction})
            f->value = 0.0;
    }
    fld_before_6155 = fld_after_6156 - fld_lowinc_reduction;
    floorAtZero(fld_before_6155);

    const double g = fld_6155;
    double credit = 0.0;
    if (g < 0.0)
        fld_6155 = 0.0;
    else if (g < 200.0)
        credit = 0.75 * g;
    else if (g < 550.0)
        credit = 150.0 + 0.5 * (g - 200.0);
    else if (g < 1075.0)
        credit = 325.0 + 0.3333 * (g - 550.0);
    else
        credit = kPoliticalMaximum;
    fld_polcredit = std::min(credit, kPoliticalMaximum);
    fld_before_6167 = fld_before_6155 - fld_polcredit;
    floorAtZero(fld_before_6167);
    capAt(fld_6167, kVentureCapitalMaximum);
    fld_after_6167 = fld_before_6167 - fld_6167;
    floorAtZero(fld_after_6167);
    return 0;
}

int TaxData_NB_Tax::CalculateTax()
{
    fld_nbtax = fld_after_6167 - fld_fromT1258;
    floorAtZero(fld_nbtax);
    fld_b4_unused_lowinccredit_A = fld_lowinc_reduction;
    fld_b4_unused_lowinccredit_B = fld_after_6156;
    fld_unused_lowinccredit = fld_b4_unused_lowinccredit_A - fld_b4_unused_lowinccredit_B;
    floorAtZero(fld_unused_lowinccredit);
    return 0;
}

// Checks and filing records ----------------------------------------------------------------------

int TaxData_NB_Tax::Validate(unsigned char, std::list<CString>& messages)
{
    int added = 0;
    if (!amountrules::isZero(fld_58315) && !amountrules::isZero(fld_58316)) {
        messages.push_back(CString("Field 58315 cannot be claimed at the same time as field 58316."));
        ++added;
    }
    return added + provtax::checkInfirmAndCaregiverSelections(messages, GetDepInfo(), infirmSelections(),
                                                              caregiverSelections());
}

void TaxData_NB_Tax::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    NETFILE_DOLLAR_FIELD_Func(59310, fld_infirmdep_amount, param);
    NETFILE_DOLLAR_FIELD_Func(59320, fld_caregiver, param);
    NETFILE_DOLLAR_FIELD_Func(59330, fld_disability, param);
    NETFILE_DOLLAR_FIELD_Func(59340, fld_disability_transfer, param);
    NETFILE_DOLLAR_FIELD_Func(59350, fld_58600, param);
    NETFILE_DOLLAR_FIELD_Func(59360, fld_spouse_transfer, param);
    NETFILE_DOLLAR_FIELD_Func(59370, fld_5872, param);
    NETFILE_DOLLAR_FIELD_Func(56940, fld_6150, param);
    NETFILE_DOLLARCENT_VALUE_Func(61560, fld_6156, param);
    NETFILE_DOLLAR_FIELD_Func(61570, fld_6157, param);
    NETFILE_DOLLAR_FIELD_Func(61580, fld_6158, param);
    NETFILE_DOLLAR_FIELD_Func(61590, fld_6159, param);
    NETFILE_DOLLAR_FIELD_Func(61550, fld_6155, param);
    NETFILE_DOLLARCENT_VALUE_Func(61670, fld_6167, param);
}
