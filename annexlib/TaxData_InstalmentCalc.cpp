#include "TaxData_InstalmentCalc.h"
#include <algorithm>

TaxData_InstalmentCalc::TaxData_InstalmentCalc() : CTaxData_Form(ENUMTYPE_FORM(209))
{
    addField(fld_63855, "fld_63855");
    addField(fld_63856, "fld_63856");
    addField(fld_NetFedTax, "fld_NetFedTax");
    addField(fld_ProvTax, "fld_ProvTax");
    addField(fld_TaxWithheld, "fld_TaxWithheld");
    addField(fld_NetTaxOwing, "fld_NetTaxOwing");
    addField(fld_Instalment1, "fld_Instalment1");
    addField(fld_Instalment2, "fld_Instalment2");
    addField(fld_Instalment3, "fld_Instalment3");
    addField(fld_Instalment4, "fld_Instalment4");
    addField(fld_bInstalment, "fld_bInstalment");
    addField(fld_Instalment4Date, "fld_Instalment4Date");
}

// The tax not withheld at source, paid in four equal parts.
int TaxData_InstalmentCalc::Calculate01()
{
    fld_NetTaxOwing = std::max(0.0, fld_NetFedTax + fld_ProvTax - fld_TaxWithheld);
    double quarter = fld_NetTaxOwing / 4.0;
    fld_Instalment1 = quarter;
    fld_Instalment2 = quarter;
    fld_Instalment3 = quarter;
    fld_Instalment4 = quarter;
    fld_bInstalment = fld_NetTaxOwing >= formkit::kMinAmount;
    return 0;
}
