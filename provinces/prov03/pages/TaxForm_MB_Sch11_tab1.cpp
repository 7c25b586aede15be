#include "TaxForm_MB_Sch11_tab1.h"
#include "TaxData_MB_Sch11.h"
#include "ui_TaxForm_MB_Sch11_tab1.h"
#include <memory>

TaxForm_MB_Sch11_tab1::TaxForm_MB_Sch11_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_MB_Sch11_tab1::TaxForm_MB_Sch11_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_MB_Sch11_tab1::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_MB_Sch11_tab1>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_MB_Sch11_tab1::~TaxForm_MB_Sch11_tab1() { delete m_ui; }

void TaxForm_MB_Sch11_tab1::AssociateFormData()
{
    auto* f = dynamic_cast<TaxData_MB_Sch11*>(m_form);
    if (!f)
        return;
    bindAmount(m_ui->fld_1, f->fld_1);
    bindAmount(m_ui->fld_2, f->fld_2);
    bindAmount(m_ui->fld_ColB_Edu_Month, f->fld_ColB_Edu_Month);
    bindAmount(m_ui->fld_3, f->fld_3);
    bindAmount(m_ui->fld_ColC_Edu_Month, f->fld_ColC_Edu_Month);
    bindAmount(m_ui->fld_4, f->fld_4);
    bindAmount(m_ui->fld_5, f->fld_5);
    bindShownAmount(m_ui->fld_5_1, f->fld_5);
    bindAmount(m_ui->fld_6, f->fld_6);
    bindAmount(m_ui->fld_Line8ProvTax, f->fld_Line8ProvTax);
    bindAmount(m_ui->fld_7, f->fld_7);
    bindAmount(m_ui->fld_8, f->fld_8);
    bindAmount(m_ui->fld_9, f->fld_9);
    bindAmount(m_ui->fld_10, f->fld_10);
    bindShownAmount(m_ui->fld_10_1, f->fld_10);
    bindAmount(m_ui->fld_11, f->fld_11);
    bindAmount(m_ui->fld_12, f->fld_12);
    bindAmount(m_ui->fld_13, f->fld_13);
    bindAmount(m_ui->fld_14, f->fld_14);
    bindAmount(m_ui->fld_15, f->fld_15);
    bindAmount(m_ui->fld_16, f->fld_16);
    bindAmount(m_ui->fld_17, f->fld_17);
    bindAmount(m_ui->fld_18, f->fld_18);
    bindAmount(m_ui->fld_19, f->fld_19);
    bindAmount(m_ui->fld_20, f->fld_20);
    bindAmount(m_ui->fld_21, f->fld_21);
}
