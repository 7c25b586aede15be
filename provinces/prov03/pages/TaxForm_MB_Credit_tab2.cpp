#include "TaxForm_MB_Credit_tab2.h"
#include "TaxData_MB_Credit.h"
#include "ui_TaxForm_MB_Credit_tab2.h"
#include <memory>

TaxForm_MB_Credit_tab2::TaxForm_MB_Credit_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_MB_Credit_tab2::TaxForm_MB_Credit_tab2(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_MB_Credit_tab2::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_MB_Credit_tab2>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_MB_Credit_tab2::~TaxForm_MB_Credit_tab2() { delete m_ui; }

void TaxForm_MB_Credit_tab2::AssociateFormData()
{
    auto* f = dynamic_cast<TaxData_MB_Credit*>(m_form);
    if (!f)
        return;
    bindCheck(m_ui->fld_bClaimEduCredit, f->fld_bClaimEduCredit);
    bindText(m_ui->fld_addr_1, f->fld_addr_1);
    bindAmount(m_ui->fld_days_1, f->fld_days_1);
    bindAmount(m_ui->fld_SchoolTax_1, f->fld_SchoolTax_1);
    bindText(m_ui->fld_matename_1, f->fld_matename_1);
    bindText(m_ui->fld_city_1, f->fld_city_1);
    bindText(m_ui->fld_rollnumber_1, f->fld_rollnumber_1);
    bindText(m_ui->fld_addr_2, f->fld_addr_2);
    bindAmount(m_ui->fld_days_2, f->fld_days_2);
    bindAmount(m_ui->fld_SchoolTax_2, f->fld_SchoolTax_2);
    bindText(m_ui->fld_matename_2, f->fld_matename_2);
    bindText(m_ui->fld_city_2, f->fld_city_2);
    bindText(m_ui->fld_rollnumber_2, f->fld_rollnumber_2);
    bindText(m_ui->fld_addr_3, f->fld_addr_3);
    bindAmount(m_ui->fld_days_3, f->fld_days_3);
    bindAmount(m_ui->fld_SchoolTax_3, f->fld_SchoolTax_3);
    bindText(m_ui->fld_matename_3, f->fld_matename_3);
    bindText(m_ui->fld_city_3, f->fld_city_3);
    bindText(m_ui->fld_rollnumber_3, f->fld_rollnumber_3);
    bindText(m_ui->fld_addr_4, f->fld_addr_4);
    bindAmount(m_ui->fld_days_4, f->fld_days_4);
    bindAmount(m_ui->fld_SchoolTax_4, f->fld_SchoolTax_4);
    bindText(m_ui->fld_matename_4, f->fld_matename_4);
    bindText(m_ui->fld_city_4, f->fld_city_4);
    bindText(m_ui->fld_rollnumber_4, f->fld_rollnumber_4);
    bindAmount(m_ui->fld_61120, f->fld_61120);
    bindAmount(m_ui->fld_61140, f->fld_61140);
    bindAmount(m_ui->fld_61160, f->fld_61160);
    bindAmount(m_ui->fld_61163, f->fld_61163);
    bindAmount(m_ui->fld_61163_rate, f->fld_61163_rate);
    bindAmount(m_ui->fld_after_61163, f->fld_after_61163);
    bindAmount(m_ui->fld_min_25_29, f->fld_min_25_29);
    bindAmount(m_ui->fld_61140_1, f->fld_61140_1);
    bindAmount(m_ui->fld_edu_credit, f->fld_edu_credit);
}
