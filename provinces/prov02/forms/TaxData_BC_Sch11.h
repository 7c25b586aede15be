#pragma once
#include "CFloatField.h"
#include "CTaxData_Form.h"
#include <list>

// BC(S11): the British Columbia tuition and education amounts claimed, transferred and carried
// forward. The manager fills lines 2, 4 and 5; line 10 goes to BC428 line 58560.
class TaxData_BC_Sch11 : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_BC_Sch11();
    ~TaxData_BC_Sch11() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    bool ShouldBeImported(unsigned char edition, ENUMTYPE_PROVINCE province) override;
    void ChangeToNewYearData(bool keep) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    // Lines 1 to 18 from what the manager filled; returns 0.
    int Calculate01();

    // Fields, in registration order
    CFloatField fld_1;
    CFloatField fld_59140;
    CFloatField fld_6;
    CFloatField fld_Line8ProvTax;
    CFloatField fld_7;
    CFloatField fld_8;
    CFloatField fld_9;
    CFloatField fld_UnusedAmtClaimed;
    CFloatField fld_11;
    CFloatField fld_12;
    CFloatField fld_AmtClaimed;
    CFloatField fld_14;
    CFloatField fld_15;
    CFloatField fld_16;
    CFloatField fld_17;
    CFloatField fld_18;
    CFloatField fld_MaxTrsf;
    CFloatField fld_59200;
    CFloatField fld_CarryFwd;

};
