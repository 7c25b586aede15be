#include "TaxData_ON_Sch11.h"
#include "FormkitTypes.h"
#include "TaxForm_ON_Sch11_tab1.h"

TaxData_ON_Sch11::TaxData_ON_Sch11()
    : CTaxData_Form(FORM_ON_Sch11)
    , fld_1(0.0, 1)
    , fld_Line8ProvTax(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_7(false, 0.0, 7, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_8(false, 0.0, 8, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_9(false, 0.0, 9, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_10(false, 0.0, 10, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_14(false, 0.0, 14, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_15(false, 0.0, 15, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_16(false, 0.0, 16, true, FIELD_ATTR_NONE, 0, 65536)
{
    addField(fld_1, "fld_1");
    addField(fld_Line8ProvTax, "fld_Line8ProvTax");
    addField(fld_7, "fld_7");
    addField(fld_8, "fld_8");
    addField(fld_9, "fld_9");
    addField(fld_10, "fld_10");
    addField(fld_14, "fld_14");
    addField(fld_15, "fld_15");
    addField(fld_16, "fld_16");
}

TaxData_ON_Sch11::~TaxData_ON_Sch11() = default;

bool TaxData_ON_Sch11::ShouldBeImported(unsigned char edition, ENUMTYPE_PROVINCE province)
{
    (void)edition;
    (void)province;
    return fld_16 >= formkit::kMinAmount;
}

void TaxData_ON_Sch11::ChangeToNewYearData(bool keep)
{
    const double carriedForward = fld_16;
    CTaxData_Form::ChangeToNewYearData(keep);
    if (!keep)
        fld_1.value = carriedForward;
}

int TaxData_ON_Sch11::Calculate01()
{
    if (fld_1 < 0.0)
        fld_1.value = 0.0;
    fld_9 = fld_7 - fld_8;
    if (fld_9 < 0.0)
        fld_9 = 0.0;
    fld_10 = fld_9 < fld_1 ? double(fld_9) : double(fld_1);
    fld_14 = fld_1;
    fld_15 = fld_10;
    fld_16 = fld_14 - fld_15;
    return 0;
}

int TaxData_ON_Sch11::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_ON_Sch11_tab1(1, this, parent));
    return 1;
}
