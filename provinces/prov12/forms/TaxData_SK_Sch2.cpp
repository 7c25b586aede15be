#include "TaxData_SK_Sch2.h"
#include "AmountRules.h"
#include "NetfileWriters.h"
#include "ProvincialTaxHelpers.h"
#include "TaxData_SK_Tax.h"
#include "TaxForm_SK_Sch2_tab1.h"

using amountrules::capAt;
using amountrules::floorAtZero;

TaxData_SK_Sch2::TaxData_SK_Sch2() : CTaxData_Form(FORM_SK_Sch2)
{
    addField(fld_5901, "fld_5901");
    addField(fld_bclaimageamount_notused, "fld_bclaimageamount_notused");
    addField(fld_overwrite_5902, "fld_overwrite_5902");
    addField(fld_5902, "fld_5902");
    addField(fld_overwrite_5903, "fld_overwrite_5903");
    addField(fld_5903, "fld_5903");
    addField(fld_5905, "fld_5905");
    addField(fld_5907, "fld_5907");
    addField(fld_7, "fld_7");
    addField(fld_SpF26000, "fld_SpF26000");
    addField(fld_SpTaxInc, "fld_SpTaxInc");
    addField(fld_SpF58040, "fld_SpF58040");
    addField(fld_SpLine24, "fld_SpLine24");
    addField(fld_SpF58560, "fld_SpF58560");
    addField(fld_b4F59120, "fld_b4F59120");
    addField(fld_59120, "fld_59120");
    addField(fld_result, "fld_result");
}

TaxData_SK_Sch2::~TaxData_SK_Sch2() = default;

int TaxData_SK_Sch2::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_SK_Sch2_tab1(1, this, parent));
    return 1;
}

int TaxData_SK_Sch2::Calculate01()
{
    if (!canClaim) {
        for (CFloatField* f : {&fld_5901, &fld_5902, &fld_5903, &fld_5905, &fld_5907, &fld_7, &fld_SpTaxInc,
                               &fld_b4F59120, &fld_result})
            *f = 0.0;
        return 0;
    }
    const bool coupled = isCoupledReturn();
    provtax::spouseAgeAmountLine(fld_5902, coupled, fld_overwrite_5902.isChecked(), spouseAgeAmount);
    if (coupled) {
        if (!isSpouseAgeNotUnder65)
            fld_5903 = 0.0;
    } else if (!isSpouseAgeNotUnder65) {
        fld_5903 = 0.0;
    } else if (!fld_overwrite_5903.isChecked() || fld_5903 > TaxData_SK_Tax::kSeniorSupplement) {
        fld_5903 = TaxData_SK_Tax::kSeniorSupplement;
    }
    floorAtZero(fld_5905);
    capAt(fld_5905, TaxData_SK_Tax::kPensionMaximum);
    capAt(fld_5907, isSpouseAgeNotUnder18 ? kDisabilityCapAdult : kDisabilityCapMinor);
    floorAtZero(fld_5907);
    fld_7 = fld_5901 + fld_5902 + fld_5903 + fld_5905 + fld_5907;
    provtax::spouseTransferLines(fld_7, fld_SpTaxInc, fld_SpF58040, fld_SpLine24, fld_SpF58560, fld_b4F59120,
                                 fld_59120, fld_result);
    return 0;
}

int TaxData_SK_Sch2::Warning(std::list<CString>& messages)
{
    return provtax::warnZeroSpouseAdjustedIncome(messages, fld_59120, PROV_SK);
}

void TaxData_SK_Sch2::WriteNetfile(unsigned char, NetfileGenObjParamStru&) {}
