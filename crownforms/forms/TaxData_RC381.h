#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CTaxData_Form.h"
#include <list>

class CppPlanRules;

// Form RC381 of one person: the inter-provincial calculation of CPP and QPP contributions for
// a person whose employment brought Quebec Pension Plan amounts. Part 1 holds the elections,
// Part 2 the months of each plan and the maxima they prorate, Part 3 the employment
// contributions of both plans (3a with an overpayment, 3b without), Part 4 the CPP on
// self-employment and other earnings. The form hands return lines 30800, 44800, 22200,
// 22215, 31000 and 42100 to the driver.
//
// The registered fields below are the return-file record in registration order; most names
// ending in "_1" or "_2" or holding "From" are copies of another line shown beside the line
// that uses it. The field names of Part 4 lines 122 to 128 run three above the printed lines.
class TaxData_RC381 : public CTaxData_Form {
    Q_OBJECT
public:
    static constexpr ENUMTYPE_FORM kFormId = ENUMTYPE_FORM(148);

    TaxData_RC381();
    ~TaxData_RC381() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Warning(std::list<CString>& messages) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    // Part 2: the elections normalised, lines A to J and the months of self-employment
    // earnings; returns 0.
    int mockCPPQPPMonthIfNeeded();
    // Parts 3, 3a or 3b, and 4; returns 0.
    int Calculate01();

    bool isF372Allowed() const;
    bool isF374Allowed() const;
    // Part 3a when the employment contributions exceed the requirement (line 69).
    bool usePart3aOtherwisePart3b() const;
    // The shortfall of the employment contributions as a positive amount, else 0.
    double getUnderDeduction() const;
    // Part 4 gives nothing (lines 70 and 83 empty): the amounts come from Part 3.
    bool usePart3OtherwisePart4() const;
    // The amounts for return lines 30800, 44800, 22200, 22215, 31000 and 42100. Line 31000
    // is left as given when Part 3 applies.
    void getCPPRelatedAmounts(double& f30800, double& f44800, double& f22200, double& f22215, double& f31000,
                              double& f42100) const;

    // The constants of the year (dollars, full year, rates).
    static constexpr double kMaxPensionableEarnings = 71300.0;
    static constexpr double kSecondAdditionalRange = 9900.0;
    static constexpr double kAdditionalMaxPensionableEarnings = 81200.0;
    static constexpr double kBasicExemption = 3500.0;
    static constexpr double kBaseEarningsCeiling = 67800.0;
    static constexpr double kCppBaseRate = 0.0495;
    static constexpr double kFirstAdditionalRate = 0.01;
    static constexpr double kSecondAdditionalRate = 0.04;
    static constexpr double kQppBaseRate = 0.054;
    static constexpr double kQppRate = 0.064;
    static constexpr double kQppBaseCap = 3661.20;
    static constexpr double kFirstAdditionalCap = 678.0;
    static constexpr double kQppSecondAdditionalCap = 396.0;

    // Inputs the driver writes before each calculation (not stored).
    bool m_bDeceased = false;
    double m_dSelfEmpIncome = 0.0;       // prorated by m_nSelfEmpCPPMonths
    double m_dSelfEmpIncomeOther = 0.0;  // never prorated
    double m_dF50373 = 0.0;              // CPT20 line 16
    double m_dF50399 = 0.0;              // CPT20 line 17
    int m_nQuebecT4NoCPP = 0;            // Quebec T4 slips without CPP contributions
    bool m_bNonQuebecT4Exempt = false;
    bool m_bQuebecT4Exempt = false;
    bool m_bHasEmploymentIncome = false;
    int m_nCPPMonths = 0;                // lowered by mockCPPQPPMonthIfNeeded
    int m_nQPPMonths = 0;
    int m_nSelfEmpCPPMonths = 12;        // written by mockCPPQPPMonthIfNeeded
    bool m_bCPT30AnswerNeeded = false;
    bool m_bF372Allowed = false;
    bool m_bF374Allowed = false;

    // Part 1: elections
    CIntField fld_iCPT30Filed;
    CFloatField fld_CPT30_Month;
    CFloatField fld_CPT30_Month2;
    CIntField fld_iSch8Filed;
    CFloatField fld_372;
    CFloatField fld_374;

    // Part 2: months and the maxima they prorate (lines A to J)
    CBoolField fld_overwrite_A;
    CFloatField fld_A;
    CBoolField fld_overwrite_B;
    CFloatField fld_B;
    CFloatField fld_YMPE;
    CFloatField fld_Max2ndAdnCntr;
    CFloatField fld_YAMPE;
    CFloatField fld_BasicExemption;
    CFloatField fld_YMPE_QPP;
    CFloatField fld_Max2ndAdnCntr_QPP;
    CFloatField fld_YAMPE_QPP;
    CFloatField fld_BasicExemption_QPP;

