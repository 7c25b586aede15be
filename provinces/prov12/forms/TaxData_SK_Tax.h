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
#include "STRUCT_TAX_STAIRS_JURISDICTION.h"
#include <list>
#include <vector>

// SK428, the Saskatchewan tax of one person: the tax on taxable income through the three
// brackets, the non-refundable credits at 10.5 % with their line worksheets, the amount for
// dependent children and the senior supplement, and Part C down to the Saskatchewan tax. The
// form never looks up another form: the Saskatchewan manager loads its inputs and calls the
// steps in this order: CalculateBeforeS11 (stage 4), then CalculateBeforeForeignTaxCredit,
// [getAmountForfld_t2036_4c for each foreign tax credit form], CalculateBeforeMineralCredit,
// CalculateBeforeGradTuitionCredit and CalculateTax (stage 5).
//
// The fields' names, kinds, order and versions are part of the return-file format.
class TaxData_SK_Tax : public CProvinceTaxData_Form {
    Q_OBJECT
public:
    TaxData_SK_Tax();
    ~TaxData_SK_Tax() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    // The Saskatchewan brackets: thresholds, rates and the published taxes on the thresholds.
    static void loadTaxStairs(STRUCT_TAX_STAIRS_JURISDICTION& stairs);

    int CalculateBeforeS11();
    int CalculateBeforeForeignTaxCredit();
    double getAmountForfld_t2036_4c() const { return fld_after_t691; }
    int CalculateBeforeMineralCredit();
    int CalculateBeforeGradTuitionCredit();
    int CalculateTax();

    int CalculateLine5808ByWorkSheet();
    int CalculateLine5816ByWorkSheet();
    int CalculateLine5820ByWorkSheet();
    int CalculateLine5840ByWorkSheet();
    int CalculateLine5844ByWorkSheet();
    int CalculateLine5848ByWorkSheet();
    int CalculateLine6152ByWorkSheet();

    // The dependants 18 or younger at the end of the year, less the one claimed on line 58160.
    int getDependentChildrenCount() const;
    // Charts the first four dependants 18 or younger at the end of the year: name, relationship
    // and birth date (a row's insurance number stays as typed).
    void chartChildren(const DependantInfoStruct& deps);
    std::vector<int> infirmSelections() const;
    std::vector<int> caregiverSelections() const;
    bool isResidentInSK() const { return getMainTaxProvince() == PROV_SK; }

