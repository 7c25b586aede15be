#include "TaxForm_T1ANew_tab2.h"
#include "TaxData_T1ANew.h"
#include "ui_TaxForm_T1ANew_tab2.h"
#include <memory>

TaxForm_T1ANew_tab2::TaxForm_T1ANew_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent) : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_T1ANew_tab2::TaxForm_T1ANew_tab2(const char* title, CTaxData_Form* form, QWidget* parent) : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_T1ANew_tab2::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_T1ANew_tab2>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_T1ANew_tab2::~TaxForm_T1ANew_tab2() { delete m_ui; }

void TaxForm_T1ANew_tab2::AssociateFormData()
{
    auto* form = dynamic_cast<TaxData_T1ANew*>(m_form);
    if (!form)
        return;
    TaxData_T1ANew& t = *form;
    Ui::TaxForm_T1ANew_tab2& u = *m_ui;

    bindAmount(u.fld_NonCapLoss_1, t.fld_NonCapLoss_1);
    bindAmount(u.fld_TotalInc_1, t.fld_TotalInc_1);
    bindCheck(u.fld_a1_overwrite, t.fld_a1_overwrite);
    bindAmount(u.fld_a1, t.fld_a1);
    bindAmount(u.fld_c, t.fld_c);
    bindShownAmount(u.fld_c_1, t.fld_c);
    bindAmount(u.fld_d, t.fld_d);
    bindAmount(u.fld_h1, t.fld_h1);
    bindAmount(u.fld_h2, t.fld_h2);
    bindAmount(u.fld_h, t.fld_h);
    bindAmount(u.fld_e, t.fld_e);
    bindAmount(u.fld_f, t.fld_f);
    bindAmount(u.fld_6625, t.fld_6625);
    bindAmount(u.fld_6626, t.fld_6626);
    bindAmount(u.fld_6627, t.fld_6627);
    bindAmount(u.fld_g, t.fld_g);
    bindShownAmount(u.fld_g_1, t.fld_g);
    bindAmount(u.fld_NonCapLossEnd, t.fld_NonCapLossEnd);
    bindAmount(u.fld_i, t.fld_i);
    bindAmount(u.fld_6630, t.fld_6630);
    bindAmount(u.fld_6631, t.fld_6631);
    bindAmount(u.fld_6632, t.fld_6632);
    bindAmount(u.fld_j, t.fld_j);
    bindShownAmount(u.fld_j_1, t.fld_j);
    bindAmount(u.fld_j1, t.fld_j1);
    bindAmount(u.fld_area5_1, t.fld_area5_1);
    bindAmount(u.fld_6648, t.fld_6648);
    bindAmount(u.fld_6649, t.fld_6649);
    bindAmount(u.fld_6650, t.fld_6650);
    bindAmount(u.fld_area5_2, t.fld_area5_2);
    bindShownAmount(u.fld_area5_2_1, t.fld_area5_2);
    bindAmount(u.fld_area5_3, t.fld_area5_3);
    bindAmount(u.fld_CapLossAvail, t.fld_CapLossAvail);
    bindAmount(u.fld_66360, t.fld_66360);
    bindAmount(u.fld_66370, t.fld_66370);
    bindAmount(u.fld_66380, t.fld_66380);
    bindAmount(u.fld_o, t.fld_o);
    bindShownAmount(u.fld_o_1, t.fld_o);
    bindAmount(u.fld_CapLossFrwd, t.fld_CapLossFrwd);
    bindAmount(u.fld_area4_1, t.fld_area4_1);
    bindAmount(u.fld_6642, t.fld_6642);
    bindAmount(u.fld_6643, t.fld_6643);
    bindAmount(u.fld_6644, t.fld_6644);
    bindAmount(u.fld_area4_2, t.fld_area4_2);
    bindShownAmount(u.fld_area4_2_1, t.fld_area4_2);
    bindAmount(u.fld_area4_3, t.fld_area4_3);
    bindText(u.fld_phone, t.fld_phone);
    bindDate(u.fld_6655, t.fld_6655);
}
