#pragma once
#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include <list>

// T1005, the Manitoba tuition fee income tax rebate of a graduate: 10 % of the eligible fees
// a year (at most 500) within 60 % of them for life (at most 25000), less the rebates already
// received.
class TaxData_T1005 : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_T1005();
    ~TaxData_T1005() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    bool ShouldBeImported(unsigned char mode, ENUMTYPE_PROVINCE province) override;
    void ChangeToNewYearData(bool keepAll) override;
    int Calculate() override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    // The years of graduation accepted on line 6084.
    static constexpr int kFirstYear = 2015;

    // Fields, in registration order
    CStringField fld_6084;
    CStringField fld_6084_print;
    CBoolField fld_6088;
    CFloatField fld_rebate;
    CFloatField fld_6087;
    CFloatField fld_6087_after;
    CFloatField fld_rate1;
    CFloatField fld_after_rate1;
    CFloatField fld_rate2;
    CFloatField fld_after_rate2;
    CFloatField fld_unused_rebate_notused;
    CFloatField fld_lifemax_notused;
    CFloatField fld_after_lifemax_notused;
    CFloatField fld_line9;
    CFloatField fld_line10;
    CFloatField fld_line11;
    CFloatField fld_b4_totalrebate_avail_notused;
    CFloatField fld_totalrebate_avail;
    CFloatField fld_line75_fromMBTax;
    CFloatField fld_claim;
    CDateField fld_SigDate;
};
