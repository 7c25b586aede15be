#include "TaxForm_T2125_New_tab2.h"
#include "TaxData_T2125_New.h"
#include "ui_TaxForm_T2125_New_tab2.h"

TaxForm_T2125_New_tab2::TaxForm_T2125_New_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent), m_ui(new Ui::TaxForm_T2125_New_tab2)
{
    m_ui->setupUi(this);
}

TaxForm_T2125_New_tab2::~TaxForm_T2125_New_tab2() { delete m_ui; }

void TaxForm_T2125_New_tab2::AssociateFormData()
{
    auto* t = dynamic_cast<TaxData_T2125_New*>(m_form);
    if (!t)
        return;
    Ui::TaxForm_T2125_New_tab2& u = *m_ui;
    bindAmount(u.fld_8299_1, t->fld_8299_1);
    bindAmount(u.fld_8300, t->fld_8300);
    bindAmount(u.fld_8320, t->fld_8320);
    bindAmount(u.fld_8340, t->fld_8340);
    bindAmount(u.fld_8360, t->fld_8360);
    bindAmount(u.fld_8450, t->fld_8450);
    bindAmount(u.fld_b4_8500, t->fld_b4_8500);
    bindAmount(u.fld_8500, t->fld_8500);
    bindAmount(u.fld_8518, t->fld_8518);
    bindShownAmount(u.fld_8518_1, t->fld_8518);
    bindAmount(u.fld_8519, t->fld_8519);
    bindAmount(u.fld_grossprofit_b4_expense, t->fld_grossprofit_b4_expense);
    bindAmount(u.fld_exp_8521, t->fld_exp_8521);
    bindAmount(u.fld_exp_8523, t->fld_exp_8523);
    bindAmount(u.fld_exp_8590, t->fld_exp_8590);
    bindAmount(u.fld_exp_8690, t->fld_exp_8690);
    bindAmount(u.fld_exp_8710, t->fld_exp_8710);
    bindAmount(u.fld_exp_8760, t->fld_exp_8760);
    bindAmount(u.fld_exp_8810, t->fld_exp_8810);
    bindAmount(u.fld_exp_8811, t->fld_exp_8811);
    bindAmount(u.fld_exp_8860, t->fld_exp_8860);
    bindAmount(u.fld_exp_8871, t->fld_exp_8871);
    bindAmount(u.fld_exp_8910, t->fld_exp_8910);
    bindAmount(u.fld_exp_8960, t->fld_exp_8960);
    bindAmount(u.fld_exp_9060, t->fld_exp_9060);
    bindAmount(u.fld_exp_9180, t->fld_exp_9180);
    bindAmount(u.fld_exp_9200, t->fld_exp_9200);
    bindAmount(u.fld_exp_9220, t->fld_exp_9220);
    bindAmount(u.fld_exp_9224, t->fld_exp_9224);
    bindAmount(u.fld_exp_9275, t->fld_exp_9275);
    bindAmount(u.fld_exp_9281, t->fld_exp_9281);
    bindAmount(u.fld_cca, t->fld_cca);
    bindAmount(u.fld_exp_9270, t->fld_exp_9270);
    bindText(u.fld_exp_9270_spec, t->fld_exp_9270_spec);
    bindAmount(u.fld_exp_total, t->fld_exp_total);
    bindShownAmount(u.fld_exp_total_1, t->fld_exp_total);
    bindAmount(u.fld_9369, t->fld_9369);
    bindCheck(u.fld_ws_9369_yourshare, t->fld_ws_9369_yourshare);
    bindAmount(u.fld_9369_yourshare, t->fld_9369_yourshare);
    bindAmount(u.fld_JnlLabTC, t->fld_JnlLabTC);
    bindAmount(u.fld_9974, t->fld_9974);
    bindAmount(u.fld_after_9974, t->fld_after_9974);
    bindShownAmount(u.fld_after_9974_1, t->fld_after_9974);
    bindAmount(u.fld_9943, t->fld_9943);
    bindAmount(u.fld_b4_9945, t->fld_b4_9945);
    bindAmount(u.fld_9945, t->fld_9945);
    bindAmount(u.fld_9946, t->fld_9946);
}
