#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CPercentField.h"
#include "CProvinceTaxData_Form.h"
#include "CWSAgeAmtData.h"
#include "CWSCaregiverAmtData.h"
#include "CWSDepAmtData.h"
#include "CWSDisabilityAmtData.h"
#include "CWSDisabilityTransferAmtData.h"
#include "CWSDividendTaxCreditData.h"
#include "CWSInfirmDepAmtData.h"
#include "CWSMedicalExpAdjustmentData.h"
#include "DataWS58600.h"
#include "DataWSAdoptionExpense.h"
#include "ProvincialFamilyIncome.h"
#include <list>
#include <vector>

// NL428, the Newfoundland and Labrador tax of one person: the tax on taxable income through the
// eight brackets (Part A), the non-refundable credits at 8.7 % with their line worksheets (Part
// B), and Part C down to the Newfoundland and Labrador tax: dividend credit, minimum tax,
// multiple-jurisdiction share, foreign tax credit, political contribution credit, the direct
// equity and resort property credits, the venture capital credit and the low-income tax
// reduction, whose unused part the spouse may claim (line 108).
//
// The manager loads the inputs and calls CalculateBeforeS11 (stage 4), then
// CalculateBeforeForeignTaxCredit, [the foreign tax credit forms], CalculateBeforeDirectEquityCredit,
// [T1272, T1297] and CalculateTax (stage 5). The fields' names, kinds and order are part of the
// return-file format.
class TaxData_NL_Tax : public CProvinceTaxData_Form {
    Q_OBJECT
public:
    TaxData_NL_Tax();
    ~TaxData_NL_Tax() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    int CalculateBeforeS11();
    int CalculateLine5804ByWorkSheet();
    int CalculateLine5808ByWorkSheet();
    int CalculateLine5816ByWorkSheet();
    int CalculateLine5820ByWorkSheet();
    int CalculateLine5840ByWorkSheet();
    int CalculateLine5844ByWorkSheet();
    int CalculateLine5848ByWorkSheet();
    int CalculateAdoptionAmount();
    int CalculateBeforeForeignTaxCredit();
    int CalculateLine6152ByWorkSheet();
    int CalculateBeforeDirectEquityCredit();
    int CalculateTax();
    double getAmountForfld_t2036_4c() const { return fld_AfterMinTax; }

    // Lines 88 to 91 of both spouses, which the manager loads from the return.
    provtax::FamilyIncomeLines familyIncomeLines();
    std::vector<int> infirmSelections() const;
    std::vector<int> caregiverSelections() const;
    bool isResidentInNL() const { return getMainTaxProvince() == PROV_NL; }

    // Newfoundland and Labrador amounts of the year.
    static constexpr double kRate = 0.087;
    static constexpr double kTopRate = 0.218;
    static constexpr double kFirstBracketTop = 44192.0;
    static constexpr double kBasicPersonalAmount = 11067.0;
    static constexpr double kSpouseBase = 9948.0;
    static constexpr double kSpouseMaximum = 9043.0;
    static constexpr double kAgeAmount = 7064.0;
    static constexpr double kAgeThreshold = 38712.0;
    static constexpr double kAgeRate = 0.15;
    static constexpr double kInfirmMaximum = 3515.0;
    static constexpr double kCaregiverBase = 20689.0;
    static constexpr double kCaregiverMaximum = 3514.0;
    static constexpr double kDisabilityAmount = 7467.0;
    static constexpr double kDisabilitySupplement = 3514.0;
    static constexpr double kDisabilityCareThreshold = 2987.0;
    static constexpr double kPensionMaximum = 1000.0;
    static constexpr double kAdoptionMaximum = 14935.0;
    static constexpr double kMedicalFloorCap = 2410.0;
    static constexpr double kVolunteerAmount = 3000.0;
    static constexpr double kVentureCapitalMaximum = 75000.0;
    static constexpr double kLowIncomeBasic = 997.0;
    static constexpr double kLowIncomeFamilyPart = 557.0;
    static constexpr double kLowIncomeMaximum = 1554.0;
    static constexpr double kLowIncomeThresholdFamily = 40460.0;
    static constexpr double kLowIncomeThresholdSingle = 23928.0;
    static constexpr double kLowIncomeRate = 0.16;

