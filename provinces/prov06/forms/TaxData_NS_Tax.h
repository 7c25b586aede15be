#pragma once
#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CPercentField.h"
#include "CProvinceTaxData_Form.h"
#include "CStringField.h"
#include "CWSAgeAmtData.h"
#include "CWSCaregiverAmtData.h"
#include "CWSDepAmtData.h"
#include "CWSDisabilityAmtData.h"
#include "CWSDisabilityTransferAmtData.h"
#include "CWSDividendTaxCreditData.h"
#include "CWSInfirmDepAmtData.h"
#include "CWSMedicalExpAdjustmentData.h"
#include "DataWS58600.h"
#include "ProvincialFamilyIncome.h"
#include <list>
#include <vector>

// NS428, the Nova Scotia tax of one person: the tax on taxable income through the five brackets
// (Part A), the non-refundable credits at 8.79 % with the young children amount of 100 a month
// (Part B), and Part C down to the Nova Scotia tax: dividend credit, minimum tax, the
// multiple-jurisdiction share, foreign tax credit, the low-income tax reduction (whose claim box
// the calculation decides), political contribution, food bank, venture capital and equity
// credits, the T225 and T224 credits and the age tax credit; then the chart of young children.
//
// The manager loads the inputs and calls CalculateBeforeS11 (stage 4), then
// CalculateBeforeForeignTaxCredit, [the foreign tax credit forms], CalculateBeforeDirectEquityCredit,
// [T1285], CalculateAfterDirectEquityCredit, CalculateAfterT225Credit and CalculateTax (stage 5).
// The T225 and T224 credits are those taken after the forms' calculation of the pass before.
// The fields' names, kinds and order are part of the return-file format.
class TaxData_NS_Tax : public CProvinceTaxData_Form {
    Q_OBJECT
public:
    TaxData_NS_Tax();
    ~TaxData_NS_Tax() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    int CalculateBeforeS11();
    int CalculateLine5804ByWorkSheet();
    int CalculateLine5808ByWorkSheet();
    int CalculateLine5812();
    int CalculateLine5816ByWorkSheet();
    int CalculateLine5820ByWorkSheet();
    int CalculateLine5840ByWorkSheet();
    int CalculateLine5844ByWorkSheet();
    int CalculateLine5848ByWorkSheet();
    int CalculateBeforeForeignTaxCredit();
    int CalculateLine6152ByWorkSheet();
    double getAmountForfld_t2036_4c() const { return fld_before_T2036; }
    int CalculateBeforeDirectEquityCredit();
    int CalculatePoliticalContributionCredit();
    int CalculateAfterDirectEquityCredit();
    int CalculateAfterT225Credit();
    int CalculateTax();

    provtax::FamilyIncomeLines familyIncomeLines();
    std::vector<int> infirmSelections() const;
    std::vector<int> caregiverSelections() const;
    bool isResidentInNS() const { return getMainTaxProvince() == PROV_NS; }

    // Nova Scotia amounts of the year.
    static constexpr double kRate = 0.0879;
    static constexpr double kTopRate = 0.21;
    static constexpr double kFirstBracketTop = 30507.0;
    static constexpr double kBasicPersonalAmount = 11744.0;
    static constexpr double kSpouseBase = 12618.0;
    static constexpr double kAgeAmount = 5734.0;
    static constexpr double kAgeThreshold = 30828.0;
    static constexpr double kAgeRate = 0.15;
    static constexpr double kInfirmBase = 8744.0;
    static constexpr double kInfirmThreshold = 2885.0;
    static constexpr double kCaregiverBase = 18575.0;
    static constexpr double kCaregiverThreshold = 4898.0;
    static constexpr double kDisabilityAmount = 7341.0;
    static constexpr double kDisabilitySupplement = 3449.0;
    static constexpr double kDisabilityCareThreshold = 2346.0;
    static constexpr double kPensionMaximum = 1173.0;
    static constexpr double kMedicalFloorCap = 1637.0;
    static constexpr double kYoungChildMonth = 100.0;
    static constexpr double kLowIncomePart = 300.0;
    static constexpr double kLowIncomeMaximum = 600.0;
    static constexpr double kLowIncomeChild = 165.0;
    static constexpr double kLowIncomeThreshold = 15000.0;
    static constexpr double kLowIncomeRate = 0.05;
    static constexpr double kPoliticalMaximum = 750.0;
    static constexpr double kVentureCapitalMaximum = 2000.0;
    static constexpr double kAgeCredit = 1000.0;
    static constexpr double kAgeCreditIncomeLimit = 23999.5;

