#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CPercentField.h"
#include "CSharableTaxData_Form.h"
#include "CStringField.h"
#include <list>
#include <utility>
#include <vector>

// One T5 slip, statement of investment income, which the spouses of a coupled return may share.
// The registered fields below are the return-file record in registration order.
class TaxData_Slip_T5 : public CSharableTaxData_Form {
    Q_OBJECT
public:
    TaxData_Slip_T5();
    ~TaxData_Slip_T5() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int SyncSharedData(CTaxData_Form* changed) override;
    bool IsShared() override;
    void GetDisplayName(CString& name) override;
    int Calculate02() override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;

    // The claimed member beside a registered box ("box_10" gives box_10_percent); null for a
    // name without one. The claimed members carry their names though they are not registered.
    const CFloatField* claimedOf(const CString& boxName) const;
    // The claimed members in construction order.
    std::vector<CFloatField*> claimedFields() const;

    CStringField box_name;                     // From: (payer)
    CStringField box_curcy_name;               // currency code
    CFloatField box_curcy_rate;                // exchange rate to Canadian dollars
    CBoolField box_bOverwritePercentIfShared;  // overwrite
    CPercentField box_percent;          // claimed percentage; old name fld_percent (addFieldOldName, current name first
    CFloatField box_10;                 // Actual amount of dividend other than eligible dividend
    CFloatField box_10_percent;         // not registered: claimed box 10
    CFloatField box_11;                 // Taxable amount of dividend other than eligible dividend
    CFloatField box_11_percent;         // not registered: claimed box 11
    CFloatField box_12;                 // Federal dividend tax credit of dividend other than eligible dividend
    CFloatField box_12_percent;         // not registered: claimed box 12
    CFloatField box_13;                 // Interest from Canadian Sources (complete from following sub-fields); computed
    CFloatField box_13_percent;         // not registered: claimed box 13
    CFloatField box_9909;               // Bank Interest (part of box 13)
    CFloatField box_9909_percent;       // not registered: claimed bank interest
    CFloatField box_9910;               // Bond Interest
    CFloatField box_9910_percent;       // not registered: claimed bond interest
    CFloatField box_9911;               // Trust Interest
    CFloatField box_9911_percent;       // not registered: claimed trust interest
    CFloatField box_9912;               // Mortgage Interest
    CFloatField box_9912_percent;       // not registered: claimed mortgage interest
    CFloatField box_14;                 // Other income from Canadian sources
    CFloatField box_14_percent;         // not registered: claimed box 14
    CFloatField box_15;                 // Foreign income
    CFloatField box_15_percent;         // not registered: claimed box 15
    CFloatField box_16;                 // Foreign tax paid
    CFloatField box_16_percent;         // not registered: claimed box 16
    CFloatField box_17;                 // Royalties from Canadian sources
    CFloatField box_17_percent;         // not registered: claimed box 17
    CBoolField box_17_workorinvention;  // Check if royalties are from a work or invention of yours
    CFloatField box_18;                 // Capital gains dividends
    CFloatField box_18_percent;         // not registered: claimed box 18
    CFloatField box_19;                 // Accrued income: Annuities
    CFloatField box_19_percent;         // not registered: claimed box 19
    CBoolField box_spousedeceased;      // the slip totals decide by it, together with the taxpayer's age, where
    CFloatField box_24;                 // Actual amount of eligible dividends
    CFloatField box_24_percent;         // not registered: claimed box 24
    CFloatField box_25;                 // Taxable amount of eligible dividends
    CFloatField box_25_percent;         // not registered: claimed box 25
    CFloatField box_26;                 // Federal dividend tax credit of eligible dividends
    CFloatField box_26_percent;         // not registered: claimed box 26
    CFloatField box_34;                 // Capital gains dividends before 2024/06/25
    CFloatField box_34_percent;         // not registered: claimed box 34

private:
    struct Claim {
        CFloatField* box;
        CFloatField* claimed;
    };
    // In the order the claimed values are worked out.
    std::vector<Claim> m_claims;
};
