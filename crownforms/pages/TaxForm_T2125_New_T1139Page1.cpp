#include "TaxForm_T2125_New_T1139Page1.h"
#include "TaxData_T2125_New.h"
#include "ui_TaxForm_T2125_New_T1139Page1.h"

TaxForm_T2125_New_T1139Page1::TaxForm_T2125_New_T1139Page1(const char* title, TaxData_T2125_New* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    m_ui = new Ui::TaxForm_T2125_New_T1139Page1;
    m_ui->setupUi(this);
}

TaxForm_T2125_New_T1139Page1::~TaxForm_T2125_New_T1139Page1() { delete m_ui; }

void TaxForm_T2125_New_T1139Page1::AssociateFormData()
{
    auto* t = dynamic_cast<TaxData_T2125_New*>(m_form);
    if (!t)
        return;
    Ui::TaxForm_T2125_New_T1139Page1& u = *m_ui;

    bindCheck(u.fld_bT1139, t->fld_bT1139);
    bindChoice(u.fld_ws_iPart1, t->fld_ws_iPart1);
    bindText(u.fld_t1139_name, t->fld_t1139_name);
    bindText(u.fld_t1139_sin, t->fld_t1139_sin);
    bindText(u.fld_t1139_businame, t->fld_t1139_businame);
    bindText(u.fld_t1139_bn, t->fld_t1139_bn);
    bindAmount(u.fld_1_a, t->fld_1_a);
    bindAmount(u.fld_2A, t->fld_2A);
    bindAmount(u.fld_2B, t->fld_2B);
    bindAmount(u.fld_2C, t->fld_2C);
    bindAmount(u.fld_2D, t->fld_2D);
    bindAmount(u.fld_2E, t->fld_2E);
    bindAmount(u.fld_2F, t->fld_2F);
    bindAmount(u.fld_2G, t->fld_2G);
    bindAmount(u.fld_AmtB, t->fld_AmtB);
    bindAmount(u.fld_Amt2H, t->fld_Amt2H);
    bindAmount(u.fld_Amt2I, t->fld_Amt2I);
    bindAmount(u.fld_Amt2J, t->fld_Amt2J);
    bindAmount(u.fld_Amt2K, t->fld_Amt2K);
    bindAmount(u.fld_Amt2L, t->fld_Amt2L);
    bindAmount(u.fld_Amt2M, t->fld_Amt2M);
    bindAmount(u.fld_Amt2N, t->fld_Amt2N);
    bindAmount(u.fld_Amt2O, t->fld_Amt2O);
    bindAmount(u.fld_AmtC, t->fld_AmtC);
}
