#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CPercentField.h"
#include "CSharableTaxData_Form.h"
#include "CStringField.h"
#include <list>
#include <utility>
#include <vector>

// One T3 slip, statement of trust income, which the spouses of a coupled return may share.
// The registered fields below are the return-file record in registration order.
class TaxData_Slip_T3 : public CSharableTaxData_Form {
    Q_OBJECT
public:
    TaxData_Slip_T3();
    ~TaxData_Slip_T3() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    void ChangeToNewYearData(bool keep) override;
    int SyncSharedData(CTaxData_Form* changed) override;
    bool IsShared() override;
    void GetDisplayName(CString& name) override;
    int Calculate02() override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;

    CStringField box_name;                     // payer's name (Name: on T3, From: on T5)
    CStringField box_curcy_name;               // currency code of the slip (Currency Name: (CAD,USD,EUR etc))
    CFloatField box_curcy_rate;                // exchange rate to Canadian dollars; stored with 4 decimals
    CBoolField box_bOverwritePercentIfShared;  // the slip's own overwrite flag
    CPercentField box_percent;                 // percentage of the slip that this person claims
    CFloatField box_21;                        // Box 21 - Capital gains
    CFloatField box_21_percent;                // claimed box 21
    CBoolField box_21_5365;  // Non-eligible capital gains minus any portion of capital gains reduction on flow-through
    CFloatField box_22;      // Box 22 - Lump-sum pension benefits
    CFloatField box_22_percent;  // claimed box 22
    CFloatField box_23;          // Box 23 - Actual amounts of Dividends other than eligible dividend
    CFloatField box_23_percent;  // claimed box 23
    CFloatField box_24;          // Box 24 - Foreign business income
    CFloatField box_24_percent;  // claimed box 24
    CBoolField box_24_T2125;     // Included in T2125 (box 24)
    CFloatField box_25;          // Box 25 - Foreign non-business income
    CFloatField box_25_percent;  // claimed box 25
    CFloatField box_26;          // Box 26 - Other income
    CFloatField box_26_percent;  // claimed box 26
    CBoolField box_26_T2125;     // Included in T2125 (box 26)
    CBoolField box_26_6810;      // Check if accumulative investment income applies, see also line 11 in form T936
    CBoolField box_26_53650;     // Check if this is Business income allocated to member of a communal organization
    CFloatField box_30;          // Box 30 - Capital gains eligible for deduction
    CFloatField box_30_percent;  // claimed box 30
    CIntField box_iSmallBusinessOrFarm;  // -1 nothing chosen; kept for older files, read by nothing
    CFloatField box_31;                  // Box 31 - Qualifying pension income
    CFloatField box_31_percent;          // claimed box 31
    CFloatField box_32;                  // Box 32 - Taxable amount of dividends other than eligible dividend
    CFloatField box_32_percent;          // claimed box 32
    CFloatField box_33;                  // Box 33 - Foreign business income tax paid
    CFloatField box_33_percent;          // claimed box 33
    CFloatField box_34;                  // Box 34 - Foreign non-business income tax paid
    CFloatField box_34_percent;          // claimed box 34
    CFloatField box_35;                  // Box 35 - Eligible death benefits
    CFloatField box_35_percent;          // claimed box 35
    CFloatField box_37;                  // Box 37 - Insurance segregated fund capital losses
    CFloatField box_37_percent;          // claimed box 37
    CFloatField box_38;                  // Box 38 - Part XII.2 tax credit
    CFloatField box_38_percent;          // claimed box 38
    CFloatField box_39;                  // Box 39 - Federal Dividend Tax Credit from other than eligible dividend
    CFloatField box_39_percent;          // claimed box 39
    CFloatField box_49;                  // Box 49 - Amount of eligible dividend
    CFloatField box_49_percent;          // claimed box 49
    CFloatField box_50;                  // Box 50 - Taxable amount of eligible dividend
    CFloatField box_50_percent;          // claimed box 50
    CFloatField box_51;                  // Box 51 - Federal Dividend Tax Credit from eligible dividend
    CFloatField box_51_percent;          // claimed box 51
    CFloatField box_55;                  // Box 55 - Capital gains from dispositions of QFFP
    CFloatField box_55_percent;          // claimed box 55
    CFloatField box_57;                  // Box 57 - Capital gains from dispositions of QSBCS
    CFloatField box_57_percent;          // claimed box 57
    CFloatField box_59;                  // Box 59 - Insurance segregated fund loss
    CFloatField box_59_percent;          // claimed box 59

private:
    // Each amount box with the claimed field beside it, in the order they are worked out.
    std::vector<std::pair<CFloatField*, CFloatField*>> claims();
};
