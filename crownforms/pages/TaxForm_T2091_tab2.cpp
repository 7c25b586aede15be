#include "TaxForm_T2091_tab2.h"
#include "TaxData_T2091.h"
#include "ui_TaxForm_T2091_tab2.h"
#include <memory>

TaxForm_T2091_tab2::TaxForm_T2091_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent) : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_T2091_tab2::TaxForm_T2091_tab2(const char* title, CTaxData_Form* form, QWidget* parent) : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_T2091_tab2::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_T2091_tab2>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_T2091_tab2::~TaxForm_T2091_tab2() { delete m_ui; }

void TaxForm_T2091_tab2::AssociateFormData()
{
    auto* form = dynamic_cast<TaxData_T2091*>(m_form);
    if (!form)
        return;
    TaxData_T2091& t = *form;
    Ui::TaxForm_T2091_tab2& u = *m_ui;
    bindAmount(u.fld_13, t.fld_13);
    bindAmount(u.fld_14, t.fld_14);
    bindAmount(u.fld_15, t.fld_15);
    bindAmount(u.fld_16, t.fld_16);
    bindShownAmount(u.fld_16_1, t.fld_16);
    bindAmount(u.fld_17, t.fld_17);
    bindAmount(u.fld_18, t.fld_18);
    bindAmount(u.fld_19, t.fld_19);
    bindAmount(u.fld_20, t.fld_20);
    bindAmount(u.fld_21, t.fld_21);
    bindAmount(u.fld_22, t.fld_22);
    bindShownAmount(u.fld_22_1, t.fld_22);
    bindAmount(u.fld_23, t.fld_23);
    bindCheck(u.fld_Part2Apply, t.fld_Part2Apply);
    bindAmount(u.fld_24, t.fld_24);
    bindAmount(u.fld_25, t.fld_25);
    bindAmount(u.fld_26, t.fld_26);
    bindAmount(u.fld_27, t.fld_27);
    bindAmount(u.fld_28, t.fld_28);
    bindAmount(u.fld_29, t.fld_29);
    bindAmount(u.fld_30, t.fld_30);
    bindAmount(u.fld_31, t.fld_31);
    bindShownAmount(u.fld_31_1, t.fld_31);
    bindAmount(u.fld_32, t.fld_32);
    bindAmount(u.fld_33, t.fld_33);
    bindAmount(u.fld_34, t.fld_34);
    bindAmount(u.fld_35, t.fld_35);
    bindAmount(u.fld_36, t.fld_36);
    bindAmount(u.fld_37, t.fld_37);
    bindShownAmount(u.fld_37_1, t.fld_37);
    bindAmount(u.fld_38, t.fld_38);
    bindAmount(u.fld_39, t.fld_39);
    bindAmount(u.fld_40, t.fld_40);
    bindAmount(u.fld_41, t.fld_41);
    bindAmount(u.fld_42, t.fld_42);
    bindAmount(u.fld_43, t.fld_43);
    bindShownAmount(u.fld_43_1, t.fld_43);
    bindAmount(u.fld_44, t.fld_44);
    bindAmount(u.fld_45, t.fld_45);
    bindAmount(u.fld_46, t.fld_46);
    bindAmount(u.fld_47, t.fld_47);
    bindAmount(u.fld_48, t.fld_48);
    bindAmount(u.fld_49, t.fld_49);
    bindAmount(u.fld_50, t.fld_50);
    bindAmount(u.fld_51, t.fld_51);
    bindAmount(u.fld_52, t.fld_52);
    bindShownAmount(u.fld_52_1, t.fld_52);
    bindAmount(u.fld_53, t.fld_53);
    bindAmount(u.fld_54, t.fld_54);
    bindAmount(u.fld_55, t.fld_55);
    bindAmount(u.fld_56, t.fld_56);
}
