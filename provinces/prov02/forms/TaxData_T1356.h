#pragma once
#include "CDateField.h"
#include "CFloatField.h"
#include "CPercentField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include <list>

// T1356: the British Columbia clean buildings tax credit, the person's own retrofit and a
// partnership's share. Lines 6 and 14 go to BC479 lines 60545 and 60546.
class TaxData_T1356 : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_T1356();
    ~TaxData_T1356() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    // Lines 1 to 14; returns 0.
    int Calculate01();

    // Fields, in registration order
    CStringField fld_RetrofitCert;
    CStringField fld_RetrofitAddr;
    CDateField fld_ExpDate_1;
    CStringField fld_ExpDesc_1;
    CFloatField fld_ExpAmount_1;
    CDateField fld_ExpDate_2;
    CStringField fld_ExpDesc_2;
    CFloatField fld_ExpAmount_2;
    CDateField fld_ExpDate_3;
    CStringField fld_ExpDesc_3;
    CFloatField fld_ExpAmount_3;
    CDateField fld_ExpDate_4;
    CStringField fld_ExpDesc_4;
    CFloatField fld_ExpAmount_4;
    CDateField fld_ExpDate_5;
    CStringField fld_ExpDesc_5;
    CFloatField fld_ExpAmount_5;
    CDateField fld_ExpDate_6;
    CStringField fld_ExpDesc_6;
    CFloatField fld_ExpAmount_6;
    CDateField fld_ExpDate_7;
    CStringField fld_ExpDesc_7;
    CFloatField fld_ExpAmount_7;
    CFloatField fld_ExpAmountTotal;
    CFloatField fld_ExpAmountTotal_1;
    CFloatField fld_Assistance;
    CFloatField fld_AfterAssistance;
    CFloatField fld_60545;
    CFloatField fld_ExpPartnership;
    CFloatField fld_ExpPartnership_1;
    CFloatField fld_AssistancePartner;
    CFloatField fld_AfterAssistancePartner;
    CFloatField fld_PartnerTotalCredit;
    CPercentField fld_PcntPartner;
    CFloatField fld_60546;

};
