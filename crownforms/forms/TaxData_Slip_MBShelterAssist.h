#pragma once
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include <list>

// One Manitoba shelter benefit slip.
// The registered fields below are the return-file record in registration order.
class TaxData_Slip_MBShelterAssist : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_Slip_MBShelterAssist();
    ~TaxData_Slip_MBShelterAssist() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    void GetDisplayName(CString& name) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    CStringField box_payer;
    CFloatField box_benefit;
};
