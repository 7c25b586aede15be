#include "TaxData_NU_Tax.h"
#include "AmountRules.h"
#include "DependantInfoStruct.h"
#include "FormkitFunctions.h"
#include "NetfileWriters.h"
#include "ProvincialCreditLines.h"
#include "ProvincialFormInputs.h"
#include "ProvincialTaxHelpers.h"
#include "TaxForm_NU_Tax_tab1.h"
#include "TaxForm_NU_Tax_tab2.h"
#include "TaxForm_NU_Tax_tab3.h"
#include <algorithm>

using amountrules::floorAtZero;

TaxData_NU_Tax::TaxData_NU_Tax() : CProvinceTaxData_Form(FORM_NU_Tax)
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
    addField(fld_spouse_baseamt, "fld_spouse_baseamt");
    addField(fld_Spouse236FromT1, "fld_Spouse236FromT1");
    addField(fld_spouse_amount, "fld_spouse_amount");
    addField(fld_dep_base_amt, "fld_dep_base_amt");
    addField(fld_Dep236FromT1, "fld_Dep236FromT1");
    addField(fld_dep_amount, "fld_dep_amount");
    addField(fld_infirmdep_amount, "fld_infirmdep_amount");
    addField(fld_YoungChild_Num, "fld_YoungChild_Num");
    addField(fld_YoungChild_Num_overwrite, "fld_YoungChild_Num_overwrite");
    addField(fld_YoungChild_Amt, "fld_YoungChild_Amt");
    addField(fld_after_58230, "fld_after_58230");
    addField(fld_cpp_emp, "fld_cpp_emp");
    addField(fld_cpp_emp_rc269, "fld_cpp_emp_rc269");
    addField(fld_cpp_self, "fld_cpp_self");
    addField(fld_ei, "fld_ei");
    addField(fld_5829, "fld_5829");
    addField(fld_after_58305, "fld_after_58305");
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
    addField(fld_taxableinc_tax, "fld_taxableinc_tax");
    addField(fld_6151, "fld_6151");
    addField(fld_6151_after, "fld_6151_after");
    addField(fld_6150_1, "fld_6150_1");
    addField(fld_6152, "fld_6152");
    provtax::addCreditWorksheets(*this);
    addField(fld_line427_S1, "fld_line427_S1");
    addField(fld_6154, "fld_6154");
    addField(fld_after_6154, "fld_after_6154");
    addField(fld_before_AMT, "fld_before_AMT");
    addField(fld_line117_691, "fld_line117_691");
    addField(fld_minimum_tax, "fld_minimum_tax");
    addField(fld_minimum_tax_after, "fld_minimum_tax_after");
    addField(fld_t2203_nu_percent, "fld_t2203_nu_percent");
    addField(fld_t2203_nu_49, "fld_t2203_nu_49");
    addField(fld_t2203_line58335836, "fld_t2203_line58335836");
    addField(fld_t2203_line58335836_credit, "fld_t2203_line58335836_credit");
    addField(fld_t2203_DivCredit, "fld_t2203_DivCredit");
    addField(fld_t2203_after_DivCredit, "fld_t2203_after_DivCredit");
    addField(fld_t2203_not_nu_percent, "fld_t2203_not_nu_percent");
    addField(fld_t2203_line_tmp28, "fld_t2203_line_tmp28");
    addField(fld_t2203_line_tmp29, "fld_t2203_line_tmp29");
    addField(fld_foreign_credit, "fld_foreign_credit");
    addField(fld_b4_6229, "fld_b4_6229");
    addField(fld_claim_6229, "fld_claim_6229");
    addField(fld_6229, "fld_6229");
    addField(fld_NU_tax, "fld_NU_tax");
    addField(fld_child_name_1, "fld_child_name_1");
    addField(fld_relation_1, "fld_relation_1");
    addField(fld_child_bdate_1, "fld_child_bdate_1");
    addField(fld_child_SIN_1, "fld_child_SIN_1");
    addField(fld_child_name_2, "fld_child_name_2");
    addField(fld_relation_2, "fld_relation_2");
    addField(fld_child_bdate_2, "fld_child_bdate_2");
    addField(fld_child_SIN_2, "fld_child_SIN_2");
    addField(fld_child_name_3, "fld_child_name_3");
    addField(fld_relation_3, "fld_relation_3");
    addField(fld_child_bdate_3, "fld_child_bdate_3");
    addField(fld_child_SIN_3, "fld_child_SIN_3");
    addField(fld_child_name_4, "fld_child_name_4");
    addField(fld_relation_4, "fld_relation_4");
    addField(fld_child_bdate_4, "fld_child_bdate_4");
    addField(fld_child_SIN_4, "fld_child_SIN_4");
    addField(fld_child_name_5, "fld_child_name_5");
    addField(fld_relation_5, "fld_relation_5");
    addField(fld_child_bdate_5, "fld_child_bdate_5");
    addField(fld_child_SIN_5, "fld_child_SIN_5");
}

