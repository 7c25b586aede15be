#pragma once
#include "CFloatField.h"
#include "CTaxData_Form.h"
#include <list>

// Federal Schedule 10 of one person (employment insurance and parental insurance premiums),
// kept as entered: nothing calculates it, reads it or files it. Its page shows Part C.
//
// The registered fields below are the return-file record in registration order.
class TaxData_Sch10 : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_Sch10();
    ~TaxData_Sch10() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    // The schedule has no calculation; kept so that every schedule answers the same call.
    int Calculate01();

    CFloatField fld_54375;  // Amount with id 54375
    CFloatField fld_EmpInc;  // Employment income
    CFloatField fld_AfterEmpInc;  // Amount after employment income
    CFloatField fld_PartALine5;  // line Part A, 5: Part A line 5
    CFloatField fld_PartALine7;  // line Part A, 7: Part A line 7
    CFloatField fld_PartALine9;  // line Part A, 9: Part A line 9
    CFloatField fld_F31215;  // Amount for the return's line 31215
    CFloatField fld_54377;  // Amount with id 54377
    CFloatField fld_54388;  // Amount with id 54388
    CFloatField fld_After54388;  // Amount after the amount with id 54388
    CFloatField fld_PartBLine15;  // line Part B, 15: Part B line 15
    CFloatField fld_F31210;  // Amount for the return's line 31210
    CFloatField fld_EIEarning;  // line 18: Insurable earnings (entered)
    CFloatField fld_PartCLine20;  // line 20: Line 18 x 1.32% (read-only on the page)
    CFloatField fld_EIPremium;  // line 21: Premiums deducted (entered)
    CFloatField fld_PartCLine22;  // line 22: Read-only on the page
    CFloatField fld_F45000;  // line 23: For the return's line 45000 (read-only on the page)
    CFloatField fld_F31200;  // line 24: For the return's line 31200 (read-only on the page)
};
