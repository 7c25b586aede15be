#include "TaxForm_BC_Credit_tab3.h"
#include "TaxData_BC_Credit.h"
#include "ui_TaxForm_BC_Credit_tab3.h"
#include <memory>

TaxForm_BC_Credit_tab3::TaxForm_BC_Credit_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_BC_Credit_tab3::TaxForm_BC_Credit_tab3(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_BC_Credit_tab3::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_BC_Credit_tab3>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_BC_Credit_tab3::~TaxForm_BC_Credit_tab3() { delete m_ui; }

void TaxForm_BC_Credit_tab3::AssociateFormData()
{
    auto* f = dynamic_cast<TaxData_BC_Credit*>(m_form);
    if (!f)
        return;
    bindAmount(m_ui->fld_Temp32_1, f->fld_Temp32_1);
    bindText(m_ui->fld_RentAddr_1, f->fld_RentAddr_1);
    bindAmount(m_ui->fld_RentAmt_1, f->fld_RentAmt_1);
    m_ui->fld_RentMonth_1->m_decimals = 0;
    bindAmount(m_ui->fld_RentMonth_1, f->fld_RentMonth_1);
    bindText(m_ui->fld_Landlord_1, f->fld_Landlord_1);
    bindText(m_ui->fld_RentAddr_2, f->fld_RentAddr_2);
    bindAmount(m_ui->fld_RentAmt_2, f->fld_RentAmt_2);
    m_ui->fld_RentMonth_2->m_decimals = 0;
    bindAmount(m_ui->fld_RentMonth_2, f->fld_RentMonth_2);
    bindText(m_ui->fld_Landlord_2, f->fld_Landlord_2);
    bindText(m_ui->fld_RentAddr_3, f->fld_RentAddr_3);
    bindAmount(m_ui->fld_RentAmt_3, f->fld_RentAmt_3);
    m_ui->fld_RentMonth_3->m_decimals = 0;
    bindAmount(m_ui->fld_RentMonth_3, f->fld_RentMonth_3);
    bindText(m_ui->fld_Landlord_3, f->fld_Landlord_3);
    m_ui->fld_60575->m_decimals = 0;
    bindAmount(m_ui->fld_60575, f->fld_60575);
    bindAmount(m_ui->fld_AdjFamnetInc, f->fld_AdjFamnetInc);
    bindAmount(m_ui->fld_AfterBase, f->fld_AfterBase);
    bindAmount(m_ui->fld_BeforeF60576, f->fld_BeforeF60576);
    bindShownAmount(m_ui->fld_BeforeF60576_1, f->fld_BeforeF60576);
    bindAmount(m_ui->fld_60576, f->fld_60576);
    bindShownAmount(m_ui->fld_60576_1, f->fld_60576);
    bindAmount(m_ui->fld_bc_credit, f->fld_bc_credit);
}
