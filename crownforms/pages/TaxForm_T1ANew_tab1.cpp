#include "TaxForm_T1ANew_tab1.h"
#include "TaxData_T1ANew.h"
#include "ui_TaxForm_T1ANew_tab1.h"
#include <memory>

TaxForm_T1ANew_tab1::TaxForm_T1ANew_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent) : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_T1ANew_tab1::TaxForm_T1ANew_tab1(const char* title, CTaxData_Form* form, QWidget* parent) : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_T1ANew_tab1::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_T1ANew_tab1>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_T1ANew_tab1::~TaxForm_T1ANew_tab1() { delete m_ui; }

void TaxForm_T1ANew_tab1::AssociateFormData()
{
    auto* form = dynamic_cast<TaxData_T1ANew*>(m_form);
    if (!form)
        return;
    TaxData_T1ANew& t = *form;
    Ui::TaxForm_T1ANew_tab1& u = *m_ui;

    bindText(u.fld_fullname, t.fld_fullname);
    bindText(u.fld_SIN, t.fld_SIN);
    bindText(u.fld_address, t.fld_address);
    bindText(u.fld_City, t.fld_City);
    bindAmount(u.fld_income_1, t.fld_income_1);
    bindAmount(u.fld_loss_1, t.fld_loss_1);
    bindAmount(u.fld_income_2, t.fld_income_2);
    bindAmount(u.fld_loss_2, t.fld_loss_2);
    bindAmount(u.fld_income_3, t.fld_income_3);
    bindAmount(u.fld_loss_3, t.fld_loss_3);
    bindAmount(u.fld_income_4, t.fld_income_4);
    bindAmount(u.fld_loss_4, t.fld_loss_4);
    bindAmount(u.fld_income_5, t.fld_income_5);
    bindAmount(u.fld_loss_5, t.fld_loss_5);
    bindAmount(u.fld_income_6, t.fld_income_6);
    bindAmount(u.fld_loss_6, t.fld_loss_6);
    bindAmount(u.fld_income_7, t.fld_income_7);
    bindAmount(u.fld_loss_7, t.fld_loss_7);
    bindAmount(u.fld_income_8, t.fld_income_8);
    bindAmount(u.fld_loss_8, t.fld_loss_8);
    bindAmount(u.fld_income_14300, t.fld_income_14300);
    bindAmount(u.fld_loss_14300, t.fld_loss_14300);
    bindAmount(u.fld_income_12700, t.fld_income_12700);
    bindAmount(u.fld_loss_12701, t.fld_loss_12701);
    bindAmount(u.fld_income_14700, t.fld_income_14700);
    bindAmount(u.fld_loss_25300, t.fld_loss_25300);
    bindAmount(u.fld_loss_25395, t.fld_loss_25395);
    bindAmount(u.fld_loss_25400, t.fld_loss_25400);
    bindAmount(u.fld_loss_14, t.fld_loss_14);
    bindAmount(u.fld_loss_fromF244, t.fld_loss_fromF244);
    bindAmount(u.fld_loss_16, t.fld_loss_16);
    bindAmount(u.fld_loss_17, t.fld_loss_17);
    bindAmount(u.fld_loss_18, t.fld_loss_18);
    bindAmount(u.fld_income_other, t.fld_income_other);
    bindAmount(u.fld_TotalInc, t.fld_TotalInc);
    bindAmount(u.fld_NonCapLoss, t.fld_NonCapLoss);
}
