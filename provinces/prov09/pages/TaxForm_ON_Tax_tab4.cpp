#include "TaxForm_ON_Tax_tab4.h"
#include "TaxData_ON_Tax.h"
#include "ui_TaxForm_ON_Tax_tab4.h"
#include <memory>

TaxForm_ON_Tax_tab4::TaxForm_ON_Tax_tab4(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_ON_Tax_tab4::TaxForm_ON_Tax_tab4(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_ON_Tax_tab4::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_ON_Tax_tab4>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_ON_Tax_tab4::~TaxForm_ON_Tax_tab4() { delete m_ui; }

void TaxForm_ON_Tax_tab4::AssociateFormData()
{
    auto* f = dynamic_cast<TaxData_ON_Tax*>(m_form);
    if (!f)
        return;
    bindAmount(m_ui->fld_b4_62140, f->fld_b4_62140);
    bindAmount(m_ui->fld_62140, f->fld_62140);
    bindAmount(m_ui->fld_after_CreditFrom428A, f->fld_after_CreditFrom428A);
    bindCheck(m_ui->fld_ws_bF6098Qualified, f->fld_ws_bF6098Qualified);
    bindAmount(m_ui->fld_62150, f->fld_62150);
    bindAmount(m_ui->fld_FoodCredit, f->fld_FoodCredit);
    bindAmount(m_ui->fld_after_FoodCredit, f->fld_after_FoodCredit);
    bindAmount(m_ui->fld_ohp, f->fld_ohp);
    bindAmount(m_ui->fld_ontax, f->fld_ontax);
    bindAmount(m_ui->fld_inc_260, f->fld_inc_260);
    bindAmount(m_ui->fld_inc200_250, f->fld_inc200_250);
    bindAmount(m_ui->fld_inc200_250_1, f->fld_inc200_250_1);
    bindAmount(m_ui->fld_inc200_250_hp, f->fld_inc200_250_hp);
    bindAmount(m_ui->fld_inc360_385, f->fld_inc360_385);
    bindAmount(m_ui->fld_inc360_385_1, f->fld_inc360_385_1);
    bindAmount(m_ui->fld_inc360_385_2, f->fld_inc360_385_2);
    bindAmount(m_ui->fld_inc360_385_hp, f->fld_inc360_385_hp);
    bindAmount(m_ui->fld_inc480_486, f->fld_inc480_486);
    bindAmount(m_ui->fld_inc480_486_1, f->fld_inc480_486_1);
    bindAmount(m_ui->fld_inc480_486_2, f->fld_inc480_486_2);
    bindAmount(m_ui->fld_inc480_486_hp, f->fld_inc480_486_hp);
    bindAmount(m_ui->fld_inc720_726, f->fld_inc720_726);
    bindAmount(m_ui->fld_inc720_726_1, f->fld_inc720_726_1);
    bindAmount(m_ui->fld_inc720_726_2, f->fld_inc720_726_2);
    bindAmount(m_ui->fld_inc720_726_hp, f->fld_inc720_726_hp);
    bindAmount(m_ui->fld_inc2000_2006, f->fld_inc2000_2006);
    bindAmount(m_ui->fld_inc2000_2006_1, f->fld_inc2000_2006_1);
    bindAmount(m_ui->fld_inc2000_2006_2, f->fld_inc2000_2006_2);
    bindAmount(m_ui->fld_inc2000_2006_hp, f->fld_inc2000_2006_hp);
}
