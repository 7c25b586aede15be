#include "TaxData_T2209_2036.h"
#include "TaxForm_T2209_2036_tab1.h"
#include "TaxForm_T2209_2036_tab2.h"
#include "AmountRules.h"
#include "FormkitFunctions.h"
#include "NetfileWriters.h"
#include <algorithm>
#include <cmath>

namespace {

using amountrules::isZero;
using amountrules::floorAtZero;

constexpr double kPropertyTaxRate = 0.15;

} // namespace

TaxData_T2209_2036::TaxData_T2209_2036()
    : CTaxData_Form(FORM_T2209_2036)
    , fld_Country(0, "", 40, 65536)
    , fld_bFromNonRealProperty(0, 0, FIELD_ATTR_NONE, 0, 65712)
    , fld_1(0.0, 1)
    , fld_2a(0.0, 0)
    , fld_2c(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_2(false, 0.0, 2, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_2b(0.0, 0)
    , fld_overwrite_2b(0, 0)
    , fld_3(false, 0.0, 3, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_4(0.0, 4)
    , fld_5a(0.0, 0)
    , fld_5c(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_5(false, 0.0, 5, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_5b(0.0, 0)
    , fld_6(0.0, 6)
    , fld_7(false, 0.0, 7, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_8a(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_8(false, 0.0, 8, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_line10(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 66004)
    , fld_ForeignBusiTC(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_ForeignTC(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_t2036_Country(0, "", 80, 65536)
    , fld_t2036_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_t2036_2(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_t2036_3(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_t2036_4(0.0, 0)
    , fld_t2036_4a(0.0, 0)
    , fld_t2036_4b(0.0, 0)
    , fld_t2036_4c(0.0, 0)
    , fld_t2036_5(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
{
    addField(fld_Country, "fld_Country");
    addField(fld_bFromNonRealProperty, "fld_bFromNonRealProperty");
    addField(fld_1, "fld_1");
    addWorksheet(fld_ws431, "fld_ws431");
    addField(fld_2a, "fld_2a");
    addWorksheet(fld_ws433, "fld_ws433");
    addField(fld_2c, "fld_2c");
    addField(fld_2, "fld_2");
    addField(fld_2b, "fld_2b");
    addField(fld_overwrite_2b, "fld_overwrite_2b");
    addField(fld_3, "fld_3");
    addField(fld_4, "fld_4");
    addWorksheet(fld_ws_434, "fld_ws_434");
    addField(fld_5a, "fld_5a");
    addWorksheet(fld_ws_439, "fld_ws_439");
    addField(fld_5c, "fld_5c");
    addField(fld_5, "fld_5");
    addField(fld_5b, "fld_5b");
    addField(fld_6, "fld_6");
    addField(fld_7, "fld_7");
    addField(fld_8a, "fld_8a");
    addField(fld_8, "fld_8");
    addField(fld_line10, "fld_line10");
    addField(fld_ForeignBusiTC, "fld_ForeignBusiTC");
    addField(fld_ForeignTC, "fld_ForeignTC");
    addField(fld_t2036_Country, "fld_t2036_Country");
    addField(fld_t2036_1, "fld_t2036_1");
    addField(fld_t2036_2, "fld_t2036_2");
    addField(fld_t2036_3, "fld_t2036_3");
    addField(fld_t2036_4, "fld_t2036_4");
    addField(fld_t2036_4a, "fld_t2036_4a");
    addField(fld_t2036_4b, "fld_t2036_4b");
    addField(fld_t2036_4c, "fld_t2036_4c");
    addField(fld_t2036_5, "fld_t2036_5");

    // Files that stored the entered amounts under their former names fill the worksheets.
    fld_ws431.addFieldOldName("fld_ws_1_other", "fld_1_other");
    fld_ws433.addFieldOldName("fld_ws_nbincome_other", "fld_nbincome_other");
    fld_ws_434.addFieldOldName("fld_ws_4_other", "fld_4_other");
}

TaxData_T2209_2036::~TaxData_T2209_2036() = default;

void TaxData_T2209_2036::Serialize(unsigned int version, const CString& text, MyDataStream& ar)
{
    CTaxData_Form::Serialize(version, text, ar);
}

int TaxData_T2209_2036::CalculateForeignNonBusinessTaxByWorkSheet()
{
    fld_ws431.Calculate();
    fld_1 = fld_ws431.fld_nbtax_total.value;
    return 0;
}

int TaxData_T2209_2036::CalculateForeignNonBusinessIncomeByWorkSheet()
{
    fld_ws433.Calculate();
    fld_2a = fld_ws433.fld_nbincome_total.value;
    return 0;
}

int TaxData_T2209_2036::CalculateForeignBusinessByWorkSheet()
{
    fld_ws_434.Calculate();
    fld_4 = fld_ws_434.fld_ws_434.value;
    floorAtZero(fld_4);
    fld_ws_439.Calculate();
    fld_5a = fld_ws_439.fld_ws_439.value;
    floorAtZero(fld_5a);
    return 0;
}

void TaxData_T2209_2036::Adjust15Percent()
{
    CalculateForeignNonBusinessTaxByWorkSheet();
    CalculateForeignNonBusinessIncomeByWorkSheet();
    m_excessNonBusiTax = 0.0;
    if (!fld_bFromNonRealProperty.isChecked() || isZero(fld_1.value))
        return;
    const double limit = kPropertyTaxRate * fld_2a.value;
    if (!(fld_1.value > limit))
        return;
    m_excessNonBusiTax = fld_1.value - limit;
    fld_1 = limit;
    fld_2a = fld_2a.value - m_excessNonBusiTax;
    floorAtZero(fld_2a);
}

int TaxData_T2209_2036::Calculate01()
{
    // Non-business credit: the tax paid within the federal tax share of the foreign income.
    floorAtZero(fld_2c);
    fld_2 = div(fld_2a.value, fld_2b.value, 0.0) * fld_2c.value;
    floorAtZero(fld_2);
    fld_3.value = std::min(fld_1.value, fld_2.value);
    if (fld_3.value > m_basicFederalTax)
        fld_3.value = m_basicFederalTax;

    // Business credit: the same share, and what the non-business credit leaves.
    CalculateForeignBusinessByWorkSheet();
    floorAtZero(fld_5c);
    fld_5 = div(fld_5a.value, fld_5b.value, 0.0) * fld_5c.value;
    floorAtZero(fld_5);
    fld_7 = fld_5.value + fld_6.value;
    if (isZero(fld_4.value) && isZero(fld_7.value)) {
        fld_8.value = 0.0;
        fld_8a.value = 0.0;
        fld_line10.value = 0.0;
        fld_ForeignBusiTC.value = std::min({fld_4.value, fld_7.value, 0.0});
    } else {
        fld_8a = fld_5c.value + fld_6.value;
        fld_8.value = fld_3.value;
        fld_line10 = fld_8a.value - fld_3.value;
        floorAtZero(fld_line10);
        fld_ForeignBusiTC.value = std::min({fld_4.value, fld_7.value, fld_line10.value});
    }
    fld_ForeignTC = fld_ForeignBusiTC.value + fld_3.value;
    if (fld_ForeignTC.value > m_basicFederalTax)
        fld_ForeignTC.value = m_basicFederalTax;
    return 0;
}

void TaxData_T2209_2036::SetFederalInputs(double netIncome, double basicFederalTax, double nonBusinessTaxBase,
                                          double businessTaxBase)
{
    if (!fld_overwrite_2b.isChecked())
        fld_2b.value = netIncome;
    m_basicFederalTax = basicFederalTax;
    fld_5b.value = fld_2b.value;
    fld_2c.value = std::max(nonBusinessTaxBase, 0.0);
    fld_5c.value = std::max(businessTaxBase, 0.0);
}

void TaxData_T2209_2036::SetT2036Inputs(bool paysMinimumTax, double specialForeignTaxCredit)
{
    fld_t2036_1.value = fld_1.value;
    fld_t2036_4a.value = fld_2a.value;
    fld_t2036_4b.value = fld_2b.value;
    fld_t2036_2.value = paysMinimumTax ? specialForeignTaxCredit : fld_3.value;
}

int TaxData_T2209_2036::CalculateT2036Part()
{
    fld_t2036_Country = fld_Country.value;
    // A special foreign tax credit above the tax paid leaves nothing to claim; a negative
    // line 3 would raise the provincial tax.
    fld_t2036_3 = fld_t2036_1.value - fld_t2036_2.value;
    floorAtZero(fld_t2036_3);
    floorAtZero(fld_t2036_4c);
    fld_t2036_4 = div(fld_t2036_4a.value, fld_t2036_4b.value, 0.0) * fld_t2036_4c.value;
    floorAtZero(fld_t2036_4);
    fld_t2036_5.value = std::min(fld_t2036_3.value, fld_t2036_4.value);
    return 0;
}

int TaxData_T2209_2036::Validate(unsigned char, std::list<CString>& messages)
{
    size_t before = messages.size();
    if (isZero(fld_1.value) != isZero(fld_2a.value + m_excessNonBusiTax))
        messages.push_back("Please enter both foreign non-business income and its tax paid.");
    if (isZero(fld_4.value) != isZero(fld_5a.value))
        messages.push_back("Please enter both foreign business income and its tax paid.");
    return int(messages.size() - before);
}

void TaxData_T2209_2036::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    // Three forms at most are filed; a fourth would reuse the first form's codes.
    static const int kLine43400Codes[] = {52760, 52830, 52840};
    const int n = param.t2209Index;
    if (n < 0 || n > 2)
        return;
    NETFILE_DOLLARCENT_VALUE_Func(52770 + 10 * n, fld_1.value, param);
    // The authority wants at least one dollar of income beside tax paid.
    if (!isZero(fld_1.value)) {
        if (1.0 - fld_2a.value >= formkit::kMinAmount)
            NETFILE_DOLLAR_VALUE_Func(52730 + 10 * n, 1.0, param);
        else
            NETFILE_DOLLAR_FIELD_Func(52730 + 10 * n, fld_2a, param);
    }
    NETFILE_DOLLARCENT_VALUE_Func(kLine43400Codes[n], fld_4.value, param);
    if (!isZero(fld_4.value)) {
        if (1.0 - fld_5a.value >= formkit::kMinAmount)
            NETFILE_DOLLAR_VALUE_Func(52800 + 10 * n, 1.0, param);
        else
            NETFILE_DOLLAR_FIELD_Func(52800 + 10 * n, fld_5a, param);
    }
}

int TaxData_T2209_2036::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_T2209_2036_tab1(1, this, parent));
    pages.push_back(new TaxForm_T2209_2036_tab2(2, this, parent));
    return 1;
}
