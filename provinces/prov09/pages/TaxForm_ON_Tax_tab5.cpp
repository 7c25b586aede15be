#include "TaxForm_ON_Tax_tab5.h"
#include "TaxData_ON_Tax.h"
#include "ui_TaxForm_ON_Tax_tab5.h"
#include <memory>

TaxForm_ON_Tax_tab5::TaxForm_ON_Tax_tab5(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_ON_Tax_tab5::TaxForm_ON_Tax_tab5(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_ON_Tax_tab5::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_ON_Tax_tab5>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_ON_Tax_tab5::~TaxForm_ON_Tax_tab5() { delete m_ui; }

void TaxForm_ON_Tax_tab5::AssociateFormData()
{
    auto* f = dynamic_cast<TaxData_ON_Tax*>(m_form);
    if (!f)
        return;
    bindShownAmount(m_ui->fld_inc_260, f->fld_inc_260);
    bindShownAmount(m_ui->fld_inc200_250, f->fld_inc200_250);
    bindShownAmount(m_ui->fld_inc200_250_1, f->fld_inc200_250_1);
    bindShownAmount(m_ui->fld_inc200_250_hp, f->fld_inc200_250_hp);
    bindShownAmount(m_ui->fld_inc360_385, f->fld_inc360_385);
    bindShownAmount(m_ui->fld_inc360_385_1, f->fld_inc360_385_1);
    bindShownAmount(m_ui->fld_inc360_385_2, f->fld_inc360_385_2);
    bindShownAmount(m_ui->fld_inc360_385_hp, f->fld_inc360_385_hp);
    bindShownAmount(m_ui->fld_inc480_486, f->fld_inc480_486);
    bindShownAmount(m_ui->fld_inc480_486_1, f->fld_inc480_486_1);
    bindShownAmount(m_ui->fld_inc480_486_2, f->fld_inc480_486_2);
    bindShownAmount(m_ui->fld_inc480_486_hp, f->fld_inc480_486_hp);
    bindShownAmount(m_ui->fld_inc720_726, f->fld_inc720_726);
    bindShownAmount(m_ui->fld_inc720_726_1, f->fld_inc720_726_1);
    bindShownAmount(m_ui->fld_inc720_726_2, f->fld_inc720_726_2);
    bindShownAmount(m_ui->fld_inc720_726_hp, f->fld_inc720_726_hp);
    bindShownAmount(m_ui->fld_inc2000_2006, f->fld_inc2000_2006);
    bindShownAmount(m_ui->fld_inc2000_2006_1, f->fld_inc2000_2006_1);
    bindShownAmount(m_ui->fld_inc2000_2006_2, f->fld_inc2000_2006_2);
    bindShownAmount(m_ui->fld_inc2000_2006_hp, f->fld_inc2000_2006_hp);
}
