#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CTaxData_Form.h"
#include <list>

class CppPlanRules;

// Federal Schedule 8 of one person: Canada Pension Plan contributions and overpayment on
// employment and self-employment earnings. Part 1 holds the elections to stop or resume
// contributing, Part 2 the months and the year's maxima, Part 3 the employment contributions
// (3a with an overpayment, 3b without), Part 4 self-employment without employment income and
// Part 5 self-employment with it. The schedule hands return lines 30800, 44800, 22200,
// 22215, 31000 and 42100 to the driver.
//
// Part 3b fields are named two higher than the lines they hold (fld_part3b_line32 holds
// line 30). The registered fields below are the return-file record in registration order.
class TaxData_Sch8_14 : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_Sch8_14();
    ~TaxData_Sch8_14() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Warning(std::list<CString>& messages) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    // Part 2: the elections normalised, line A and the maxima for its months, and the months
    // of self-employment earnings; returns 0.
    int mockCPPQPPMonthIfNeeded();
    // Part 3: contributions and overpayment on employment income.
    void calculatePart3();
    // Parts 3, 4 and 5; returns 0.
    int Calculate01();

    // Whether there are employment contributions or pensionable employment earnings, so that
    // Parts 3 and 5 apply rather than Part 4.
    bool doWeUsePart3or5() const;
    // Part 5 with self-employment earnings.
    bool doUsePart5WithSelfInc() const;
    // The amounts for return lines 30800, 44800, 22200, 22215, 31000 and 42100.
    void getCPPRelatedAmounts(double& f30800, double& f44800, double& f22200, double& f22215, double& f31000,
                              double& f42100) const;
    // 1 when less was deducted than the employment part requires, else 0.
    double getEmpUnderDeduction() const;
    bool isF372Allowed() const;
    bool isF374Allowed() const;

    // The constants of the year (dollars, full year).
    static constexpr double kMaxPensionableEarnings = 71300.0;
    static constexpr double kSecondAdditionalRange = 9900.0;
    static constexpr double kAdditionalMaxPensionableEarnings = 81200.0;
    static constexpr double kBasicExemption = 3500.0;
    static constexpr double kBaseEarningsCeiling = 67800.0;
    static constexpr double kBaseRate = 0.0495;
    static constexpr double kFirstAdditionalRate = 0.01;
    static constexpr double kSecondAdditionalRate = 0.04;
    static constexpr double kFirstAdditionalCap = 678.0;
    static constexpr double kSecondAdditionalCap = 396.0;
    static constexpr double kSelfEmployedBaseRate = 0.099;
    static constexpr double kSelfEmployedFirstAdditionalRate = 0.02;
    static constexpr double kSelfEmployedSecondAdditionalRate = 0.08;
    static constexpr double kSelfEmployedFirstAdditionalCap = 1356.0;
    static constexpr double kSelfEmployedSecondAdditionalCap = 792.0;

    // Inputs the driver writes before each calculation, and two values of the form's own
    // (not stored).
    bool m_bDeceased = false;
    double m_dSelfEmpIncForCPP = 0.0;       // prorated by m_nSelfEmpMonths
    double m_dSelfEmpIncNotProrated = 0.0;
    double m_dCPT20NonT4Income = 0.0;
    double m_dCPT20T4Income = 0.0;
    bool m_bHasCPPExemptT4 = false;
    bool m_bHasEmploymentIncome = false;
    int m_nCPPMonths = 0;                   // months of the year CPP applies, before elections
    bool m_bCPT30AnswerNeeded = false;
    bool m_bF372Allowed = false;
    bool m_bF374Allowed = false;
    bool m_bFirstYearRetirement = false;
    int m_nMonthsBeforeRetirement = 0;
    int m_nDisabilityMonths = 0;
    double m_dT4EmploymentIncome = 0.0;
    int m_nBill51AmountK = 0;               // months at the end of the year without CPP
    int m_nSelfEmpMonths = 12;              // written by mockCPPQPPMonthIfNeeded
    int m_nMonthsAfterElection = 0;         // written by calculatePart3

    CIntField fld_iCPT30Filed;  // part 1: CPT30 answer: -1 not answered, 0 CPT30 filed in the year to stop (month in
    CFloatField fld_CPT30_Month;  // part 1: month (1-12) in which the CPT30 stop takes effect
    CFloatField fld_CPT30_Month2;  // part 1: month (1-12) in which the CPT30 revocation takes effect
    CIntField fld_iSch8Filed;  // part 1: prior self-employment election: -1 not answered, 0 no election to stop in
    CFloatField fld_372;  // part 1, line 50372: month from which contributions on self-employment earnings stop
    CFloatField fld_374;  // part 1, line 50374: month from which contributions on self-employment earnings resume
    CBoolField fld_bCPT16E;  // part 2: the taxpayer has an approved form CPT16 (keeps a user override of line A)
    CBoolField fld_overwrite_A;  // part 2, line A: the user overrides line A
    CFloatField fld_A;  // part 2, line A: months in the year in which CPP applies; default 12
    CFloatField fld_YMPE;  // part 2, line B: maximum pensionable earnings for the months of A
    CFloatField fld_Max2ndAdnCntr;  // part 2, line C: maximum amount subject to second additional contributions for the
    CFloatField fld_YAMPE;  // part 2, line D: additional maximum pensionable earnings for the months of A
    CFloatField fld_BasicExemption;  // part 2, line E: basic exemption for the months of A
    CFloatField fld_50339;  // part 3, line 1 (50339): total CPP pensionable earnings of the T4 slips (set by the
    CFloatField fld_EmpPensionInc;  // part 3, line 2: lesser of line 1 and D
    CFloatField fld_RegMaxCppInc;  // part 3, line 3: copy of B
    CFloatField fld_2ndCPPInc;  // part 3, line 4: line 2 minus line 3, at least 0: earnings subject to second
    CFloatField fld_1stCPPInc;  // part 3, line 5: line 2 minus line 4, at least 0
    CFloatField fld_BasicExmp;  // part 3, line 6: basic exemption (E, or the first-year-of-retirement exemption)
    CFloatField fld_NetCPPInc;  // part 3, line 7: line 5 minus line 6, between 0 and 67,800: earnings subject to base
    CFloatField fld_50340;  // part 3, line 8 (50340): base and first additional contributions deducted (T4 box 16
    CFloatField fld_ws_50340_2dprint;  // part -: line 8 as filed: line 8, or 1 when line 8 is zero but the schedule
    CFloatField fld_BaseCPPPaid_a;  // part 3, line 9: copy of line 8 beside the rate
    CFloatField fld_BaseCPPPaid;  // part 3, line 9: base part of line 8 (83.1933%)
    CFloatField fld_EnhCPPPaid;  // part 3, line 10: line 8 minus line 9: first additional part paid
    CFloatField fld_BaseCPPPayable_a;  // part 3, line 11: copy of line 7 beside the rate
    CFloatField fld_BaseCPPPayable;  // part 3, line 11: required base contributions: line 7 x 4.95%, at most 3,356.10
    CFloatField fld_EnhCPPPayable_a;  // part 3, line 12: copy of line 7 beside the rate
    CFloatField fld_EnhCPPPayable;  // part 3, line 12: required first additional contributions: line 7 x 1%, at most
    CFloatField fld_1stCPPPayable;  // part 3, line 13: line 11 plus line 12
    CFloatField fld_part3_from9;  // part 3, line 14: copy of line 9
    CFloatField fld_part3_from11;  // part 3, line 15: copy of line 11
    CFloatField fld_part3_BaseExtra;  // part 3, line 16: line 14 minus line 15 (may be negative)
    CFloatField fld_part3_from10;  // part 3, line 17: copy of line 10
    CFloatField fld_part3_from12;  // part 3, line 18: copy of line 12
    CFloatField fld_part3_EnhExtra;  // part 3, line 19: line 17 minus line 18 (may be negative)
    CFloatField fld_part3_1stExtra;  // part 3, line 20: line 16 plus line 19
    CFloatField fld_50341;  // part 3, line 21 (50341): second additional contributions deducted (T4 box 16A; input
    CFloatField fld_ws_50341_2dprint;  // part -: copy of line 21
    CFloatField fld_2ndCPPPayable_a;  // part 3, line 22: copy of line 4 beside the rate
    CFloatField fld_2ndCPPPayable;  // part 3, line 22: required second additional contributions: line 4 x 4%, at most
    CFloatField fld_part3_2ndExtra;  // part 3, line 23: line 21 minus line 22 (may be negative)
    CFloatField fld_part3_ExtraPaid;  // part 3, line 24: line 20 plus line 23: overpayment when positive
    CFloatField fld_part3a_F30800;  // part 3a, line 25: line 15, for return line 30800
    CFloatField fld_part3a_from20;  // part 3a, line 26: line 18
    CFloatField fld_part3a_from24;  // part 3a, line 27: line 22
    CFloatField fld_part3a_F22215;  // part 3a, line 28: line 26 plus line 27, for return line 22215
    CFloatField fld_part3a_ovrpmt;  // part 3a, line 29: line 24, the overpayment for return line 44800
    CFloatField fld_part3b_line32;  // part 3b, line 30: line 15, or line 14 when line 16 is negative
    CFloatField fld_part3b_line33;  // part 3b, line 31: line 16 made positive
    CFloatField fld_part3b_line34;  // part 3b, line 32: lesser of line 19 and line 31
    CFloatField fld_part3b_line35;  // part 3b, line 33: line 31 minus line 32
    CFloatField fld_part3b_line36;  // part 3b, line 34: line 30 plus line 32
    CFloatField fld_part3b_line37;  // part 3b, line 35: part of line 23 taken into base contributions
    CFloatField fld_part3b_F30800;  // part 3b, line 36: line 34 plus line 35, for return line 30800
    CFloatField fld_part3b_line39;  // part 3b, line 37: line 18, or line 17 when line 19 is negative
    CFloatField fld_part3b_line40;  // part 3b, line 38: line 19 made positive
    CFloatField fld_part3b_line41;  // part 3b, line 39: lesser of line 16 and line 38
    CFloatField fld_part3b_line42;  // part 3b, line 40: line 38 minus line 39
    CFloatField fld_part3b_line43;  // part 3b, line 41: line 37 plus line 39
    CFloatField fld_part3b_line44;  // part 3b, line 42: line 23 minus line 35
    CFloatField fld_part3b_line45;  // part 3b, line 43: line 41 plus line 42
    CFloatField fld_part3b_line46;  // part 3b, line 44: line 22, or line 21 when line 23 is negative
    CFloatField fld_part3b_line47;  // part 3b, line 45: line 23 made positive
    CFloatField fld_part3b_line48;  // part 3b, line 46: lesser of line 20 and line 45
    CFloatField fld_part3b_line49;  // part 3b, line 47: line 44 plus line 46
    CFloatField fld_part3b_F22215;  // part 3b, line 48: line 43 plus line 47, for return line 22215
    CBoolField fld_HasPlacementAgencyIncome;  // part -: a T4 slip reports box 29 employment code 11, 12 or 13 (set by
    CFloatField fld_Part4_PensionSelfInc;  // part 4, line 1: pensionable net self-employment earnings
    CFloatField fld_Part4_50373;  // part 4, line 2 (50373): employment earnings not on a T4 elected on form CPT20
    CFloatField fld_Part4_3;  // part 4, line 3: line 1 plus line 2, at least 0
    CFloatField fld_Part4_4;  // part 4, line 4: lesser of line 3 and D
    CFloatField fld_Part4_YMPE;  // part 4, line 5: copy of B
    CFloatField fld_Part4_2ndCPPCntr;  // part 4, line 6: line 4 minus line 5, at least 0
    CFloatField fld_Part4_7;  // part 4, line 7: line 4 minus line 6, at least 0
    CFloatField fld_Part4_BasicExemption;  // part 4, line 8: basic exemption
    CFloatField fld_Part4_1stCPPCntr;  // part 4, line 9: line 7 minus line 8, between 0 and 67,800
    CFloatField fld_Part4_BaseCPPPayble_a;  // part 4, line 10: copy of line 9 beside the rate
    CFloatField fld_Part4_BaseCPPPayble;  // part 4, line 10: line 9 x 9.9%, at most 6,712.20
    CFloatField fld_Part4_EnhCPPPayble_a;  // part 4, line 11: copy of line 9 beside the rate
    CFloatField fld_Part4_EnhCPPPayble;  // part 4, line 11: line 9 x 2%, at most 1,356
    CFloatField fld_Part4_2ndCPPPayble_a;  // part 4, line 12: copy of line 6 beside the rate
    CFloatField fld_Part4_2ndCPPPayble;  // part 4, line 12: line 6 x 8%, at most 792
    CFloatField fld_Part4_AdnCPPPayble;  // part 4, line 13: line 11 plus line 12
    CFloatField fld_Part4_F42100;  // part 4, line 14: line 10 plus line 13, for return line 42100
    CFloatField fld_Part4_From10;  // part 4, line 15: copy of line 10
    CFloatField fld_Part4_F31000;  // part 4, line 15: half of line 10, for return line 31000
    CFloatField fld_Part4_From13;  // part 4, line 16: copy of line 13
    CFloatField fld_Part4_F22200;  // part 4, line 17: line 15 plus line 16, for return line 22200
    CFloatField fld_PensionSelfInc;  // part 5, line 1: pensionable net self-employment earnings
    CFloatField fld_Part5_50373;  // part 5, line 2 (50373): employment earnings not on a T4 elected on form CPT20
    CFloatField fld_Part5_50399;  // part 5, line 3 (50399): T4 employment earnings elected on form CPT20
    CFloatField fld_Part5_4;  // part 5, line 4: lines 1 to 3
    CFloatField fld_Part5_from8Part3;  // part 5, line 5: Part 3 line 8
    CFloatField fld_Part5_line6;  // part 5, line 6: Part 3 line 20 when positive, else 0
    CFloatField fld_Part5_line7;  // part 5, line 7: line 5 minus line 6
    CFloatField fld_Part5_line8;  // part 5, line 8: Part 3 line 20 made positive
    CFloatField fld_Part5_line9;  // part 5, line 9: lesser of Part 3 line 23 and line 8
    CFloatField fld_Part5_line10;  // part 5, line 10: line 7 plus line 9
    CFloatField fld_Part5_ln11;  // part 5, line 11: Part 3 line 21
    CFloatField fld_Part5_ln12;  // part 5, line 12: Part 3 line 23 when not negative, else 0
    CFloatField fld_Part5_ln13;  // part 5, line 13: line 11 minus line 12
    CFloatField fld_Part5_ln14;  // part 5, line 14: Part 3 line 23 made positive
    CFloatField fld_Part5_ln15;  // part 5, line 15: lesser of Part 3 line 20 and line 14
    CFloatField fld_Part5_ln16;  // part 5, line 16: line 13 plus line 15
    CFloatField fld_Part5_YMPE;  // part 5, line 17: copy of B
    CFloatField fld_Part5_BasicExemption;  // part 5, line 18: copy of E
    CFloatField fld_Part5_1stCPPInc;  // part 5, line 19: line 17 minus line 18, at least 0
    CFloatField fld_Part5_from10;  // part 5, line 20: copy of line 10 beside the factor
    CFloatField fld_Part5_1stCPPIncCovered;  // part 5, line 20: line 10 x 16.80672: earnings already covered
    CFloatField fld_Part5_1stCPPIncNotCovered;  // part 5, line 21: line 19 minus line 20, at least 0
    CFloatField fld_Part5_ln22;  // part 5, line 22: lesser of line 4 and line 21
    CFloatField fld_Part5_ln23;  // part 5, line 23: copy of line 18
    CFloatField fld_Part5_from1Part3;  // part 5, line 24: Part 3 line 1
    CFloatField fld_Part5_ln25;  // part 5, line 25: line 23 minus line 24
    CFloatField fld_Part5_TotalSelfInc;  // part 5, line 26: copy of line 4
    CFloatField fld_Part5_ln27;  // part 5, line 27: copy of line 19
    CFloatField fld_Part5_ln28;  // part 5, line 28: line 26 minus line 27, at least 0
    CFloatField fld_Part5_ln29;  // part 5, line 29: line 25 minus line 28, at least 0
    CFloatField fld_ErnSubj1stCntr;  // part 5, line 30: line 22 minus line 29, at least 0: earnings subject to base and
    CFloatField fld_Part5_ln31;  // part 5, line 31: copy of line 4
    CFloatField fld_Part5_from2Part3;  // part 5, line 32: Part 3 line 2
    CFloatField fld_Part5_ln33;  // part 5, line 33: line 31 plus line 32
    CFloatField fld_Part5_2ndMaxAdnCntr;  // part 5, line 34: copy of C
    CFloatField fld_Part5_from16;  // part 5, line 35: copy of line 16 beside the divisor
    CFloatField fld_Part5_ln35;  // part 5, line 35: line 16 / 4%
    CFloatField fld_Part5_ln36;  // part 5, line 36: line 34 minus line 35
    CFloatField fld_Part5_TotalSelfInc2;  // part 5, line 37: copy of line 4
    CFloatField fld_Part5_ln38;  // part 5, line 38: copy of line 25
    CFloatField fld_Part5_ln39;  // part 5, line 39: line 37 minus line 38
    CFloatField fld_Part5_ln40;  // part 5, line 40: copy of line 30
    CFloatField fld_Part5_ln41;  // part 5, line 41: line 39 minus line 40
    CFloatField fld_ErnSubj2ndCntr;  // part 5, line 42: lesser of line 36 and line 41, at least 0: earnings subject to
    CFloatField fld_Part5_BaseCPPPayble_a;  // part 5, line 43: copy of line 30 beside the rate
    CFloatField fld_Part5_BaseCPPPayble;  // part 5, line 43: line 30 x 9.9%, at most 6,712.20
    CFloatField fld_Part5_EnhCPPPayble_a;  // part 5, line 44: copy of line 30 beside the rate
    CFloatField fld_Part5_EnhCPPPayble;  // part 5, line 44: line 30 x 2%, at most 1,356
    CFloatField fld_Part5_2ndCPPPayble_a;  // part 5, line 45: copy of line 42 beside the rate
    CFloatField fld_Part5_2ndCPPPayble;  // part 5, line 45: line 42 x 8%, at most 792
    CFloatField fld_Part5_AdnCPPPayble;  // part 5, line 46: line 44 plus line 45
    CFloatField fld_Part5_ln47;  // part 5, line 47: line 43 plus line 46
    CFloatField fld_Part5_ExtraPaid;  // part 5, line 48: Part 3 line 24 when not negative, else 0
    CFloatField fld_Part5_ln48;  // part 5, line 48: twice the previous field
    CFloatField fld_Part5_F42100;  // part 5, line 49: line 47 minus line 48, for return line 42100 when at least 0.009
    CFloatField fld_Part5_44800_a;  // part 5, line 50: line 49 made positive when below 0.009, else 0
    CFloatField fld_Part5_44800;  // part 5, line 50: half of the previous field, for return line 44800
    CFloatField fld_Part5_ln51;  // part 5, line 51: Part 3 line 11, or Part 3 line 9 when Part 3 line 16 is negative
    CFloatField fld_Part5_ln52;  // part 5, line 52: Part 3 line 16 made positive
    CFloatField fld_Part5_ln53;  // part 5, line 53: lesser of Part 3 line 19 and line 52
    CFloatField fld_Part5_ln54;  // part 5, line 54: line 52 minus line 53
    CFloatField fld_Part5_ln55;  // part 5, line 55: line 51 plus line 53
    CFloatField fld_Part5_ln56;  // part 5, line 56: lesser of Part 3 line 23 and line 54
    CFloatField fld_Part5_30800;  // part 5, line 57: line 55 plus line 56, for return line 30800
    CFloatField fld_Part5_ln58;  // part 5, line 58: Part 3 line 12, or Part 3 line 10 when Part 3 line 19 is negative
    CFloatField fld_Part5_ln59;  // part 5, line 59: Part 3 line 19 made positive
    CFloatField fld_Part5_ln60;  // part 5, line 60: lesser of Part 3 line 16 and line 59
    CFloatField fld_Part5_ln61;  // part 5, line 61: line 59 minus line 60
    CFloatField fld_Part5_ln62;  // part 5, line 62: line 58 plus line 60
    CFloatField fld_Part5_ln63;  // part 5, line 63: lesser of line 61 and Part 3 line 23 minus line 56
    CFloatField fld_Part5_ln64;  // part 5, line 64: line 62 plus line 63
    CFloatField fld_Part5_ln65;  // part 5, line 65: Part 3 line 22, or Part 3 line 21 when Part 3 line 23 is negative
    CFloatField fld_Part5_ln66;  // part 5, line 66: Part 3 line 23 made positive
    CFloatField fld_Part5_ln67;  // part 5, line 67: lesser of Part 3 line 20 and line 66
    CFloatField fld_Part5_ln68;  // part 5, line 68: line 65 plus line 67
    CFloatField fld_Part5_F22215;  // part 5, line 69: line 64 plus line 68, for return line 22215
    CFloatField fld_Part5_from43;  // part 5, line 70: copy of line 43
    CFloatField fld_Part5_31000;  // part 5, line 70: half of line 43, for return line 31000
    CFloatField fld_Part5_from44;  // part 5, line 71: copy of line 44
    CFloatField fld_Part5_ln71;  // part 5, line 71: half of line 44
    CFloatField fld_Part5_ln72;  // part 5, line 72: line 70 plus line 71
    CFloatField fld_Part5_24Part3;  // part 5, line 73: Part 3 line 24 when not negative, else 0
    CFloatField fld_Part5_ln74;  // part 5, line 74: line 72 minus line 73
    CFloatField fld_Part5_ln75A;  // part 5, line 75: amount A: lesser of line 72 and line 73
    CFloatField fld_Part5_ln75;  // part 5, line 75: amount A x 83.1933%
    CFloatField fld_Part5_ln76;  // part 5, line 76: copy of line 75
    CFloatField fld_Part5_ln77;  // part 5, line 77: amount A minus line 76
    CFloatField fld_Part5_ln78;  // part 5, line 78: copy of line 70
    CFloatField fld_Part5_ln79;  // part 5, line 79: copy of line 75
    CFloatField fld_Part5_ln80;  // part 5, line 80: line 78 minus line 79
    CFloatField fld_Part5_ln81;  // part 5, line 81: copy of line 71
    CFloatField fld_Part5_ln82;  // part 5, line 82: copy of line 77
    CFloatField fld_Part5_ln83;  // part 5, line 83: line 81 minus line 82
    CFloatField fld_Part5_from45;  // part 5, line 84: copy of line 45
    CFloatField fld_Part5_ln84;  // part 5, line 84: half of line 45
    CFloatField fld_Part5_ln85;  // part 5, line 85: copy of line 84
    CFloatField fld_Part5_ln86;  // part 5, line 86: line 74 made positive when it is negative, else 0
    CFloatField fld_Part5_ln87;  // part 5, line 87: line 85 minus line 86, at least 0
    CFloatField fld_Part5_22200;  // part 5, line 88: lines 80, 81, 83, 84 and 87, for return line 22200

private:
    CppPlanRules planRules();
    double firstYearRetirementExemption();
    void calculatePart3b();
    void calculatePart4();
    void calculatePart5();
};
