#pragma once
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include <list>

// One T4A(OAS) slip, statement of Old Age Security.
// The registered fields below are the return-file record in registration order.
class CSlipData_T4AOAS : public CTaxData_Form {
    Q_OBJECT
public:
    CSlipData_T4AOAS();
    ~CSlipData_T4AOAS() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    void GetDisplayName(CString& name) override;
    int Calculate02() override;

    CStringField box_title;  // title of the slip
    CFloatField box_18;      // taxable pension paid
    CFloatField box_19;      // gross pension paid
    CFloatField box_20;      // overpayment taken back by the payer
    CFloatField box_21;      // net supplements paid
    CFloatField box_22;      // income tax deducted
    CFloatField box_23;      // Quebec income tax deducted
};
