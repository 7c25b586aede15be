#include "TaxForm_MB_Credit_tab3.h"
#include "TaxData_MB_Credit.h"
#include "ui_TaxForm_MB_Credit_tab3.h"
#include <memory>

TaxForm_MB_Credit_tab3::TaxForm_MB_Credit_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_MB_Credit_tab3::TaxForm_MB_Credit_tab3(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_MB_Credit_tab3::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_MB_Credit_tab3>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_MB_Credit_tab3::~TaxForm_MB_Credit_tab3() { delete m_ui; }

void TaxForm_MB_Credit_tab3::AssociateFormData()
{
    auto* f = dynamic_cast<TaxData_MB_Credit*>(m_form);
    if (!f)
        return;
    bindText(m_ui->fld_RentAddr_1, f->fld_RentAddr_1);
    bindAmount(m_ui->fld_RentPaid_1, f->fld_RentPaid_1);
    bindAmount(m_ui->fld_RentMonth_1, f->fld_RentMonth_1);
    bindText(m_ui->fld_RentMatename_1, f->fld_RentMatename_1);
    bindText(m_ui->fld_Landlord_1, f->fld_Landlord_1);
    bindText(m_ui->fld_RentAddr_2, f->fld_RentAddr_2);
    bindAmount(m_ui->fld_RentPaid_2, f->fld_RentPaid_2);
    bindAmount(m_ui->fld_RentMonth_2, f->fld_RentMonth_2);
    bindText(m_ui->fld_RentMatename_2, f->fld_RentMatename_2);
    bindText(m_ui->fld_Landlord_2, f->fld_Landlord_2);
    bindText(m_ui->fld_RentAddr_3, f->fld_RentAddr_3);
    bindAmount(m_ui->fld_RentPaid_3, f->fld_RentPaid_3);
    bindAmount(m_ui->fld_RentMonth_3, f->fld_RentMonth_3);
    bindText(m_ui->fld_RentMatename_3, f->fld_RentMatename_3);
    bindText(m_ui->fld_Landlord_3, f->fld_Landlord_3);
    bindText(m_ui->fld_RentAddr_4, f->fld_RentAddr_4);
    bindAmount(m_ui->fld_RentPaid_4, f->fld_RentPaid_4);
    bindAmount(m_ui->fld_RentMonth_4, f->fld_RentMonth_4);
    bindText(m_ui->fld_RentMatename_4, f->fld_RentMatename_4);
    bindText(m_ui->fld_Landlord_4, f->fld_Landlord_4);
    bindAmount(m_ui->fld_b4_61165, f->fld_b4_61165);
    bindAmount(m_ui->fld_61165, f->fld_61165);
    bindAmount(m_ui->fld_FromLine6, f->fld_FromLine6);
    bindAmount(m_ui->fld_Amt37, f->fld_Amt37);
    bindAmount(m_ui->fld_Amt38, f->fld_Amt38);
    bindAmount(m_ui->fld_Amt40, f->fld_Amt40);
    bindAmount(m_ui->fld_Amt41, f->fld_Amt41);
    bindAmount(m_ui->fld_61167, f->fld_61167);
    bindAmount(m_ui->fld_Amt43, f->fld_Amt43);
    bindAmount(m_ui->fld_RenterTC, f->fld_RenterTC);
    bindAmount(m_ui->fld_after_RenterTC, f->fld_after_RenterTC);
}
