#include "TaxData_T1135New.h"
#include "AnnexFilingXml.h"
#include "FormkitFunctions.h"
#include "FormkitValidators.h"
#include <cmath>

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

int TaxData_T1135New::Validate(unsigned char, std::list<CString>& messages)
{
    const size_t before = messages.size();
    if (isIndividual()) {
        if (fld_FirstName.value.IsEmpty() || fld_LastName.value.IsEmpty())
            messages.push_back("T1135: the taxpayer's first and last names are required.");
        if (!CheckSIN(GetPureDigitStr(fld_SIN.value).c_str()))
            messages.push_back("T1135: the taxpayer's social insurance number is missing or not valid.");
    } else {
        messages.push_back("T1135: only the statement of an individual can be filed online from this program.");
    }
    if (fld_Address.value.IsEmpty() || fld_City.value.IsEmpty())
        messages.push_back("T1135: the taxpayer's street address and city are required.");
    if (fld_Country.value == "CAN" && (fld_Prov.value.IsEmpty() || fld_PostCode.value.IsEmpty()))
        messages.push_back("T1135: a Canadian address needs its province and postal code.");
    if (!fld_StartDate.IsValid() || !fld_EndDate.IsValid())
        messages.push_back("T1135: enter the start and end dates of the taxation year.");
    else if (fld_EndDate.value < fld_StartDate.value)
        messages.push_back("T1135: the taxation year ends before it starts.");
    if (fld_TotalMaxCost.value < 0.009)
        messages.push_back("T1135: no specified foreign property is reported.");
    return int(messages.size() - before);
}

namespace {

CString dateText(const CDateField& d) { return CString(d.value.toString(QStringLiteral("yyyy-MM-dd"))); }

void putIfAny(TemplateKeyMap& k, const char* key, const CString& value)
{
    if (!value.IsEmpty())
        k[key] = value;
}

} // namespace

int TaxData_T1135New::getT1135XMLContent(CString& body, const TemplateKeyMap& keys) const
{
    TemplateKeyMap k;
    CString given = fld_FirstName.value;
    if (!fld_MiddleName.value.IsEmpty())
        given += CString(" ") + fld_MiddleName.value;
    k["firstname"] = given;
    k["lastname"] = fld_LastName.value;
    putIfAny(k, "currency", fld_Currency.value);
    if (fld_bAmended.isChecked())
        k["amended"] = "1";
    putIfAny(k, "sin", GetPureDigitStr(fld_SIN.value));
    k["selfemp"] = fld_SelfEmpCode.value.IsEmpty() ? CString("0") : fld_SelfEmpCode.value;
    k["street"] = fld_Address.value;
    k["city"] = fld_City.value;
    k["prov"] = fld_Prov.value;
    k["postcode"] = fld_PostCode.value;
    putIfAny(k, "country", fld_Country.value);
    k["startdate"] = dateText(fld_StartDate);
    k["enddate"] = dateText(fld_EndDate);
    putIfAny(k, "certpos", fld_CertPosition.value);
    putIfAny(k, "certphone", GetPureDigitStr(fld_CertPhone.value));
    if (fld_CertDate.IsValid())
        k["certdate"] = dateText(fld_CertDate);
    putIfAny(k, "preparername", fld_PreparerName.value);
    putIfAny(k, "prepareraddr", fld_PreparerAddr.value);
    putIfAny(k, "preparerpostcode", fld_PreparerPostCode.value);
    putIfAny(k, "preparerphone", GetPureDigitStr(fld_PreparerPhone.value));

    int code = AnnexFilingXml::fillRaw(body, keys, "t1135part2", k);
    if (code != kTemplateFilled)
        return code;

    // The property by category: code, maximum cost, income and gain or loss of each
    // category that holds anything.
    struct Category {
        int code;
        const CFloatField& cost;
        const CFloatField& income;
        const CFloatField& gain;
    };
    const Category categories[] = {
        {1, fld_FundsMaxCost, fld_FundsIncome, fld_FundsGainLoss},
        {2, fld_SharesMaxCost, fld_SharesIncome, fld_SharesGainLoss},
        {3, fld_DebtsMaxCost, fld_DebtsIncome, fld_DebtsGainLoss},
        {4, fld_TrustsMaxCost, fld_TrustsIncome, fld_TrustsGainLoss},
        {5, fld_RealPropMaxCost, fld_RealPropIncome, fld_RealPropGainLoss},
        {6, fld_OtherPropMaxCost, fld_OtherPropIncome, fld_OtherPropGainLoss},
        {7, fld_DealerMaxCost, fld_DealerIncome, fld_DealerGainLoss},
    };
    CString property = "<t1135:SpecifiedForeignPropertyData>\n";
    property += CString::asprintf("<t1135:SimplifiedReportingMethodIndicator>%d</t1135:SimplifiedReportingMethodIndicator>\n",
                                  fld_bSimplified.isChecked() ? 1 : 2);
    for (const Category& c : categories) {
        if (std::fabs(c.cost.value) < 0.009 && std::fabs(c.income.value) < 0.009 && std::fabs(c.gain.value) < 0.009)
            continue;
        property += CString::asprintf("<t1135:PropertyCategory>\n<t1135:PropertyCategoryCode>%d</t1135:PropertyCategoryCode>\n",
                                      c.code);
        property += CString("<t1135:MaximumCostAmount>") + AnnexFilingXml::amount(c.cost.value)
                    + "</t1135:MaximumCostAmount>\n";
        property += CString("<t1135:IncomeAmount>") + AnnexFilingXml::amount(c.income.value) + "</t1135:IncomeAmount>\n";
        property += CString("<t1135:GainLossAmount>") + AnnexFilingXml::amount(c.gain.value)
                    + "</t1135:GainLossAmount>\n</t1135:PropertyCategory>\n";
    }
    property += "</t1135:SpecifiedForeignPropertyData>\n";
    body += property;

    code = AnnexFilingXml::fillRaw(body, keys, "t1135part3", k);
    return code;
}
