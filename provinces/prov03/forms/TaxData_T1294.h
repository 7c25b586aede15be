#pragma once
#include "CFloatField.h"
#include "CTaxData_Form.h"
#include <list>

// T1294, the Manitoba green energy equipment tax credit of a purchaser: a share of the cost of
// each kind of equipment; line 4 goes to MB479 line 61380.
class TaxData_T1294 : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_T1294();
    ~TaxData_T1294() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    // Lines 1 to 4; returns 0.
    int Calculate01();

    // Fields, in registration order
    CFloatField fld_line1_a;
    CFloatField fld_line1;
    CFloatField fld_line2_a;
    CFloatField fld_line2;
    CFloatField fld_line3_a;
    CFloatField fld_line3;
    CFloatField fld_line4;
};
