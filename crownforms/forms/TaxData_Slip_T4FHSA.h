#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include <list>

// One T4FHSA slip, first home savings account statement.
// The registered fields below are the return-file record in registration order.
class TaxData_Slip_T4FHSA : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_Slip_T4FHSA();
    ~TaxData_Slip_T4FHSA() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    void GetDisplayName(CString& name) override;
    int Calculate02() override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;

    CStringField box_name;      // nickname of the slip
    CFloatField box_18;         // contributions
    CFloatField box_20;         // qualifying withdrawals
    CFloatField box_22;         // taxable withdrawals
    CBoolField box_26_is_bene;  // box 26 was received as a beneficiary
    CFloatField box_24;         // FHSA beneficiary distribution received
    CFloatField box_26;         // amount deemed received on FHSA cessation
    CFloatField box_28;         // security for a loan
    CFloatField box_30;         // income tax deducted
    CFloatField box_32;         // RRSP transfers in
    CFloatField box_34;         // spousal RRSP transfers in
    CFloatField box_36;         // designated RRSP or RRIF transfers out
    CFloatField box_38;         // designated withdrawals
};
