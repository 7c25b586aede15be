#include "TaxData_RC268New.h"
#include "AmountRules.h"
#include <algorithm>
#include "NetfileWriters.h"
#include "TaxData_RC267New.h"
#include "TaxForm_RC268New_tab1.h"

using namespace amountrules;

TaxData_RC268New::TaxData_RC268New() : CTaxData_Form(ENUMTYPE_FORM(kFormId))
{
    addField(fld_1, "fld_1");
    addField(fld_2, "fld_2");
    addField(fld_5125, "fld_5125");
    addField(fld_RRSP_limit, "fld_RRSP_limit");
    addField(fld_5, "fld_5");
    addField(fld_6, "fld_6");
    addField(fld_F20700, "fld_F20700");
    addField(fld_yearlimit, "fld_yearlimit");
    addField(fld_option, "fld_option");
    addField(fld_line2, "fld_line2");
    addField(fld_line3_a, "fld_line3_a");
    addField(fld_line3, "fld_line3");
    addField(fld_line4, "fld_line4");
    addField(fld_line5_a, "fld_line5_a");
    addField(fld_line5, "fld_line5");
    addField(fld_line6, "fld_line6");
    addField(fld_5123, "fld_5123");
}

TaxData_RC268New::~TaxData_RC268New() = default;

int TaxData_RC268New::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_RC268New_tab1(1, this, parent));
    return 1;
}

int TaxData_RC268New::Calculate()
{
    fld_5125.value = fld_1.value;
    if (fld_1.value > fld_2.value)
        fld_5125.value = fld_2.value;
    // Held at 0 like RC267's line 3: a negative entry never becomes a negative deduction.
    floorAtZero(fld_5125);
    fld_6 = fld_RRSP_limit.value - fld_5.value;
    floorAtZero(fld_6);
    fld_F20700.value = fld_5125.value > fld_6.value ? fld_6.value : fld_5125.value;

    const double limit = TaxData_RC267New::kMoneyPurchaseLimit;
    fld_yearlimit.value = limit;
    switch (fld_option.value) {
    case MoneyPurchase:
        fld_5123.value = std::min(limit, fld_line2.value);
        break;
    case DefinedBenefit:
        fld_line3 = 0.1 * fld_line3_a.value;
        fld_5123.value = std::min(limit, fld_line3.value);
        break;
    case Combination:
        fld_line5 = 0.1 * fld_line5_a.value;
        fld_line6 = fld_line4.value;
        if (fld_line5.value > fld_line6.value)
            fld_line6.value = fld_line5.value;
        fld_5123.value = std::min(limit, fld_line6.value);
        break;
    default:
        fld_5123.value = 0.0;
        break;
    }
    return 0;
}

int TaxData_RC268New::Validate(unsigned char, std::list<CString>& messages)
{
    const size_t before = messages.size();
    const int option = fld_option.value;
    if (option != MoneyPurchase && option != DefinedBenefit && option != Combination)
        messages.push_back("Please choose the benefit plan option in prescribed amount section.");
    if (!isZero(fld_5123.value) && isZero(fld_5125.value))
        messages.push_back("Field 51230 requires an amount in field 51205. ");
    return int(messages.size() - before);
}

void TaxData_RC268New::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    NETFILE_DOLLAR_FIELD_Func(51205, fld_5125, param);
    if (isPresent(fld_5125.value))
        NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(51230, fld_5123, param);
    else
        NETFILE_DOLLAR_FIELD_Func(51230, fld_5123, param);
}
