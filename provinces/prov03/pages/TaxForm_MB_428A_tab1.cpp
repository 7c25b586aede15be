#include "TaxForm_MB_428A_tab1.h"
#include "TaxData_MB_428A.h"
#include "ui_TaxForm_MB_428A_tab1.h"
#include <memory>

TaxForm_MB_428A_tab1::TaxForm_MB_428A_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_MB_428A_tab1::TaxForm_MB_428A_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_MB_428A_tab1::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_MB_428A_tab1>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_MB_428A_tab1::~TaxForm_MB_428A_tab1() { delete m_ui; }

void TaxForm_MB_428A_tab1::AssociateFormData()
{
    auto* f = dynamic_cast<TaxData_MB_428A*>(m_form);
    if (!f)
        return;
    bindShownAmount(m_ui->fld_basic_reduction, f->fld_basic_reduction);
    bindAmount(m_ui->fld_spouse_reduction, f->fld_spouse_reduction);
    bindAmount(m_ui->fld_dep_reduction, f->fld_dep_reduction);
    bindAmount(m_ui->fld_age_reduction, f->fld_age_reduction);
    bindAmount(m_ui->fld_60700, f->fld_60700);
    bindAmount(m_ui->fld_60710, f->fld_60710);
    m_ui->fld_60720->m_decimals = 0;
    bindAmount(m_ui->fld_60720, f->fld_60720);
    bindShownAmount(m_ui->fld_60720_credit, f->fld_60720_credit);
    bindCheck(m_ui->fld_60740_overwrite, f->fld_60740_overwrite);
    m_ui->fld_60740->m_decimals = 0;
    bindAmount(m_ui->fld_60740, f->fld_60740);
    bindShownAmount(m_ui->fld_60740_credit, f->fld_60740_credit);
    bindCheck(m_ui->fld_60760_overwrite, f->fld_60760_overwrite);
    m_ui->fld_60760->m_decimals = 0;
    bindAmount(m_ui->fld_60760, f->fld_60760);
    bindShownAmount(m_ui->fld_60760_credit, f->fld_60760_credit);
    bindShownAmount(m_ui->fld_beforeline236, f->fld_beforeline236);
    bindAmount(m_ui->fld_t1_236, f->fld_t1_236);
    bindShownAmount(m_ui->fld_b4_familyreduction, f->fld_b4_familyreduction);
    bindShownAmount(m_ui->fld_familyreduction, f->fld_familyreduction);
    bindText(m_ui->fld_childname_1, f->fld_childname_1);
    bindText(m_ui->fld_relation_1, f->fld_relation_1);
    bindDate(m_ui->fld_date_1, f->fld_date_1);
    bindText(m_ui->fld_sin_1, f->fld_sin_1);
    bindText(m_ui->fld_childname_2, f->fld_childname_2);
    bindText(m_ui->fld_relation_2, f->fld_relation_2);
    bindDate(m_ui->fld_date_2, f->fld_date_2);
    bindText(m_ui->fld_sin_2, f->fld_sin_2);
    bindText(m_ui->fld_childname_3, f->fld_childname_3);
    bindText(m_ui->fld_relation_3, f->fld_relation_3);
    bindDate(m_ui->fld_date_3, f->fld_date_3);
    bindText(m_ui->fld_sin_3, f->fld_sin_3);
    bindText(m_ui->fld_childname_4, f->fld_childname_4);
    bindText(m_ui->fld_relation_4, f->fld_relation_4);
    bindDate(m_ui->fld_date_4, f->fld_date_4);
    bindText(m_ui->fld_sin_4, f->fld_sin_4);
    bindText(m_ui->fld_childname_5, f->fld_childname_5);
    bindText(m_ui->fld_relation_5, f->fld_relation_5);
    bindDate(m_ui->fld_date_5, f->fld_date_5);
    bindText(m_ui->fld_sin_5, f->fld_sin_5);
}
