#include "TaxForm_T1279_tab1.h"
#include "TaxData_T1279.h"
#include "ui_TaxForm_T1279_tab1.h"
#include <memory>

TaxForm_T1279_tab1::TaxForm_T1279_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_T1279_tab1::TaxForm_T1279_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_T1279_tab1::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_T1279_tab1>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_T1279_tab1::~TaxForm_T1279_tab1() { delete m_ui; }

void TaxForm_T1279_tab1::AssociateFormData()
{
    auto* f = dynamic_cast<TaxData_T1279*>(m_form);
    if (!f)
        return;
    bindAmount(m_ui->fld_unused_credit, f->fld_unused_credit);
    bindAmount(m_ui->fld_ElgbleAmt, f->fld_ElgbleAmt);
    bindAmount(m_ui->fld_63600, f->fld_63600);
    bindShownAmount(m_ui->fld_63600_1, f->fld_63600);
    bindAmount(m_ui->fld_CreditAvail, f->fld_CreditAvail);
    bindAmount(m_ui->fld_TaxFromSK428, f->fld_TaxFromSK428);
    bindAmount(m_ui->fld_CurClaim, f->fld_CurClaim);
    bindAmount(m_ui->fld_CreditAvail_1, f->fld_CreditAvail_1);
    bindAmount(m_ui->fld_CurClaim_1, f->fld_CurClaim_1);
    bindAmount(m_ui->fld_total_unused_credit, f->fld_total_unused_credit);
    bindAmount(m_ui->fld_63601, f->fld_63601);
    bindAmount(m_ui->fld_63602, f->fld_63602);
    bindAmount(m_ui->fld_63603, f->fld_63603);
    bindDate(m_ui->fld_CertDate, f->fld_CertDate);
}
