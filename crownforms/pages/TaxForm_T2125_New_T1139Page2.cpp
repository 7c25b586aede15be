#include "TaxForm_T2125_New_T1139Page2.h"
#include "TaxData_T2125_New.h"
#include "ui_TaxForm_T2125_New_T1139Page2.h"

TaxForm_T2125_New_T1139Page2::TaxForm_T2125_New_T1139Page2(const char* title, TaxData_T2125_New* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    m_ui = new Ui::TaxForm_T2125_New_T1139Page2;
    m_ui->setupUi(this);
}

TaxForm_T2125_New_T1139Page2::~TaxForm_T2125_New_T1139Page2() { delete m_ui; }

void TaxForm_T2125_New_T1139Page2::AssociateFormData()
{
    auto* t = dynamic_cast<TaxData_T2125_New*>(m_form);
    if (!t)
        return;
    Ui::TaxForm_T2125_New_T1139Page2& u = *m_ui;

    bindAmount(u.fld_Part3_A, t->fld_Part3_A);
    bindAmount(u.fld_Amt3A, t->fld_Amt3A);
    bindAmount(u.fld_Amt3B, t->fld_Amt3B);
    bindAmount(u.fld_Amt3C, t->fld_Amt3C);
    bindAmount(u.fld_Amt3D, t->fld_Amt3D);
    bindAmount(u.fld_Amt3E, t->fld_Amt3E);
    bindAmount(u.fld_Amt3F, t->fld_Amt3F);
    bindAmount(u.fld_Amt3G, t->fld_Amt3G);
    bindAmount(u.fld_Amt3H, t->fld_Amt3H);
    bindAmount(u.fld_AddBusiIncome, t->fld_AddBusiIncome);
    bindAmount(u.fld_Part4_E, t->fld_Part4_E);
    bindAmount(u.fld_Part4_F, t->fld_Part4_F);
    bindAmount(u.fld_Part4_G, t->fld_Part4_G);
    bindAmount(u.fld_5_g, t->fld_5_g);
    bindAmount(u.fld_5_h, t->fld_5_h);
    bindAmount(u.fld_5_i, t->fld_5_i);
    bindAmount(u.fld_5_j, t->fld_5_j);
    bindAmount(u.fld_5_k, t->fld_5_k);
}
