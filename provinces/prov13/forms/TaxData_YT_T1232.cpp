#include "TaxData_YT_T1232.h"
#include "TaxForm_YT_T1232_tab1.h"
#include <algorithm>

TaxData_YT_T1232::TaxData_YT_T1232() : CTaxData_Form(FORM_YT_T1232)
{
    addField(fld_name, "fld_name");
    addField(fld_SIN, "fld_SIN");
    addField(fld_addr, "fld_addr");
    addField(fld_year, "fld_year");
    addField(fld_totalexp, "fld_totalexp");
    addField(fld_line2_a, "fld_line2_a");
    addField(fld_line2, "fld_line2");
    addField(fld_line3_a, "fld_line3_a");
    addField(fld_line3, "fld_line3");
    addField(fld_line4, "fld_line4");
    addField(fld_line5, "fld_line5");
    addField(fld_line6, "fld_line6");
    addField(fld_line7, "fld_line7");
    addField(fld_line8, "fld_line8");
}

TaxData_YT_T1232::~TaxData_YT_T1232() = default;

int TaxData_YT_T1232::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_YT_T1232_tab1(1, this, parent));
    return 1;
}

int TaxData_YT_T1232::CalculateT1232()
{
    fld_year = "2025";
    fld_line2 = fld_totalexp * 0.15;
    fld_line3_a = std::min(std::max(0.0, fld_line3_a.value), fld_totalexp.value);
    fld_line3 = fld_line3_a * 0.05;
    fld_line4 = fld_line2 + fld_line3;
    fld_line7 = fld_line5 + fld_line6;
    fld_line8 = fld_line4 + fld_line7;
    return 0;
}

int TaxData_YT_T1232::Validate(unsigned char, std::list<CString>& messages)
{
    if (getMainTaxProvince() == PROV_YT)
        return 0;
    messages.push_back(
        CString("This tax form or schedule can not be used if the tax payer's year end residence is not Yukon."));
    return 1;
}

void TaxData_YT_T1232::WriteNetfile(unsigned char, NetfileGenObjParamStru&) {}
