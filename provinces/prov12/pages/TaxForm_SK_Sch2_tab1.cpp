#include "TaxForm_SK_Sch2_tab1.h"
#include "TaxData_SK_Sch2.h"
#include "ui_TaxForm_SK_Sch2_tab1.h"
#include <memory>

TaxForm_SK_Sch2_tab1::TaxForm_SK_Sch2_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_SK_Sch2_tab1::TaxForm_SK_Sch2_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_SK_Sch2_tab1::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_SK_Sch2_tab1>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_SK_Sch2_tab1::~TaxForm_SK_Sch2_tab1() { delete m_ui; }

void TaxForm_SK_Sch2_tab1::AssociateFormData()
{
    auto* f = dynamic_cast<TaxData_SK_Sch2*>(m_form);
    if (!f)
        return;
    bindAmount(m_ui->fld_5901, f->fld_5901);
    bindCheck(m_ui->fld_overwrite_5902, f->fld_overwrite_5902);
    bindAmount(m_ui->fld_5902, f->fld_5902);
    bindCheck(m_ui->fld_overwrite_5903, f->fld_overwrite_5903);
    bindAmount(m_ui->fld_5903, f->fld_5903);
    bindAmount(m_ui->fld_5905, f->fld_5905);
    bindAmount(m_ui->fld_5907, f->fld_5907);
    bindAmount(m_ui->fld_7, f->fld_7);
    bindAmount(m_ui->fld_SpF26000, f->fld_SpF26000);
    bindAmount(m_ui->fld_SpTaxInc, f->fld_SpTaxInc);
    bindAmount(m_ui->fld_SpF58040, f->fld_SpF58040);
    bindAmount(m_ui->fld_SpLine24, f->fld_SpLine24);
    bindAmount(m_ui->fld_SpF58560, f->fld_SpF58560);
    bindAmount(m_ui->fld_b4F59120, f->fld_b4F59120);
    bindShownAmount(m_ui->fld_b4F59120_1, f->fld_b4F59120);
    bindAmount(m_ui->fld_59120, f->fld_59120);
    bindShownAmount(m_ui->fld_59120_1, f->fld_59120);
    bindAmount(m_ui->fld_result, f->fld_result);
}
