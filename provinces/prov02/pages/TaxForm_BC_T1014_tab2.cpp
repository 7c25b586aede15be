#include "TaxForm_BC_T1014_tab2.h"
#include "CTaxData_BC_T1014.h"
#include "ui_TaxForm_BC_T1014_tab2.h"
#include <memory>

TaxForm_BC_T1014_tab2::TaxForm_BC_T1014_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_BC_T1014_tab2::TaxForm_BC_T1014_tab2(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_BC_T1014_tab2::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_BC_T1014_tab2>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_BC_T1014_tab2::~TaxForm_BC_T1014_tab2() { delete m_ui; }

void TaxForm_BC_T1014_tab2::AssociateFormData()
{
    auto* f = dynamic_cast<CTaxData_BC_T1014*>(m_form);
    if (!f)
        return;
    bindCheck(m_ui->fld_bPart3Yes, f->fld_bPart3Yes);
    bindAmount(m_ui->fld_Part3_FromLine3, f->fld_Part3_FromLine3);
    bindAmount(m_ui->fld_Part3_FromLine8, f->fld_Part3_FromLine8);
    bindAmount(m_ui->fld_grant, f->fld_grant);
    bindShownAmount(m_ui->fld_Part3Line12, f->fld_Part3Line12);
    bindShownAmount(m_ui->fld_6346, f->fld_6346);
    bindShownAmount(m_ui->fld_6343_1, f->fld_6343_1);
    bindShownAmount(m_ui->fld_after_6345_1, f->fld_after_6345_1);
    bindShownAmount(m_ui->fld_6346_1, f->fld_6346_1);
    bindShownAmount(m_ui->fld_FinalResult, f->fld_FinalResult);
}
