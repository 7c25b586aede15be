#include "FormRowFields.h"
#include "NetfileWriters.h"
#include "TaxData_T929New.h"
#include "TaxForm_T929New_tab1.h"
#include <algorithm>

namespace {
constexpr double kPerWeek = 375.0;
constexpr double kMaxWeeks = 52.0;
constexpr double kStudentCap = 15000.0;
} // namespace

int TaxData_T929New::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_T929New_tab1(1, this, parent));
    return 1;
}

int TaxData_T929New::Calculate01()
{
    double paid = 0.0, reimbursed = 0.0;
    for (int n = 1; n <= 9; ++n) {
        paid += rowField<CFloatField>(*this, "fld_amount_%d", n).value;
        reimbursed += rowField<CFloatField>(*this, "fld_reimbursed_amount_%d", n).value;
    }
    fld_1 = paid;
    fld_2 = reimbursed;
    fld_3 = std::max(0.0, fld_1.value - fld_2.value);
    fld_6.value = fld_4.value;
    fld_7 = std::max(0.0, fld_5.value - fld_4.value);
    if (fld_8a.value < 0.0) {
        fld_8a.value = 0.0;
        fld_8 = 0.0;
    } else if (fld_8a.value > kMaxWeeks) {
        fld_8a.value = kMaxWeeks;
        fld_8 = kMaxWeeks * kPerWeek;
    } else {
        fld_8 = fld_8a.value * kPerWeek;
    }
    fld_9.value = std::min({fld_7.value, fld_8.value, kStudentCap});
    fld_10 = fld_9.value + fld_4.value;
    fld_11.value = std::min(fld_3.value, fld_10.value);
    return 0;
}

int TaxData_T929New::Validate(unsigned char, std::list<CString>&) { return 0; }

void TaxData_T929New::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    NETFILE_NUMERIC_VALUE_Func(51170, fld_8a.value, param);
}
