#include "TaxForm_Slip_T5006_tab1.h"
#include "SlipPages.h"
#include "TaxData_Slip_T5006.h"
#include "ui_TaxForm_Slip_T5006_tab1.h"
#include <memory>

TaxForm_Slip_T5006_tab1::TaxForm_Slip_T5006_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_Slip_T5006_tab1::TaxForm_Slip_T5006_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

TaxForm_Slip_T5006_tab1::~TaxForm_Slip_T5006_tab1() { delete m_ui; }

void TaxForm_Slip_T5006_tab1::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_Slip_T5006_tab1>();
    ui->setupUi(this);
    m_ui = ui.release();
    SlipPages::connectDeleteButton(this);
}

void TaxForm_Slip_T5006_tab1::AssociateFormData()
{
    auto* slip = dynamic_cast<TaxData_Slip_T5006*>(form());
    if (!slip)
        return;
    bindText(m_ui->box_name, slip->box_name);
    bindText(m_ui->box_2, slip->box_2);
    bindText(m_ui->box_3, slip->box_3);
    bindText(m_ui->box_4, slip->box_4);
    bindAmount(m_ui->box_7, slip->box_7);
    bindAmount(m_ui->box_8, slip->box_8);
    bindAmount(m_ui->box_8_assis, slip->box_8_assis);
    bindAmount(m_ui->box_9, slip->box_9);
    bindAmount(m_ui->box_10, slip->box_10);
    bindAmount(m_ui->box_10_assis, slip->box_10_assis);
    bindAmount(m_ui->box_11, slip->box_11);
}