    // Fields, in registration order
    CFloatField fld_t1_260{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_t1_260_1{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_basic_inc{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_margin_inc{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_rate{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_margin_tax{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_base_tax{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_tax_inc_tax{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CBoolField fld_bclaimspouseamount{0, 0};
    CFloatField fld_base_amount{false, 0.0, 58040, true, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_age_amount{true, 0.0, 58080, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_Spouse236FromT1{0.0, 0};
    CFloatField fld_spouse_amount{true, 0.0, 58120, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_dep_base_amt{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_Dep236FromT1{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_dep_amount{true, 0.0, 58160, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_infirmdep_amount{true, 0.0, 58200, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_YoungChild_Months{true, 0.0, 58229, false, FIELD_ATTR_NONE, 1, 65536};
    CBoolField fld_YoungChild_Months_overwrite{0, 0};
    CFloatField fld_YoungChild_Amount{false, 0.0, 58230, true, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_after_58230{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_after_58230_1{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_cpp_emp{true, 0.0, 58240, false, FIELD_ATTR_NONE, 3, 65536};
    CFloatField fld_cpp_emp_rc269{0.0, 0};
    CFloatField fld_cpp_self{true, 0.0, 58280, false, FIELD_ATTR_NONE, 3, 65536};
    CFloatField fld_ei{true, 0.0, 58300, false, FIELD_ATTR_NONE, 3, 65536};
    CFloatField fld_5829{true, 0.0, 58305, false, FIELD_ATTR_NONE, 3, 65536};
    CFloatField fld_after_58305{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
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
    CFloatField fld_after_58640{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_medexpense{true, 0.0, 58689, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_ws_5868{0.0, 0};
    CFloatField fld_ws_5868_1{0.0, 0};
    CFloatField fld_ws_5868_2{0.0, 0};
    CFloatField fld_ws_5868_3{0.0, 0};
    CFloatField fld_ws_5868_4{0.0, 0};
    CFloatField fld_F23600{0.0, 0};
    CFloatField fld_3PcntF23600{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_after_5868{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_before_5872{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_5872{true, 0.0, 58729, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_5876{false, 0.0, 58769, true, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_5880{false, 0.0, 58800, true, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_nonref_rate{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_5884{false, 0.0, 58840, true, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_345FromS9{0.0, 0};
    CFloatField fld_345S9_credit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_347FromS9{0.0, 0};
    CFloatField fld_347S9_credit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_5896{false, 0.0, 58969, true, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_6150{false, 0.0, 61500, true, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_before_6151{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_6151{true, 0.0, 61510, false, FIELD_ATTR_NONE, 3, 65536};
    CFloatField fld_after_6151{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_nonref_credit_1{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_6152{true, 0.0, 61520, false, FIELD_ATTR_NONE, 3, 65536};
    CFloatField fld_427FromS1{0.0, 0};
    CFloatField fld_6154{false, 0.0, 61540, true, FIELD_ATTR_NONE, 3, 65536};
    CFloatField fld_after_6154{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_before_AMT{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_fromT691{0.0, 0};
    CFloatField fld_minimum_tax{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_before_T2036{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CPercentField fld_t2203_ns_percent{0.0, 0, false, 65536};
    CFloatField fld_t2203_ns_49{0.0, 0};
    CFloatField fld_t2203_line58335836{0.0, 0};
    CFloatField fld_t2203_line58335836_credit{0.0, 0};
    CFloatField fld_t2203_DivCredit{0.0, 0};
    CFloatField fld_t2203_after_DivCredit{0.0, 0};
    CPercentField fld_t2203_not_ns_percent{0.0, 0, false, 65536};
    CFloatField fld_t2203_line_tmp28{0.0, 0};
    CFloatField fld_t2203_line_tmp29{0.0, 0};
    CFloatField fld_foreign_taxcredit{0.0, 0};
    CFloatField fld_after_T2036{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_t2203_5248{0.0, 0};
    CFloatField fld_t2203_after_5248{0.0, 0};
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
    CBoolField fld_bClaimLowIncCredit{0, 0};
    CFloatField fld_6195{false, 0.0, 61950, true, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_6197{false, 0.0, 61970, true, FIELD_ATTR_NONE, 1, 65536};
    CBoolField fld_spouseinprison{0, 0};
    CFloatField fld_6199{false, 0.0, 61990, true, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_after_6199{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CBoolField fld_6099_overwrite{0, 0};
    CFloatField fld_6099{true, 0.0, 60999, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_6099_credit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_after_6099{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_temp77{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_temp78{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_adjusted_family_income_1{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_lowinc_baseamt{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_61{false, 0.0, 61, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_lowinc_rate{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_63{false, 0.0, 63, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_lowincome_tax_reduction{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_lowinc_reduction_after{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_Pol_Contribution{true, 0.0, 62100, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_Pol_Credit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_Pol_Credit_After{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CBoolField fld_bSpouseHasFarmingIncome{0, 0};
    CFloatField fld_6098{true, 0.0, 62150, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_6098Credit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_b4_6238{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_CostShares{0.0, 0};
    CFloatField fld_LSVC_Credit{true, 0.0, 62180, false, FIELD_ATTR_NONE, 3, 65536};
    CFloatField fld_LSVC_Credit_After{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_Equity_Credit{0.0, 0};
    CFloatField fld_b4_T225{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_T225Credit{0.0, 0};
    CFloatField fld_b4_T224{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_T224Credit{0.0, 0};
    CFloatField fld_b4_AgeCredit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_AgeCredit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_NS_tax{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CStringField fld_childname_1{0, "", 120, 65536};
    CStringField fld_relation_1{0, "", 40, 65536};
    CDateField fld_date_1{0, FIELD_ATTR_1};
    CFloatField fld_month_1{0.0, 0};
    CStringField fld_childname_2{0, "", 120, 65536};
    CStringField fld_relation_2{0, "", 40, 65536};
    CDateField fld_date_2{0, FIELD_ATTR_1};
    CFloatField fld_month_2{0.0, 0};
    CStringField fld_childname_3{0, "", 120, 65536};
    CStringField fld_relation_3{0, "", 40, 65536};
    CDateField fld_date_3{0, FIELD_ATTR_1};
    CFloatField fld_month_3{0.0, 0};
    CStringField fld_childname_4{0, "", 120, 65536};
    CStringField fld_relation_4{0, "", 40, 65536};
    CDateField fld_date_4{0, FIELD_ATTR_1};
    CFloatField fld_month_4{0.0, 0};
    CStringField fld_childname_5{0, "", 120, 65536};
    CStringField fld_relation_5{0, "", 40, 65536};
    CDateField fld_date_5{0, FIELD_ATTR_1};
    CFloatField fld_month_5{0.0, 0};
    CStringField fld_childname_6{0, "", 120, 65536};
    CStringField fld_relation_6{0, "", 40, 65536};
    CDateField fld_date_6{0, FIELD_ATTR_1};
    CFloatField fld_month_6{0.0, 0};
    CFloatField fld_month_total{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};

    // Worksheets, kept with the form in this order.
    CWSAgeAmtData fld_5808;
    CWSDepAmtData fld_5816_dep;
    CWSInfirmDepAmtData fld_5820_dep1, fld_5820_dep2, fld_5820_dep3;
    CWSCaregiverAmtData fld_5840_dep1, fld_5840_dep2, fld_5840_dep3;
    CWSDisabilityAmtData fld_5844;
    CWSDisabilityTransferAmtData fld_5848_dep1, fld_5848_dep2, fld_5848_dep3;
    DataWS58600 fld_ws_58600;
    CWSMedicalExpAdjustmentData fld_5872_dep1{kMedicalFloorCap, 0.03, 0}, fld_5872_dep2{kMedicalFloorCap, 0.03, 0},
        fld_5872_dep3{kMedicalFloorCap, 0.03, 0};
    CWSDividendTaxCreditData fld_ws_6152;

    // Line 11, the spouse amount base: shown on the first page, never stored.
    CFloatField spouseBaseAmount{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};

    // Plain members the manager loads before each calculation; never stored.
    bool isBankrupt = false;
    double daysForBasicAmount = 365.0;
    double daysInReturnPeriod = 365.0;
    double daysInCanada = 365.0;
    double daysInTaxYear = 365.0;
    int bankruptMonths = 12;
    bool hasMaritalChange = false;
    bool hasSpouse = false;
    bool isWidowedInTaxYear = false;
    bool hasDependantClaim = false;
    bool isAgeNotUnder65 = false;
    bool isAgeUnder18 = false;
    bool isAdultOrHasFamily = false;
    double netIncForCredit = 0.0;
    int dependentChildren = 0;

private:
    double scaled(double amount, double days) const;
    double periodFactor() const;
};
