#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CPercentField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include <list>

// One T4E slip, statement of employment insurance and other benefits.
// The registered fields below are the return-file record in registration order.
class TaxData_Slip_T4E : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_Slip_T4E();
    ~TaxData_Slip_T4E() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    void Serialize(unsigned int version, const CString& text, MyDataStream& ar) override;
    void GetDisplayName(CString& name) override;
    int Calculate02() override;
    int Warning(std::list<CString>& messages) override;

    static constexpr unsigned int kLastVersionWithoutBox15 = 66007;

    CStringField box_title;     // title of the slip
    CBoolField box_IsIndian;    // income exempt from tax under section 87 of the Indian Act
    CPercentField box_7;        // repayment rate, percent
    CFloatField box_14;         // total benefits paid
    CFloatField box_15;         // regular and other benefits paid (feeds field 23500 of the return)
    CFloatField box_17;         // employment benefits and support measures paid
    CFloatField box_18;         // tax-exempt benefits
    CFloatField box_20;         // taxable tuition assistance
    CFloatField box_21;         // non-taxable tuition assistance
    CFloatField box_22;         // federal income tax deducted
    CFloatField box_23;         // Quebec income tax deducted
    CFloatField box_24;         // non-resident tax deducted
    CFloatField box_30;         // total repayment
    CFloatField box_30_F23210;  // the part of box 30 to claim at field 23210 (COVID-19 repayment)
    CFloatField box_33;         // payments out of the consolidated revenue fund
    CFloatField box_36;         // provincial parental insurance plan benefits
    CFloatField box_37;         // EI maternity and parental benefits
};
