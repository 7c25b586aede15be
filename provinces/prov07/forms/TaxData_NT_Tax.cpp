#include "TaxData_NT_Tax.h"
#include "AmountRules.h"
#include "DependantInfoStruct.h"
#include "FormkitFunctions.h"
#include "NetfileWriters.h"
#include "ProvincialCreditLines.h"
#include "ProvincialFormInputs.h"
#include "ProvincialTaxHelpers.h"
#include "TaxForm_NT_Tax_tab1.h"
#include "TaxForm_NT_Tax_tab2.h"
#include "TaxForm_NT_Tax_tab3.h"
#include <algorithm>

using amountrules::floorAtZero;

TaxData_NT_Tax::TaxData_NT_Tax() : CProvinceTaxData_Form(FORM_NT_Tax)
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
    addWorksheet(fld_5808, "fld_5808");
    addField(fld_bclaimspouseamount, "fld_bclaimspouseamount");
    addField(fld_Spouse236FromT1, "fld_Spouse236FromT1");
    addField(fld_spouse_amount, "fld_spouse_amount");
    addField(fld_dep_base_amt, "fld_dep_base_amt");
    addField(fld_Dep236FromT1, "fld_Dep236FromT1");
    addField(fld_dep_amount, "fld_dep_amount");
    addField(fld_infirmdep_amount, "fld_infirmdep_amount");
    addField(fld_after_58160, "fld_after_58160");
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
    addField(fld_58769, "fld_58769");
    addField(fld_5880, "fld_5880");
    addField(fld_nonref_rate, "fld_nonref_rate");
    addField(fld_5884, "fld_5884");
    addField(fld_345FromS9, "fld_345FromS9");
    addField(fld_345S9_credit, "fld_345S9_credit");
    addField(fld_347FromS9, "fld_347FromS9");
    addField(fld_347S9_credit, "fld_347S9_credit");
    addField(fld_5896, "fld_5896");
    addField(fld_6150, "fld_6150");
    addField(fld_tax_inc_tax_1, "fld_tax_inc_tax_1");
    addField(fld_61510, "fld_61510");
    addField(fld_after_6151, "fld_after_6151");
    addField(fld_61500_1, "fld_61500_1");
    addField(fld_6152, "fld_6152");
    provtax::addCreditWorksheets(*this);
    addField(fld_427FromS1, "fld_427FromS1");
    addField(fld_6154, "fld_6154");
    addField(fld_after_6154, "fld_after_6154");
    addField(fld_before_AMT, "fld_before_AMT");
    addField(fld_fromT691, "fld_fromT691");
    addField(fld_minimum_tax, "fld_minimum_tax");
    addField(fld_before_T2036, "fld_before_T2036");
    addField(fld_t2203_nt_percent, "fld_t2203_nt_percent");
    addField(fld_t2203_nt_48, "fld_t2203_nt_48");
    addField(fld_t2203_line58335836, "fld_t2203_line58335836");
    addField(fld_t2203_line58335836_credit, "fld_t2203_line58335836_credit");
    addField(fld_t2203_DivCredit, "fld_t2203_DivCredit");
    addField(fld_t2203_after_DivCredit, "fld_t2203_after_DivCredit");
    addField(fld_t2203_not_nt_percent, "fld_t2203_not_nt_percent");
    addField(fld_t2203_line_tmp28, "fld_t2203_line_tmp28");
    addField(fld_t2203_line_tmp29, "fld_t2203_line_tmp29");
    addField(fld_foreign_taxcredit, "fld_foreign_taxcredit");
    addField(fld_foreign_taxcredit_after, "fld_foreign_taxcredit_after");
    addField(fld_6255, "fld_6255");
    addField(fld_polcredit, "fld_polcredit");
    addField(fld_NT_tax, "fld_NT_tax");
}

TaxData_NT_Tax::~TaxData_NT_Tax() = default;

int TaxData_NT_Tax::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_NT_Tax_tab1(1, this, parent));
    pages.push_back(new TaxForm_NT_Tax_tab2(2, this, parent));
    pages.push_back(new TaxForm_NT_Tax_tab3(3, this, parent));
    return 1;
}

std::vector<int> TaxData_NT_Tax::infirmSelections() const
{
    return {fld_5820_dep1.getDepIndex(), fld_5820_dep2.getDepIndex(), fld_5820_dep3.getDepIndex()};
}

std::vector<int> TaxData_NT_Tax::caregiverSelections() const
{
    return {fld_5840_dep1.getDepIndex(), fld_5840_dep2.getDepIndex(), fld_5840_dep3.getDepIndex()};
}

int TaxData_NT_Tax::CalculateCreditAmounts()
{
    const provtax::TerritorialCreditAmounts amounts{kBasicPersonalAmount, 14305.0, 5914.0, 26111.0, 5914.0,
                                                    kDisabilityAmount,    5914.0,  3464.0};
    provtax::territorialCreditStep(*this, fld_5808, m_spouseBaseAmount, amounts, kAgeAmount, kAgeThreshold, kAgeRate);
    fld_after_58160 = fld_base_amount + fld_age_amount + fld_spouse_amount + fld_dep_amount + fld_infirmdep_amount;
    return 0;
}

