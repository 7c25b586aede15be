#pragma once
#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include <array>
#include <list>

// Form CPT20 of one person: the election to pay CPP contributions on employment earnings.
// Part A lists up to six employers (the slip-fed columns filled from the first six T4 slips),
// Part B tax-exempt self-employment earnings on a reserve, Part C the earnings on which the
// person can still elect (line 14) and the two elected amounts: line 16, earnings not shown on
// a T4 slip (line 50373), and line 17, earnings shown on T4 slips (line 50399). Schedule 8 or
// RC381 charges the contributions; the form itself files nothing and reports nothing.
class TaxData_CPT20_New : public CTaxData_Form {
    Q_OBJECT
public:
    static constexpr ENUMTYPE_FORM kFormId = ENUMTYPE_FORM(57);
    static constexpr int kEmployerRows = 6;

    TaxData_CPT20_New();
    ~TaxData_CPT20_New() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Calculate() override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    // Clears the four slip-fed columns of every employer row; returns 0.
    int clearEntry();
    // Row n (1 to 6) from a T4 slip: earnings, CPP, second CPP and QPP contributions. Any
    // other n changes nothing.
    void setEntryN(int n, double earnings, double cpp, double secondCpp, double qpp);
    // An amount on line 16 or 17.
    bool hadElectedIncomeToPayCPP() const;
    // An amount on line 17.
    bool hadElectedF399IncomeToPayCPP() const;
    // The column 3 total of the rows whose employment type the CPT30 answer admits.
    double _calcMaxF50399() const;

    static constexpr double kAdditionalMaxPensionableEarnings = 81200.0;
    static constexpr double kCppRate = 0.0595;
    static constexpr double kSecondAdditionalRate = 0.04;
    static constexpr double kQppRate = 0.064;

    // Written by the driver before every calculation (not stored): the CPT30 answer of the
    // person's Schedule 8 or RC381 (-100 without either) and their basic exemption.
    int m_iCPT30Filed = -100;
    double m_dBasicExemption = 0.0;

    CStringField fld_name;
    CStringField fld_firstname;
    CStringField fld_addr;
    CStringField fld_SIN;
    CStringField fld_postcode;
    CStringField fld_emp_detail_1;
    CStringField fld_emp_type_1;
    CFloatField fld_t4_earning_1;
    CFloatField fld_emp_earning_1;
    CFloatField fld_emp_CPP_deduct_1;
    CFloatField fld_2nd_CPP_deduct_1;
    CFloatField fld_emp_QPP_deduct_1;
    CFloatField fld_2nd_QPP_deduct_1;
    CStringField fld_emp_detail_2;
    CStringField fld_emp_type_2;
    CFloatField fld_t4_earning_2;
    CFloatField fld_emp_earning_2;
    CFloatField fld_emp_CPP_deduct_2;
    CFloatField fld_2nd_CPP_deduct_2;
    CFloatField fld_emp_QPP_deduct_2;
    CFloatField fld_2nd_QPP_deduct_2;
    CStringField fld_emp_detail_3;
    CStringField fld_emp_type_3;
    CFloatField fld_t4_earning_3;
    CFloatField fld_emp_earning_3;
    CFloatField fld_emp_CPP_deduct_3;
    CFloatField fld_2nd_CPP_deduct_3;
    CFloatField fld_emp_QPP_deduct_3;
    CFloatField fld_2nd_QPP_deduct_3;
    CStringField fld_emp_detail_4;
    CStringField fld_emp_type_4;
    CFloatField fld_t4_earning_4;
    CFloatField fld_emp_earning_4;
    CFloatField fld_emp_CPP_deduct_4;
    CFloatField fld_2nd_CPP_deduct_4;
    CFloatField fld_emp_QPP_deduct_4;
    CFloatField fld_2nd_QPP_deduct_4;
    CStringField fld_emp_detail_5;
    CStringField fld_emp_type_5;
    CFloatField fld_t4_earning_5;
    CFloatField fld_emp_earning_5;
    CFloatField fld_emp_CPP_deduct_5;
    CFloatField fld_2nd_CPP_deduct_5;
    CFloatField fld_emp_QPP_deduct_5;
    CFloatField fld_2nd_QPP_deduct_5;
    CStringField fld_emp_detail_6;
    CStringField fld_emp_type_6;
    CFloatField fld_t4_earning_6;
    CFloatField fld_emp_earning_6;
    CFloatField fld_emp_CPP_deduct_6;
    CFloatField fld_2nd_CPP_deduct_6;
    CFloatField fld_emp_QPP_deduct_6;
    CFloatField fld_2nd_QPP_deduct_6;
    CFloatField fld_t4_earning_total;
    CFloatField fld_emp_earning_total;
    CFloatField fld_emp_CPP_deduct_total;
    CFloatField fld_2nd_CPP_deduct_total;
    CFloatField fld_emp_QPP_deduct_total;
    CFloatField fld_2nd_QPP_deduct_total;
    CStringField fld_reserve_detail_1;
    CFloatField fld_reserve_earning_1;
    CStringField fld_reserve_detail_2;
    CFloatField fld_reserve_earning_2;
    CStringField fld_reserve_detail_3;
    CFloatField fld_reserve_earning_3;
    CStringField fld_reserve_detail_4;
    CFloatField fld_reserve_earning_4;
    CFloatField fld_reserve_earning_total;
    CFloatField fld_1;
    CFloatField fld_2;
    CFloatField fld_3;
    CFloatField fld_4;
    CFloatField fld_5;
    CFloatField fld_line6;
    CFloatField fld_line7;
    CFloatField fld_7;
    CFloatField fld_8_a;
    CFloatField fld_8;
    CFloatField fld_2ndCPP_a;
    CFloatField fld_2ndCPP;
    CFloatField fld_qpp_9_a;
    CFloatField fld_qpp_9;
    CFloatField fld_2ndQPP_a;
    CFloatField fld_2ndQPP;
    CFloatField fld_Line13;
    CFloatField fld_max_earning;
    CFloatField fld_LesserAmt;
    CFloatField fld_F50373;
    CBoolField fld_ws_earning_elect_overwrite;
    CFloatField fld_F50399;
    CDateField fld_SignDate;
    CStringField fld_SignPhone;

private:
    // The fields of employer row n (1 to 6), column by column.
    struct EmployerRow {
        CStringField* type;
        CFloatField* t4Earnings;
        CFloatField* otherEarnings;
        CFloatField* cpp;
        CFloatField* secondCpp;
        CFloatField* qpp;
        CFloatField* secondQpp;
    };
    EmployerRow row(int n) const;
    void linkEmployerRows();

    std::array<EmployerRow, kEmployerRows> m_rows{};
};