    // Part 3, CPP: lines 1 to 26
    CFloatField fld_50339;
    CFloatField fld_50329;
    CFloatField fld_TotalPensionInc;
    CFloatField fld_50339_1;
    CFloatField fld_TotalPensionInc_1;
    CFloatField fld_CPPRate;
    CFloatField fld_CPPPart_YAMPE;
    CFloatField fld_CPPPart_YMPE;
    CFloatField fld_CPPPart_BasicExemption;
    CFloatField fld_CPPPart_Max2ndAdnCntr;
    CFloatField fld_IncSubjCPP;
    CFloatField fld_IncSubjCPP_1;
    CFloatField fld_CPPPart_YMPE_1;
    CFloatField fld_IncCouldSubjCPP2ndCntr;
    CFloatField fld_IncSubjCPP2ndCntr;
    CFloatField fld_IncCouldSubj1stCPP;
    CFloatField fld_CPPIncExmp;
    CFloatField fld_NetCPPInc;
    CFloatField fld_Part3_CPPPaid;
    CFloatField fld_Part3_CPPPaid_1;
    CFloatField fld_Part3_BaseCPPPaid;
    CFloatField fld_EnhCPPPaid;
    CFloatField fld_NetCPPInc_1;
    CFloatField fld_BaseCPPPayable;
    CFloatField fld_NetCPPInc_2;
    CFloatField fld_EnhCPPPayable;
    CFloatField fld_1stCPPPayable;
    CFloatField fld_50341;
    CFloatField fld_IncSubjCPP2ndCntr_1;
    CFloatField fld_2ndCPPPayable;

    // Part 3, QPP: lines 27 to 46
    CFloatField fld_QPPPart_YAMPE;
    CFloatField fld_QPPPart_YMPE;
    CFloatField fld_QPPPart_BasicExemption;
    CFloatField fld_QPPPart_Max2ndAdnCntr;
    CFloatField fld_IncSubjQPP;
    CFloatField fld_IncSubjQPP_1;
    CFloatField fld_QPPPart_YMPE_1;
    CFloatField fld_IncCouldSubjQPP2ndCntr;
    CFloatField fld_IncSubjQPP2ndCntr;
    CFloatField fld_IncCouldSubj1stQPP;
    CFloatField fld_QPPIncExmp;
    CFloatField fld_NetQPPInc;
    CFloatField fld_QPPPaid;
    CFloatField fld_QPPPaid_1;
    CFloatField fld_BaseQPPPaid;
    CFloatField fld_EnhQPPPaid;
    CFloatField fld_NetQPPInc_1;
    CFloatField fld_BaseQPPPayable;
    CFloatField fld_NetQPPInc_2;
    CFloatField fld_EnhQPPPayable;
    CFloatField fld_1stQPPPayable;
    CFloatField fld_50331;
    CFloatField fld_IncSubjQPP2ndCntr_1;
    CFloatField fld_2ndQPPPayable;

    // Part 3, both plans: lines 47 to 69
    CFloatField fld_BaseCPPPaid_1;
    CFloatField fld_BaseQPPPaid_1;
    CFloatField fld_TotalBasePaid;
    CFloatField fld_BaseCPPPayable_1;
    CFloatField fld_BaseQPPPayable_1;
    CFloatField fld_TotalBasePayable;
    CFloatField fld_ExtraBasePaid;
    CFloatField fld_EnhCPPPaid_1;
    CFloatField fld_EnhQPPPaid_1;
    CFloatField fld_TotalEnhPaid;
    CFloatField fld_EnhCPPPayable_1;
    CFloatField fld_EnhQPPPayable_1;
    CFloatField fld_TotalEnhPayable;
    CFloatField fld_ExtraEnhPaid;
    CFloatField fld_Extra1stPaid;
    CFloatField fld_2ndCPPPaid_1;
    CFloatField fld_2ndQPPPaid_1;
    CFloatField fld_Total2ndPaid;
    CFloatField fld_2ndCPPPayable_1;
    CFloatField fld_2ndQPPPayable_1;
    CFloatField fld_Total2ndPayable;
    CFloatField fld_Extra2ndPaid;
    CFloatField fld_EmpPaidExtra;

    // Part 3a: lines 70 to 74
    CFloatField fld_F30800_Part3a;
    CFloatField fld_From59;
    CFloatField fld_From67;
    CFloatField fld_F22215_Part3a;
    CFloatField fld_F44800_Part3a;

