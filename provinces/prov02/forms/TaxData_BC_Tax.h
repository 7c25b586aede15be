#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CPercentField.h"
#include "CProvinceTaxData_Form.h"
#include "CWSAgeAmtData.h"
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

// BC428, the British Columbia tax of one person: the tax on taxable income through the seven
// brackets, the non-refundable credits with their line worksheets, and Part C down to the
// British Columbia tax. The form never looks up another form: the British Columbia manager
// loads the inputs and calls the steps in this order: CalculateBeforeS11, CalculateLine65,
// CalculateLine70, [getAmountForfld_t2036_4c for each foreign tax credit form],
// CalculateLine89, CalculateLine91.
//
// The fields' names, kinds, order and versions are part of the return-file format.
class TaxData_BC_Tax : public CProvinceTaxData_Form {
    Q_OBJECT
public:
    TaxData_BC_Tax();
    ~TaxData_BC_Tax() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    // The calculation steps, in the order the manager runs them.
    int CalculateBeforeS11();
    int CalculateLine65();
    int CalculateLine70();
    double getAmountForfld_t2036_4c() const { return fld_before_AMT; }
    int CalculateLine89();
    int CalculateLine91();

    // The line worksheets the steps call.
    int CalculateLine5808ByWorkSheet();
    int CalculateLine5816ByWorkSheet();
    int CalculateLine5817ByWorkSheet();
    int CalculateAdoptionAmount();
    int CalculateLine5844ByWorkSheet();
    int CalculateLine5848ByWorkSheet();
    int CalculateLine5896ByWorkSheet();
    int CalculateLine6152ByWorkSheet();
    int CalculateLine84ByWorkSheet();

    bool isResidentInBC() const { return getMainTaxProvince() == PROV_BC; }

    // British Columbia amounts of the year.
    static constexpr double kRate = 0.0506;
    static constexpr double kFirstBracketTop = 49279.0;
    static constexpr double kBasicPersonalAmount = 12932.0;
    static constexpr double kAgeAmount = 5799.0;
    static constexpr double kAgeThreshold = 43169.0;
    static constexpr double kAgeRate = 0.15;
    static constexpr double kSpouseBase = 12181.0;
    static constexpr double kSpouseMaximum = 11073.0;
    static constexpr double kCaregiverLimit = 24810.0;
    static constexpr double kCaregiverMaximum = 5659.0;
    static constexpr double kAdoptionMaximum = 19580.0;
    static constexpr double kDisabilityAmount = 9699.0;
    static constexpr double kDisabilitySupplement = 5659.0;
    static constexpr double kDisabilityCareThreshold = 3285.0;
    static constexpr double kPensionMaximum = 1000.0;
    static constexpr double kVolunteerAmount = 3000.0;
    static constexpr double kMedicalFloorCap = 2689.0;
    static constexpr double kMedicalFloorRate = 0.03;
    static constexpr double kMinimumTaxFactor = 0.349;
    static constexpr int kSpouseAsCaregiverDependant = 303;

    // The caregiver selections of the four worksheets, in order.
    std::vector<int> caregiverSelections() const;

