#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include <list>

// One T4PS slip, statement of employees profit sharing plan allocations and payments.
// The registered fields below are the return-file record in registration order.
class TaxData_Slip_T4PS : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_Slip_T4PS();
    ~TaxData_Slip_T4PS() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    void GetDisplayName(CString& name) override;
    int Calculate02() override;

    CStringField box_name;         // nickname of the slip
    CFloatField box_24;            // actual amount of eligible dividends
    CFloatField box_25;            // taxable amount of eligible dividends
    CFloatField box_26;            // dividend tax credit for eligible dividends
    CFloatField box_30;            // actual amount of dividends other than eligible dividends
    CFloatField box_31;            // taxable amount of dividends other than eligible dividends
    CFloatField box_32;            // dividend tax credit for dividends other than eligible dividends
    CBoolField box_ws_bBox34Prd1;  // box 34 falls before June 25, 2024
    CFloatField box_34;            // capital gains or losses (may be negative)
    CFloatField box_35;            // other employment income
    CFloatField box_36;            // total amount forfeited due to withdrawal from the plan
    CFloatField box_37;            // foreign non-business income
    CFloatField box_38;            // foreign capital gains or losses (may be negative)
    CFloatField box_39;            // foreign non-business income tax
    CFloatField box_41;            // employees profit sharing plan contributions
};
