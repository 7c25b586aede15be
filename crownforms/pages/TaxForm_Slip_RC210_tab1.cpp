#include "TaxForm_Slip_RC210_tab1.h"
#include "SlipPages.h"
#include "TaxData_Slip_RC210.h"
#include "ui_TaxForm_Slip_RC210_tab1.h"
#include <memory>

TaxForm_Slip_RC210_tab1::TaxForm_Slip_RC210_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_Slip_RC210_tab1::TaxForm_Slip_RC210_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

TaxForm_Slip_RC210_tab1::~TaxForm_Slip_RC210_tab1() { delete m_ui; }

void TaxForm_Slip_RC210_tab1::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_Slip_RC210_tab1>();
    ui->setupUi(this);
    m_ui = ui.release();
    SlipPages::connectDeleteButton(this);
}

void TaxForm_Slip_RC210_tab1::AssociateFormData()
{
    auto* slip = dynamic_cast<TaxData_Slip_RC210*>(form());
    if (!slip)
        return;
    bindAmount(m_ui->box_10, slip->box_10);
    bindAmount(m_ui->box_11, slip->box_11);
}