    // Fields, in registration order
    CFloatField fld_t1_260;
    CFloatField fld_t1_260_again;
    CFloatField fld_basic_inc;
    CFloatField fld_margin_inc;
    CFloatField fld_rate;
    CFloatField fld_margin_tax;
    CFloatField fld_base_tax;
    CFloatField fld_total_tax;
    CFloatField fld_base_amount;
    CFloatField fld_age_amount;
    CFloatField fld_Spouse236FromT1;
    CFloatField fld_spouse_amount;
    CFloatField fld_dep_base_amt;
    CFloatField fld_Dep236FromT1;
    CFloatField fld_dep_amount;
    CFloatField fld_5817;
    CFloatField fld_after_58160;
    CFloatField fld_after_58160_1;
    CFloatField fld_cpp_emp;
    CFloatField fld_cpp_emp_rc269;
    CFloatField fld_cpp_self;
    CFloatField fld_ei;
    CFloatField fld_5829;
    CFloatField fld_5830;
    CFloatField fld_5845;
    CFloatField fld_after_58305;
    CFloatField fld_adoption;
    CFloatField fld_b4_58360;
    CFloatField fld_pension_inc;
    CFloatField fld_b4_58440;
    CFloatField fld_disability;
    CFloatField fld_disability_transfer;
    CFloatField fld_after_58480;
    CFloatField fld_studentloan;
    CFloatField fld_tuition;
    CFloatField fld_5860;
    CFloatField fld_spouse_transfer;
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
    CFloatField fld_Line16FromS9;
    CFloatField fld_5896;
    CFloatField fld_after5896;
    CBoolField fld_bSpouseHasFarmingIncome;
    CFloatField fld_5898a;
    CFloatField fld_5898;
    CFloatField fld_6150;
    CFloatField fld_total_tax_1;
    CFloatField fld_6151;
    CFloatField fld_after_6151;
    CFloatField fld_6150_again;
    CFloatField fld_6152;
    CFloatField fld_427FromS1;
    CFloatField fld_6154;
    CFloatField fld_after_6154;
    CFloatField fld_before_AMT;
    CFloatField fld_fromT691;
    CFloatField fld_minimum_tax;
    CFloatField fld_before_T2036;
    CPercentField fld_t2203_bc_percent;
    CFloatField fld_t2203_bc_53;
    CFloatField fld_t2203_line58335836;
    CFloatField fld_t2203_line58335836_credit;
    CFloatField fld_t2203_DivCredit;
    CFloatField fld_t2203_after_DivCredit;
    CPercentField fld_t2203_not_on_percent;
    CFloatField fld_t2203_line_tmp28;
    CFloatField fld_t2203_line_tmp29;
    CFloatField fld_foreign_taxcredit;
    CFloatField fld_after_T2036;
    CFloatField fld_basic_reduction;
    CFloatField fld_NetInc4Reduction;
    CFloatField fld_baseamt;
    CFloatField fld_before_app_rate;
    CFloatField fld_before_tax_reduction;
    CFloatField fld_tax_reduction;
    CFloatField fld_tax_reduction_t2203;
    CFloatField fld_after_tax_reduction;
    CFloatField fld_logging_credit;
    CFloatField fld_after_logging_credit;
    CFloatField fld_6040;
    CFloatField fld_polcredit;
    CFloatField fld_after_pol_credit;
    CFloatField fld_6045;
    CFloatField fld_6047;
    CFloatField fld_emp_inv_credit;
    CFloatField fld_after_emp_inv_credit;
    CFloatField fld_6881;
    CFloatField fld_bc_tax;

    // Worksheets, in registration order.
    CWSDepAmtData fld_5816_dep;
    CWSInfirmDepAmtData fld_5817_dep0;
    CWSInfirmDepAmtData fld_5817_dep1;
    CWSInfirmDepAmtData fld_5817_dep2;
    CWSInfirmDepAmtData fld_5817_dep3;
    DataWSAdoptionExpense fld_ws58330;
    CWSDisabilityAmtData fld_5844;
    CWSDisabilityTransferAmtData fld_5848_dep1;
    CWSDisabilityTransferAmtData fld_5848_dep2;
    CWSDisabilityTransferAmtData fld_5848_dep3;
    CWSDisabilityTransferAmtData fld_5848_dep4;
    CWSDisabilityTransferAmtData fld_5848_dep5;
    DataWS58600 fld_ws_58600;
    CWSMedicalExpAdjustmentData fld_5872_dep1;
    CWSMedicalExpAdjustmentData fld_5872_dep2;
    CWSMedicalExpAdjustmentData fld_5872_dep3;
    CWSDividendTaxCreditData fld_ws_6152;

    // Working lines that are neither stored nor bound: the age worksheet, the spouse base
    // (line 18), the rate of the tax reduction (line 77) and the political contribution lines.
    CWSAgeAmtData m_ageWorksheet;
    CFloatField m_spouseBase;
    CFloatField m_reductionRate;
    CFloatField m_polThreshold;
    CFloatField m_polExcess;
    CFloatField m_polRate;
    CFloatField m_polExcessAtRate;
    CFloatField m_polFixed;
    CFloatField m_polResult;

    // Plain members the manager loads before each calculation; never stored. Until then the
    // form stands for a full-year resident who is not bankrupt.
    double m_daysBasic = 365.0;
    double m_daysBankrupt = 365.0;
    double m_daysResident = 365.0;
    double m_daysInYear = 365.0;
    bool m_bSpouseAmountApplies = false;
    bool m_bAge65 = false;
    bool m_bUnder18 = false;
    double m_netIncForCredit = 0.0;
    bool m_bEmigrant = false;

private:
    double residenceFactor() const;
    double bankruptcyFactor() const;
    double basicFactor() const;
};
