#pragma once
#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CTaxData_Form.h"
#include <list>

// T1256-2, the Manitoba employee share purchase tax credit: a refundable part (to MB479 line
// 61490) and a non-refundable part claimed against MB428 line 78 (on line 60860).
class TaxData_T1256_2 : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_T1256_2();
    ~TaxData_T1256_2() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    // The refundable part (lines 2 to 6) and the claim against MB428 line 78 (lines 7 to 17).
    int CalculateRefundable();
    int CalculateNonRefundable();

    static constexpr double kBuyoutMaximum = 202500.0;
    static constexpr double kCooperativeMaximum = 27000.0;
    static constexpr double kRefundableMaximum = 27000.0;
    static constexpr double kNonRefundableMaximum = 67500.0;

    // Fields, in registration order
    CFloatField fld_UnusedAmount;
    CFloatField fld_Line1;
    CFloatField fld_Line2;
    CFloatField fld_6094;
    CFloatField fld_after_6094;
    CFloatField fld_RefCredit;
    CFloatField fld_line5;
    CFloatField fld_line6;
    CFloatField fld_line7;
    CFloatField fld_line8;
    CFloatField fld_line10;
    CFloatField fld_line11;
    CFloatField fld_NonRefCredit;
    CFloatField fld_line13;
    CFloatField fld_line14;
    CFloatField fld_line15;
    CDateField fld_SignDate;
};
