#include "TaxForm_T1231_tab1.h"
#include "CTaxData_T1231.h"
#include "ui_TaxForm_T1231_tab1.h"
#include <memory>

TaxForm_T1231_tab1::TaxForm_T1231_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_T1231_tab1::TaxForm_T1231_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_T1231_tab1::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_T1231_tab1>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_T1231_tab1::~TaxForm_T1231_tab1() { delete m_ui; }

void TaxForm_T1231_tab1::AssociateFormData()
{
    auto* f = dynamic_cast<CTaxData_T1231*>(m_form);
    if (!f)
        return;
    bindAmount(m_ui->fld_1, f->fld_1);
    bindAmount(m_ui->fld_68800, f->fld_68800);
    bindShownAmount(m_ui->fld_4, f->fld_4);
    bindAmount(m_ui->fld_5, f->fld_5);
    bindShownAmount(m_ui->fld_6, f->fld_6);
    bindAmount(m_ui->fld_7, f->fld_7);
    bindShownAmount(m_ui->fld_8, f->fld_8);
    bindCheck(m_ui->fld_9_overwrite, f->fld_9_overwrite);
    bindAmount(m_ui->fld_9, f->fld_9);
    bindShownAmount(m_ui->fld_10, f->fld_10);
    bindShownAmount(m_ui->fld_11, f->fld_11);
    bindShownAmount(m_ui->fld_12, f->fld_12);
    bindAmount(m_ui->fld_68820, f->fld_68820);
    bindAmount(m_ui->fld_68830, f->fld_68830);
    bindAmount(m_ui->fld_68840, f->fld_68840);
    bindShownAmount(m_ui->fld_16, f->fld_16);
    bindShownAmount(m_ui->fld_16_1, f->fld_16);
    bindShownAmount(m_ui->fld_17, f->fld_17);
}
