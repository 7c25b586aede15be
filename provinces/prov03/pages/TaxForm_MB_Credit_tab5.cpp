#include "TaxForm_MB_Credit_tab5.h"
#include "TaxData_MB_Credit.h"
#include "ui_TaxForm_MB_Credit_tab5.h"
#include <memory>

TaxForm_MB_Credit_tab5::TaxForm_MB_Credit_tab5(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_MB_Credit_tab5::TaxForm_MB_Credit_tab5(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_MB_Credit_tab5::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_MB_Credit_tab5>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_MB_Credit_tab5::~TaxForm_MB_Credit_tab5() { delete m_ui; }

void TaxForm_MB_Credit_tab5::AssociateFormData()
{
    auto* f = dynamic_cast<TaxData_MB_Credit*>(m_form);
    if (!f)
        return;
    bindAmount(m_ui->fld_b4_61260, f->fld_b4_61260);
    bindCheck(m_ui->fld_b61260, f->fld_b61260);
    bindAmount(m_ui->fld_61260, f->fld_61260);
    bindAmount(m_ui->fld_after_61260, f->fld_after_61260);
    bindAmount(m_ui->fld_61268, f->fld_61268);
    bindAmount(m_ui->fld_61268a, f->fld_61268a);
    bindAmount(m_ui->fld_after_61268, f->fld_after_61268);
    bindAmount(m_ui->fld_6131, f->fld_6131);
    bindAmount(m_ui->fld_after_coop_credit, f->fld_after_coop_credit);
    bindAmount(m_ui->fld_61340, f->fld_61340);
    bindAmount(m_ui->fld_b4_61380, f->fld_b4_61380);
    bindAmount(m_ui->fld_61380, f->fld_61380);
    bindAmount(m_ui->fld_61390, f->fld_61390);
    bindAmount(m_ui->fld_after_6139, f->fld_after_6139);
    bindShownAmount(m_ui->fld_after_6139_1, f->fld_after_6139);
    bindAmount(m_ui->fld_b4_6143, f->fld_b4_6143);
    bindAmount(m_ui->fld_6143, f->fld_6143);
    bindAmount(m_ui->fld_after_6143, f->fld_after_6143);
    bindAmount(m_ui->fld_PrintIncome, f->fld_PrintIncome);
    bindAmount(m_ui->fld_6148, f->fld_6148);
    bindAmount(m_ui->fld_b4_6135, f->fld_b4_6135);
    bindAmount(m_ui->fld_61484, f->fld_61484);
    bindAmount(m_ui->fld_b4_6137, f->fld_b4_6137);
    bindAmount(m_ui->fld_61490, f->fld_61490);
    bindAmount(m_ui->fld_b4_61495, f->fld_b4_61495);
    bindAmount(m_ui->fld_61495, f->fld_61495);
    bindAmount(m_ui->fld_61495_credit, f->fld_61495_credit);
    bindText(m_ui->fld_rhcitc_cert, f->fld_rhcitc_cert);
    bindAmount(m_ui->fld_61496, f->fld_61496);
    bindAmount(m_ui->fld_mb_credit, f->fld_mb_credit);
}
