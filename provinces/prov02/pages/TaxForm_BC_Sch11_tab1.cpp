#include "TaxForm_BC_Sch11_tab1.h"
#include "TaxData_BC_Sch11.h"
#include "ui_TaxForm_BC_Sch11_tab1.h"
#include <memory>

TaxForm_BC_Sch11_tab1::TaxForm_BC_Sch11_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_BC_Sch11_tab1::TaxForm_BC_Sch11_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_BC_Sch11_tab1::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_BC_Sch11_tab1>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_BC_Sch11_tab1::~TaxForm_BC_Sch11_tab1() { delete m_ui; }

void TaxForm_BC_Sch11_tab1::AssociateFormData()
{
    auto* f = dynamic_cast<TaxData_BC_Sch11*>(m_form);
    if (!f)
        return;
    bindAmount(m_ui->fld_1, f->fld_1);
    bindAmount(m_ui->fld_59140, f->fld_59140);
    bindAmount(m_ui->fld_6, f->fld_6);
    bindAmount(m_ui->fld_Line8ProvTax, f->fld_Line8ProvTax);
    bindAmount(m_ui->fld_7, f->fld_7);
    bindAmount(m_ui->fld_8, f->fld_8);
    bindAmount(m_ui->fld_9, f->fld_9);
    bindAmount(m_ui->fld_UnusedAmtClaimed, f->fld_UnusedAmtClaimed);
    bindShownAmount(m_ui->fld_UnusedAmtClaimed_1, f->fld_UnusedAmtClaimed);
    bindAmount(m_ui->fld_11, f->fld_11);
    bindAmount(m_ui->fld_12, f->fld_12);
    bindAmount(m_ui->fld_AmtClaimed, f->fld_AmtClaimed);
    bindAmount(m_ui->fld_14, f->fld_14);
    bindAmount(m_ui->fld_15, f->fld_15);
    bindAmount(m_ui->fld_16, f->fld_16);
    bindAmount(m_ui->fld_17, f->fld_17);
    bindAmount(m_ui->fld_18, f->fld_18);
    bindAmount(m_ui->fld_MaxTrsf, f->fld_MaxTrsf);
    bindAmount(m_ui->fld_59200, f->fld_59200);
    bindAmount(m_ui->fld_CarryFwd, f->fld_CarryFwd);
}
