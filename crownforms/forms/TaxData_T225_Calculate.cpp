#include "NetfileWriters.h"
#include "TaxData_T225.h"
#include "TaxForm_T225_tab1.h"
#include <cmath>

int TaxData_T225::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_T225_tab1(1, this, parent));
    return 1;
}

int TaxData_T225::Calculate01()
{
    if (fld_62250.value > kMaxLine1)
        fld_62250.value = kMaxLine1;
    fld_TotalCredit = fld_62250.value + fld_unused.value;
    fld_Claim = fld_TotalCredit.value;
    if (fld_Claim.value > fld_line2.value)
        fld_Claim = fld_line2.value;
    if (fld_Claim.value > kMaxClaim)
        fld_Claim = kMaxClaim;
    fld_line4 = fld_62250.value;
    fld_line5 = fld_Claim.value;
    // Line 8 as the page labels it: line 6 minus line 7.
    fld_Unused = fld_line4.value - fld_line5.value;
    return 0;
}

int TaxData_T225::Validate(unsigned char, std::list<CString>& messages)
{
    if (m_nAge <= 18 && std::fabs(fld_62250.value) >= formkit::kMinAmount) {
        messages.push_back(CString::asprintf("%s is not allowed %s.", "Field 62250", "for tax year age under 19"));
        return 1;
    }
    return 0;
}

void TaxData_T225::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    NETFILE_DOLLARCENT_VALUE_Func(62250, fld_62250.value, param);
}
