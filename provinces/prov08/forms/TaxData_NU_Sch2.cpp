#include "TaxData_NU_Sch2.h"
#include "AmountRules.h"
#include "ProvincialTaxHelpers.h"
#include "TaxData_NU_Tax.h"
#include "TaxForm_NU_Sch2_tab1.h"
#include <algorithm>

TaxData_NU_Sch2::TaxData_NU_Sch2() : CTaxData_Form(FORM_NU_Sch2)
{
    addField(fld_5900, "fld_5900");
    addField(fld_bclaimageamount_notused, "fld_bclaimageamount_notused");
    addField(fld_overwrite_5902, "fld_overwrite_5902");
    addField(fld_1, "fld_1");
    addField(fld_2, "fld_2");
    addField(fld_3, "fld_3");
    addField(fld_4, "fld_4");
    addField(fld_5, "fld_5");
    addField(fld_SpF26000, "fld_SpF26000");
    addField(fld_SpTaxInc, "fld_SpTaxInc");
    addField(fld_SpF58040, "fld_SpF58040");
    addField(fld_SpLine24, "fld_SpLine24");
    addField(fld_SpF58560, "fld_SpF58560");
    addField(fld_b4F59120, "fld_b4F59120");
    addField(fld_59120, "fld_59120");
    addField(fld_result, "fld_result");
}

TaxData_NU_Sch2::~TaxData_NU_Sch2() = default;

int TaxData_NU_Sch2::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_NU_Sch2_tab1(1, this, parent));
    return 1;
}

int TaxData_NU_Sch2::Calculate01()
{
    if (!canClaim) {
        for (CFloatField* f : {&fld_5900, &fld_1, &fld_2, &fld_3, &fld_4, &fld_5, &fld_SpTaxInc, &fld_b4F59120,
                               &fld_result})
            f->value = 0.0;
        return 0;
    }
    provtax::spouseAgeAmountLine(fld_1, isCoupledReturn(), fld_overwrite_5902.isChecked(), spouseAgeAmount);
    const double disabilityCap =
        isSpouseAgeNotUnder18 ? TaxData_NU_Tax::kDisabilityAmount : TaxData_NU_Tax::kDisabilityCapMinor;
    const std::pair<CFloatField*, double> capped[] = {
        {&fld_2, TaxData_NU_Tax::kPensionMaximum}, {&fld_3, disabilityCap}, {&fld_4, 5000.0}};
    for (const auto& [line, cap] : capped)
        line->value = std::clamp(line->value, 0.0, cap);
    fld_5 = fld_5900 + fld_1 + fld_2 + fld_3 + fld_4;
    provtax::spouseTransferLines(fld_5, fld_SpTaxInc, fld_SpF58040, fld_SpLine24, fld_SpF58560, fld_b4F59120,
                                 fld_59120, fld_result);
    return 0;
}

int TaxData_NU_Sch2::Warning(std::list<CString>& messages)
{
    return provtax::warnZeroSpouseAdjustedIncome(messages, fld_59120, PROV_NU);
}

void TaxData_NU_Sch2::WriteNetfile(unsigned char, NetfileGenObjParamStru&) {}
