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
#include <list>
#include <vector>

// PE428, the Prince Edward Island tax and credits of one person: Part A (tax on taxable income),
// Part B (non-refundable credits), Part C (the tax, with the low-income tax reduction, the
// political contribution and equity credits), the volunteer firefighter credit and the unused
// low-income reduction the spouse may claim. The manager loads the inputs and calls
// CalculateCreditAmounts (stage 4), CalculateTax, [getLine88 for each foreign tax credit form]
// and CalculateFinalTax (stage 5). The fields' names, kinds and order are the return-file format.
class TaxData_PE_Tax : public CProvinceTaxData_Form {
    Q_OBJECT
public:
    TaxData_PE_Tax();
    ~TaxData_PE_Tax() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    int CalculateCreditAmounts();
    int CalculateLine58080ByWorkSheet();
    int CalculateLine58160ByWorkSheet();
    int CalculateLine58200ByWorkSheet();
    int CalculateLine58400ByWorkSheet();
    int CalculateLine58440ByWorkSheet();
    int CalculateLine58480ByWorkSheet();
    int CalculateTax();
    int CalculateLine61520ByWorkSheet();
    double getLine88() const { return fld_before_T2036; }
    int CalculateFinalTax();

    std::vector<int> infirmSelections() const;
    std::vector<int> caregiverSelections() const;
    bool isResident() const { return getMainTaxProvince() == PROV_PE; }

