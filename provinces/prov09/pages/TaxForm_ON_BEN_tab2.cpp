#include "TaxForm_ON_BEN_tab2.h"
#include "TaxData_ON_BEN.h"
#include "ui_TaxForm_ON_BEN_tab2.h"
#include <memory>

TaxForm_ON_BEN_tab2::TaxForm_ON_BEN_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_ON_BEN_tab2::TaxForm_ON_BEN_tab2(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_ON_BEN_tab2::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_ON_BEN_tab2>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_ON_BEN_tab2::~TaxForm_ON_BEN_tab2() { delete m_ui; }

void TaxForm_ON_BEN_tab2::AssociateFormData()
{
    auto* f = dynamic_cast<TaxData_ON_BEN*>(m_form);
    if (!f)
        return;
    bindCheck(m_ui->fld_6108, f->fld_6108);
    bindText(m_ui->fld_AddrF6108, f->fld_AddrF6108);
    bindText(m_ui->fld_addr_1, f->fld_addr_1);
    bindText(m_ui->fld_postcode_1, f->fld_postcode_1);
    m_ui->fld_month_1->m_decimals = 0;
    bindAmount(m_ui->fld_month_1, f->fld_month_1);
    bindAmount(m_ui->fld_proptax_1, f->fld_proptax_1);
    bindCheck(m_ui->fld_isPropTax_1, f->fld_isPropTax_1);
    bindCheck(m_ui->fld_isLongTermCareHome_1, f->fld_isLongTermCareHome_1);
    bindText(m_ui->fld_landlord_1, f->fld_landlord_1);
    bindText(m_ui->fld_addr_2, f->fld_addr_2);
    bindText(m_ui->fld_postcode_2, f->fld_postcode_2);
    m_ui->fld_month_2->m_decimals = 0;
    bindAmount(m_ui->fld_month_2, f->fld_month_2);
    bindAmount(m_ui->fld_proptax_2, f->fld_proptax_2);
    bindCheck(m_ui->fld_isPropTax_2, f->fld_isPropTax_2);
    bindCheck(m_ui->fld_isLongTermCareHome_2, f->fld_isLongTermCareHome_2);
    bindText(m_ui->fld_landlord_2, f->fld_landlord_2);
    bindText(m_ui->fld_addr_3, f->fld_addr_3);
    bindText(m_ui->fld_postcode_3, f->fld_postcode_3);
    m_ui->fld_month_3->m_decimals = 0;
    bindAmount(m_ui->fld_month_3, f->fld_month_3);
    bindAmount(m_ui->fld_proptax_3, f->fld_proptax_3);
    bindCheck(m_ui->fld_isPropTax_3, f->fld_isPropTax_3);
    bindCheck(m_ui->fld_isLongTermCareHome_3, f->fld_isLongTermCareHome_3);
    bindText(m_ui->fld_landlord_3, f->fld_landlord_3);
    bindText(m_ui->fld_addr_4, f->fld_addr_4);
    bindText(m_ui->fld_postcode_4, f->fld_postcode_4);
    m_ui->fld_month_4->m_decimals = 0;
    bindAmount(m_ui->fld_month_4, f->fld_month_4);
    bindAmount(m_ui->fld_proptax_4, f->fld_proptax_4);
    bindCheck(m_ui->fld_isPropTax_4, f->fld_isPropTax_4);
    bindCheck(m_ui->fld_isLongTermCareHome_4, f->fld_isLongTermCareHome_4);
    bindText(m_ui->fld_landlord_4, f->fld_landlord_4);
    bindAmount(m_ui->fld_6110, f->fld_6110);
    bindAmount(m_ui->fld_6112, f->fld_6112);
    bindCheck(m_ui->fld_bStudent, f->fld_bStudent);
    bindAmount(m_ui->fld_6121, f->fld_6121);
    bindAmount(m_ui->fld_6123, f->fld_6123);
}
