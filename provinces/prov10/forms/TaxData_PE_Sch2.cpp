#include "TaxData_PE_Sch2.h"
#include "AmountRules.h"
#include "ProvincialTaxHelpers.h"
#include "TaxForm_PE_Sch2_tab1.h"

using amountrules::capAt;
using amountrules::floorAtZero;

TaxData_PE_Sch2::TaxData_PE_Sch2() : CTaxData_Form(FORM_PE_Sch2)
{
    addField(fld_bSpouseNotResidentInPEI, "fld_bSpouseNotResidentInPEI");
    addField(fld_overwrite_5902, "fld_overwrite_5902");
    addField(fld_1, "fld_1");
    addField(fld_2, "fld_2");
    addField(fld_5907, "fld_5907");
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

TaxData_PE_Sch2::~TaxData_PE_Sch2() = default;

int TaxData_PE_Sch2::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_PE_Sch2_tab1(1, this, parent));
    return 1;
}

int TaxData_PE_Sch2::Calculate01()
{
    if (!canClaim) {
        for (CFloatField* f : {&fld_1, &fld_2, &fld_5907, &fld_4, &fld_5, &fld_6, &fld_b4F59120, &fld_result})
            f->value = 0.0;
        return 0;
    }
    // A spouse who did not live on the Island brings the federal amounts as they stand.
    const bool spouseElsewhere = fld_bSpouseNotResidentInPEI.isChecked();
    if (spouseElsewhere)
        fld_1.value = m_fedLine35200;
    else
        provtax::spouseAgeAmountLine(fld_1, isCoupledReturn(), fld_overwrite_5902.isChecked(), spouseAgeAmount);
    floorAtZero(fld_1);
    floorAtZero(fld_2);
    if (spouseElsewhere) {
        fld_2.value = m_fedLine35500;
        floorAtZero(fld_2);
        fld_5907.value = m_fedLine35700;
        floorAtZero(fld_5907);
    } else {
        if (amountrules::isPresent(m_fedLine35500))
            fld_2.value = m_fedLine35500;
        capAt(fld_2, 1000.0);
        floorAtZero(fld_2);
        capAt(fld_5907, isSpouseAgeNotUnder18 ? 6890.0 : 10909.0);
        floorAtZero(fld_5907);
    }
    floorAtZero(fld_4);
    capAt(fld_4, 5000.0);
    fld_5 = fld_1 + fld_2 + fld_5907 + fld_4;
    provtax::spouseTransferLines(fld_5, fld_6, fld_SpF58040, fld_SpLine24, fld_SpF58560, fld_b4F59120, fld_59120,
                                 fld_result);
    return 0;
}

int TaxData_PE_Sch2::Warning(std::list<CString>& messages)
{
    return provtax::warnZeroSpouseAdjustedIncome(messages, fld_59120, PROV_PE);
}

void TaxData_PE_Sch2::WriteNetfile(unsigned char, NetfileGenObjParamStru&) {}
