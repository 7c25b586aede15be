#include "TaxForm_T2125_New_Vehicle02.h"
#include "TaxData_T2125_New.h"
#include "ui_TaxForm_T2125_New_Vehicle02.h"

TaxForm_T2125_New_Vehicle02::TaxForm_T2125_New_Vehicle02(const char* title, TaxData_T2125_New* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    m_ui = new Ui::TaxForm_T2125_New_Vehicle02;
    m_ui->setupUi(this);
}

TaxForm_T2125_New_Vehicle02::~TaxForm_T2125_New_Vehicle02() { delete m_ui; }

void TaxForm_T2125_New_Vehicle02::AssociateFormData()
{
    auto* t = dynamic_cast<TaxData_T2125_New*>(m_form);
    if (!t)
        return;
    Ui::TaxForm_T2125_New_Vehicle02& u = *m_ui;

    bindAmount(u.fld_chartA_1_2, t->fld_chartA_1_2);
    bindAmount(u.fld_chartA_2_2, t->fld_chartA_2_2);
    bindAmount(u.fld_chartA_3_2, t->fld_chartA_3_2);
    bindAmount(u.fld_chartA_4_2, t->fld_chartA_4_2);
    bindAmount(u.fld_chartA_5_2, t->fld_chartA_5_2);
    bindAmount(u.fld_chartA_6_2, t->fld_chartA_6_2);
    bindAmount(u.fld_chartA_7_2, t->fld_chartA_7_2);
    bindAmount(u.fld_chartA_8_2, t->fld_chartA_8_2);
    bindAmount(u.fld_chartA_eCar_2, t->fld_chartA_eCar_2);
    bindAmount(u.fld_chartA_9_2, t->fld_chartA_9_2);
    bindText(u.fld_chartA_9_desc_2, t->fld_chartA_9_desc_2);
    bindAmount(u.fld_chartA_10_2, t->fld_chartA_10_2);
    bindText(u.fld_chartA_10_desc_2, t->fld_chartA_10_desc_2);
    bindAmount(u.fld_chartA_TotalExp_2, t->fld_chartA_TotalExp_2);
    bindAmount(u.fld_chartA_BusiPart_2, t->fld_chartA_BusiPart_2);
    bindAmount(u.fld_chartA_13_2, t->fld_chartA_13_2);
    bindAmount(u.fld_chartA_14_2, t->fld_chartA_14_2);
    bindAmount(u.fld_chartA_AllowExp_2, t->fld_chartA_AllowExp_2);
    bindAmount(u.fld_chartB_a_2, t->fld_chartB_a_2);
    bindAmount(u.fld_chartB_b_2, t->fld_chartB_b_2);
    bindAmount(u.fld_chartB_b_a_2, t->fld_chartB_b_a_2);
    bindAmount(u.fld_chartB_b_b_2, t->fld_chartB_b_b_2);
    bindAmount(u.fld_chartB_c_2, t->fld_chartB_c_2);
    bindAmount(u.fld_chartC_1_2, t->fld_chartC_1_2);
    bindAmount(u.fld_chartC_2_2, t->fld_chartC_2_2);
    bindAmount(u.fld_chartC_3_2, t->fld_chartC_3_2);
    bindAmount(u.fld_chartC_4_2, t->fld_chartC_4_2);
    bindAmount(u.fld_GSTPSTHSTpercent_2, t->fld_GSTPSTHSTpercent_2);
    bindAmount(u.fld_chartC_5_a_2, t->fld_chartC_5_a_2);
    bindAmount(u.fld_chartC_5_2, t->fld_chartC_5_2);
    bindAmount(u.fld_chartC_6_a_2, t->fld_chartC_6_a_2);
    bindAmount(u.fld_chartC_6_b_2, t->fld_chartC_6_b_2);
    bindAmount(u.fld_chartC_6_2, t->fld_chartC_6_2);
    bindAmount(u.fld_chartC_7_2, t->fld_chartC_7_2);
    bindAmount(u.fld_chartC_8_2, t->fld_chartC_8_2);
}