    // Part 3b: lines 75 to 93
    CFloatField fld_Part3b_line75;
    CFloatField fld_Part3b_line76;
    CFloatField fld_Part3b_line77;
    CFloatField fld_Part3b_line78;
    CFloatField fld_Part3b_line79;
    CFloatField fld_Part3b_line80;
    CFloatField fld_F30800_Part3b;
    CFloatField fld_Part3b_line82;
    CFloatField fld_Part3b_line83;
    CFloatField fld_Part3b_line84;
    CFloatField fld_Part3b_line85;
    CFloatField fld_Part3b_line86;
    CFloatField fld_Part3b_line87;
    CFloatField fld_Part3b_line88;
    CFloatField fld_Part3b_line89;
    CFloatField fld_Part3b_line90;
    CFloatField fld_Part3b_line91;
    CFloatField fld_Part3b_line92;
    CFloatField fld_F22215_Part3b;

    // A T4 slip shows box 29 code 11, 12 or 13 (set by the driver; no page)
    CBoolField fld_HasPlacementAgencyIncome;

    // Part 4: self-employment and other earnings, lines 1 to 129
    CFloatField fld_PensionSelfInc;
    CFloatField fld_373;
    CFloatField fld_399;
    CFloatField fld_Part4_TotalSelfInc;
    CFloatField fld_Part4_1stCPPPaid_1;
    CFloatField fld_Part4_line6;
    CFloatField fld_Part4_line7;
    CFloatField fld_Part4_line8;
    CFloatField fld_Part4_line9;
    CFloatField fld_Part4_line10;
    CFloatField fld_Part4_line11;
    CFloatField fld_Part4_line12;
    CFloatField fld_Part4_line13;
    CFloatField fld_Part4_line14;
    CFloatField fld_Part4_line15;
    CFloatField fld_Part4_line16;
    CFloatField fld_Part4_line17;
    CFloatField fld_Part4_line17A;
    CFloatField fld_Part4_line18;
    CFloatField fld_Part4_line19;
    CFloatField fld_Part4_line20;
    CFloatField fld_Part4_line21;
    CFloatField fld_Part4_line22;
    CFloatField fld_Part4_line23;
    CFloatField fld_Part4_line24;
    CFloatField fld_Part4_line25;
    CFloatField fld_Part4_line25A;
    CFloatField fld_Part4_line26;
    CFloatField fld_Part4_Line26_1;
    CFloatField fld_Part4_line27;
    CFloatField fld_Part4_line28_QPPPaid;
    CFloatField fld_Part4_line29;
    CFloatField fld_Part4_line30;
    CFloatField fld_Part4_line31;
    CFloatField fld_Part4_line32;
    CFloatField fld_Part4_line33;
    CFloatField fld_Part4_line34;
    CFloatField fld_Part4_line35;
    CFloatField fld_Part4_line35A;
    CFloatField fld_Part4_line36;
    CFloatField fld_Part4_line37;
    CFloatField fld_Part4_line38;
    CFloatField fld_Part4_line39;
    CFloatField fld_Part4_line40;
    CFloatField fld_Part4_Line40_1;
    CFloatField fld_Part4_line41;
    CFloatField fld_Part4_line42;
    CFloatField fld_Part4_line43_2ndCPPPaid;
    CFloatField fld_Part4_line44;
    CFloatField fld_Part4_line45;
    CFloatField fld_Part4_line46;
    CFloatField fld_Part4_line47;
    CFloatField fld_Part4_line48_2ndQPPPaid;
    CFloatField fld_Part4_line49;
    CFloatField fld_Part4_line50;
    CFloatField fld_Part4_line51;
    CFloatField fld_Part4_line52;
    CFloatField fld_Part4_line53;
    CFloatField fld_Part4_line54;
    CFloatField fld_Part4_line55;
    CFloatField fld_Part4_line56;
    CFloatField fld_Part4_DPart2;
    CFloatField fld_Part4_EPart2;
    CFloatField fld_Part4_MaxCPPIncAllowed;
    CFloatField fld_Part4_line60;
    CFloatField fld_Part4_CPPIncRoom;
    CFloatField fld_Part4_SelfIncCovered;
    CFloatField fld_Part4_line63;
    CFloatField fld_Part4_line64;
    CFloatField fld_Part4_line65;
    CFloatField fld_Part4_line66;
    CFloatField fld_Part4_line67;
    CFloatField fld_Part4_line68;
    CFloatField fld_Part4_line69;
    CFloatField fld_Part4_SelfIncSubj1stCPP;
    CFloatField fld_Part4_line71;
    CFloatField fld_Part4_line72;
    CFloatField fld_Part4_line73;
    CFloatField fld_Part4_line74;
    CFloatField fld_Part4_Max2ndAdnCntr;
    CFloatField fld_Part4_FromLine56;
    CFloatField fld_Part4_line76;
    CFloatField fld_Part4_line77;
    CFloatField fld_Part4_line78;
    CFloatField fld_Part4_line79;
    CFloatField fld_Part4_line80;
    CFloatField fld_Part4_line81;
    CFloatField fld_Part4_line82;
    CFloatField fld_Part4_SelfIncSubj2ndCPP;
    CFloatField fld_Part4_FromLine70_1;
    CFloatField fld_Part4_BaseCntrPayable;
    CFloatField fld_Part4_FromLine70_2;
    CFloatField fld_Part4_EnhCntrPayable;
    CFloatField fld_Part4_FromLine83_1;
    CFloatField fld_Part4_2ndCntrPayable;
    CFloatField fld_Part4_AdnCntrPayable;
    CFloatField fld_Part4_TotalCntrPayable;
    CFloatField fld_Part4_CntrExtraIfPositive;
    CFloatField fld_Part4_IncCovered;
    CFloatField fld_Part4_F42100;
    CFloatField fld_Part4_FromLine90;
    CFloatField fld_Part4_F44800;
    CFloatField fld_Part4_ln92;
    CFloatField fld_Part4_ln93;
    CFloatField fld_Part4_ln94;
    CFloatField fld_Part4_ln95;
    CFloatField fld_Part4_ln96;
    CFloatField fld_Part4_ln97;
    CFloatField fld_Part4_F30800;
    CFloatField fld_Part4_ln99;
    CFloatField fld_Part4_ln100;
    CFloatField fld_Part4_ln101;
    CFloatField fld_Part4_ln102;
    CFloatField fld_Part4_ln103;
    CFloatField fld_Part4_ln104;
    CFloatField fld_Part4_ln105;
    CFloatField fld_Part4_ln106;
    CFloatField fld_Part4_ln107;
    CFloatField fld_Part4_ln108;
    CFloatField fld_Part4_ln109;
    CFloatField fld_Part4_F22215;
    CFloatField fld_Part4_BaseCntrPayable_1;
    CFloatField fld_Part4_F31000;
    CFloatField fld_Part4_EnhCntrPayable_1;
    CFloatField fld_Part4_SelfIncEnhCPPCntrHalf;
    CFloatField fld_Part4_SelfIncFirstCPPCntrHalf;
    CFloatField fld_Part4_EmpPaidExtraIfGT0;
    CFloatField fld_Part4_SelfInc1stPayable;
    CFloatField fld_Part4_Max9899;
    CFloatField fld_Part4_ln116;
    CFloatField fld_Part4_ln117;
    CFloatField fld_Part4_ln118;
    CFloatField fld_Part4_ln119;
    CFloatField fld_Part4_ln120;
    CFloatField fld_Part4_ln121;
    CFloatField fld_Part4_line125;
    CFloatField fld_Part4_line126;
    CFloatField fld_Part4_line127;
    CFloatField fld_Part4_From73;
    CFloatField fld_Part4_line128;
    CFloatField fld_Part4_line129;
    CFloatField fld_Part4_line130;
    CFloatField fld_Part4_line131;
    CFloatField fld_Part4_F22200;

    // The lines of one kind of employment contribution (base or first additional) when no
    // overpayment is refunded: what counts first, the shortfall, the part the other kind's
    // excess covers, what is left, the subtotal, the part the second additional excess covers,
    // the total (Part 3b lines 75 to 81 and 82 to 88, Part 4 lines 92 to 98 and 99 to 105).
    struct CreditLines {
        CFloatField* start;
        CFloatField* shortfall;
        CFloatField* cover;
        CFloatField* left;
        CFloatField* subtotal;
        CFloatField* secondCover;
        CFloatField* total;
    };

    // Part 3a or 3b from Part 3 lines 49 to 69 as they stand (Calculate01 runs it after Part 3).
    void calculatePart3aOr3b();

private:
    CppPlanRules planRules();
    bool isStopElectionInEffect() const;
    // Part 3b lines 75 to 93, and Part 4 lines 92 to 109 alike.
    void creditEmployment(const CreditLines& base, const CreditLines& first, CFloatField& secondStart,
                          CFloatField& secondShortfall, CFloatField& secondCover, CFloatField& secondTotal);
    void calculatePart3();
    void calculatePart4();
};
