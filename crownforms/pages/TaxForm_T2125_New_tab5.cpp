#include "TaxForm_T2125_New_tab5.h"
#include "TaxData_T2125_New.h"
#include "ui_TaxForm_T2125_New_tab5.h"

TaxForm_T2125_New_tab5::TaxForm_T2125_New_tab5(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    m_ui = new Ui::TaxForm_T2125_New_tab5;
    m_ui->setupUi(this);
}

TaxForm_T2125_New_tab5::~TaxForm_T2125_New_tab5() { delete m_ui; }

void TaxForm_T2125_New_tab5::AssociateFormData()
{
    auto* t = dynamic_cast<TaxData_T2125_New*>(m_form);
    if (!t)
        return;
    Ui::TaxForm_T2125_New_tab5& u = *m_ui;

    bindAmount(u.fld_d_1_1, t->fld_d_1_1);
    bindText(u.fld_d_2_1, t->fld_d_2_1);
    bindAmount(u.fld_d_3_1, t->fld_d_3_1);
    bindAmount(u.fld_d_4_1, t->fld_d_4_1);
    bindAmount(u.fld_d_5_1, t->fld_d_5_1);
    bindAmount(u.fld_d_1_2, t->fld_d_1_2);
    bindText(u.fld_d_2_2, t->fld_d_2_2);
    bindAmount(u.fld_d_3_2, t->fld_d_3_2);
    bindAmount(u.fld_d_4_2, t->fld_d_4_2);
    bindAmount(u.fld_d_5_2, t->fld_d_5_2);
    bindAmount(u.fld_d_1_3, t->fld_d_1_3);
    bindText(u.fld_d_2_3, t->fld_d_2_3);
    bindAmount(u.fld_d_3_3, t->fld_d_3_3);
    bindAmount(u.fld_d_4_3, t->fld_d_4_3);
    bindAmount(u.fld_d_5_3, t->fld_d_5_3);
    bindAmount(u.fld_d_1_4, t->fld_d_1_4);
    bindText(u.fld_d_2_4, t->fld_d_2_4);
    bindAmount(u.fld_d_3_4, t->fld_d_3_4);
    bindAmount(u.fld_d_4_4, t->fld_d_4_4);
    bindAmount(u.fld_d_5_4, t->fld_d_5_4);
    bindAmount(u.fld_d_1_5, t->fld_d_1_5);
    bindText(u.fld_d_2_5, t->fld_d_2_5);
    bindAmount(u.fld_d_3_5, t->fld_d_3_5);
    bindAmount(u.fld_d_4_5, t->fld_d_4_5);
    bindAmount(u.fld_d_5_5, t->fld_d_5_5);
    bindAmount(u.fld_d_1_6, t->fld_d_1_6);
    bindText(u.fld_d_2_6, t->fld_d_2_6);
    bindAmount(u.fld_d_3_6, t->fld_d_3_6);
    bindAmount(u.fld_d_4_6, t->fld_d_4_6);
    bindAmount(u.fld_d_5_6, t->fld_d_5_6);
    bindAmount(u.fld_d_1_7, t->fld_d_1_7);
    bindText(u.fld_d_2_7, t->fld_d_2_7);
    bindAmount(u.fld_d_3_7, t->fld_d_3_7);
    bindAmount(u.fld_d_4_7, t->fld_d_4_7);
    bindAmount(u.fld_d_5_7, t->fld_d_5_7);
    bindAmount(u.fld_d_1_8, t->fld_d_1_8);
    bindText(u.fld_d_2_8, t->fld_d_2_8);
    bindAmount(u.fld_d_3_8, t->fld_d_3_8);
    bindAmount(u.fld_d_4_8, t->fld_d_4_8);
    bindAmount(u.fld_d_5_8, t->fld_d_5_8);
    bindAmount(u.fld_9926, t->fld_9926);
    bindAmount(u.fld_e_1_1, t->fld_e_1_1);
    bindText(u.fld_e_2_1, t->fld_e_2_1);
    bindAmount(u.fld_e_3_1, t->fld_e_3_1);
    bindAmount(u.fld_e_4_1, t->fld_e_4_1);
    bindAmount(u.fld_e_5_1, t->fld_e_5_1);
    bindAmount(u.fld_e_1_2, t->fld_e_1_2);
    bindText(u.fld_e_2_2, t->fld_e_2_2);
    bindAmount(u.fld_e_3_2, t->fld_e_3_2);
    bindAmount(u.fld_e_4_2, t->fld_e_4_2);
    bindAmount(u.fld_e_5_2, t->fld_e_5_2);
    bindAmount(u.fld_e_1_3, t->fld_e_1_3);
    bindText(u.fld_e_2_3, t->fld_e_2_3);
    bindAmount(u.fld_e_3_3, t->fld_e_3_3);
    bindAmount(u.fld_e_4_3, t->fld_e_4_3);
    bindAmount(u.fld_e_5_3, t->fld_e_5_3);
    bindAmount(u.fld_e_1_4, t->fld_e_1_4);
    bindText(u.fld_e_2_4, t->fld_e_2_4);
    bindAmount(u.fld_e_3_4, t->fld_e_3_4);
    bindAmount(u.fld_e_4_4, t->fld_e_4_4);
    bindAmount(u.fld_e_5_4, t->fld_e_5_4);
    bindAmount(u.fld_e_1_5, t->fld_e_1_5);
    bindText(u.fld_e_2_5, t->fld_e_2_5);
    bindAmount(u.fld_e_3_5, t->fld_e_3_5);
    bindAmount(u.fld_e_4_5, t->fld_e_4_5);
    bindAmount(u.fld_e_5_5, t->fld_e_5_5);
    bindAmount(u.fld_e_1_6, t->fld_e_1_6);
    bindText(u.fld_e_2_6, t->fld_e_2_6);
    bindAmount(u.fld_e_3_6, t->fld_e_3_6);
    bindAmount(u.fld_e_4_6, t->fld_e_4_6);
    bindAmount(u.fld_e_5_6, t->fld_e_5_6);
    bindAmount(u.fld_e_1_7, t->fld_e_1_7);
    bindText(u.fld_e_2_7, t->fld_e_2_7);
    bindAmount(u.fld_e_3_7, t->fld_e_3_7);
    bindAmount(u.fld_e_4_7, t->fld_e_4_7);
    bindAmount(u.fld_e_5_7, t->fld_e_5_7);
    bindAmount(u.fld_e_1_8, t->fld_e_1_8);
    bindText(u.fld_e_2_8, t->fld_e_2_8);
    bindAmount(u.fld_e_3_8, t->fld_e_3_8);
    bindAmount(u.fld_e_4_8, t->fld_e_4_8);
    bindAmount(u.fld_e_5_8, t->fld_e_5_8);
    bindAmount(u.fld_9928, t->fld_9928);
    bindAmount(u.fld_9923, t->fld_9923);
    bindAmount(u.fld_9924, t->fld_9924);
    bindChoice(u.fld_elect_105, t->fld_elect_105);
    bindText(u.fld_epop_name_1, t->fld_epop_name_1);
    bindText(u.fld_epop_id_1, t->fld_epop_id_1);
    bindAmount(u.fld_epop_pcnt_1, t->fld_epop_pcnt_1);
    bindText(u.fld_epop_name_2, t->fld_epop_name_2);
    bindText(u.fld_epop_id_2, t->fld_epop_id_2);
    bindAmount(u.fld_epop_pcnt_2, t->fld_epop_pcnt_2);
    bindText(u.fld_epop_name_3, t->fld_epop_name_3);
    bindText(u.fld_epop_id_3, t->fld_epop_id_3);
    bindAmount(u.fld_epop_pcnt_3, t->fld_epop_pcnt_3);
    bindText(u.fld_epop_name_4, t->fld_epop_name_4);
    bindText(u.fld_epop_id_4, t->fld_epop_id_4);
    bindAmount(u.fld_epop_pcnt_4, t->fld_epop_pcnt_4);
    bindText(u.fld_epop_name_5, t->fld_epop_name_5);
    bindText(u.fld_epop_id_5, t->fld_epop_id_5);
    bindAmount(u.fld_epop_pcnt_5, t->fld_epop_pcnt_5);
    bindText(u.fld_epop_name_6, t->fld_epop_name_6);
    bindText(u.fld_epop_id_6, t->fld_epop_id_6);
    bindAmount(u.fld_epop_pcnt_6, t->fld_epop_pcnt_6);
    bindText(u.fld_epop_name_7, t->fld_epop_name_7);
    bindText(u.fld_epop_id_7, t->fld_epop_id_7);
    bindAmount(u.fld_epop_pcnt_7, t->fld_epop_pcnt_7);
    bindText(u.fld_epop_name_8, t->fld_epop_name_8);
    bindText(u.fld_epop_id_8, t->fld_epop_id_8);
    bindAmount(u.fld_epop_pcnt_8, t->fld_epop_pcnt_8);
    bindAmount(u.fld_epop_pcnt_total, t->fld_epop_pcnt_total);
    bindAmount(u.fld_epop_limit, t->fld_epop_limit);
}
