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
#include "ProvincialFamilyIncome.h"
#include <list>
#include <vector>

// NB428, the New Brunswick tax of one person: the tax on taxable income through the four
// brackets (Part A), the non-refundable credits at 9.4 % with their line worksheets (Part B), and
// Part C down to the New Brunswick tax: dividend credit, minimum tax, the multiple-jurisdiction
// share, foreign tax credit, the low-income tax reduction (802 each for the person, the spouse and
// an eligible dependant, at most 1604, whose unused part the spouse may claim on line 68),
// political contribution, venture capital and small business investor credits.
//
// The manager loads the inputs and calls CalculateBeforeS11 (stage 4), then
// CalculateBeforeForeignTaxCredit, [the foreign tax credit forms], CalculateBeforeT1258Credit,
// [T1258] and CalculateTax (stage 5). The fields' names, kinds and order are part of the
// return-file format.
class TaxData_NB_Tax : public CProvinceTaxData_Form {
    Q_OBJECT
public:
    TaxData_NB_Tax();
    ~TaxData_NB_Tax() override;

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
    int CalculateLine6152ByWorkSheet();
    int CalculateBeforeForeignTaxCredit();
    double getAmountForfld_t2036_4c() const { return fld_after_AMT; }
    int CalculateBeforeT1258Credit();
    int CalculateTax();

    provtax::FamilyIncomeLines familyIncomeLines();
    std::vector<int> infirmSelections() const;
    std::vector<int> caregiverSelections() const;
    bool isResidentInNB() const { return getMainTaxProvince() == PROV_NB; }

    // New Brunswick amounts of the year.
    static constexpr double kRate = 0.094;
    static constexpr double kDonationTopRate = 0.1795;
    static constexpr double kFirstBracketTop = 51306.0;
    static constexpr double kBasicPersonalAmount = 13396.0;
    static constexpr double kSpouseBase = 11550.0;
    static constexpr double kSpouseMaximum = 10499.0;
    static constexpr double kAgeAmount = 6037.0;
    static constexpr double kAgeThreshold = 44945.0;
    static constexpr double kAgeRate = 0.15;
    static constexpr double kInfirmBase = 14124.0;
    static constexpr double kInfirmMaximum = 5839.0;
    static constexpr double kCaregiverBase = 25781.0;
    static constexpr double kCaregiverMaximum = 5839.0;
    static constexpr double kDisabilityAmount = 10010.0;
    static constexpr double kDisabilitySupplement = 5839.0;
    static constexpr double kDisabilityCareThreshold = 3420.0;
    static constexpr double kPensionMaximum = 1000.0;
    static constexpr double kVolunteerAmount = 5000.0;
    static constexpr double kMedicalFloorCap = 2798.0;
    static constexpr double kLowIncomePart = 802.0;
    static constexpr double kLowIncomeMaximum = 1604.0;
    static constexpr double kLowIncomeThreshold = 21920.0;
    static constexpr double kLowIncomeRate = 0.03;
    static constexpr double kPoliticalMaximum = 500.0;
    static constexpr double kVentureCapitalMaximum = 2000.0;

