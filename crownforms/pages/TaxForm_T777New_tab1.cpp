#include "TaxForm_T777New_tab1.h"
#include "TaxData_T777New.h"
#include "ui_TaxForm_T777New_tab1.h"
#include <memory>

TaxForm_T777New_tab1::TaxForm_T777New_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_T777New_tab1::TaxForm_T777New_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_T777New_tab1::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_T777New_tab1>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_T777New_tab1::~TaxForm_T777New_tab1() { delete m_ui; }

void TaxForm_T777New_tab1::AssociateFormData()
{
    // Built only for a statement; any other form leaves the page unbound.
    auto* t = dynamic_cast<TaxData_T777New*>(m_form);
    if (!t)
        return;
    Ui::TaxForm_T777New_tab1& u = *m_ui;
    // A ratio and a percentage show four places.
    u.fld_mileageRatio->m_decimals = 4;
    u.fld_ws_busi_pcnt->m_decimals = 4;

    bindAmount(u.fld_1, t->fld_1);
    bindAmount(u.fld_2, t->fld_2);
    bindAmount(u.fld_3, t->fld_3);
    bindAmount(u.fld_4a, t->fld_4a);
    bindAmount(u.fld_4, t->fld_4);
    bindAmount(u.fld_5, t->fld_5);
    bindAmount(u.fld_6, t->fld_6);
    bindAmount(u.fld_7, t->fld_7);
    bindText(u.fld_9270_spec, t->fld_9270_spec);
    bindAmount(u.fld_8, t->fld_8);
    bindAmount(u.fld_1770, t->fld_1770);
    bindAmount(u.fld_9, t->fld_9);
    bindAmount(u.fld_1771, t->fld_1771);
    bindAmount(u.fld_1776, t->fld_1776);
    bindAmount(u.fld_1777, t->fld_1777);
    bindAmount(u.fld_9973, t->fld_9973);
    bindAmount(u.fld_after_9973, t->fld_after_9973);
    bindAmount(u.fld_9945, t->fld_9945);
    bindAmount(u.fld_9368, t->fld_9368);
    bindText(u.fld_motor_desc, t->fld_motor_desc);
    bindAmount(u.fld_motor_1, t->fld_motor_1);
    bindAmount(u.fld_motor_2, t->fld_motor_2);
    bindAmount(u.fld_mileageRatio, t->fld_mileageRatio);
    bindAmount(u.fld_motor_3, t->fld_motor_3);
    bindAmount(u.fld_motor_4, t->fld_motor_4);
    bindAmount(u.fld_motor_5, t->fld_motor_5);
    bindAmount(u.fld_motor_6, t->fld_motor_6);
    bindAmount(u.fld_motor_7, t->fld_motor_7);
    bindAmount(u.fld_motor_8, t->fld_motor_8);
    bindAmount(u.fld_motor_9, t->fld_motor_9);
    bindText(u.fld_motor_10spec, t->fld_motor_10spec);
    bindAmount(u.fld_motor_10, t->fld_motor_10);
    bindAmount(u.fld_motor_11, t->fld_motor_11);
    bindAmount(u.fld_MotorEmpPortion, t->fld_MotorEmpPortion);
    bindAmount(u.fld_motor_13, t->fld_motor_13);
    bindAmount(u.fld_AllowableMotorExp, t->fld_AllowableMotorExp);
    bindAmount(u.fld_labour_reloc, t->fld_labour_reloc);
    bindAmount(u.fld_labour_trans, t->fld_labour_trans);
    bindAmount(u.fld_labour_meal, t->fld_labour_meal);
    bindAmount(u.fld_labour_lodge, t->fld_labour_lodge);
    bindAmount(u.fld_labour_elgbexp, t->fld_labour_elgbexp);
    bindShownAmount(u.fld_labour_5_1, t->fld_labour_elgbexp);
    bindAmount(u.fld_labour_EmpInc, t->fld_labour_EmpInc);
    bindAmount(u.fld_labour_HalfInc, t->fld_labour_HalfInc);
    bindAmount(u.fld_labour_Deduction, t->fld_labour_Deduction);
    bindShownAmount(u.fld_labour_7_1, t->fld_labour_Deduction);
    bindAmount(u.fld_labour_unused, t->fld_labour_unused);
    bindAmount(u.fld_labour_claim, t->fld_labour_claim);
    bindAmount(u.fld_home_1, t->fld_home_1);
    bindAmount(u.fld_home_2, t->fld_home_2);
    bindAmount(u.fld_home_3, t->fld_home_3);
    bindAmount(u.fld_home_4, t->fld_home_4);
    bindText(u.fld_home_otherspec, t->fld_home_otherspec);
    bindAmount(u.fld_home_5, t->fld_home_5);
    bindAmount(u.fld_home_6, t->fld_home_6);
    bindAmount(u.fld_ws_busi_pcnt, t->fld_ws_busi_pcnt);
    bindAmount(u.fld_home_8, t->fld_home_8);
    bindAmount(u.fld_home_9, t->fld_home_9);
    bindAmount(u.fld_home_10, t->fld_home_10);
    bindShownAmount(u.fld_home_10_1, t->fld_home_10);
    bindCheck(u.fld_ws_overwrite_11, t->fld_ws_overwrite_11);
    bindAmount(u.fld_home_11, t->fld_home_11);
    bindAmount(u.fld_home_12, t->fld_home_12);
    bindAmount(u.fld_home_13, t->fld_home_13);
    bindShownAmount(u.fld_home_13_1, t->fld_home_13);
    bindAmount(u.fld_homeExpense, t->fld_homeExpense);
    bindAmount(u.fld_homeUnused, t->fld_homeUnused);
}