TaxData_NU_Tax::~TaxData_NU_Tax() = default;

int TaxData_NU_Tax::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_NU_Tax_tab1(1, this, parent));
    pages.push_back(new TaxForm_NU_Tax_tab2(2, this, parent));
    pages.push_back(new TaxForm_NU_Tax_tab3(3, this, parent));
    return 1;
}

std::vector<int> TaxData_NU_Tax::infirmSelections() const
{
    return {fld_5820_dep1.getDepIndex(), fld_5820_dep2.getDepIndex(), fld_5820_dep3.getDepIndex()};
}

std::vector<int> TaxData_NU_Tax::caregiverSelections() const
{
    return {fld_5840_dep1.getDepIndex(), fld_5840_dep2.getDepIndex(), fld_5840_dep3.getDepIndex()};
}

int TaxData_NU_Tax::CalculateCreditAmounts()
{
    const provtax::TerritorialCreditAmounts amounts{kBasicPersonalAmount, 14305.0, 5914.0, 26111.0, 5914.0,
                                                    kDisabilityAmount,    5914.0,  3464.0};
    provtax::territorialCreditStep(*this, fld_5808, fld_spouse_baseamt, amounts, kAgeAmount, kAgeThreshold, kAgeRate);

    // Young children: each child under 6 at the end of the year, unless the number is typed.
    if (!fld_YoungChild_Num_overwrite.isChecked()) {
        const DependantInfoStruct* deps = GetDepInfo();
        fld_YoungChild_Num.value = deps ? deps->GetDepChildrenNumberBetweenAges_Infirm(0, 5, false) : 0;
    }
    double youngChildren = 0.0;
    if (isResident())
        youngChildren = kYoungChildAmount * fld_YoungChild_Num;
    else
        fld_YoungChild_Num.value = 0.0;
    fld_YoungChild_Amt = youngChildren * provtax::dayCountsOf(*this).basicFactor();
    fld_after_58230 = fld_base_amount + fld_age_amount + fld_spouse_amount + fld_dep_amount + fld_infirmdep_amount
                      + fld_YoungChild_Amt;
    return 0;
}

