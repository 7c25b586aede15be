#include "TaxForm_Slip_T5013_tab1.h"
#include "SlipPages.h"
#include "TaxData_Slip_T5013.h"
#include "ui_TaxForm_Slip_T5013_tab1.h"
#include <memory>

TaxForm_Slip_T5013_tab1::TaxForm_Slip_T5013_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_Slip_T5013_tab1::TaxForm_Slip_T5013_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

TaxForm_Slip_T5013_tab1::~TaxForm_Slip_T5013_tab1() { delete m_ui; }

void TaxForm_Slip_T5013_tab1::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_Slip_T5013_tab1>();
    ui->setupUi(this);
    m_ui = ui.release();
    SlipPages::connectDeleteButton(this);
}

void TaxForm_Slip_T5013_tab1::AssociateFormData()
{
    auto* slip = dynamic_cast<TaxData_Slip_T5013*>(form());
    if (!slip)
        return;
    bindCheck(m_ui->box_m_isForeignSlip, slip->box_m_isForeignSlip);
    bindText(m_ui->box_partnershipID, slip->box_partnershipID);
    bindText(m_ui->box_taxshelterID, slip->box_taxshelterID);
    bindText(m_ui->box_name, slip->box_name);
    bindText(m_ui->box_GSTNumber, slip->box_GSTNumber);
    bindText(m_ui->box_IndustryCode, slip->box_IndustryCode);
    bindText(m_ui->box_Address, slip->box_Address);
    m_ui->box_percent->m_decimals = 4;
    bindAmount(m_ui->box_percent, slip->box_percent);
    bindAmount(m_ui->box_30, slip->box_30);
    bindAmount(m_ui->box_101, slip->box_101);
    bindAmount(m_ui->box_103, slip->box_103);
    bindAmount(m_ui->box_104, slip->box_104);
    bindAmount(m_ui->box_107, slip->box_107);
    bindAmount(m_ui->box_108, slip->box_108);
    bindAmount(m_ui->box_109, slip->box_109);
    bindAmount(m_ui->box_113, slip->box_113);
    bindAmount(m_ui->box_114, slip->box_114);
    bindAmount(m_ui->box_128, slip->box_128);
    bindAmount(m_ui->box_129, slip->box_129);
    bindAmount(m_ui->box_130, slip->box_130);
    bindAmount(m_ui->box_131, slip->box_131);
    bindAmount(m_ui->box_132, slip->box_132);
    bindAmount(m_ui->box_133, slip->box_133);
    bindAmount(m_ui->box_134, slip->box_134);
    bindAmount(m_ui->box_135, slip->box_135);
    bindAmount(m_ui->box_137, slip->box_137);
    bindAmount(m_ui->box_145, slip->box_145);
    bindAmount(m_ui->box_146, slip->box_146);
    bindAmount(m_ui->box_151, slip->box_151);
    bindAmount(m_ui->box_168, slip->box_168);
    bindAmount(m_ui->box_171, slip->box_171);
    bindAmount(m_ui->box_172, slip->box_172);
    bindAmount(m_ui->box_210, slip->box_210);
    bindAmount(m_ui->box_236, slip->box_236);
}
