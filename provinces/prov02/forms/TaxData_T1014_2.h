#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include <list>

// T1014-2: the British Columbia shipbuilding and ship repair industry tax credit, employer's
// worksheet for one employee. Line 4 goes to BC479 line 60570.
class TaxData_T1014_2 : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_T1014_2();
    ~TaxData_T1014_2() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    // The employer's credits for the employee; returns 0.
    int Calculate01();

    // Fields, in registration order
    CFloatField fld_BasicTC;
    CFloatField fld_CompletionTC;
    CFloatField fld_EnhancedTC;
    CFloatField fld_TotalTC;
    CStringField fld_name;
    CStringField fld_ITANumber;
    CStringField fld_ProgName;
    CFloatField fld_part2_Salary;
    CFloatField fld_part2_10;
    CFloatField fld_part3_salary;
    CFloatField fld_part3_14;
    CFloatField fld_part3_salary_level4;
    CFloatField fld_part3_17;
    CFloatField fld_part3_TC;
    CBoolField fld_bClaimPart4;
    CFloatField fld_part4_line21;
    CFloatField fld_EnhancedBasicTC;
    CFloatField fld_part4_28;
    CFloatField fld_EnhancedCompletionTC;
    CFloatField fld_EnhancedTotalTC;

};
