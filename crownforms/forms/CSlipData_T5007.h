#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include <list>

// One T5007 slip, statement of benefits.
// The registered fields below are the return-file record in registration order.
class CSlipData_T5007 : public CTaxData_Form {
    Q_OBJECT
public:
    CSlipData_T5007();
    ~CSlipData_T5007() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    void GetDisplayName(CString& name) override;
    int Calculate02() override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;

    CStringField box_title;    // Slip Title:
    CIntField prov;            // Issued from province of:; an ENUMTYPE_PROVINCE code, 0 = none chosen, 3 = Manitoba
    CBoolField fld_bIsIndian;  // Tax exempt income under Section 87 of the Canadian Indian Act
    CFloatField box_10;        // Box 10 - Workers Compensation Payments
    CFloatField box_11;        // Box 11 - Social Assistance Payments
    CFloatField box_14;        // a fraction from 0 to 1, read by the slip totals for slips issued in Manitoba
};
