#include "TaxData_LastYearAmounts.h"
#include "TaxForm_LastYearAmounts_tab1.h"

TaxData_LastYearAmounts::TaxData_LastYearAmounts()
    : CTaxData_Form(TAXWIZARD_LastYearAmounts)
    , fld_RRSP_limit(0.0, 0)
    , fld_RRSP_Unused(0.0, 0)
    , fld_RRSP_HBPRepay(0.0, 0)
    , fld_RRSP_LLPRepay(0.0, 0)
    , fld_TuitionUnusedAmtFed(0.0, 0)
    , fld_TuitionUnusedAmtProv(0.0, 0)
    , fld_NetCapitalLoss(0.0, 0)
    , fld_Section31FarmLoss(0.0, 0)
    , fld_CloseDeferSecOptAmt(0.0, 0)
{
    addField(fld_RRSP_limit, "fld_RRSP_limit");
    addField(fld_RRSP_Unused, "fld_RRSP_Unused");
    addField(fld_RRSP_HBPRepay, "fld_RRSP_HBPRepay");
    addField(fld_RRSP_LLPRepay, "fld_RRSP_LLPRepay");
    addField(fld_TuitionUnusedAmtFed, "fld_TuitionUnusedAmtFed");
    addField(fld_TuitionUnusedAmtProv, "fld_TuitionUnusedAmtProv");
    addField(fld_NetCapitalLoss, "fld_NetCapitalLoss");
    addField(fld_Section31FarmLoss, "fld_Section31FarmLoss");
    addField(fld_CloseDeferSecOptAmt, "fld_CloseDeferSecOptAmt");
}

TaxData_LastYearAmounts::~TaxData_LastYearAmounts() = default;

int TaxData_LastYearAmounts::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_LastYearAmounts_tab1(1, this, parent));
    return 1;
}

int TaxData_LastYearAmounts::Validate(unsigned char, std::list<CString>&) { return 0; }

void TaxData_LastYearAmounts::WriteNetfile(unsigned char, NetfileGenObjParamStru&) {}
