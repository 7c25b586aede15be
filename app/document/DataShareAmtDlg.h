#pragma once
#include "CFloatField.h"
#include "CWSBaseData.h"

// The amounts a coupled return's spouses may divide between them, per kind (bank interest,
// donations, capital gains, the pension split): what each person claims, what each may share,
// and a shareable amount neither has claimed. Never stored.
class DataShareAmtDlg : public CWSBaseData {
public:
    DataShareAmtDlg();
    ~DataShareAmtDlg() override;

    // A person's shareable donations never exceed what that person claims; 0.
    int Calculate() override;

    CFloatField fld_BankInterest_1_Claimed;
    CFloatField fld_BankInterest_1;
    CFloatField fld_BankInterest_2_Claimed;
    CFloatField fld_BankInterest_2;
    CFloatField fld_BankInterest_3;
    CFloatField fld_Donation_1_Claimed;
    CFloatField fld_Donation_1;
    CFloatField fld_Donation_2_Claimed;
    CFloatField fld_Donation_2;
    CFloatField fld_Donation_3;
    CFloatField fld_CapGain_1_Claimed;
    CFloatField fld_CapGain_1;
    CFloatField fld_CapGain_2_Claimed;
    CFloatField fld_CapGain_2;
    CFloatField fld_CapGain_3;
    CFloatField fld_Pension_1_Claimed;
    CFloatField fld_Pension_1;
    CFloatField fld_Pension_2_Claimed;
    CFloatField fld_Pension_2;
};
