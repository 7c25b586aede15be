#include "TaxForm_T1356_tab1.h"
#include "TaxData_T1356.h"
#include "ui_TaxForm_T1356_tab1.h"
#include <memory>

TaxForm_T1356_tab1::TaxForm_T1356_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_T1356_tab1::TaxForm_T1356_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_T1356_tab1::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_T1356_tab1>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_T1356_tab1::~TaxForm_T1356_tab1() { delete m_ui; }

void TaxForm_T1356_tab1::AssociateFormData()
{
    auto* f = dynamic_cast<TaxData_T1356*>(m_form);
    if (!f)
        return;
    bindText(m_ui->fld_RetrofitCert, f->fld_RetrofitCert);
    bindText(m_ui->fld_RetrofitAddr, f->fld_RetrofitAddr);
    bindDate(m_ui->fld_ExpDate_1, f->fld_ExpDate_1);
    bindText(m_ui->fld_ExpDesc_1, f->fld_ExpDesc_1);
    bindAmount(m_ui->fld_ExpAmount_1, f->fld_ExpAmount_1);
    bindDate(m_ui->fld_ExpDate_2, f->fld_ExpDate_2);
    bindText(m_ui->fld_ExpDesc_2, f->fld_ExpDesc_2);
    bindAmount(m_ui->fld_ExpAmount_2, f->fld_ExpAmount_2);
    bindDate(m_ui->fld_ExpDate_3, f->fld_ExpDate_3);
    bindText(m_ui->fld_ExpDesc_3, f->fld_ExpDesc_3);
    bindAmount(m_ui->fld_ExpAmount_3, f->fld_ExpAmount_3);
    bindDate(m_ui->fld_ExpDate_4, f->fld_ExpDate_4);
    bindText(m_ui->fld_ExpDesc_4, f->fld_ExpDesc_4);
    bindAmount(m_ui->fld_ExpAmount_4, f->fld_ExpAmount_4);
    bindDate(m_ui->fld_ExpDate_5, f->fld_ExpDate_5);
    bindText(m_ui->fld_ExpDesc_5, f->fld_ExpDesc_5);
    bindAmount(m_ui->fld_ExpAmount_5, f->fld_ExpAmount_5);
    bindDate(m_ui->fld_ExpDate_6, f->fld_ExpDate_6);
    bindText(m_ui->fld_ExpDesc_6, f->fld_ExpDesc_6);
    bindAmount(m_ui->fld_ExpAmount_6, f->fld_ExpAmount_6);
    bindDate(m_ui->fld_ExpDate_7, f->fld_ExpDate_7);
    bindText(m_ui->fld_ExpDesc_7, f->fld_ExpDesc_7);
    bindAmount(m_ui->fld_ExpAmount_7, f->fld_ExpAmount_7);
    bindAmount(m_ui->fld_ExpAmountTotal, f->fld_ExpAmountTotal);
    bindAmount(m_ui->fld_ExpAmountTotal_1, f->fld_ExpAmountTotal_1);
    bindAmount(m_ui->fld_Assistance, f->fld_Assistance);
    bindAmount(m_ui->fld_AfterAssistance, f->fld_AfterAssistance);
    bindAmount(m_ui->fld_60545, f->fld_60545);
    bindAmount(m_ui->fld_ExpPartnership, f->fld_ExpPartnership);
    bindAmount(m_ui->fld_ExpPartnership_1, f->fld_ExpPartnership_1);
    bindAmount(m_ui->fld_AssistancePartner, f->fld_AssistancePartner);
    bindAmount(m_ui->fld_AfterAssistancePartner, f->fld_AfterAssistancePartner);
    bindAmount(m_ui->fld_PartnerTotalCredit, f->fld_PartnerTotalCredit);
    m_ui->fld_PcntPartner->m_decimals = 4;
    bindAmount(m_ui->fld_PcntPartner, f->fld_PcntPartner);
    bindAmount(m_ui->fld_60546, f->fld_60546);
}
