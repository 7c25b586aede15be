#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CTaxData_Form.h"
#include <list>

// Federal Schedule 6 of one person: the Canada workers benefit with its disability
// supplement, for one person or with the eligible spouse's column, and the advance payments
// of the RC210 slips. The benefit goes to line 45300, the advance amount to line 41500.
//
// Questions hold -1 unanswered, 0 Yes, 1 No (38105 also 2, "No Answer").
// The registered fields below are the return-file record in registration order.
class TaxData_Sch6 : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_Sch6();
    ~TaxData_Sch6() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Warning(std::list<CString>& messages) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    // The schedule from the answers and what the driver set; returns 0.
    int Calculate01();
    // The RC210 advance payments: the basic one is kept for the spouse's column and goes to
    // line 44 when the basic benefit is claimed; the disability one to line 47 when the
    // person is eligible for the disability tax credit.
    void setACWBAmounts(double basicAdvance, double disabilityAdvance);
    // False for a full-time student without a dependant, a prisoner, a foreign officer or an
    // emigrant; unanswered questions do not exclude.
    bool isEligibleForCWB() const;
    // Whether the schedule claims or reports anything.
    bool isFirstPartInNetfile() const;

    // The amounts of the benefit in a jurisdiction.
    struct Parameters {
        double workingIncomeBase;      // line 17
        double basicRate;              // line 19
        double basicMaximumFamily;     // line 21
        double basicMaximumSingle;
        double basicThresholdFamily;   // line 24
        double basicThresholdSingle;
        double basicPhaseOutFamily;    // line 26
        double basicPhaseOutSingle;
        double disabilityBase;         // line 30
        double disabilityRate;         // line 32
        double disabilityMaximum;      // line 34
        double disabilityThresholdFamily;  // line 36
        double disabilityThresholdSingle;
        double disabilityPhaseOut;     // line 38
        double disabilityPhaseOutBothEligible;
    };
    // Alberta, Nunavut and Quebec have amounts of their own; every other code the general ones.
    static const Parameters& parametersFor(int mainProvince);

    static constexpr double kSecondaryEarnerMaximum = 16386.0;
    static constexpr int kYes = 0;
    static constexpr int kNo = 1;

    // Set by the driver before each calculation (not stored).
    int m_nMainProvince = 0;
    int m_nMaritalStatus = 0;  // 0 married, 1 common-law, 2 widowed, 3 divorced, 4 separated, 5 single
    bool m_bSpouseNonResident = false;
    bool m_bCommunalMember = false;
    bool m_bEmigrant = false;
    double m_dExemptWorkIncomeCap = 0.0;  // ceiling of line 4, column 1
    double m_dExemptNetIncomeCap = 0.0;   // ceiling of line 8, column 1
    double m_dOwnAdvanceBasic = 0.0;      // the person's RC210 box 10, for the spouse's column

    CIntField fld_38100;  // 38100 "Do you have an eligible dependant?"
    CIntField fld_38101;  // 38101 "Do you have an eligible spouse?"
    CBoolField fld_bEverMarriedAfterJune30;  // married or living common-law at any time from July 1 to December 31
    CIntField fld_38102;  // 38102 "Are you claiming the basic CWB?"
    CIntField fld_38103;  // 38103 eligible for the disability tax credit
    CIntField fld_38104;  // 38104 eligible spouse eligible for the disability tax credit
    CIntField fld_38105;  // 38105 include tax-exempt income in the CWB (0 Yes, 1 No, 2 No Answer)
    CIntField fld_student_13weeks;  // full-time student for more than 13 weeks
    CIntField fld_inprison;  // confined to a prison for 90 days or more
    CIntField fld_officer;  // officer or servant of another country, or family member or employee of one
    CFloatField fld_101and104;  // line 1, column 1: employment income
    CFloatField fld_spouse_101and104;  // line 1, column 2
    CFloatField fld_383;  // line 2, column 1: taxable scholarship income
    CFloatField fld_384;  // line 2, column 2 (code 38106)
    CBoolField fld_overwrite5;  // all self-employment income is from a communal organization
    CFloatField fld_selfemp_inc;  // line 3, column 1: self-employment income
    CFloatField fld_spouse_selfemp_inc;  // line 3, column 2
    CFloatField fld_385;  // line 4, column 1: tax-exempt working income on a reserve or emergency volunteer
    CFloatField fld_386;  // line 4, column 2 (code 38107)
    CFloatField fld_after_385;  // line 5, column 1
    CFloatField fld_38108;  // line 5, column 2 (code 38108)
    CFloatField fld_t1con_38108;  // line 5, column 2 as carried to the return: 1 in place of zero
    CFloatField fld_working_inc;  // line 6: working income
    CFloatField fld_236;  // line 7, column 1: net income
    CFloatField fld_spouse_236;  // line 7, column 2
    CFloatField fld_388;  // line 8, column 1: tax-exempt income on a reserve or emergency volunteer allowance
    CFloatField fld_389;  // line 8, column 2 (code 38109)
    CFloatField fld_213;  // line 9, column 1: UCCB and RDSP income repayments
    CFloatField fld_spouse_213;  // line 9, column 2
    CFloatField fld_after_213;  // line 10, column 1
    CFloatField fld_after_spouse_213;  // line 10, column 2
    CFloatField fld_117;  // line 11, column 1: UCCB and RDSP income
    CFloatField fld_spouse_117;  // line 11, column 2
    CFloatField fld_after_117;  // line 12, column 1
    CFloatField fld_38110;  // line 12, column 2 (code 38110)
    CFloatField fld_total_family_inc;  // line 13
    CFloatField fld_2nd_earner_exemp;  // line 14: secondary earner exemption
    CFloatField fld_adjfamily_inc;  // line 15: adjusted family net income
    CFloatField fld_temp16;  // line 16
    CFloatField fld_baseamt_1;  // line 17
    CFloatField fld_after_baseamt_1;  // line 18
    CFloatField fld_WITB_rate1;  // line 19
    CFloatField fld_temp20;  // line 20
    CFloatField fld_temp21;  // line 21
    CFloatField fld_temp22;  // line 22
    CFloatField fld_adjfamily_inc_1;  // line 23
    CFloatField fld_baseamt_2;  // line 24
    CFloatField fld_after_baseamt_2;  // line 25
    CFloatField fld_WITB_rate2;  // line 26
    CFloatField fld_temp27;  // line 27
    CFloatField fld_basicWITB;  // line 28
    CFloatField fld_after_385_1;  // line 29
    CFloatField fld_baseamt_3;  // line 30
    CFloatField fld_after_baseamt_3;  // line 31
    CFloatField fld_dis_rate1;  // line 32
    CFloatField fld_after_dis_rate1;  // line 33
    CFloatField fld_temp34;  // line 34
    CFloatField fld_adjfamily_inc_2;  // line 35
    CFloatField fld_baseamt_4;  // line 36
    CFloatField fld_after_baseamt_4;  // line 37
    CFloatField fld_dis_rate2;  // line 38
    CFloatField fld_after_dis_rate2;  // line 39
    CFloatField fld_dis_WITB;  // line 40
    CFloatField fld_WITB;  // line 42
    CFloatField fld_Line43;  // line 43
    CFloatField fld_38120;  // line 44: basic ACWB paid to the person (RC210 box 10)
    CFloatField fld_38121;  // line 45: basic ACWB paid to the spouse
    CFloatField fld_AfterF38121;  // line 46
    CFloatField fld_38122;  // line 47: ACWB disability supplement paid to the person (RC210 box 11)
    CFloatField fld_AfterF38122;  // line 48
    CFloatField fld_41500;  // line 49: ACWB amount for line 41500 of the return
};
