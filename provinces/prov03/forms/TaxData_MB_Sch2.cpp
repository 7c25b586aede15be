#include "TaxData_MB_Sch2.h"
#include "AmountRules.h"
#include "ProvincialTaxHelpers.h"
#include "TaxForm_MB_Sch2_tab1.h"

TaxData_MB_Sch2::TaxData_MB_Sch2()
    : CTaxData_Form(FORM_MB_Sch2)
    , fld_bclaimageamount_notused(0, 0)
    , fld_overwrite_5902(0, 0)
    , fld_1(true, 0.0, 59020, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_2(true, 0.0, 59050, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_3(true, 0.0, 59070, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_4(true, 0.0, 59090, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_5(false, 0.0, 5, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_SpF26000(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_6(0.0, 6)
    , fld_SpF58040(0.0, 0)
    , fld_SpLine24(0.0, 0)
    , fld_SpF58560(0.0, 0)
    , fld_b4F59120(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_59120(false, 0.0, 59120, true, FIELD_ATTR_NONE, 1, 65536)
    , fld_result(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
{
    addField(fld_bclaimageamount_notused, "fld_bclaimageamount_notused");
    addField(fld_overwrite_5902, "fld_overwrite_5902");
    addField(fld_1, "fld_1");
    addField(fld_2, "fld_2");
    addField(fld_3, "fld_3");
    addField(fld_4, "fld_4");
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

TaxData_MB_Sch2::~TaxData_MB_Sch2() = default;


int TaxData_MB_Sch2::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_MB_Sch2_tab1(1, this, parent));
    return 1;
}

int TaxData_MB_Sch2::Calculate01()
{
    if (!m_bCanClaimSch2) {
        for (CFloatField* f : {&fld_1, &fld_2, &fld_3, &fld_4, &fld_5, &fld_6, &fld_b4F59120, &fld_result})
            f->value = 0.0;
        return 0;
    }
    provtax::spouseAmountsLines(fld_1, fld_2, fld_3, fld_4, fld_5, isCoupledReturn(), fld_overwrite_5902.isChecked(),
                                m_spouseAgeAmount, m_bSpouseAge18 ? 6180.0 : 9785.0);
    provtax::spouseTransferLines(fld_5, fld_6, fld_SpF58040, fld_SpLine24, fld_SpF58560, fld_b4F59120, fld_59120,
                                 fld_result);
    return 0;
}

int TaxData_MB_Sch2::Warning(std::list<CString>& messages)
{
    return provtax::warnZeroSpouseAdjustedIncome(messages, fld_59120, PROV_MB);
}

void TaxData_MB_Sch2::WriteNetfile(unsigned char, NetfileGenObjParamStru&) {}
