#include "TaxForm_TL2_New_tab3.h"
#include "TaxData_TL2_New.h"
#include "ui_TaxForm_TL2_New_tab3.h"
#include <memory>

TaxForm_TL2_New_tab3::TaxForm_TL2_New_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_TL2_New_tab3::TaxForm_TL2_New_tab3(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_TL2_New_tab3::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_TL2_New_tab3>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_TL2_New_tab3::~TaxForm_TL2_New_tab3() { delete m_ui; }

void TaxForm_TL2_New_tab3::AssociateFormData()
{
    auto* t = dynamic_cast<TaxData_TL2_New*>(m_form);
    if (!t)
        return;
    Ui::TaxForm_TL2_New_tab3& u = *m_ui;
    bindAmount(u.fld_8523, t->fld_8523);
    bindAmount(u.fld_after_8523, t->fld_after_8523);
    bindAmount(u.fld_3, t->fld_3);
    bindAmount(u.fld_meal1, t->fld_meal1);
    bindAmount(u.fld_8528, t->fld_8528);
    bindAmount(u.fld_after_8528, t->fld_after_8528);
    bindAmount(u.fld_6, t->fld_6);
    bindAmount(u.fld_meal2, t->fld_meal2);
    bindAmount(u.fld_7, t->fld_7);
    bindAmount(u.fld_8, t->fld_8);
    bindAmount(u.fld_9, t->fld_9);
    bindAmount(u.fld_before_9200, t->fld_before_9200);
    bindAmount(u.fld_9200, t->fld_9200);
    bindShownAmount(u.fld_9200_1, t->fld_9200);
    bindAmount(u.fld_total, t->fld_total);
    bindDate(u.fld_SigDate, t->fld_SigDate);
    bindChoice(u.fld_bGoods, t->fld_bGoods);
    bindChoice(u.fld_bPassengers, t->fld_bPassengers);
    bindText(u.fld_EmploymentName, t->fld_EmploymentName);
    bindChoice(u.fld_bQuestion3, t->fld_bQuestion3);
    bindChoice(u.fld_bQuestion4a, t->fld_bQuestion4a);
    bindChoice(u.fld_bQuestion4b, t->fld_bQuestion4b);
    bindChoice(u.fld_bQuestion5, t->fld_bQuestion5);
    bindAmount(u.fld_EmployeeCost, t->fld_EmployeeCost);
    bindChoice(u.fld_bQ6Meals, t->fld_bQ6Meals);
    bindAmount(u.fld_Q6aMealAmount, t->fld_Q6aMealAmount);
    bindChoice(u.fld_bQ6Lodge, t->fld_bQ6Lodge);
    bindAmount(u.fld_Q6aLodgeAmount, t->fld_Q6aLodgeAmount);
    bindAmount(u.fld_Q6bAmount, t->fld_Q6bAmount);
    bindText(u.fld_EmployerName, t->fld_EmployerName);
    bindText(u.fld_AuthPersonName, t->fld_AuthPersonName);
    bindDate(u.fld_EmployerDate, t->fld_EmployerDate);
    bindText(u.fld_EmployerPhone, t->fld_EmployerPhone);
    bindText(u.fld_EmployerPhoneExt, t->fld_EmployerPhoneExt);
}
