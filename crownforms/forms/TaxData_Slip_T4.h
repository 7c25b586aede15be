#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include <list>

// One T4 slip, statement of remuneration paid.
// The registered fields below are the return-file record in registration order.
class TaxData_Slip_T4 : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_Slip_T4();
    ~TaxData_Slip_T4() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    void GetDisplayName(CString& name) override;
    int Calculate02() override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;

    // Box 71 holds income exempt under the Indian Act.
    bool containIndianItem() const;

    static constexpr double kMaxInsurableEarnings = 65700.0;
    static constexpr double kMaxPensionableEarnings = 81200.0;

    CStringField box_name;             // employer or company name
    CIntField box_prov;                // province or territory of employment, as an ENUMTYPE_PROVINCE code; 11 = Quebec
    CBoolField box_40percent_control;  // controls over 40 % of the voting shares, in the EI special program
    CFloatField box_14;                // employment income
    CFloatField box_16;                // CPP contributions
    CFloatField box_16A;               // second CPP contributions
    CFloatField box_17;                // QPP contributions
    CFloatField box_17A;               // second QPP contributions
    CFloatField box_18;                // EI premiums
    CFloatField box_20;                // RPP contributions
    CFloatField box_22;                // income tax deducted outside Quebec
    CFloatField box_tax_quebec;        // income tax deducted for Quebec
    CFloatField box_24;                // EI insurable earnings
    CBoolField box_ei_exempted;        // exempt from EI (box 28 indicator)
    CFloatField box_26;                // CPP/QPP pensionable earnings
    CBoolField box_cpp_exempted;       // exempt from CPP/QPP (box 28 indicator)
    CBoolField box_bOverwrite_box_24;  // the user's own box 24 stands and is not replaced by the calculation
    CBoolField box_bOverwrite_box_26;  // the user's own box 26 stands and is not replaced by the calculation
    CIntField box_29;  // employment code: -1 none chosen, 0 code 11, 1 code 12, 2 code 13, 3 not applicable
    CFloatField box_29_code11_grossincome;       // gross self-employment income of code 11 (box 81)
    CFloatField box_29_code12_grossincome;       // gross income of code 12 (box 82)
    CFloatField box_29_code13_grossincome;       // gross income of code 13 (box 83)
    CFloatField box_30;                          // housing, board and lodging
    CFloatField box_31;                          // special work site
    CFloatField box_39;                          // stock option deduction 110(1)(d)
    CFloatField box_40;                          // box 40 amount
    CFloatField box_emergency_volunteer_income;  // income received as an emergency volunteer
    CFloatField box_41;                          // stock option and shares deduction 110(1)(d.1)
    CIntField box_31_iForZoneAorB;               // zone of the special work site: 0 zone A, 1 zone B
    CFloatField box_42;                          // employment commissions
    CFloatField box_43;                          // Canadian forces personnel and police deduction
    CFloatField box_44;                          // union dues
    CStringField box_45;                         // employer-offered dental benefits code, one character
    CFloatField box_46;                          // charitable donations
    CFloatField box_46_government;               // the part of box 46 given to a government
    CFloatField box_52;                          // pension adjustment
    CFloatField box_55;                          // Quebec parental insurance (PPIP) premiums
    CFloatField box_66;                          // eligible retiring allowance
    CFloatField box_67;                          // non-eligible retiring allowance
    CFloatField box_71;                          // income of an Indian employee exempt from tax
    CFloatField box_77;                          // workers' compensation benefits repaid to the employer
    CBoolField box_fisher_related;               // boxes 78, 79 and 80 hold fishing income (the user adds a T2121)
    CFloatField box_78;                          // fishing-related amount of box 78
    CFloatField box_79;                          // fishing-related amount of box 79
    CFloatField box_80;                          // fishing-related amount of box 80
    CBoolField box_85_claimed;                   // box 85 is claimed in this return
    CFloatField box_85;                          // employee-paid premiums for private health service plans
    CFloatField box_87;                          // volunteer firefighter exempt amount
    CFloatField box_88;                          // self-employment income of an Indian exempt from tax
    CFloatField box_90;                          // security option benefits on or after 2024-06-25
    CFloatField box_91;                          // security options deduction 110(1)(d)
    CFloatField box_92;                          // security options deduction 110(1)(d.1)
};
