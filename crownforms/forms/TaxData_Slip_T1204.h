#pragma once
#include "CFloatField.h"
#include "CTaxData_Form.h"
#include <list>

// One T1204 slip, government service contract payments.
// The registered fields below are the return-file record in registration order.
class TaxData_Slip_T1204 : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_Slip_T1204();
    ~TaxData_Slip_T1204() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    void GetDisplayName(CString& name) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;

    CFloatField box_82;
    CFloatField box_84;
};
