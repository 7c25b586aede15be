#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include <list>

// One T4RIF slip, statement of income from a registered retirement income fund.
// The registered fields below are the return-file record in registration order.
class TaxData_Slip_T4RIF : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_Slip_T4RIF();
    ~TaxData_Slip_T4RIF() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    void GetDisplayName(CString& name) override;
    int Calculate02() override;

    CStringField box_title;      // title of the slip
    CBoolField box_spousedeath;  // income received from a deceased spouse's RRIF
    CBoolField box_deathRRIF;    // income received from a deceased annuitant's RRIF
    CFloatField box_16;          // taxable amount
    CFloatField box_18;          // amount for a deceased annuitant
    CFloatField box_20;          // deregistration amount
    CFloatField box_22;          // other income or deductions
    CFloatField box_24;          // excess amount
    CFloatField box_28;          // income tax deducted
    CFloatField box_qc_tax;      // Quebec income tax withheld (box J)
    CFloatField box_37;          // advanced life deferred annuity
};