int TaxData_NU_Tax::CalculateTaxAfterCredits()
{
    provtax::medicalExpenseLines(fld_F23600, kMedicalFloorCap, fld_3PcntF23600, fld_after_5868, fld_medexpense,
                                 fld_before_5872, fld_5872, fld_5876);
    if (!isResident())
        fld_pension_inc.value = 0.0;
    fld_5860 = fld_ws_58600.Calculate(div(daysForBasicAmount, daysInTaxYear, 0.0));
    floorAtZero(fld_5860);
    fld_after_58230 = fld_base_amount + fld_age_amount + fld_spouse_amount + fld_dep_amount + fld_infirmdep_amount
                      + fld_YoungChild_Amt;
    fld_after_58305 = fld_cpp_emp + fld_cpp_emp_rc269 + fld_cpp_self + fld_ei + fld_5829;
    fld_b4_58360 = fld_after_58230 + fld_after_58305;
    fld_b4_58360_1.value = fld_b4_58360;
    provtax::creditTotalsAfterBasic(*this, fld_5876);
    fld_nonref_rate.value = kRate;
    provtax::creditsAtRates(*this, kRate, kHighRate);
    fld_taxableinc_tax.value = fld_tax_inc_tax;
    fld_6151_after = fld_taxableinc_tax + fld_6151;
    fld_6150_1.value = fld_6150;
    CalculateDividendCredit();
    fld_6154 = fld_line427_S1 * 0.45;
    fld_after_6154 = fld_6150_1 + fld_6152 + fld_6154;
    fld_before_AMT = fld_6151_after - fld_after_6154;
    floorAtZero(fld_before_AMT);
    fld_minimum_tax = fld_line117_691 * 0.45;
    fld_minimum_tax_after = fld_before_AMT + fld_minimum_tax;
    return 0;
}

int TaxData_NU_Tax::CalculateDividendCredit()
{
    fld_ws_6152.SetParameter(0.0261, 0.0551);
    fld_ws_6152.Calculate();
    fld_6152.value = isResident() ? fld_ws_6152.getResult() : 0.0;
    return 0;
}

int TaxData_NU_Tax::CalculateTerritorialTax()
{
    provtax::multiJurisdictionLines({fld_t2203_nu_percent, fld_t2203_nu_49, fld_t2203_line58335836,
                                     fld_t2203_line58335836_credit, fld_t2203_DivCredit, fld_t2203_after_DivCredit,
                                     fld_t2203_not_nu_percent, fld_t2203_line_tmp28, fld_t2203_line_tmp29},
                                    fld_minimum_tax_after, isResident(), fld_pension_inc + fld_YoungChild_Amt,
                                    kRate, fld_6152);
    if (!isResident())
        fld_foreign_credit.value = 0.0;
    fld_b4_6229 = fld_t2203_line_tmp29 - fld_foreign_credit;
    floorAtZero(fld_b4_6229);
    if (!isResident())
        fld_claim_6229 = false;
    fld_6229.value = isResident() && fld_claim_6229.isChecked() ? kFirefighterCredit : 0.0;
    fld_NU_tax = fld_b4_6229 - fld_6229;
    floorAtZero(fld_NU_tax);
    return 0;
}

int TaxData_NU_Tax::Validate(unsigned char, std::list<CString>& messages)
{
    return provtax::checkInfirmAndCaregiverSelections(messages, GetDepInfo(), infirmSelections(),
                                                      caregiverSelections());
}

void TaxData_NU_Tax::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    NETFILE_DOLLAR_FIELD_Func(56770, fld_infirmdep_amount, param);
    NETFILE_NUMERIC_VALUE_Func(63710, fld_YoungChild_Num, param);
    NETFILE_DOLLAR_FIELD_Func(56790, fld_caregiver, param);
    NETFILE_DOLLAR_FIELD_Func(56810, fld_disability, param);
    NETFILE_DOLLAR_FIELD_Func(56830, fld_disability_transfer, param);
    NETFILE_DOLLAR_FIELD_Func(57970, fld_5860, param);
    NETFILE_DOLLAR_FIELD_Func(56850, fld_spouse_transfer, param);
    NETFILE_DOLLAR_FIELD_Func(58010, fld_5872, param);
    NETFILE_DOLLAR_FIELD_Func(57990, fld_6150, param);
    NETFILE_DOLLARCENT_VALUE_Func(61510, fld_6151, param);
    NETFILE_DOLLARCENT_VALUE_Func(61520, fld_6152, param);
    NETFILE_DOLLARCENT_VALUE_Func(61540, fld_6154, param);
    NETFILE_DOLLAR_FIELD_Func(62290, fld_6229, param);
}
