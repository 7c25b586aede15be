#include "TaxData_T1206New.h"
#include "TaxForm_T1206New_tab1.h"
#include "TaxForm_T1206New_tab2.h"
#include "TaxForm_T1206New_tab3.h"
#include "AmountRules.h"
#include "FormkitFunctions.h"
#include "NetfileWriters.h"
#include <algorithm>
#include <iterator>

namespace {

using amountrules::floorAtZero;

// By jurisdiction code 0 to 13.
const TaxData_T1206New::ProvincialRates kProvincialRates[] = {
    {0.0, 0.0, 0.0, 0.0},              // 0
    {0.15, 0.08, 0.0812, 0.0218},      // 1 Alberta
    {0.205, 0.0506, 0.12, 0.0196},     // 2 British Columbia
    {0.174, 0.108, 0.08, 0.007835},    // 3 Manitoba
    {0.195, 0.094, 0.14, 0.0275},      // 4 New Brunswick
    {0.218, 0.087, 0.063, 0.032},      // 5 Newfoundland and Labrador
    {0.21, 0.0879, 0.0885, 0.015},     // 6 Nova Scotia
    {0.1405, 0.059, 0.115, 0.06},      // 7 Northwest Territories
    {0.115, 0.04, 0.0551, 0.0261},     // 8 Nunavut
    {0.2053, 0.0505, 0.1, 0.029863},   // 9 Ontario
    {0.19, 0.095, 0.105, 0.013},       // 10 Prince Edward Island
    {0.0, 0.0, 0.0, 0.0},              // 11 Quebec
    {0.145, 0.105, 0.11, 0.02519},     // 12 Saskatchewan
    {0.15, 0.064, 0.1202, 0.0067},     // 13 Yukon
};

} // namespace

