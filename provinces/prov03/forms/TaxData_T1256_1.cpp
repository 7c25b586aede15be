#include "TaxData_T1256_1.h"
#include "AmountRules.h"
#include "NetfileWriters.h"
#include "TaxForm_T1256_1_tab1.h"
#include <algorithm>

TaxData_T1256_1::TaxData_T1256_1()
    : CTaxData_Form(FORM_T1256_1)
    , fld_unusedlastyear(0.0, 0)
    , fld_60855(0.0, 60855)
    , fld_60856(0.0, 60856)
    , fld_totalcredit(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_maxallowance(0.0, 0)
    , fld_LineFrom428(0.0, 0)
    , fld_CurClaim(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_unused(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_SignDate(0, FIELD_ATTR_NONE)
{
    addField(fld_unusedlastyear, "fld_unusedlastyear");
    addField(fld_60855, "fld_60855");
    addField(fld_60856, "fld_60856");
    addField(fld_totalcredit, "fld_totalcredit");
    addField(fld_maxallowance, "fld_maxallowance");
    addField(fld_LineFrom428, "fld_LineFrom428");
    addField(fld_CurClaim, "fld_CurClaim");
    addField(fld_unused, "fld_unused");
    addField(fld_SignDate, "fld_SignDate");
}

TaxData_T1256_1::~TaxData_T1256_1() = default;

using amountrules::capAt;
using amountrules::floorAtZero;

int TaxData_T1256_1::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_T1256_1_tab1(1, this, parent));
    return 1;
}

int TaxData_T1256_1::Validate(unsigned char, std::list<CString>&) { return 0; }

int TaxData_T1256_1::Calculate01()
{
    capAt(fld_60855, kMaximumBefore2021);
    capAt(fld_60856, kMaximum);
    fld_totalcredit = std::min(fld_60855 + fld_unusedlastyear + fld_60856, kMaximum);
    fld_maxallowance = std::min(fld_totalcredit.value, kYearlyMaximum);
    fld_CurClaim = std::min(fld_maxallowance.value, fld_LineFrom428.value);
    fld_unused = fld_totalcredit - fld_CurClaim;
    return 0;
}

void TaxData_T1256_1::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    NETFILE_DOLLARCENT_VALUE_Func(60855, fld_60855, param);
    NETFILE_DOLLARCENT_VALUE_Func(60856, fld_60856, param);
}
