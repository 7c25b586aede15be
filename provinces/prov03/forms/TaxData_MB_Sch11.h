#pragma once
#include "CFloatField.h"
#include "CTaxData_Form.h"
#include <list>

// MB(S11): the Manitoba tuition and education amounts: last year's unused amount and this
// year's fees and months give the amount claimed (line 13, to MB428 line 58560), the amount
// transferred (line 20) and the amount carried forward (line 21).
class TaxData_MB_Sch11 : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_MB_Sch11();
    ~TaxData_MB_Sch11() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    bool ShouldBeImported(unsigned char mode, ENUMTYPE_PROVINCE province) override;
    void ChangeToNewYearData(bool keepAll) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    // Lines 1 to 21; returns 0.
    int Calculate01();

    static constexpr double kPartTimeMonth = 120.0;
    static constexpr double kFullTimeMonth = 400.0;
    static constexpr double kTransferMaximum = 5000.0;

    // Fields, in registration order
    CFloatField fld_1;
    CFloatField fld_2;
    CFloatField fld_ColB_Edu_Month;
    CFloatField fld_3;
    CFloatField fld_ColC_Edu_Month;
    CFloatField fld_4;
    CFloatField fld_5;
    CFloatField fld_6;
    CFloatField fld_Line8ProvTax;
    CFloatField fld_7;
    CFloatField fld_8;
    CFloatField fld_9;
    CFloatField fld_10;
    CFloatField fld_11;
    CFloatField fld_12;
    CFloatField fld_13;
    CFloatField fld_14;
    CFloatField fld_15;
    CFloatField fld_16;
    CFloatField fld_17;
    CFloatField fld_18;
    CFloatField fld_19;
    CFloatField fld_20;
    CFloatField fld_21;

    // Whether the federal Schedule 11's box 32005 is ticked; the manager sets it. Never stored.
    bool m_bFed32005 = false;
};
