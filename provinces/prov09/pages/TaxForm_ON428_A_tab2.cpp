#include "TaxForm_ON428_A_tab2.h"
#include "TaxData_ON428_A.h"
#include "ui_TaxForm_ON428_A_tab2.h"
#include <memory>

TaxForm_ON428_A_tab2::TaxForm_ON428_A_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_ON428_A_tab2::TaxForm_ON428_A_tab2(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_ON428_A_tab2::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_ON428_A_tab2>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_ON428_A_tab2::~TaxForm_ON428_A_tab2() { delete m_ui; }

void TaxForm_ON428_A_tab2::AssociateFormData()
{
    auto* f = dynamic_cast<TaxData_ON428_A*>(m_form);
    if (!f)
        return;
    bindAmount(m_ui->fld_SpouseLine23600, f->fld_SpouseLine23600);
    bindAmount(m_ui->fld_SpouseLine21300, f->fld_SpouseLine21300);
    bindAmount(m_ui->fld_SpouseLine23200, f->fld_SpouseLine23200);
    bindShownAmount(m_ui->fld_Line24, f->fld_Line24);
    bindShownAmount(m_ui->fld_Line24_1, f->fld_Line24);
    bindAmount(m_ui->fld_SpouseLine11700, f->fld_SpouseLine11700);
    bindAmount(m_ui->fld_SpouseLine12500, f->fld_SpouseLine12500);
    bindShownAmount(m_ui->fld_Line27, f->fld_Line27);
    bindShownAmount(m_ui->fld_Line27_1, f->fld_Line27);
    bindShownAmount(m_ui->fld_SpouseAdjNetInc, f->fld_SpouseAdjNetInc);
    bindShownAmount(m_ui->fld_MaxCredit_2, f->fld_MaxCredit_2);
    bindShownAmount(m_ui->fld_AdjNetInc_2, f->fld_AdjNetInc_2);
    bindShownAmount(m_ui->fld_Line32, f->fld_Line32);
    bindShownAmount(m_ui->fld_AdjNetInc_3, f->fld_AdjNetInc_3);
    bindShownAmount(m_ui->fld_SpouseAdjNetInc_1, f->fld_SpouseAdjNetInc_1);
    bindShownAmount(m_ui->fld_FamAdjNetInc, f->fld_FamAdjNetInc);
    bindShownAmount(m_ui->fld_Line37, f->fld_Line37);
    bindShownAmount(m_ui->fld_Line38, f->fld_Line38);
    bindShownAmount(m_ui->fld_Line40, f->fld_Line40);
    bindShownAmount(m_ui->fld_Line40_1, f->fld_Line40);
    bindShownAmount(m_ui->fld_Line41, f->fld_Line41);
}
