#include "TaxData_BC_Tax.h"
#include "AmountRules.h"
#include "FormkitFunctions.h"
#include "NetfileWriters.h"
#include "ProvincialTaxHelpers.h"
#include "TaxForm_BC_Tax_tab1.h"
#include "TaxForm_BC_Tax_tab2.h"
#include "TaxForm_BC_Tax_tab3.h"

using amountrules::exceeds;
using amountrules::floorAtZero;
using amountrules::isZero;

TaxData_BC_Tax::TaxData_BC_Tax()
    : CProvinceTaxData_Form(FORM_BC_Tax)
    , fld_t1_260(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_t1_260_again(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_basic_inc(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_margin_inc(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_rate(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_margin_tax(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_base_tax(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_total_tax(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_base_amount(true, 0.0, 58040, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_age_amount(true, 0.0, 58080, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_Spouse236FromT1(0.0, 0)
    , fld_spouse_amount(true, 0.0, 58120, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_dep_base_amt(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Dep236FromT1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_dep_amount(true, 0.0, 58160, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_5817(true, 0.0, 58175, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_after_58160(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_after_58160_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_cpp_emp(true, 0.0, 58240, false, FIELD_ATTR_NONE, 3, 65536)
    , fld_cpp_emp_rc269(0.0, 0)
    , fld_cpp_self(true, 0.0, 58280, false, FIELD_ATTR_NONE, 3, 65536)
    , fld_ei(true, 0.0, 58300, false, FIELD_ATTR_NONE, 3, 65536)
    , fld_5829(true, 0.0, 58305, false, FIELD_ATTR_NONE, 3, 65536)
    , fld_5830(true, 0.0, 58315, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_5845(true, 0.0, 58316, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_after_58305(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_adoption(true, 0.0, 58330, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_b4_58360(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_pension_inc(true, 0.0, 58360, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_b4_58440(0.0, 0)
    , fld_disability(true, 0.0, 58440, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_disability_transfer(true, 0.0, 58480, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_after_58480(0.0, 0)
    , fld_studentloan(true, 0.0, 58520, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_tuition(true, 0.0, 58560, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_5860(true, 0.0, 58600, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_spouse_transfer(true, 0.0, 58640, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_b4_med(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_medexpense(true, 0.0, 58689, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_ws_5868(0.0, 0)
    , fld_ws_5868_1(0.0, 0)
    , fld_ws_5868_2(0.0, 0)
    , fld_ws_5868_3(0.0, 0)
    , fld_ws_5868_4(0.0, 0)
    , fld_F23600(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_3PcntF23600(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_after_5868(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_before_5872(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_5872(true, 0.0, 58729, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_5876(false, 0.0, 58769, true, FIELD_ATTR_NONE, 1, 65536)
    , fld_5880(false, 0.0, 58800, true, FIELD_ATTR_NONE, 1, 65536)
    , fld_nonref_rate(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_5884(false, 0.0, 58840, true, FIELD_ATTR_NONE, 1, 65536)
    , fld_Line16FromS9(0.0, 0)
    , fld_5896(true, 0.0, 58969, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_after5896(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_bSpouseHasFarmingIncome(0, 0)
    , fld_5898a(0.0, 0)
    , fld_5898(false, 0.0, 58980, true, FIELD_ATTR_NONE, 1, 65536)
    , fld_6150(false, 0.0, 61500, true, FIELD_ATTR_NONE, 1, 65536)
    , fld_total_tax_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_6151(true, 0.0, 61510, false, FIELD_ATTR_NONE, 3, 65536)
    , fld_after_6151(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_6150_again(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_6152(true, 0.0, 61520, false, FIELD_ATTR_NONE, 3, 65536)
    , fld_427FromS1(0.0, 0)
    , fld_6154(false, 0.0, 61540, true, FIELD_ATTR_NONE, 3, 65536)
    , fld_after_6154(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_before_AMT(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_fromT691(0.0, 0)
    , fld_minimum_tax(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_before_T2036(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_t2203_bc_percent(0.0, 0, false, 65536)
    , fld_t2203_bc_53(0.0, 0)
    , fld_t2203_line58335836(0.0, 0)
    , fld_t2203_line58335836_credit(0.0, 0)
    , fld_t2203_DivCredit(0.0, 0)
    , fld_t2203_after_DivCredit(0.0, 0)
    , fld_t2203_not_on_percent(0.0, 0, false, 65536)
    , fld_t2203_line_tmp28(0.0, 0)
    , fld_t2203_line_tmp29(0.0, 0)
    , fld_foreign_taxcredit(0.0, 0)
    , fld_after_T2036(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_basic_reduction(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_NetInc4Reduction(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_baseamt(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_before_app_rate(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_before_tax_reduction(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_tax_reduction(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_tax_reduction_t2203(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_after_tax_reduction(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_logging_credit(0.0, 0)
    , fld_after_logging_credit(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_6040(true, 0.0, 60400, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_polcredit(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_after_pol_credit(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_6045(true, 0.0, 60450, false, FIELD_ATTR_NONE, 3, 65536)
    , fld_6047(true, 0.0, 60470, false, FIELD_ATTR_NONE, 3, 65536)
    , fld_emp_inv_credit(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_after_emp_inv_credit(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_6881(true, 0.0, 68810, false, FIELD_ATTR_NONE, 3, 65536)
    , fld_bc_tax(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_5872_dep1(kMedicalFloorCap, kMedicalFloorRate, 0)
    , fld_5872_dep2(kMedicalFloorCap, kMedicalFloorRate, 0)
    , fld_5872_dep3(kMedicalFloorCap, kMedicalFloorRate, 0)
    , m_spouseBase(0.0, 0)
    , m_reductionRate(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , m_polThreshold(0.0, 0)
    , m_polExcess(0.0, 0)
    , m_polRate(0.0, 0)
    , m_polExcessAtRate(0.0, 0)
    , m_polFixed(0.0, 0)
    , m_polResult(0.0, 0)
{
    addField(fld_t1_260, "fld_t1_260");
    addField(fld_t1_260_again, "fld_t1_260_again");
    addField(fld_basic_inc, "fld_basic_inc");
    addField(fld_margin_inc, "fld_margin_inc");
    addField(fld_rate, "fld_rate");
    addField(fld_margin_tax, "fld_margin_tax");
    addField(fld_base_tax, "fld_base_tax");
    addField(fld_total_tax, "fld_total_tax");
    addField(fld_base_amount, "fld_base_amount");
    addField(fld_age_amount, "fld_age_amount");
    addField(fld_Spouse236FromT1, "fld_Spouse236FromT1");
    addField(fld_spouse_amount, "fld_spouse_amount");
    addField(fld_dep_base_amt, "fld_dep_base_amt");
    addField(fld_Dep236FromT1, "fld_Dep236FromT1");
    addField(fld_dep_amount, "fld_dep_amount");
    addField(fld_5817, "fld_5817");
    addField(fld_after_58160, "fld_after_58160");
    addField(fld_after_58160_1, "fld_after_58160_1");
    addField(fld_cpp_emp, "fld_cpp_emp");
    addField(fld_cpp_emp_rc269, "fld_cpp_emp_rc269");
    addField(fld_cpp_self, "fld_cpp_self");
    addField(fld_ei, "fld_ei");
    addField(fld_5829, "fld_5829");
    addField(fld_5830, "fld_5830");
    addField(fld_5845, "fld_5845");
    addField(fld_after_58305, "fld_after_58305");
    addField(fld_adoption, "fld_adoption");
    addField(fld_b4_58360, "fld_b4_58360");
    addField(fld_pension_inc, "fld_pension_inc");
    addField(fld_b4_58440, "fld_b4_58440");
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
    addField(fld_Line16FromS9, "fld_Line16FromS9");
    addField(fld_5896, "fld_5896");
    addField(fld_after5896, "fld_after5896");
    addField(fld_bSpouseHasFarmingIncome, "fld_bSpouseHasFarmingIncome");
    addField(fld_5898a, "fld_5898a");
    addField(fld_5898, "fld_5898");
    addField(fld_6150, "fld_6150");
    addField(fld_total_tax_1, "fld_total_tax_1");
    addField(fld_6151, "fld_6151");
    addField(fld_after_6151, "fld_after_6151");
    addField(fld_6150_again, "fld_6150_again");
    addField(fld_6152, "fld_6152");
    addField(fld_427FromS1, "fld_427FromS1");
    addField(fld_6154, "fld_6154");
    addField(fld_after_6154, "fld_after_6154");
    addField(fld_before_AMT, "fld_before_AMT");
    addField(fld_fromT691, "fld_fromT691");
    addField(fld_minimum_tax, "fld_minimum_tax");
    addField(fld_before_T2036, "fld_before_T2036");
    addField(fld_t2203_bc_percent, "fld_t2203_bc_percent");
    addField(fld_t2203_bc_53, "fld_t2203_bc_53");
    addField(fld_t2203_line58335836, "fld_t2203_line58335836");
    addField(fld_t2203_line58335836_credit, "fld_t2203_line58335836_credit");
    addField(fld_t2203_DivCredit, "fld_t2203_DivCredit");
    addField(fld_t2203_after_DivCredit, "fld_t2203_after_DivCredit");
    addField(fld_t2203_not_on_percent, "fld_t2203_not_on_percent");
    addField(fld_t2203_line_tmp28, "fld_t2203_line_tmp28");
    addField(fld_t2203_line_tmp29, "fld_t2203_line_tmp29");
    addField(fld_foreign_taxcredit, "fld_foreign_taxcredit");
    addField(fld_after_T2036, "fld_after_T2036");
    addField(fld_basic_reduction, "fld_basic_reduction");
    addField(fld_NetInc4Reduction, "fld_NetInc4Reduction");
    addField(fld_baseamt, "fld_baseamt");
    addField(fld_before_app_rate, "fld_before_app_rate");
    addField(fld_before_tax_reduction, "fld_before_tax_reduction");
    addField(fld_tax_reduction, "fld_tax_reduction");
    addField(fld_tax_reduction_t2203, "fld_tax_reduction_t2203");
    addField(fld_after_tax_reduction, "fld_after_tax_reduction");
    addField(fld_logging_credit, "fld_logging_credit");
    addField(fld_after_logging_credit, "fld_after_logging_credit");
    addField(fld_6040, "fld_6040");
    addField(fld_polcredit, "fld_polcredit");
    addField(fld_after_pol_credit, "fld_after_pol_credit");
    addField(fld_6045, "fld_6045");
    addField(fld_6047, "fld_6047");
    addField(fld_emp_inv_credit, "fld_emp_inv_credit");
    addField(fld_after_emp_inv_credit, "fld_after_emp_inv_credit");
    addField(fld_6881, "fld_6881");
    addField(fld_bc_tax, "fld_bc_tax");
    addWorksheet(fld_5816_dep, "fld_5816_dep");
    addWorksheet(fld_5817_dep0, "fld_5817_dep0");
    addWorksheet(fld_5817_dep1, "fld_5817_dep1");
    addWorksheet(fld_5817_dep2, "fld_5817_dep2");
    addWorksheet(fld_5817_dep3, "fld_5817_dep3");
    addWorksheet(fld_ws58330, "fld_ws58330");
    addWorksheet(fld_5844, "fld_5844");
    addWorksheet(fld_5848_dep1, "fld_5848_dep1");
    addWorksheet(fld_5848_dep2, "fld_5848_dep2");
    addWorksheet(fld_5848_dep3, "fld_5848_dep3");
    addWorksheet(fld_5848_dep4, "fld_5848_dep4");
    addWorksheet(fld_5848_dep5, "fld_5848_dep5");
    addWorksheet(fld_ws_58600, "fld_ws_58600");
    addWorksheet(fld_5872_dep1, "fld_5872_dep1");
    addWorksheet(fld_5872_dep2, "fld_5872_dep2");
    addWorksheet(fld_5872_dep3, "fld_5872_dep3");
    addWorksheet(fld_ws_6152, "fld_ws_6152");
}

TaxData_BC_Tax::~TaxData_BC_Tax() = default;

// The day-count ratios go through div: a return without days in the year prorates to 0.
double TaxData_BC_Tax::residenceFactor() const { return div(m_daysResident, m_daysInYear, 0.0); }
double TaxData_BC_Tax::bankruptcyFactor() const { return div(m_daysBankrupt, m_daysInYear, 0.0); }
double TaxData_BC_Tax::basicFactor() const { return div(m_daysBasic, m_daysInYear, 0.0); }

int TaxData_BC_Tax::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_BC_Tax_tab1(1, this, parent));
    pages.push_back(new TaxForm_BC_Tax_tab2(2, this, parent));
    pages.push_back(new TaxForm_BC_Tax_tab3(3, this, parent));
    return 1;
}

// Part A and the credits to line 40 ------------------------------------------------------------

int TaxData_BC_Tax::CalculateLine5808ByWorkSheet()
{
    m_ageWorksheet.SetAgeParameter(kAgeAmount, kAgeThreshold, kAgeRate, m_daysResident, m_daysBankrupt, m_bAge65,
                                   m_netIncForCredit);
    m_ageWorksheet.Calculate();
    fld_age_amount.value = m_ageWorksheet.getResult();
    return 0;
}

int TaxData_BC_Tax::CalculateLine5816ByWorkSheet()
{
    fld_5816_dep.SetDepInfo(GetDepInfo());
    fld_5816_dep.SetParameter(kSpouseBase * residenceFactor(), kSpouseMaximum * residenceFactor());
    fld_5816_dep.Calculate();
    fld_dep_amount.value = fld_5816_dep.getResult() * bankruptcyFactor();
    fld_dep_base_amt.value = fld_5816_dep.getBaseAmount();
    fld_Dep236FromT1.value = fld_5816_dep.getDepNetIncome();
    return 0;
}

int TaxData_BC_Tax::CalculateLine5817ByWorkSheet()
{
    const double limit = kCaregiverLimit * residenceFactor();
    const double maximum = kCaregiverMaximum * residenceFactor();
    CWSInfirmDepAmtData* sheets[] = {&fld_5817_dep0, &fld_5817_dep1, &fld_5817_dep2, &fld_5817_dep3};
    double total = 0.0;
    for (CWSInfirmDepAmtData* slot : sheets) {
        slot->SetDepInfo(GetDepInfo());
        if (slot == &fld_5817_dep0 && slot->getDepIndex() == kSpouseAsCaregiverDependant) {
            slot->SetParameterAndF5816Info(limit, maximum, kSpouseAsCaregiverDependant, fld_spouse_amount);
            slot->fld_DepNetIncome.value = fld_Spouse236FromT1;
        } else {
            slot->SetParameterAndF5816Info(limit, maximum, fld_5816_dep.getDepIndex(), fld_5816_dep.getResult());
        }
        slot->Calculate();
        total += slot->getResult();
    }
    fld_5817 = total;
    fld_5817.value = fld_5817 * bankruptcyFactor();
    return 0;
}

int TaxData_BC_Tax::CalculateAdoptionAmount()
{
    fld_adoption = fld_ws58330.CalcResult(kAdoptionMaximum);
    if (!isResidentInBC())
        fld_adoption.value = 0.0;
    return 0;
}

int TaxData_BC_Tax::CalculateLine5844ByWorkSheet()
{
    fld_disability = provtax::disabilityAmountForSelf(fld_5844, kDisabilityAmount, kDisabilitySupplement,
                                                      kDisabilityCareThreshold, m_bUnder18)
                     * bankruptcyFactor();
    return 0;
}

int TaxData_BC_Tax::CalculateLine5848ByWorkSheet()
{
    fld_disability_transfer =
        provtax::disabilityTransfers({&fld_5848_dep1, &fld_5848_dep2, &fld_5848_dep3, &fld_5848_dep4, &fld_5848_dep5},
                                     GetDepInfo(), kDisabilityAmount * residenceFactor(),
                                     kDisabilitySupplement * residenceFactor(),
                                     kDisabilityCareThreshold * residenceFactor())
        * bankruptcyFactor();
    return 0;
}

int TaxData_BC_Tax::CalculateBeforeS11()
{
    fld_t1_260_again.value = fld_t1_260;
    fld_margin_inc = fld_t1_260_again - fld_basic_inc;
    fld_margin_tax = fld_margin_inc * fld_rate;
    fld_total_tax = fld_margin_tax + fld_base_tax;
    fld_total_tax_1.value = fld_total_tax;

    fld_base_amount = kBasicPersonalAmount * basicFactor();
    CalculateLine5808ByWorkSheet();

    if (!m_bSpouseAmountApplies) {
        m_spouseBase = 0.0;
        fld_spouse_amount.value = 0.0;
    } else {
        m_spouseBase = kSpouseBase * residenceFactor();
        fld_spouse_amount = m_spouseBase - fld_Spouse236FromT1;
        // A negative spouse income gives no more than the base; a large one nothing.
        if (fld_spouse_amount > m_spouseBase)
            fld_spouse_amount.value = m_spouseBase;
        floorAtZero(fld_spouse_amount);
        const double cap = kSpouseMaximum * residenceFactor();
        fld_spouse_amount.value = std::min(fld_spouse_amount.value, cap) * bankruptcyFactor();
    }

    CalculateLine5816ByWorkSheet();
    CalculateLine5817ByWorkSheet();
    fld_after_58160 = fld_base_amount + fld_age_amount + fld_spouse_amount + fld_dep_amount + fld_5817;
    fld_after_58160_1.value = fld_after_58160;
    CalculateAdoptionAmount();
    CalculateLine5844ByWorkSheet();
    CalculateLine5848ByWorkSheet();
    return 0;
}

// Lines 41 to 65 -------------------------------------------------------------------------------

int TaxData_BC_Tax::CalculateLine5896ByWorkSheet()
{
    constexpr double kFirstTier = 200.0, kHigherRate = 0.168, kTopRate = 0.205, kTopThreshold = 259829.0;
    const double gifts = fld_Line16FromS9;
    const double first = gifts <= kFirstTier ? kRate * gifts : kRate * kFirstTier;
    const double rest = gifts - std::min(gifts, kFirstTier);
    const double top = std::min(rest, std::max(0.0, fld_t1_260 - kTopThreshold));
    fld_5896 = first + (rest - top) * kHigherRate + top * kTopRate;
    return 0;
}

int TaxData_BC_Tax::CalculateLine6152ByWorkSheet()
{
    fld_ws_6152.SetParameter(0.0196, 0.12);
    fld_ws_6152.Calculate();
    fld_6152.value = isResidentInBC() ? fld_ws_6152.getResult() : 0.0;
    return 0;
}

int TaxData_BC_Tax::CalculateLine65()
{
    fld_3PcntF23600 = kMedicalFloorRate * fld_F23600;
    floorAtZero(fld_3PcntF23600);
    fld_after_5868 = fld_3PcntF23600;
    amountrules::capAt(fld_after_5868, kMedicalFloorCap);
    fld_before_5872 = fld_medexpense - fld_after_5868;
    floorAtZero(fld_before_5872);
    fld_5876 = fld_before_5872 + fld_5872;
    floorAtZero(fld_5876);

    if (!isResidentInBC()) {
        fld_adoption.value = 0.0;
        fld_5845.value = 0.0;
        fld_pension_inc.value = 0.0;
    }
    fld_5860 = fld_ws_58600.Calculate(div(m_daysBasic, m_daysInYear, 0.0));
    floorAtZero(fld_5860);

    fld_after_58305 = fld_cpp_emp + fld_cpp_emp_rc269 + fld_cpp_self + fld_ei + fld_5829 + fld_5830 + fld_adoption;
    fld_b4_58360 = fld_after_58160_1 + fld_after_58305;
    fld_b4_58440 = fld_b4_58360 + fld_5845 + fld_pension_inc;
    fld_after_58480 = fld_b4_58440 + fld_disability + fld_disability_transfer;
    fld_b4_med = fld_after_58480 + fld_studentloan + fld_tuition + fld_5860 + fld_spouse_transfer;
    fld_5880 = fld_b4_med + fld_5876;

    fld_nonref_rate.value = kRate;
    fld_5884 = fld_5880 * kRate;
    CalculateLine5896ByWorkSheet();
    fld_after5896 = fld_5884 + fld_5896;
    fld_5898 = 0.25 * fld_5898a;
    fld_6150 = fld_after5896 + fld_5898;

    fld_total_tax_1.value = fld_total_tax;
    fld_after_6151 = fld_total_tax + fld_6151;
    fld_6150_again.value = fld_6150;
    CalculateLine6152ByWorkSheet();
    return 0;
}

// Lines 66 to 91 -------------------------------------------------------------------------------

int TaxData_BC_Tax::CalculateLine70()
{
    fld_6154 = fld_427FromS1 * kMinimumTaxFactor;
    fld_after_6154 = fld_6150_again + fld_6152 + fld_6154;
    fld_before_AMT = fld_after_6151 - fld_after_6154;
    floorAtZero(fld_before_AMT);
    fld_minimum_tax = fld_fromT691 * kMinimumTaxFactor;
    fld_before_T2036 = fld_before_AMT + fld_minimum_tax;
    return 0;
}

int TaxData_BC_Tax::CalculateLine84ByWorkSheet()
{
    static const std::vector<provtax::PoliticalTier> kTiers = {
        {0.0, 0.75, 0.0}, {100.0, 0.5, 75.0}, {550.0, 0.3333, 300.0}};
    constexpr double kCapFrom = 1150.0, kMaximum = 500.0;
    if (fld_6040 < 0.0)
        fld_6040.value = 0.0;
    if (fld_6040 > kCapFrom) {
        fld_polcredit.value = kMaximum;
        return 0;
    }
    const provtax::PoliticalCredit c = provtax::politicalCredit(fld_6040, kTiers, kCapFrom, kMaximum);
    m_polThreshold = c.threshold;
    m_polRate = c.rate;
    m_polFixed = c.creditBelow;
    m_polExcess = c.excess;
    m_polExcessAtRate = c.excessAtRate;
    m_polResult = c.credit;
    fld_polcredit.value = m_polResult;
    return 0;
}

int TaxData_BC_Tax::CalculateLine89()
{
    fld_t2203_bc_53 = fld_before_T2036 * fld_t2203_bc_percent / 100.0;
    if (isResidentInBC()) {
        fld_t2203_line58335836 = fld_adoption + fld_5830 + fld_5845 + fld_pension_inc;
        fld_t2203_line58335836_credit = fld_t2203_line58335836 * kRate;
        fld_t2203_DivCredit.value = fld_6152;
        fld_t2203_after_DivCredit = fld_6152 + fld_t2203_line58335836_credit;
        fld_t2203_not_on_percent = 100.0 - fld_t2203_bc_percent;
        fld_t2203_line_tmp28 = fld_t2203_after_DivCredit * fld_t2203_not_on_percent / 100.0;
    } else {
        fld_t2203_line58335836_credit.value = 0.0;
        fld_t2203_DivCredit.value = 0.0;
        fld_t2203_after_DivCredit.value = 0.0;
        fld_t2203_not_on_percent.value = 0.0;
        fld_t2203_line_tmp28.value = 0.0;
        fld_foreign_taxcredit.value = 0.0;
    }
    fld_t2203_line_tmp29 = fld_t2203_bc_53 - fld_t2203_line_tmp28;
    floorAtZero(fld_t2203_line_tmp29);
    fld_after_T2036 = fld_t2203_line_tmp29 - fld_foreign_taxcredit;
    floorAtZero(fld_after_T2036);

    // The British Columbia tax reduction.
    constexpr double kBasicReduction = 562.0, kBaseAmount = 25020.0, kReductionRate = 0.0356;
    constexpr double kReductionIncomeLimit = 40807.0;
    fld_basic_reduction = kBasicReduction * residenceFactor();
    fld_baseamt = kBaseAmount * residenceFactor();
    fld_before_app_rate = fld_NetInc4Reduction - fld_baseamt;
    floorAtZero(fld_before_app_rate);
    m_reductionRate.value = kReductionRate;
    fld_before_tax_reduction = fld_before_app_rate * kReductionRate;
    if (!m_bEmigrant && exceeds(kReductionIncomeLimit, fld_NetInc4Reduction)) {
        fld_tax_reduction = fld_basic_reduction - fld_before_tax_reduction;
        floorAtZero(fld_tax_reduction);
    } else {
        fld_tax_reduction.value = 0.0;
    }
    fld_tax_reduction_t2203 = fld_tax_reduction * fld_t2203_bc_percent / 100.0;
    fld_after_tax_reduction = fld_after_T2036 - fld_tax_reduction_t2203;
    floorAtZero(fld_after_tax_reduction);

    fld_after_logging_credit = fld_after_tax_reduction - fld_logging_credit;
    floorAtZero(fld_after_logging_credit);
    CalculateLine84ByWorkSheet();
    amountrules::capAt(fld_polcredit, 500.0);
    fld_after_pol_credit = fld_after_logging_credit - fld_polcredit;
    floorAtZero(fld_after_pol_credit);

    floorAtZero(fld_6045);
    floorAtZero(fld_6047);
    fld_emp_inv_credit = fld_6045 + fld_6047;
    amountrules::capAt(fld_emp_inv_credit, 2000.0);
    fld_after_emp_inv_credit = fld_after_pol_credit - fld_emp_inv_credit;
    floorAtZero(fld_after_emp_inv_credit);
    return 0;
}

int TaxData_BC_Tax::CalculateLine91()
{
    fld_bc_tax = fld_after_emp_inv_credit - fld_6881;
    floorAtZero(fld_bc_tax);
    return 0;
}

// Checks and filing ----------------------------------------------------------------------------

std::vector<int> TaxData_BC_Tax::caregiverSelections() const
{
    return {fld_5817_dep0.getDepIndex(), fld_5817_dep1.getDepIndex(), fld_5817_dep2.getDepIndex(),
            fld_5817_dep3.getDepIndex()};
}

int TaxData_BC_Tax::Validate(unsigned char mode, std::list<CString>& messages)
{
    (void)mode;
    const std::vector<int> rows = caregiverSelections();
    int n = provtax::checkDuplicateDependants(messages, rows, "Same dependants were claimed for field 5817.");
    // A first selection that stands for the spouse is no dependant row.
    const std::vector<int> examined =
        rows[0] == kSpouseAsCaregiverDependant ? std::vector<int>(rows.begin() + 1, rows.end()) : rows;
    n += provtax::checkInfirmDependants(
        messages, GetDepInfo(), examined,
        "Dependant %d for field 58200/58175 is not qualified for infirm dependant amount.");
    if (!isZero(fld_5830) && !isZero(fld_5845)) {
        messages.push_back(CString::asprintf("Field %s and %s cannot be claimed at the same time.", "58315", "58316"));
        ++n;
    }
    return n;
}

void TaxData_BC_Tax::WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param)
{
    (void)mode;
    NETFILE_DOLLAR_FIELD_Func(58175, fld_5817, param);
    NETFILE_DOLLAR_FIELD_Func(58330, fld_adoption, param);
    NETFILE_DOLLAR_FIELD_Func(56350, fld_disability, param);
    NETFILE_DOLLAR_FIELD_Func(56420, fld_disability_transfer, param);
    NETFILE_DOLLAR_FIELD_Func(57800, fld_5860, param);
    NETFILE_DOLLAR_FIELD_Func(56490, fld_spouse_transfer, param);
    NETFILE_DOLLAR_FIELD_Func(57870, fld_5872, param);
    NETFILE_DOLLAR_FIELD_Func(58980, fld_5898, param);
    NETFILE_DOLLAR_FIELD_Func(57950, fld_6150, param);
    NETFILE_DOLLARCENT_VALUE_Func(61510, fld_6151, param);
    NETFILE_DOLLARCENT_VALUE_Func(61520, fld_6152, param);
    NETFILE_DOLLARCENT_VALUE_Func(61540, fld_6154, param);
    NETFILE_DOLLAR_FIELD_Func(60400, fld_6040, param);
    NETFILE_DOLLARCENT_VALUE_Func(60450, fld_6045, param);
    NETFILE_DOLLARCENT_VALUE_Func(60470, fld_6047, param);
    NETFILE_DOLLARCENT_VALUE_Func(68810, fld_6881, param);
}