    // Prince Edward Island amounts of the year.
    static constexpr double kRate = 0.095;
    static constexpr double kHighRate = 0.19;
    static constexpr double kFirstBracketTop = 33328.0;
    static constexpr double kBasicPersonalAmount = 14650.0;
    static constexpr double kSpouseBase = 13687.0;
    static constexpr double kSpouseMaximum = 12443.0;
    static constexpr double kAgeAmount = 6510.0;
    static constexpr double kAgeThreshold = 36600.0;
    static constexpr double kAgeRate = 0.15;
    static constexpr double kDisabilityAmount = 6890.0;
    static constexpr double kDisabilitySupplement = 4019.0;
    static constexpr double kDisabilityCareThreshold = 2354.0;
    static constexpr double kPensionMaximum = 1000.0;
    static constexpr double kMedicalFloorCap = 1678.0;
    static constexpr double kLowIncomeBase = 22650.0;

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
    CFloatField fld_base_amount{true, 0.0, 58040, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_age_amount{true, 0.0, 58080, false, FIELD_ATTR_NONE, 1, 65536};
    CWSAgeAmtData fld_5808;
    CFloatField fld_Spouse236FromT1{0.0, 0};
    CFloatField fld_spouse_amount{true, 0.0, 58120, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_dep_base_amt{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_Dep236FromT1{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_dep_amount{true, 0.0, 58160, false, FIELD_ATTR_NONE, 1, 65536};
    CWSDepAmtData fld_5816_dep;
    CFloatField fld_infirmdep_amount{true, 0.0, 58200, false, FIELD_ATTR_NONE, 1, 65536};
    CWSInfirmDepAmtData fld_5820_dep1;
    CWSInfirmDepAmtData fld_5820_dep2;
    CWSInfirmDepAmtData fld_5820_dep3;
    CFloatField fld_YoungChild_Month{true, 0.0, 58229, false, FIELD_ATTR_NONE, 1, 65536};
    CBoolField fld_YoungChild_Month_overwrite{0, 0};
    CFloatField fld_YoungChild_Amount{false, 0.0, 58230, true, FIELD_ATTR_NONE, 1, 65536};
    CStringField fld_child_name_1{0, "", 80, 65536};
    CStringField fld_relation_1{0, "", 40, 65536};
    CDateField fld_child_bdate_1{0, FIELD_ATTR_1};
    CFloatField fld_child_months_1{0.0, 0};
    CStringField fld_child_name_2{0, "", 80, 65536};
    CStringField fld_relation_2{0, "", 40, 65536};
    CDateField fld_child_bdate_2{0, FIELD_ATTR_1};
    CFloatField fld_child_months_2{0.0, 0};
    CStringField fld_child_name_3{0, "", 80, 65536};
    CStringField fld_relation_3{0, "", 40, 65536};
    CDateField fld_child_bdate_3{0, FIELD_ATTR_1};
    CFloatField fld_child_months_3{0.0, 0};
    CStringField fld_child_name_4{0, "", 80, 65536};
    CStringField fld_relation_4{0, "", 40, 65536};
    CDateField fld_child_bdate_4{0, FIELD_ATTR_1};
    CFloatField fld_child_months_4{0.0, 0};
    CStringField fld_child_name_5{0, "", 80, 65536};
    CStringField fld_relation_5{0, "", 40, 65536};
    CDateField fld_child_bdate_5{0, FIELD_ATTR_1};
    CFloatField fld_child_months_5{0.0, 0};
    CFloatField fld_child_months_total{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_after_58230{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_cpp_emp{true, 0.0, 58240, false, FIELD_ATTR_NONE, 3, 65536};
    CFloatField fld_cpp_emp_rc269{0.0, 0};
    CFloatField fld_cpp_self{true, 0.0, 58280, false, FIELD_ATTR_NONE, 3, 65536};
    CFloatField fld_ei{true, 0.0, 58300, false, FIELD_ATTR_NONE, 3, 65536};
    CFloatField fld_5829{true, 0.0, 58305, false, FIELD_ATTR_NONE, 3, 65536};
    CFloatField fld_after_58305{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_b4_58360{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_b4_58360_1{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_pension_inc{true, 0.0, 58360, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_58365{true, 0.0, 58365, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_caregiver{true, 0.0, 58400, false, FIELD_ATTR_NONE, 1, 65536};
    CWSCaregiverAmtData fld_5840_dep1;
    CWSCaregiverAmtData fld_5840_dep2;
    CWSCaregiverAmtData fld_5840_dep3;
    CFloatField fld_after_58400{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_disability{true, 0.0, 58440, false, FIELD_ATTR_NONE, 1, 65536};
    CWSDisabilityAmtData fld_5844;
    CFloatField fld_disability_transfer{true, 0.0, 58480, false, FIELD_ATTR_NONE, 1, 65536};
    CWSDisabilityTransferAmtData fld_5848_dep1;
    CWSDisabilityTransferAmtData fld_5848_dep2;
    CWSDisabilityTransferAmtData fld_5848_dep3;
    CFloatField fld_5850{true, 0.0, 58500, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_after_58500{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_studentloan{true, 0.0, 58520, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_tuition{true, 0.0, 58560, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_5860{true, 0.0, 58600, false, FIELD_ATTR_NONE, 1, 65536};
    DataWS58600 fld_ws_58600;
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
    CFloatField fld_3PercentLine236_MedBase{0.0, 0};
    CFloatField fld_before_5872{0.0, 0};
    CFloatField fld_5872{true, 0.0, 58729, false, FIELD_ATTR_NONE, 1, 65536};
    CWSMedicalExpAdjustmentData fld_5872_dep1{1678.0, 0.03, 0};
    CWSMedicalExpAdjustmentData fld_5872_dep2{1678.0, 0.03, 0};
    CWSMedicalExpAdjustmentData fld_5872_dep3{1678.0, 0.03, 0};
    CFloatField fld_5876{false, 0.0, 58769, true, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_5880{true, 0.0, 58800, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_nonref_rate{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_5884{false, 0.0, 58840, true, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_345FromS9{0.0, 0};
    CFloatField fld_345S9Credit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_347FromS9{0.0, 0};
    CFloatField fld_347S9Credit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_5896{false, 0.0, 58969, true, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_6150{false, 0.0, 61500, true, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_before_6151{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_6151{true, 0.0, 61510, false, FIELD_ATTR_NONE, 3, 65536};
    CFloatField fld_after_6151{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_6150_1{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_b4_61520{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_6152{true, 0.0, 61520, false, FIELD_ATTR_NONE, 3, 65536};
    CWSDividendTaxCreditData fld_ws_6152;
    CFloatField fld_427FromS1{0.0, 0};
    CFloatField fld_6154{false, 0.0, 61540, true, FIELD_ATTR_NONE, 3, 65536};
    CFloatField fld_after_6154{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_before_AMT{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_fromT691{0.0, 0};
    CFloatField fld_minimum_tax{0.0, 0};
    CFloatField fld_after_AMT{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CPercentField fld_t2203_pe_percent{0.0, 0, 0, 65536};
    CFloatField fld_t2203_pe_50{0.0, 0};
    CFloatField fld_t2203_line58335836{0.0, 0};
    CFloatField fld_t2203_line58335836_credit{0.0, 0};
    CFloatField fld_t2203_DivCredit{0.0, 0};
    CFloatField fld_t2203_after_DivCredit{0.0, 0};
    CPercentField fld_t2203_not_pe_percent{0.0, 0, 0, 65536};
    CFloatField fld_t2203_line_tmp28{0.0, 0};
    CFloatField fld_t2203_line_tmp29{0.0, 0};
    CFloatField fld_6342{true, 0.0, 63360, false, FIELD_ATTR_NONE, 3, 65536};
    CFloatField fld_tax_b4_lowinccredit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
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
    CFloatField fld_Line62{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CBoolField fld_bClaimLowIncCredit{0, 0};
    CFloatField fld_63370{false, 0.0, 63370, true, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_63380{false, 0.0, 63380, true, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_63390{false, 0.0, 63390, true, FIELD_ATTR_NONE, 1, 65536};
    CBoolField fld_spouseinprison{0, 0};
    CFloatField fld_63400{false, 0.0, 63400, true, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_63410{false, 0.0, 63410, true, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_6099{true, 0.0, 60999, false, FIELD_ATTR_NONE, 1, 65536};
    CBoolField fld_6099_overwrite{0, 0};
    CFloatField fld_6099_credit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_after_6099{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_adjusted_family_inc_1{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_after_lowinc_baseamt{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_63{false, 0.0, 63, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_lowincome_tax_reduction{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_before_T2036{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_foreign_taxcredit{0.0, 0};
    CFloatField fld_after_T2036{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_6338{true, 0.0, 63420, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_polcredit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_after_polcredit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_6350{true, 0.0, 63500, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_after_6350{0.0, 0};
    CFloatField fld_equit_taxcredit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_PE_tax{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CBoolField fld_bFireFighterCredit{0, 0};
    CFloatField fld_6351{false, 0.0, 63510, true, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_lowincome_tax_reduction_1{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_tax_b4_lowinccredit_1{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_unused_lowinccredit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};

    // Line 11, worked out by the credit step and shown on page 1; not stored.
    CFloatField m_spouseBaseAmount{0.0, 0};

    // Plain members the manager loads before each calculation; never stored.
    bool isBankrupt = false;
    double daysForBasicAmount = 365.0;
    double daysInReturnPeriod = 365.0;
    double daysInCanada = 365.0;
    double daysInTaxYear = 365.0;
    int m_bankruptMonths = 12;
    bool m_canClaimSpouse = false;
    bool hasSpouse = false;
    bool hasMaritalChange = false;
    bool isWidowedInTaxYear = false;
    bool m_dependantAmountClaimed = false;
    bool isAgeNotUnder65 = false;
    bool isAgeUnder18 = false;
    bool isSpouseAgeNotUnder65 = false;
    double netIncForCredit = 0.0;

};
