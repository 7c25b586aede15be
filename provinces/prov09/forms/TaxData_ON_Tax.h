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
#include "DataWSAdoptionExpense.h"
#include <list>

// ON428, the Ontario tax and credits of one person: the credit amounts of Part A, the tax on
// taxable income, and Part C down to the Ontario tax with the surtax, the tax reduction, the
// credits handed in by the manager and the health premium.
//
// The form never looks up another form: the Ontario tax manager loads the inputs (the fields
// and plain members marked "loaded") and calls the routines in this order:
//   CalculateBeforeS11, [Ontario Schedule 11 -> fld_5856, Schedule 2 -> fld_5864,
//   medical lines], CalculateBeforeForeignTaxCredit(true), CalculateBeforeForeignTaxCredit(false),
//   [getAmountForfld_t2036_4c -> T2036 -> fld_CreditFromT2036], CalculateAfterForeignTaxCredit,
//   [LIFT -> fld_62140, m_dT1206Line68360], CalculateAfterLiftCredit, CalculateTax.
//
// The fields are public members declared in registration order; their names, kinds, order and
// versions are part of the return-file format. The person counts as resident in Ontario when
// the main tax province is 9.
class TaxData_ON_Tax : public CProvinceTaxData_Form {
    Q_OBJECT
public:
    TaxData_ON_Tax();
    ~TaxData_ON_Tax() override;

    // Appends the form's pages in page order.
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;

    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    // Part A and the tax on taxable income, before the Ontario Schedule 11.
    int CalculateBeforeS11();
    int CalculateLine5808ByWorkSheet();
    int CalculateLine5816ByWorkSheet();
    int CalculateLine5819ByWorkSheet();
    int CalculateLine5844ByWorkSheet();
    int CalculateLine5848ByWorkSheet();
    int CalculateAdoptionAmount();

    // The credit totals and Part C to the tax after the reduction. The first pass leaves the
    // dividend credit and the minimum-tax addition out and keeps its result for the
    // provincial foreign tax credit; the second stores fld_tax_after_reduction.
    int CalculateBeforeForeignTaxCredit(bool firstPass);
    int CalculateLine6152ByWorkSheet();
    int CalculateTaxFromT691();
    double getAmountForfld_t2036_4c() const { return m_dTaxForForeignCredit; }
    int CalculateAfterForeignTaxCredit();
    int CalculateAfterLiftCredit();
    int CalculateHealthPremium();
    int CalculateTax();

    bool isResidentInOntario() const { return getMainTaxProvince() == 9; }

    // Ontario amounts of the year.
    static constexpr double kRate = 0.0505;
    static constexpr double kBasicPersonalAmount = 12747.0;
    static constexpr double kAgeAmount = 6223.0;
    static constexpr double kAgeThreshold = 46330.0;
    static constexpr double kAgeRate = 0.15;
    static constexpr double kSpouseBase = 11905.0;
    static constexpr double kSpouseMaximum = 10823.0;
    static constexpr double kCaregiverBase = 26562.0;
    static constexpr double kCaregiverMaximum = 6008.0;
    static constexpr double kDisabilityAmount = 10298.0;
    static constexpr double kDisabilitySupplement = 6007.0;
    static constexpr double kDisabilityCareThreshold = 3518.0;
    static constexpr double kAdoptionMaximum = 15551.0;
    static constexpr double kPensionMaximum = 1762.0;
    static constexpr double kMedicalFloorCap = 2885.0;
    static constexpr double kSurtaxThreshold1 = 5710.0;
    static constexpr double kSurtaxThreshold2 = 7307.0;
    static constexpr double kBasicReduction = 294.0;
    static constexpr double kReductionPerDependant = 544.0;
    static constexpr double kMinimumTaxFactor = 0.2463;

