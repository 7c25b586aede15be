#include "TaxForm_MB_Sch2_tab1.h"
#include "TaxData_MB_Sch2.h"
#include "ui_TaxForm_MB_Sch2_tab1.h"
#include <memory>

TaxForm_MB_Sch2_tab1::TaxForm_MB_Sch2_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_MB_Sch2_tab1::TaxForm_MB_Sch2_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_MB_Sch2_tab1::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_MB_Sch2_tab1>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_MB_Sch2_tab1::~TaxForm_MB_Sch2_tab1() { delete m_ui; }

void TaxForm_MB_Sch2_tab1::AssociateFormData()
{
    auto* f = dynamic_cast<TaxData_MB_Sch2*>(m_form);
    if (!f)
        return;
    bindCheck(m_ui->fld_overwrite_5902, f->fld_overwrite_5902);
    bindAmount(m_ui->fld_1, f->fld_1);
    bindAmount(m_ui->fld_2, f->fld_2);
    bindAmount(m_ui->fld_3, f->fld_3);
    bindAmount(m_ui->fld_4, f->fld_4);
    bindAmount(m_ui->fld_5, f->fld_5);
    bindAmount(m_ui->fld_SpF26000, f->fld_SpF26000);
    bindAmount(m_ui->fld_6, f->fld_6);
    bindAmount(m_ui->fld_SpF58040, f->fld_SpF58040);
    bindAmount(m_ui->fld_SpLine24, f->fld_SpLine24);
    bindAmount(m_ui->fld_SpF58560, f->fld_SpF58560);
    bindAmount(m_ui->fld_b4F59120, f->fld_b4F59120);
    bindShownAmount(m_ui->fld_b4F59120_1, f->fld_b4F59120);
    bindAmount(m_ui->fld_59120, f->fld_59120);
    bindShownAmount(m_ui->fld_59120_1, f->fld_59120);
    bindAmount(m_ui->fld_result, f->fld_result);
}