int TaxData_NT_Tax::CalculateTaxAfterCredits()
{
    provtax::medicalExpenseLines(fld_F23600, kMedicalFloorCap, fld_3PcntF23600, fld_after_5868, fld_medexpense,
                                 fld_before_5872, fld_5872, fld_58769);
    if (!isResident())
        fld_pension_inc.value = 0.0;
    fld_5860 = fld_ws_58600.Calculate(div(daysForBasicAmount, daysInTaxYear, 0.0));
    floorAtZero(fld_5860);
    fld_after_58305 = fld_cpp_emp + fld_cpp_emp_rc269 + fld_cpp_self + fld_ei + fld_5829;
    fld_b4_58360 = fld_after_58160 + fld_after_58305;
    fld_b4_58360_1.value = fld_b4_58360;
    provtax::creditTotalsAfterBasic(*this, fld_58769);
    fld_nonref_rate.value = kRate;
    provtax::creditsAtRates(*this, kRate, kHighRate);
    fld_tax_inc_tax_1.value = fld_tax_inc_tax;
    fld_after_6151 = fld_tax_inc_tax + fld_61510;
    fld_61500_1.value = fld_6150;
    CalculateDividendCredit();
    fld_6154 = fld_427FromS1 * 0.45;
    fld_after_6154 = fld_61500_1 + fld_6152 + fld_6154;
    fld_before_AMT = fld_after_6151 - fld_after_6154;
    floorAtZero(fld_before_AMT);
    fld_minimum_tax = fld_fromT691 * 0.45;
    fld_before_T2036 = fld_before_AMT + fld_minimum_tax;
    return 0;
}

int TaxData_NT_Tax::CalculateDividendCredit()
{
    fld_ws_6152.SetParameter(0.06, 0.115);
    fld_ws_6152.Calculate();
    fld_6152.value = isResident() ? fld_ws_6152.getResult() : 0.0;
    return 0;
}

int TaxData_NT_Tax::CalculateTerritorialTax()
{
    provtax::multiJurisdictionLines({fld_t2203_nt_percent, fld_t2203_nt_48, fld_t2203_line58335836,
                                     fld_t2203_line58335836_credit, fld_t2203_DivCredit, fld_t2203_after_DivCredit,
                                     fld_t2203_not_nt_percent, fld_t2203_line_tmp28, fld_t2203_line_tmp29},
                                    fld_before_T2036, isResident(), fld_pension_inc, kRate, fld_6152);
    if (!isResident())
        fld_foreign_taxcredit.value = 0.0;
    fld_foreign_taxcredit_after = fld_t2203_line_tmp29 - fld_foreign_taxcredit;
    floorAtZero(fld_foreign_taxcredit_after);
    CalculatePoliticalCredit();
    fld_NT_tax = fld_foreign_taxcredit_after - fld_polcredit;
    floorAtZero(fld_NT_tax);
    return 0;
}

int TaxData_NT_Tax::CalculatePoliticalCredit()
{
    // All of the first 100, half of the next 800; at most 500.
    static const std::vector<provtax::PoliticalTier> kTiers = {{0.0, 1.0, 0.0}, {100.0, 0.5, 100.0}};
    fld_polcredit = provtax::politicalCredit(std::max(0.0, fld_6255.value), kTiers, 900.0, 500.0).credit;
    return 0;
}

int TaxData_NT_Tax::Validate(unsigned char, std::list<CString>& messages)
{
    return provtax::checkInfirmAndCaregiverSelections(messages, GetDepInfo(), infirmSelections(),
                                                      caregiverSelections());
}

void TaxData_NT_Tax::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    NETFILE_DOLLAR_FIELD_Func(56760, fld_infirmdep_amount, param);
    NETFILE_DOLLAR_FIELD_Func(56780, fld_caregiver, param);
    NETFILE_DOLLAR_FIELD_Func(56800, fld_disability, param);
    NETFILE_DOLLAR_FIELD_Func(56820, fld_disability_transfer, param);
    NETFILE_DOLLAR_FIELD_Func(57960, fld_5860, param);
    NETFILE_DOLLAR_FIELD_Func(56840, fld_spouse_transfer, param);
    NETFILE_DOLLAR_FIELD_Func(58000, fld_5872, param);
    NETFILE_DOLLAR_FIELD_Func(57980, fld_6150, param);
    NETFILE_DOLLARCENT_VALUE_Func(61510, fld_61510, param);
    NETFILE_DOLLARCENT_VALUE_Func(61520, fld_6152, param);
    NETFILE_DOLLARCENT_VALUE_Func(61540, fld_6154, param);
    NETFILE_DOLLAR_FIELD_Func(62550, fld_6255, param);
}