    // Fields, in registration order
    CFloatField fld_t1_260;
    CFloatField fld_t1_260_1;
    CFloatField fld_base_inc;
    CFloatField fld_margin_inc;
    CFloatField fld_tax_rate;
    CFloatField fld_margin_tax;
    CFloatField fld_base_tax;
    CFloatField fld_tax_inc_tax;
    CBoolField fld_bclaimspouseamount;
    CFloatField fld_5804;
    CFloatField fld_AgeAmount;
    CFloatField fld_Spouse236FromT1;
    CFloatField fld_5812;
    CFloatField fld_dep_base_amt;
    CFloatField fld_Dep236FromT1;
    CFloatField fld_5816;
    CFloatField fld_5819;
    CFloatField fld_after_58185;
    CFloatField fld_5824;
    CFloatField fld_5824_rc269;
    CFloatField fld_5828;
    CFloatField fld_5832;
    CFloatField fld_5829;
    CFloatField fld_5833;
    CFloatField fld_after_5833;
    CFloatField fld_b4_58360;
    CFloatField fld_b4_58360_1;
    CFloatField fld_5836;
    CFloatField fld_ws5836_2;
    CFloatField fld_ws5836_4;
    CFloatField fld_ws5836_5;
    CFloatField fld_b4_58440;
    CFloatField fld_DisabilityAmt;
    CFloatField fld_5848;
    CFloatField fld_after_58480;
    CFloatField fld_5852;
    CFloatField fld_5856;
    CFloatField fld_5864;
    CFloatField fld_b4_med;
    CFloatField fld_5868;
    CFloatField fld_ws_5868;
    CFloatField fld_ws_5868_1;
    CFloatField fld_ws_5868_2;
    CFloatField fld_ws_5868_3;
    CFloatField fld_ws_5868_4;
    CFloatField fld_F23600;
    CFloatField fld_3PcntF23600;
    CFloatField fld_after_5868;
    CFloatField fld_b4_5872;
    CFloatField fld_5872;
    CFloatField fld_5876;
    CFloatField fld_5880;
    CFloatField fld_5884;
    CFloatField fld_345FromS9;
    CFloatField fld_credit_345FromS9;
    CFloatField fld_347FromS9;
    CFloatField fld_credit_347FromS9;
    CFloatField fld_5896;
    CFloatField fld_6150;
    CFloatField fld_tax_calc_line8;
    CFloatField fld_nonref_credit_1;
    CFloatField fld_b4_61510;
    CFloatField fld_61510;
    CFloatField fld_after_61510;
    CFloatField fld_b4_61520;
    CFloatField fld_61520;
    CFloatField fld_temp48;
    CFloatField fld_427FromS1;
    CFloatField fld_temp49;
    CFloatField fld_6154;
    CFloatField fld_after_6154;
    CPercentField fld_t2203_on_percent;
    CFloatField fld_t2203_on_53;
    CFloatField fld_t2203_line58335836;
    CFloatField fld_t2203_line58335836_credit;
    CPercentField fld_t2203_not_on_percent;
    CFloatField fld_t2203_line_tmp28;
    CFloatField fld_t2203_line_tmp29;
    CFloatField fld_t2203_line_splitinc_tax;
    CFloatField fld_t2203_line_adjontax;
    CFloatField fld_after_61540_1;
    CFloatField fld_after_61540_2;
    CFloatField fld_Line49;
    CFloatField fld_ForSurtax;
    CFloatField fld_SurTax_1;
    CFloatField fld_SurTax_2;
    CFloatField fld_SurTax_Total;
    CFloatField fld_t2203_SurTax_Total;
    CFloatField fld_after_SurTax;
    CFloatField fld_61520_1;
    CFloatField fld_after_6152;
    CFloatField fld_Line95FromT691;
    CFloatField fld_TaxFromT691;
    CFloatField fld_after_TaxFromT691;
    CFloatField fld_basic_reduction;
    CBoolField fld_6269_overwrite;
    CFloatField fld_NumOfDepChildren;
    CFloatField fld_DepChildren_Deduction;
    CBoolField fld_6097_overwrite;
    CFloatField fld_NumOfDisabledDep;
    CFloatField fld_DisabledDep_Deduction;
    CFloatField fld_Temp64;
    CFloatField fld_Temp65;
    CFloatField fld_AfterT691_1;
    CFloatField fld_reduction_claimed;
    CFloatField fld_tax_after_reduction;
    CFloatField fld_CreditFromT2036;
    CFloatField fld_after_CreditFromT2036;
    CFloatField fld_b4_62140;
    CFloatField fld_62140;
    CFloatField fld_after_CreditFrom428A;
    CBoolField fld_ws_bF6098Qualified;
    CFloatField fld_62150;
    CFloatField fld_FoodCredit;
    CFloatField fld_after_FoodCredit;
    CFloatField fld_ohp;
    CFloatField fld_ontax;
    CFloatField fld_inc_260;
    CFloatField fld_inc200_250;
    CFloatField fld_inc200_250_1;
    CFloatField fld_inc200_250_hp;
    CFloatField fld_inc360_385;
    CFloatField fld_inc360_385_1;
    CFloatField fld_inc360_385_2;
    CFloatField fld_inc360_385_hp;
    CFloatField fld_inc480_486;
    CFloatField fld_inc480_486_1;
    CFloatField fld_inc480_486_2;
    CFloatField fld_inc480_486_hp;
    CFloatField fld_inc720_726;
    CFloatField fld_inc720_726_1;
    CFloatField fld_inc720_726_2;
    CFloatField fld_inc720_726_hp;
    CFloatField fld_inc2000_2006;
    CFloatField fld_inc2000_2006_1;
    CFloatField fld_inc2000_2006_2;
    CFloatField fld_inc2000_2006_hp;

