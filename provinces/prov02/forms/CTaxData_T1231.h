#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CTaxData_Form.h"
#include <list>

// T1231: the British Columbia mining flow-through share tax credit, claimed against BC428
// line 89, carried back to three earlier years and forward to the next.
class CTaxData_T1231 : public CTaxData_Form {
    Q_OBJECT
public:
    CTaxData_T1231();
    ~CTaxData_T1231() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    bool ShouldBeImported(unsigned char edition, ENUMTYPE_PROVINCE province) override;
    void ChangeToNewYearData(bool keep) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    // Lines 1 to 17; line 7 holds BC428 line 89. Returns 0.
    int Calculate01();

    // Fields, in registration order
    CFloatField fld_1;
    CFloatField fld_68800;
    CFloatField fld_4;
    CFloatField fld_5;
    CFloatField fld_6;
    CFloatField fld_7;
    CFloatField fld_8;
    CBoolField fld_9_overwrite;
    CFloatField fld_9;
    CFloatField fld_10;
    CFloatField fld_11;
    CFloatField fld_12;
    CFloatField fld_68820;
    CFloatField fld_68830;
    CFloatField fld_68840;
    CFloatField fld_16;
    CFloatField fld_17;

};
