#include "TaxData_YT_Sch2.h"
#include "ProvincialTaxHelpers.h"
#include "TaxForm_YT_Sch2_tab1.h"
#include <algorithm>

TaxData_YT_Sch2::TaxData_YT_Sch2() : CTaxData_Form(FORM_YT_Sch2)
{
    addField(fld_overwrite_5902, "fld_overwrite_5902");
    addField(fld_5902, "fld_5902");
    addField(fld_5904, "fld_5904");
    addField(fld_5905, "fld_5905");
    addField(fld_5907, "fld_5907");
    addField(fld_5909, "fld_5909");
    addField(fld_SubTotal, "fld_SubTotal");
    addField(fld_SpF26000, "fld_SpF26000");
    addField(fld_SpTaxInc, "fld_SpTaxInc");
    addField(fld_SpF58040, "fld_SpF58040");
    addField(fld_SpLine24, "fld_SpLine24");
    addField(fld_SpF58560, "fld_SpF58560");
    addField(fld_b4F59120, "fld_b4F59120");
    addField(fld_59120, "fld_59120");
    addField(fld_result, "fld_result");
}

TaxData_YT_Sch2::~TaxData_YT_Sch2() = default;

int TaxData_YT_Sch2::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_YT_Sch2_tab1(1, this, parent));
    return 1;
}

int TaxData_YT_Sch2::Calculate01()
{
    if (!canClaim) {
        for (CFloatField* f : {&fld_5902, &fld_5904, &fld_5905, &fld_5907, &fld_5909, &fld_SubTotal, &fld_SpTaxInc,
                               &fld_b4F59120, &fld_result})
            f->value = 0.0;
        return 0;
    }
    provtax::spouseAgeAmountLine(fld_5902, isCoupledReturn(), fld_overwrite_5902.isChecked(), spouseAgeAmount);
    const std::pair<CFloatField*, double> capped[] = {
        {&fld_5905, 2000.0}, {&fld_5907, isSpouseAgeNotUnder18 ? 10138.0 : 16052.0}, {&fld_5909, 5000.0}};
    for (const auto& [line, cap] : capped)
        line->value = std::clamp(line->value, 0.0, cap);
    fld_SubTotal = fld_5902 + fld_5904 + fld_5905 + fld_5907 + fld_5909;
    provtax::spouseTransferLines(fld_SubTotal, fld_SpTaxInc, fld_SpF58040, fld_SpLine24, fld_SpF58560, fld_b4F59120,
                                 fld_59120, fld_result);
    return 0;
}

int TaxData_YT_Sch2::Warning(std::list<CString>& messages)
{
    return provtax::warnZeroSpouseAdjustedIncome(messages, fld_59120, PROV_YT);
}

void TaxData_YT_Sch2::WriteNetfile(unsigned char, NetfileGenObjParamStru&) {}
