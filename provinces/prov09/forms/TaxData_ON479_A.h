#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CPercentField.h"
#include "CTaxData_Form.h"
#include <list>

// ON479-A, the Ontario childcare access and relief from expenses (CARE) credit: a rate picked
// by the family adjusted income (the person's and the supporting person's columns) applied to
// the person's child care expenses deduction. fld_result goes to ON479 line 63050.
class TaxData_ON479_A : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_ON479_A();
    ~TaxData_ON479_A() override;

    // Appends the form's pages in page order.
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;

    int Warning(std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    int Calculate01();
    void CalculateCreditRate();

    // Fields, in registration order
    CBoolField fld_ws_overwrite_23600_2;
    CFloatField fld_23600;
    CFloatField fld_23600_2;
    CFloatField fld_21400;
    CFloatField fld_21400_2;
    CFloatField fld_23500;
    CFloatField fld_23500_2;
    CFloatField fld_AdjInc;
    CFloatField fld_AdjInc_2;
    CFloatField fld_FamAdjInc;
    CFloatField fld_F21400;
    CPercentField fld_pcnt;
    CFloatField fld_result;

    // Set by the manager before each calculation; not stored.
    bool m_bHasSpouse = false;
};
