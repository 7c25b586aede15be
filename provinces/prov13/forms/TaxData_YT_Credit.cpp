#include "TaxData_YT_Credit.h"
#include "AmountRules.h"
#include "NetfileWriters.h"
#include "TaxForm_YT_Credit_tab1.h"
#include <algorithm>

TaxData_YT_Credit::TaxData_YT_Credit() : CTaxData_Form(FORM_YT_Credit)
{
    addField(fld_63800, "fld_63800");
    addField(fld_63800_credit, "fld_63800_credit");
    addField(fld_63840, "fld_63840");
    addField(fld_63855, "fld_63855");
    addField(fld_63856, "fld_63856");
    addField(fld_63857, "fld_63857");
    addField(fld_61268, "fld_61268");
    addField(fld_61268_credit, "fld_61268_credit");
    addField(fld_YT_credit, "fld_YT_credit");
}

TaxData_YT_Credit::~TaxData_YT_Credit() = default;

int TaxData_YT_Credit::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_YT_Credit_tab1(1, this, parent));
    return 1;
}

int TaxData_YT_Credit::Validate(unsigned char, std::list<CString>&) { return 0; }

int TaxData_YT_Credit::CalculateFitnessCredit()
{
    if (isResident()) {
        fld_63800_credit = fld_63800 * 0.064;
    } else {
        fld_63800.value = 0.0;
        fld_63800_credit.value = 0.0;
    }
    return 0;
}

int TaxData_YT_Credit::CalculateTotals()
{
    if (!isResident())
        fld_63840.value = 0.0;
    // Fertility treatments: 40 % of at most 25000, for people who held a Yukon health care card.
    if (fld_63857 == 1) {
        fld_61268.value = 0.0;
        fld_61268_credit.value = 0.0;
    } else if (fld_61268 > 25000.0) {
        fld_61268.value = 25000.0;
        fld_61268_credit.value = 10000.0;
    } else {
        fld_61268_credit = fld_61268 * 0.4;
    }
    amountrules::capAt(fld_61268_credit, 10000.0);
    fld_YT_credit = fld_61268_credit + fld_63800_credit + fld_63840 + fld_63855 + fld_63856;
    return 0;
}

void TaxData_YT_Credit::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    NETFILE_DOLLAR_FIELD_Func(63800, fld_63800, param);
    NETFILE_DOLLARCENT_VALUE_Func(63840, fld_63840, param);
    NETFILE_DOLLARCENT_VALUE_Func(63855, fld_63855, param);
    NETFILE_DOLLARCENT_VALUE_Func(63856, fld_63856, param);
    NETFILE_DOLLAR_FIELD_Func(61268, fld_61268, param);
    if (amountrules::isPresent(fld_61268))
        NETFILE_NUMERIC_VALUE_Func(63857, 1, param);
    else if (fld_63857 == 1)
        NETFILE_NUMERIC_VALUE_Func(63857, 2, param);
}
