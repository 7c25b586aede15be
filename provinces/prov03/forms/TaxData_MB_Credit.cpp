#include "TaxData_MB_Credit.h"
#include "AmountRules.h"
#include "FormkitFunctions.h"
#include "NetfileWriters.h"
#include "TaxForm_MB_Credit_tab1.h"
#include "TaxForm_MB_Credit_tab2.h"
#include "TaxForm_MB_Credit_tab3.h"
#include "TaxForm_MB_Credit_tab4.h"
#include "TaxForm_MB_Credit_tab5.h"
#include <algorithm>

TaxData_MB_Credit::TaxData_MB_Credit()
    : CTaxData_Form(FORM_MB_Credit)
    , fld_t1_236(0.0, 0)
    , fld_spouse_t1_236(0.0, 0)
    , fld_t1_213(0.0, 0)
    , fld_spouse_t1_213(0.0, 0)
    , fld_after_t1_213(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_spouse_after_t1_213(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_UCCB(0.0, 0)
    , fld_spouse_UCCB(0.0, 0)
    , fld_after_UCCB(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_spouse_after_UCCB(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_adjusted_family_income(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_6089(6089, "", 120, 65536)
    , fld_t1con_bF6089(60890, 0, FIELD_ATTR_NONE, 1, 65537)
    , fld_bClaimPersonCredit(0, 0)
    , fld_basic_credit(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_age_credit(0.0, 0)
    , fld_ws_bSpouseNonResident(0, 0)
    , fld_spouse_basic_credit(0.0, 0)
    , fld_ws_bCantClaimSpouseCredit(0, 0)
    , fld_bClaimSpouseAgeCredit(0, 0)
    , fld_spouseage_basic_credit(0.0, 0)
    , fld_bClaimSpouseDisabilityCredit(0, 0)
    , fld_disability_spouse_credit(0.0, 0)
    , fld_60900(false, 0.0, 60900, true, FIELD_ATTR_NONE, 1, 65536)
    , fld_dependant_credit(0.0, 0)
    , fld_6095(true, 0.0, 60950, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_60950_credit(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_6097(true, 0.0, 60970, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_60970_credit(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_6099(true, 0.0, 60999, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_60999_credit(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_61050(false, 0.0, 61050, true, FIELD_ATTR_NONE, 1, 65536)
    , fld_before_personal_credit_rate(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_before_personal_credit(0.0, 0)
    , fld_personal_credit(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_bClaimEduCredit(0, 0)
    , fld_addr_1(0, "", 120, 65536)
    , fld_days_1(0.0, 0)
    , fld_SchoolTax_1(0.0, 0)
    , fld_matename_1(0, "", 140, 65536)
    , fld_city_1(0, "", 100, 65536)
    , fld_rollnumber_1(0, "", 60, 65536)
    , fld_addr_2(0, "", 120, 65536)
    , fld_days_2(0.0, 0)
    , fld_SchoolTax_2(0.0, 0)
    , fld_matename_2(0, "", 140, 65536)
    , fld_city_2(0, "", 100, 65536)
    , fld_rollnumber_2(0, "", 60, 65536)
    , fld_addr_3(0, "", 120, 65536)
    , fld_days_3(0.0, 0)
    , fld_SchoolTax_3(0.0, 0)
    , fld_matename_3(0, "", 140, 65536)
    , fld_city_3(0, "", 100, 65536)
    , fld_rollnumber_3(0, "", 60, 65536)
    , fld_addr_4(0, "", 120, 65536)
    , fld_days_4(0.0, 0)
    , fld_SchoolTax_4(0.0, 0)
    , fld_matename_4(0, "", 140, 65536)
    , fld_city_4(0, "", 100, 65536)
    , fld_rollnumber_4(0, "", 60, 65536)
    , fld_61120(true, 0.0, 61120, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_61140(true, 0.0, 61140, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_61160(false, 0.0, 61160, true, FIELD_ATTR_NONE, 1, 65536)
    , fld_61163(false, 0.0, 61163, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_61163_rate(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_after_61163(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_min_25_29(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_61140_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_edu_credit(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_RentAddr_1(0, "", 120, 65536)
    , fld_RentPaid_1(0.0, 0)
    , fld_RentMonth_1(0.0, 0)
    , fld_RentMatename_1(0, "", 140, 65536)
    , fld_Landlord_1(0, "", 100, 65536)
    , fld_RentAddr_2(0, "", 120, 65536)
    , fld_RentPaid_2(0.0, 0)
    , fld_RentMonth_2(0.0, 0)
    , fld_RentMatename_2(0, "", 140, 65536)
    , fld_Landlord_2(0, "", 100, 65536)
    , fld_RentAddr_3(0, "", 120, 65536)
    , fld_RentPaid_3(0.0, 0)
    , fld_RentMonth_3(0.0, 0)
    , fld_RentMatename_3(0, "", 140, 65536)
    , fld_Landlord_3(0, "", 100, 65536)
    , fld_RentAddr_4(0, "", 120, 65536)
    , fld_RentPaid_4(0.0, 0)
    , fld_RentMonth_4(0.0, 0)
    , fld_RentMatename_4(0, "", 140, 65536)
    , fld_Landlord_4(0, "", 100, 65536)
    , fld_b4_61165(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_61165(0.0, 61165)
    , fld_FromLine6(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Amt37(0.0, 0)
    , fld_Amt38(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Amt40(0.0, 0)
    , fld_Amt41(0.0, 0)
    , fld_61167(0.0, 61167)
    , fld_Amt43(0.0, 0)
    , fld_RenterTC(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_after_RenterTC(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_after_RenterTC_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_61170(true, 0.0, 61170, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_Amt49(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Amt50(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_FamIncome(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_AfterBaseAmt(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_B4SeniorSchTaxRebate(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_B4Line24Rate(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Line24Rate(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_SeniorSchTaxRebate(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_After_SeniorSchTaxRebate(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_personal_credit_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_before_61255(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_61255(0.0, 61255)
    , fld_61255_forprint(0.0, 0)
    , fld_61255_option(-1, FIELD_ATTR_NONE)
    , fld_61255_condensed(true, 0.0, 61255, false, FIELD_ATTR_NONE, 3, 65536)
    , fld_after_61255(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_b4_61260(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_b61260(0, 0)
    , fld_61260(false, 0.0, 61260, true, FIELD_ATTR_NONE, 3, 65536)
    , fld_after_61260(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_61268(true, 0.0, 61268, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_61268a(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_after_61268(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_6131(true, 0.0, 61310, false, FIELD_ATTR_NONE, 3, 65536)
    , fld_after_coop_credit(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_61340(true, 0.0, 61340, false, FIELD_ATTR_NONE, 3, 65536)
    , fld_b4_61380(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_61380(true, 0.0, 61380, false, FIELD_ATTR_NONE, 3, 65536)
    , fld_61390(true, 0.0, 61390, false, FIELD_ATTR_NONE, 3, 65536)
    , fld_after_6139(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_b4_6143(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_6143(true, 0.0, 61430, false, FIELD_ATTR_NONE, 3, 65536)
    , fld_after_6143(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_PrintIncome(0.0, 0)
    , fld_6148(false, 0.0, 61480, true, FIELD_ATTR_NONE, 3, 65536)
    , fld_b4_6135(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_61484(true, 0.0, 61484, false, FIELD_ATTR_NONE, 3, 65536)
    , fld_b4_6137(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_61490(true, 0.0, 61490, false, FIELD_ATTR_NONE, 3, 65536)
    , fld_b4_61495(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_61495(true, 0.0, 61495, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_61495_credit(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_rhcitc_cert(0, "", 20, 65536)
    , fld_61496(true, 0.0, 61496, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_mb_credit(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
{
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
    addField(fld_6089, "fld_6089");
    addField(fld_t1con_bF6089, "fld_t1con_bF6089");
    addField(fld_bClaimPersonCredit, "fld_bClaimPersonCredit");
    addField(fld_basic_credit, "fld_basic_credit");
    addField(fld_age_credit, "fld_age_credit");
    addField(fld_ws_bSpouseNonResident, "fld_ws_bSpouseNonResident");
    addField(fld_spouse_basic_credit, "fld_spouse_basic_credit");
    addField(fld_ws_bCantClaimSpouseCredit, "fld_ws_bCantClaimSpouseCredit");
    addField(fld_bClaimSpouseAgeCredit, "fld_bClaimSpouseAgeCredit");
    addField(fld_spouseage_basic_credit, "fld_spouseage_basic_credit");
    addField(fld_bClaimSpouseDisabilityCredit, "fld_bClaimSpouseDisabilityCredit");
    addField(fld_disability_spouse_credit, "fld_disability_spouse_credit");
    addField(fld_60900, "fld_60900");
    addField(fld_dependant_credit, "fld_dependant_credit");
    addField(fld_6095, "fld_6095");
    addField(fld_60950_credit, "fld_60950_credit");
    addField(fld_6097, "fld_6097");
    addField(fld_60970_credit, "fld_60970_credit");
    addField(fld_6099, "fld_6099");
    addField(fld_60999_credit, "fld_60999_credit");
    addField(fld_61050, "fld_61050");
    addField(fld_before_personal_credit_rate, "fld_before_personal_credit_rate");
    addField(fld_before_personal_credit, "fld_before_personal_credit");
    addField(fld_personal_credit, "fld_personal_credit");
    addField(fld_bClaimEduCredit, "fld_bClaimEduCredit");
    addField(fld_addr_1, "fld_addr_1");
    addField(fld_days_1, "fld_days_1");
    addField(fld_SchoolTax_1, "fld_SchoolTax_1");
    addField(fld_matename_1, "fld_matename_1");
    addField(fld_city_1, "fld_city_1");
    addField(fld_rollnumber_1, "fld_rollnumber_1");
    addField(fld_addr_2, "fld_addr_2");
    addField(fld_days_2, "fld_days_2");
    addField(fld_SchoolTax_2, "fld_SchoolTax_2");
    addField(fld_matename_2, "fld_matename_2");
    addField(fld_city_2, "fld_city_2");
    addField(fld_rollnumber_2, "fld_rollnumber_2");
    addField(fld_addr_3, "fld_addr_3");
    addField(fld_days_3, "fld_days_3");
    addField(fld_SchoolTax_3, "fld_SchoolTax_3");
    addField(fld_matename_3, "fld_matename_3");
    addField(fld_city_3, "fld_city_3");
    addField(fld_rollnumber_3, "fld_rollnumber_3");
    addField(fld_addr_4, "fld_addr_4");
    addField(fld_days_4, "fld_days_4");
    addField(fld_SchoolTax_4, "fld_SchoolTax_4");
    addField(fld_matename_4, "fld_matename_4");
    addField(fld_city_4, "fld_city_4");
    addField(fld_rollnumber_4, "fld_rollnumber_4");
    addField(fld_61120, "fld_61120");
    addField(fld_61140, "fld_61140");
    addField(fld_61160, "fld_61160");
    addField(fld_61163, "fld_61163");
    addField(fld_61163_rate, "fld_61163_rate");
    addField(fld_after_61163, "fld_after_61163");
    addField(fld_min_25_29, "fld_min_25_29");
    addField(fld_61140_1, "fld_61140_1");
    addField(fld_edu_credit, "fld_edu_credit");
    addField(fld_RentAddr_1, "fld_RentAddr_1");
    addField(fld_RentPaid_1, "fld_RentPaid_1");
    addField(fld_RentMonth_1, "fld_RentMonth_1");
    addField(fld_RentMatename_1, "fld_RentMatename_1");
    addField(fld_Landlord_1, "fld_Landlord_1");
    addField(fld_RentAddr_2, "fld_RentAddr_2");
    addField(fld_RentPaid_2, "fld_RentPaid_2");
    addField(fld_RentMonth_2, "fld_RentMonth_2");
    addField(fld_RentMatename_2, "fld_RentMatename_2");
    addField(fld_Landlord_2, "fld_Landlord_2");
    addField(fld_RentAddr_3, "fld_RentAddr_3");
    addField(fld_RentPaid_3, "fld_RentPaid_3");
    addField(fld_RentMonth_3, "fld_RentMonth_3");
    addField(fld_RentMatename_3, "fld_RentMatename_3");
    addField(fld_Landlord_3, "fld_Landlord_3");
    addField(fld_RentAddr_4, "fld_RentAddr_4");
    addField(fld_RentPaid_4, "fld_RentPaid_4");
    addField(fld_RentMonth_4, "fld_RentMonth_4");
    addField(fld_RentMatename_4, "fld_RentMatename_4");
    addField(fld_Landlord_4, "fld_Landlord_4");
    addField(fld_b4_61165, "fld_b4_61165");
    addField(fld_61165, "fld_61165");
    addField(fld_FromLine6, "fld_FromLine6");
    addField(fld_Amt37, "fld_Amt37");
    addField(fld_Amt38, "fld_Amt38");
    addField(fld_Amt40, "fld_Amt40");
    addField(fld_Amt41, "fld_Amt41");
    addField(fld_61167, "fld_61167");
    addField(fld_Amt43, "fld_Amt43");
    addField(fld_RenterTC, "fld_RenterTC");
    addField(fld_after_RenterTC, "fld_after_RenterTC");
    addField(fld_after_RenterTC_1, "fld_after_RenterTC_1");
    addField(fld_61170, "fld_61170");
    addField(fld_Amt49, "fld_Amt49");
    addField(fld_Amt50, "fld_Amt50");
    addField(fld_FamIncome, "fld_FamIncome");
    addField(fld_AfterBaseAmt, "fld_AfterBaseAmt");
    addField(fld_B4SeniorSchTaxRebate, "fld_B4SeniorSchTaxRebate");
    addField(fld_B4Line24Rate, "fld_B4Line24Rate");
    addField(fld_Line24Rate, "fld_Line24Rate");
    addField(fld_SeniorSchTaxRebate, "fld_SeniorSchTaxRebate");
    addField(fld_After_SeniorSchTaxRebate, "fld_After_SeniorSchTaxRebate");
    addField(fld_personal_credit_1, "fld_personal_credit_1");
    addField(fld_before_61255, "fld_before_61255");
    addField(fld_61255, "fld_61255");
    addField(fld_61255_forprint, "fld_61255_forprint");
    addField(fld_61255_option, "fld_61255_option");
    addField(fld_61255_condensed, "fld_61255_condensed");
    addField(fld_after_61255, "fld_after_61255");
    addField(fld_b4_61260, "fld_b4_61260");
    addField(fld_b61260, "fld_b61260");
    addField(fld_61260, "fld_61260");
    addField(fld_after_61260, "fld_after_61260");
    addField(fld_61268, "fld_61268");
    addField(fld_61268a, "fld_61268a");
    addField(fld_after_61268, "fld_after_61268");
    addField(fld_6131, "fld_6131");
    addField(fld_after_coop_credit, "fld_after_coop_credit");
    addField(fld_61340, "fld_61340");
    addField(fld_b4_61380, "fld_b4_61380");
    addField(fld_61380, "fld_61380");
    addField(fld_61390, "fld_61390");
    addField(fld_after_6139, "fld_after_6139");
    addField(fld_b4_6143, "fld_b4_6143");
    addField(fld_6143, "fld_6143");
    addField(fld_after_6143, "fld_after_6143");
    addField(fld_PrintIncome, "fld_PrintIncome");
    addField(fld_6148, "fld_6148");
    addField(fld_b4_6135, "fld_b4_6135");
    addField(fld_61484, "fld_61484");
    addField(fld_b4_6137, "fld_b4_6137");
    addField(fld_61490, "fld_61490");
    addField(fld_b4_61495, "fld_b4_61495");
    addField(fld_61495, "fld_61495");
    addField(fld_61495_credit, "fld_61495_credit");
    addField(fld_rhcitc_cert, "fld_rhcitc_cert");
    addField(fld_61496, "fld_61496");
    addField(fld_mb_credit, "fld_mb_credit");
    addFieldOldName("fld_ws_bCantClaimSpouseCredit", "fld_bClaimNonSpouseCredit");
}

TaxData_MB_Credit::~TaxData_MB_Credit() = default;

using amountrules::capAt;
using amountrules::floorAtZero;
using amountrules::isPresent;
using amountrules::isZero;

int TaxData_MB_Credit::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_MB_Credit_tab1(1, this, parent));
    pages.push_back(new TaxForm_MB_Credit_tab2(2, this, parent));
    pages.push_back(new TaxForm_MB_Credit_tab3(3, this, parent));
    pages.push_back(new TaxForm_MB_Credit_tab4(4, this, parent));
    pages.push_back(new TaxForm_MB_Credit_tab5(5, this, parent));
    return 1;
}

bool TaxData_MB_Credit::spouseCreditsApply() const
{
    return (m_bHasSpouse || m_bWidowed) && !fld_ws_bCantClaimSpouseCredit.isChecked();
}

bool TaxData_MB_Credit::assistanceQuestionApplies() const
{
    return m_bSocialAssistance || (m_bHasSpouse && !m_bSpouseNoSocialAssistance);
}

int TaxData_MB_Credit::assistanceFractionCode() const { return int((fld_61255 + 0.001) * 100.0); }

int TaxData_MB_Credit::Calculate01()
{
    const bool inManitoba = isResidentInMB();

    // Separate residences and a non-resident spouse.
    if (!m_bHasSpouse || fld_ws_bSpouseNonResident.isChecked())
        fld_6089 = "";
    const bool separateResidences = !fld_6089.IsEmptyIfRemoveBlank();
    if (separateResidences)
        fld_t1con_bF6089 = true;
    if (separateResidences || (m_bHasSpouse && fld_ws_bSpouseNonResident.isChecked())) {
        fld_spouse_t1_236.value = 0.0;
        fld_spouse_UCCB.value = 0.0;
    }
    if (fld_ws_bSpouseNonResident.isChecked())
        fld_ws_bCantClaimSpouseCredit = true;

    // Family income.
    fld_after_t1_213 = fld_t1_236 + fld_t1_213;
    fld_after_UCCB = fld_after_t1_213 - fld_UCCB;
    floorAtZero(fld_after_UCCB);
    fld_spouse_after_t1_213 = fld_spouse_t1_236 + fld_spouse_t1_213;
    fld_spouse_after_UCCB = fld_spouse_after_t1_213 - fld_spouse_UCCB;
    floorAtZero(fld_spouse_after_UCCB);
    fld_adjusted_family_income = fld_spouse_after_UCCB + fld_after_UCCB;
    const double familyIncome = fld_adjusted_family_income;
    fld_before_personal_credit_rate = familyIncome;
    fld_before_personal_credit = familyIncome * 0.01;

    // Personal tax credit.
    if (!inManitoba)
        fld_bClaimPersonCredit = false;
    if (!fld_bClaimPersonCredit.isChecked()) {
        for (CFloatField* f : {&fld_basic_credit, &fld_age_credit, &fld_spouse_basic_credit, &fld_spouseage_basic_credit,
                               &fld_disability_spouse_credit, &fld_60900, &fld_dependant_credit, &fld_6095,
                               &fld_60950_credit, &fld_6097, &fld_60970_credit, &fld_6099, &fld_60999_credit,
                               &fld_61050, &fld_personal_credit})
            f->value = 0.0;
    } else {
        fld_basic_credit = 195.0;
        fld_age_credit = m_bAge65 ? 113.0 : 0.0;
        if (spouseCreditsApply()) {
            fld_spouse_basic_credit = 195.0;
            fld_spouseage_basic_credit =
                fld_bClaimSpouseAgeCredit.isChecked() && m_bSpouseAge65 ? 113.0 : 0.0;
            if (!m_bSpouseAge65)
                fld_bClaimSpouseAgeCredit = false;
            fld_disability_spouse_credit = fld_bClaimSpouseDisabilityCredit.isChecked() ? 113.0 : 0.0;
        } else {
            fld_spouse_basic_credit = 0.0;
            fld_spouseage_basic_credit = 0.0;
            fld_disability_spouse_credit = 0.0;
            fld_bClaimSpouseAgeCredit = false;
            fld_bClaimSpouseDisabilityCredit = false;
        }
        fld_60900 = fld_ws_bSpouseNonResident.isChecked()
                        ? 0.0
                        : fld_spouse_basic_credit + fld_spouseage_basic_credit + fld_disability_spouse_credit;
        fld_dependant_credit = m_bClaimsEligibleDep ? 195.0 : 0.0;
        // Counts typed below 0 count none.
        for (CFloatField* count : {&fld_6095, &fld_6097, &fld_6099})
            floorAtZero(*count);
        fld_60950_credit = fld_6095 * 113.0;
        fld_60970_credit = fld_6097 * 62.0;
        fld_60999_credit = fld_6099 * 26.0;
        fld_61050 = fld_basic_credit + fld_age_credit + fld_60900 + fld_dependant_credit + fld_60950_credit
                    + fld_60970_credit + fld_60999_credit;
        fld_personal_credit = fld_61050 - fld_before_personal_credit;
        floorAtZero(fld_personal_credit);
    }

    // Education property tax credit.
    fld_61140_1.value = fld_61140;
    if (!inManitoba)
        fld_bClaimEduCredit = false;
    if (!fld_bClaimEduCredit.isChecked()) {
        for (CFloatField* f : {&fld_61120, &fld_61140, &fld_61160, &fld_min_25_29, &fld_edu_credit})
            f->value = 0.0;
    } else {
        fld_61120 = fld_SchoolTax_1 + fld_SchoolTax_2 + fld_SchoolTax_3 + fld_SchoolTax_4;
        capAt(fld_61140, 1500.0);
        fld_61160 = fld_61140 + fld_61120;
        fld_61163 = std::min(fld_days_1 + fld_days_2 + fld_days_3 + fld_days_4, 365.0);
        fld_61163_rate = div(fld_61163, 365.0, 0.0);
        fld_after_61163 = fld_61163_rate * 1500.0;
        fld_min_25_29 = std::min(fld_61160.value, fld_after_61163.value);
        fld_edu_credit = fld_min_25_29 - fld_61140;
        floorAtZero(fld_edu_credit);
    }

    // Renters tax credit.
    fld_b4_61165.value = fld_edu_credit;
    fld_61165 = fld_RentPaid_1 + fld_RentPaid_2 + fld_RentPaid_3 + fld_RentPaid_4;
    constexpr double kRentMinimum = 47.91;
    if (m_bAge65 || m_bSpouseAge65) {
        fld_FromLine6 = familyIncome;
        fld_Amt37 = familyIncome * 0.008214;
        if (fld_Amt37 > 328.57) {
            fld_Amt37 = 328.57;
            fld_Amt38 = 575.0;
        } else {
            fld_Amt38 = 903.57 - fld_Amt37;
        }
        floorAtZero(fld_Amt38);
        fld_Amt40 = fld_Amt38 / 12.0;
        fld_Amt41 = std::max(fld_Amt40.value, kRentMinimum);
    } else {
        for (CFloatField* f : {&fld_FromLine6, &fld_Amt37, &fld_Amt38, &fld_Amt40})
            f->value = 0.0;
        fld_Amt41 = kRentMinimum;
    }
    fld_61167 = std::min(fld_RentMonth_1 + fld_RentMonth_2 + fld_RentMonth_3 + fld_RentMonth_4, 12.0);
    fld_Amt43 = fld_61167 * fld_Amt41;
    fld_RenterTC = std::min(fld_61165.value, fld_Amt43.value);
    fld_after_RenterTC = fld_RenterTC + fld_b4_61165;

    // Seniors school tax rebate.
    fld_after_RenterTC_1.value = fld_after_RenterTC;
    fld_Amt49.value = fld_min_25_29;
    fld_Amt50 = fld_61170 - fld_Amt49;
    floorAtZero(fld_Amt50);
    capAt(fld_Amt50, 235.0);
    fld_FamIncome = familyIncome;
    fld_AfterBaseAmt = std::max(0.0, familyIncome - 40000.0);
    fld_B4SeniorSchTaxRebate = fld_AfterBaseAmt * 0.01;
    const bool senior = m_bAge65 || m_bSpouseAge65;
    fld_B4Line24Rate = amountrules::exceeds(63500.0, familyIncome) && senior
                           ? fld_Amt50 - fld_B4SeniorSchTaxRebate
                           : 0.0;
    fld_Line24Rate.value = fld_61163_rate;
    fld_SeniorSchTaxRebate = fld_B4Line24Rate * fld_Line24Rate;
    floorAtZero(fld_SeniorSchTaxRebate);
    fld_After_SeniorSchTaxRebate = fld_SeniorSchTaxRebate + fld_after_RenterTC;
    fld_personal_credit_1.value = fld_personal_credit;
    fld_before_61255 = fld_personal_credit_1 + fld_After_SeniorSchTaxRebate;

    // The factor for assistance received.
    if (!inManitoba)
        fld_61255 = 0.0;
    floorAtZero(fld_61255);
    capAt(fld_61255, 0.99);
    double factor = 1.0;
    if (!assistanceQuestionApplies()) {
        fld_61255_option = -1;
        fld_61255 = 1.0;
        fld_61255_condensed = 100.0;
    } else {
        switch (fld_61255_option.value) {
        case 0:
            fld_61255 = 1.0;
            fld_61255_condensed = 100.0;
            factor = 1.0;
            break;
        case 1:
            fld_61255 = 0.0;
            fld_61255_condensed = 101.0;
            factor = 0.0;
            break;
        case 2:
            fld_61255_condensed = double(assistanceFractionCode());
            factor = fld_61255;
            break;
        default:
            fld_61255 = 0.0;
            factor = 0.0;
            break;
        }
    }
    fld_61255_forprint = factor;
    fld_after_61255 = factor * fld_before_61255;

    // Other credits to line 64.
    fld_b4_61260.value = fld_after_61255;
    fld_61260 = inManitoba && fld_b61260.isChecked() ? 1400.0 : 0.0;
    fld_after_61260 = fld_b4_61260 + fld_61260;
    double fertilityBase = 0.0;
    if (!inManitoba) {
        fld_61268 = 0.0;
    } else if (fld_61268 > 40000.0) {
        fld_61268 = 40000.0;
        fertilityBase = 16000.0;
    } else {
        fertilityBase = fld_61268 * 0.4;
    }
    fld_61268a = std::min(fertilityBase * div(m_daysBankrupt, m_daysInYear, 0.0), 16000.0);
    fld_after_61268 = fld_61268a + fld_after_61260;
    fld_after_coop_credit = fld_after_61268 + fld_6131;
    return 0;
}

int TaxData_MB_Credit::CalculateAfterCreditForms()
{
    const bool inManitoba = isResidentInMB();
    fld_b4_61380 = fld_61340 + fld_after_coop_credit;
    if (inManitoba) {
        fld_after_6139 = fld_61380 + fld_61390;
    } else {
        fld_61380 = 0.0;
        fld_61390 = 0.0;
        fld_after_6139 = 0.0;
    }
    fld_b4_6143 = fld_b4_61380 + fld_after_6139;
    if (!inManitoba)
        fld_6143 = 0.0;
    fld_after_6143 = fld_6143 + fld_b4_6143;
    fld_6148 = inManitoba ? fld_PrintIncome * 0.15 : 0.0;
    fld_b4_6135 = fld_6148 + fld_after_6143;
    fld_b4_6137 = fld_b4_6135 + fld_61484;
    fld_b4_61495 = fld_b4_6137 + fld_61490;
    capAt(fld_61495, 1000.0);
    fld_61495_credit = fld_61495 * 0.15;
    fld_mb_credit = fld_b4_61495 + fld_61495_credit + fld_61496;
    return 0;
}

int TaxData_MB_Credit::Validate(unsigned char, std::list<CString>& messages)
{
    const size_t before = messages.size();
    if (!fld_6089.IsEmptyIfRemoveBlank() && fld_ws_bSpouseNonResident.isChecked())
        messages.push_back(
            CString("If spouse or common-law partner is a non-resident, please clear field 60890 for involuntary "
                    "separation."));
    if (isPresent(fld_dependant_credit) && isPresent(fld_60900))
        messages.push_back(CString("Line 13 as dependant amount on page 1 can NOT be claimed while there is an amount "
                                   "in field 60900 on the same page."));
    if ((!isZero(fld_edu_credit) || !isZero(fld_RenterTC)) && m_age <= 15)
        messages.push_back(CString("Tax payer needs to be age 16 and over to claim Education Property Tax Credit or "
                                   "Renters Tax Credit."));
    if (fld_61255_option.value == -1 && assistanceQuestionApplies())
        messages.push_back(CString("Please choose the answer for the field 61255 about social assistance."));
    return int(messages.size() - before);
}

void TaxData_MB_Credit::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    const bool separate = !fld_6089.IsEmptyIfRemoveBlank();
    if (separate)
        NETFILE_NUMERIC_VALUE_Func(60890, 1, param);
    else if (m_bHasSpouse && fld_ws_bSpouseNonResident.isChecked())
        NETFILE_NUMERIC_VALUE_Func(55270, 1, param);
    if (fld_bClaimPersonCredit.isChecked()) {
        NETFILE_DOLLAR_FIELD_Func(60900, fld_60900, param);
        NETFILE_NUMERIC_VALUE_Func(60950, fld_6095, param);
        NETFILE_NUMERIC_VALUE_Func(60970, fld_6097, param);
        NETFILE_NUMERIC_VALUE_Func(60999, fld_6099, param);
        NETFILE_DOLLAR_FIELD_Func(61050, fld_61050, param);
    }
    if (fld_bClaimEduCredit.isChecked()) {
        NETFILE_DOLLAR_FIELD_Func(61120, fld_61120, param);
        if (isPresent(fld_61140))
            NETFILE_DOLLAR_FIELD_Func(61140, fld_61140, param);
        else if (isPresent(fld_61120))
            NETFILE_NUMERIC_VALUE_Func(9914, 1, param);
        NETFILE_DOLLAR_FIELD_Func(61160, fld_61160, param);
    }
    NETFILE_DOLLAR_FIELD_Func(61163, fld_61163, param);
    NETFILE_DOLLARCENT_VALUE_Func(61165, fld_61165, param);
    NETFILE_DOLLAR_FIELD_Func(61167, fld_61167, param);
    NETFILE_DOLLAR_FIELD_Func(61170, fld_61170, param);
    const int option = fld_61255_option.value;
    if (m_bSocialAssistance) {
        if (option == 0)
            NETFILE_NUMERIC_VALUE_Func(61255, 100, param);
        else if (option == 1)
            NETFILE_NUMERIC_VALUE_Func(61255, 101, param);
        else if (option == 2)
            NETFILE_NUMERIC_VALUE_Func(61255, assistanceFractionCode(), param);
    } else if (m_bHasSpouse && !m_bSpouseNoSocialAssistance) {
        if (option == 1)
            NETFILE_NUMERIC_VALUE_Func(61255, 101, param);
        else if (option == 2)
            NETFILE_NUMERIC_VALUE_Func(61255, assistanceFractionCode(), param);
    }
    NETFILE_DOLLARCENT_VALUE_Func(61260, fld_61260, param);
    NETFILE_DOLLAR_FIELD_Func(61268, fld_61268, param);
    NETFILE_DOLLARCENT_VALUE_Func(61310, fld_6131, param);
    NETFILE_DOLLARCENT_VALUE_Func(61340, fld_61340, param);
    NETFILE_DOLLARCENT_VALUE_Func(61380, fld_61380, param);
    NETFILE_DOLLARCENT_VALUE_Func(61390, fld_61390, param);
    NETFILE_DOLLARCENT_VALUE_Func(61430, fld_6143, param);
    NETFILE_DOLLARCENT_VALUE_Func(61480, fld_6148, param);
    NETFILE_DOLLARCENT_VALUE_Func(61484, fld_61484, param);
    NETFILE_DOLLARCENT_VALUE_Func(61490, fld_61490, param);
    NETFILE_DOLLAR_FIELD_Func(61495, fld_61495, param);
    NETFILE_DOLLAR_FIELD_Func(61496, fld_61496, param);
}
