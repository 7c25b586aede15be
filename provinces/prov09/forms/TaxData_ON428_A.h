#pragma once
#include "CFloatField.h"
#include "CIntField.h"
#include "CTaxData_Form.h"
#include <list>

// ON428-A, the Ontario low-income individuals and families tax credit (LIFT): 5.05 % of
// employment income up to 875, less 5 % of the adjusted net income above 32,500 (alone), or
// with a spouse of the greater of that and the family's adjusted net income above 65,000.
// The manager loads the person's and the spouse's lines, calls Calculate01 and copies
// getLiftCredit into ON428 line 62140.
class TaxData_ON428_A : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_ON428_A();
    ~TaxData_ON428_A() override;

    // Appends the form's pages in page order.
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;

    int Validate(unsigned char mode, std::list<CString>& messages) override;

    int Calculate01();
    double getLiftCredit() const { return m_bNoSpouse ? double(fld_Line20) : double(fld_Line41); }

    static constexpr double kRate = 0.0505;
    static constexpr double kMaximumCredit = 875.0;
    static constexpr double kThresholdSingle = 32500.0;
    static constexpr double kThresholdFamily = 65000.0;
    static constexpr double kReductionRate = 0.05;

    // Fields, in registration order
    CIntField fld_beInPrison;
    CFloatField fld_Line10100;
    CFloatField fld_Line10400;
    CFloatField fld_Line3;
    CFloatField fld_MaxCredit;
    CFloatField fld_Line23600;
    CFloatField fld_Line21300;
    CFloatField fld_Line23200;
    CFloatField fld_after_Line23200;
    CFloatField fld_Line11700;
    CFloatField fld_Line12500;
    CFloatField fld_Line12;
    CFloatField fld_AdjNetInc;
    CFloatField fld_MaxCredit_1;
    CFloatField fld_Line15;
    CFloatField fld_Line17;
    CFloatField fld_Line19;
    CFloatField fld_Line20;
    CFloatField fld_SpouseLine23600;
    CFloatField fld_SpouseLine21300;
    CFloatField fld_SpouseLine23200;
    CFloatField fld_Line24;
    CFloatField fld_SpouseLine11700;
    CFloatField fld_SpouseLine12500;
    CFloatField fld_Line27;
    CFloatField fld_SpouseAdjNetInc;
    CFloatField fld_MaxCredit_2;
    CFloatField fld_AdjNetInc_2;
    CFloatField fld_Line32;
    CFloatField fld_AdjNetInc_3;
    CFloatField fld_SpouseAdjNetInc_1;
    CFloatField fld_FamAdjNetInc;
    CFloatField fld_Line37;
    CFloatField fld_Line38;
    CFloatField fld_Line40;
    CFloatField fld_Line41;

    // Set by the manager before each calculation; not stored.
    bool m_bClaimAllowed = true;
    bool m_bNoSpouse = true;
};
