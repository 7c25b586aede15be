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

// NU428, the Nunavut tax of one person: the tax on taxable income through the four brackets,
// the territorial non-refundable credits at 4 % (with the young children amount) and the
// territorial tax after the dividend, minimum tax, foreign tax and firefighter credits. The manager loads
// the inputs and calls CalculateCreditAmounts (stage 4), then CalculateTaxAfterCredits,
// [getAmountBeforeT2036 for each foreign tax credit form] and CalculateTerritorialTax (stage 5).
// The fields' names, kinds and order are the return-file format.
class TaxData_NU_Tax : public CProvinceTaxData_Form {
    Q_OBJECT
public:
    TaxData_NU_Tax();
    ~TaxData_NU_Tax() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    int CalculateCreditAmounts();
    int CalculateTaxAfterCredits();
    int CalculateDividendCredit();
    double getAmountBeforeT2036() const { return fld_minimum_tax_after; }
    int CalculateTerritorialTax();

    std::vector<int> infirmSelections() const;
    std::vector<int> caregiverSelections() const;
    bool isResident() const { return getMainTaxProvince() == PROV_NU; }

    // Nunavut amounts of the year.
    static constexpr double kRate = 0.04;
    static constexpr double kHighRate = 0.115;
    static constexpr double kFirstBracketTop = 54707.0;
    static constexpr double kBasicPersonalAmount = 19274.0;
    static constexpr double kAgeAmount = 12303.0;
    static constexpr double kAgeThreshold = 45522.0;
    static constexpr double kAgeRate = 0.15;
    static constexpr double kDisabilityAmount = 16405.0;
    static constexpr double kDisabilityCapMinor = 22319.0;
    static constexpr double kPensionMaximum = 2000.0;
    static constexpr double kMedicalFloorCap = 2834.0;
    static constexpr double kYoungChildAmount = 1200.0;
    static constexpr double kFirefighterCredit = 722.0;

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
    CFloatField fld_spouse_baseamt{0.0, 0};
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
    CFloatField fld_YoungChild_Num{true, 0.0, 63710, false, FIELD_ATTR_NONE, 1, 65536};
    CBoolField fld_YoungChild_Num_overwrite{0, 0};
    CFloatField fld_YoungChild_Amt{false, 0.0, 58230, true, FIELD_ATTR_NONE, 1, 65536};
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
    CFloatField fld_after_58480{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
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
    CFloatField fld_F23600{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_3PcntF23600{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_after_5868{0.0, 0};
    CFloatField fld_before_5872{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_5872{true, 0.0, 58729, false, FIELD_ATTR_NONE, 1, 65536};
    CWSMedicalExpAdjustmentData fld_5872_dep1{0.0, 0.0, 0};
    CWSMedicalExpAdjustmentData fld_5872_dep2{0.0, 0.0, 0};
    CWSMedicalExpAdjustmentData fld_5872_dep3{0.0, 0.0, 0};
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
    CFloatField fld_taxableinc_tax{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_6151{true, 0.0, 61510, false, FIELD_ATTR_NONE, 3, 65536};
    CFloatField fld_6151_after{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_6150_1{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_6152{true, 0.0, 61520, false, FIELD_ATTR_NONE, 3, 65536};
    CWSDividendTaxCreditData fld_ws_6152;
    CFloatField fld_line427_S1{0.0, 0};
    CFloatField fld_6154{false, 0.0, 61540, true, FIELD_ATTR_NONE, 3, 65536};
    CFloatField fld_after_6154{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_before_AMT{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_line117_691{0.0, 0};
    CFloatField fld_minimum_tax{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_minimum_tax_after{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CPercentField fld_t2203_nu_percent{0.0, 0, 0, 65536};
    CFloatField fld_t2203_nu_49{0.0, 0};
    CFloatField fld_t2203_line58335836{0.0, 0};
    CFloatField fld_t2203_line58335836_credit{0.0, 0};
    CFloatField fld_t2203_DivCredit{0.0, 0};
    CFloatField fld_t2203_after_DivCredit{0.0, 0};
    CPercentField fld_t2203_not_nu_percent{0.0, 0, 0, 65536};
    CFloatField fld_t2203_line_tmp28{0.0, 0};
    CFloatField fld_t2203_line_tmp29{0.0, 0};
    CFloatField fld_foreign_credit{0.0, 0};
    CFloatField fld_b4_6229{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CBoolField fld_claim_6229{0, 0};
    CFloatField fld_6229{false, 0.0, 62290, true, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_NU_tax{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CStringField fld_child_name_1{0, "", 80, 65536};
    CStringField fld_relation_1{0, "", 40, 65536};
    CDateField fld_child_bdate_1{0, FIELD_ATTR_1};
    CStringField fld_child_SIN_1{0, "", 20, 65536};
    CStringField fld_child_name_2{0, "", 80, 65536};
    CStringField fld_relation_2{0, "", 40, 65536};
    CDateField fld_child_bdate_2{0, FIELD_ATTR_1};
    CStringField fld_child_SIN_2{0, "", 20, 65536};
    CStringField fld_child_name_3{0, "", 80, 65536};
    CStringField fld_relation_3{0, "", 40, 65536};
    CDateField fld_child_bdate_3{0, FIELD_ATTR_1};
    CStringField fld_child_SIN_3{0, "", 20, 65536};
    CStringField fld_child_name_4{0, "", 80, 65536};
    CStringField fld_relation_4{0, "", 40, 65536};
    CDateField fld_child_bdate_4{0, FIELD_ATTR_1};
    CStringField fld_child_SIN_4{0, "", 20, 65536};
    CStringField fld_child_name_5{0, "", 80, 65536};
    CStringField fld_relation_5{0, "", 40, 65536};
    CDateField fld_child_bdate_5{0, FIELD_ATTR_1};
    CStringField fld_child_SIN_5{0, "", 20, 65536};

    // The age amount worksheet, named as on the other territorial forms; not stored: it holds
    // only what the calculation works out.
    CWSAgeAmtData fld_5808;

    // Plain members the manager loads before each calculation; never stored.
    double daysForBasicAmount = 365.0;  // basic days
    double daysInReturnPeriod = 365.0;  // claim days
    double daysInCanada = 365.0;        // limit days
    double daysInTaxYear = 365.0;
    bool hasMaritalChange = false;
    bool hasSpouse = false;
    bool isWidowedInTaxYear = false;
    bool isBankrupt = false;
    bool isAgeNotUnder65 = false;
    bool isAgeUnder18 = false;
    double netIncForCredit = 0.0;
};
