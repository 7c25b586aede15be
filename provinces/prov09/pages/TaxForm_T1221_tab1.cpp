#include "TaxForm_T1221_tab1.h"
#include "CTaxData_T1221.h"
#include "ui_TaxForm_T1221_tab1.h"
#include <memory>

TaxForm_T1221_tab1::TaxForm_T1221_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_T1221_tab1::TaxForm_T1221_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_T1221_tab1::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_T1221_tab1>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_T1221_tab1::~TaxForm_T1221_tab1() { delete m_ui; }

void TaxForm_T1221_tab1::AssociateFormData()
{
    auto* f = dynamic_cast<CTaxData_T1221*>(m_form);
    if (!f)
        return;
    bindShownText(m_ui->fld_name, f->fld_name);
    bindShownText(m_ui->fld_SIN, f->fld_SIN);
    bindText(m_ui->fld_address, f->fld_address);
    bindShownText(m_ui->fld_year, f->fld_year);
    bindText(m_ui->fld_id_1, f->fld_id_1);
    bindAmount(m_ui->fld_exp_1, f->fld_exp_1);
    bindText(m_ui->fld_id_2, f->fld_id_2);
    bindAmount(m_ui->fld_exp_2, f->fld_exp_2);
    bindText(m_ui->fld_id_3, f->fld_id_3);
    bindAmount(m_ui->fld_exp_3, f->fld_exp_3);
    bindText(m_ui->fld_id_4, f->fld_id_4);
    bindAmount(m_ui->fld_exp_4, f->fld_exp_4);
    bindText(m_ui->fld_id_5, f->fld_id_5);
    bindAmount(m_ui->fld_exp_5, f->fld_exp_5);
    bindText(m_ui->fld_id_6, f->fld_id_6);
    bindAmount(m_ui->fld_exp_6, f->fld_exp_6);
    bindText(m_ui->fld_id_7, f->fld_id_7);
    bindAmount(m_ui->fld_exp_7, f->fld_exp_7);
    bindText(m_ui->fld_id_8, f->fld_id_8);
    bindAmount(m_ui->fld_exp_8, f->fld_exp_8);
    bindText(m_ui->fld_id_9, f->fld_id_9);
    bindAmount(m_ui->fld_exp_9, f->fld_exp_9);
    bindText(m_ui->fld_id_10, f->fld_id_10);
    bindAmount(m_ui->fld_exp_10, f->fld_exp_10);
    bindShownAmount(m_ui->fld_exp_total, f->fld_exp_total);
}
