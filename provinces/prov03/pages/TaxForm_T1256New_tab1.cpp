#include "TaxForm_T1256New_tab1.h"
#include "TaxData_T1256New.h"
#include "ui_TaxForm_T1256New_tab1.h"
#include <memory>

TaxForm_T1256New_tab1::TaxForm_T1256New_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_T1256New_tab1::TaxForm_T1256New_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_T1256New_tab1::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_T1256New_tab1>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_T1256New_tab1::~TaxForm_T1256New_tab1() { delete m_ui; }

void TaxForm_T1256New_tab1::AssociateFormData()
{
    auto* f = dynamic_cast<TaxData_T1256New*>(m_form);
    if (!f)
        return;
    bindAmount(m_ui->fld_line1, f->fld_line1);
    bindAmount(m_ui->fld_6845, f->fld_6845);
    bindShownAmount(m_ui->fld_after_6845, f->fld_after_6845);
    bindShownAmount(m_ui->fld_RefTC, f->fld_RefTC);
    bindShownAmount(m_ui->fld_afterRefTC, f->fld_afterRefTC);
    bindAmount(m_ui->fld_line61MB428, f->fld_line61MB428);
    bindShownAmount(m_ui->fld_6085, f->fld_6085);
    bindShownAmount(m_ui->fld_line7, f->fld_line7);
    bindShownAmount(m_ui->fld_line9, f->fld_line9);
    bindShownAmount(m_ui->fld_unused_entcredit, f->fld_unused_entcredit);
    bindDate(m_ui->fld_signdate, f->fld_signdate);
}
