#include "TaxData_YT_Tax.h"
#include "AmountRules.h"
#include "FormkitFunctions.h"
#include "NetfileWriters.h"
#include "ProvincialCreditLines.h"
#include "ProvincialFormInputs.h"
#include "ProvincialTaxHelpers.h"
#include "TaxForm_YT_Tax_tab1.h"
#include "TaxForm_YT_Tax_tab2.h"
#include "TaxForm_YT_Tax_tab3.h"
#include <algorithm>

using amountrules::floorAtZero;

TaxData_YT_Tax::TaxData_YT_Tax() : CProvinceTaxData_Form(FORM_YT_Tax)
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
    addField(fld_spouse_amount, "fld_spouse_amount");
    addField(fld_dep_amount, "fld_dep_amount");
    addField(fld_5814, "fld_5814");
    addField(fld_5818, "fld_5818");
    addField(fld_5825, "fld_5825");
    addField(fld_after_58189, "fld_after_58189");
    addField(fld_cpp_emp, "fld_cpp_emp");
    addField(fld_cpp_emp_rc269, "fld_cpp_emp_rc269");
    addField(fld_cpp_self, "fld_cpp_self");
    addField(fld_ei, "fld_ei");
    addField(fld_5829, "fld_5829");
    addField(fld_CanEmp_Amt, "fld_CanEmp_Amt");
    addField(fld_58326, "fld_58326");
    addField(fld_Adoption_Exp, "fld_Adoption_Exp");
    addField(fld_after_58330, "fld_after_58330");
    addField(fld_pension_inc, "fld_pension_inc");
    addField(fld_disability, "fld_disability");
    addField(fld_5848_overwrite, "fld_5848_overwrite");
    addField(fld_5848, "fld_5848");
    addField(fld_after_58480, "fld_after_58480");
    addField(fld_b4_studentloan, "fld_b4_studentloan");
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
    addField(fld_5884, "fld_5884");
    addField(fld_345FromS9, "fld_345FromS9");
    addField(fld_345S9_credit, "fld_345S9_credit");
    addField(fld_347FromS9, "fld_347FromS9");
    addField(fld_347S9_credit, "fld_347S9_credit");
    addField(fld_5896, "fld_5896");
    addField(fld_6150, "fld_6150");
    addField(fld_taxable_income_tax_1, "fld_taxable_income_tax_1");
    addField(fld_6151, "fld_6151");
    addField(fld_after_6151, "fld_after_6151");
    addField(fld_6150_1, "fld_6150_1");
    addField(fld_6152, "fld_6152");
    addField(fld_fromline427, "fld_fromline427");
    addField(fld_6154, "fld_6154");
    addField(fld_after_6154, "fld_after_6154");
    addField(fld_before_AMT, "fld_before_AMT");
    addField(fld_fromline117T691, "fld_fromline117T691");
    addField(fld_minimum_tax, "fld_minimum_tax");
    addField(fld_after_AMT, "fld_after_AMT");
    addField(fld_t2203_yt_percent, "fld_t2203_yt_percent");
    addField(fld_t2203_yt_53, "fld_t2203_yt_53");
    addField(fld_t2203_line58335836, "fld_t2203_line58335836");
    addField(fld_t2203_line58335836_credit, "fld_t2203_line58335836_credit");
    addField(fld_t2203_not_yt_percent, "fld_t2203_not_yt_percent");
    addField(fld_t2203_line_tmp28, "fld_t2203_line_tmp28");
    addField(fld_t2203_line_tmp29, "fld_t2203_line_tmp29");
    addField(fld_after_AMT_1, "fld_after_AMT_1");
    addField(fld_foreign_taxcredit, "fld_foreign_taxcredit");
    addField(fld_after_T2036, "fld_after_T2036");
    addField(fld_63810, "fld_63810");
    addField(fld_after_63810, "fld_after_63810");
    addField(fld_TotalBITC, "fld_TotalBITC");
    addField(fld_Amt62, "fld_Amt62");
    addField(fld_AmtBITC, "fld_AmtBITC");
    addField(fld_TotalBITC_1, "fld_TotalBITC_1");
    addField(fld_AmtBITC_1, "fld_AmtBITC_1");
    addField(fld_UnusedBITC, "fld_UnusedBITC");
    addField(fld_63811, "fld_63811");
    addField(fld_63812, "fld_63812");
    addField(fld_63813, "fld_63813");
    addField(fld_b4_63860, "fld_b4_63860");
    addField(fld_63860, "fld_63860");
    addField(fld_after_63860, "fld_after_63860");
    addField(fld_63850, "fld_63850");
    addField(fld_polcredit_cal, "fld_polcredit_cal");
    addField(fld_YT_tax, "fld_YT_tax");
    addWorksheet(fld_5816_dep, "fld_5816_dep");
    addWorksheet(fld_ws58330, "fld_ws58330");
    addWorksheet(fld_5844, "fld_5844");
    addWorksheet(fld_5848_dep1, "fld_5848_dep1");
    addWorksheet(fld_5848_dep2, "fld_5848_dep2");
    addWorksheet(fld_5848_dep3, "fld_5848_dep3");
    addWorksheet(fld_ws_58600, "fld_ws_58600");
    addWorksheet(fld_5872_dep1, "fld_5872_dep1");
    addWorksheet(fld_5872_dep2, "fld_5872_dep2");
    addWorksheet(fld_5872_dep3, "fld_5872_dep3");
    addWorksheet(fld_ws_6152, "fld_ws_6152");
}

