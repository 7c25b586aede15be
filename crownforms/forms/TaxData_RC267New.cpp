#include "TaxData_RC267New.h"
#include "AmountRules.h"
#include "NetfileWriters.h"
#include "TaxForm_RC267New_tab1.h"

using namespace amountrules;

TaxData_RC267New::TaxData_RC267New() : CTaxData_Form(ENUMTYPE_FORM(kFormId))
{
    addField(fld_contribution, "fld_contribution");
    addField(fld_exclusion, "fld_exclusion");
    addField(fld_5124, "fld_5124");
    addField(fld_5122, "fld_5122");
    addField(fld_part2_1, "fld_part2_1");
    addField(fld_PurchaseLimit, "fld_PurchaseLimit");
    addField(fld_5123, "fld_5123");
}

TaxData_RC267New::~TaxData_RC267New() = default;

int TaxData_RC267New::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_RC267New_tab1(1, this, parent));
    return 1;
}

int TaxData_RC267New::Calculate()
{
    fld_5124.value = fld_contribution.value;
    if (fld_contribution.value > fld_exclusion.value)
        fld_5124.value = fld_exclusion.value;
    floorAtZero(fld_5124);
    fld_part2_1 = 0.18 * fld_5122.value;
    fld_PurchaseLimit.value = kMoneyPurchaseLimit;
    if (fld_part2_1.value > kMoneyPurchaseLimit)
        fld_5123.value = kMoneyPurchaseLimit;
    else if (fld_part2_1.value < 0.0)
        fld_5123.value = 0.0;
    else
        fld_5123.value = fld_part2_1.value;
    return 0;
}

int TaxData_RC267New::Validate(unsigned char, std::list<CString>& messages)
{
    const size_t before = messages.size();
    if (isZero(fld_5124.value) != isZero(fld_5122.value))
        messages.push_back("Field 51204 requires an amount in field 51220, and vice versa.");
    if (!isZero(fld_5123.value) && isZero(fld_5124.value))
        messages.push_back("Field 51230 requires an amount in field 51204.");
    return int(messages.size() - before);
}

void TaxData_RC267New::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    NETFILE_DOLLAR_FIELD_Func(51204, fld_5124, param);
    if (exceeds(fld_5124.value, 1.0))
        NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(51220, fld_5122, param);
    else
        NETFILE_DOLLAR_FIELD_Func(51220, fld_5122, param);
    NETFILE_DOLLAR_FIELD_Func(51230, fld_5123, param);
}
