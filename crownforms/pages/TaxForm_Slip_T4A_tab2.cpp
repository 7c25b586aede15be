#include "TaxForm_Slip_T4A_tab2.h"
#include "SlipPages.h"
#include "TaxData_Slip_T4A.h"
#include "ui_TaxForm_Slip_T4A_tab2.h"
#include <memory>

TaxForm_Slip_T4A_tab2::TaxForm_Slip_T4A_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_Slip_T4A_tab2::TaxForm_Slip_T4A_tab2(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

TaxForm_Slip_T4A_tab2::~TaxForm_Slip_T4A_tab2() { delete m_ui; }

void TaxForm_Slip_T4A_tab2::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_Slip_T4A_tab2>();
    ui->setupUi(this);
    m_ui = ui.release();
    SlipPages::connectDeleteButton(this);
}

void TaxForm_Slip_T4A_tab2::AssociateFormData()
{
    auto* slip = dynamic_cast<TaxData_Slip_T4A*>(form());
    if (!slip)
        return;
    bindAmount(m_ui->box_152, slip->box_152);
    bindAmount(m_ui->box_154, slip->box_154);
    bindAmount(m_ui->box_156, slip->box_156);
    bindAmount(m_ui->box_194, slip->box_194);
    bindAmount(m_ui->box_196, slip->box_196);
    bindAmount(m_ui->box_197, slip->box_197);
    bindAmount(m_ui->box_198, slip->box_198);
    bindAmount(m_ui->box_199, slip->box_199);
    bindAmount(m_ui->box_200, slip->box_200);
    bindAmount(m_ui->box_201, slip->box_201);
    bindAmount(m_ui->box_202, slip->box_202);
    bindAmount(m_ui->box_203, slip->box_203);
    bindAmount(m_ui->box_204, slip->box_204);
    bindAmount(m_ui->box_205, slip->box_205);
    bindAmount(m_ui->box_210, slip->box_210);
    bindAmount(m_ui->box_211, slip->box_211);
}
