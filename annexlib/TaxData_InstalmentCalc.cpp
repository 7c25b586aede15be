#include "TaxData_InstalmentCalc.h"
#include "FormkitTypes.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"
#include <QDate>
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

int TaxData_InstalmentCalc::Calculate(const TaxData_T1New* t1, TaxData_T1KSNew* summary)
{
    if (t1) {
        m_nJurisdiction = t1->getMainTaxProvince();
        fld_NetFedTax = t1->fld_435.value - t1->fld_428.value;
        fld_ProvTax = t1->fld_428.value;
        // Instalments paid this year do not lower next year's.
        fld_TaxWithheld = t1->fld_482.value - t1->fld_476.value;
    }
    Calculate01();
    if (summary) {
        summary->fld_bInstalment = fld_bInstalment.isChecked();
        summary->fld_instalment1 = fld_Instalment1.value;
        summary->fld_instalment2 = fld_Instalment2.value;
        summary->fld_instalment3 = fld_Instalment3.value;
        summary->fld_instalment4 = fld_Instalment4.value;
        summary->fld_instalment4_date = fld_Instalment4Date.value;
    }
    return 0;
}

// The tax not withheld at source, paid in four equal parts by March 15, June 15, September
// 15 and December 15 of next year.
int TaxData_InstalmentCalc::Calculate01()
{
    fld_NetTaxOwing = std::max(0.0, fld_NetFedTax + fld_ProvTax - fld_TaxWithheld);
    double quarter = fld_NetTaxOwing / 4.0;
    fld_Instalment1 = quarter;
    fld_Instalment2 = quarter;
    fld_Instalment3 = quarter;
    fld_Instalment4 = quarter;
    fld_Instalment4Date = QDate(formkit::kTaxYear + 1, 12, 15);
    const double threshold = m_nJurisdiction == PROV_QC ? kInstalmentThresholdQuebec : kInstalmentThreshold;
    fld_bInstalment = fld_NetTaxOwing - threshold >= formkit::kMinAmount;
    return 0;
}
