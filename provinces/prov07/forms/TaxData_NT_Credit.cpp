#include "TaxData_NT_Credit.h"
#include "AmountRules.h"
#include "NetfileWriters.h"
#include "TaxForm_NT_Credit_tab1.h"
#include <algorithm>

using amountrules::capAt;
using amountrules::floorAtZero;

TaxData_NT_Credit::TaxData_NT_Credit() : CTaxData_Form(FORM_NT_Credit)
{
    addField(fld_fromline236, "fld_fromline236");
    addField(fld_fromline250, "fld_fromline250");
    addField(fld_temp_3, "fld_temp_3");
    addField(fld_6054, "fld_6054");
    addField(fld_adjust_netinc, "fld_adjust_netinc");
    addField(fld_AdjInc, "fld_AdjInc");
    addField(fld_IncThld6250, "fld_IncThld6250");
    addField(fld_MgnInc, "fld_MgnInc");
    addField(fld_Rate6250, "fld_Rate6250");
    addField(fld_MgnAmount, "fld_MgnAmount");
    addField(fld_Base6250, "fld_Base6250");
    addField(fld_Amt6250, "fld_Amt6250");
    addField(fld_62460, "fld_62460");
    addField(fld_bClaimCostLivingSupplement, "fld_bClaimCostLivingSupplement");
    addField(fld_basic_supplement, "fld_basic_supplement");
    addField(fld_6247, "fld_6247");
    addField(fld_6247_after, "fld_6247_after");
    addField(fld_temp_10, "fld_temp_10");
    addField(fld_6248, "fld_6248");
    addField(fld_temp_12, "fld_temp_12");
    addField(fld_62490, "fld_62490");
    addField(fld_62510, "fld_62510");
}

TaxData_NT_Credit::~TaxData_NT_Credit() = default;

int TaxData_NT_Credit::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_NT_Credit_tab1(1, this, parent));
    return 1;
}

int TaxData_NT_Credit::Validate(unsigned char, std::list<CString>&) { return 0; }

int TaxData_NT_Credit::CalculateCostOfLivingCredits()
{
    fld_temp_3 = fld_fromline236 - fld_fromline250;
    floorAtZero(fld_temp_3);
    capAt(fld_6054, m_line25600Limit);
    fld_adjust_netinc = fld_temp_3 - fld_6054;
    floorAtZero(fld_adjust_netinc);

    // The credit by bands of adjusted net income: threshold, rate and the credit at the threshold.
    const double income = fld_adjust_netinc;
    double threshold = 0.0, rate = 0.026, base = 0.0;
    if (income > 48000.0) {
        threshold = 48000.0;
        rate = 0.01;
        base = 762.0;
    } else if (income > 12000.0) {
        threshold = 12000.0;
        rate = 0.0125;
        base = 312.0;
    }
    fld_62460 = std::min(base + (income - threshold) * rate, kCreditMaximum);
    if (income <= 66000.0) {
        fld_AdjInc.value = income;
        fld_IncThld6250.value = threshold;
        fld_MgnInc.value = income - threshold;
        fld_Rate6250.value = rate;
        fld_MgnAmount = fld_MgnInc * rate;
        fld_Base6250.value = base;
        fld_Amt6250.value = fld_62460;
    } else {
        for (CFloatField* f : {&fld_AdjInc, &fld_IncThld6250, &fld_MgnInc, &fld_Rate6250, &fld_MgnAmount, &fld_Base6250,
                               &fld_Amt6250})
            f->value = 0.0;
    }
    if (isBankrupt)
        fld_62460.value = 0.0;

    const bool claims = fld_bClaimCostLivingSupplement.isChecked();
    fld_basic_supplement.value = claims ? kSupplement : 0.0;
    fld_6247.value = claims && hasSpouse && !isBankrupt ? kSupplement : 0.0;
    fld_6247_after = fld_basic_supplement + fld_6247;
    fld_temp_10.value = fld_62460;
    if (hasSpouse && claims && !isBankrupt)
        capAt(fld_6248, kCreditMaximum);
    else
        fld_6248.value = 0.0;
    fld_temp_12 = fld_62460 + fld_6248;
    if (claims && !isBankrupt) {
        fld_62490 = fld_6247_after - fld_temp_12;
        floorAtZero(fld_62490);
    } else {
        fld_62490.value = 0.0;
    }
    fld_62510 = isBankrupt ? 0.0 : std::min(fld_62490 + fld_62460, kCreditMaximum);

    if (!isResident()) {
        for (CFloatField* f : {&fld_6054, &fld_62460, &fld_6247, &fld_6248, &fld_62490, &fld_62510, &fld_adjust_netinc,
                               &fld_6247_after, &fld_temp_12})
            f->value = 0.0;
    }
    return 0;
}

void TaxData_NT_Credit::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    if (!isResident())
        return;
    NETFILE_DOLLAR_FIELD_Func(62450, fld_6054, param);
    NETFILE_DOLLAR_FIELD_Func(62460, fld_62460, param);
    if (fld_bClaimCostLivingSupplement.isChecked()) {
        NETFILE_DOLLAR_FIELD_Func(62470, fld_6247, param);
        if (hasSpouse) {
            NETFILE_DOLLAR_FIELD_Func(62480, fld_6248, param);
            if (!param.records.count(62480))
                NETFILE_NUMERIC_VALUE_Func(8001, 1, param);
        }
    }
    NETFILE_DOLLAR_FIELD_Func(62490, fld_62490, param);
    NETFILE_DOLLAR_FIELD_Func(62510, fld_62510, param);
}
