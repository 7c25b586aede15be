#include "TaxData_NB_Sch11.h"
#include "AmountRules.h"
#include "TaxForm_NB_Sch11_tab1.h"
#include <algorithm>

using amountrules::capAt;
using amountrules::floorAtZero;

TaxData_NB_Sch11::TaxData_NB_Sch11() : CTaxData_Form(FORM_NB_Sch11)
{
    addField(fld_1, "fld_1");
    addField(fld_59140, "fld_59140");
    addField(fld_TotalTuition, "fld_TotalTuition");
    addField(fld_Line8ProvTax, "fld_Line8ProvTax");
    addField(fld_AdjTaxInc, "fld_AdjTaxInc");
    addField(fld_MiscCredit, "fld_MiscCredit");
    addField(fld_AfterMiscCredit, "fld_AfterMiscCredit");
    addField(fld_UnusedAmtForYear, "fld_UnusedAmtForYear");
    addField(fld_CreditUnapplied, "fld_CreditUnapplied");
    addField(fld_AmtForYear, "fld_AmtForYear");
    addField(fld_58560, "fld_58560");
    addField(fld_TotalTuition_1, "fld_TotalTuition_1");
    addField(fld_58560_1, "fld_58560_1");
    addField(fld_TuitionUnused, "fld_TuitionUnused");
    addField(fld_59140UnderMax, "fld_59140UnderMax");
    addField(fld_AmtForYear_1, "fld_AmtForYear_1");
    addField(fld_MaxTransfer, "fld_MaxTransfer");
    addField(fld_59200, "fld_59200");
    addField(fld_CarryOver, "fld_CarryOver");
    addFieldOldName("fld_CarryOver", "fld_21");
}

TaxData_NB_Sch11::~TaxData_NB_Sch11() = default;

int TaxData_NB_Sch11::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_NB_Sch11_tab1(1, this, parent));
    return 1;
}

int TaxData_NB_Sch11::Calculate01()
{
    floorAtZero(fld_1);
    fld_TotalTuition = fld_1 + fld_59140;
    fld_AfterMiscCredit = fld_AdjTaxInc - fld_MiscCredit;
    floorAtZero(fld_AfterMiscCredit);
    fld_UnusedAmtForYear.value = std::min(fld_1.value, fld_AfterMiscCredit.value);
    fld_CreditUnapplied = fld_AfterMiscCredit - fld_UnusedAmtForYear;
    fld_AmtForYear.value = std::min(fld_59140.value, fld_CreditUnapplied.value);
    fld_58560 = fld_AmtForYear + fld_UnusedAmtForYear;
    fld_TotalTuition_1.value = fld_TotalTuition;
    fld_58560_1.value = fld_58560;
    fld_TuitionUnused = fld_TotalTuition_1 - fld_58560_1;
    fld_59140UnderMax.value = std::min(fld_59140.value, kTransferMaximum);
    fld_AmtForYear_1.value = fld_AmtForYear;
    fld_MaxTransfer = fld_59140UnderMax - fld_AmtForYear_1;
    floorAtZero(fld_MaxTransfer);
    floorAtZero(fld_59200);
    capAt(fld_59200, fld_MaxTransfer);
    fld_CarryOver = fld_TuitionUnused - fld_59200;
    return 0;
}

bool TaxData_NB_Sch11::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE)
{
    return amountrules::isPresent(fld_CarryOver);
}

void TaxData_NB_Sch11::ChangeToNewYearData(bool keep)
{
    const double carried = fld_CarryOver;
    CTaxData_Form::ChangeToNewYearData(keep);
    if (!keep)
        fld_1.value = carried;
}

int TaxData_NB_Sch11::Validate(unsigned char, std::list<CString>&) { return 0; }
void TaxData_NB_Sch11::WriteNetfile(unsigned char, NetfileGenObjParamStru&) {}
