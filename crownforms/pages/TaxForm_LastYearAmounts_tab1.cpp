#include "TaxForm_LastYearAmounts_tab1.h"
#include "TaxData_LastYearAmounts.h"
#include "ui_TaxForm_LastYearAmounts_tab1.h"

TaxForm_LastYearAmounts_tab1::TaxForm_LastYearAmounts_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent), m_ui(new Ui::TaxForm_LastYearAmounts_tab1)
{
    m_ui->setupUi(this);
}

TaxForm_LastYearAmounts_tab1::TaxForm_LastYearAmounts_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent), m_ui(new Ui::TaxForm_LastYearAmounts_tab1)
{
    m_ui->setupUi(this);
}

TaxForm_LastYearAmounts_tab1::~TaxForm_LastYearAmounts_tab1() { delete m_ui; }

void TaxForm_LastYearAmounts_tab1::AssociateFormData()
{
    auto* a = dynamic_cast<TaxData_LastYearAmounts*>(m_form);
    if (!a)
        return;
    Ui::TaxForm_LastYearAmounts_tab1& u = *m_ui;
    bindAmount(u.fld_RRSP_limit, a->fld_RRSP_limit);
    bindAmount(u.fld_RRSP_Unused, a->fld_RRSP_Unused);
    bindAmount(u.fld_RRSP_HBPRepay, a->fld_RRSP_HBPRepay);
    bindAmount(u.fld_RRSP_LLPRepay, a->fld_RRSP_LLPRepay);
    bindAmount(u.fld_TuitionUnusedAmtFed, a->fld_TuitionUnusedAmtFed);
    bindAmount(u.fld_TuitionUnusedAmtProv, a->fld_TuitionUnusedAmtProv);
    bindAmount(u.fld_NetCapitalLoss, a->fld_NetCapitalLoss);
    bindAmount(u.fld_Section31FarmLoss, a->fld_Section31FarmLoss);
    bindAmount(u.fld_CloseDeferSecOptAmt, a->fld_CloseDeferSecOptAmt);
}
