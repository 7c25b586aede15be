#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "DataWSSch9Fld32900.h"
#include "DataWSSch9Line1.h"
#include <list>

// Federal Schedule 9 of one person: the eligible donations of the year, the limit on net
// income, gifts of property with their two charts, cultural and ecological gifts, the
// donations credit for line 34900 and the donations left for future years.
//
// The registered fields below are the return-file record in registration order; the two
// line worksheets follow as "fld_ws_1" and "fld_ws_32900".
class TaxData_Sch9 : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_Sch9();
    ~TaxData_Sch9() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    // Carried into the next year only with unused donations.
    bool ShouldBeImported(unsigned char edition, ENUMTYPE_PROVINCE province) override;
    // This year's unused donations become next year's donations of previous years.
    void ChangeToNewYearData(bool keep) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    // Lines 1, 2 and 5 from the worksheets; returns 0.
    int CalculateField1();
    // The 33700 chart and line B; returns 0.
    int CalculateF337ByWorksheet();
    // The 33900 chart and line C; returns 0.
    int CalculateF339ByWorksheet();
    // The whole schedule; returns 0.
    int Calculate01();

    static constexpr double kLowRateBand = 200.0;
    static constexpr double kTopRateThreshold = 253414.0;
    static constexpr double kLowRate = 0.145;
    static constexpr double kMiddleRate = 0.29;
    static constexpr double kTopRate = 0.33;

    // Not stored. The adjustment (may be negative) is added to line 1 when the return
    // optimiser moves donations between spouses; the deceased flag, set by the driver before
    // each calculation, lets the "Use 100%" box count.
    double m_shareDonationAdj = 0.0;
    bool m_bDeceased = false;

    CFloatField fld_LastYearAmount;  // Unused donations of previous years
    CFloatField fld_ThisYearAmount;  // Total donations made in the year
    CFloatField fld_1;  // line 1: Donations to registered charities and like bodies (line-1 worksheet total plus
    CFloatField fld_329;  // line 2 (32900): Donations to government bodies (line-32900 worksheet total)
    CFloatField fld_333;  // line 3 (33300): Donations to registered universities outside Canada
    CFloatField fld_334;  // line 4 (33400): Donations to the United Nations and certain foreign charities
    CFloatField fld_total_donation;  // line 5: Total eligible donations: lines 1 to 4
    CFloatField fld_236fromT1;  // line A: Net income (the return's line 23600; set by the driver)
    CFloatField fld_Line7;  // line 6: Line A x 75% (x 100% under the box below)
    CBoolField fld_ws_100pcnt;  // line 6: "Use 100%"
    CFloatField fld_337;  // line B (33700): Gifts of depreciable property (from the 33700 chart)
    CFloatField fld_339;  // line C (33900): Gifts of capital property (from the 33900 chart)
    CFloatField fld_5_a;  // line D: B + C
    CFloatField fld_Line11;  // line 7: D x 25%
    CFloatField fld_b4_limit;  // line 8: Lines 6 + 7
    CFloatField fld_donation_limit;  // line 9: Total donations limit: lesser of A and line 8
    CFloatField fld_34000;  // line 10 (34000): Allowable charitable donations: lesser of lines 5 and 9
    CFloatField fld_34200;  // line 11 (34200): Cultural and ecological gifts
    CFloatField fld_34200_after;  // line 12: Lines 10 + 11
    CFloatField fld_Line16;  // line 13: Lesser of 200 and line 12
    CFloatField fld_347;  // line 14: Line 12 - line 13
    CFloatField fld_34210;  // line 15 (34210): Ecological gifts made after 10 February 2014 and before 2016, included
    CFloatField fld_after_34210;  // line 16: Line 14 - line 15, not below 0
    CFloatField fld_TaxInc;  // line 17: Taxable income (the return's line 26000; set by the driver)
    CFloatField fld_Line25;  // line 19: Line 17 - 253414 (line 18), not below 0
    CFloatField fld_FromLine14;  // line E: Copy of line 14
    CFloatField fld_Param33Pcnt;  // line F: Lesser of lines 16 and 19
    CFloatField fld_Credit33Pcnt;  // line 20: F x 33%
    CFloatField fld_Param29Pcnt;  // line G: E - F, not below 0
    CFloatField fld_Credit29Pcnt;  // line 21: G x 29%
    CFloatField fld_Param15Pcnt;  // line H: Copy of line 13
    CFloatField fld_Credit15Pcnt;  // line 22: H x 14.5%
    CFloatField fld_TaxCredit;  // line 23: Donations and gifts credit: lines 20 + 21 + 22 (the return's line 34900)
    CBoolField fld_bOverwwriteUnused;  // "overwrite": keep the entered unused amount
    CFloatField fld_UnusedDonation;  // Unused donations for future years
    CStringField fld_F33700_Class_1;  // line chart 33700: Class number of the property (at most 8 characters)
    CFloatField fld_F33700_Recap_1;  // line chart 33700, 1: Recaptured depreciation included on the return
    CFloatField fld_F33700_Disp_1;  // line chart 33700, 2: Net proceeds of disposition of the donated property of the
    CFloatField fld_F33700_Dona_1;  // line chart 33700, 3: Capital cost of the donated property of the class
    CFloatField fld_F33700_4_1;  // line chart 33700, 4: Lesser of chart lines 2 and 3
    CFloatField fld_F33700_Result_1;  // line chart 33700, 5: Lesser of chart lines 1 and 4
    CFloatField fld_F33900_1;  // line chart 33900, 1: Taxable capital gain from the donated capital property
    CFloatField fld_F33900_2;  // line chart 33900, 2: Capital gains deduction on that property
    CFloatField fld_F33900_3;  // line chart 33900, 3: Chart line 1 - line 2, not below 0

    DataWSSch9Line1 fld_ws_1;
    DataWSSch9Fld32900 fld_ws_32900;
};
