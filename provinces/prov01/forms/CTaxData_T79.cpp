#include "CTaxData_T79.h"
#include "AmountRules.h"
#include "ProvincialTaxHelpers.h"

CTaxData_T79::CTaxData_T79() : CTaxData_Form(FORM_T79)
{
    addField(fld_1, "fld_1");
    addField(fld_2, "fld_2");
    addField(fld_3, "fld_3");
    addField(fld_4, "fld_4");
    addField(fld_5, "fld_5");
    addField(fld_6, "fld_6");
    addField(fld_7, "fld_7");
    addField(fld_8, "fld_8");
    addField(fld_9, "fld_9");
    addField(fld_10, "fld_10");
    addField(fld_11, "fld_11");
    addField(fld_12, "fld_12");
    addField(fld_13, "fld_13");
    addField(fld_5312, "fld_5312");
    addField(fld_15, "fld_15");
    addField(fld_16, "fld_16");
    addField(fld_17, "fld_17");
    addField(fld_6006, "fld_6006");
    addField(fld_19, "fld_19");
    addField(fld_20, "fld_20");
    addField(fld_21, "fld_21");
    addField(fld_22, "fld_22");
    addField(fld_23, "fld_23");
}

CTaxData_T79::~CTaxData_T79() = default;

int CTaxData_T79::Calculate()
{
    fld_7 = fld_2 + fld_3 + fld_4 + fld_5 + fld_6;
    fld_9 = fld_7 - fld_8;
    amountrules::floorAtZero(fld_9);
    fld_11 = fld_9 - fld_10;
    amountrules::floorAtZero(fld_11);
    if (fld_12 < 0.0) {
        fld_12.value = 0.0;
        fld_13.value = 0.0;
    } else if (fld_12 > 100.0) {
        fld_12.value = 100.0;
        fld_13.value = fld_11;
    } else {
        fld_13 = fld_11 * fld_12 / 100.0;
    }
    fld_5312 = fld_1 + fld_13;
    fld_15.value = kRate;
    fld_16 = fld_5312 * kRate;
    fld_6006.value = fld_16 > fld_17 ? fld_17.value : fld_16.value;
    fld_19.value = fld_5312;
    fld_20.value = fld_6006;
    fld_21.value = kRate;
    fld_22 = fld_20 / kRate;
    fld_23 = fld_19 - fld_22;
    return 0;
}

bool CTaxData_T79::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE) { return amountrules::isPresent(fld_23); }

void CTaxData_T79::ChangeToNewYearData(bool keep) { provtax::rollCarriedAmountIntoLine1(*this, keep, fld_23, fld_1); }

void CTaxData_T79::WriteNetfile(unsigned char, NetfileGenObjParamStru&) {}
