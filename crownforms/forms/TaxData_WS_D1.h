#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "DataWSF22100.h"
#include "DataWSForeignSource.h"
#include "DataWSOtherInterest.h"
#include <list>

// Worksheet WS-D1: dividends (lines 12000 and 12010), interest and other investment income
// (line 12100), carrying charges and interest expenses (line 22100) and the social benefits
// repayment (line 23500). The driver writes the slip amounts and the return's lines before
// each calculation and copies the results back; only the entries carry over.
//
// The 61 registered fields and three worksheets are the return-file record in registration
// order; the plain members after them are rebuilt by every calculation.
class TaxData_WS_D1 : public CTaxData_Form {
    Q_OBJECT
public:
    static constexpr ENUMTYPE_FORM kFormId = ENUMTYPE_FORM(210);

    TaxData_WS_D1();
    ~TaxData_WS_D1() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    // Dividends, interest and carrying charges; always 0.
    int Calculate01();
    // The line 23500 worksheet.
    void CalculateF23500();
    // Read from the current values, without calculating.
    double getF12000() const;
    double getF12010() const;
    double getF23500() const;
    // The slip amounts back to 0 before the driver adds this pass's slips.
    void resetDivDetailsAmounts();
    int CalculateForeignSourceByWorkSheet();
    int CalculateLine121Interest2ByWorkSheet();
    int CalculateLine221CarryingChargeByWorkSheet();

    CFloatField fld_Box32T3;                 // 1: T3 box 32
    CFloatField fld_Box25T4PS;               // 2: T4PS box 25
    CFloatField fld_Box11T5;                 // 3: T5 box 11
    CFloatField fld_Box130T5013;             // 4: T5013 box 130
    CFloatField fld_NonElgDivGrossup;        // 5: other than eligible, from slips
    CFloatField fld_FromT3;                  // 6: T3 boxes 32 and 50
    CFloatField fld_FromT4PS;                // 7: T4PS boxes 25 and 31
    CFloatField fld_FromT5;                  // 8: T5 boxes 11 and 25
    CFloatField fld_FromT5013;               // 9: T5013 boxes 130 and 133
    CFloatField fld_DivTotal1;               // 10: taxable dividends from slips
    CFloatField fld_OtherElgDiv;             // 11: eligible dividends without a slip
    CFloatField fld_OtherElgDivGrossup;      // 12: 11 x 1.38
    CFloatField fld_OtherNonElgDiv;          // 13: other dividends without a slip
    CFloatField fld_OtherNonElgDivGrossup;   // 14: 13 x 1.15
    CFloatField fld_DivTotal2;               // 15: 12 + 14
    CFloatField fld_ws_F12010;               // 16: line 12010
    CFloatField fld_ws_F12000;               // 17: line 12000
    CFloatField fld_12100_T3;                // 18
    CFloatField fld_12100_T5;                // 19
    CFloatField fld_12100_T5013;             // 20
    CFloatField fld_12100_Credit;            // 21: credited but not received
    CFloatField fld_12100_FromNOA;           // 22: interest on a tax refund
    CFloatField fld_foreign_source;          // 23: the foreign-source worksheet's total
    DataWSForeignSource fld_ws_foreign_source;
    CFloatField fld_interest_2;              // 24: the other-interest worksheet's total
    DataWSOtherInterest fld_ws_interest_2;
    CFloatField fld_interest_Royalty;        // 25
    CFloatField fld_interest_SubTotal;       // 26
    CFloatField fld_interest_LastYear;       // 27: reported in previous years
    CFloatField fld_interest;                // 28: line 12100 of this form
    CFloatField fld_interest_jointacct;      // 29
    CStringField fld_charge_specify_1;       // 30
    CFloatField fld_charge_1;                // 31: the carrying-charge worksheet's total, at least 0
    DataWSF22100 fld_ws_charge_1;
    CStringField fld_charge_specify_2;       // 32
    CFloatField fld_charge_2;                // 33: interest expenses
    CStringField fld_charge_specify_3;       // 34
    CFloatField fld_charge_3;                // 35: other charges
    CFloatField fld_22100;                   // 36: line 22100
    CBoolField fld_review_221;               // 37
    CFloatField fld_221_6782;                // 38
    CFloatField fld_221_6784;                // 39
    CFloatField fld_221_6786;                // 40
    CFloatField fld_221_6765;                // 41
    CFloatField fld_F235_1;                  // line 1: return line 11300
    CFloatField fld_F235_2;                  // line 2: return line 14600
    CFloatField fld_F235_3;                  // line 3
    CFloatField fld_F235_20_T4AOAS;          // line 4: OAS repaid
    CFloatField fld_F235_5;                  // line 5
    CFloatField fld_F235_F23400;             // line 6: return line 23400
    CFloatField fld_F235_8_T4E;              // line 7: EI benefits repayment
    CFloatField fld_F235_F11700;             // line 8: return line 11700
    CFloatField fld_F235_RDSP_income;        // line 9: return line 12500
    CFloatField fld_F235_UUCB_after;         // line 10
    CFloatField fld_F235_8;                  // line 11
    CFloatField fld_F235_F21300;             // line 12: return line 21300
    CFloatField fld_F235_RDSP_income_repayment;        // line 13
    CFloatField fld_F235_RDSP_income_repayment_after;  // line 14
    CFloatField fld_F235_after_line213;      // line 15
    CFloatField fld_F235_baseamt;            // line 16: OAS base amount
    CFloatField fld_F235_10;                 // line 17
    CFloatField fld_F235_line18;             // line 18
    CFloatField fld_F235_12;                 // line 19
    CFloatField fld_F235_line21;             // line 21: line 23500

    // Written by the driver on every calculation; not stored.
    double m_T5Box9909 = 0.0;
    double m_T5Box9910 = 0.0;
    double m_T5Box9911 = 0.0;
    double m_T5Box9912 = 0.0;
    double m_T3Box25 = 0.0;
    double m_RDSPRepayment = 0.0;
    double m_EIRepayable = 0.0;
    double m_EIRepayRate = 0.0;  // percent
    double m_SplitIncomeDeduction = 0.0;
    double m_MortgageForeclosure = 0.0;

    static constexpr double kEligibleGrossUp = 1.38;
    static constexpr double kOtherGrossUp = 1.15;
    static constexpr double kEIRepaymentThreshold = 82125.0;
    static constexpr double kOASBaseAmount = 93454.0;
    static constexpr double kOASRepaymentRate = 0.15;
};
