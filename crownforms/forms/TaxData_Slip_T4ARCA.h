#pragma once
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include <list>

// One T4A-RCA slip, statement of distributions from a retirement compensation arrangement.
// The registered fields below are the return-file record in registration order.
class TaxData_Slip_T4ARCA : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_Slip_T4ARCA();
    ~TaxData_Slip_T4ARCA() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    void GetDisplayName(CString& name) override;
    int Calculate02() override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    CStringField box_name;  // nickname of the slip
    CFloatField box_12;     // refund, employer part
    CFloatField box_14;     // refund, employee part
    CFloatField box_16;     // distributions
    CFloatField box_17;     // distributions eligible for pension income splitting
    CFloatField box_18;     // selling price of an interest in the arrangement
    CFloatField box_20;     // other amounts
    CFloatField box_22;     // income tax deducted
};
