#include "TaxForm_BC_Credit_tab2.h"
#include "TaxData_BC_Credit.h"
#include "ui_TaxForm_BC_Credit_tab2.h"
#include <memory>

TaxForm_BC_Credit_tab2::TaxForm_BC_Credit_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_BC_Credit_tab2::TaxForm_BC_Credit_tab2(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_BC_Credit_tab2::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_BC_Credit_tab2>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_BC_Credit_tab2::~TaxForm_BC_Credit_tab2() { delete m_ui; }

void TaxForm_BC_Credit_tab2::AssociateFormData()
{
    auto* f = dynamic_cast<TaxData_BC_Credit*>(m_form);
    if (!f)
        return;
    bindAmount(m_ui->fld_Line15_1, f->fld_Line15_1);
    bindAmount(m_ui->fld_UnusedVC, f->fld_UnusedVC);
    bindAmount(m_ui->fld_60489, f->fld_60489);
    bindText(m_ui->fld_60488, f->fld_60488);
    bindAmount(m_ui->fld_after_F60488, f->fld_after_F60488);
    bindShownAmount(m_ui->fld_after_F60488_1, f->fld_after_F60488);
    bindAmount(m_ui->fld_60490, f->fld_60490);
    bindText(m_ui->fld_60491, f->fld_60491);
    bindAmount(m_ui->fld_60495, f->fld_60495);
    bindText(m_ui->fld_60496, f->fld_60496);
    bindAmount(m_ui->fld_vc_credit, f->fld_vc_credit);
    bindShownAmount(m_ui->fld_vc_credit_1, f->fld_vc_credit);
    bindAmount(m_ui->fld_6051, f->fld_6051);
    bindAmount(m_ui->fld_6053, f->fld_6053);
    bindAmount(m_ui->fld_60545, f->fld_60545);
    bindAmount(m_ui->fld_60546, f->fld_60546);
    bindAmount(m_ui->fld_after_F60546, f->fld_after_F60546);
    bindShownAmount(m_ui->fld_after_F60546_1, f->fld_after_F60546);
    bindAmount(m_ui->fld_6055, f->fld_6055);
    bindAmount(m_ui->fld_6056, f->fld_6056);
    bindAmount(m_ui->fld_60570, f->fld_60570);
    bindAmount(m_ui->fld_AfterF60570, f->fld_AfterF60570);
    bindShownAmount(m_ui->fld_AfterF60570_1, f->fld_AfterF60570);
    bindAmount(m_ui->fld_Temp32, f->fld_Temp32);
}
