#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CTaxData_Form.h"
#include "STRUCT_TAX_STAIRS_JURISDICTION.h"
#include <list>

// Federal Schedule 2 of one person: the parts of the spouse's age, caregiver, pension,
// disability and tuition amounts that the spouse does not need, measured by the spouse's
// adjusted taxable income; the result goes to line 32600.
//
// The registered fields below are the return-file record in registration order.
class TaxData_Sch2 : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_Sch2();
    ~TaxData_Sch2() override;

    int Validate(unsigned char mode, std::list<CString>& messages) override;
    int Warning(std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;
    // One page, TaxForm_Sch2_tab1, page number 1.
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;

    // The transfer from the members the driver set; returns 0.
    int Calculate01();
    // Line 7 from the spouse's taxable income (line 26000) through the federal brackets; the
    // amount entering the brackets' high-income form goes to fld_SpTaxInc.
    void SetSpouseTaxableIncome(const STRUCT_TAX_STAIRS_JURISDICTION& federalStairs, double spouseTaxableIncome);

    static constexpr double kPensionMaximum = 2000.0;
    static constexpr double kDisabilityMaximum = 10138.0;
    static constexpr double kDisabilityMaximumUnder18 = 16052.0;
    static constexpr double kTuitionMaximum = 5000.0;

    // Set by the driver (not stored); they start as for an adult spouse under 65 over a full
    // year, with nothing to claim.
    bool m_bCanClaim = false;
    bool m_bSpouse65OrOver = false;
    bool m_bSpouse18OrOver = true;
    double m_dSpouseAgeAmount = 0.0;
    int m_nDaysInYear = 365;   // kept for the pages; no calculation reads it
    int m_nDaysInCanada = 365;

    CBoolField fld_overwrite_353;  // the user overrides the age amount of line 1
    CFloatField fld_35200;  // line 1, line 35200: the spouse's age amount (line 30100 of their return)
    CFloatField fld_35300;  // line 2, line 35300: Canada caregiver amount for children under 18 (line 30500 of their return)
    CFloatField fld_355;  // line 3, line 35500: pension income amount (line 31400 of their return), at most 2,000
    CFloatField fld_357;  // line 4, line 35700: disability amount (line 31600 of their return)
    CBoolField fld_bSpouseHasT2201;  // the user confirms that the tax authority has the spouse's approved Form T2201
    CFloatField fld_360;  // line 5, line 36000: tuition, education and textbook amounts designated to the person, at most 5,000
    CFloatField fld_5;  // line 6: total of lines 1 to 5
    CFloatField fld_SpTaxInc;  // the spouse's amount entering the high-income form of line 7 (written by the bracket table)
    CFloatField fld_tax_inc;  // line 7: the spouse's taxable income as the schedule counts it
    CFloatField fld_SpF30000;  // line 8: the spouse's basic personal amount (line 30000 of their return)
    CFloatField fld_SpLine24;  // line 9: the spouse's credit amounts before the pension income amount (in a coupled return, the spouse's ret...
    CFloatField fld_SpF32300;  // line 10: the spouse's own tuition amount (line 32300)
    CFloatField fld_before_351;  // line 11: lines 8 to 10
    CFloatField fld_351;  // line 12, line 36100: the spouse's adjusted taxable income
    CFloatField fld_after_351;  // line 13: federal amounts transferred from the spouse
};