    // Worksheets, in registration order
    CWSAgeAmtData fld_5808;
    CWSDepAmtData fld_5816_dep;
    CWSInfirmDepAmtData fld_5819_dep0;
    CWSInfirmDepAmtData fld_5819_dep1;
    CWSInfirmDepAmtData fld_5819_dep2;
    CWSInfirmDepAmtData fld_5819_dep3;
    DataWSAdoptionExpense fld_ws58330;
    CWSDisabilityAmtData fld_5844;
    CWSDisabilityTransferAmtData fld_5848_dep1;
    CWSDisabilityTransferAmtData fld_5848_dep2;
    CWSDisabilityTransferAmtData fld_5848_dep3;
    CWSDisabilityTransferAmtData fld_5848_dep4;
    CWSDisabilityTransferAmtData fld_5848_dep5;
    CWSMedicalExpAdjustmentData fld_5872_dep1;
    CWSMedicalExpAdjustmentData fld_5872_dep2;
    CWSMedicalExpAdjustmentData fld_5872_dep3;
    CWSDividendTaxCreditData fld_ws_6152;

    // Plain members, loaded by the manager before each calculation and never stored. Until
    // then the form stands for a full-year resident who is not bankrupt.
    double m_dDaysInYear = 365.0;
    double m_dDaysInCanada = 365.0;
    double m_dDaysNotBankrupt = 365.0;
    double m_dDaysForCredits = 365.0;
    bool m_bBankrupt = false;
    bool m_bEmigrant = false;
    bool m_bImmigrant = false;
    bool m_bFullYearResident = true;
    bool m_bMaritalChange = false;
    bool m_bHasSpouse = false;
    bool m_bAge65OrOver = false;
    bool m_bUnder18 = false;
    double m_dNetIncomeForCredit = 0.0;
    int m_nDepChildren = 0;
    int m_nInfirmDependants = 0;
    double m_dTaxForForeignCredit = 0.0;
    double m_dT1206Line68360 = 0.0;
    CFloatField m_spouseBaseAmount;

private:
    // The number of a caregiver slot's dependant, slot 0 to 3.
    int caregiverDepIndex(int slot) const;
    // amount x days / days in the year
    double prorate(double amount, double days) const;
};
