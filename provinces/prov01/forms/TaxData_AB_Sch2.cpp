#include "TaxData_AB_Sch2.h"
#include "AmountRules.h"
#include "ProvincialTaxHelpers.h"
#include "TaxData_AB_Tax.h"
#include "TaxForm_AB_Sch2_tab1.h"

TaxData_AB_Sch2::TaxData_AB_Sch2() : CTaxData_Form(FORM_AB_Sch2)
{
    addField(fld_overwrite_5902, "fld_overwrite_5902");
    for (auto& f : std::initializer_list<std::pair<CFloatField*, const char*>>{
             {&fld_1, "fld_1"}, {&fld_2, "fld_2"}, {&fld_3, "fld_3"}, {&fld_5, "fld_5"},
             {&fld_SpF26000, "fld_SpF26000"}, {&fld_SpTaxInc, "fld_SpTaxInc"}, {&fld_SpF58040, "fld_SpF58040"},
             {&fld_SpLine24, "fld_SpLine24"}, {&fld_SpF58560, "fld_SpF58560"}, {&fld_b4F59120, "fld_b4F59120"},
             {&fld_59120, "fld_59120"}, {&fld_result, "fld_result"}})
        addField(*f.first, f.second);
}

TaxData_AB_Sch2::~TaxData_AB_Sch2() = default;

int TaxData_AB_Sch2::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_AB_Sch2_tab1(1, this, parent));
    return 1;
}

int TaxData_AB_Sch2::Calculate01()
{
    if (!canClaim) {
        for (CFloatField* f : {&fld_1, &fld_2, &fld_3, &fld_5, &fld_SpTaxInc, &fld_b4F59120, &fld_result})
            f->value = 0.0;
        return 0;
    }
    provtax::spouseAgeAmountLine(fld_1, isCoupledReturn(), fld_overwrite_5902.isChecked(), spouseAgeAmount);
    amountrules::floorAtZero(fld_2);
    amountrules::capAt(fld_2, TaxData_AB_Tax::kPensionMaximum);
    amountrules::floorAtZero(fld_3);
    amountrules::capAt(fld_3, isSpouseAgeNotUnder18 ? TaxData_AB_Tax::kDisabilityAmount : kDisabilityCapMinor);
    fld_5 = fld_1 + fld_2 + fld_3;
    provtax::spouseTransferLines(fld_5, fld_SpTaxInc, fld_SpF58040, fld_SpLine24, fld_SpF58560, fld_b4F59120,
                                 fld_59120, fld_result);
    return 0;
}

int TaxData_AB_Sch2::Warning(std::list<CString>& messages)
{
    return provtax::warnZeroSpouseAdjustedIncome(messages, fld_59120, PROV_AB);
}

void TaxData_AB_Sch2::WriteNetfile(unsigned char, NetfileGenObjParamStru&) {}
