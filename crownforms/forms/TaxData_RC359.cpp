#include "TaxData_RC359.h"
#include "AmountRules.h"
#include "NetfileWriters.h"
#include "TaxForm_RC359_tab1.h"
#include <iterator>

namespace {

// Line 9 rates by jurisdiction code 0 to 13.
const double kRates[] = {0.49, 0.48, 0.535, 0.504, 0.525, 0.548, 0.54, 0.4705, 0.445, 0.5353, 0.52, 0.33, 0.475, 0.48};

} // namespace

TaxData_RC359::TaxData_RC359() : CTaxData_Form(ENUMTYPE_FORM(kFormId))
{
    addField(fld_lastname, "fld_lastname");
    addField(fld_firstname, "fld_firstname");
    addField(fld_sin, "fld_sin");
    addField(fld_1, "fld_1");
    addField(fld_2, "fld_2");
    addField(fld_3, "fld_3");
    addField(fld_4, "fld_4");
    addField(fld_6, "fld_6");
    addField(fld_6821, "fld_6821");
    addField(fld_8, "fld_8");
    addField(fld_9, "fld_9");
    addField(fld_10, "fld_10");
}

TaxData_RC359::~TaxData_RC359() = default;

int TaxData_RC359::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_RC359_tab1(1, this, parent));
    return 1;
}

double TaxData_RC359::rateFor(int province)
{
    // The non-resident codes (above 13) have no row of their own: they take the code-0 rate
    // rather than reading past the table.
    if (province < 0 || province >= int(std::size(kRates)))
        return kRates[0];
    return kRates[province];
}

int TaxData_RC359::Calculate01()
{
    fld_4 = fld_2.value - fld_3.value;
    if (fld_4.value < 0.0) {
        fld_4.value = 0.0;
        fld_6 = 0.0;
    } else {
        fld_6 = fld_4.value * 0.2;
    }
    fld_6821 = fld_1.value - fld_6.value;
    amountrules::floorAtZero(fld_6821);
    fld_8.value = fld_6821.value;
    fld_9.value = rateFor(m_iProvince);
    fld_10 = fld_8.value * fld_9.value;
    return 0;
}

int TaxData_RC359::Validate(unsigned char, std::list<CString>&) { return 0; }

void TaxData_RC359::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    NETFILE_DOLLAR_FIELD_Func(68210, fld_6821, param);
}
