#include "TaxData_T1135New.h"

TaxData_T1135New::TaxData_T1135New() : CTaxData_Form(ENUMTYPE_FORM(101))
{
    addField(fld_FilerType, "fld_FilerType");
    addField(fld_FirstName, "fld_FirstName");
    addField(fld_MiddleName, "fld_MiddleName");
    addField(fld_LastName, "fld_LastName");
    addField(fld_Name, "fld_Name");
    addField(fld_SIN, "fld_SIN");
    addField(fld_SelfEmpCode, "fld_SelfEmpCode");
    addField(fld_Address, "fld_Address");
    addField(fld_City, "fld_City");
    addField(fld_Prov, "fld_Prov");
    addField(fld_PostCode, "fld_PostCode");
    addField(fld_Country, "fld_Country");
    addField(fld_Phone, "fld_Phone");
    addField(fld_StartDate, "fld_StartDate");
    addField(fld_EndDate, "fld_EndDate");
    addField(fld_Currency, "fld_Currency");
    addField(fld_bAmended, "fld_bAmended");
    addField(fld_CertPosition, "fld_CertPosition");
    addField(fld_CertPhone, "fld_CertPhone");
    addField(fld_CertDate, "fld_CertDate");
    addField(fld_PreparerName, "fld_PreparerName");
    addField(fld_PreparerAddr, "fld_PreparerAddr");
    addField(fld_PreparerPostCode, "fld_PreparerPostCode");
    addField(fld_PreparerPhone, "fld_PreparerPhone");
    addField(fld_bSimplified, "fld_bSimplified");
    addField(fld_FundsMaxCost, "fld_FundsMaxCost");
    addField(fld_FundsIncome, "fld_FundsIncome");
    addField(fld_FundsGainLoss, "fld_FundsGainLoss");
    addField(fld_SharesMaxCost, "fld_SharesMaxCost");
    addField(fld_SharesIncome, "fld_SharesIncome");
    addField(fld_SharesGainLoss, "fld_SharesGainLoss");
    addField(fld_DebtsMaxCost, "fld_DebtsMaxCost");
    addField(fld_DebtsIncome, "fld_DebtsIncome");
    addField(fld_DebtsGainLoss, "fld_DebtsGainLoss");
    addField(fld_TrustsMaxCost, "fld_TrustsMaxCost");
    addField(fld_TrustsIncome, "fld_TrustsIncome");
    addField(fld_TrustsGainLoss, "fld_TrustsGainLoss");
    addField(fld_RealPropMaxCost, "fld_RealPropMaxCost");
    addField(fld_RealPropIncome, "fld_RealPropIncome");
    addField(fld_RealPropGainLoss, "fld_RealPropGainLoss");
    addField(fld_OtherPropMaxCost, "fld_OtherPropMaxCost");
    addField(fld_OtherPropIncome, "fld_OtherPropIncome");
    addField(fld_OtherPropGainLoss, "fld_OtherPropGainLoss");
    addField(fld_DealerMaxCost, "fld_DealerMaxCost");
    addField(fld_DealerIncome, "fld_DealerIncome");
    addField(fld_DealerGainLoss, "fld_DealerGainLoss");
    addField(fld_TotalMaxCost, "fld_TotalMaxCost");
    addField(fld_TotalIncome, "fld_TotalIncome");
    addField(fld_TotalGainLoss, "fld_TotalGainLoss");
    addField(fld_bCheckedForFiling, "fld_bCheckedForFiling");
    addField(fld_bFilingEnabled, "fld_bFilingEnabled");
    addField(fld_FileStatus, "fld_FileStatus");
    addField(fld_FileDate, "fld_FileDate");
    addField(fld_ConfirmNum, "fld_ConfirmNum");
    addField(fld_bReFile, "fld_bReFile");
}

int TaxData_T1135New::Calculate()
{
    const CFloatField* cost[] = {&fld_FundsMaxCost, &fld_SharesMaxCost, &fld_DebtsMaxCost, &fld_TrustsMaxCost,
                                 &fld_RealPropMaxCost, &fld_OtherPropMaxCost, &fld_DealerMaxCost};
    const CFloatField* income[] = {&fld_FundsIncome, &fld_SharesIncome, &fld_DebtsIncome, &fld_TrustsIncome,
                                   &fld_RealPropIncome, &fld_OtherPropIncome, &fld_DealerIncome};
    const CFloatField* gain[] = {&fld_FundsGainLoss, &fld_SharesGainLoss, &fld_DebtsGainLoss,
                                 &fld_TrustsGainLoss, &fld_RealPropGainLoss, &fld_OtherPropGainLoss,
                                 &fld_DealerGainLoss};
    double c = 0, i = 0, g = 0;
    for (int k = 0; k < 7; ++k) {
        c += *cost[k];
        i += *income[k];
        g += *gain[k];
    }
    fld_TotalMaxCost = c;
    fld_TotalIncome = i;
    fld_TotalGainLoss = g;
    return 0;
}
