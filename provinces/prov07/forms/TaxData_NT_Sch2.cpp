#include "TaxData_NT_Sch2.h"
#include "ProvincialTaxHelpers.h"
#include "TaxData_NT_Tax.h"
#include "TaxForm_NT_Sch2_tab1.h"

TaxData_NT_Sch2::TaxData_NT_Sch2() : CTaxData_Form(FORM_NT_Sch2)
{
    addField(fld_overwrite_5902, "fld_overwrite_5902");
    addField(fld_1, "fld_1");
    addField(fld_2, "fld_2");
    addField(fld_3, "fld_3");
    addField(fld_4, "fld_4");
    addField(fld_5, "fld_5");
    addField(fld_SpF26000, "fld_SpF26000");
    addField(fld_SpTaxInc, "fld_SpTaxInc");
    addField(fld_SpF58040, "fld_SpF58040");
    addField(fld_SpLine23, "fld_SpLine23");
    addField(fld_SpF58560, "fld_SpF58560");
    addField(fld_b4F59120, "fld_b4F59120");
    addField(fld_59120, "fld_59120");
    addField(fld_result, "fld_result");
}

TaxData_NT_Sch2::~TaxData_NT_Sch2() = default;

int TaxData_NT_Sch2::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_NT_Sch2_tab1(1, this, parent));
    return 1;
}

int TaxData_NT_Sch2::Calculate01()
{
    if (!canClaim) {
        for (CFloatField* f : {&fld_1, &fld_2, &fld_3, &fld_4, &fld_5, &fld_SpTaxInc, &fld_SpF58040, &fld_result})
            f->value = 0.0;
        return 0;
    }
    provtax::spouseAmountsLines(fld_1, fld_2, fld_3, fld_4, fld_5, isCoupledReturn(), fld_overwrite_5902.isChecked(),
                                spouseAgeAmount,
                                isSpouseAgeNotUnder18 ? TaxData_NT_Tax::kDisabilityAmount
                                                       : TaxData_NT_Tax::kDisabilityCapMinor);
    provtax::spouseTransferLines(fld_5, fld_SpTaxInc, fld_SpF58040, fld_SpLine23, fld_SpF58560, fld_b4F59120,
                                 fld_59120, fld_result);
    return 0;
}

int TaxData_NT_Sch2::Warning(std::list<CString>& messages)
{
    return provtax::warnZeroSpouseAdjustedIncome(messages, fld_59120, PROV_NT);
}

void TaxData_NT_Sch2::WriteNetfile(unsigned char, NetfileGenObjParamStru&) {}
