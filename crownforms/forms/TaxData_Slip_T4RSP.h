#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include <list>

// One T4RSP slip, statement of RRSP income.
// The registered fields below are the return-file record in registration order.
class TaxData_Slip_T4RSP : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_Slip_T4RSP();
    ~TaxData_Slip_T4RSP() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    void GetDisplayName(CString& name) override;
    int Calculate02() override;

    CStringField box_title;       // title of the slip
    CBoolField box_bSpouseDeath;  // slip received because of the death of the spouse or common-law partner
    CBoolField box_bSpouseRRSP;   // spousal RRSP; the income tax deducted is claimed by the spouse
    CFloatField box_16;           // annuity payments
    CFloatField box_18;           // refund of premiums
    CFloatField box_20;           // refund of excess contributions
    CFloatField box_22;           // withdrawal and commutation payments
    CIntField box_24;             // box 24, spousal contribution indicator; no widget
    CFloatField box_25;           // LLP withdrawal
    CFloatField box_26;           // amounts deemed received on deregistration
    CFloatField box_27;           // HBP withdrawal
    CFloatField box_28;           // other income or deductions (may be negative)
    CFloatField box_30;           // income tax deducted
    CFloatField box_34;           // amounts deemed received on death
    CFloatField box_37;           // advanced life deferred annuity
    CFloatField box_40;           // box 40 amount; no widget, and the import of slips does not write it
};
