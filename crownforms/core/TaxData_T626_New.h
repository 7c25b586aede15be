#pragma once
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include <list>

// Overseas employment tax credit (T626): the employee's and employer's particulars, the days of
// qualifying work abroad, the qualifying employment income, the net income and the credit.
//
// The registered fields below are the return-file record in registration order.
class TaxData_T626_New : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_T626_New();
    ~TaxData_T626_New() override;

    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    // Lines e to 6774; returns 0.
    int Calculate01();
    // The return's employment income of lines 10100 and 10400, which line 6772 may not exceed.
    void SetEmploymentIncome(double line10100, double line10400);

    // Yearly limits by the answer of code 6769: 0 the larger limit and rate, any other the smaller.
    static constexpr double kDailyLimitLarge = 80000.0 / 365.0;
    static constexpr double kDailyLimitSmall = 20000.0 / 365.0;
    static constexpr double kRateLarge = 0.8;
    static constexpr double kRateSmall = 0.2;

    // Set through SetEmploymentIncome (not stored).
    double m_employmentIncome10100 = 0.0;
    double m_employmentIncome10400 = 0.0;

    CStringField fld_taxyear;  // tax year
    CStringField fld_EmployeeName;  // employee's name
    CStringField fld_sin;  // employee's social insurance number
    CIntField fld_Part1_A;  // Part 1, answer A
    CDateField fld_Part1_Date1;  // Part 1, first date
    CDateField fld_Part1_Date2;  // Part 1, second date
    CIntField fld_Part1_B;  // Part 1, answer B
    CIntField fld_Part1_C;  // Part 1, answer C
    CIntField fld_Part1_C_Option;  // Part 1, option of answer C
    CStringField fld_Part1_C_desc1;  // Part 1, three description lines of answer C
    CStringField fld_Part1_C_desc2;  // Part 1, three description lines of answer C
    CStringField fld_Part1_C_desc3;  // Part 1, three description lines of answer C
    CIntField fld_Part1_D;  // Part 1, answer D
    CIntField fld_Part1_D_Option;  // Part 1, option of answer D
    CStringField fld_EmployerName;  // employer's name
    CStringField fld_EmployerAccount;  // employer's account number
    CStringField fld_TaxServiceName;  // name of the employer's tax service
    CStringField fld_OfficerName;  // name of the signing officer
    CDateField fld_SignDate;  // date signed
    CStringField fld_Telephone;  // telephone
    CIntField fld_6769;  // the question of code 6769; 0 selects the larger limits below, any other value (including -1, not answered)...
    CFloatField fld_6770;  // number of days (at most 365)
    CFloatField fld_e;  // line e: the days' share of the yearly limit
    CFloatField fld_2;  // line 2
    CFloatField fld_3;  // line 3
    CFloatField fld_4;  // line 4
    CFloatField fld_5;  // line 5
    CStringField fld_5_specify;  // what line 5 is
    CFloatField fld_6;  // line 6: lines 3, 4 and 5 added
    CFloatField fld_6772;  // line 2 minus line 6
    CFloatField fld_f;  // line f: the rate * line 6772
    CFloatField fld_8;  // line 8
    CFloatField fld_9;  // line 9
    CFloatField fld_10;  // line 10
    CFloatField fld_11;  // line 11
    CFloatField fld_12;  // line 12
    CFloatField fld_13;  // line 13
    CFloatField fld_6773;  // lines 9 to 13 added
    CFloatField fld_g;  // line g: line 8 minus line 6773, not below 0
    CFloatField fld_15;  // line 15
    CFloatField fld_16;  // line 16
    CFloatField fld_h;  // line h: line 15 minus line 16, not below 0
    CFloatField fld_17_a;  // line 17a: the lesser of lines e and f
    CFloatField fld_6774;  // the credit: line h * line 17a / line g

private:
    // Whether the employment income was supplied: until then line 6772 is not compared with it.
    bool m_employmentIncomeKnown = false;
};
