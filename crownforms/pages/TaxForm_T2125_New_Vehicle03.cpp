#include "TaxForm_T2125_New_Vehicle03.h"
#include "TaxData_T2125_New.h"
#include "ui_TaxForm_T2125_New_Vehicle03.h"

TaxForm_T2125_New_Vehicle03::TaxForm_T2125_New_Vehicle03(const char* title, TaxData_T2125_New* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    m_ui = new Ui::TaxForm_T2125_New_Vehicle03;
    m_ui->setupUi(this);
}

TaxForm_T2125_New_Vehicle03::~TaxForm_T2125_New_Vehicle03() { delete m_ui; }

void TaxForm_T2125_New_Vehicle03::AssociateFormData()
{
    auto* t = dynamic_cast<TaxData_T2125_New*>(m_form);
    if (!t)
        return;
    Ui::TaxForm_T2125_New_Vehicle03& u = *m_ui;

    bindAmount(u.fld_chartA_1_3, t->fld_chartA_1_3);
    bindAmount(u.fld_chartA_2_3, t->fld_chartA_2_3);
    bindAmount(u.fld_chartA_3_3, t->fld_chartA_3_3);
    bindAmount(u.fld_chartA_4_3, t->fld_chartA_4_3);
    bindAmount(u.fld_chartA_5_3, t->fld_chartA_5_3);
    bindAmount(u.fld_chartA_6_3, t->fld_chartA_6_3);
    bindAmount(u.fld_chartA_7_3, t->fld_chartA_7_3);
    bindAmount(u.fld_chartA_8_3, t->fld_chartA_8_3);
    bindAmount(u.fld_chartA_eCar_3, t->fld_chartA_eCar_3);
    bindAmount(u.fld_chartA_9_3, t->fld_chartA_9_3);
    bindText(u.fld_chartA_9_desc_3, t->fld_chartA_9_desc_3);
    bindAmount(u.fld_chartA_10_3, t->fld_chartA_10_3);
    bindText(u.fld_chartA_10_desc_3, t->fld_chartA_10_desc_3);
    bindAmount(u.fld_chartA_TotalExp_3, t->fld_chartA_TotalExp_3);
    bindAmount(u.fld_chartA_BusiPart_3, t->fld_chartA_BusiPart_3);
    bindAmount(u.fld_chartA_13_3, t->fld_chartA_13_3);
    bindAmount(u.fld_chartA_14_3, t->fld_chartA_14_3);
    bindAmount(u.fld_chartA_AllowExp_3, t->fld_chartA_AllowExp_3);
    bindAmount(u.fld_chartB_a_3, t->fld_chartB_a_3);
    bindAmount(u.fld_chartB_b_3, t->fld_chartB_b_3);
    bindAmount(u.fld_chartB_b_a_3, t->fld_chartB_b_a_3);
    bindAmount(u.fld_chartB_b_b_3, t->fld_chartB_b_b_3);
    bindAmount(u.fld_chartB_c_3, t->fld_chartB_c_3);
    bindAmount(u.fld_chartC_1_3, t->fld_chartC_1_3);
    bindAmount(u.fld_chartC_2_3, t->fld_chartC_2_3);
    bindAmount(u.fld_chartC_3_3, t->fld_chartC_3_3);
    bindAmount(u.fld_chartC_4_3, t->fld_chartC_4_3);
    bindAmount(u.fld_GSTPSTHSTpercent_3, t->fld_GSTPSTHSTpercent_3);
    bindAmount(u.fld_chartC_5_a_3, t->fld_chartC_5_a_3);
    bindAmount(u.fld_chartC_5_3, t->fld_chartC_5_3);
    bindAmount(u.fld_chartC_6_a_3, t->fld_chartC_6_a_3);
    bindAmount(u.fld_chartC_6_b_3, t->fld_chartC_6_b_3);
    bindAmount(u.fld_chartC_6_3, t->fld_chartC_6_3);
    bindAmount(u.fld_chartC_7_3, t->fld_chartC_7_3);
    bindAmount(u.fld_chartC_8_3, t->fld_chartC_8_3);
}
