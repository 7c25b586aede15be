#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "DataWST1032F68020.h"
#include <list>

// Joint election to split pension income (T1032). Each spouse holds one form in their own
// return; fld_IsPensioner says which side the owner is. The form works out the maximum
// split-pension amount, the elected amount, each side's pension income amount and the share of
// the pensioner's tax deducted that moves with the elected amount. The driver moves the
// shared inputs between the two forms and the results into the two returns.
//
// The registered fields and the worksheet below are the return-file record in registration order.
class TaxData_T1032_New : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_T1032_New();
    ~TaxData_T1032_New() override;

    int Validate(unsigned char mode, std::list<CString>& messages) override;
    int Warning(std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;
    // The election's two pages.
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;

    enum Role { RoleUnanswered = -1, RolePensioner = 0, RoleTransferee = 1 };

    // Steps 1 to 3: the maximum split-pension amount and the elected amount; returns 0.
    int CalculateMaxSplitInc();
    // Step 4: the pension income amounts of both sides; returns 0.
    int CalculatePensionInc();
    // Step 5: the tax deducted that moves with the elected amount (lines 35 and 36); returns 0.
    int CalculateIncomeTax();
    // The transferee's amount of line 31400 that is not eligible for the pension income amount.
    double getF5344() const;
    // Lines 39 and 42, each side's tax deducted after the split; returns 0.
    int CalculateIncomeTaxAfterAdjustment();

    // What the elected amount does to the owner's return: the pensioner deducts it (line
    // 21000), the transferee adds it to income (line 11600); 0 on the other line and for an
    // unanswered role.
    double getPensionSplitDeduction() const;
    double getPensionSplitIncome() const;

    // The spouse exchange of a coupled return where both spouses hold the form. The pensioner's
    // inputs (the line 1 worksheet, lines 2 and 4, the months and line 35) go from the
    // pensioner's form to the transferee's, the other form takes the opposite role, and the
    // target takes the source's elected amount and its overwrite mark. Nothing else moves.
    static void ExchangeSpouseInputs(TaxData_T1032_New& source, TaxData_T1032_New& target);

    static constexpr double kPensionLimit = 131483.45;  // lines 5 and 13
    static constexpr double kPensionIncomeAmountMaximum = 2000.0;

    // Set by the driver (not stored): the pensioner's tax deducted on pension income from the
    // slips (the default of line 35), the owner's age and the spouse's age at the end of the year.
    double m_slipTaxOnPension = 0.0;
    int m_age = 0;
    int m_spouseAge = 0;

    CStringField fld_TaxYear;  // tax year; text "2025" after construction
    CIntField fld_IsPensioner;  // 0 the pensioner (transferring spouse), 1 the transferee, -1 not answered
    CStringField fld_LastName;  // the pensioner's last name
    CStringField fld_FirstName;  // the pensioner's first name
    CStringField fld_SIN;  // the pensioner's social insurance number
    CStringField fld_Addr;  // the pensioner's home address
    CStringField fld_Postcode;  // the pensioner's postal code
    CStringField fld_LastName2;  // the transferee's last name
    CStringField fld_FirstName2;  // the transferee's first name
    CStringField fld_SIN2;  // the transferee's social insurance number
    CStringField fld_Addr2;  // the transferee's home address
    CStringField fld_Postcode2;  // the transferee's postal code
    CFloatField fld_68020;  // line 1: eligible pension income of the pensioner (from worksheet fld_ws_68020)
    DataWST1032F68020 fld_ws_68020;  // worksheet of line 1
    CFloatField fld_68025;  // line 2: veterans benefits (box 128 of the pensioner's T4A slip)
    CFloatField fld_after_68025;  // line 3: line 1 minus line 2
    CFloatField fld_68026;  // line 4: qualifying retirement compensation arrangement payments (box 17 of the T4A-RCA slips)
    CFloatField fld_Line6;  // line 6: the amount from line 3 (line 5 is the constant 131,483.45)
    CFloatField fld_Line7;  // line 7: line 5 minus line 6, not below 0
    CFloatField fld_Line7_1;  // line 7 shown again
    CFloatField fld_Line8;  // line 8: the lesser of line 4 and line 7
    CFloatField fld_68025_1;  // line 9: the amount from line 2
    CFloatField fld_FromLine3;  // line 10: the amount from line 3
    CFloatField fld_FromLine8;  // line 11: the amount from line 8
    CFloatField fld_Line12;  // line 12: line 10 plus line 11
    CFloatField fld_FromLine12;  // line 14: the amount from line 12 (line 13 is 131,483.45)
    CFloatField fld_Line15;  // line 15: line 13 minus line 14, not below 0
    CFloatField fld_Line16;  // line 16: the lesser of line 9 and line 15
    CFloatField fld_Line17;  // line 17: lines 3, 8 and 16 added
    CFloatField fld_68030;  // number of months married or living common-law; value 12 after construction
    CBoolField fld_bOverwriteMonth;  // "overwrite": keep the entered months
    CFloatField fld_LineC_1;  // line 17 again, in the line 18 calculation
    CFloatField fld_Line18_D;  // line 18: months / 12 * line 17
    CFloatField fld_FullSplitPension;  // line 19: eligible pension income after line 18
    CFloatField fld_MaxSplitPension;  // line 21: maximum split-pension amount, line 19 * 50 %
    CFloatField fld_ws_MaxM;  // the elected amount less the ineligible pension income, not below 0 (the bound for line 33)
    CBoolField fld_E_overwrite;  // "overwrite": keep the entered elected amount
    CFloatField fld_ElectedSplitAmt;  // line 22: elected split-pension amount (line 21000 of the pensioner, line 11600 of the transferee)
    CFloatField fld_F68020;  // line 23: the amount from line 1
    CFloatField fld_ElectedAmt;  // line 24: the amount from line 22
    CFloatField fld_FromLine8_2;  // line 25: the amount from line 8
    CFloatField fld_FromLine17;  // line 26: the amount from line 17
    CFloatField fld_Line27;  // line 27: line 25 / line 26
    CFloatField fld_ElectedAmt_1;  // line 28: the amount from line 22
    CFloatField fld_Line29;  // line 29: line 27 * line 28
    CFloatField fld_Line30_J;  // line 30: line 24 minus line 29
    CFloatField fld_PensionIncAmtPensioner;  // line 31: line 23 minus line 30, not below 0; the pensioner's line 31400 takes the lesser of it and 2,000
    CFloatField fld_LineL;  // line 32: the transferee's own eligible pension income (line 8 of the transferee's line 31400 worksheet)
    CBoolField fld_ws_overwrite_line33;  // "Overwrite": keep the entered line 33
    CFloatField fld_Line33_M;  // line 33: the amount from line 30 unless note 2 of the page applies
    CFloatField fld_PensionIncAmtReceivingSpouse;  // line 34: line 32 plus line 33; the transferee's line 31400 takes the lesser of it and 2,000
    CBoolField fld_LineM_review;  // "Please check this box after you review this note." (the note on line 33)
    CBoolField fld_6804_overwrite;  // "overwrite": keep the entered line 35
    CFloatField fld_68040;  // line 35: income tax deducted from the pensioner's eligible pension income
    CFloatField fld_ElectedSplitAmt_1;  // line 22 again, in the line 36 calculation
    CFloatField fld_68050;  // line 36: income tax deducted for the elected split-pension amount
    CFloatField fld_LineC_2;  // line 17 again, in the line 36 calculation
    CFloatField fld_TaxPensioner;  // line 37: total tax deducted from all the pensioner's slips
    CFloatField fld_68050_1;  // line 38: the amount from line 36
    CFloatField fld_Line437Pensioner;  // line 39: line 37 minus line 38, the pensioner's line 43700
    CFloatField fld_TaxPensionee;  // line 40: total tax deducted from all the transferee's slips
    CFloatField fld_68050_2;  // line 41: the amount from line 36
    CFloatField fld_Line437Pensionee;  // line 42: line 40 plus line 41, the transferee's line 43700

private:
    void copyPensionerInputsFrom(const TaxData_T1032_New& pensioner);
};
