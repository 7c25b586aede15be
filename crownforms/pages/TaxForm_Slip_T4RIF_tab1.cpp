#include "TaxForm_Slip_T4RIF_tab1.h"
#include "SlipPages.h"
#include "TaxData_Slip_T4RIF.h"
#include "ui_TaxForm_Slip_T4RIF_tab1.h"
#include <memory>

TaxForm_Slip_T4RIF_tab1::TaxForm_Slip_T4RIF_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_Slip_T4RIF_tab1::TaxForm_Slip_T4RIF_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

TaxForm_Slip_T4RIF_tab1::~TaxForm_Slip_T4RIF_tab1() { delete m_ui; }

void TaxForm_Slip_T4RIF_tab1::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_Slip_T4RIF_tab1>();
    ui->setupUi(this);
    m_ui = ui.release();
    SlipPages::connectDeleteButton(this);
}

void TaxForm_Slip_T4RIF_tab1::AssociateFormData()
{
    auto* slip = dynamic_cast<TaxData_Slip_T4RIF*>(form());
    if (!slip)
        return;
    bindText(m_ui->box_title, slip->box_title);
    bindCheck(m_ui->box_spousedeath, slip->box_spousedeath);
    bindCheck(m_ui->box_deathRRIF, slip->box_deathRRIF);
    bindAmount(m_ui->box_16, slip->box_16);
    bindAmount(m_ui->box_18, slip->box_18);
    bindAmount(m_ui->box_20, slip->box_20);
    bindAmount(m_ui->box_22, slip->box_22);
    bindAmount(m_ui->box_24, slip->box_24);
    bindAmount(m_ui->box_28, slip->box_28);
    bindAmount(m_ui->box_qc_tax, slip->box_qc_tax);
    bindAmount(m_ui->box_37, slip->box_37);
}