    // Fields, in registration order
    CFloatField fld_t1_260{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_2{false, 0.0, 2, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_basic_inc{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_4{false, 0.0, 4, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_rate{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_6{false, 0.0, 6, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_base_tax{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_8{false, 0.0, 8, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_base_amount{false, 0.0, 58040, true, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_age_amount{true, 0.0, 58080, false, FIELD_ATTR_NONE, 1, 65536};
    CBoolField fld_bclaimspouseamount{0, 0};
    CFloatField fld_spouse_baseamt{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_Spouse236FromT1{0.0, 0};
    CFloatField fld_spouse_amount{true, 0.0, 58120, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_dep_base_amt{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_Dep236FromT1{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_dep_amount{true, 0.0, 58160, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_infirmdep_amount{true, 0.0, 58200, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_after_58200{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_after_58200_1{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_cpp_emp{false, 0.0, 58240, true, FIELD_ATTR_NONE, 3, 65536};
    CFloatField fld_cpp_emp_rc269{0.0, 0};
    CFloatField fld_cpp_self{false, 0.0, 58280, true, FIELD_ATTR_NONE, 3, 65536};
    CFloatField fld_ei{true, 0.0, 58300, false, FIELD_ATTR_NONE, 3, 65536};
    CFloatField fld_5829{true, 0.0, 58305, false, FIELD_ATTR_NONE, 3, 65536};
    CFloatField fld_5830{false, 0.0, 58315, true, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_58316{false, 0.0, 58316, true, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_58320{true, 0.0, 58320, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_adoption_exp{true, 0.0, 58330, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_after_58330{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_b4_58360{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_pension_inc{true, 0.0, 58360, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_caregiver{true, 0.0, 58400, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_after_58400{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_disability{true, 0.0, 58440, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_disability_transfer{true, 0.0, 58480, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_after_58480{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_studentloan{true, 0.0, 58520, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_tuition{true, 0.0, 58560, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_5860{true, 0.0, 58600, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_spouse_transfer{true, 0.0, 58640, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_b4_med{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_medexpense{true, 0.0, 58689, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_ws_5868{0.0, 0};
    CFloatField fld_ws_5868_1{0.0, 0};
    CFloatField fld_ws_5868_2{0.0, 0};
    CFloatField fld_ws_5868_3{0.0, 0};
    CFloatField fld_ws_5868_4{0.0, 0};
    CFloatField fld_F23600{0.0, 0};
    CFloatField fld_3PcntF23600{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_26{0.0, 26};
    CFloatField fld_27{0.0, 27};
    CFloatField fld_5872{true, 0.0, 58729, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_5876{false, 0.0, 58769, true, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_5880{false, 0.0, 58800, true, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_31{false, 0.0, 31, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_5884{false, 0.0, 58840, true, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_345FromS9{0.0, 0};
    CFloatField fld_33{false, 0.0, 33, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_347FromS9{0.0, 0};
    CFloatField fld_34{false, 0.0, 34, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_35{false, 0.0, 58969, true, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_6150{false, 0.0, 61500, true, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_37{false, 0.0, 37, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_6151{true, 0.0, 61510, false, FIELD_ATTR_NONE, 3, 65536};
    CFloatField fld_39{false, 0.0, 39, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_40{false, 0.0, 40, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_6152{false, 0.0, 61520, true, FIELD_ATTR_NONE, 3, 65536};
    CFloatField fld_120T1{0.0, 0};
    CFloatField fld_180T1{0.0, 0};
    CFloatField fld_6152_temp3{0.0, 0};
    CFloatField fld_6152_temp5{0.0, 0};
    CFloatField fld_6152_temp6{0.0, 0};
    CFloatField fld_427FromS1{0.0, 0};
    CFloatField fld_6154{false, 0.0, 61540, true, FIELD_ATTR_NONE, 3, 65536};
    CFloatField fld_48{false, 0.0, 48, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_before_AMT{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_fromT691{0.0, 0};
    CFloatField fld_minimum_tax{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_AfterMinTax{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CPercentField fld_t2203_nl_percent{0.0, 0, false, 65536};
    CFloatField fld_t2203_nl_51{0.0, 0};
    CFloatField fld_t2203_line58335836{0.0, 0};
    CFloatField fld_t2203_line58335836_credit{0.0, 0};
    CFloatField fld_t2203_DivCredit{0.0, 0};
    CFloatField fld_t2203_after_DivCredit{0.0, 0};
    CPercentField fld_t2203_not_nl_percent{0.0, 0, false, 65536};
    CFloatField fld_t2203_line_tmp28{0.0, 0};
    CFloatField fld_t2203_line_tmp29{0.0, 0};
    CFloatField fld_foreign_taxcredit{0.0, 0};
    CFloatField fld_55{false, 0.0, 55, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_6175{true, 0.0, 61750, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_polcredit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_58{false, 0.0, 58, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_fromT1272{0.0, 0};
    CFloatField fld_fromT1272_after{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_fromT1297{0.0, 0};
    CFloatField fld_after_fromT1297{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_6190{true, 0.0, 61820, false, FIELD_ATTR_NONE, 3, 65536};
    CFloatField fld_unused_vctc{0.0, 0};
    CFloatField fld_total_vctc{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_after_vctc{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_6186{true, 0.0, 61860, false, FIELD_ATTR_NONE, 3, 65536};
    CFloatField fld_6186_after{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_t1_236{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_spouse_t1_236{0.0, 0};
    CFloatField fld_t1_213{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_spouse_t1_213{0.0, 0};
    CFloatField fld_after_t1_213{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_spouse_after_t1_213{0.0, 0};
    CFloatField fld_UCCB{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_spouse_UCCB{0.0, 0};
    CFloatField fld_after_UCCB{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_spouse_after_UCCB{0.0, 0};
    CFloatField fld_adjusted_family_income{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_b4_61870{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CBoolField fld_bClaimLowIncCredit{0, 0};
    CFloatField fld_6187{false, 0.0, 61870, true, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_6188{false, 0.0, 61880, true, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_6189{false, 0.0, 61890, true, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_6189_after{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_netfamilyincome{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_temp_69{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_temp_70{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_app_rate{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_temp_72{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_lowinc_reduction{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_NL_tax{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_temp83{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_temp84{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_temp85{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};

    // Worksheets: the age worksheet is not kept with the form; the others are, in this order.
    CWSAgeAmtData wsAgeAmount;
    CWSDepAmtData fld_5816_dep;
    CWSInfirmDepAmtData fld_5820_dep1, fld_5820_dep2, fld_5820_dep3;
    DataWSAdoptionExpense fld_ws58330;
    CWSCaregiverAmtData fld_5840_dep1, fld_5840_dep2, fld_5840_dep3;
    CWSDisabilityAmtData fld_5844;
    CWSDisabilityTransferAmtData fld_5848_dep1, fld_5848_dep2, fld_5848_dep3;
    DataWS58600 fld_ws_58600;
    CWSMedicalExpAdjustmentData fld_5872_dep1{kMedicalFloorCap, 0.03, 0}, fld_5872_dep2{kMedicalFloorCap, 0.03, 0},
        fld_5872_dep3{kMedicalFloorCap, 0.03, 0};
    CWSDividendTaxCreditData fld_ws_6152;

    // Plain members the manager loads before each calculation; never stored.
    bool isBankrupt = false;
    double daysForBasicAmount = 365.0;
    double daysInReturnPeriod = 365.0;
    double daysInCanada = 365.0;
    double daysInTaxYear = 365.0;
    bool hasMaritalChange = false;
    bool hasSpouse = false;
    bool isWidowedInTaxYear = false;
    bool isAgeNotUnder65 = false;
    bool isAgeUnder18 = false;
    double netIncForCredit = 0.0;

private:
    double scaled(double amount, double days) const;
    double periodFactor() const;
};