TaxData_YT_Tax::~TaxData_YT_Tax() = default;

int TaxData_YT_Tax::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_YT_Tax_tab1(1, this, parent));
    pages.push_back(new TaxForm_YT_Tax_tab2(2, this, parent));
    pages.push_back(new TaxForm_YT_Tax_tab3(3, this, parent));
    return 1;
}

int TaxData_YT_Tax::Validate(unsigned char, std::list<CString>&) { return 0; }

int TaxData_YT_Tax::CalculateTaxOnIncome()
{
    provtax::taxOnTaxableIncome(*this);
    if (!hasMaritalChange && !hasSpouse) {
        fld_bclaimspouseamount = false;
        fld_spouse_amount.value = 0.0;
    } else if (!fld_bclaimspouseamount.isChecked()) {
        fld_spouse_amount.value = 0.0;
    }
    return 0;
}

int TaxData_YT_Tax::CalculateTaxAfterCredits()
{
    provtax::medicalExpenseLines(fld_F23600, kMedicalFloorCap, fld_3PcntF23600, fld_after_5868, fld_medexpense,
                                 fld_before_5872, fld_5872, fld_5876);
    if (!isResident()) {
        for (CFloatField* f : {&fld_5825, &fld_CanEmp_Amt, &fld_58326, &fld_Adoption_Exp, &fld_pension_inc})
            f->value = 0.0;
    }
    fld_after_58189 = fld_base_amount + fld_age_amount + fld_spouse_amount + fld_5814 + fld_dep_amount + fld_5818
                      + fld_5825;
    fld_after_58330 = fld_cpp_emp + fld_cpp_emp_rc269 + fld_cpp_self + fld_ei + fld_5829 + fld_CanEmp_Amt + fld_58326
                      + fld_Adoption_Exp;
    fld_after_58480 = fld_after_58189 + fld_after_58330 + fld_pension_inc + fld_disability + fld_5848;
    fld_b4_studentloan.value = fld_after_58480;
    fld_5860 = fld_ws_58600.Calculate(div(daysForBasicAmount, daysInTaxYear, 0.0));
    floorAtZero(fld_5860);
    fld_b4_med = fld_b4_studentloan + fld_studentloan + fld_tuition + fld_5860 + fld_spouse_transfer;
    fld_5880 = fld_b4_med + fld_5876;
    provtax::creditsAtRates(*this, kRate, kHighRate);
    fld_taxable_income_tax_1.value = fld_tax_inc_tax;
    fld_after_6151 = fld_taxable_income_tax_1 + fld_6151;
    fld_6150_1.value = fld_6150;
    CalculateDividendCredit();
    fld_6154 = fld_fromline427 * 0.4414;
    fld_after_6154 = fld_6150_1 + fld_6152 + fld_6154;
    fld_before_AMT = fld_after_6151 - fld_after_6154;
    floorAtZero(fld_before_AMT);
    fld_minimum_tax = fld_fromline117T691 * 0.439;
    fld_after_AMT = fld_before_AMT + fld_minimum_tax;
    return 0;
}

int TaxData_YT_Tax::CalculateDividendCredit()
{
    fld_ws_6152.SetParameter(0.0067, 0.1202);
    fld_ws_6152.Calculate();
    fld_6152.value = isResident() ? fld_ws_6152.getResult() : 0.0;
    return 0;
}