    // Fields, in registration order
    CFloatField fld_t1_260{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_t1_260_1{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_basic_inc{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_margin_inc{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_rate{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_margin_tax{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_base_tax{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_tax_inc_tax{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_base_amount{true, 0.0, 58040, false, FIELD_ATTR_NONE, 1, 65536};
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
    CFloatField fld_cpp_emp{true, 0.0, 58240, false, FIELD_ATTR_NONE, 3, 65536};
    CFloatField fld_cpp_emp_rc269{true, 0.0, 0, false, FIELD_ATTR_NONE, 0, 65922};
    CFloatField fld_cpp_self{true, 0.0, 58280, false, FIELD_ATTR_NONE, 3, 65536};
    CFloatField fld_ei{true, 0.0, 58300, false, FIELD_ATTR_NONE, 3, 65536};
    CFloatField fld_5829{true, 0.0, 5829, false, FIELD_ATTR_NONE, 3, 65536};
    CBoolField fld_ws_b58315{0, 0};
    CFloatField fld_58315{true, 0.0, 58315, false, FIELD_ATTR_NONE, 3, 65536};
    CBoolField fld_ws_b58316{0, 0};
    CFloatField fld_58316{true, 0.0, 58316, false, FIELD_ATTR_NONE, 3, 65536};
    CFloatField fld_after_58316{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_b4_58360{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_b4_58360_1{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_pension_inc{true, 0.0, 58360, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_caregiver{true, 0.0, 58400, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_after_58400{0.0, 0};
    CFloatField fld_disability{true, 0.0, 5844, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_disability_transfer{true, 0.0, 58480, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_after_58480{0.0, 0};
    CFloatField fld_studentloan{true, 0.0, 58520, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_tuition{true, 0.0, 58560, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_58600{true, 0.0, 58600, false, FIELD_ATTR_NONE, 1, 65536};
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
    CFloatField fld_after_5868{0.0, 0};
    CFloatField fld_before_5872{0.0, 0};
    CFloatField fld_5872{true, 0.0, 58729, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_5876{false, 0.0, 58769, true, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_5880{false, 0.0, 58800, true, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_nonref_rate{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_5884{false, 0.0, 58840, true, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_345FromS9{0.0, 0};
    CFloatField fld_345FromS9_credit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_347FromS9{0.0, 0};
    CFloatField fld_347FromS9_credit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_5896{false, 0.0, 58969, true, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_6150{false, 0.0, 61500, true, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_tax_taxincome{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_6151{true, 0.0, 61510, false, FIELD_ATTR_NONE, 3, 65536};
    CFloatField fld_after_6151{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_nonref_credit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_before_6152{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_before_6152_1{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_6152{true, 0.0, 61520, false, FIELD_ATTR_NONE, 3, 65536};
    CFloatField fld_F427FromS1{0.0, 0};
    CFloatField fld_6154{false, 0.0, 61540, true, FIELD_ATTR_NONE, 3, 65536};
    CFloatField fld_after_6154{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_before_AMT{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_fromT691{0.0, 0};
    CFloatField fld_prov_minimumtax{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_after_AMT{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CPercentField fld_t2203_nb_percent{0.0, 0, false, 65536};
    CFloatField fld_t2203_nb_49{0.0, 0};
    CFloatField fld_t2203_line58335836{0.0, 0};
    CFloatField fld_t2203_line58335836_credit{0.0, 0};
    CFloatField fld_t2203_DivCredit{0.0, 0};
    CFloatField fld_t2203_after_DivCredit{0.0, 0};
    CPercentField fld_t2203_not_nb_percent{0.0, 0, false, 65536};
    CFloatField fld_t2203_line_tmp28{0.0, 0};
    CFloatField fld_t2203_line_tmp29{0.0, 0};
    CFloatField fld_fromT2036{0.0, 0};
    CFloatField fld_after_T2036{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CBoolField fld_bClaimLowIncCredit{0, 0};
    CFloatField fld_6156{true, 0.0, 61560, false, FIELD_ATTR_NONE, 3, 65536};
    CFloatField fld_after_6156{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_t1_236{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_spouse_t1_236{0.0, 0};
    CFloatField fld_t1_213{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_spouse_t1_213{0.0, 0};
    CFloatField fld_after_t1_213{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_spouse_after_t1_213{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_UCCB{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_spouse_UCCB{0.0, 0};
    CFloatField fld_after_UCCB{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_spouse_after_UCCB{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_adjusted_family_income{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_after_6156_forprint{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_6157{false, 0.0, 61570, true, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_6158{false, 0.0, 61580, true, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_6159{false, 0.0, 61590, true, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_after_6159{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_adjusted_family_income_1{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_b4_lowinc_rate{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_b4_lowinc_reduction{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_lowinc_reduction{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_before_6155{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_b4_unused_lowinccredit_A{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_b4_unused_lowinccredit_B{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_unused_lowinccredit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_6155{true, 0.0, 61550, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_polcredit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_before_6167{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_6167{true, 0.0, 61670, false, FIELD_ATTR_NONE, 3, 65536};
    CFloatField fld_after_6167{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_fromT1258{0.0, 0};
    CFloatField fld_nbtax{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};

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

    // Lines 82 and 84, the base amount and rate of the low-income reduction: shown, never stored.
    CFloatField lowIncomeBaseAmount{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField lowIncomeRate{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};

    // Plain members the manager loads before each calculation; never stored.
    bool isBankrupt = false;
    double daysForBasicAmount = 365.0;  // A
    double daysInReturnPeriod = 365.0;  // B
    double daysInCanada = 365.0;        // C
    double daysInTaxYear = 365.0;       // D
    bool hasMaritalChange = false;
    bool hasSpouse = false;
    bool isWidowedInTaxYear = false;
    bool hasDependantClaim = false;
    bool isAgeNotUnder65 = false;
    bool isAgeUnder18 = false;
    double netIncForCredit = 0.0;

private:
    double scaled(double amount, double days) const;
    double periodFactor() const;
};
