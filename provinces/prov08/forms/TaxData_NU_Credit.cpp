#include "TaxData_NU_Credit.h"
#include "AmountRules.h"
#include "NetfileWriters.h"
#include "TaxForm_NU_Credit_tab1.h"
#include <algorithm>

using amountrules::capAt;
using amountrules::floorAtZero;

TaxData_NU_Credit::TaxData_NU_Credit() : CTaxData_Form(FORM_NU_Credit)
{
    addField(fld_Line236T1, "fld_Line236T1");
    addField(fld_Line250And244T1, "fld_Line250And244T1");
    addField(fld_temp_3, "fld_temp_3");
    addField(fld_6054, "fld_6054");
    addField(fld_adj_netinc, "fld_adj_netinc");
    addField(fld_fromline5_1, "fld_fromline5_1");
    addField(fld_basic_rate, "fld_basic_rate");
    addField(fld_basic_credit, "fld_basic_credit");
    addField(fld_ApplyF6394, "fld_ApplyF6394");
    addField(fld_fromline5_2, "fld_fromline5_2");
    addField(fld_supple_baseamt, "fld_supple_baseamt");
    addField(fld_supple_baseamt_after, "fld_supple_baseamt_after");
    addField(fld_supple_rate, "fld_supple_rate");
    addField(fld_supple_credit, "fld_supple_credit");
    addField(fld_63990, "fld_63990");
    addField(fld_63991, "fld_63991");
    addField(fld_temp_8, "fld_temp_8");
    addField(fld_NU_Tax, "fld_NU_Tax");
    addField(fld_6390_1, "fld_6390_1");
    addField(fld_temp_11, "fld_temp_11");
    addField(fld_polcredit, "fld_polcredit");
    addField(fld_NU_credit, "fld_NU_credit");
    addField(fld_Pol1, "fld_Pol1");
    addField(fld_Pol2, "fld_Pol2");
    addField(fld_Pol3, "fld_Pol3");
    addField(fld_Pol4, "fld_Pol4");
}

TaxData_NU_Credit::~TaxData_NU_Credit() = default;

int TaxData_NU_Credit::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_NU_Credit_tab1(1, this, parent));
    return 1;
}

int TaxData_NU_Credit::Validate(unsigned char, std::list<CString>&) { return 0; }

int TaxData_NU_Credit::CalculateCredits()
{
    fld_temp_3 = fld_Line236T1 - fld_Line250And244T1;
    floorAtZero(fld_temp_3);
    if (isBankrupt)
        fld_6054.value = 0.0;
    double adjusted = 0.0;
    if (isResident()) {
        adjusted = fld_temp_3 - fld_6054;
    } else {
        fld_temp_3.value = 0.0;
        fld_6054.value = 0.0;
    }
    fld_adj_netinc = std::max(0.0, adjusted);
    CalculateCostOfLivingCredit();
    if (!isResident()) {
        fld_basic_credit.value = 0.0;
        fld_supple_credit.value = 0.0;
        fld_63990.value = 0.0;
    }
    CalculatePoliticalAmount();
    fld_6390_1.value = fld_63990;
    fld_temp_11 = fld_NU_Tax - fld_6390_1;
    floorAtZero(fld_temp_11);
    fld_polcredit = std::min(fld_temp_8.value, fld_temp_11.value);
    fld_NU_credit = fld_polcredit + fld_63990;
    return 0;
}

int TaxData_NU_Credit::CalculateCostOfLivingCredit()
{
    fld_fromline5_1.value = fld_adj_netinc;
    fld_basic_rate.value = 0.02;
    fld_basic_credit = std::min(fld_adj_netinc * 0.02, 1500.0);
    fld_fromline5_2.value = fld_adj_netinc;
    fld_supple_baseamt.value = 60000.0;
    fld_supple_baseamt_after = std::max(0.0, fld_adj_netinc - 60000.0);
    fld_supple_rate.value = 0.02;
    fld_supple_credit = fld_ApplyF6394.isChecked() ? std::min(fld_supple_baseamt_after * 0.02, 255.12) : 0.0;
    if (isBankrupt)
        fld_supple_credit.value = 0.0;
    fld_63990 = fld_supple_credit + fld_basic_credit;
    if (isBankrupt)
        fld_63990.value = 0.0;
    return 0;
}

int TaxData_NU_Credit::CalculatePoliticalAmount()
{
    // All of the first 100, half of the next 800; at most 500.
    double amount = 0.0;
    fld_Pol1.value = 0.0;
    fld_Pol2.value = 0.0;
    fld_Pol3.value = 0.0;
    const double c = fld_63991;
    if (c < 0.0) {
        fld_63991.value = 0.0;
    } else if (c > 900.0) {
        amount = 500.0;
    } else if (c > 100.0) {
        fld_Pol1.value = c;
        fld_Pol2.value = c - 100.0;
        fld_Pol3 = fld_Pol2 * 0.5;
        amount = 100.0 + fld_Pol3;
    } else {
        amount = c;
    }
    fld_temp_8.value = amount;
    fld_Pol4.value = amount;
    return 0;
}

void TaxData_NU_Credit::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    NETFILE_DOLLAR_FIELD_Func(62450, fld_6054, param);
    NETFILE_DOLLARCENT_VALUE_Func(63940, fld_supple_credit, param);
    NETFILE_DOLLARCENT_VALUE_Func(63990, fld_63990, param);
    NETFILE_DOLLAR_FIELD_Func(63991, fld_63991, param);
}
