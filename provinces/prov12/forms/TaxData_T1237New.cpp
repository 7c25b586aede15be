#include "TaxData_T1237New.h"
#include "AmountRules.h"
#include "ProvincialTaxHelpers.h"
#include "STRUCT_TAX_STAIRS_JURISDICTION.h"
#include "TaxData_SK_Tax.h"
#include "TaxForm_T1237New_tab1.h"
#include <algorithm>

TaxData_T1237New::TaxData_T1237New() : CTaxData_Form(FORM_T1237New)
{
    for (auto& f : std::initializer_list<std::pair<CFloatField*, const char*>>{
             {&fld_t1_260, "fld_t1_260"},
             {&fld_FromSch3, "fld_FromSch3"},
             {&fld_L15T2017, "fld_L15T2017"},
             {&fld_B4Rate50, "fld_B4Rate50"},
             {&fld_6, "fld_6"},
             {&fld_t1_127, "fld_t1_127"},
             {&fld_t1_253, "fld_t1_253"},
             {&fld_13, "fld_13"},
             {&fld_14, "fld_14"},
             {&fld_t1_254, "fld_t1_254"},
             {&fld_eligible, "fld_eligible"},
             {&fld_taxinc_ex_capgain, "fld_taxinc_ex_capgain"},
             {&fld_18, "fld_18"},
             {&fld_baseamt, "fld_baseamt"},
             {&fld_20, "fld_20"},
             {&fld_rate, "fld_rate"},
             {&fld_22, "fld_22"},
             {&fld_threshold, "fld_threshold"},
             {&fld_tax_ex_capgain, "fld_tax_ex_capgain"},
             {&fld_25, "fld_25"},
             {&fld_26, "fld_26"},
             {&fld_28, "fld_28"},
             {&fld_adjustedtax, "fld_adjustedtax"},
             {&fld_30, "fld_30"},
             {&fld_31, "fld_31"},
             {&fld_taxcredit, "fld_taxcredit"}})
        addField(*f.first, f.second);
}

TaxData_T1237New::~TaxData_T1237New() = default;

int TaxData_T1237New::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_T1237New_tab1(1, this, parent));
    return 1;
}

const STRUCT_TAX_STAIRS_JURISDICTION& TaxData_T1237New::brackets()
{
    static const STRUCT_TAX_STAIRS_JURISDICTION stairs = [] {
        STRUCT_TAX_STAIRS_JURISDICTION s;
        TaxData_SK_Tax::loadTaxStairs(s);
        return s;
    }();
    return stairs;
}

int TaxData_T1237New::Calculate()
{
    using amountrules::floorAtZero;
    // Step 1: the eligible taxable capital gains and the taxable income without them.
    fld_B4Rate50 = fld_L15T2017 + fld_FromSch3;
    fld_6 = fld_B4Rate50 * kGainsRate;
    floorAtZero(fld_6);
    fld_13 = fld_t1_127 - fld_t1_253;
    fld_14.value = std::min(fld_6.value, fld_13.value);
    fld_eligible = fld_14 - fld_t1_254;
    floorAtZero(fld_eligible);
    fld_taxinc_ex_capgain = fld_t1_260 - fld_eligible;
    fld_18.value = fld_taxinc_ex_capgain;

    // Step 2: that income through the brackets, the eligible gains at the lowest rate.
    provtax::loadBracket(brackets(), fld_18, fld_baseamt, fld_rate, fld_threshold);
    fld_20 = fld_18 - fld_baseamt;
    fld_22 = fld_20 * fld_rate;
    fld_tax_ex_capgain = fld_22 + fld_threshold;
    fld_25.value = fld_tax_ex_capgain;
    fld_26.value = fld_eligible;
    fld_28 = fld_26 * kLowestRate;
    fld_adjustedtax = fld_25 + fld_28;
    fld_31.value = fld_adjustedtax;
    fld_taxcredit = fld_30 - fld_31;
    floorAtZero(fld_taxcredit);
    return 0;
}

int TaxData_T1237New::Validate(unsigned char, std::list<CString>&) { return 0; }
void TaxData_T1237New::WriteNetfile(unsigned char, NetfileGenObjParamStru&) {}
