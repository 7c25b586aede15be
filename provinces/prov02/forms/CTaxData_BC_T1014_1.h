#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include <list>

// T1014-1: the British Columbia training tax credit for employers, for one employee. Line 4
// goes to BC479 line 60560.
class CTaxData_BC_T1014_1 : public CTaxData_Form {
    Q_OBJECT
public:
    CTaxData_BC_T1014_1();
    ~CTaxData_BC_T1014_1() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    // The employer's credits for the employee; returns 0.
    int Calculate01();

    // Fields, in registration order
    CFloatField fld_6347;
    CFloatField fld_6348;
    CFloatField fld_6349;
    CFloatField fld_FinalResult;
    CStringField fld_EmployeeName;
    CStringField fld_RegNumber;
    CStringField fld_ProgName;
    CFloatField fld_part2_salary;
    CFloatField fld_part2_rate;
    CFloatField fld_6347_1;
    CFloatField fld_salary_part3level3;
    CFloatField fld_part3_rate1;
    CFloatField fld_part3_amt1;
    CFloatField fld_salary_part3level4;
    CFloatField fld_part3_rate2;
    CFloatField fld_part3_amt2;
    CFloatField fld_6348_1;
    CBoolField fld_bClaimEnhCredit;
    CFloatField fld_part4_salary_col1_notused;
    CFloatField fld_part4_rate_col1_notused;
    CFloatField fld_part4_amt_col1_notused;
    CFloatField fld_part4_salary_col2;
    CFloatField fld_part4_rate_col2;
    CFloatField fld_part4_amt_col2_notused;
    CFloatField fld_part4_line19;
    CFloatField fld_6347_2;
    CFloatField fld_6348_2;
    CFloatField fld_Part4Line13;
    CFloatField fld_part4_rate;
    CFloatField fld_Part4Line15;
    CFloatField fld_6349_1;

};