int TaxData_YT_Tax::CalculateTerritorialTax()
{
    fld_after_AMT_1.value = fld_after_AMT;
    fld_t2203_yt_53 = fld_after_AMT * fld_t2203_yt_percent / 100.0;
    if (isResident()) {
        fld_t2203_line58335836 = fld_5825 + fld_CanEmp_Amt + fld_58326 + fld_Adoption_Exp;
        fld_t2203_line58335836_credit = fld_t2203_line58335836 * kRate;
        fld_t2203_not_yt_percent = 100.0 - fld_t2203_yt_percent;
        fld_t2203_line_tmp28 = fld_t2203_line58335836_credit * fld_t2203_not_yt_percent / 100.0;
    } else {
        for (CFloatField* f : {&fld_t2203_line58335836, &fld_t2203_line58335836_credit, &fld_t2203_line_tmp28,
                               &fld_foreign_taxcredit})
            f->value = 0.0;
        fld_t2203_not_yt_percent.value = 0.0;
    }
    fld_t2203_line_tmp29 = fld_t2203_yt_53 - fld_t2203_line_tmp28;
    floorAtZero(fld_t2203_line_tmp29);
    fld_after_T2036 = fld_t2203_line_tmp29 - fld_foreign_taxcredit;
    floorAtZero(fld_after_T2036);

    // The business investment tax credit: at most 25000 a year, the rest carried back.
    if (m_age <= 18 || !isResident()) {
        fld_63810.value = 0.0;
        fld_after_63810.value = 0.0;
    }
    fld_TotalBITC = fld_63810 + fld_after_63810;
    fld_Amt62.value = fld_after_T2036;
    fld_AmtBITC = std::min({fld_after_T2036.value, fld_TotalBITC.value, 25000.0});
    fld_TotalBITC_1.value = fld_TotalBITC;
    fld_AmtBITC_1.value = fld_AmtBITC;
    fld_UnusedBITC = fld_TotalBITC_1 - fld_AmtBITC_1;
    floorAtZero(fld_UnusedBITC);
    amountrules::capAt(fld_63811, fld_UnusedBITC);
    amountrules::capAt(fld_63812, fld_UnusedBITC - fld_63811);
    amountrules::capAt(fld_63813, fld_UnusedBITC - fld_63811 - fld_63812);
    fld_b4_63860 = fld_after_T2036 - fld_AmtBITC;
    floorAtZero(fld_b4_63860);
    return 0;
}

int TaxData_YT_Tax::CalculateFinalTax()
{
    fld_after_63860 = fld_b4_63860 - fld_63860;
    floorAtZero(fld_after_63860);
    CalculatePoliticalCredit();
    fld_YT_tax = fld_after_63860 - fld_polcredit_cal;
    floorAtZero(fld_YT_tax);
    return 0;
}

int TaxData_YT_Tax::CalculatePoliticalCredit()
{
    // 75 % of the first 400, half of the next 350, a third of the next 525; at most 650.
    const double c = fld_63850;
    if (c <= 400.0)
        fld_polcredit_cal = 0.75 * c;
    else if (c <= 750.0)
        fld_polcredit_cal = 300.0 + 0.5 * (c - 400.0);
    else if (c <= 1275.0)
        fld_polcredit_cal = 475.0 + 0.3333 * (c - 750.0);
    else
        fld_polcredit_cal.value = 650.0;
    return 0;
}

void TaxData_YT_Tax::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    NETFILE_DOLLAR_FIELD_Func(58189, fld_5825, param);
    NETFILE_DOLLAR_FIELD_Func(58310, fld_CanEmp_Amt, param);
    NETFILE_DOLLAR_FIELD_Func(58326, fld_58326, param);
    NETFILE_DOLLAR_FIELD_Func(58330, fld_Adoption_Exp, param);
    NETFILE_DOLLAR_FIELD_Func(59430, fld_disability, param);
    NETFILE_DOLLAR_FIELD_Func(59440, fld_5848, param);
    NETFILE_DOLLAR_FIELD_Func(59450, fld_5860, param);
    NETFILE_DOLLAR_FIELD_Func(59460, fld_spouse_transfer, param);
    NETFILE_DOLLAR_FIELD_Func(59470, fld_5872, param);
    NETFILE_DOLLAR_FIELD_Func(56950, fld_6150, param);
    NETFILE_DOLLARCENT_VALUE_Func(61510, fld_6151, param);
    NETFILE_DOLLARCENT_VALUE_Func(61520, fld_6152, param);
    NETFILE_DOLLARCENT_VALUE_Func(61540, fld_6154, param);
    NETFILE_DOLLARCENT_VALUE_Func(63810, fld_63810, param);
    NETFILE_DOLLARCENT_VALUE_Func(63811, fld_63811, param);
    NETFILE_DOLLARCENT_VALUE_Func(63812, fld_63812, param);
    NETFILE_DOLLARCENT_VALUE_Func(63813, fld_63813, param);
    NETFILE_DOLLARCENT_VALUE_Func(63860, fld_63860, param);
    NETFILE_DOLLAR_FIELD_Func(63850, fld_63850, param);
}
