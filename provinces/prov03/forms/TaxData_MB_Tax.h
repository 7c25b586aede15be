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
#include <list>
#include <vector>

// MB428, the Manitoba tax of one person: the tax on taxable income through the three brackets,
// the non-refundable credits with their line worksheets, and Part C down to the Manitoba tax
// after the four investment credits. The form never looks up another form: the Manitoba
// manager loads the inputs and runs the steps in this order: CalculateBeforeS11,
// CalculateBeforeForeignTaxCredit, [getAmountForfld_t2036_4c for each foreign tax credit
// form], CalculateLine74, CalculateLine76, CalculateLine78, CalculateLine80, CalculateLine82,
// each investment credit form coming in between.
//
// The fields' names, kinds, order and versions are part of the return-file format.
class TaxData_MB_Tax : public CProvinceTaxData_Form {
    Q_OBJECT
public:
    TaxData_MB_Tax();
    ~TaxData_MB_Tax() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    // The calculation steps, in the order the manager runs them.
    int CalculateBeforeS11();
    int CalculateBeforeForeignTaxCredit();
    double getAmountForfld_t2036_4c() const { return fld_b4_T2036; }
    int CalculateLine74();
    int CalculateLine76();
    int CalculateLine78();
    int CalculateLine80();
    int CalculateLine82();

    // The line worksheets the steps call.
    int CalculateLine5804ByWorkSheet();
    int CalculateLine5808ByWorkSheet();
    int CalculateLine5816ByWorkSheet();
    int CalculateLine5820ByWorkSheet();
    int CalculateAdoptionAmount();
    int CalculateLine5840ByWorkSheet();
    int CalculateLine5844ByWorkSheet();
    int CalculateLine5848ByWorkSheet();
    int CalculateLine6152ByWorkSheet();

    // The political contribution credit of line 69 for the contributions on line 68.
    static double politicalCredit(double contributions);

    bool isResidentInMB() const { return getMainTaxProvince() == PROV_MB; }

    // Manitoba amounts of the year.
    static constexpr double kRate = 0.108;
    static constexpr double kTopRate = 0.174;
    static constexpr double kFirstBracketTop = 47000.0;
    static constexpr double kBasicPersonalAmount = 15780.0;
    static constexpr double kBasicReductionFrom = 200000.0;
    static constexpr double kBasicReductionRange = 200000.0;
    static constexpr double kAgeAmount = 3728.0;
    static constexpr double kAgeThreshold = 27749.0;
    static constexpr double kAgeRate = 0.15;
    static constexpr double kSpouseAmount = 9134.0;
    static constexpr double kInfirmCeiling = 8720.0;
    static constexpr double kCaregiverCeiling = 15917.0;
    static constexpr double kCaregiverMaximum = 3605.0;
    static constexpr double kDisabilityAmount = 6180.0;
    static constexpr double kDisabilitySupplement = 3605.0;
    static constexpr double kDisabilityCareThreshold = 2112.0;
    static constexpr double kAdoptionMaximum = 10000.0;
    static constexpr double kPensionMaximum = 1000.0;
    static constexpr double kVolunteerAmount = 6000.0;
    static constexpr double kMedicalFloorCap = 1728.0;
    static constexpr double kMedicalFloorRate = 0.03;
    static constexpr double kLabourCreditMaximum = 1800.0;
    static constexpr double kCommunityEnterpriseMaximum = 27000.0;
    static constexpr double kVentureCapitalMaximum = 120000.0;

    // The dependant selections of the infirm-dependant and caregiver worksheets, in order.
    std::vector<int> infirmSelections() const;
    std::vector<int> caregiverSelections() const;

