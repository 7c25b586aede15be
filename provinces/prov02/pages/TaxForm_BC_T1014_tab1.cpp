#include "TaxForm_BC_T1014_tab1.h"
#include "CTaxData_BC_T1014.h"
#include "ui_TaxForm_BC_T1014_tab1.h"
#include <memory>

TaxForm_BC_T1014_tab1::TaxForm_BC_T1014_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_BC_T1014_tab1::TaxForm_BC_T1014_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_BC_T1014_tab1::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_BC_T1014_tab1>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_BC_T1014_tab1::~TaxForm_BC_T1014_tab1() { delete m_ui; }

void TaxForm_BC_T1014_tab1::AssociateFormData()
{
    auto* f = dynamic_cast<CTaxData_BC_T1014*>(m_form);
    if (!f)
        return;
    bindCheck(m_ui->fld_bPart1CompleteLevel1, f->fld_bPart1CompleteLevel1);
    bindAmount(m_ui->fld_Part1Level1, f->fld_Part1Level1);
    bindCheck(m_ui->fld_bPart1CompleteLevel2, f->fld_bPart1CompleteLevel2);
    bindAmount(m_ui->fld_Part1Level2, f->fld_Part1Level2);
    bindAmount(m_ui->fld_6343, f->fld_6343);
    bindCheck(m_ui->fld_bPart2CompleteLevel3, f->fld_bPart2CompleteLevel3);
    bindAmount(m_ui->fld_6344, f->fld_6344);
    bindCheck(m_ui->fld_bPart2CompleteLevel4, f->fld_bPart2CompleteLevel4);
    bindAmount(m_ui->fld_6345, f->fld_6345);
    bindAmount(m_ui->fld_after_6345, f->fld_after_6345);
}
