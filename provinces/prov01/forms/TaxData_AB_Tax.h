#pragma once
#include "CFloatField.h"
#include "CIntField.h"
#include "CPercentField.h"
#include "CTaxData_Form.h"
#include "CWSAgeAmtData.h"
#include "CWSCaregiverAmtData.h"
#include "CWSDisabilityAmtData.h"
#include "CWSDisabilityTransferAmtData.h"
#include "CWSDividendTaxCreditData.h"
#include "CWSInfirmDepAmtData.h"
#include "CWSMedicalExpAdjustmentData.h"
#include "DataWSAdoptionExpense.h"
#include <list>
#include <vector>

// AB428, the Alberta tax of one person: the tax on taxable income through the six brackets,
// the non-refundable credits at 8 % with their line worksheets, and Part C with the political
// contribution and supplement credits down to the Alberta tax. The Alberta manager loads the
// inputs and calls CalculateBeforeS11 (stage 4), then CalculateBeforeAMT, CalculateAMT,
// [getAmountForfld_t2036_4c for each foreign tax credit form] and CalculateTax (stage 5).
//
// Unlike the other provinces' tax forms it derives from the form base itself; nothing else
// follows from that. The fields' names, kinds, order and versions are part of the return-file
// format.
class TaxData_AB_Tax : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_AB_Tax();
    ~TaxData_AB_Tax() override;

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
    int CalculateBeforeAMT();
    int CalculateDonationCredit();
    int CalculateLine6152ByWorkSheet();
    int CalculateAMT();
    int CalculatePoliticalContributionCredit();
    int CalculateSupplementTaxCredit();
    int CalculateTax();
    double getAmountForfld_t2036_4c() const { return fld_6152 + fld_after_T691; }

    std::vector<int> infirmSelections() const;
    std::vector<int> caregiverSelections() const;
    bool isResidentInAB() const { return getMainTaxProvince() == PROV_AB; }

    // Alberta amounts of the year.
    static constexpr double kRate = 0.08;
    static constexpr double kFirstBracketTop = 60000.0;
    static constexpr double kBasicPersonalAmount = 22323.0;
    static constexpr double kAgeAmount = 6221.0;
    static constexpr double kAgeThreshold = 46308.0;
    static constexpr double kAgeRate = 0.15;
    static constexpr double kInfirmBase = 21458.0;
    static constexpr double kCaregiverBase = 33467.0;
    static constexpr double kCaregiverMaximum = 12922.0;
    static constexpr double kDisabilityAmount = 17219.0;
    static constexpr double kDisabilitySupplement = 12922.0;
    static constexpr double kDisabilityCareThreshold = 3524.0;
    static constexpr double kPensionMaximum = 1719.0;
    static constexpr double kAdoptionMaximum = 19354.0;
    static constexpr double kMedicalFloorCap = 2884.0;
    static constexpr double kPoliticalMaximum = 1000.0;
    static constexpr double kSupplementThreshold = 4800.0;

    // Fields, in registration order
    CFloatField fld_t1_260{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_t1_260_1{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_basic_inc{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_margin_inc{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_rate{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_margin_tax{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_base_tax{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_tax_inc_tax{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_5804{false, 0.0, 58040, true, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_5808{false, 0.0, 58080, true, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_Spouse236FromT1{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_5812{true, 0.0, 58120, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_dep_base_amt{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_fDependantLine236{0.0, 0};
    CFloatField fld_5816{false, 0.0, 58160, true, FIELD_ATTR_NONE, 1, 65536};
    CIntField fld_m_iDepIdx{-1, FIELD_ATTR_NONE};
    CFloatField fld_5820{true, 0.0, 58200, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_after_58200{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_b4_58240{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_5824{true, 0.0, 58240, false, FIELD_ATTR_NONE, 3, 65536};
    CFloatField fld_5824_rc269{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_5828{true, 0.0, 58280, false, FIELD_ATTR_NONE, 3, 65536};
    CFloatField fld_5832{true, 0.0, 58300, false, FIELD_ATTR_NONE, 3, 65536};
    CFloatField fld_5829{true, 0.0, 58305, false, FIELD_ATTR_NONE, 3, 65536};
    CFloatField fld_5833{true, 0.0, 58330, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_after_58330{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_b4_58360{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_5836{true, 0.0, 58360, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_ws5836_2{0.0, 0};
    CFloatField fld_ws5836_4{0.0, 0};
    CFloatField fld_ws5836_5{0.0, 0};
    CFloatField fld_5840{true, 0.0, 58400, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_after_58400{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_5844{true, 0.0, 58440, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_5848{true, 0.0, 58480, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_after_58480{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_5852{true, 0.0, 58520, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_5856{true, 0.0, 58560, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_5864{true, 0.0, 58640, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_b4_med{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_5868{false, 0.0, 58689, true, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_ws_5868{0.0, 0};
    CFloatField fld_ws_5868_1{0.0, 0};
    CFloatField fld_ws_5868_2{0.0, 0};
    CFloatField fld_ws_5868_3{0.0, 0};
    CFloatField fld_ws_5868_4{0.0, 0};
    CFloatField fld_F23600{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_3PcntF23600{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_5868_after{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_5872_before{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_5872{true, 0.0, 58729, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_5876{true, 0.0, 58769, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_5880{false, 0.0, 58800, true, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_nonref_rate{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_5884{false, 0.0, 58840, true, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_345FromS9{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_345_credit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_347FromS9{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_347_credit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_5896{false, 0.0, 58969, true, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_6150{false, 0.0, 61500, true, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_before_6151{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_6151{true, 0.0, 61510, false, FIELD_ATTR_NONE, 3, 65536};
    CFloatField fld_after_6151{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_nonref_credit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_6152{true, 0.0, 61520, false, FIELD_ATTR_NONE, 3, 65536};
    CFloatField fld_427FromS1{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_6154{false, 0.0, 61540, true, FIELD_ATTR_NONE, 3, 65536};
    CFloatField fld_after_6154{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_before_AMT{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_fromT691{0.0, 0};
    CFloatField fld_AB_AMT{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_after_T691{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CPercentField fld_t2203_ab_percent{0.0, 0, false, 65536};
    CFloatField fld_t2203_ab_49{0.0, 0};
    CFloatField fld_t2203_line58335836{0.0, 0};
    CFloatField fld_t2203_line58335836_credit{0.0, 0};
    CFloatField fld_t2203_DivCredit{0.0, 0};
    CFloatField fld_t2203_after_DivCredit{0.0, 0};
    CPercentField fld_t2203_not_on_percent{0.0, 0, false, 65536};
    CFloatField fld_t2203_line_tmp28{0.0, 0};
    CFloatField fld_t2203_line_tmp29{0.0, 0};
    CFloatField fld_t2203_split_inc{0.0, 0};
    CFloatField fld_t2203_split_tax{0.0, 0};
    CFloatField fld_t2203_adjusted_inctax{0.0, 0};
    CFloatField fld_from_T2036{0.0, 0};
    CFloatField fld_after_T2036{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_6003{true, 0.0, 60030, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_polcredit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_after_polcredit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_61545{false, 0.0, 61545, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_ABTax{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};

    // Worksheets, in registration order.
    CWSAgeAmtData fld_ws_5808;
    CWSInfirmDepAmtData fld_5820_dep1, fld_5820_dep2, fld_5820_dep3;
    DataWSAdoptionExpense fld_ws58330;
    CWSCaregiverAmtData fld_5840_dep1, fld_5840_dep2, fld_5840_dep3;
    CWSDisabilityAmtData fld_ws_5844;
    CWSDisabilityTransferAmtData fld_5848_dep1, fld_5848_dep2, fld_5848_dep3, fld_5848_dep4, fld_5848_dep5;
    CWSMedicalExpAdjustmentData fld_5872_dep1{kMedicalFloorCap, 0.03, 0}, fld_5872_dep2{kMedicalFloorCap, 0.03, 0},
        fld_5872_dep3{kMedicalFloorCap, 0.03, 0};
    CWSDividendTaxCreditData fld_ws_6152;

    // Working lines neither stored nor bound to a field of the file: line 18 and the steps of
    // the political contribution credit.
    CFloatField spouseBaseAmount{0.0, 0};
    CFloatField m_polThreshold{0.0, 0}, m_polExcess{0.0, 0}, m_polRate{0.0, 0}, m_polExcessAtRate{0.0, 0},
        m_polCreditBelow{0.0, 0}, m_polCredit{0.0, 0};

    // Plain members the manager loads before each calculation; never stored.
    double daysForBasicAmount = 365.0;
    double daysInReturnPeriod = 365.0;
    double daysInCanada = 365.0;
    double daysInTaxYear = 365.0;
    bool hasMaritalChange = false;
    bool hasSpouse = false;
    bool claimSpouseAmount = false;
    bool isAgeNotUnder65 = false;
    bool isAgeUnder18 = false;
    double netIncForCredit = 0.0;

private:
    double scaled(double amount, double days) const;
    double periodFactor() const;
};
