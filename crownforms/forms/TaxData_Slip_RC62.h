#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CTaxData_Form.h"
#include <list>

// One RC62 slip, statement of universal child care benefit.
// The registered fields below are the return-file record in registration order.
class TaxData_Slip_RC62 : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_Slip_RC62();
    ~TaxData_Slip_RC62() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    CFloatField box_10;
    CBoolField box_Is185;
    CFloatField box_12;
};
