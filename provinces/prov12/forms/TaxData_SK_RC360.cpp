#include "TaxData_SK_RC360.h"
#include "AmountRules.h"
#include "NetfileWriters.h"
#include "TaxForm_SK_RC360_tab1.h"
#include <algorithm>

TaxData_SK_RC360::TaxData_SK_RC360() : CTaxData_Form(FORM_SK_RC360)
{
    addField(fld_5970, "fld_5970");
    addField(fld_5971, "fld_5971");
    addField(fld_5972, "fld_5972");
    addField(fld_2, "fld_2");
    addField(fld_5973, "fld_5973");
    addField(fld_5974, "fld_5974");
    addField(fld_5975, "fld_5975");
    addField(fld_3, "fld_3");
    addField(fld_5976, "fld_5976");
    addField(fld_5977, "fld_5977");
    addField(fld_5978, "fld_5978");
    addField(fld_4, "fld_4");
    addField(fld_5, "fld_5");
    addField(fld_7, "fld_7");
    addField(fld_AmtFromAssess, "fld_AmtFromAssess");
    addField(fld_8, "fld_8");
    addField(fld_AmtFromSKTax, "fld_AmtFromSKTax");
    addField(fld_GradTaxCredit, "fld_GradTaxCredit");
    addField(fld_11, "fld_11");
    addField(fld_12, "fld_12");
    addField(fld_unused, "fld_unused");
}

TaxData_SK_RC360::~TaxData_SK_RC360() = default;

int TaxData_SK_RC360::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_SK_RC360_tab1(1, this, parent));
    return 1;
}

double TaxData_SK_RC360::programTypeAmount(int type)
{
    static const double amounts[] = {3600.0, 7680.0, 18000.0, 24000.0};
    return type >= 1 && type <= 4 ? amounts[type - 1] : 0.0;
}

std::list<TaxData_SK_RC360::Certificate> TaxData_SK_RC360::certificates()
{
    return {{fld_5970, fld_5971, fld_5972, fld_2, 59700},
            {fld_5973, fld_5974, fld_5975, fld_3, 59730},
            {fld_5976, fld_5977, fld_5978, fld_4, 59760}};
}

int TaxData_SK_RC360::Calculate01()
{
    // Column 3 always follows the program type, whatever was typed there. A negative amount
    // typed in column 2 or on line 7 never turns the credit into a tax: column 4 and the claim
    // stay at 0 or above.
    for (Certificate& c : certificates()) {
        c.owed = programTypeAmount(c.type);
        c.least.value = std::min(c.owed.value, c.most.value);
        amountrules::floorAtZero(c.least);
    }
    fld_5 = fld_2 + fld_3 + fld_4;
    fld_7 = fld_5 * kRate;
    fld_8 = fld_7 + fld_AmtFromAssess;
    fld_GradTaxCredit.value = std::min(fld_8.value, fld_AmtFromSKTax.value);
    amountrules::floorAtZero(fld_GradTaxCredit);
    fld_11.value = fld_8;
    fld_12.value = fld_GradTaxCredit;
    fld_unused = fld_11 - fld_12;
    amountrules::floorAtZero(fld_unused);
    return 0;
}

int TaxData_SK_RC360::Validate(unsigned char, std::list<CString>& messages)
{
    const size_t before = messages.size();
    if (getMainTaxProvince() != PROV_SK)
        messages.push_back(CString(
            "This tax form or schedule can not be used if the tax payer's year end residence is not Saskatchewan."));
    const bool typed1 = fld_5970 != 0, typed2 = fld_5973 != 0, typed3 = fld_5976 != 0;
    if ((typed2 && !typed1) || (typed3 && (!typed1 || !typed2)))
        messages.push_back(CString("Please use certificate 1, 2 or 3 in order."));
    for (const Certificate& c : certificates()) {
        const int typeLine = c.line / 10;
        if (amountrules::isPresent(c.most) && c.type <= 0)
            messages.push_back(CString(QString("Select a program type for field %1.").arg(typeLine)));
        else if (amountrules::isZero(c.most) && c.type > 0)
            messages.push_back(CString(QString("Please enter an amount in field %1.").arg(typeLine + 1)));
    }
    return int(messages.size() - before);
}

void TaxData_SK_RC360::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    if (getMainTaxProvince() != PROV_SK)
        return;
    // Every certificate is written, an empty one too.
    for (const Certificate& c : certificates()) {
        NETFILE_NUMERIC_VALUE_Func(c.line, c.type, param);
        NETFILE_DOLLAR_FIELD_Func(c.line + 20, c.owed, param);
        NETFILE_DOLLAR_FIELD_Func(c.line + 10, c.most, param);
    }
}