    // Fields, in registration order
    CFloatField fld_t1_260;
    CFloatField fld_t1_260_1;
    CFloatField fld_basic_inc;
    CFloatField fld_margin_inc;
    CFloatField fld_rate;
    CFloatField fld_margin_tax;
    CFloatField fld_base_tax;
    CFloatField fld_tax_inc_tax;
    CBoolField fld_bclaimspouseamount;
    CFloatField fld_base_amount;
    CFloatField fld_age_amount;
    CFloatField fld_spouse_base_amt;
    CFloatField fld_Spouse236FromT1;
    CFloatField fld_spouse_amount;
    CFloatField fld_dep_base_amt;
    CFloatField fld_Dep236FromT1;
    CFloatField fld_dep_amount;
    CFloatField fld_infirmdep_amount;
    CFloatField fld_after_58200;
    CFloatField fld_cpp_emp;
    CFloatField fld_cpp_emp_rc269;
    CFloatField fld_cpp_self;
    CFloatField fld_ei;
    CFloatField fld_5829;
    CFloatField fld_5830;
    CFloatField fld_5845;
    CFloatField fld_5839;
    CFloatField fld_5841;
    CFloatField fld_adoption;
    CFloatField fld_after_58330;
    CFloatField fld_b4_58360;
    CFloatField fld_b4_58360_1;
    CFloatField fld_pension_inc;
    CFloatField fld_caregiver;
    CFloatField fld_b4_58440;
    CFloatField fld_disability;
    CFloatField fld_disability_transfer;
    CFloatField fld_after_58480;
    CFloatField fld_studentloan;
    CFloatField fld_tuition;
    CFloatField fld_5860;
    CFloatField fld_spouse_transfer;
    CFloatField fld_6147;
    CFloatField fld_b4_med;
    CFloatField fld_medexpense;
    CFloatField fld_ws_5868;
    CFloatField fld_ws_5868_1;
    CFloatField fld_ws_5868_2;
    CFloatField fld_ws_5868_3;
    CFloatField fld_ws_5868_4;
    CFloatField fld_F23600;
    CFloatField fld_3PcntF23600;
    CFloatField fld_after_5868;
    CFloatField fld_before_5872;
    CFloatField fld_5872;
    CFloatField fld_5876;
    CFloatField fld_5880;
    CFloatField fld_nonref_rate;
    CFloatField fld_5884;
    CFloatField fld_345FromS9;
    CFloatField fld_345S9_credit;
    CFloatField fld_347FromS9;
    CFloatField fld_347S9_credit;
    CFloatField fld_5896;
    CFloatField fld_6150;
    CFloatField fld_tax_beforecal;
    CFloatField fld_6151;
    CFloatField fld_after_6151;
    CFloatField fld_nonref_credit_1;
    CFloatField fld_6152;
    CFloatField fld_Line427FromS1;
    CFloatField fld_6154;
    CFloatField fld_after_6154;
    CFloatField fld_before_AMT;
    CFloatField fld_minimum_tax;
    CFloatField fld_fromT691;
    CFloatField fld_after_t691;
    CPercentField fld_t2203_mb_percent;
    CFloatField fld_t2203_mb_54;
    CFloatField fld_t2203_line58335836;
    CFloatField fld_t2203_line58335836_credit;
    CFloatField fld_t2203_DivCredit;
    CFloatField fld_t2203_after_DivCredit;
    CPercentField fld_t2203_not_mb_percent;
    CFloatField fld_t2203_line_tmp28;
    CFloatField fld_t2203_line_tmp29;
    CFloatField fld_before_6140;
    CFloatField fld_61794;
    CFloatField fld_polcredit;
    CFloatField fld_before_6080;
    CFloatField fld_60800;
    CFloatField fld_b4_T2036;
    CFloatField fld_foreign_tax_credit;
    CFloatField fld_b4_6083;
    CFloatField fld_60830;
    CFloatField fld_b4_6085;
    CFloatField fld_60850;
    CFloatField fld_b4_60860;
    CFloatField fld_60860;
    CFloatField fld_b4_6092;
    CFloatField fld_60920;
    CFloatField fld_mb_tax;

    // Worksheets, in registration order.
    CWSAgeAmtData fld_5808;
    CWSDepAmtData fld_5816_dep;
    CWSInfirmDepAmtData fld_5820_dep1;
    CWSInfirmDepAmtData fld_5820_dep2;
    CWSInfirmDepAmtData fld_5820_dep3;
    DataWSAdoptionExpense fld_ws58330;
    CWSCaregiverAmtData fld_5840_dep1;
    CWSCaregiverAmtData fld_5840_dep2;
    CWSCaregiverAmtData fld_5840_dep3;
    CWSDisabilityAmtData fld_5844;
    CWSDisabilityTransferAmtData fld_5848_dep1;
    CWSDisabilityTransferAmtData fld_5848_dep2;
    CWSDisabilityTransferAmtData fld_5848_dep3;
    DataWS58600 fld_ws_58600;
    CWSMedicalExpAdjustmentData fld_5872_dep1;
    CWSMedicalExpAdjustmentData fld_5872_dep2;
    CWSMedicalExpAdjustmentData fld_5872_dep3;
    CWSDividendTaxCreditData fld_ws_6152;

    // Plain members the manager loads before each calculation; never stored. Until then the
    // form stands for a full-year resident who is not bankrupt.
    double m_daysBasic = 365.0;
    double m_daysBankrupt = 365.0;
    double m_daysResident = 365.0;
    double m_daysInYear = 365.0;
    bool m_bMaritalChange = false;
    bool m_bHasSpouse = false;
    bool m_bAge65 = false;
    bool m_bUnder18 = false;
    double m_netIncForCredit = 0.0;

    // The three dependant checks of Validate; static so that they need no form.
    static int _validateDepIDDuplicated(std::list<CString>& messages, const int* rows, int count, const char* text);
    static int _validateInfirmAndCaregiverDepDuplicated(std::list<CString>& messages, const int* first,
                                                        int firstCount, const int* second, int secondCount);
    int _validateInfirmDep(std::list<CString>& messages, const int* rows, int count) const;
    int _validateCaregiverDep(std::list<CString>& messages, const int* rows, int count) const;

private:
    double residenceFactor() const;
    double bankruptcyFactor() const;
};
