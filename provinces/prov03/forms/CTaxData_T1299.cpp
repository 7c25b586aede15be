#include "CTaxData_T1299.h"
#include "AmountRules.h"
#include "FormkitFunctions.h"
#include "TaxForm_T1299_tab1.h"

CTaxData_T1299::CTaxData_T1299()
    : CTaxData_Form(FORM_T1299)
    , fld_name(0, "", 80, 65536)
    , fld_SIN(0, "", 20, 65536)
    , fld_businame(0, "", 80, 65536)
    , fld_addr(0, "", 160, 65536)
    , fld_salary(0.0, 0)
    , fld_feepaid(0.0, 0)
    , fld_feerate(0.0, 0)
    , fld_allowable_amount(0.0, 0)
    , fld_allowable_amount_1(0.0, 0)
    , fld_total_cost(0.0, 0)
    , fld_pages1(0.0, 0)
    , fld_pages2(0.0, 0)
    , fld_line8(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_line8_1(0.0, 0)
    , fld_line9(0.0, 0)
    , fld_money_inadv(0.0, 0)
    , fld_b4_rate(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_after_rate(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_print_cost2(0.0, 0)
    , fld_print_bonus(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_print_bonus_1(0.0, 0)
    , fld_credit(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
{
    addField(fld_name, "fld_name");
    addField(fld_SIN, "fld_SIN");
    addField(fld_businame, "fld_businame");
    addField(fld_addr, "fld_addr");
    addField(fld_salary, "fld_salary");
    addField(fld_feepaid, "fld_feepaid");
    addField(fld_feerate, "fld_feerate");
    addField(fld_allowable_amount, "fld_allowable_amount");
    addField(fld_allowable_amount_1, "fld_allowable_amount_1");
    addField(fld_total_cost, "fld_total_cost");
    addField(fld_pages1, "fld_pages1");
    addField(fld_pages2, "fld_pages2");
    addField(fld_line8, "fld_line8");
    addField(fld_line8_1, "fld_line8_1");
    addField(fld_line9, "fld_line9");
    addField(fld_money_inadv, "fld_money_inadv");
    addField(fld_b4_rate, "fld_b4_rate");
    addField(fld_after_rate, "fld_after_rate");
    addField(fld_print_cost2, "fld_print_cost2");
    addField(fld_print_bonus, "fld_print_bonus");
    addField(fld_print_bonus_1, "fld_print_bonus_1");
    addField(fld_credit, "fld_credit");
}

CTaxData_T1299::~CTaxData_T1299() = default;

int CTaxData_T1299::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_T1299_tab1(1, this, parent));
    return 1;
}

// A credit of one year's publishing: nothing is carried into the next.
bool CTaxData_T1299::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE) { return false; }

void CTaxData_T1299::ChangeToNewYearData(bool keepAll) { CTaxData_Form::ChangeToNewYearData(keepAll); }

int CTaxData_T1299::Calculate()
{
    fld_feerate = 0.65;
    fld_allowable_amount = fld_feepaid * 0.65;
    fld_total_cost = fld_salary + fld_allowable_amount;
    fld_line8 = div(fld_pages1, fld_pages2, 0.0) * fld_total_cost;
    fld_b4_rate = fld_line8 + fld_money_inadv;
    fld_after_rate = fld_b4_rate * 0.4;
    amountrules::capAt(fld_after_rate, 100000.0);
    fld_print_bonus = fld_print_cost2 * 0.15;
    fld_credit = fld_after_rate + fld_print_bonus;
    return 0;
}

int CTaxData_T1299::Validate(unsigned char, std::list<CString>& messages)
{
    if (getMainTaxProvince() == PROV_MB)
        return 0;
    messages.push_back(
        CString("This tax form or schedule can not be used if the tax payer's year end residence is not Manitoba."));
    return 1;
}

void CTaxData_T1299::WriteNetfile(unsigned char, NetfileGenObjParamStru&) {}
