#include "TaxData_ON_Tax.h"
#include "DependantInfoStruct.h"
#include "FormkitFunctions.h"
#include "FormkitTypes.h"
#include "NetfileWriters.h"
#include "ProvincialTaxHelpers.h"
#include <vector>
#include "TaxForm_ON_Tax_tab1.h"
#include "TaxForm_ON_Tax_tab2.h"
#include "TaxForm_ON_Tax_tab3.h"
#include "TaxForm_ON_Tax_tab4.h"

namespace {
constexpr double kTolerance = formkit::kMinAmount;

// A line that is "not below 0": a negative value is replaced by 0 in the field itself.
void keepAtLeastZero(CFloatField& f)
{
    if (f.value < 0.0)
        f.value = 0.0;
}

double atLeastZero(double v) { return v > 0.0 ? v : 0.0; }
} // namespace

TaxData_ON_Tax::TaxData_ON_Tax()
    : CProvinceTaxData_Form(FORM_ON_Tax)
    , fld_t1_260(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_t1_260_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_base_inc(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_margin_inc(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_tax_rate(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_margin_tax(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_base_tax(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_tax_inc_tax(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_bclaimspouseamount(0, 0)
    , fld_5804(true, 0.0, 58040, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_AgeAmount(true, 0.0, 58080, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_Spouse236FromT1(0.0, 0)
    , fld_5812(true, 0.0, 58120, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_dep_base_amt(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Dep236FromT1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_5816(true, 0.0, 58160, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_5819(true, 0.0, 58185, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_after_58185(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_5824(true, 0.0, 58240, false, FIELD_ATTR_NONE, 3, 65536)
    , fld_5824_rc269(0.0, 0)
    , fld_5828(true, 0.0, 58280, false, FIELD_ATTR_NONE, 3, 65536)
    , fld_5832(true, 0.0, 58300, false, FIELD_ATTR_NONE, 3, 65536)
    , fld_5829(true, 0.0, 58305, false, FIELD_ATTR_NONE, 3, 65536)
    , fld_5833(false, 0.0, 58330, true, FIELD_ATTR_NONE, 1, 65536)
    , fld_after_5833(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_b4_58360(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_b4_58360_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_5836(true, 0.0, 58360, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_ws5836_2(0.0, 0)
    , fld_ws5836_4(0.0, 0)
    , fld_ws5836_5(0.0, 0)
    , fld_b4_58440(0.0, 0)
    , fld_DisabilityAmt(true, 0.0, 58440, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_5848(true, 0.0, 58480, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_after_58480(0.0, 0)
    , fld_5852(true, 0.0, 58520, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_5856(true, 0.0, 58560, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_5864(true, 0.0, 58640, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_b4_med(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_5868(true, 0.0, 58689, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_ws_5868(true, 0.0, 0, false, FIELD_ATTR_NONE, 0, 65590)
    , fld_ws_5868_1(true, 0.0, 0, false, FIELD_ATTR_NONE, 0, 65590)
    , fld_ws_5868_2(true, 0.0, 0, false, FIELD_ATTR_NONE, 0, 65590)
    , fld_ws_5868_3(true, 0.0, 0, false, FIELD_ATTR_NONE, 0, 65590)
    , fld_ws_5868_4(true, 0.0, 0, false, FIELD_ATTR_NONE, 0, 65590)
    , fld_F23600(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_3PcntF23600(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_after_5868(0.0, 0)
    , fld_b4_5872(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_5872(true, 0.0, 58729, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_5876(false, 0.0, 58769, true, FIELD_ATTR_NONE, 1, 65536)
    , fld_5880(false, 0.0, 58800, true, FIELD_ATTR_NONE, 1, 65536)
    , fld_5884(false, 0.0, 58840, true, FIELD_ATTR_NONE, 1, 65536)
    , fld_345FromS9(0.0, 0)
    , fld_credit_345FromS9(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_347FromS9(0.0, 0)
    , fld_credit_347FromS9(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_5896(false, 0.0, 58969, true, FIELD_ATTR_NONE, 1, 65536)
    , fld_6150(false, 0.0, 61500, true, FIELD_ATTR_NONE, 1, 65536)
    , fld_tax_calc_line8(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_nonref_credit_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_b4_61510(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_61510(true, 0.0, 61510, false, FIELD_ATTR_NONE, 3, 65536)
    , fld_after_61510(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_b4_61520(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_61520(true, 0.0, 61520, false, FIELD_ATTR_NONE, 3, 65536)
    , fld_temp48(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_427FromS1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_temp49(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_6154(false, 0.0, 61540, true, FIELD_ATTR_NONE, 3, 65536)
    , fld_after_6154(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_t2203_on_percent(0.0, 0, 0, 65536)
    , fld_t2203_on_53(0.0, 0)
    , fld_t2203_line58335836(0.0, 0)
    , fld_t2203_line58335836_credit(0.0, 0)
    , fld_t2203_not_on_percent(0.0, 0, 0, 65536)
    , fld_t2203_line_tmp28(0.0, 0)
    , fld_t2203_line_tmp29(0.0, 0)
    , fld_t2203_line_splitinc_tax(0.0, 0)
    , fld_t2203_line_adjontax(0.0, 0)
    , fld_after_61540_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_after_61540_2(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Line49(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_ForSurtax(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_SurTax_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_SurTax_2(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_SurTax_Total(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_t2203_SurTax_Total(0.0, 0)
    , fld_after_SurTax(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_61520_1(0.0, 0)
    , fld_after_6152(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Line95FromT691(0.0, 0)
    , fld_TaxFromT691(0.0, 0)
    , fld_after_TaxFromT691(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_basic_reduction(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_6269_overwrite(0, 0)
    , fld_NumOfDepChildren(true, 0.0, 60969, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_DepChildren_Deduction(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_6097_overwrite(0, 0)
    , fld_NumOfDisabledDep(true, 0.0, 60970, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_DisabledDep_Deduction(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Temp64(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Temp65(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_AfterT691_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_reduction_claimed(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_tax_after_reduction(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_CreditFromT2036(0.0, 0)
    , fld_after_CreditFromT2036(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_b4_62140(0.0, 0)
    , fld_62140(true, 0.0, 62140, false, FIELD_ATTR_NONE, 3, 65536)
    , fld_after_CreditFrom428A(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_ws_bF6098Qualified(0, 0)
    , fld_62150(true, 0.0, 62150, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_FoodCredit(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_after_FoodCredit(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_ohp(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_ontax(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_inc_260(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65866)
    , fld_inc200_250(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65859)
    , fld_inc200_250_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65859)
    , fld_inc200_250_hp(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65859)
    , fld_inc360_385(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65859)
    , fld_inc360_385_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65859)
    , fld_inc360_385_2(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65859)
    , fld_inc360_385_hp(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65859)
    , fld_inc480_486(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65859)
    , fld_inc480_486_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65859)
    , fld_inc480_486_2(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65859)
    , fld_inc480_486_hp(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65859)
    , fld_inc720_726(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65859)
    , fld_inc720_726_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65859)
    , fld_inc720_726_2(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65859)
    , fld_inc720_726_hp(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65859)
    , fld_inc2000_2006(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65859)
    , fld_inc2000_2006_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65859)
    , fld_inc2000_2006_2(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65859)
    , fld_inc2000_2006_hp(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65859)
    , fld_5808()
    , fld_5816_dep()
    , fld_5819_dep0()
    , fld_5819_dep1()
    , fld_5819_dep2()
    , fld_5819_dep3()
    , fld_ws58330()
    , fld_5844()
    , fld_5848_dep1()
    , fld_5848_dep2()
    , fld_5848_dep3()
    , fld_5848_dep4()
    , fld_5848_dep5()
    , fld_5872_dep1(2885.0, 0.03, 15551)
    , fld_5872_dep2(2885.0, 0.03, 15551)
    , fld_5872_dep3(2885.0, 0.03, 15551)
    , fld_ws_6152()
    , m_spouseBaseAmount(0.0, 0)
{
    addField(fld_t1_260, "fld_t1_260");
    addField(fld_t1_260_1, "fld_t1_260_1");
    addField(fld_base_inc, "fld_base_inc");
    addField(fld_margin_inc, "fld_margin_inc");
    addField(fld_tax_rate, "fld_tax_rate");
    addField(fld_margin_tax, "fld_margin_tax");
    addField(fld_base_tax, "fld_base_tax");
    addField(fld_tax_inc_tax, "fld_tax_inc_tax");
    addField(fld_bclaimspouseamount, "fld_bclaimspouseamount");
    addField(fld_5804, "fld_5804");
    addField(fld_AgeAmount, "fld_AgeAmount");
    addField(fld_Spouse236FromT1, "fld_Spouse236FromT1");
    addField(fld_5812, "fld_5812");
    addField(fld_dep_base_amt, "fld_dep_base_amt");
    addField(fld_Dep236FromT1, "fld_Dep236FromT1");
    addField(fld_5816, "fld_5816");
    addField(fld_5819, "fld_5819");
    addField(fld_after_58185, "fld_after_58185");
    addField(fld_5824, "fld_5824");
    addField(fld_5824_rc269, "fld_5824_rc269");
    addField(fld_5828, "fld_5828");
    addField(fld_5832, "fld_5832");
    addField(fld_5829, "fld_5829");
    addField(fld_5833, "fld_5833");
    addField(fld_after_5833, "fld_after_5833");
    addField(fld_b4_58360, "fld_b4_58360");
    addField(fld_b4_58360_1, "fld_b4_58360_1");
    addField(fld_5836, "fld_5836");
    addField(fld_ws5836_2, "fld_ws5836_2");
    addField(fld_ws5836_4, "fld_ws5836_4");
    addField(fld_ws5836_5, "fld_ws5836_5");
    addField(fld_b4_58440, "fld_b4_58440");
    addField(fld_DisabilityAmt, "fld_DisabilityAmt");
    addField(fld_5848, "fld_5848");
    addField(fld_after_58480, "fld_after_58480");
    addField(fld_5852, "fld_5852");
    addField(fld_5856, "fld_5856");
    addField(fld_5864, "fld_5864");
    addField(fld_b4_med, "fld_b4_med");
    addField(fld_5868, "fld_5868");
    addField(fld_ws_5868, "fld_ws_5868");
    addField(fld_ws_5868_1, "fld_ws_5868_1");
    addField(fld_ws_5868_2, "fld_ws_5868_2");
    addField(fld_ws_5868_3, "fld_ws_5868_3");
    addField(fld_ws_5868_4, "fld_ws_5868_4");
    addField(fld_F23600, "fld_F23600");
    addField(fld_3PcntF23600, "fld_3PcntF23600");
    addField(fld_after_5868, "fld_after_5868");
    addField(fld_b4_5872, "fld_b4_5872");
    addField(fld_5872, "fld_5872");
    addField(fld_5876, "fld_5876");
    addField(fld_5880, "fld_5880");
    addField(fld_5884, "fld_5884");
    addField(fld_345FromS9, "fld_345FromS9");
    addField(fld_credit_345FromS9, "fld_credit_345FromS9");
    addField(fld_347FromS9, "fld_347FromS9");
    addField(fld_credit_347FromS9, "fld_credit_347FromS9");
    addField(fld_5896, "fld_5896");
    addField(fld_6150, "fld_6150");
    addField(fld_tax_calc_line8, "fld_tax_calc_line8");
    addField(fld_nonref_credit_1, "fld_nonref_credit_1");
    addField(fld_b4_61510, "fld_b4_61510");
    addField(fld_61510, "fld_61510");
    addField(fld_after_61510, "fld_after_61510");
    addField(fld_b4_61520, "fld_b4_61520");
    addField(fld_61520, "fld_61520");
    addField(fld_temp48, "fld_temp48");
    addField(fld_427FromS1, "fld_427FromS1");
    addField(fld_temp49, "fld_temp49");
    addField(fld_6154, "fld_6154");
    addField(fld_after_6154, "fld_after_6154");
    addField(fld_t2203_on_percent, "fld_t2203_on_percent");
    addField(fld_t2203_on_53, "fld_t2203_on_53");
    addField(fld_t2203_line58335836, "fld_t2203_line58335836");
    addField(fld_t2203_line58335836_credit, "fld_t2203_line58335836_credit");
    addField(fld_t2203_not_on_percent, "fld_t2203_not_on_percent");
    addField(fld_t2203_line_tmp28, "fld_t2203_line_tmp28");
    addField(fld_t2203_line_tmp29, "fld_t2203_line_tmp29");
    addField(fld_t2203_line_splitinc_tax, "fld_t2203_line_splitinc_tax");
    addField(fld_t2203_line_adjontax, "fld_t2203_line_adjontax");
    addField(fld_after_61540_1, "fld_after_61540_1");
    addField(fld_after_61540_2, "fld_after_61540_2");
    addField(fld_Line49, "fld_Line49");
    addField(fld_ForSurtax, "fld_ForSurtax");
    addField(fld_SurTax_1, "fld_SurTax_1");
    addField(fld_SurTax_2, "fld_SurTax_2");
    addField(fld_SurTax_Total, "fld_SurTax_Total");
    addField(fld_t2203_SurTax_Total, "fld_t2203_SurTax_Total");
    addField(fld_after_SurTax, "fld_after_SurTax");
    addField(fld_61520_1, "fld_61520_1");
    addField(fld_after_6152, "fld_after_6152");
    addField(fld_Line95FromT691, "fld_Line95FromT691");
    addField(fld_TaxFromT691, "fld_TaxFromT691");
    addField(fld_after_TaxFromT691, "fld_after_TaxFromT691");
    addField(fld_basic_reduction, "fld_basic_reduction");
    addField(fld_6269_overwrite, "fld_6269_overwrite");
    addField(fld_NumOfDepChildren, "fld_NumOfDepChildren");
    addField(fld_DepChildren_Deduction, "fld_DepChildren_Deduction");
    addField(fld_6097_overwrite, "fld_6097_overwrite");
    addField(fld_NumOfDisabledDep, "fld_NumOfDisabledDep");
    addField(fld_DisabledDep_Deduction, "fld_DisabledDep_Deduction");
    addField(fld_Temp64, "fld_Temp64");
    addField(fld_Temp65, "fld_Temp65");
    addField(fld_AfterT691_1, "fld_AfterT691_1");
    addField(fld_reduction_claimed, "fld_reduction_claimed");
    addField(fld_tax_after_reduction, "fld_tax_after_reduction");
    addField(fld_CreditFromT2036, "fld_CreditFromT2036");
    addField(fld_after_CreditFromT2036, "fld_after_CreditFromT2036");
    addField(fld_b4_62140, "fld_b4_62140");
    addField(fld_62140, "fld_62140");
    addField(fld_after_CreditFrom428A, "fld_after_CreditFrom428A");
    addField(fld_ws_bF6098Qualified, "fld_ws_bF6098Qualified");
    addField(fld_62150, "fld_62150");
    addField(fld_FoodCredit, "fld_FoodCredit");
    addField(fld_after_FoodCredit, "fld_after_FoodCredit");
    addField(fld_ohp, "fld_ohp");
    addField(fld_ontax, "fld_ontax");
    addField(fld_inc_260, "fld_inc_260");
    addField(fld_inc200_250, "fld_inc200_250");
    addField(fld_inc200_250_1, "fld_inc200_250_1");
    addField(fld_inc200_250_hp, "fld_inc200_250_hp");
    addField(fld_inc360_385, "fld_inc360_385");
    addField(fld_inc360_385_1, "fld_inc360_385_1");
    addField(fld_inc360_385_2, "fld_inc360_385_2");
    addField(fld_inc360_385_hp, "fld_inc360_385_hp");
    addField(fld_inc480_486, "fld_inc480_486");
    addField(fld_inc480_486_1, "fld_inc480_486_1");
    addField(fld_inc480_486_2, "fld_inc480_486_2");
    addField(fld_inc480_486_hp, "fld_inc480_486_hp");
    addField(fld_inc720_726, "fld_inc720_726");
    addField(fld_inc720_726_1, "fld_inc720_726_1");
    addField(fld_inc720_726_2, "fld_inc720_726_2");
    addField(fld_inc720_726_hp, "fld_inc720_726_hp");
    addField(fld_inc2000_2006, "fld_inc2000_2006");
    addField(fld_inc2000_2006_1, "fld_inc2000_2006_1");
    addField(fld_inc2000_2006_2, "fld_inc2000_2006_2");
    addField(fld_inc2000_2006_hp, "fld_inc2000_2006_hp");
    addWorksheet(fld_5808, "fld_5808");
    addWorksheet(fld_5816_dep, "fld_5816_dep");
    addWorksheet(fld_5819_dep0, "fld_5819_dep0");
    addWorksheet(fld_5819_dep1, "fld_5819_dep1");
    addWorksheet(fld_5819_dep2, "fld_5819_dep2");
    addWorksheet(fld_5819_dep3, "fld_5819_dep3");
    addWorksheet(fld_ws58330, "fld_ws58330");
    addWorksheet(fld_5844, "fld_5844");
    addWorksheet(fld_5848_dep1, "fld_5848_dep1");
    addWorksheet(fld_5848_dep2, "fld_5848_dep2");
    addWorksheet(fld_5848_dep3, "fld_5848_dep3");
    addWorksheet(fld_5848_dep4, "fld_5848_dep4");
    addWorksheet(fld_5848_dep5, "fld_5848_dep5");
    addWorksheet(fld_5872_dep1, "fld_5872_dep1");
    addWorksheet(fld_5872_dep2, "fld_5872_dep2");
    addWorksheet(fld_5872_dep3, "fld_5872_dep3");
    addWorksheet(fld_ws_6152, "fld_ws_6152");
}

TaxData_ON_Tax::~TaxData_ON_Tax() = default;

double TaxData_ON_Tax::prorate(double amount, double days) const
{
    return div(amount * days, m_dDaysInYear, 0.0);
}

int TaxData_ON_Tax::caregiverDepIndex(int slot) const
{
    const CWSInfirmDepAmtData* caregivers[] = {&fld_5819_dep0, &fld_5819_dep1, &fld_5819_dep2, &fld_5819_dep3};
    return slot >= 0 && slot < 4 ? caregivers[slot]->getDepIndex() : 0;
}

// ---------------------------------------------------------------------------------------------
// Part A and the tax on taxable income

int TaxData_ON_Tax::CalculateBeforeS11()
{
    fld_t1_260_1 = fld_t1_260;
    fld_margin_inc = fld_t1_260 - fld_base_inc;
    fld_margin_tax = fld_margin_inc * fld_tax_rate;
    fld_tax_inc_tax = fld_margin_tax + fld_base_tax;

    fld_5804 = prorate(kBasicPersonalAmount, m_dDaysForCredits);
    CalculateLine5808ByWorkSheet();

    if (!m_bMaritalChange && !m_bHasSpouse) {
        fld_bclaimspouseamount = false;
        m_spouseBaseAmount = 0.0;
        fld_5812 = 0.0;
    } else if (!fld_bclaimspouseamount) {
        m_spouseBaseAmount = 0.0;
        fld_5812 = 0.0;
    } else {
        m_spouseBaseAmount = prorate(kSpouseBase, m_dDaysInCanada);
        fld_5812 = m_spouseBaseAmount - fld_Spouse236FromT1;
        keepAtLeastZero(fld_5812);
        double maximum = prorate(kSpouseMaximum, m_dDaysInCanada);
        double amount = fld_5812 < maximum ? double(fld_5812) : maximum;
        fld_5812 = prorate(amount, m_dDaysNotBankrupt);
    }

    CalculateLine5816ByWorkSheet();
    CalculateLine5819ByWorkSheet();
    CalculateLine5844ByWorkSheet();
    CalculateLine5848ByWorkSheet();
    return 0;
}

int TaxData_ON_Tax::CalculateLine5808ByWorkSheet()
{
    fld_5808.SetAgeParameter(6223.0, 46330.0, 0.15, m_dDaysInCanada, m_dDaysNotBankrupt, m_bAge65OrOver,
                             m_dNetIncomeForCredit);
    fld_5808.Calculate();
    fld_AgeAmount = fld_5808.getResult();
    return 0;
}

int TaxData_ON_Tax::CalculateLine5816ByWorkSheet()
{
    fld_5816_dep.SetDepInfo(GetDepInfo());
    fld_5816_dep.SetParameter(prorate(kSpouseBase, m_dDaysInCanada), prorate(kSpouseMaximum, m_dDaysInCanada));
    fld_5816_dep.Calculate();
    fld_5816 = prorate(fld_5816_dep.getResult(), m_dDaysNotBankrupt);
    fld_dep_base_amt = fld_5816_dep.getBaseAmount();
    fld_Dep236FromT1 = fld_5816_dep.getDepNetIncome();
    return 0;
}

int TaxData_ON_Tax::CalculateLine5819ByWorkSheet()
{
    CWSInfirmDepAmtData* caregivers[] = {&fld_5819_dep0, &fld_5819_dep1, &fld_5819_dep2, &fld_5819_dep3};
    double total = 0.0;
    for (CWSInfirmDepAmtData* slot : caregivers) {
        slot->SetDepInfo(GetDepInfo());
        slot->SetParameterAndF5816Info(prorate(kCaregiverBase, m_dDaysInCanada),
                                       prorate(kCaregiverMaximum, m_dDaysInCanada), fld_5816_dep.getDepIndex(),
                                       fld_5816_dep.getResult());
        slot->Calculate();
        total += slot->getResult();
    }
    fld_5819 = prorate(total, m_dDaysNotBankrupt);
    return 0;
}

int TaxData_ON_Tax::CalculateLine5844ByWorkSheet()
{
    fld_5844.SetF5844Parameter(kDisabilitySupplement, kDisabilityCareThreshold, m_bUnder18);
    if (!fld_5844.isClaimed()) {
        fld_DisabilityAmt = 0.0;
    } else {
        fld_5844.Calculate();
        fld_DisabilityAmt = kDisabilityAmount + fld_5844.getSupplement();
    }
    fld_DisabilityAmt = prorate(fld_DisabilityAmt, m_dDaysNotBankrupt);
    return 0;
}

int TaxData_ON_Tax::CalculateLine5848ByWorkSheet()
{
    CWSDisabilityTransferAmtData* transfers[] = {&fld_5848_dep1, &fld_5848_dep2, &fld_5848_dep3, &fld_5848_dep4,
                                                 &fld_5848_dep5};
    double total = 0.0;
    for (CWSDisabilityTransferAmtData* slot : transfers) {
        // Without a dependant list no dependant can transfer an amount; the chosen rows stay.
        if (!GetDepInfo())
            continue;
        // Also marks a dependant under 18 for the supplement.
        slot->ValidateAndCorrectDepIndex(GetDepInfo());
        slot->SetF5848Parameter(prorate(kDisabilityAmount, m_dDaysInCanada),
                                prorate(kDisabilitySupplement, m_dDaysInCanada),
                                prorate(kDisabilityCareThreshold, m_dDaysInCanada));
        slot->Calculate();
        total += slot->getResult();
    }
    fld_5848 = prorate(total, m_dDaysNotBankrupt);
    return 0;
}

int TaxData_ON_Tax::CalculateAdoptionAmount()
{
    fld_5833 = fld_ws58330.CalcResult(kAdoptionMaximum);
    if (!isResidentInOntario())
        fld_5833.value = 0.0;
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Credit totals and Part C

int TaxData_ON_Tax::CalculateBeforeForeignTaxCredit(bool firstPass)
{
    const bool resident = isResidentInOntario();
    CalculateAdoptionAmount();

    if (!resident)
        fld_5836.value = 0.0;
    fld_3PcntF23600 = fld_F23600 * 0.03;
    if (fld_3PcntF23600 < 0.0) {
        fld_3PcntF23600 = 0.0;
        fld_after_5868 = 0.0;
    } else if (fld_3PcntF23600 > kMedicalFloorCap) {
        fld_after_5868 = kMedicalFloorCap;
    } else {
        fld_after_5868 = fld_3PcntF23600;
    }
    fld_b4_5872 = fld_5868 - fld_after_5868;
    keepAtLeastZero(fld_b4_5872);
    fld_5876 = fld_b4_5872 + fld_5872;
    keepAtLeastZero(fld_5876);

    fld_after_58185 = fld_5804 + fld_AgeAmount + fld_5812 + fld_5816 + fld_5819;
    fld_after_5833 = fld_5824 + fld_5824_rc269 + fld_5828 + fld_5832 + fld_5829 + fld_5833;
    fld_b4_58360 = fld_after_58185 + fld_after_5833;
    fld_b4_58360_1 = fld_b4_58360;
    fld_b4_58440 = fld_b4_58360 + fld_5836;
    fld_after_58480 = fld_b4_58440 + fld_DisabilityAmt + fld_5848;
    fld_b4_med = fld_after_58480 + fld_5852 + fld_5856 + fld_5864;
    fld_5880 = fld_b4_med + fld_5876;
    fld_5884 = fld_5880 * kRate;
    fld_credit_345FromS9 = fld_345FromS9 * kRate;
    fld_credit_347FromS9 = fld_347FromS9 * 0.1116;
    fld_5896 = fld_credit_345FromS9 + fld_credit_347FromS9;
    fld_6150 = fld_5884 + fld_5896;

    fld_tax_calc_line8 = fld_tax_inc_tax;
    fld_nonref_credit_1 = fld_6150;
    fld_b4_61510 = fld_tax_inc_tax - fld_6150;
    keepAtLeastZero(fld_b4_61510);
    fld_after_61510 = fld_b4_61510 + fld_61510;

    CalculateLine6152ByWorkSheet();
    // The dividend credit and the carryover are measured against the tax before split income.
    fld_b4_61520 = fld_b4_61510;
    keepAtLeastZero(fld_b4_61520);
    fld_temp48 = fld_b4_61520 - fld_61520;
    keepAtLeastZero(fld_temp48);
    fld_temp49 = fld_427FromS1 * kMinimumTaxFactor;
    fld_6154 = fld_temp48 < fld_temp49 ? double(fld_temp48) : double(fld_temp49);
    fld_after_6154 = fld_after_61510 - fld_6154;
    keepAtLeastZero(fld_after_6154);
    fld_after_61540_1 = fld_after_6154;
    fld_after_61540_2 = fld_after_6154;

    const double onShare = fld_t2203_on_percent / 100.0;
    fld_t2203_on_53 = fld_after_6154 * onShare;
    if (resident) {
        fld_t2203_line58335836 = fld_5833 + fld_5836;
        fld_t2203_line58335836_credit = fld_t2203_line58335836 * kRate;
        fld_t2203_not_on_percent = 100.0 - fld_t2203_on_percent;
        fld_t2203_line_tmp28 = fld_t2203_not_on_percent * fld_t2203_line58335836_credit / 100.0;
        // fld_t2203_on_53 holds the split-income tax already: its share comes out here and the
        // whole tax goes back in once, so split income is taxed once, not twice.
        fld_t2203_line_tmp29 = fld_t2203_on_53 - fld_61510 * onShare - fld_t2203_line_tmp28;
        keepAtLeastZero(fld_t2203_line_tmp29);
        fld_t2203_line_splitinc_tax = fld_61510;
        fld_t2203_line_adjontax = fld_t2203_line_tmp29 + fld_61510;
    } else {
        fld_t2203_line58335836 = 0.0;
        fld_t2203_line58335836_credit = 0.0;
        fld_t2203_not_on_percent = 0.0;
        fld_t2203_line_tmp28 = 0.0;
        fld_t2203_line_tmp29 = 0.0;
        fld_t2203_line_splitinc_tax = 0.0;
        fld_t2203_line_adjontax = fld_t2203_on_53;
    }

    // The surtax is worked on the whole tax; only its total follows the Ontario share.
    fld_Line49 = 0.0;
    fld_ForSurtax = fld_after_6154;
    fld_SurTax_1 = atLeastZero((fld_ForSurtax - kSurtaxThreshold1) * 0.2);
    fld_SurTax_2 = atLeastZero((fld_ForSurtax - kSurtaxThreshold2) * 0.36);
    fld_SurTax_Total = fld_SurTax_1 + fld_SurTax_2;
    fld_t2203_SurTax_Total = fld_SurTax_Total * onShare;
    fld_after_SurTax = fld_t2203_line_adjontax + fld_t2203_SurTax_Total;
    fld_61520_1 = fld_61520;

    if (firstPass) {
        fld_after_6152 = atLeastZero(fld_after_SurTax);
        CalculateTaxFromT691();
        fld_after_TaxFromT691 = fld_after_6152;
    } else {
        fld_after_6152 = atLeastZero(fld_after_SurTax - fld_61520);
        CalculateTaxFromT691();
        fld_after_TaxFromT691 = fld_after_6152 + fld_TaxFromT691;
    }

    if (resident) {
        fld_basic_reduction = kBasicReduction * onShare;
        const bool spouseEarnsMore = m_bHasSpouse && fld_Spouse236FromT1 - m_dNetIncomeForCredit >= kTolerance;
        if (m_bBankrupt || !m_bFullYearResident || spouseEarnsMore) {
            fld_NumOfDepChildren = 0.0;
            fld_NumOfDisabledDep = 0.0;
        } else {
            if (!fld_6269_overwrite)
                fld_NumOfDepChildren = m_nDepChildren;
            if (!fld_6097_overwrite)
                fld_NumOfDisabledDep = m_nInfirmDependants;
            keepAtLeastZero(fld_NumOfDepChildren);
            keepAtLeastZero(fld_NumOfDisabledDep);
        }
        fld_DepChildren_Deduction = fld_NumOfDepChildren * kReductionPerDependant;
        fld_DisabledDep_Deduction = fld_NumOfDisabledDep * kReductionPerDependant;
        fld_Temp64 = fld_basic_reduction + fld_DepChildren_Deduction + fld_DisabledDep_Deduction;
        fld_Temp65 = fld_Temp64 * 2.0;
    } else {
        fld_basic_reduction.value = 0.0;
        fld_NumOfDepChildren.value = 0.0;
        fld_DepChildren_Deduction.value = 0.0;
        fld_NumOfDisabledDep.value = 0.0;
        fld_DisabledDep_Deduction.value = 0.0;
        fld_Temp64.value = 0.0;
        fld_Temp65.value = 0.0;
    }

    double result = 0.0;
    if (m_bEmigrant || m_bImmigrant || !resident || fld_TaxFromT691 >= kTolerance) {
        fld_reduction_claimed = 0.0;
        fld_AfterT691_1 = 0.0;
        result = fld_after_TaxFromT691;
    } else {
        fld_AfterT691_1 = fld_after_TaxFromT691;
        fld_reduction_claimed = atLeastZero(fld_Temp65 - fld_after_TaxFromT691);
        result = fld_after_TaxFromT691 - fld_reduction_claimed;
    }
    result = atLeastZero(result);
    if (firstPass)
        m_dTaxForForeignCredit = result;
    else
        fld_tax_after_reduction = result;
    return 0;
}

int TaxData_ON_Tax::CalculateLine6152ByWorkSheet()
{
    fld_ws_6152.SetParameter(0.029863, 0.1);
    fld_ws_6152.Calculate();
    fld_61520 = isResidentInOntario() ? fld_ws_6152.getResult() : 0.0;
    return 0;
}

// The additional tax for minimum tax purposes: the Ontario share of the net minimum tax plus
// the surtax it adds.
int TaxData_ON_Tax::CalculateTaxFromT691()
{
    const double t1 = fld_Line95FromT691 * kMinimumTaxFactor;
    const double t2 = t1 + fld_ForSurtax;
    const double s1 = atLeastZero((t2 - kSurtaxThreshold1) * 0.2);
    const double s2 = atLeastZero((t2 - kSurtaxThreshold2) * 0.36);
    fld_TaxFromT691 = atLeastZero(s1 + s2 - fld_SurTax_Total) + t1;
    return 0;
}

int TaxData_ON_Tax::CalculateAfterForeignTaxCredit()
{
    if (!isResidentInOntario())
        fld_CreditFromT2036.value = 0.0;
    fld_after_CreditFromT2036 = atLeastZero(fld_tax_after_reduction - fld_CreditFromT2036);
    return 0;
}

int TaxData_ON_Tax::CalculateAfterLiftCredit()
{
    fld_b4_62140 = fld_after_CreditFromT2036;
    fld_after_CreditFrom428A = atLeastZero(fld_b4_62140 - fld_62140);
    if (isResidentInOntario()) {
        fld_FoodCredit = fld_62150 * 0.25;
    } else {
        fld_62150.value = 0.0;
        fld_FoodCredit = 0.0;
    }
    fld_after_FoodCredit = atLeastZero(fld_after_CreditFrom428A - fld_FoodCredit);
    return 0;
}

int TaxData_ON_Tax::CalculateTax()
{
    if (isResidentInOntario())
        CalculateHealthPremium();
    else
        fld_ohp = 0.0;
    fld_ontax = atLeastZero(fld_after_FoodCredit + fld_ohp);
    return 0;
}

// The health premium by income, each band holding its upper limit: flat steps of 0, 300,
// 450, 600, 750 and 900, joined by phase-in bands of 6 % or 25 % of the income above the band's
// start.
int TaxData_ON_Tax::CalculateHealthPremium()
{
    CFloatField* bands[] = {&fld_inc200_250,     &fld_inc200_250_1,  &fld_inc200_250_hp,  &fld_inc360_385,
                            &fld_inc360_385_1,   &fld_inc360_385_2,  &fld_inc360_385_hp,  &fld_inc480_486,
                            &fld_inc480_486_1,   &fld_inc480_486_2,  &fld_inc480_486_hp,  &fld_inc720_726,
                            &fld_inc720_726_1,   &fld_inc720_726_2,  &fld_inc720_726_hp,  &fld_inc2000_2006,
                            &fld_inc2000_2006_1, &fld_inc2000_2006_2, &fld_inc2000_2006_hp};
    fld_ohp = 0.0;
    for (CFloatField* f : bands)
        *f = 0.0;

    const double x = fld_t1_260 + m_dT1206Line68360;
    fld_inc_260 = x;

    // A phase-in band: the income, the part above the start, that part at the rate, the premium.
    auto phaseIn = [x](double start, double rate, double before, CFloatField& inc, CFloatField& above,
                       CFloatField* atRate, CFloatField& premium) {
        inc = x;
        above = x - start;
        if (atRate)
            *atRate = (x - start) * rate;
        premium = before + (x - start) * rate;
        return double(premium);
    };

    if (x <= 20000.0)
        fld_ohp = 0.0;
    else if (x <= 25000.0)
        fld_ohp = phaseIn(20000.0, 0.06, 0.0, fld_inc200_250, fld_inc200_250_1, nullptr, fld_inc200_250_hp);
    else if (x <= 36000.0)
        fld_ohp = 300.0;
    else if (x <= 38500.0)
        fld_ohp = phaseIn(36000.0, 0.06, 300.0, fld_inc360_385, fld_inc360_385_1, &fld_inc360_385_2,
                          fld_inc360_385_hp);
    else if (x <= 48000.0)
        fld_ohp = 450.0;
    else if (x <= 48600.0)
        fld_ohp = phaseIn(48000.0, 0.25, 450.0, fld_inc480_486, fld_inc480_486_1, &fld_inc480_486_2,
                          fld_inc480_486_hp);
    else if (x <= 72000.0)
        fld_ohp = 600.0;
    else if (x <= 72600.0)
        fld_ohp = phaseIn(72000.0, 0.25, 600.0, fld_inc720_726, fld_inc720_726_1, &fld_inc720_726_2,
                          fld_inc720_726_hp);
    else if (x <= 200000.0)
        fld_ohp = 750.0;
    else if (x <= 200600.0)
        fld_ohp = phaseIn(200000.0, 0.25, 750.0, fld_inc2000_2006, fld_inc2000_2006_1, &fld_inc2000_2006_2,
                          fld_inc2000_2006_hp);
    else
        fld_ohp = 900.0;
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Validation and filing

int TaxData_ON_Tax::Validate(unsigned char mode, std::list<CString>& messages)
{
    (void)mode;
    std::vector<int> rows;
    for (int slot = 0; slot < 4; ++slot)
        rows.push_back(caregiverDepIndex(slot));
    int n = provtax::checkDuplicateDependants(messages, rows, "Same dependants were claimed for field 58185.");
    n += provtax::checkInfirmDependants(messages, GetDepInfo(), rows,
                                        "Dependant %d for field 58185 is not qualified for Ontario caregiver amount.");
    return n;
}

void TaxData_ON_Tax::WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param)
{
    (void)mode;
    NETFILE_DOLLAR_FIELD_Func(58185, fld_5819, param);
    NETFILE_DOLLAR_FIELD_Func(58330, fld_5833, param);
    NETFILE_DOLLAR_FIELD_Func(56320, fld_DisabilityAmt, param);
    NETFILE_DOLLAR_FIELD_Func(56390, fld_5848, param);
    NETFILE_DOLLAR_FIELD_Func(56460, fld_5864, param);
    NETFILE_DOLLAR_FIELD_Func(57880, fld_5868, param);
    NETFILE_DOLLAR_FIELD_Func(57840, fld_5872, param);
    NETFILE_DOLLAR_FIELD_Func(57920, fld_6150, param);
    NETFILE_NUMERIC_VALUE_Func(60969, fld_NumOfDepChildren, param);
    NETFILE_NUMERIC_VALUE_Func(60970, fld_NumOfDisabledDep, param);
    NETFILE_DOLLARCENT_VALUE_Func(62140, fld_62140, param);
    NETFILE_DOLLAR_FIELD_Func(62150, fld_62150, param);
}

int TaxData_ON_Tax::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_ON_Tax_tab1(1, this, parent));
    pages.push_back(new TaxForm_ON_Tax_tab2(2, this, parent));
    pages.push_back(new TaxForm_ON_Tax_tab3(3, this, parent));
    pages.push_back(new TaxForm_ON_Tax_tab4(4, this, parent));
    return 1;
}
