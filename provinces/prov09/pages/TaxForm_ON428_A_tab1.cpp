#include "TaxForm_ON428_A_tab1.h"
#include "TaxData_ON428_A.h"
#include "ui_TaxForm_ON428_A_tab1.h"
#include <memory>

TaxForm_ON428_A_tab1::TaxForm_ON428_A_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_ON428_A_tab1::TaxForm_ON428_A_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_ON428_A_tab1::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_ON428_A_tab1>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_ON428_A_tab1::~TaxForm_ON428_A_tab1() { delete m_ui; }

void TaxForm_ON428_A_tab1::AssociateFormData()
{
    auto* f = dynamic_cast<TaxData_ON428_A*>(m_form);
    if (!f)
        return;
    bindChoice(m_ui->fld_beInPrison, f->fld_beInPrison);
    bindShownAmount(m_ui->fld_Line10100, f->fld_Line10100);
    bindShownAmount(m_ui->fld_Line10400, f->fld_Line10400);
    bindShownAmount(m_ui->fld_Line3, f->fld_Line3);
    bindShownAmount(m_ui->fld_MaxCredit, f->fld_MaxCredit);
    bindShownAmount(m_ui->fld_Line23600, f->fld_Line23600);
    bindShownAmount(m_ui->fld_Line21300, f->fld_Line21300);
    bindAmount(m_ui->fld_Line23200, f->fld_Line23200);
    bindShownAmount(m_ui->fld_after_Line23200, f->fld_after_Line23200);
    bindShownAmount(m_ui->fld_after_Line23200_1, f->fld_after_Line23200);
    bindAmount(m_ui->fld_Line11700, f->fld_Line11700);
    bindAmount(m_ui->fld_Line12500, f->fld_Line12500);
    bindShownAmount(m_ui->fld_Line12, f->fld_Line12);
    bindShownAmount(m_ui->fld_Line12_1, f->fld_Line12);
    bindShownAmount(m_ui->fld_AdjNetInc, f->fld_AdjNetInc);
    bindShownAmount(m_ui->fld_MaxCredit_1, f->fld_MaxCredit_1);
    bindShownAmount(m_ui->fld_Line15, f->fld_Line15);
    bindShownAmount(m_ui->fld_Line17, f->fld_Line17);
    bindShownAmount(m_ui->fld_Line19, f->fld_Line19);
    bindShownAmount(m_ui->fld_Line19_1, f->fld_Line19);
    bindShownAmount(m_ui->fld_Line20, f->fld_Line20);
}
