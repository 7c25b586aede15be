#include "TaxData_T1294.h"
#include "TaxForm_T1294_tab1.h"

TaxData_T1294::TaxData_T1294()
    : CTaxData_Form(FORM_T1294)
    , fld_line1_a(0.0, 0)
    , fld_line1(0.0, 0)
    , fld_line2_a(0.0, 0)
    , fld_line2(0.0, 0)
    , fld_line3_a(0.0, 0)
    , fld_line3(0.0, 0)
    , fld_line4(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
{
    addField(fld_line1_a, "fld_line1_a");
    addField(fld_line1, "fld_line1");
    addField(fld_line2_a, "fld_line2_a");
    addField(fld_line2, "fld_line2");
    addField(fld_line3_a, "fld_line3_a");
    addField(fld_line3, "fld_line3");
    addField(fld_line4, "fld_line4");
}

TaxData_T1294::~TaxData_T1294() = default;

int TaxData_T1294::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_T1294_tab1(1, this, parent));
    return 1;
}

int TaxData_T1294::Validate(unsigned char, std::list<CString>&) { return 0; }

void TaxData_T1294::WriteNetfile(unsigned char, NetfileGenObjParamStru&) {}

int TaxData_T1294::Calculate01()
{
    fld_line1 = fld_line1_a * 0.15;
    fld_line2 = fld_line2_a * 0.075;
    fld_line3 = fld_line3_a * 0.1;
    fld_line4 = fld_line1 + fld_line2 + fld_line3;
    return 0;
}
