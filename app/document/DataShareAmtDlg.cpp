#include "DataShareAmtDlg.h"

namespace {
constexpr unsigned int kVersion = 65536;

void capAt(CFloatField& shareable, const CFloatField& claimed)
{
    if (shareable.value > claimed.value)
        shareable.value = claimed.value;
}
} // namespace

DataShareAmtDlg::DataShareAmtDlg()
    : fld_BankInterest_1_Claimed(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, kVersion),
      fld_BankInterest_1(0.0, 0),
      fld_BankInterest_2_Claimed(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, kVersion),
      fld_BankInterest_2(0.0, 0),
      fld_BankInterest_3(0.0, 0),
      fld_Donation_1_Claimed(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, kVersion),
      fld_Donation_1(0.0, 0),
      fld_Donation_2_Claimed(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, kVersion),
      fld_Donation_2(0.0, 0),
      fld_Donation_3(0.0, 0),
      fld_CapGain_1_Claimed(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, kVersion),
      fld_CapGain_1(0.0, 0),
      fld_CapGain_2_Claimed(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, kVersion),
      fld_CapGain_2(0.0, 0),
      fld_CapGain_3(0.0, 0),
      fld_Pension_1_Claimed(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, kVersion),
      fld_Pension_1(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, kVersion),
      fld_Pension_2_Claimed(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, kVersion),
      fld_Pension_2(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, kVersion)
{
    addField(fld_BankInterest_1_Claimed, "fld_BankInterest_1_Claimed");
    addField(fld_BankInterest_1, "fld_BankInterest_1");
    addField(fld_BankInterest_2_Claimed, "fld_BankInterest_2_Claimed");
    addField(fld_BankInterest_2, "fld_BankInterest_2");
    addField(fld_BankInterest_3, "fld_BankInterest_3");
    addField(fld_Donation_1_Claimed, "fld_Donation_1_Claimed");
    addField(fld_Donation_1, "fld_Donation_1");
    addField(fld_Donation_2_Claimed, "fld_Donation_2_Claimed");
    addField(fld_Donation_2, "fld_Donation_2");
    addField(fld_Donation_3, "fld_Donation_3");
    addField(fld_CapGain_1_Claimed, "fld_CapGain_1_Claimed");
    addField(fld_CapGain_1, "fld_CapGain_1");
    addField(fld_CapGain_2_Claimed, "fld_CapGain_2_Claimed");
    addField(fld_CapGain_2, "fld_CapGain_2");
    addField(fld_CapGain_3, "fld_CapGain_3");
    addField(fld_Pension_1_Claimed, "fld_Pension_1_Claimed");
    addField(fld_Pension_1, "fld_Pension_1");
    addField(fld_Pension_2_Claimed, "fld_Pension_2_Claimed");
    addField(fld_Pension_2, "fld_Pension_2");
}

DataShareAmtDlg::~DataShareAmtDlg() = default;

int DataShareAmtDlg::Calculate()
{
    capAt(fld_Donation_1, fld_Donation_1_Claimed);
    capAt(fld_Donation_2, fld_Donation_2_Claimed);
    return 0;
}
