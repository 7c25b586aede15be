#include "TaxForm_Slip_T4A_tab1.h"
#include "SlipPages.h"
#include "TaxData_Slip_T4A.h"
#include "ui_TaxForm_Slip_T4A_tab1.h"
#include <memory>

TaxForm_Slip_T4A_tab1::TaxForm_Slip_T4A_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_Slip_T4A_tab1::TaxForm_Slip_T4A_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

TaxForm_Slip_T4A_tab1::~TaxForm_Slip_T4A_tab1() { delete m_ui; }

void TaxForm_Slip_T4A_tab1::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_Slip_T4A_tab1>();
    ui->setupUi(this);
    m_ui = ui.release();
    SlipPages::connectDeleteButton(this);
}

void TaxForm_Slip_T4A_tab1::AssociateFormData()
{
    auto* slip = dynamic_cast<TaxData_Slip_T4A*>(form());
    if (!slip)
        return;
    bindText(m_ui->box_title, slip->box_title);
    bindCheck(m_ui->box_spouseofdeath, slip->box_spouseofdeath);
    bindCheck(m_ui->box_isIndian, slip->box_isIndian);
    bindText(m_ui->box_15, slip->box_15);
    bindAmount(m_ui->box_16, slip->box_16);
    bindAmount(m_ui->box_18, slip->box_18);
    bindAmount(m_ui->box_22, slip->box_22);
    bindAmount(m_ui->box_24, slip->box_24);
    bindAmount(m_ui->box_28, slip->box_28);
    bindCheck(m_ui->box_not_5345, slip->box_not_5345);
    bindCheck(m_ui->box_24_6810, slip->box_24_6810);
    bindCheck(m_ui->box_28_included, slip->box_28_included);
    bindCheck(m_ui->box_28_F10400, slip->box_28_F10400);
    bindAmount(m_ui->box_30, slip->box_30);
    bindCheck(m_ui->box_30_NotIncome, slip->box_30_NotIncome);
    bindAmount(m_ui->box_fn_rpp, slip->box_fn_rpp);
    bindCheck(m_ui->box_32_CanNotClaimLine207, slip->box_32_CanNotClaimLine207);
    bindAmount(m_ui->box_34, slip->box_34);
    bindAmount(m_ui->box_37, slip->box_37);
    bindAmount(m_ui->box_40, slip->box_40);
    bindAmount(m_ui->box_42, slip->box_42);
    bindAmount(m_ui->box_46, slip->box_46);
    bindAmount(m_ui->box_104, slip->box_104);
    bindAmount(m_ui->box_28_code04_researchexp, slip->box_28_code04_researchexp);
    bindAmount(m_ui->box_105, slip->box_105);
    bindChoice(m_ui->box_105_edueligible, slip->box_105_edueligible);
    bindAmount(m_ui->box_106, slip->box_106);
    bindAmount(m_ui->box_107, slip->box_107);
    bindAmount(m_ui->box_109, slip->box_109);
    bindAmount(m_ui->box_117, slip->box_117);
    bindAmount(m_ui->box_wageloss_premium_9916, slip->box_wageloss_premium_9916);
    bindAmount(m_ui->box_118, slip->box_118);
    bindAmount(m_ui->box_119, slip->box_119);
    bindAmount(m_ui->box_123, slip->box_123);
    bindChoice(m_ui->box_124_iForZoneAorB, slip->box_124_iForZoneAorB);
    bindAmount(m_ui->box_124, slip->box_124);
    bindAmount(m_ui->box_125, slip->box_125);
    bindAmount(m_ui->box_127, slip->box_127);
    bindAmount(m_ui->box_128, slip->box_128);
    bindAmount(m_ui->box_129, slip->box_129);
    bindAmount(m_ui->box_130, slip->box_130);
    bindAmount(m_ui->box_131, slip->box_131);
    bindAmount(m_ui->box_132, slip->box_132);
    bindAmount(m_ui->box_133, slip->box_133);
    bindAmount(m_ui->box_134, slip->box_134);
    bindAmount(m_ui->box_135, slip->box_135);
    bindCheck(m_ui->box_135_claimed, slip->box_135_claimed);
    bindAmount(m_ui->box_136, slip->box_136);
    bindAmount(m_ui->box_150, slip->box_150);
}