    // Saskatchewan amounts of the year.
    static constexpr double kRate = 0.105;
    static constexpr double kFirstBracketTop = 53463.0;
    static constexpr double kBasicPersonalAmount = 19491.0;
    static constexpr double kSpouseBase = 21440.0;
    static constexpr double kAgeAmount = 5785.0;
    static constexpr double kAgeThreshold = 43066.0;
    static constexpr double kAgeRate = 0.15;
    static constexpr double kChildAmount = 7704.0;
    static constexpr double kSeniorSupplement = 2028.0;
    static constexpr double kVolunteerAmount = 3000.0;
    static constexpr double kHomeBuyersMaximum = 15000.0;
    static constexpr double kPensionMaximum = 1000.0;
    static constexpr double kInfirmBase = 21924.0;
    static constexpr double kCaregiverBase = 33094.0;
    static constexpr double kDisabilityAmount = 13986.0;
    static constexpr double kDisabilitySupplement = 3277.0;
    static constexpr double kMedicalFloorCap = 2681.0;
    static constexpr double kDonationHighRate = 0.145;
    static constexpr double kVentureCapitalMaximum = 875.0;
    static constexpr double kPoliticalMaximum = 650.0;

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
    CFloatField fld_Spouse236FromT1{0.0, 0};
    CFloatField fld_spouse_amount{true, 0.0, 58120, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_dep_base_amt{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_Dep236FromT1{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_dep_amount{true, 0.0, 58160, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_infirmdep_amount{true, 0.0, 58200, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_6370{true, 0.0, 58209, false, FIELD_ATTR_NONE, 1, 65536};
    CBoolField fld_6370_overwrite{0, 0};
    CFloatField fld_5821{false, 0.0, 58210, true, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_5822{true, 0.0, 58220, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_after_58220{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_b4_58240{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_cpp_emp{true, 0.0, 58240, false, FIELD_ATTR_NONE, 3, 65536};
    CFloatField fld_cpp_emp_rc269{true, 0.0, 0, false, FIELD_ATTR_NONE, 0, 65922};
    CFloatField fld_cpp_self{true, 0.0, 58280, false, FIELD_ATTR_NONE, 3, 65536};
    CFloatField fld_ei{true, 0.0, 58300, false, FIELD_ATTR_NONE, 3, 65536};
    CFloatField fld_5829{true, 0.0, 58305, false, FIELD_ATTR_NONE, 3, 65536};
    CBoolField fld_ws_b58315{0, 0};
    CFloatField fld_58315{true, 0.0, 58315, false, FIELD_ATTR_NONE, 1, 65536};
    CBoolField fld_ws_b58316{0, 0};
    CFloatField fld_58316{true, 0.0, 58316, false, FIELD_ATTR_NONE, 1, 65536};
    CBoolField fld_ws_b58317{0, 0};
    CFloatField fld_58317{true, 0.0, 58317, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_58340{true, 0.0, 58340, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_58357{true, 0.0, 58357, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_after_58357{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_b4_58360{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_pension_inc{true, 0.0, 58360, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_caregiver{true, 0.0, 58400, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_b4_58440{0.0, 0};
    CFloatField fld_disability{true, 0.0, 58440, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_disability_transfer{true, 0.0, 58480, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_after_58480{0.0, 0};
    CFloatField fld_studentloan{true, 0.0, 58520, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_tuition{true, 0.0, 58560, false, FIELD_ATTR_NONE, 1, 65536};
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
    CFloatField fld_5880{true, 0.0, 58800, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_5884{false, 0.0, 58840, true, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_345FromS9{0.0, 0};
    CFloatField fld_345S9_credit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_347FromS9{0.0, 0};
    CFloatField fld_347S9_credit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_5896{false, 0.0, 58969, true, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_6150{false, 0.0, 61500, true, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_before_6355{0.0, 0};
    CFloatField fld_6355{true, 0.0, 61499, false, FIELD_ATTR_NONE, 3, 65536};
    CFloatField fld_before_6151{0.0, 0};
    CFloatField fld_6151{true, 0.0, 61510, false, FIELD_ATTR_NONE, 3, 65536};
    CFloatField fld_after_6151{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_6150_1{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_6152{true, 0.0, 61520, false, FIELD_ATTR_NONE, 3, 65536};
    CFloatField fld_427FromS1{0.0, 0};
    CFloatField fld_6154{false, 0.0, 61540, true, FIELD_ATTR_NONE, 3, 65536};
    CFloatField fld_after_6154{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_before_AMT{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_fromT691{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_minimum_tax{0.0, 0};
    CFloatField fld_after_t691{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CPercentField fld_t2203_sk_percent{0.0, 0, false, 65536};
    CFloatField fld_t2203_sk_53{0.0, 0};
    CFloatField fld_t2203_line58335836{0.0, 0};
    CFloatField fld_t2203_line58335836_credit{0.0, 0};
    CFloatField fld_t2203_DivCredit{0.0, 0};
    CFloatField fld_t2203_after_DivCredit{0.0, 0};
    CPercentField fld_t2203_not_sk_percent{0.0, 0, false, 65536};
    CFloatField fld_t2203_line_tmp28{0.0, 0};
    CFloatField fld_t2203_line_tmp29{0.0, 0};
    CFloatField fld_foreign_tax_credit{0.0, 0};
    CFloatField fld_after_T2036{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_6368{true, 0.0, 63554, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_polcredit{0.0, 0};
    CFloatField fld_after_polcredit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_vc_sk{0.0, 0};
    CFloatField fld_vc_fed{0.0, 0};
    CFloatField fld_63557{false, 0.0, 63557, true, FIELD_ATTR_NONE, 3, 65536};
    CFloatField fld_after_63557{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_mineralcredit{0.0, 0};
    CFloatField fld_after_mineralcredit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_gradtuition_credit{true, 0.0, 63640, false, FIELD_ATTR_NONE, 3, 65536};
    CFloatField fld_SK_tax{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    // The children chart, four rows of name, relationship, birth date and SIN.
    CStringField fld_childname_1{0, "", 120, 65536}, fld_relation_1{0, "", 40, 65536};
    CDateField fld_date_1{0, FIELD_ATTR_1};
    CStringField fld_sin_1{0, "", 20, 65536};
    CStringField fld_childname_2{0, "", 120, 65536}, fld_relation_2{0, "", 40, 65536};
    CDateField fld_date_2{0, FIELD_ATTR_1};
    CStringField fld_sin_2{0, "", 20, 65536};
    CStringField fld_childname_3{0, "", 120, 65536}, fld_relation_3{0, "", 40, 65536};
    CDateField fld_date_3{0, FIELD_ATTR_1};
    CStringField fld_sin_3{0, "", 20, 65536};
    CStringField fld_childname_4{0, "", 120, 65536}, fld_relation_4{0, "", 40, 65536};
    CDateField fld_date_4{0, FIELD_ATTR_1};
    CStringField fld_sin_4{0, "", 20, 65536};

    // Line 11, the spouse amount base: shown, never stored.
    CFloatField spouseBaseAmount{0.0, 0};

    // Worksheets, in registration order.
    CWSAgeAmtData fld_5808;
    CWSDepAmtData fld_5816_dep;
    CWSInfirmDepAmtData fld_5820_dep1, fld_5820_dep2, fld_5820_dep3;
    CWSCaregiverAmtData fld_5840_dep1, fld_5840_dep2, fld_5840_dep3;
    CWSDisabilityAmtData fld_5844;
    CWSDisabilityTransferAmtData fld_5848_dep1, fld_5848_dep2, fld_5848_dep3;
    CWSMedicalExpAdjustmentData fld_5872_dep1{0.0, 0.0, 0}, fld_5872_dep2{0.0, 0.0, 0}, fld_5872_dep3{0.0, 0.0, 0};
    CWSDividendTaxCreditData fld_ws_6152;

    // Plain members the manager loads before each calculation; never stored. Until then the
    // form stands for a full-year resident who is not bankrupt.
    double daysForBasicAmount = 365.0;
    double daysInReturnPeriod = 365.0;
    double daysInCanada = 365.0;
    double daysInTaxYear = 365.0;
    bool hasMaritalChange = false;
    bool hasSpouse = false;
    bool isAgeNotUnder65 = false;
    bool isAgeUnder18 = false;
    double netIncForCredit = 0.0;
    double spouseTaxableIncome = 0.0;

private:
    // A fixed amount scaled by a day count: amount ÷ days of the year × days (0 without days).
    double scaled(double amount, double days) const;
    double periodFactor() const;
};
