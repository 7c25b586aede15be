#include "TaxData_MB_Tax.h"
#include "AmountRules.h"
#include "DependantInfoStruct.h"
#include "FormkitFunctions.h"
#include "NetfileWriters.h"
#include "ProvincialCreditLines.h"
#include "ProvincialTaxHelpers.h"
#include "TaxForm_MB_Tax_tab1.h"
#include "TaxForm_MB_Tax_tab2.h"
#include "TaxForm_MB_Tax_tab3.h"
#include <algorithm>

using amountrules::capAt;
using amountrules::exceeds;
using amountrules::floorAtZero;
using amountrules::isZero;

TaxData_MB_Tax::TaxData_MB_Tax()
    : CProvinceTaxData_Form(FORM_MB_Tax)
    , fld_t1_260(0.0, 0)
    , fld_t1_260_1(0.0, 0)
    , fld_basic_inc(0.0, 0)
    , fld_margin_inc(0.0, 0)
    , fld_rate(0.0, 0)
    , fld_margin_tax(0.0, 0)
    , fld_base_tax(0.0, 0)
    , fld_tax_inc_tax(0.0, 0)
    , fld_bclaimspouseamount(0, 0)
    , fld_base_amount(false, 0.0, 58040, true, FIELD_ATTR_NONE, 1, 65536)
    , fld_age_amount(true, 0.0, 58080, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_spouse_base_amt(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Spouse236FromT1(0.0, 0)
    , fld_spouse_amount(false, 0.0, 58120, true, FIELD_ATTR_NONE, 1, 65536)
    , fld_dep_base_amt(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Dep236FromT1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_dep_amount(true, 0.0, 58160, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_infirmdep_amount(true, 0.0, 58200, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_after_58200(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_cpp_emp(true, 0.0, 58240, false, FIELD_ATTR_NONE, 3, 65536)
    , fld_cpp_emp_rc269(0.0, 0)
    , fld_cpp_self(true, 0.0, 58280, false, FIELD_ATTR_NONE, 3, 65536)
    , fld_ei(true, 0.0, 58300, false, FIELD_ATTR_NONE, 3, 65536)
    , fld_5829(true, 0.0, 58305, false, FIELD_ATTR_NONE, 3, 65536)
    , fld_5830(true, 0.0, 58315, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_5845(true, 0.0, 58316, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_5839(true, 0.0, 58325, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_5841(true, 0.0, 58326, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_adoption(true, 0.0, 58330, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_after_58330(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_b4_58360(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_b4_58360_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_pension_inc(true, 0.0, 58360, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_caregiver(true, 0.0, 58400, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_b4_58440(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_disability(true, 0.0, 58440, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_disability_transfer(true, 0.0, 58480, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_after_58480(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_studentloan(true, 0.0, 58520, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_tuition(true, 0.0, 58560, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_5860(true, 0.0, 58600, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_spouse_transfer(true, 0.0, 58640, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_6147(true, 0.0, 61470, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_b4_med(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_medexpense(true, 0.0, 58689, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_ws_5868(0.0, 0)
    , fld_ws_5868_1(0.0, 0)
    , fld_ws_5868_2(0.0, 0)
    , fld_ws_5868_3(0.0, 0)
    , fld_ws_5868_4(0.0, 0)
    , fld_F23600(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_3PcntF23600(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_after_5868(0.0, 0)
    , fld_before_5872(0.0, 0)
    , fld_5872(true, 0.0, 58729, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_5876(false, 0.0, 58769, true, FIELD_ATTR_NONE, 1, 65536)
    , fld_5880(false, 0.0, 58800, true, FIELD_ATTR_NONE, 1, 65536)
    , fld_nonref_rate(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_5884(false, 0.0, 58840, true, FIELD_ATTR_NONE, 1, 65536)
    , fld_345FromS9(0.0, 0)
    , fld_345S9_credit(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_347FromS9(0.0, 0)
    , fld_347S9_credit(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_5896(false, 0.0, 58969, true, FIELD_ATTR_NONE, 1, 65536)
    , fld_6150(false, 0.0, 61500, true, FIELD_ATTR_NONE, 1, 65536)
    , fld_tax_beforecal(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_6151(true, 0.0, 61510, false, FIELD_ATTR_NONE, 3, 65536)
    , fld_after_6151(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_nonref_credit_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_6152(true, 0.0, 61520, false, FIELD_ATTR_NONE, 3, 65536)
    , fld_Line427FromS1(0.0, 0)
    , fld_6154(false, 0.0, 61540, true, FIELD_ATTR_NONE, 3, 65536)
    , fld_after_6154(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_before_AMT(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_minimum_tax(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_fromT691(0.0, 0)
    , fld_after_t691(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_t2203_mb_percent(0.0, 0, false, 65536)
    , fld_t2203_mb_54(0.0, 0)
    , fld_t2203_line58335836(0.0, 0)
    , fld_t2203_line58335836_credit(0.0, 0)
    , fld_t2203_DivCredit(0.0, 0)
    , fld_t2203_after_DivCredit(0.0, 0)
    , fld_t2203_not_mb_percent(0.0, 0, false, 65536)
    , fld_t2203_line_tmp28(0.0, 0)
    , fld_t2203_line_tmp29(0.0, 0)
    , fld_before_6140(0.0, 0)
    , fld_61794(true, 0.0, 61794, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_polcredit(0.0, 0)
    , fld_before_6080(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_60800(true, 0.0, 60800, false, FIELD_ATTR_NONE, 3, 65536)
    , fld_b4_T2036(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_foreign_tax_credit(0.0, 0)
    , fld_b4_6083(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_60830(true, 0.0, 60830, false, FIELD_ATTR_NONE, 3, 65536)
    , fld_b4_6085(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_60850(true, 0.0, 60850, false, FIELD_ATTR_NONE, 3, 65536)
    , fld_b4_60860(0.0, 0)
    , fld_60860(true, 0.0, 60860, false, FIELD_ATTR_NONE, 3, 65536)
    , fld_b4_6092(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_60920(true, 0.0, 60920, false, FIELD_ATTR_NONE, 3, 65536)
    , fld_mb_tax(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_5872_dep1(kMedicalFloorCap, kMedicalFloorRate, 0)
    , fld_5872_dep2(kMedicalFloorCap, kMedicalFloorRate, 0)
    , fld_5872_dep3(kMedicalFloorCap, kMedicalFloorRate, 0)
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
    addField(fld_spouse_base_amt, "fld_spouse_base_amt");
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
    addField(fld_5830, "fld_5830");
    addField(fld_5845, "fld_5845");
    addField(fld_5839, "fld_5839");
    addField(fld_5841, "fld_5841");
    addField(fld_adoption, "fld_adoption");
    addField(fld_after_58330, "fld_after_58330");
    addField(fld_b4_58360, "fld_b4_58360");
    addField(fld_b4_58360_1, "fld_b4_58360_1");
    addField(fld_pension_inc, "fld_pension_inc");
    addField(fld_caregiver, "fld_caregiver");
    addField(fld_b4_58440, "fld_b4_58440");
    addField(fld_disability, "fld_disability");
    addField(fld_disability_transfer, "fld_disability_transfer");
    addField(fld_after_58480, "fld_after_58480");
    addField(fld_studentloan, "fld_studentloan");
    addField(fld_tuition, "fld_tuition");
    addField(fld_5860, "fld_5860");
    addField(fld_spouse_transfer, "fld_spouse_transfer");
    addField(fld_6147, "fld_6147");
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
    addField(fld_tax_beforecal, "fld_tax_beforecal");
    addField(fld_6151, "fld_6151");
    addField(fld_after_6151, "fld_after_6151");
    addField(fld_nonref_credit_1, "fld_nonref_credit_1");
    addField(fld_6152, "fld_6152");
    addField(fld_Line427FromS1, "fld_Line427FromS1");
    addField(fld_6154, "fld_6154");
    addField(fld_after_6154, "fld_after_6154");
    addField(fld_before_AMT, "fld_before_AMT");
    addField(fld_minimum_tax, "fld_minimum_tax");
    addField(fld_fromT691, "fld_fromT691");
    addField(fld_after_t691, "fld_after_t691");
    addField(fld_t2203_mb_percent, "fld_t2203_mb_percent");
    addField(fld_t2203_mb_54, "fld_t2203_mb_54");
    addField(fld_t2203_line58335836, "fld_t2203_line58335836");
    addField(fld_t2203_line58335836_credit, "fld_t2203_line58335836_credit");
    addField(fld_t2203_DivCredit, "fld_t2203_DivCredit");
    addField(fld_t2203_after_DivCredit, "fld_t2203_after_DivCredit");
    addField(fld_t2203_not_mb_percent, "fld_t2203_not_mb_percent");
    addField(fld_t2203_line_tmp28, "fld_t2203_line_tmp28");
    addField(fld_t2203_line_tmp29, "fld_t2203_line_tmp29");
    addField(fld_before_6140, "fld_before_6140");
    addField(fld_61794, "fld_61794");
    addField(fld_polcredit, "fld_polcredit");
    addField(fld_before_6080, "fld_before_6080");
    addField(fld_60800, "fld_60800");
    addField(fld_b4_T2036, "fld_b4_T2036");
    addField(fld_foreign_tax_credit, "fld_foreign_tax_credit");
    addField(fld_b4_6083, "fld_b4_6083");
    addField(fld_60830, "fld_60830");
    addField(fld_b4_6085, "fld_b4_6085");
    addField(fld_60850, "fld_60850");
    addField(fld_b4_60860, "fld_b4_60860");
    addField(fld_60860, "fld_60860");
    addField(fld_b4_6092, "fld_b4_6092");
    addField(fld_60920, "fld_60920");
    addField(fld_mb_tax, "fld_mb_tax");
    addWorksheet(fld_5808, "fld_5808");
    addWorksheet(fld_5816_dep, "fld_5816_dep");
    addWorksheet(fld_5820_dep1, "fld_5820_dep1");
    addWorksheet(fld_5820_dep2, "fld_5820_dep2");
    addWorksheet(fld_5820_dep3, "fld_5820_dep3");
    addWorksheet(fld_ws58330, "fld_ws58330");
    addWorksheet(fld_5840_dep1, "fld_5840_dep1");
    addWorksheet(fld_5840_dep2, "fld_5840_dep2");
    addWorksheet(fld_5840_dep3, "fld_5840_dep3");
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

TaxData_MB_Tax::~TaxData_MB_Tax() = default;

// The day-count ratios go through div: a return without days in the year prorates to 0.
double TaxData_MB_Tax::residenceFactor() const { return div(m_daysResident, m_daysInYear, 0.0); }
double TaxData_MB_Tax::bankruptcyFactor() const { return div(m_daysBankrupt, m_daysInYear, 0.0); }

int TaxData_MB_Tax::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_MB_Tax_tab1(1, this, parent));
    pages.push_back(new TaxForm_MB_Tax_tab2(2, this, parent));
    pages.push_back(new TaxForm_MB_Tax_tab3(3, this, parent));
    return 1;
}

// Part A and the credits to line 35 -----------------------------------------------------------

int TaxData_MB_Tax::CalculateLine5804ByWorkSheet()
{
    // The basic personal amount falls to 0 over the net incomes from 200000 to 400000.
    const double excess = m_netIncForCredit - kBasicReductionFrom;
    double amount = kBasicPersonalAmount;
    if (excess >= 0.0)
        amount = std::max(0.0, kBasicPersonalAmount - excess / kBasicReductionRange * kBasicPersonalAmount);
    fld_base_amount = amount * div(m_daysBasic, m_daysInYear, 0.0);
    return 0;
}

int TaxData_MB_Tax::CalculateLine5808ByWorkSheet()
{
    fld_5808.SetAgeParameter(kAgeAmount, kAgeThreshold, kAgeRate, m_daysResident, m_daysBankrupt, m_bAge65,
                             m_netIncForCredit);
    fld_5808.Calculate();
    fld_age_amount.value = fld_5808.getResult();
    return 0;
}

int TaxData_MB_Tax::CalculateLine5816ByWorkSheet()
{
    const double base = kSpouseAmount * residenceFactor();
    fld_5816_dep.SetDepInfo(GetDepInfo());
    fld_5816_dep.SetParameter(base, base);
    fld_5816_dep.Calculate();
    fld_dep_base_amt.value = fld_5816_dep.getBaseAmount();
    fld_Dep236FromT1.value = fld_5816_dep.getDepNetIncome();
    fld_dep_amount.value = fld_5816_dep.getResult() * bankruptcyFactor();
    return 0;
}

int TaxData_MB_Tax::CalculateLine5820ByWorkSheet()
{
    double total = 0.0;
    for (CWSInfirmDepAmtData* sheet : {&fld_5820_dep1, &fld_5820_dep2, &fld_5820_dep3}) {
        sheet->SetDepInfo(GetDepInfo());
        sheet->SetParameterAndF5816Info(kInfirmCeiling * residenceFactor(), kCaregiverMaximum * residenceFactor(),
                                        fld_5816_dep.getDepIndex(), fld_5816_dep.getResult());
        sheet->Calculate();
        total += sheet->getResult();
    }
    fld_infirmdep_amount.value = total * bankruptcyFactor();
    return 0;
}

int TaxData_MB_Tax::CalculateLine5840ByWorkSheet()
{
    double total = 0.0;
    for (CWSCaregiverAmtData* sheet : {&fld_5840_dep1, &fld_5840_dep2, &fld_5840_dep3}) {
        sheet->SetDepInfo(GetDepInfo());
        sheet->SetParameter(kCaregiverCeiling * residenceFactor(), kCaregiverMaximum * residenceFactor(),
                            fld_5816_dep.getDepIndex(), fld_5816_dep.getResult());
        sheet->Calculate();
        total += sheet->getResult();
    }
    fld_caregiver.value = total * bankruptcyFactor();
    return 0;
}

int TaxData_MB_Tax::CalculateAdoptionAmount()
{
    fld_adoption = fld_ws58330.CalcResult(kAdoptionMaximum);
    if (!isResidentInMB())
        fld_adoption.value = 0.0;
    return 0;
}

int TaxData_MB_Tax::CalculateLine5844ByWorkSheet()
{
    fld_disability = provtax::disabilityAmountForSelf(fld_5844, kDisabilityAmount, kDisabilitySupplement,
                                                      kDisabilityCareThreshold, m_bUnder18)
                     * bankruptcyFactor();
    return 0;
}

int TaxData_MB_Tax::CalculateLine5848ByWorkSheet()
{
    fld_disability_transfer = provtax::disabilityTransfers({&fld_5848_dep1, &fld_5848_dep2, &fld_5848_dep3},
                                                           GetDepInfo(), kDisabilityAmount * residenceFactor(),
                                                           kDisabilitySupplement * residenceFactor(),
                                                           kDisabilityCareThreshold * residenceFactor())
                              * bankruptcyFactor();
    return 0;
}

int TaxData_MB_Tax::CalculateBeforeS11()
{
    fld_t1_260_1.value = fld_t1_260;
    fld_margin_inc = fld_t1_260_1 - fld_basic_inc;
    fld_margin_tax = fld_margin_inc * fld_rate;
    fld_tax_inc_tax = fld_margin_tax + fld_base_tax;

    CalculateLine5804ByWorkSheet();
    CalculateLine5808ByWorkSheet();

    const double spouseBase = kSpouseAmount * residenceFactor();
    if (!m_bMaritalChange && !m_bHasSpouse) {
        fld_bclaimspouseamount = false;
        fld_spouse_base_amt.value = 0.0;
        fld_spouse_amount.value = 0.0;
    } else if (!fld_bclaimspouseamount.isChecked()) {
        fld_spouse_base_amt.value = 0.0;
        fld_spouse_amount.value = 0.0;
    } else {
        fld_spouse_base_amt = spouseBase;
        fld_spouse_amount = fld_spouse_base_amt - fld_Spouse236FromT1;
        // A negative spouse income gives no more than the base; a large one nothing.
        if (fld_spouse_amount > fld_spouse_base_amt)
            fld_spouse_amount.value = fld_spouse_base_amt;
        floorAtZero(fld_spouse_amount);
        fld_spouse_amount.value = std::min(fld_spouse_amount.value, spouseBase) * bankruptcyFactor();
    }

    CalculateLine5816ByWorkSheet();
    CalculateLine5820ByWorkSheet();
    fld_after_58200 = fld_base_amount + fld_age_amount + fld_spouse_amount + fld_dep_amount + fld_infirmdep_amount;
    CalculateLine5840ByWorkSheet();
    CalculateLine5844ByWorkSheet();
    CalculateLine5848ByWorkSheet();
    return 0;
}

// Lines 19 to 72 -------------------------------------------------------------------------------

int TaxData_MB_Tax::CalculateLine6152ByWorkSheet()
{
    fld_ws_6152.SetParameter(0.007835, 0.08);
    fld_ws_6152.Calculate();
    fld_6152.value = isResidentInMB() ? fld_ws_6152.getResult() : 0.0;
    return 0;
}

double TaxData_MB_Tax::politicalCredit(double c)
{
    // The rate of the third band is 0.3333 as the form prints it, not one third.
    if (c <= 400.0)
        return 0.75 * c;
    if (c <= 750.0)
        return 300.0 + 0.5 * (c - 400.0);
    if (c <= 2325.0)
        return 475.0 + 0.3333 * (c - 750.0);
    return 1000.0;
}

int TaxData_MB_Tax::CalculateBeforeForeignTaxCredit()
{
    CalculateAdoptionAmount();

    fld_3PcntF23600 = kMedicalFloorRate * fld_F23600;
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

    if (!isResidentInMB()) {
        for (CFloatField* f : {&fld_5830, &fld_5845, &fld_5839, &fld_5841, &fld_adoption, &fld_pension_inc})
            f->value = 0.0;
    }
    fld_5860 = fld_ws_58600.Calculate(div(m_daysBasic, m_daysInYear, 0.0));
    floorAtZero(fld_5860);

    fld_after_58330 = fld_cpp_emp + fld_cpp_emp_rc269 + fld_cpp_self + fld_ei + fld_5829 + fld_5830 + fld_5845
                      + fld_5839 + fld_5841 + fld_adoption;
    fld_b4_58360 = fld_after_58200 + fld_after_58330;
    fld_b4_58360_1.value = fld_b4_58360;
    fld_b4_58440 = fld_b4_58360_1 + fld_pension_inc + fld_caregiver;
    fld_after_58480 = fld_b4_58440 + fld_disability + fld_disability_transfer;
    fld_b4_med = fld_after_58480 + fld_studentloan + fld_tuition + fld_5860 + fld_spouse_transfer + fld_6147;
    fld_5880 = fld_b4_med + fld_5876;

    fld_nonref_rate.value = kRate;
    provtax::creditsAtRates(*this, kRate, kTopRate);

    fld_tax_beforecal.value = fld_tax_inc_tax;
    fld_after_6151 = fld_tax_beforecal + fld_6151;
    fld_nonref_credit_1.value = fld_6150;
    CalculateLine6152ByWorkSheet();
    fld_6154 = 0.5 * fld_Line427FromS1;
    fld_after_6154 = fld_nonref_credit_1 + fld_6152 + fld_6154;
    fld_before_AMT = fld_after_6151 - fld_after_6154;
    floorAtZero(fld_before_AMT);
    fld_minimum_tax = 0.5 * fld_fromT691;
    fld_after_t691 = fld_before_AMT + fld_minimum_tax;

    // The Manitoba share of a return with income in several jurisdictions.
    fld_t2203_mb_54 = fld_after_t691 * fld_t2203_mb_percent / 100.0;
    if (isResidentInMB()) {
        fld_t2203_line58335836 = fld_5830 + fld_5845 + fld_5839 + fld_5841 + fld_adoption + fld_pension_inc;
        fld_t2203_line58335836_credit = fld_t2203_line58335836 * kRate;
        fld_t2203_DivCredit.value = fld_6152;
        fld_t2203_after_DivCredit = fld_t2203_DivCredit + fld_t2203_line58335836_credit;
        fld_t2203_not_mb_percent = 100.0 - fld_t2203_mb_percent;
        fld_t2203_line_tmp28 = fld_t2203_after_DivCredit * fld_t2203_not_mb_percent / 100.0;
    } else {
        for (CFloatField* f : {&fld_t2203_line58335836, &fld_t2203_line58335836_credit, &fld_t2203_DivCredit,
                               &fld_t2203_after_DivCredit, &fld_t2203_line_tmp28})
            f->value = 0.0;
        fld_t2203_not_mb_percent.value = 0.0;
    }
    fld_t2203_line_tmp29 = fld_t2203_mb_54 - fld_t2203_line_tmp28;
    floorAtZero(fld_t2203_line_tmp29);
    fld_before_6140.value = fld_t2203_line_tmp29;

    fld_polcredit = politicalCredit(fld_61794);
    fld_before_6080 = fld_before_6140 - fld_polcredit;
    floorAtZero(fld_before_6080);
    capAt(fld_60800, kLabourCreditMaximum);
    fld_b4_T2036 = fld_before_6080 - fld_60800;
    floorAtZero(fld_b4_T2036);
    return 0;
}

// Lines 73 to 82 -------------------------------------------------------------------------------

int TaxData_MB_Tax::CalculateLine74()
{
    // A minimum tax leaves no room for the provincial foreign tax credit.
    if (!isZero(fld_fromT691) || !isResidentInMB())
        fld_foreign_tax_credit.value = 0.0;
    fld_b4_6083 = fld_b4_T2036 - fld_foreign_tax_credit;
    floorAtZero(fld_b4_6083);
    return 0;
}

int TaxData_MB_Tax::CalculateLine76()
{
    capAt(fld_60830, kCommunityEnterpriseMaximum);
    fld_b4_6085 = fld_b4_6083 - fld_60830;
    floorAtZero(fld_b4_6085);
    return 0;
}

int TaxData_MB_Tax::CalculateLine78()
{
    capAt(fld_60850, kVentureCapitalMaximum);
    fld_b4_60860 = fld_b4_6085 - fld_60850;
    floorAtZero(fld_b4_60860);
    return 0;
}

int TaxData_MB_Tax::CalculateLine80()
{
    fld_b4_6092 = fld_b4_60860 - fld_60860;
    floorAtZero(fld_b4_6092);
    return 0;
}

int TaxData_MB_Tax::CalculateLine82()
{
    fld_mb_tax = fld_b4_6092 - fld_60920;
    floorAtZero(fld_mb_tax);
    return 0;
}

// Checks and filing ----------------------------------------------------------------------------

std::vector<int> TaxData_MB_Tax::infirmSelections() const
{
    return {fld_5820_dep1.getDepIndex(), fld_5820_dep2.getDepIndex(), fld_5820_dep3.getDepIndex()};
}

std::vector<int> TaxData_MB_Tax::caregiverSelections() const
{
    return {fld_5840_dep1.getDepIndex(), fld_5840_dep2.getDepIndex(), fld_5840_dep3.getDepIndex()};
}

int TaxData_MB_Tax::_validateDepIDDuplicated(std::list<CString>& messages, const int* rows, int count,
                                             const char* text)
{
    return provtax::checkDuplicateDependants(messages, std::vector<int>(rows, rows + count), text);
}

int TaxData_MB_Tax::_validateInfirmAndCaregiverDepDuplicated(std::list<CString>& messages, const int* first,
                                                             int firstCount, const int* second, int secondCount)
{
    for (int i = 0; i < firstCount; ++i) {
        if (first[i] > 0 && std::find(second, second + secondCount, first[i]) != second + secondCount) {
            messages.push_back(CString("Field 58200 and 58400 cannot claim same dependant."));
            return 1;
        }
    }
    return 0;
}

int TaxData_MB_Tax::_validateInfirmDep(std::list<CString>& messages, const int* rows, int count) const
{
    return provtax::checkInfirmDependants(messages, GetDepInfo(), std::vector<int>(rows, rows + count),
                                          "Dependant %d for field 58200/58175 is not qualified for infirm dependant "
                                          "amount.");
}

int TaxData_MB_Tax::_validateCaregiverDep(std::list<CString>& messages, const int* rows, int count) const
{
    // Without an infirmity only a parent or grandparent older than 64 qualifies.
    return provtax::checkDependantsQualify(
        messages, GetDepInfo(), std::vector<int>(rows, rows + count),
        "Dependant %d for field 58400 is not qualified for the caregiver amount.",
        [](const _OneDependantInfoStru& dep) {
            const int age = dep.ageAtYearEnd(formkit::kTaxYear);
            const int relation = dep.fld_Relationship;
            return age > 17 && (dep.IsInfirmOrDisabled() || (relation >= 2 && relation <= 5 && age > 64));
        });
}

int TaxData_MB_Tax::Validate(unsigned char mode, std::list<CString>& messages)
{
    (void)mode;
    const std::vector<int> infirm = infirmSelections();
    const std::vector<int> caregiver = caregiverSelections();
    int n = _validateDepIDDuplicated(messages, infirm.data(), int(infirm.size()),
                                     "Same dependants were selected for field 58200 (Infirm dependant amount).");
    n += _validateDepIDDuplicated(messages, caregiver.data(), int(caregiver.size()),
                                  "Same dependants were selected for field 58400 (caregiver amount).");
    n += _validateInfirmDep(messages, infirm.data(), int(infirm.size()));
    n += _validateCaregiverDep(messages, caregiver.data(), int(caregiver.size()));
    n += _validateInfirmAndCaregiverDepDuplicated(messages, infirm.data(), int(infirm.size()), caregiver.data(),
                                                  int(caregiver.size()));
    if (!isZero(fld_5830) && !isZero(fld_5845)) {
        messages.push_back(CString::asprintf("Field %s and %s cannot be claimed at the same time.", "58315", "58316"));
        ++n;
    }
    return n;
}

void TaxData_MB_Tax::WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param)
{
    (void)mode;
    NETFILE_DOLLAR_FIELD_Func(56860, fld_infirmdep_amount, param);
    NETFILE_DOLLAR_FIELD_Func(58325, fld_5839, param);
    NETFILE_DOLLAR_FIELD_Func(58326, fld_5841, param);
    NETFILE_DOLLAR_FIELD_Func(58330, fld_adoption, param);
    NETFILE_DOLLAR_FIELD_Func(56870, fld_caregiver, param);
    NETFILE_DOLLAR_FIELD_Func(56880, fld_disability, param);
    NETFILE_DOLLAR_FIELD_Func(56890, fld_disability_transfer, param);
    NETFILE_DOLLAR_FIELD_Func(56900, fld_5860, param);
    NETFILE_DOLLAR_FIELD_Func(56910, fld_spouse_transfer, param);
    NETFILE_DOLLAR_FIELD_Func(61470, fld_6147, param);
    NETFILE_DOLLAR_FIELD_Func(56920, fld_5872, param);
    NETFILE_DOLLAR_FIELD_Func(56930, fld_6150, param);
    NETFILE_DOLLAR_FIELD_Func(61794, fld_61794, param);
    NETFILE_DOLLARCENT_VALUE_Func(60800, fld_60800, param);
    NETFILE_DOLLARCENT_VALUE_Func(60830, fld_60830, param);
    NETFILE_DOLLARCENT_VALUE_Func(60850, fld_60850, param);
    NETFILE_DOLLARCENT_VALUE_Func(60860, fld_60860, param);
    NETFILE_DOLLARCENT_VALUE_Func(60920, fld_60920, param);
}
