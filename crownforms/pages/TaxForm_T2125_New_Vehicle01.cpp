#include "TaxForm_T2125_New_Vehicle01.h"
#include "TaxData_T2125_New.h"
#include "ui_TaxForm_T2125_New_Vehicle01.h"

TaxForm_T2125_New_Vehicle01::TaxForm_T2125_New_Vehicle01(const char* title, TaxData_T2125_New* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    m_ui = new Ui::TaxForm_T2125_New_Vehicle01;
    m_ui->setupUi(this);
}

TaxForm_T2125_New_Vehicle01::~TaxForm_T2125_New_Vehicle01() { delete m_ui; }

void TaxForm_T2125_New_Vehicle01::AssociateFormData()
{
    auto* t = dynamic_cast<TaxData_T2125_New*>(m_form);
    if (!t)
        return;
    Ui::TaxForm_T2125_New_Vehicle01& u = *m_ui;

    bindAmount(u.fld_chartA_1_1, t->fld_chartA_1_1);
    bindAmount(u.fld_chartA_2_1, t->fld_chartA_2_1);
    bindAmount(u.fld_chartA_3_1, t->fld_chartA_3_1);
    bindAmount(u.fld_chartA_4_1, t->fld_chartA_4_1);
    bindAmount(u.fld_chartA_5_1, t->fld_chartA_5_1);
    bindAmount(u.fld_chartA_6_1, t->fld_chartA_6_1);
    bindAmount(u.fld_chartA_7_1, t->fld_chartA_7_1);
    bindAmount(u.fld_chartA_8_1, t->fld_chartA_8_1);
    bindAmount(u.fld_chartA_eCar_1, t->fld_chartA_eCar_1);
    bindAmount(u.fld_chartA_9_1, t->fld_chartA_9_1);
    bindText(u.fld_chartA_9_desc_1, t->fld_chartA_9_desc_1);
    bindAmount(u.fld_chartA_10_1, t->fld_chartA_10_1);
    bindText(u.fld_chartA_10_desc_1, t->fld_chartA_10_desc_1);
    bindAmount(u.fld_chartA_TotalExp_1, t->fld_chartA_TotalExp_1);
    bindAmount(u.fld_chartA_BusiPart_1, t->fld_chartA_BusiPart_1);
    bindAmount(u.fld_chartA_13_1, t->fld_chartA_13_1);
    bindAmount(u.fld_chartA_14_1, t->fld_chartA_14_1);
    bindAmount(u.fld_chartA_AllowExp_1, t->fld_chartA_AllowExp_1);
    bindAmount(u.fld_chartB_a_1, t->fld_chartB_a_1);
    bindAmount(u.fld_chartB_b_1, t->fld_chartB_b_1);
    bindAmount(u.fld_chartB_b_a_1, t->fld_chartB_b_a_1);
    bindAmount(u.fld_chartB_b_b_1, t->fld_chartB_b_b_1);
    bindAmount(u.fld_chartB_c_1, t->fld_chartB_c_1);
    bindAmount(u.fld_chartC_1_1, t->fld_chartC_1_1);
    bindAmount(u.fld_chartC_2_1, t->fld_chartC_2_1);
    bindAmount(u.fld_chartC_3_1, t->fld_chartC_3_1);
    bindAmount(u.fld_chartC_4_1, t->fld_chartC_4_1);
    bindAmount(u.fld_GSTPSTHSTpercent_1, t->fld_GSTPSTHSTpercent_1);
    bindAmount(u.fld_chartC_5_a_1, t->fld_chartC_5_a_1);
    bindAmount(u.fld_chartC_5_1, t->fld_chartC_5_1);
    bindAmount(u.fld_chartC_6_a_1, t->fld_chartC_6_a_1);
    bindAmount(u.fld_chartC_6_b_1, t->fld_chartC_6_b_1);
    bindAmount(u.fld_chartC_6_1, t->fld_chartC_6_1);
    bindAmount(u.fld_chartC_7_1, t->fld_chartC_7_1);
    bindAmount(u.fld_chartC_8_1, t->fld_chartC_8_1);
}
