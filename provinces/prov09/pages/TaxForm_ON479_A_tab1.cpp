#include "TaxForm_ON479_A_tab1.h"
#include "TaxData_ON479_A.h"
#include "ui_TaxForm_ON479_A_tab1.h"
#include <memory>

TaxForm_ON479_A_tab1::TaxForm_ON479_A_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_ON479_A_tab1::TaxForm_ON479_A_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_ON479_A_tab1::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_ON479_A_tab1>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_ON479_A_tab1::~TaxForm_ON479_A_tab1() { delete m_ui; }

void TaxForm_ON479_A_tab1::AssociateFormData()
{
    auto* f = dynamic_cast<TaxData_ON479_A*>(m_form);
    if (!f)
        return;
    bindCheck(m_ui->fld_ws_overwrite_23600_2, f->fld_ws_overwrite_23600_2);
    bindAmount(m_ui->fld_23600, f->fld_23600);
    bindAmount(m_ui->fld_23600_2, f->fld_23600_2);
    bindAmount(m_ui->fld_21400, f->fld_21400);
    bindAmount(m_ui->fld_21400_2, f->fld_21400_2);
    bindAmount(m_ui->fld_23500, f->fld_23500);
    bindAmount(m_ui->fld_23500_2, f->fld_23500_2);
    bindAmount(m_ui->fld_AdjInc, f->fld_AdjInc);
    bindAmount(m_ui->fld_AdjInc_2, f->fld_AdjInc_2);
    bindAmount(m_ui->fld_FamAdjInc, f->fld_FamAdjInc);
    bindAmount(m_ui->fld_F21400, f->fld_F21400);
    m_ui->fld_pcnt->m_decimals = 4;
    bindAmount(m_ui->fld_pcnt, f->fld_pcnt);
    bindAmount(m_ui->fld_result, f->fld_result);
}
