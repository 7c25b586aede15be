#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include <list>

// One T4A(P) slip, statement of Canada or Quebec Pension Plan benefits.
// The registered fields below are the return-file record in registration order.
class TaxData_Slip_T4AP : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_Slip_T4AP();
    ~TaxData_Slip_T4AP() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    void GetDisplayName(CString& name) override;
    int Calculate02() override;
    int Warning(std::list<CString>& messages) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;

    static constexpr double kMonthsInYear = 12.0;
    static constexpr int kFirstYearAgeLimit = 69;

    // The taxpayer's age as the last slip totals set it; not stored.
    int m_iTaxpayerAge = 0;

    CStringField box_title;              // name of the slip
    CIntField box_IsCPP;                 // paying plan: 0 Canada Pension Plan, 1 Quebec Pension Plan, -1 not chosen
    CBoolField box_IsIndian;             // income exempt from tax under section 87 of the Indian Act
    CFloatField box_14;                  // retirement benefit
    CBoolField box_FirstYearRetirement;  // this is the first year that the taxpayer receives the retirement benefit
    CFloatField box_15;                  // survivor benefit
    CFloatField box_16;                  // disability benefit
    CFloatField box_17;                  // child benefit
    CFloatField box_18;                  // death benefit
    CFloatField box_19;                  // post-retirement benefit
    CBoolField box_ws_overwrite20;       // the user's own box 20 stands and is not replaced by the calculation
    CFloatField box_20;                  // taxable CPP or QPP benefits
    CFloatField box_21;                  // number of months of disability benefit
    CFloatField box_22;                  // income tax deducted
    CFloatField box_qc_tax;              // Quebec income tax withheld (box J)
    CFloatField box_23;                  // number of months of retirement benefit
};
