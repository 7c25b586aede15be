#include "TaxData_ON_Sch2.h"
#include "FormkitTypes.h"
#include "ProvincialTaxHelpers.h"
#include "TaxForm_ON_Sch2_tab1.h"

namespace {
void limitTo(CFloatField& f, double low, double high)
{
    if (f.value < low)
        f.value = low;
    else if (f.value > high)
        f.value = high;
}
} // namespace

TaxData_ON_Sch2::TaxData_ON_Sch2()
    : CTaxData_Form(FORM_ON_Sch2)
    , fld_overwrite_5902(0, 0)
    , fld_1(true, 0.0, 59020, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_2(true, 0.0, 59050, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_3(true, 0.0, 59070, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_5(false, 0.0, 5, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_SpF26000(0.0, 0)
    , fld_6(false, 0.0, 6, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_SpF58040(0.0, 0)
    , fld_SpLine24(0.0, 0)
    , fld_SpF58560(0.0, 0)
    , fld_b4F59120(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_59120(false, 0.0, 59120, true, FIELD_ATTR_NONE, 1, 65536)
    , fld_result(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
{
    addField(fld_overwrite_5902, "fld_overwrite_5902");
    addField(fld_1, "fld_1");
    addField(fld_2, "fld_2");
    addField(fld_3, "fld_3");
    addField(fld_5, "fld_5");
    addField(fld_SpF26000, "fld_SpF26000");
    addField(fld_6, "fld_6");
    addField(fld_SpF58040, "fld_SpF58040");
    addField(fld_SpLine24, "fld_SpLine24");
    addField(fld_SpF58560, "fld_SpF58560");
    addField(fld_b4F59120, "fld_b4F59120");
    addField(fld_59120, "fld_59120");
    addField(fld_result, "fld_result");
}

TaxData_ON_Sch2::~TaxData_ON_Sch2() = default;

int TaxData_ON_Sch2::Calculate01()
{
    if (!m_bCanClaim) {
        for (CFloatField* f : {&fld_1, &fld_2, &fld_3, &fld_5, &fld_6, &fld_b4F59120, &fld_result})
            f->value = 0.0;
        return 0;
    }

    // In a coupled return the spouse's own manager supplies the age amount.
    provtax::spouseAgeAmountLine(fld_1, isCoupledReturn(), fld_overwrite_5902.isChecked(), m_dSpouseAgeAmount);
    limitTo(fld_2, 0.0, kPensionMaximum);
    limitTo(fld_3, 0.0, m_bSpouse18OrOver ? kDisabilityMaximum : kDisabilityMaximumUnder18);
    fld_5 = fld_1 + fld_2 + fld_3;
    provtax::spouseTransferLines(fld_5, fld_6, fld_SpF58040, fld_SpLine24, fld_SpF58560, fld_b4F59120, fld_59120,
                                 fld_result);
    return 0;
}

int TaxData_ON_Sch2::Warning(std::list<CString>& messages)
{
    return provtax::warnZeroSpouseAdjustedIncome(messages, fld_59120, PROV_ON);
}

int TaxData_ON_Sch2::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_ON_Sch2_tab1(1, this, parent));
    return 1;
}
