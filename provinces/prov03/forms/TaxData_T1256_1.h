#pragma once
#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CTaxData_Form.h"
#include <list>

// T1256-1, the Manitoba small business venture capital tax credit: claimed against MB428
// line 76 (on line 60850), at most 120000 a year.
class TaxData_T1256_1 : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_T1256_1();
    ~TaxData_T1256_1() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    // Lines 1 to 9; returns 0.
    int Calculate01();

    static constexpr double kMaximumBefore2021 = 202500.0;
    static constexpr double kMaximum = 225000.0;
    static constexpr double kYearlyMaximum = 120000.0;

    // Fields, in registration order
    CFloatField fld_unusedlastyear;
    CFloatField fld_60855;
    CFloatField fld_60856;
    CFloatField fld_totalcredit;
    CFloatField fld_maxallowance;
    CFloatField fld_LineFrom428;
    CFloatField fld_CurClaim;
    CFloatField fld_unused;
    CDateField fld_SignDate;
};