TaxData_T1206New::TaxData_T1206New()
    : CTaxData_Form(FORM_T1206New)
    , fld_A(0.0, 0)
    , fld_B(0.0, 0)
    , fld_C(0.0, 0)
    , fld_D(0.0, 0)
    , fld_E(0.0, 0)
    , fld_F(0.0, 0)
    , fld_G(0.0, 0)
    , fld_6835(true, 0.0, 68330, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_6834(true, 0.0, 68340, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_other_split_income(0.0, 0)
    , fld_6836(false, 0.0, 68360, true, FIELD_ATTR_NONE, 1, 65536)
    , fld_NetInc(0.0, 0)
    , fld_TOSIAdjInc(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_TotalSplitIncome(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_taxonsplitincome(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_TOSITaxInc(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_F41500(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_AfterF41500(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_F316Sch1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_F318Sch1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Line11(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_DisaCredit(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_AfterDisaCredit(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_6835_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_6834_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_noneligible_credit(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_eligible_dividend(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_eligible_credit(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_total_credit(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_tax_aftercredit(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_6837(true, 0.0, 68370, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_6838(true, 0.0, 68380, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_ws_7a(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_F405Sch1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_foreign_credit(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_tax_afterforeigncredit(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_F406_S1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_F416_S1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_after_F416_S1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_F415Sch1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_after_F415Sch1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_fed_split_tax(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_6836_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_prov_taxrate(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_prov_splittax_b4_credit(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Temp32(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Temp32Rate(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_ProvTOSITaxInc(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_F5844(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_F5848(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_ProvDTCTotal(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_ProvDTCRate(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_ProvDisaCredit(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_ProvAfterDisaCredit(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_eligible_dividend_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_eligible_prov_credit_rate(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_eligible_prov_credit(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_noneligible_dividend_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_noneligible_prov_credit_rate(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_noneligible_prov_credit(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_total_prov_credit(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_prov_splitax_aftercredit(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_6837_1(0.0, 0)
    , fld_6837_1_overwrite(0, 0)
    , fld_6838_1(0.0, 0)
    , fld_6838_1_overwrite(0, 0)
    , fld_ws_rate46(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_20_a(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_prov_foreigncredit(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_prov_splittax_afterforeigncredit(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_linefrom_provtax(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_prov_splitax(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
{
    addField(fld_A, "fld_A");
    addField(fld_B, "fld_B");
    addField(fld_C, "fld_C");
    addField(fld_D, "fld_D");
    addField(fld_E, "fld_E");
    addField(fld_F, "fld_F");
    addField(fld_G, "fld_G");
    addField(fld_6835, "fld_6835");
    addField(fld_6834, "fld_6834");
    addField(fld_other_split_income, "fld_other_split_income");
    addField(fld_6836, "fld_6836");
    addField(fld_NetInc, "fld_NetInc");
    addField(fld_TOSIAdjInc, "fld_TOSIAdjInc");
    addField(fld_TotalSplitIncome, "fld_TotalSplitIncome");
    addField(fld_taxonsplitincome, "fld_taxonsplitincome");
    addField(fld_TOSITaxInc, "fld_TOSITaxInc");
    addField(fld_F41500, "fld_F41500");
    addField(fld_AfterF41500, "fld_AfterF41500");
    addField(fld_F316Sch1, "fld_F316Sch1");
    addField(fld_F318Sch1, "fld_F318Sch1");
    addField(fld_Line11, "fld_Line11");
    addField(fld_DisaCredit, "fld_DisaCredit");
    addField(fld_AfterDisaCredit, "fld_AfterDisaCredit");
    addField(fld_6835_1, "fld_6835_1");
    addField(fld_6834_1, "fld_6834_1");
    addField(fld_noneligible_credit, "fld_noneligible_credit");
    addField(fld_eligible_dividend, "fld_eligible_dividend");
    addField(fld_eligible_credit, "fld_eligible_credit");
    addField(fld_total_credit, "fld_total_credit");
    addField(fld_tax_aftercredit, "fld_tax_aftercredit");
    addField(fld_6837, "fld_6837");
    addField(fld_6838, "fld_6838");
    addField(fld_ws_7a, "fld_ws_7a");
    addField(fld_F405Sch1, "fld_F405Sch1");
    addField(fld_foreign_credit, "fld_foreign_credit");
    addField(fld_tax_afterforeigncredit, "fld_tax_afterforeigncredit");
    addField(fld_F406_S1, "fld_F406_S1");
    addField(fld_F416_S1, "fld_F416_S1");
    addField(fld_after_F416_S1, "fld_after_F416_S1");
    addField(fld_F415Sch1, "fld_F415Sch1");
    addField(fld_after_F415Sch1, "fld_after_F415Sch1");
    addField(fld_fed_split_tax, "fld_fed_split_tax");
    addField(fld_6836_1, "fld_6836_1");
    addField(fld_prov_taxrate, "fld_prov_taxrate");
    addField(fld_prov_splittax_b4_credit, "fld_prov_splittax_b4_credit");
    addField(fld_Temp32, "fld_Temp32");
    addField(fld_Temp32Rate, "fld_Temp32Rate");
    addField(fld_ProvTOSITaxInc, "fld_ProvTOSITaxInc");
    addField(fld_F5844, "fld_F5844");
    addField(fld_F5848, "fld_F5848");
    addField(fld_ProvDTCTotal, "fld_ProvDTCTotal");
    addField(fld_ProvDTCRate, "fld_ProvDTCRate");
    addField(fld_ProvDisaCredit, "fld_ProvDisaCredit");
    addField(fld_ProvAfterDisaCredit, "fld_ProvAfterDisaCredit");
    addField(fld_eligible_dividend_1, "fld_eligible_dividend_1");
    addField(fld_eligible_prov_credit_rate, "fld_eligible_prov_credit_rate");
    addField(fld_eligible_prov_credit, "fld_eligible_prov_credit");
    addField(fld_noneligible_dividend_1, "fld_noneligible_dividend_1");
    addField(fld_noneligible_prov_credit_rate, "fld_noneligible_prov_credit_rate");
    addField(fld_noneligible_prov_credit, "fld_noneligible_prov_credit");
    addField(fld_total_prov_credit, "fld_total_prov_credit");
    addField(fld_prov_splitax_aftercredit, "fld_prov_splitax_aftercredit");
    addField(fld_6837_1, "fld_6837_1");
    addField(fld_6837_1_overwrite, "fld_6837_1_overwrite");
    addField(fld_6838_1, "fld_6838_1");
    addField(fld_6838_1_overwrite, "fld_6838_1_overwrite");
    addField(fld_ws_rate46, "fld_ws_rate46");
    addField(fld_20_a, "fld_20_a");
    addField(fld_prov_foreigncredit, "fld_prov_foreigncredit");
    addField(fld_prov_splittax_afterforeigncredit, "fld_prov_splittax_afterforeigncredit");
    addField(fld_linefrom_provtax, "fld_linefrom_provtax");
    addField(fld_prov_splitax, "fld_prov_splitax");
}

TaxData_T1206New::~TaxData_T1206New() = default;

TaxData_T1206New::ProvincialRates TaxData_T1206New::provincialRates(int jurisdiction)
{
    if (jurisdiction < 0 || jurisdiction >= int(std::size(kProvincialRates)))
        return {0.0, 0.0, 0.0, 0.0};
    return kProvincialRates[jurisdiction];
}

int TaxData_T1206New::CalculateTOSI()
{
    if (fld_6834.value > fld_6835.value)
        fld_6834 = fld_6835.value;
    fld_6836 = fld_6835.value + fld_other_split_income.value;
    fld_TOSIAdjInc = fld_6836.value + fld_NetInc.value;
    fld_TotalSplitIncome = fld_6836.value;
    fld_taxonsplitincome = fld_6836.value * kFederalTopRate;
    fld_TOSITaxInc = fld_taxonsplitincome.value / kFederalLowestRate;
    fld_AfterF41500 = fld_taxonsplitincome.value + fld_F41500.value;
    CalculateProvincialLine15();
    fld_Line11 = fld_F316Sch1.value + fld_F318Sch1.value;
    fld_DisaCredit = fld_Line11.value * kFederalLowestRate;
    fld_AfterDisaCredit = fld_AfterF41500.value - fld_DisaCredit.value;
    floorAtZero(fld_AfterDisaCredit);
    fld_6835_1 = fld_6835.value;
    fld_6834_1 = fld_6834.value;
    fld_noneligible_credit = fld_6834.value * kFederalOtherDividendCredit;
    fld_eligible_dividend = fld_6835.value - fld_6834.value;
    floorAtZero(fld_eligible_dividend);
    fld_eligible_credit = fld_eligible_dividend.value * kFederalEligibleDividendCredit;
    fld_total_credit = fld_noneligible_credit.value + fld_eligible_credit.value;
    fld_tax_aftercredit = fld_AfterDisaCredit.value - fld_total_credit.value;
    floorAtZero(fld_tax_aftercredit);
    return 0;
}

int TaxData_T1206New::CalculateProvincialLine15()
{
    const ProvincialRates rates = provincialRates(getMainTaxProvince());
    fld_6836_1 = fld_6836.value;
    fld_prov_taxrate = rates.top;
    fld_prov_splittax_b4_credit = fld_6836.value * fld_prov_taxrate.value;
    fld_Temp32 = fld_prov_splittax_b4_credit.value;
    fld_Temp32Rate = rates.lowest;
    fld_ProvTOSITaxInc = div(fld_prov_splittax_b4_credit.value, fld_Temp32Rate.value, 0.0);
    return 0;
}

int TaxData_T1206New::CalculateFederal()
{
    // The foreign part of the split income cannot exceed the foreign income.
    if (fld_6837.value > fld_6838.value)
        fld_6838 = fld_6837.value;
    fld_ws_7a = div(fld_6837.value, fld_6838.value, 0.0);
    fld_foreign_credit = fld_ws_7a.value * fld_F405Sch1.value;
    fld_tax_afterforeigncredit = fld_tax_aftercredit.value - fld_foreign_credit.value;
    floorAtZero(fld_tax_afterforeigncredit);
    fld_after_F416_S1 = fld_F406_S1.value - fld_F416_S1.value;
    floorAtZero(fld_after_F416_S1);
    fld_after_F415Sch1 = fld_after_F416_S1.value + fld_F415Sch1.value;
    fld_fed_split_tax = std::max(fld_tax_afterforeigncredit.value, fld_after_F415Sch1.value);
    return 0;
}

int TaxData_T1206New::CalculateProvincial()
{
    const ProvincialRates rates = provincialRates(getMainTaxProvince());
    fld_ProvDTCTotal = fld_F5844.value + fld_F5848.value;
    fld_ProvDTCRate = rates.lowest;
    fld_ProvDisaCredit = fld_ProvDTCTotal.value * fld_ProvDTCRate.value;
    fld_ProvAfterDisaCredit = fld_prov_splittax_b4_credit.value - fld_ProvDisaCredit.value;
    floorAtZero(fld_ProvAfterDisaCredit);
    fld_eligible_dividend_1 = fld_eligible_dividend.value;
    fld_eligible_prov_credit_rate = rates.eligibleCredit;
    fld_eligible_prov_credit = fld_eligible_dividend_1.value * fld_eligible_prov_credit_rate.value;
    fld_noneligible_dividend_1 = fld_6834.value;
    fld_noneligible_prov_credit_rate = rates.otherCredit;
    fld_noneligible_prov_credit = fld_noneligible_dividend_1.value * fld_noneligible_prov_credit_rate.value;
    fld_total_prov_credit = fld_eligible_prov_credit.value + fld_noneligible_prov_credit.value;
    fld_prov_splitax_aftercredit = fld_ProvAfterDisaCredit.value - fld_total_prov_credit.value;
    floorAtZero(fld_prov_splitax_aftercredit);
    // Lines a and b: an override can only lower them.
    if (!(fld_6837_1_overwrite.isChecked() && fld_6837_1.value <= fld_6837.value))
        fld_6837_1 = fld_6837.value;
    if (!(fld_6838_1_overwrite.isChecked() && fld_6838_1.value <= fld_6838.value))
        fld_6838_1 = fld_6838.value;
    fld_ws_rate46 = div(fld_6837_1.value, fld_6838_1.value, 0.0);
    fld_prov_foreigncredit = fld_ws_rate46.value * fld_20_a.value;
    fld_prov_splittax_afterforeigncredit = fld_prov_splitax_aftercredit.value - fld_prov_foreigncredit.value;
    floorAtZero(fld_prov_splittax_afterforeigncredit);
    fld_prov_splitax = std::max(fld_prov_splittax_afterforeigncredit.value, fld_linefrom_provtax.value);
    return 0;
}

void TaxData_T1206New::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    NETFILE_DOLLAR_FIELD_Func(68330, fld_6835, param);
    NETFILE_DOLLAR_FIELD_Func(68340, fld_6834, param);
    NETFILE_DOLLAR_FIELD_Func(68360, fld_6836, param);
    NETFILE_DOLLAR_FIELD_Func(68370, fld_6837, param);
    NETFILE_DOLLAR_FIELD_Func(68380, fld_6838, param);
}

int TaxData_T1206New::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_T1206New_tab1(1, this, parent));
    pages.push_back(new TaxForm_T1206New_tab2(2, this, parent));
    pages.push_back(new TaxForm_T1206New_tab3(3, this, parent));
    return 1;
}
