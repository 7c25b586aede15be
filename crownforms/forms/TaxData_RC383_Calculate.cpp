#include "NetfileWriters.h"
#include "TaxData_RC383.h"
#include "TaxForm_RC383_tab1.h"

int TaxData_RC383::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_RC383_tab1(1, this, parent));
    return 1;
}

int TaxData_RC383::Calculate01()
{
    fld_total = fld_5875.value + fld_5881.value;
    fld_5882 = fld_Line4.value + fld_Line5.value;
    fld_TotalRepayment = fld_5883.value + fld_5897.value;
    return 0;
}

int TaxData_RC383::Validate(unsigned char, std::list<CString>& messages)
{
    if (fld_TotalRepayment.value - fld_5882.value >= formkit::kMinAmount) {
        messages.push_back("The sum of field 58830 and field 58970 cannot be greater than field 58820.");
        return 1;
    }
    return 0;
}

void TaxData_RC383::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    NETFILE_DOLLAR_FIELD_Func(58750, fld_5875, param);
    NETFILE_DOLLAR_FIELD_Func(58810, fld_5881, param);
    NETFILE_DOLLAR_FIELD_Func(58820, fld_5882, param);
    NETFILE_DOLLAR_FIELD_Func(58830, fld_5883, param);
    NETFILE_DOLLAR_FIELD_Func(58970, fld_5897, param);
}
