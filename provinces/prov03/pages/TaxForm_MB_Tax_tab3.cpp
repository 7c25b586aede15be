#include "TaxForm_MB_Tax_tab3.h"
#include "TaxData_MB_Tax.h"
#include "ui_TaxForm_MB_Tax_tab3.h"
#include <memory>

TaxForm_MB_Tax_tab3::TaxForm_MB_Tax_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_MB_Tax_tab3::TaxForm_MB_Tax_tab3(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_MB_Tax_tab3::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_MB_Tax_tab3>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_MB_Tax_tab3::~TaxForm_MB_Tax_tab3() { delete m_ui; }

void TaxForm_MB_Tax_tab3::AssociateFormData()
{
    auto* f = dynamic_cast<TaxData_MB_Tax*>(m_form);
    if (!f)
        return;
    bindAmount(m_ui->fld_tax_beforecal, f->fld_tax_beforecal);
    bindAmount(m_ui->fld_6151, f->fld_6151);
    bindAmount(m_ui->fld_after_6151, f->fld_after_6151);
    bindAmount(m_ui->fld_nonref_credit_1, f->fld_nonref_credit_1);
    bindAmount(m_ui->fld_6152, f->fld_6152);
    bindAmount(m_ui->fld_Line427FromS1, f->fld_Line427FromS1);
    bindAmount(m_ui->fld_6154, f->fld_6154);
    bindAmount(m_ui->fld_after_6154, f->fld_after_6154);
    bindShownAmount(m_ui->fld_after_6154_1, f->fld_after_6154);
    bindAmount(m_ui->fld_before_AMT, f->fld_before_AMT);
    bindAmount(m_ui->fld_minimum_tax, f->fld_minimum_tax);
    bindAmount(m_ui->fld_fromT691, f->fld_fromT691);
    bindAmount(m_ui->fld_after_t691, f->fld_after_t691);
    bindAmount(m_ui->fld_61794, f->fld_61794);
    bindAmount(m_ui->fld_polcredit, f->fld_polcredit);
    bindAmount(m_ui->fld_before_6080, f->fld_before_6080);
    bindAmount(m_ui->fld_60800, f->fld_60800);
    bindAmount(m_ui->fld_b4_T2036, f->fld_b4_T2036);
    bindAmount(m_ui->fld_foreign_tax_credit, f->fld_foreign_tax_credit);
    bindAmount(m_ui->fld_b4_6083, f->fld_b4_6083);
    bindAmount(m_ui->fld_60830, f->fld_60830);
    bindAmount(m_ui->fld_b4_6085, f->fld_b4_6085);
    bindAmount(m_ui->fld_60850, f->fld_60850);
    bindAmount(m_ui->fld_b4_60860, f->fld_b4_60860);
    bindAmount(m_ui->fld_60860, f->fld_60860);
    bindAmount(m_ui->fld_b4_6092, f->fld_b4_6092);
    bindAmount(m_ui->fld_60920, f->fld_60920);
    bindAmount(m_ui->fld_mb_tax, f->fld_mb_tax);
}
