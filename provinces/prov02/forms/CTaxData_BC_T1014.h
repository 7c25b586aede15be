#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CTaxData_Form.h"
#include <list>

// T1014: the British Columbia training tax credit for individuals (apprentices). The credits
// come from the boxes alone; line 16 goes to BC479 line 60550.
class CTaxData_BC_T1014 : public CTaxData_Form {
    Q_OBJECT
public:
    CTaxData_BC_T1014();
    ~CTaxData_BC_T1014() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    // The credits from the boxes; returns 0.
    int Calculate01();

    // Fields, in registration order
    CBoolField fld_bPart1CompleteLevel1;
    CFloatField fld_Part1Level1;
    CBoolField fld_bPart1CompleteLevel2;
    CFloatField fld_Part1Level2;
    CFloatField fld_6343;
    CBoolField fld_bPart2CompleteLevel3;
    CFloatField fld_6344;
    CBoolField fld_bPart2CompleteLevel4;
    CFloatField fld_6345;
    CFloatField fld_after_6345;
    CBoolField fld_bPart3Yes;
    CFloatField fld_Part3_FromLine3;
    CFloatField fld_Part3_FromLine8;
    CFloatField fld_grant;
    CFloatField fld_Part3Line12;
    CFloatField fld_6346;
    CFloatField fld_6343_1;
    CFloatField fld_after_6345_1;
    CFloatField fld_6346_1;
    CFloatField fld_FinalResult;

};
