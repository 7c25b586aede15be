#include "TaxForm_T1241New_tab1.h"
#include "TaxData_T1241New.h"
#include "ui_TaxForm_T1241New_tab1.h"
#include <memory>

TaxForm_T1241New_tab1::TaxForm_T1241New_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_T1241New_tab1::TaxForm_T1241New_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_T1241New_tab1::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_T1241New_tab1>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_T1241New_tab1::~TaxForm_T1241New_tab1() { delete m_ui; }

void TaxForm_T1241New_tab1::AssociateFormData()
{
    auto* f = dynamic_cast<TaxData_T1241New*>(m_form);
    if (!f)
        return;
    bindAmount(m_ui->fld_carryforward, f->fld_carryforward);
    bindAmount(m_ui->fld_box144, f->fld_box144);
    bindShownAmount(m_ui->fld_creditrate, f->fld_creditrate);
    bindShownAmount(m_ui->fld_68850, f->fld_68850);
    bindShownAmount(m_ui->fld_68850_1, f->fld_68850);
    bindShownAmount(m_ui->fld_creditavailable, f->fld_creditavailable);
    bindShownAmount(m_ui->fld_line69from428, f->fld_line69from428);
    bindShownAmount(m_ui->fld_maxclaim, f->fld_maxclaim);
    bindCheck(m_ui->fld_ovewrite_claim, f->fld_ovewrite_claim);
    bindAmount(m_ui->fld_currentclaim, f->fld_currentclaim);
    bindShownAmount(m_ui->fld_creditavailable_1, f->fld_creditavailable);
    bindShownAmount(m_ui->fld_currentclaim_1, f->fld_currentclaim);
    bindShownAmount(m_ui->fld_unused, f->fld_unused);
    bindDate(m_ui->fld_SignDate, f->fld_SignDate);
}
