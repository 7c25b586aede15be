#include "ProvincialSpouseSchedule.h"
#include "ProvincialTaxHelpers.h"

ProvincialSpouseSchedule::ProvincialSpouseSchedule(ENUMTYPE_FORM formId, int province, double pensionCap,
                                                   double disabilityCap, double disabilityCapMinor,
                                                   bool keepsAgeClaimBox)
    : CTaxData_Form(formId)
    , m_province(province)
    , m_pensionCap(pensionCap)
    , m_disabilityCap(disabilityCap)
    , m_disabilityCapMinor(disabilityCapMinor)
{
    if (keepsAgeClaimBox)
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

ProvincialSpouseSchedule::~ProvincialSpouseSchedule() = default;

int ProvincialSpouseSchedule::Calculate01()
{
    if (!canClaim) {
        for (CFloatField* f : {&fld_1, &fld_2, &fld_3, &fld_4, &fld_5, &fld_SpTaxInc, &fld_b4F59120, &fld_result})
            f->value = 0.0;
        return 0;
    }
    provtax::spouseAmountsLines(fld_1, fld_2, fld_3, fld_4, fld_5, isCoupledReturn(), fld_overwrite_5902.isChecked(),
                                spouseAgeAmount, isSpouseAgeNotUnder18 ? m_disabilityCap : m_disabilityCapMinor,
                                m_pensionCap);
    provtax::spouseTransferLines(fld_5, fld_SpTaxInc, fld_SpF58040, fld_SpLine24, fld_SpF58560, fld_b4F59120,
                                 fld_59120, fld_result);
    return 0;
}

int ProvincialSpouseSchedule::Warning(std::list<CString>& messages)
{
    return provtax::warnZeroSpouseAdjustedIncome(messages, fld_59120, m_province);
}

void ProvincialSpouseSchedule::WriteNetfile(unsigned char, NetfileGenObjParamStru&) {}
