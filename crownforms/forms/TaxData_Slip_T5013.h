#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CPercentField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include <list>

// One T5013 slip, statement of partnership income.
// The registered fields below are the return-file record in registration order.
class TaxData_Slip_T5013 : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_Slip_T5013();
    ~TaxData_Slip_T5013() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int SyncSharedData(CTaxData_Form* changed) override;
    void GetDisplayName(CString& name) override;
    int Calculate02() override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;

    CStringField box_partnershipID;  // Partnership ID
    CStringField box_taxshelterID;   // Tax Shelter ID
    CStringField box_name;           // Partnership Name
    CStringField box_GSTNumber;      // GST/HST Account (Optional)
    CBoolField box_m_isForeignSlip;  // This tax slip is from foreign country.
    CFloatField box_18_notused;      // not used
    CStringField box_IndustryCode;   // Industry Code (Optional)
    CStringField box_Address;        // Address (Optional in most cases)
    CPercentField box_percent;       // Claim (not ownership)(%)
    CFloatField box_30;              // Total Cap. gain (loss)
    CFloatField box_101;             // Limited partnership farming income (loss)
    CFloatField box_103;             // Limited partnership fishing income (loss)
    CFloatField box_104;             // Limited partnership business income (loss)
    CFloatField box_107;             // Limited partner's rental income (loss)
    CFloatField box_108;             // Limited partner's loss available for carryforward
    CFloatField box_109;             // Previous loss carryforward eligible in the current year
    CFloatField box_113;             // Return of Capital
    CFloatField box_114;             // Other income
    CFloatField box_116;             // Business income (loss)
    CFloatField box_118;             // Gross business income
    CFloatField box_162;             // box 162
    CFloatField box_164;             // box 164
    CFloatField box_166;             // box 166
    CFloatField box_43;              // box 43
    CFloatField box_128;             // Interest from Canadian sources
    CFloatField box_129;             // Actual amount of non-eligible dividends
    CFloatField box_130;             // Taxable amount of non-eligible dividends
    CFloatField box_131;             // Dividend tax credit for non-eligible dividends
    CFloatField box_132;             // Actual amount of eligible dividends
    CFloatField box_133;             // Taxable amount of eligible dividends
    CFloatField box_134;             // Dividend tax credit for eligible dividends
    CFloatField box_135;             // Foreign dividend and interest income
    CFloatField box_137;             // Business investment loss
    CFloatField box_145;             // Dividend rental arrangement compensation payments
    CFloatField box_146;             // Other investment income
    CFloatField box_151;             // Capital gains (losses)
    CFloatField box_168;             // Income tax deducted
    CFloatField box_171;             // Foreign tax paid on non-business income
    CFloatField box_172;             // Foreign tax paid on business income
    CFloatField box_210;             // Carrying charges
    CFloatField box_236;             // Journalism labour tax credit
};
