#include "TaxForm_T1256_1_tab1.h"
#include "TaxData_T1256_1.h"
#include "ui_TaxForm_T1256_1_tab1.h"
#include <memory>

TaxForm_T1256_1_tab1::TaxForm_T1256_1_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_T1256_1_tab1::TaxForm_T1256_1_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_T1256_1_tab1::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_T1256_1_tab1>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_T1256_1_tab1::~TaxForm_T1256_1_tab1() { delete m_ui; }

void TaxForm_T1256_1_tab1::AssociateFormData()
{
    auto* f = dynamic_cast<TaxData_T1256_1*>(m_form);
    if (!f)
        return;
    bindAmount(m_ui->fld_unusedlastyear, f->fld_unusedlastyear);
    bindAmount(m_ui->fld_60855, f->fld_60855);
    bindAmount(m_ui->fld_60856, f->fld_60856);
    bindShownAmount(m_ui->fld_totalcredit, f->fld_totalcredit);
    bindAmount(m_ui->fld_maxallowance, f->fld_maxallowance);
    bindAmount(m_ui->fld_LineFrom428, f->fld_LineFrom428);
    bindShownAmount(m_ui->fld_CurClaim, f->fld_CurClaim);
    bindShownAmount(m_ui->fld_line8, f->fld_totalcredit);
    bindShownAmount(m_ui->fld_line9, f->fld_CurClaim);
    bindShownAmount(m_ui->fld_unused, f->fld_unused);
    bindDate(m_ui->fld_SignDate, f->fld_SignDate);
}
