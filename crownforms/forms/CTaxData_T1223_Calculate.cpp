#include "CTaxData_T1223.h"
#include "TaxForm_T1223_tab1.h"
#include "TaxForm_T1223_tab2.h"
#include <algorithm>

namespace {
constexpr double kPerMonth = 1000.0;
constexpr double kMonthsCap = 10000.0;
} // namespace

int CTaxData_T1223::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_T1223_tab1(1, this, parent));
    pages.push_back(new TaxForm_T1223_tab2(2, this, parent));
    return 1;
}

int CTaxData_T1223::Calculate01()
{
    fld_taxyear = "2025";
    fld_income_1third = fld_income.value / 3.0;
    fld_line4 = fld_month_qualified.value * kPerMonth;
    if (fld_line4.value - kMonthsCap >= formkit::kMinAmount)
        fld_line4.value = kMonthsCap;
    fld_line5.value = std::max(fld_line4.value, fld_income_1third.value);
    fld_line8 = std::max(0.0, fld_actualrent.value - fld_claimedbyyou.value);
    fld_line9.value = std::min(fld_line5.value, fld_line8.value);
    fld_line11.value = std::min(fld_line9.value, fld_income.value);
    switch (fld_iMethodAorB.value) {
    case 0: m_dClergyDeduction = m_dT4Box30Total + fld_line11.value; break;
    case 1: m_dClergyDeduction = m_dT4Box30Total; break;
    case 2: m_dClergyDeduction = fld_line11.value; break;
    default: m_dClergyDeduction = 0.0; break;
    }
    m_dClergyDeduction = std::max(0.0, m_dClergyDeduction);
    m_dClergyDeduction = std::min(m_dClergyDeduction, fld_income.value);
    return 0;
}

int CTaxData_T1223::Validate(unsigned char, std::list<CString>& messages)
{
    const int method = fld_iMethodAorB.value;
    if (method >= 0 && method <= 2)
        return 0;
    messages.push_back("Please choose the method to calculate clergy residence deduction on page 2 of T1223 .");
    return 1;
}
