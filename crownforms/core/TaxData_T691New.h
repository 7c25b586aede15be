#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"

// Federal minimum tax (T691) of one person. The calculation driver copies the inputs into the
// form and runs its three stages at fixed points of the federal tax calculation: stage A
// (adjusted taxable income, minimum amount, regular tax and the carryover applied), stage B
// (federal tax payable, special foreign tax credit, net minimum tax) and stage C (minimum tax
// payable, the carryover of additional taxes and the filing values). The province managers
// read what stage C leaves.
//
// Comments name the form's lines as Pn-m: line m of Part n. The registered fields below are
// the return-file record in registration order: names, kinds, order and versions are binding.
class TaxData_T691New : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_T691New();
    ~TaxData_T691New() override;
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;

    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    // Stage A: Part 1, Part 2, Part 6 lines 1 to 7, Part 8 lines 2 to 12 and Part 9; returns 0.
    int CalculateToLine65andMinitaxCarryOverAndLine102();
    // Stage B: Parts 3, 4 and 5; returns 0.
    int CalculateToLine95();
    // Stage C: Part 6 lines 8 to 14, Part 7, Part 8 lines 13 to 17 and the filing values; returns 0.
    int CalculateToEnd();
    // Part 9; run by stage A.
    void calcF67860();
    // The minimum amount less the basic federal tax as stage C copied them, not below 0.
    // Every province gets the same amount.
    double getProvAMTAmount() const;

    static constexpr double kBasicExemption = 177882.0;
    static constexpr double kRate = 0.205;

    // Inputs the driver sets before stage A (not stored): the return's lines 12200, 22100,
    // 22900 and 23200, read by stage C for the filing values, and Schedule 3 line 19700, the
    // amount of line 15 unless it is overwritten.
    double m_F12200 = 0.0;
    double m_F22100 = 0.0;
    double m_F22900 = 0.0;
    double m_F23200 = 0.0;
    double m_CapGainFromSch3 = 0.0;

    CFloatField fld_1;  // P1-1: taxable income of the return before it is floored at zero
    CFloatField fld_2;  // P1-2: capital cost allowance and carrying charges on certified film property acquired before March 1996
    CFloatField fld_3;  // P1-3: net income from that film property before those amounts
    CFloatField fld_6782;  // P1-4: line 2 minus line 3, floored at 0
    CFloatField fld_5;  // P1-5: capital cost allowance and carrying charges on rental and leasing property
    CFloatField fld_6;  // P1-6: net income from rental and leasing property before those amounts
    CFloatField fld_6783;  // P1-7: line 5 minus line 6, floored at 0
    CFloatField fld_8;  // P1-8: losses from partnerships that are tax shelters
    CFloatField fld_9;  // P1-9: amounts deductible for tax-shelter properties
    CFloatField fld_10;  // P1-10: carrying charges for interests in limited or non-active partnerships
    CFloatField fld_6784;  // P1-11: lines 8 to 10
    CFloatField fld_page1_result;  // P1-12: lines 1, 4, 7 and 11
    CFloatField fld_page1_result_1;  // P1-13: copy of line 12
    CFloatField fld_ResPropFlowthru;  // P1-14: resource property and flow-through shares, copy of P9-6
    CBoolField fld_CapGain_overwrite;  // P1-15: when set, line 15 keeps the entered amount
    CFloatField fld_CapGain;  // P1-15: non-taxable part of capital gains (Schedule 3 line 19700)
    CFloatField fld_MtgForeClse;  // P1-16: gains or losses from mortgage foreclosures and conditional sales repossessions
    CFloatField fld_67880;  // P1-17: part of the capital gains on line 15 exempt under a tax treaty
    CFloatField fld_67870;  // P1-18: certain capital gains from graduated rate estates
    CFloatField fld_AfterF67870;  // P1-19: lines 16 to 18
    CFloatField fld_B4F12700;  // P1-20: line 15 minus line 19
    CFloatField fld_F12700;  // P1-21: line 12700 of the return
    CFloatField fld_AfF12700;  // P1-22: line 20 minus line 21, replaced by its magnitude when negative
    CFloatField fld_CapGainPart;  // P1-23: capital gains part
    CFloatField fld_68230Plus68250FromT1170;  // P1-24: gains on gifts of listed securities, T1170 lines 68230 plus 68250
    CFloatField fld_68231FromT1170;  // P1-25: T1170 line 68231
    CFloatField fld_FromT1170;  // line 24 minus line 25, floored at 0
    CFloatField fld_ResultT1170;  // P1-26: 30% of fld_FromT1170
    CFloatField fld_ResultB4SecOption;  // P1-27: lines 13, 14, 23 and 26
    CFloatField fld_T4Box39_91;  // P1-28: total of T4 boxes 39 and 91
    CFloatField fld_B4F67910;  // P1-29: amount from line 2 of Form T1212
    CFloatField fld_67910;  // P1-30: lines 28 plus 29
    CFloatField fld_67914;  // P1-31 (base): gifts of securities acquired under a security option plan included on line 24900
    CFloatField fld_67914_a;  // P1-31: 40% of fld_67914
    CFloatField fld_Line32;  // P1-32: line 30 minus line 31, floored at 0
    CFloatField fld_Line33;  // P1-33: line 27 plus line 32
    CFloatField fld_Line33_1;  // P1-34: copy of line 33
    CFloatField fld_Line35;  // P1-35: security options deduction under paragraph 110(1)(d.1) (T4 boxes 41 and 92)
    CFloatField fld_Line36;  // P1-36: deduction for a security received as a prospector or grubstaker
    CFloatField fld_Line37;  // P1-37: deduction for securities received from a deferred profit-sharing plan
    CFloatField fld_67918;  // P1-38: lines 35 to 37
    CFloatField fld_B4F67920;  // P1-39: limited partnership losses of other years claimed without an election
    CFloatField fld_67920;  // P1-40: with an election filed: the part of those losses from 2003 to 2024 from tax-shelter partnerships plu...
    CFloatField fld_AfF67920;  // P1-41: part of non-capital losses of other years from capital cost allowance, carrying charges and resource...
    CFloatField fld_67922;  // P1-42: difference between net capital losses claimed and those deductible
    CFloatField fld_AfF67922;  // P1-43: line 39 or 40 as applicable, plus lines 41 and 42
    CFloatField fld_ResultLine46;  // P1-44: lines 34, 38 and 43
    CFloatField fld_F25100;  // P1-45: line 25100 of the return
    CFloatField fld_AfF25100;  // P1-46: line 39 or 40 as applicable
    CFloatField fld_Line49;  // P1-47: line 45 minus line 46
    CFloatField fld_F25200;  // P1-48: line 25200 of the return
    CFloatField fld_AfF25200;  // P1-49: copy of line 41
    CFloatField fld_Line52;  // P1-50: line 48 minus line 49
    CFloatField fld_F21200;  // P1-51: line 21200 of the return
    CFloatField fld_F21400;  // P1-52: line 21400 of the return
    CFloatField fld_CreditLine55;  // P1-53: lines 47, 50, 51 and 52
    CFloatField fld_CreditLine55_1;  // P1-54: copy of line 53
    CFloatField fld_F21500;  // P1-55: line 21500 of the return
    CFloatField fld_F21900;  // P1-56: line 21900 of the return
    CFloatField fld_F22200;  // P1-57: line 22200 of the return
    CFloatField fld_F22215;  // P1-58: line 22215 of the return
    CFloatField fld_F22300;  // P1-59: line 22300 (Quebec parental insurance premiums); always set to 0
    CFloatField fld_F23100;  // P1-60: line 23100 of the return
    CFloatField fld_F24400;  // P1-61: line 24400 of the return
    CFloatField fld_F25500;  // P1-62: line 25500 of the return
    CFloatField fld_CreditLine65;  // P1-63: lines 54 to 62
    CFloatField fld_InterstF22100;  // P1-64: interest on money borrowed to earn income or buy an annuity (in line 22100)
    CFloatField fld_PremiumF22100;  // P1-65: life insurance premiums on policies used as collateral (in line 22100)
    CFloatField fld_FinExpF22100;  // P1-66: financing expenses (in line 22100)
    CFloatField fld_InvestFeeF22100;  // P1-67: investment counsel fees (in line 22100)
    CFloatField fld_67924;  // P1-68: lines 64 to 67
    CFloatField fld_F22900;  // P1-69: line 22900 of the return
    CFloatField fld_CommExp;  // P1-70: expenses claimed as a commission employee
    CFloatField fld_LegalExp;  // P1-71: legal and accounting expenses
    CFloatField fld_RepayExp;  // P1-72: repayment of salary and wages
    CFloatField fld_ExcessEPSP;  // P1-73: excess employee profit sharing plan amounts
    CFloatField fld_FrfeitEPSP;  // P1-74: forfeited amounts under a salary deferral arrangement or an employee profit sharing plan
    CFloatField fld_RepayWageLoss;  // P1-75: repayment of a top-up disability wage loss replacement
    CFloatField fld_67926;  // P1-76: lines 70 to 75
    CFloatField fld_OfceEmpyExp;  // P1-77: line 69 minus line 76, floored at 0
    CFloatField fld_CreditLine79;  // P1-78: lines 63, 68 and 77
    CFloatField fld_ResultTopup;  // P1-80: line 78 times the rate on line 79 (50%)
    CFloatField fld_ResultBefore;  // P1-81: copy of line 44
    CFloatField fld_ResultTotal;  // P1-82: line 80 plus line 81
    CFloatField fld_ResultTotal_1;  // P1-83: copy of line 82
    CFloatField fld_from_F120;  // amount A: line 12000 of the return
    CFloatField fld_from_F180;  // amount B: line 12010 of the return
    CFloatField fld_44_e;  // P1-84: amount B times 0.130435
    CFloatField fld_F120MinusF180;  // amount C: amount A minus amount B
    CFloatField fld_44_f;  // P1-85: amount C times 0.275362
    CFloatField fld_DvndCredit;  // P1-86: line 84 plus line 85
    CFloatField fld_F25400;  // line 25400 of the return (lifetime capital gains exemption)
    CFloatField fld_CapGainReductionCredit;  // P1-87: 40% of fld_F25400
    CFloatField fld_Credit89;  // P1-88: line 86 plus line 87
    CFloatField fld_F25395;  // line 25395 of the return
    CFloatField fld_Credit90;  // P1-89: two times fld_F25395
    CFloatField fld_Line91;  // P1-90: copy of fld_F25395
    CFloatField fld_Credit92;  // P1-91: line 89 minus line 90
    CFloatField fld_B4AdjTaxInc;  // P1-92: line 88 plus line 91
    CFloatField fld_AdjTaxInc;  // P1-93: adjusted taxable income: line 83 minus line 92, floored at 0
    CFloatField fld_NetAdjTaxInc;  // P1-95: net adjusted taxable income: line 93 minus the basic exemption on line 94 (177,882), floored at 0
    CFloatField fld_GrossMiniAmt;  // P1-97: gross minimum amount: line 95 times the rate on line 96 (20.5%)
    CFloatField fld_F33800;  // line 33800 of the return
    CFloatField fld_F33800Result;  // P1-98: 50% of fld_F33800
    CFloatField fld_F34900;  // line 34900 of the return
    CFloatField fld_F34900Result;  // P1-99: 80% of fld_F34900
    CFloatField fld_LoggingCredit;  // P1-100: federal logging tax credit
    CFloatField fld_Sec119Credit;  // P1-101: section 119 former resident credit
    CFloatField fld_B4MinAmt;  // P1-102: lines 98 to 101
    CFloatField fld_MinAmt;  // P1-103: minimum amount: line 97 minus line 102, floored at 0
    CFloatField fld_60;  // P2-1: line 40400 of the return
    CFloatField fld_35000_2;  // P2-2: line 35000 of the return
    CFloatField fld_40425;  // P2-3: line 40425 of the return (dividend tax credit)
    CFloatField fld_64;  // P2-4: line 2 plus line 3
    CFloatField fld_TaxB4MTCarryOver;  // P2-5: tax payable before minimum tax carryover: line 1 minus line 4, floored at 0
    CFloatField fld_MTCarryOver;  // P2-6: copy of P8-12
    CFloatField fld_BasicFedTax;  // P2-7: basic federal tax: line 5 minus line 6, floored at 0
    CFloatField fld_BasicFedTax_1;  // P3-1: copy of P2-7
    CFloatField fld_NonResiSurtax;  // P3-2: federal surtax on income earned outside Canada; set to 0
    CFloatField fld_FromT2203;  // P3-3: multiple-jurisdiction share of the surtax
    CFloatField fld_part3_4;  // P3-4: line 3 when it is not zero, else line 2
    CFloatField fld_RecaptureInvTaxCredit;  // P3-5: recapture of investment tax credit (Form T2038(IND) Part C line 3)
    CFloatField fld_69;  // P3-6: lines 1, 4 and 5
    CFloatField fld_FedFrgnTC;  // P3-7: federal foreign tax credit
    CFloatField fld_fed_loggingcredit;  // P3-8: federal logging tax credit
    CFloatField fld_72;  // P3-9: line 7 plus line 8
    CFloatField fld_FedTaxPayable;  // P3-10: federal tax payable: line 6 minus line 9, floored at 0
    CFloatField fld_FedPolTC;  // P3-11: federal political contribution tax credit (line 41000)
    CFloatField fld_ITCFromT2038;  // P3-12: investment tax credit (Form T2038(IND) line I)
    CFloatField fld_41400;  // P3-13: labour-sponsored funds tax credit (line 41400)
    CFloatField fld_B4RegFedTaxPayable;  // P3-14: lines 11 to 13
    CFloatField fld_RegFedTaxPayable;  // P3-15: regular net federal tax payable: line 10 minus line 14, floored at 0
    CFloatField fld_79;  // P4-1: foreign business income
    CFloatField fld_80;  // P4-2: foreign non-business income
    CFloatField fld_67940;  // P4-3: non-taxable part of foreign capital gains included in adjusted taxable income
    CFloatField fld_81;  // P4-4: total foreign income: lines 1 to 3
    CFloatField fld_83;  // P4-6: foreign income limit: line 4 times the rate on line 5 (20.5%)
    CFloatField fld_84_a;  // P4-7 (base): non-business income tax paid to a foreign country
    CFloatField fld_84;  // P4-7: fld_84_a times 0.666666
    CFloatField fld_85;  // P4-8: business income tax paid to a foreign country
    CFloatField fld_86;  // P4-9: foreign taxes paid for the special credit: line 7 plus line 8
    CFloatField fld_87;  // P4-10: the smaller of line 6 and line 9
    CFloatField fld_SpclFrgnTC;  // P4-11: special foreign tax credit: the larger of P3-7 and line 10
    CFloatField fld_MinAmt_1;  // P5-1: copy of P1-103
    CFloatField fld_SpclFrgnTC_1;  // P5-2: copy of P4-11
    CFloatField fld_NetMinTaxPayable;  // P5-3: net minimum tax payable: line 1 minus line 2, floored at 0
    CFloatField fld_RegFedTaxPayable_1;  // P5-4: copy of P3-15
    CFloatField fld_93;  // P5-5: copy of P3-4
    CFloatField fld_94;  // P5-6: line 4 minus line 5, floored at 0
    CFloatField fld_part5_AfSurTax;  // P5-7: line 3 minus line 6, floored at 0
    CFloatField fld_part5_8;  // P5-8: amount from P3-12
    CFloatField fld_part5_9;  // P5-9: amount from Form T2038(IND) Part D line 15
    CFloatField fld_part5_10;  // P5-10: line 8 minus line 9, floored at 0
    CFloatField fld_part5_10_1;  // P5-10 (second column): shown beside line 10
    CFloatField fld_95;  // P5-11: line 7 minus line 10, floored at 0; zero means no minimum tax
    CFloatField fld_96;  // P6-1: copy of P2-7
    CFloatField fld_Line20T1206;  // P6-2: split-income tax from Form T1206 (after credits)
    CFloatField fld_98;  // P6-3: line 1 minus line 2, floored at 0
    CFloatField fld_99;  // P6-4: copy of P1-103
    CFloatField fld_100;  // P6-5: the larger of line 3 and line 4
    CFloatField fld_Line20T1206_1;  // P6-6: copy of line 2
    CFloatField fld_102;  // P6-7: line 5 plus line 6
    CFloatField fld_103;  // P6-8: copy of P5-3
    CFloatField fld_part6_9;  // P6-9: federal surtax on income earned outside Canada, 48% of line 7
    CFloatField fld_part6_10;  // P6-10: multiple-jurisdiction share; set to 0
    CFloatField fld_part6_11;  // P6-11: copy of line 9
    CFloatField fld_part6_12;  // P6-12: line 8 plus line 11
    CFloatField fld_Line24T1206;  // P6-13: split-income tax from Form T1206 (after the foreign tax credit)
    CFloatField fld_67930;  // P6-14: the larger of line 12 and line 13, or 0 when P5-11 is zero; goes to line 41700
    CFloatField fld_MinAmt_2;  // P7-1: copy of P1-103
    CFloatField fld_BasicFedTax_2;  // P7-2: copy of P2-7
    CFloatField fld_part7_RecapITC;  // P7-3: recapture of investment tax credit
    CFloatField fld_part7_4;  // P7-4: line 2 plus line 3
    CFloatField fld_part7_LoggingTC;  // P7-5: federal logging tax credit
    CFloatField fld_F41600;  // P7-6: line 41600 of the return
    CFloatField fld_part7_7;  // P7-7: line 5 plus line 6
    CFloatField fld_part7_8;  // P7-8: line 4 minus line 7
    CFloatField fld_part7_9;  // P7-9: copy of P4-11
    CFloatField fld_part7_10;  // P7-10: copy of P3-7
    CFloatField fld_part7_AfFTC;  // P7-11: line 9 minus line 10, floored at 0
    CFloatField fld_taxForSpecialFTC;  // P7-12 (numerator): copy of P4-9
    CFloatField fld_115;  // P7-12: line 11 times numerator over denominator
    CFloatField fld_taxAllForeign;  // P7-12 (denominator): fld_84_a plus fld_85
    CFloatField fld_116;  // P7-13: line 8 plus line 12
    CFloatField fld_CarryOverAdd;  // P7-14: additional taxes paid for minimum tax carryover: line 1 minus line 13, floored at 0
    CFloatField fld_CarryOverLastY;  // P8-1: minimum tax carryover from previous years (2018 to 2024)
    CFloatField fld_119;  // P8-2: copy of P2-5
    CFloatField fld_part8_3;  // P8-3: recapture of investment tax credit
    CFloatField fld_part8_4;  // P8-4: line 2 plus line 3
    CFloatField fld_FedTaxT1206_1;  // P8-5: federal tax on split income (Form T1206 line 8)
    CFloatField fld_part8_6;  // P8-6: federal logging tax credit
    CFloatField fld_part8_7;  // P8-7: line 41600 of the return
    CFloatField fld_part8_8;  // P8-8: lines 5 to 7
    CFloatField fld_121;  // P8-9: line 4 minus line 8
    CFloatField fld_122;  // P8-10: copy of P1-103
    CFloatField fld_MaxCarryOver;  // P8-11: maximum carryover applicable: line 9 minus line 10, floored at 0
    CBoolField fld_ws_overwrite_CarryOverApplied;  // P8-12: when set, line 12 keeps the entered amount within its limit
    CFloatField fld_CarryOverApplied;  // P8-12: minimum tax carryover applied in the year; goes to line 40427
    CFloatField fld_125;  // P8-13: line 1 minus line 12
    CFloatField fld_126;  // P8-14: copy of P7-14
    CFloatField fld_127;  // P8-15: line 13 plus line 14
    CFloatField fld_128;  // P8-16: unapplied 2018 minimum tax carryover; reduced by C to at most line 15
    CFloatField fld_CarryOverNextY;  // P8-17: carryover available for the next year: line 15 minus line 16, floored at 0
    CFloatField fld_12;  // P9-1: resource expenditures, depletion allowances and carrying charges for resource property and flow-throu...
    CFloatField fld_IncGas;  // P9-2: income from production of petroleum, natural gas and minerals
    CFloatField fld_IncFrgnRes;  // P9-3: income from dispositions of foreign resource properties and recovery of exploration and development e...
    CFloatField fld_IncCls43;  // P9-4: income from Class 43.1 or 43.2 property
    CFloatField fld_15;  // P9-5: lines 2 to 4
    CFloatField fld_67860;  // P9-6: line 1 minus line 5, floored at 0
    CFloatField fld_t1con_6782;  // filing value for code 67820
    CFloatField fld_t1con_6783;  // filing value for code 67830
    CFloatField fld_t1con_6784;  // filing value for code 67840
    CFloatField fld_t1con_6786;  // filing value for code 67860
    CFloatField fld_t1con_67924;  // filing value for code 67924
    CFloatField fld_t1con_67926;  // filing value for code 67926
    CStringField fld_t1con_6790;  // text of at most 10 characters; no calculation sets it and no filing code is written from it
};
