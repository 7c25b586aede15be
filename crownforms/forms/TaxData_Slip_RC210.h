#pragma once
#include "CFloatField.h"
#include "CTaxData_Form.h"
#include <list>

// One RC210 slip, Canada workers benefit advance payment statement.
// The registered fields below are the return-file record in registration order.
class TaxData_Slip_RC210 : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_Slip_RC210();
    ~TaxData_Slip_RC210() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    CFloatField box_10;
    CFloatField box_11;
};
