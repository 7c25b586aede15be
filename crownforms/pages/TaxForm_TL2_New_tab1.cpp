#include "TaxForm_TL2_New_tab1.h"
#include "TaxData_TL2_New.h"
#include "ui_TaxForm_TL2_New_tab1.h"
#include <memory>

TaxForm_TL2_New_tab1::TaxForm_TL2_New_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : TaxForm_TL2_New_TripPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_TL2_New_tab1::TaxForm_TL2_New_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : TaxForm_TL2_New_TripPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_TL2_New_tab1::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_TL2_New_tab1>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_TL2_New_tab1::~TaxForm_TL2_New_tab1() { delete m_ui; }

void TaxForm_TL2_New_tab1::AssociateFormData()
{
    auto* t = dynamic_cast<TaxData_TL2_New*>(m_form);
    if (!t)
        return;
    Ui::TaxForm_TL2_New_tab1& u = *m_ui;
    bindText(u.fld_lastname, t->fld_lastname);
    bindText(u.fld_firstname, t->fld_firstname);
    bindText(u.fld_SIN, t->fld_SIN);
    bindText(u.fld_year, t->fld_year);
    bindDate(u.fld_from, t->fld_from);
    bindDate(u.fld_to, t->fld_to);
    bindChoice(u.fld_method, t->fld_method);
    bindTrips(t->part2A, "fld_");
    bindAmount(u.fld_meal_exp, t->fld_meal_exp);
    bindAmount(u.fld_lodge_exp, t->fld_lodge_exp);
}
