#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CPercentField.h"
#include "CProvinceTaxData_Form.h"
#include "CWSDepAmtData.h"
#include "CWSDisabilityAmtData.h"
#include "CWSAgeAmtData.h"
#include "CWSDisabilityTransferAmtData.h"
#include "CWSDividendTaxCreditData.h"
#include "CWSMedicalExpAdjustmentData.h"
#include "DataWS58600.h"
#include "DataWSAdoptionExpense.h"
#include <list>

// YT428, the Yukon tax of one person: Part A (tax on taxable income), Part B (the Yukon
// credits, most of them the federal amounts of the return) and Part C (the Yukon tax after the
// dividend, minimum tax, foreign tax, business investment, First Nations and political
// contribution credits) to line 42800. The manager loads the inputs and calls
// CalculateTaxOnIncome (stage 4), then CalculateTaxAfterCredits, [getAmountBeforeT2036 for each
// foreign tax credit form], CalculateTerritorialTax and CalculateFinalTax (stage 5). The fields'
// names, kinds and order are the return-file format.
class TaxData_YT_Tax : public CProvinceTaxData_Form {
    Q_OBJECT
public:
    TaxData_YT_Tax();
    ~TaxData_YT_Tax() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    int CalculateTaxOnIncome();
    int CalculateTaxAfterCredits();
    int CalculateDividendCredit();
    double getAmountBeforeT2036() const { return fld_after_AMT; }
    int CalculateTerritorialTax();
    int CalculateFinalTax();
    int CalculatePoliticalCredit();
    bool isResident() const { return getMainTaxProvince() == PROV_YT; }

    // Yukon amounts of the year.
    static constexpr double kRate = 0.064;
    static constexpr double kHighRate = 0.128;
    static constexpr double kFirstBracketTop = 57375.0;
    static constexpr double kPensionMaximum = 2000.0;
    static constexpr double kMedicalFloorCap = 2834.0;
    static constexpr double kAgeAmount = 9028.0;
    static constexpr double kAgeThreshold = 45522.0;
    static constexpr double kAgeRate = 0.15;
    static constexpr double kAdoptionMaximum = 19580.0;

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
    // How line 10 is worked out, shown by its worksheet; not stored.
    CWSAgeAmtData fld_5808;
    CFloatField fld_spouse_amount{true, 0.0, 58120, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_dep_amount{true, 0.0, 58160, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_5814{true, 0.0, 58170, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_5818{true, 0.0, 58180, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_5825{true, 0.0, 58189, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_after_58189{0.0, 0};
    CFloatField fld_cpp_emp{true, 0.0, 58240, false, FIELD_ATTR_NONE, 3, 65536};
    CFloatField fld_cpp_emp_rc269{0.0, 0};
    CFloatField fld_cpp_self{true, 0.0, 58280, false, FIELD_ATTR_NONE, 3, 65536};
    CFloatField fld_ei{true, 0.0, 58300, false, FIELD_ATTR_NONE, 3, 65536};
    CFloatField fld_5829{true, 0.0, 58305, false, FIELD_ATTR_NONE, 3, 65536};
    CFloatField fld_CanEmp_Amt{true, 0.0, 58310, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_58326{true, 0.0, 58326, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_Adoption_Exp{true, 0.0, 58330, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_after_58330{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_pension_inc{true, 0.0, 58360, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_disability{false, 0.0, 58440, true, FIELD_ATTR_NONE, 1, 65536};
    CBoolField fld_5848_overwrite{0, 0};
    CFloatField fld_5848{true, 0.0, 58480, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_after_58480{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_b4_studentloan{0.0, 0};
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
    CFloatField fld_F23600{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_3PcntF23600{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_after_5868{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_before_5872{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_5872{true, 0.0, 58729, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_5876{false, 0.0, 58769, true, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_5880{false, 0.0, 58800, true, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_5884{false, 0.0, 58840, true, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_345FromS9{0.0, 0};
    CFloatField fld_345S9_credit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_347FromS9{0.0, 0};
    CFloatField fld_347S9_credit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_5896{false, 0.0, 58969, true, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_6150{false, 0.0, 61500, true, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_taxable_income_tax_1{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_6151{true, 0.0, 6151, false, FIELD_ATTR_NONE, 3, 65536};
    CFloatField fld_after_6151{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_6150_1{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_6152{true, 0.0, 61520, false, FIELD_ATTR_NONE, 3, 65536};
    CFloatField fld_fromline427{0.0, 0};
    CFloatField fld_6154{false, 0.0, 61540, true, FIELD_ATTR_NONE, 3, 65536};
    CFloatField fld_after_6154{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_before_AMT{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_fromline117T691{0.0, 0};
    CFloatField fld_minimum_tax{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_after_AMT{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CPercentField fld_t2203_yt_percent{0.0, 0, 0, 65536};
    CFloatField fld_t2203_yt_53{0.0, 0};
    CFloatField fld_t2203_line58335836{0.0, 0};
    CFloatField fld_t2203_line58335836_credit{0.0, 0};
    CPercentField fld_t2203_not_yt_percent{0.0, 0, 0, 65536};
    CFloatField fld_t2203_line_tmp28{0.0, 0};
    CFloatField fld_t2203_line_tmp29{0.0, 0};
    CFloatField fld_after_AMT_1{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_foreign_taxcredit{0.0, 0};
    CFloatField fld_after_T2036{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_63810{0.0, 63810};
    CFloatField fld_after_63810{0.0, 0};
    CFloatField fld_TotalBITC{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_Amt62{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_AmtBITC{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_TotalBITC_1{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_AmtBITC_1{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_UnusedBITC{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_63811{0.0, 63811};
    CFloatField fld_63812{0.0, 63812};
    CFloatField fld_63813{0.0, 63813};
    CFloatField fld_b4_63860{0.0, 0};
    CFloatField fld_63860{false, 0.0, 63860, true, FIELD_ATTR_NONE, 3, 65536};
    CFloatField fld_after_63860{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_63850{true, 0.0, 63850, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_polcredit_cal{0.0, 0};
    CFloatField fld_YT_tax{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};

    // Worksheets, in registration order.
    CWSDepAmtData fld_5816_dep;
    DataWSAdoptionExpense fld_ws58330;
    CWSDisabilityAmtData fld_5844;
    CWSDisabilityTransferAmtData fld_5848_dep1;
    CWSDisabilityTransferAmtData fld_5848_dep2;
    CWSDisabilityTransferAmtData fld_5848_dep3;
    DataWS58600 fld_ws_58600;
    CWSMedicalExpAdjustmentData fld_5872_dep1{0.0, 0.0, 0};
    CWSMedicalExpAdjustmentData fld_5872_dep2{0.0, 0.0, 0};
    CWSMedicalExpAdjustmentData fld_5872_dep3{0.0, 0.0, 0};
    CWSDividendTaxCreditData fld_ws_6152;

    // Plain members the manager loads before each calculation; never stored.
    bool hasSpouse = false;
    bool hasMaritalChange = false;
    int m_age = 0;
    double daysForBasicAmount = 365.0;  // basic days
    double daysInReturnPeriod = 365.0;  // claim days
    double daysInTaxYear = 365.0;
};
