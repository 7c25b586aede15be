#pragma once
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include <list>

// One NR4 slip, statement of amounts paid or credited to non-residents.
// The registered fields below are the return-file record in registration order.
class TaxData_Slip_NR4 : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_Slip_NR4();
    ~TaxData_Slip_NR4() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Calculate02() override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    CStringField box_name;        // Enter a nickname for this slip:
    CStringField box_curcy_name;  // currency code (If this slip is not claimed in Canadian currency, specify)
    CFloatField box_curcy_rate;   // Exchange rate: to Canadian dollars
    CStringField box_14;          // Income code
    CFloatField box_16;           // Gross income of the first line
    CFloatField box_17;           // Tax withheld of the first line
    CStringField box_18;          // Exemption code
    CFloatField box_26;           // Gross income of the second line
    CFloatField box_27;           // Tax withheld of the second line
};
