#include "TaxData_T626_New.h"
#include "AmountRules.h"
#include "FormkitFunctions.h"
#include "NetfileWriters.h"
#include <algorithm>
#include <cmath>

namespace {

using amountrules::isZero;
using amountrules::floorAtZero;

} // namespace

TaxData_T626_New::TaxData_T626_New()
    : CTaxData_Form(FORM_T626_New)
    , fld_taxyear(0, "", 9, 65992)
    , fld_EmployeeName(0, "", 80, 65992)
    , fld_sin(0, "", 20, 65992)
    , fld_Part1_A(0, -1, FIELD_ATTR_NONE, 0, 65992)
    , fld_Part1_Date1(QDate(), 0, FIELD_ATTR_NONE, 0, 65992)
    , fld_Part1_Date2(QDate(), 0, FIELD_ATTR_NONE, 0, 65992)
    , fld_Part1_B(0, -1, FIELD_ATTR_NONE, 0, 65992)
    , fld_Part1_C(0, -1, FIELD_ATTR_NONE, 0, 65992)
    , fld_Part1_C_Option(0, -1, FIELD_ATTR_NONE, 0, 65992)
    , fld_Part1_C_desc1(0, "", 80, 65992)
    , fld_Part1_C_desc2(0, "", 80, 65992)
    , fld_Part1_C_desc3(0, "", 80, 65992)
    , fld_Part1_D(0, -1, FIELD_ATTR_NONE, 0, 65992)
    , fld_Part1_D_Option(0, -1, FIELD_ATTR_NONE, 0, 65992)
    , fld_EmployerName(0, "", 80, 65992)
    , fld_EmployerAccount(0, "", 20, 65992)
    , fld_TaxServiceName(0, "", 80, 65992)
    , fld_OfficerName(0, "", 80, 65992)
    , fld_SignDate(QDate(), 0, FIELD_ATTR_NONE, 0, 65992)
    , fld_Telephone(0, "", 20, 65992)
    , fld_6769(6769, -1, FIELD_ATTR_NONE, 0, 66016)
    , fld_6770(0.0, 6770)
    , fld_e(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_2(0.0, 2)
    , fld_3(0.0, 3)
    , fld_4(0.0, 4)
    , fld_5(0.0, 5)
    , fld_5_specify(0, "", 80, 65536)
    , fld_6(true, 0.0, 6, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_6772(true, 0.0, 6772, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_f(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_8(0.0, 8)
    , fld_9(0.0, 9)
    , fld_10(0.0, 10)
    , fld_11(0.0, 11)
    , fld_12(0.0, 12)
    , fld_13(0.0, 13)
    , fld_6773(0.0, 6773)
    , fld_g(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_15(0.0, 15)
    , fld_16(0.0, 16)
    , fld_h(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_17_a(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_6774(true, 0.0, 6774, true, FIELD_ATTR_NONE, 0, 65536)
{
    addField(fld_taxyear, "fld_taxyear");
    addField(fld_EmployeeName, "fld_EmployeeName");
    addField(fld_sin, "fld_sin");
    addField(fld_Part1_A, "fld_Part1_A");
    addField(fld_Part1_Date1, "fld_Part1_Date1");
    addField(fld_Part1_Date2, "fld_Part1_Date2");
    addField(fld_Part1_B, "fld_Part1_B");
    addField(fld_Part1_C, "fld_Part1_C");
    addField(fld_Part1_C_Option, "fld_Part1_C_Option");
    addField(fld_Part1_C_desc1, "fld_Part1_C_desc1");
    addField(fld_Part1_C_desc2, "fld_Part1_C_desc2");
    addField(fld_Part1_C_desc3, "fld_Part1_C_desc3");
    addField(fld_Part1_D, "fld_Part1_D");
    addField(fld_Part1_D_Option, "fld_Part1_D_Option");
    addField(fld_EmployerName, "fld_EmployerName");
    addField(fld_EmployerAccount, "fld_EmployerAccount");
    addField(fld_TaxServiceName, "fld_TaxServiceName");
    addField(fld_OfficerName, "fld_OfficerName");
    addField(fld_SignDate, "fld_SignDate");
    addField(fld_Telephone, "fld_Telephone");
    addField(fld_6769, "fld_6769");
    addField(fld_6770, "fld_6770");
    addField(fld_e, "fld_e");
    addField(fld_2, "fld_2");
    addField(fld_3, "fld_3");
    addField(fld_4, "fld_4");
    addField(fld_5, "fld_5");
    addField(fld_5_specify, "fld_5_specify");
    addField(fld_6, "fld_6");
    addField(fld_6772, "fld_6772");
    addField(fld_f, "fld_f");
    addField(fld_8, "fld_8");
    addField(fld_9, "fld_9");
    addField(fld_10, "fld_10");
    addField(fld_11, "fld_11");
    addField(fld_12, "fld_12");
    addField(fld_13, "fld_13");
    addField(fld_6773, "fld_6773");
    addField(fld_g, "fld_g");
    addField(fld_15, "fld_15");
    addField(fld_16, "fld_16");
    addField(fld_h, "fld_h");
    addField(fld_17_a, "fld_17_a");
    addField(fld_6774, "fld_6774");
}

TaxData_T626_New::~TaxData_T626_New() = default;

void TaxData_T626_New::SetEmploymentIncome(double line10100, double line10400)
{
    m_employmentIncome10100 = line10100;
    m_employmentIncome10400 = line10400;
    m_employmentIncomeKnown = true;
}

int TaxData_T626_New::Calculate01()
{
    if (fld_6770.value > 365.0)
        fld_6770.value = 365.0;
    const bool larger = fld_6769.value == 0;
    fld_e = fld_6770.value * (larger ? kDailyLimitLarge : kDailyLimitSmall);
    fld_6 = fld_3.value + fld_4.value + fld_5.value;
    fld_6772 = fld_2.value - fld_6.value;
    fld_f = (larger ? kRateLarge : kRateSmall) * fld_6772.value;
    fld_6773 = fld_9.value + fld_10.value + fld_11.value + fld_12.value + fld_13.value;
    fld_g = fld_8.value - fld_6773.value;
    floorAtZero(fld_g);
    fld_h = fld_15.value - fld_16.value;
    floorAtZero(fld_h);
    fld_17_a.value = std::min(fld_e.value, fld_f.value);
    fld_6774 = div(fld_h.value * fld_17_a.value, fld_g.value, 0.0);
    return 0;
}

int TaxData_T626_New::Validate(unsigned char, std::list<CString>& messages)
{
    size_t before = messages.size();
    const int zeros = int(isZero(fld_6770.value)) + int(isZero(fld_6772.value)) + int(isZero(fld_6774.value));
    if (fld_6769.value < 0)
        messages.push_back("Please answer question for field 6769 on page 2.");
    else if (fld_6769.value == 0 && zeros > 0)
        messages.push_back("Field 6769 requires amounts in all 3 fields of 6770, 6772, and 6774.");
    if (m_employmentIncomeKnown
        && fld_6772.value - (m_employmentIncome10100 + m_employmentIncome10400) >= formkit::kMinAmount)
        messages.push_back("Field 6772 can't be greater than the total of field 101 and 104 of T1.");
    if (zeros > 0 && zeros < 3)
        messages.push_back("Fields 6770, 6772 and 6774 should exist at the same time.");
    if (fld_6773.value >= formkit::kMinAmount && zeros > 0)
        messages.push_back("Field 6773 requires an amount in all of fields of 6770, 6772 and 6774.");
    return int(messages.size() - before);
}

void TaxData_T626_New::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    NETFILE_NUMERIC_VALUE_Func(6769, fld_6769.value == 0 ? 1.0 : 0.0, param);
    NETFILE_NUMERIC_VALUE_Func(6770, fld_6770.value, param);
    NETFILE_DOLLAR_FIELD_Func(6772, fld_6772, param);
    NETFILE_DOLLAR_FIELD_Func(6773, fld_6773, param);
    NETFILE_DOLLARCENT_VALUE_Func(6774, fld_6774.value, param);
}
