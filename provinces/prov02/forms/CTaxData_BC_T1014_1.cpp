#include "CTaxData_BC_T1014_1.h"
#include "AmountRules.h"

using amountrules::capAt;
using amountrules::floorAtZero;
#include "BCResidenceCheck.h"
#include "NetfileWriters.h"
#include "TaxForm_BC_T1014_1_tab1.h"


CTaxData_BC_T1014_1::CTaxData_BC_T1014_1()
    : CTaxData_Form(FORM_BC_T1014_1)
    , fld_6347(0.0, 0)
    , fld_6348(0.0, 0)
    , fld_6349(0.0, 0)
    , fld_FinalResult(0.0, 0)
    , fld_EmployeeName(0, "", 160, 65536)
    , fld_RegNumber(0, "", 40, 65536)
    , fld_ProgName(0, "", 80, 65536)
    , fld_part2_salary(0.0, 0)
    , fld_part2_rate(0.0, 0)
    , fld_6347_1(0.0, 0)
    , fld_salary_part3level3(0.0, 0)
    , fld_part3_rate1(0.0, 0)
    , fld_part3_amt1(0.0, 0)
    , fld_salary_part3level4(0.0, 0)
    , fld_part3_rate2(0.0, 0)
    , fld_part3_amt2(0.0, 0)
    , fld_6348_1(0.0, 0)
    , fld_bClaimEnhCredit(0, 0)
    , fld_part4_salary_col1_notused(0.0, 0)
    , fld_part4_rate_col1_notused(0.0, 0)
    , fld_part4_amt_col1_notused(0.0, 0)
    , fld_part4_salary_col2(0.0, 0, false, 65961, FIELD_ATTR_NONE)
    , fld_part4_rate_col2(0.0, 0, false, 65961, FIELD_ATTR_NONE)
    , fld_part4_amt_col2_notused(0.0, 0, false, 65961, FIELD_ATTR_NONE)
    , fld_part4_line19(0.0, 0, false, 65961, FIELD_ATTR_NONE)
    , fld_6347_2(0.0, 0)
    , fld_6348_2(0.0, 0)
    , fld_Part4Line13(0.0, 0)
    , fld_part4_rate(0.0, 0)
    , fld_Part4Line15(0.0, 0)
    , fld_6349_1(0.0, 0)
{
    addField(fld_6347, "fld_6347");
    addField(fld_6348, "fld_6348");
    addField(fld_6349, "fld_6349");
    addField(fld_FinalResult, "fld_FinalResult");
    addField(fld_EmployeeName, "fld_EmployeeName");
    addField(fld_RegNumber, "fld_RegNumber");
    addField(fld_ProgName, "fld_ProgName");
    addField(fld_part2_salary, "fld_part2_salary");
    addField(fld_part2_rate, "fld_part2_rate");
    addField(fld_6347_1, "fld_6347_1");
    addField(fld_salary_part3level3, "fld_salary_part3level3");
    addField(fld_part3_rate1, "fld_part3_rate1");
    addField(fld_part3_amt1, "fld_part3_amt1");
    addField(fld_salary_part3level4, "fld_salary_part3level4");
    addField(fld_part3_rate2, "fld_part3_rate2");
    addField(fld_part3_amt2, "fld_part3_amt2");
    addField(fld_6348_1, "fld_6348_1");
    addField(fld_bClaimEnhCredit, "fld_bClaimEnhCredit");
    addField(fld_part4_salary_col1_notused, "fld_part4_salary_col1_notused");
    addField(fld_part4_rate_col1_notused, "fld_part4_rate_col1_notused");
    addField(fld_part4_amt_col1_notused, "fld_part4_amt_col1_notused");
    addField(fld_part4_salary_col2, "fld_part4_salary_col2");
    addField(fld_part4_rate_col2, "fld_part4_rate_col2");
    addField(fld_part4_amt_col2_notused, "fld_part4_amt_col2_notused");
    addField(fld_part4_line19, "fld_part4_line19");
    addField(fld_6347_2, "fld_6347_2");
    addField(fld_6348_2, "fld_6348_2");
    addField(fld_Part4Line13, "fld_Part4Line13");
    addField(fld_part4_rate, "fld_part4_rate");
    addField(fld_Part4Line15, "fld_Part4Line15");
    addField(fld_6349_1, "fld_6349_1");
}

CTaxData_BC_T1014_1::~CTaxData_BC_T1014_1() = default;

int CTaxData_BC_T1014_1::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_BC_T1014_1_tab1(1, this, parent));
    return 1;
}

int CTaxData_BC_T1014_1::Calculate01()
{
    fld_part2_rate = 0.2;
    fld_6347_1 = fld_part2_salary * 0.2;
    capAt(fld_6347_1, 4000.0);
    fld_part3_rate1 = 0.15;
    fld_part3_amt1 = fld_salary_part3level3 * 0.15;
    capAt(fld_part3_amt1, 2500.0);
    fld_part3_rate2 = 0.15;
    fld_part3_amt2 = fld_salary_part3level4 * 0.15;
    capAt(fld_part3_amt2, 3000.0);
    fld_6348_1 = fld_part3_amt2 + fld_part3_amt1;
    double line19 = 0.0;
    if (fld_bClaimEnhCredit.isChecked()) {
        fld_6347_2 = fld_6347_1.value;
        fld_6348_2 = fld_6348_1.value;
        line19 = fld_part4_salary_col2 * 0.055;
    } else {
        fld_part4_salary_col2 = 0.0;
        fld_6347_2 = 0.0;
        fld_6348_2 = 0.0;
    }
    fld_part4_rate_col2 = 0.055;
    fld_part4_line19 = line19;
    capAt(fld_part4_line19, 1000.0);
    fld_Part4Line13 = fld_6347_2 + fld_6348_2;
    fld_part4_rate = 0.5;
    fld_Part4Line15 = fld_Part4Line13 * 0.5;
    fld_6349_1 = fld_part4_line19 + fld_Part4Line15;
    fld_6347 = fld_6347_1.value;
    fld_6348 = fld_6348_1.value;
    fld_6349 = fld_6349_1.value;
    fld_FinalResult = fld_6349 + fld_6347 + fld_6348;
    return 0;
}

int CTaxData_BC_T1014_1::Validate(unsigned char, std::list<CString>& messages)
{
    return bcforms::checkResidence(*this, messages);
}

void CTaxData_BC_T1014_1::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    NETFILE_DOLLARCENT_VALUE_Func(63470, fld_6347, param);
    NETFILE_DOLLARCENT_VALUE_Func(63480, fld_6348, param);
    NETFILE_DOLLARCENT_VALUE_Func(63490, fld_6349, param);
}
