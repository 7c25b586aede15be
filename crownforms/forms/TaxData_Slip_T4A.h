#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include <list>

// One T4A slip, statement of pension, retirement, annuity and other income.
// The registered fields below are the return-file record in registration order.
class TaxData_Slip_T4A : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_Slip_T4A();
    ~TaxData_Slip_T4A() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    void GetDisplayName(CString& name) override;
    int Calculate02() override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;

    CStringField box_title;        // title that the user gives the slip
    CBoolField box_spouseofdeath;  // slip received because of the death of the spouse or common-law partner
    CBoolField box_isIndian;       // income exempt from tax under the Indian Act
    CStringField box_15;           // payer-offered dental benefits code, one character
    CFloatField box_16;            // pension or superannuation
    CFloatField box_18;            // lump-sum payments
    CFloatField box_20;            // self-employment commissions (claimed in a commission form)
    CFloatField box_22;            // income tax deducted
    CFloatField box_24;            // annuities
    CFloatField box_28;            // other income
    CBoolField box_not_5345;       // box 22 is not to be reported as tax withheld
    CBoolField box_24_6810;        // box 24 is cumulative investment income
    CBoolField box_28_included;    // box 28 is already included in other reported income
    CFloatField box_ws_28_6811;    // worksheet value for box 28; every calculation sets it to 0
    CFloatField box_ws_28_6810;    // worksheet value for box 28; every calculation sets it to 0
    CBoolField box_28_F10400;      // box 28 is employment, self-employment or contract-work income
    CFloatField box_30;            // patronage allocations
    CBoolField box_30_NotIncome;   // box 30 need not be included in income (for example consumer goods only)
    CFloatField box_32;            // box 32 as the import of slips writes it; the page enters box 32 in box_fn_rpp
    CFloatField box_fn_rpp;        // registered pension plan contributions for past service (box 32)
    CBoolField box_32_CanNotClaimLine207;   // the box 32 amount can not be claimed at line 207
    CFloatField box_34;                     // pension adjustment
    CFloatField box_37;                     // advanced life deferred annuity purchase
    CFloatField box_40;                     // RESP accumulated income payments
    CFloatField box_42;                     // RESP educational assistance payments
    CFloatField box_46;                     // charitable donations
    CFloatField box_48;                     // fees for services (claimed in form T2125); written by the import of slips
    CFloatField box_104;                    // research grants
    CFloatField box_28_code04_researchexp;  // research expenses set against box 104
    CFloatField box_105;                    // scholarships, bursaries, fellowships, artists' project grants and prizes
    CIntField box_105_edueligible;          // treatment of box 105: 0 500 dollars deductible, 1 fully exempt, 2 regular
    CFloatField box_106;                    // death benefits
    CFloatField box_107;                    // payments from a wage-loss replacement plan
    CFloatField box_109;                    // periodic payments from an unregistered plan
    CFloatField box_117;                    // loan benefits
    CFloatField box_wageloss_premium_9916;  // premium that the taxpayer paid to enrol in the wage-loss plan
    CFloatField box_118;                    // medical premium benefits
    CFloatField box_119;                    // premiums paid to a group term life insurance plan
    CFloatField box_123;                    // payments from a revoked DPSP
    CIntField box_124_iForZoneAorB;         // zone of the special work site: 0 zone A, 1 zone B
    CFloatField box_124;                    // board and lodging at special work sites
    CFloatField box_125;                    // disability benefits paid out of a superannuation or pension plan
    CFloatField box_127;                    // veterans' benefits
    CFloatField box_128;                    // veterans' benefits eligible for pension splitting
    CFloatField box_129;                    // tax deferred cooperative share
    CFloatField box_130;                    // apprenticeship incentive or completion grant
    CFloatField box_131;                    // registered disability savings plan
    CFloatField box_132;                    // Wage Earner Protection Program
    CFloatField box_133;                    // variable pension benefits
    CFloatField box_134;                    // TFSA taxable amount
    CFloatField box_135;                    // premiums paid to a health plan
    CBoolField box_135_claimed;             // box 135 is claimed in this return
    CFloatField box_136;                    // federal income support (PMMC)
    CFloatField box_150;                    // labour adjustment benefit
    CFloatField box_152;                    // SUBP qualified under the Income Tax Act
    CFloatField box_154;                    // cash award or prize
    CFloatField box_156;                    // bankruptcy settlement
    CFloatField box_194;                    // PRPP payments
    CFloatField box_196;                    // tuition assistance for adult basic education
    CFloatField box_197;                    // Canada Emergency Response Benefit (CERB)
    CFloatField box_198;                    // Canada Emergency Student Benefit (CESB)
    CFloatField box_199;                    // Canada Emergency Benefit (CEB)
    CFloatField box_200;                    // provincial COVID-19 financial assistance
    CFloatField box_201;                    // repayment of a COVID-19 benefit, only the part claimed
    CFloatField box_202;                    // Canada Recovery Benefit, only the part claimed
    CFloatField box_203;                    // Canada Recovery Sickness Benefit
    CFloatField box_204;                    // Canada Recovery Caregiving Benefit
    CFloatField box_205;                    // one-time payment for older seniors
    CFloatField box_210;                    // post-doctoral fellowship income
    CFloatField box_211;                    // Canada Worker Lockdown Benefit
};
