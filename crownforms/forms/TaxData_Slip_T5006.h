#pragma once
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include <list>

// One T5006 slip, statement of labour-sponsored venture capital corporation Class A shares.
// The registered fields below are the return-file record in registration order.
class TaxData_Slip_T5006 : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_Slip_T5006();
    ~TaxData_Slip_T5006() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    void GetDisplayName(CString& name) override;
    int Calculate02() override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;

    CStringField box_name;     // Enter a nickname for this slip:
    CStringField box_2;        // Name of qualifying trust's annuitant
    CStringField box_3;        // Federal registration number
    CStringField box_4;        // Account number
    CFloatField box_7;         // Number of shares (first line)
    CFloatField box_8;         // Consideration paid shares (first line)
    CFloatField box_8_assis;   // Assistance amount for box 8 (8a)
    CFloatField box_9;         // Number of shares (second line)
    CFloatField box_10;        // Consideration paid shares (second line)
    CFloatField box_10_assis;  // Assistance amount for box 10 (10a)
    CFloatField box_11;        // Special tax (15%)
};
