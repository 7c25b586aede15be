#include "TaxForm_T1299_tab1.h"
#include "CTaxData_T1299.h"
#include "ui_TaxForm_T1299_tab1.h"
#include <memory>

TaxForm_T1299_tab1::TaxForm_T1299_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_T1299_tab1::TaxForm_T1299_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_T1299_tab1::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_T1299_tab1>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_T1299_tab1::~TaxForm_T1299_tab1() { delete m_ui; }

void TaxForm_T1299_tab1::AssociateFormData()
{
    auto* f = dynamic_cast<CTaxData_T1299*>(m_form);
    if (!f)
        return;
    bindText(m_ui->fld_name, f->fld_name);
    bindText(m_ui->fld_SIN, f->fld_SIN);
    bindText(m_ui->fld_businame, f->fld_businame);
    bindText(m_ui->fld_addr, f->fld_addr);
    bindAmount(m_ui->fld_salary, f->fld_salary);
    bindAmount(m_ui->fld_feepaid, f->fld_feepaid);
    bindAmount(m_ui->fld_feerate, f->fld_feerate);
    bindAmount(m_ui->fld_allowable_amount, f->fld_allowable_amount);
    bindAmount(m_ui->fld_allowable_amount_1, f->fld_allowable_amount_1);
    bindAmount(m_ui->fld_total_cost, f->fld_total_cost);
    bindAmount(m_ui->fld_pages1, f->fld_pages1);
    bindAmount(m_ui->fld_pages2, f->fld_pages2);
    bindShownAmount(m_ui->fld_line8, f->fld_line8);
    bindAmount(m_ui->fld_line8_1, f->fld_line8_1);
    bindAmount(m_ui->fld_line9, f->fld_line9);
    bindAmount(m_ui->fld_money_inadv, f->fld_money_inadv);
    bindShownAmount(m_ui->fld_b4_rate, f->fld_b4_rate);
    bindShownAmount(m_ui->fld_after_rate, f->fld_after_rate);
    bindAmount(m_ui->fld_print_cost2, f->fld_print_cost2);
    bindShownAmount(m_ui->fld_print_bonus, f->fld_print_bonus);
    bindAmount(m_ui->fld_print_bonus_1, f->fld_print_bonus_1);
    bindShownAmount(m_ui->fld_credit, f->fld_credit);
}
