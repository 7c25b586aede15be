#include "TaxData_T1172New.h"
#include <algorithm>

TaxData_T1172New::TaxData_T1172New() : CTaxData_Form(ENUMTYPE_FORM(17))
{
    addField(fld_Province, "fld_Province");
    addField(fld_Name, "fld_Name");
    addField(fld_Address, "fld_Address");
    addField(fld_AIPIncome, "fld_AIPIncome");
    addField(fld_68270, "fld_68270");
    addField(fld_68280, "fld_68280");
    addField(fld_bOwnAmount, "fld_bOwnAmount");
    addField(fld_OwnAmount, "fld_OwnAmount");
    addField(fld_bQuebecRate, "fld_bQuebecRate");
    addField(fld_TaxableAIP, "fld_TaxableAIP");
    addField(fld_TaxGeneral, "fld_TaxGeneral");
    addField(fld_TaxQuebec, "fld_TaxQuebec");
    addField(fld_418, "fld_418");
}

// Payments kept as income (those transferred are not taxed) at the rate of the
// person's jurisdiction, unless the preparer gives the amount.
int TaxData_T1172New::Calculate01()
{
    fld_TaxableAIP = std::max(0.0, fld_AIPIncome - fld_68270 - fld_68280);
    fld_TaxGeneral = fld_TaxableAIP * kGeneralRate;
    fld_TaxQuebec = fld_TaxableAIP * kQuebecRate;
    fld_bQuebecRate = fld_Province.value == PROV_QC;
    if (fld_bOwnAmount)
        fld_418 = std::max(0.0, fld_OwnAmount.value);
    else
        fld_418 = fld_bQuebecRate ? fld_TaxQuebec.value : fld_TaxGeneral.value;
    return 0;
}
