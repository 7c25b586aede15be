#pragma once
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include <list>

// T1299, the Manitoba book publishing tax credit: 40 % of the labour costs of the eligible
// books and the advances to authors (at most 100000) and a printing bonus; line 17 goes to
// MB479 line 61430. The manager fills the name, number and address from the return.
class CTaxData_T1299 : public CTaxData_Form {
    Q_OBJECT
public:
    CTaxData_T1299();
    ~CTaxData_T1299() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    bool ShouldBeImported(unsigned char mode, ENUMTYPE_PROVINCE province) override;
    void ChangeToNewYearData(bool keepAll) override;
    int Calculate() override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    // Fields, in registration order
    CStringField fld_name;
    CStringField fld_SIN;
    CStringField fld_businame;
    CStringField fld_addr;
    CFloatField fld_salary;
    CFloatField fld_feepaid;
    CFloatField fld_feerate;
    CFloatField fld_allowable_amount;
    CFloatField fld_allowable_amount_1;
    CFloatField fld_total_cost;
    CFloatField fld_pages1;
    CFloatField fld_pages2;
    CFloatField fld_line8;
    CFloatField fld_line8_1;
    CFloatField fld_line9;
    CFloatField fld_money_inadv;
    CFloatField fld_b4_rate;
    CFloatField fld_after_rate;
    CFloatField fld_print_cost2;
    CFloatField fld_print_bonus;
    CFloatField fld_print_bonus_1;
    CFloatField fld_credit;
};
