#include "TaxForm_TL2_New_tab2.h"
#include "TaxData_TL2_New.h"
#include "ui_TaxForm_TL2_New_tab2.h"
#include <memory>

TaxForm_TL2_New_tab2::TaxForm_TL2_New_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : TaxForm_TL2_New_TripPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_TL2_New_tab2::TaxForm_TL2_New_tab2(const char* title, CTaxData_Form* form, QWidget* parent)
    : TaxForm_TL2_New_TripPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_TL2_New_tab2::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_TL2_New_tab2>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_TL2_New_tab2::~TaxForm_TL2_New_tab2() { delete m_ui; }

void TaxForm_TL2_New_tab2::AssociateFormData()
{
    auto* t = dynamic_cast<TaxData_TL2_New*>(m_form);
    if (!t)
        return;
    Ui::TaxForm_TL2_New_tab2& u = *m_ui;
    bindTrips(t->part2B, "fld_part2B_");
    bindAmount(u.fld_part2B_meal_exp, t->fld_part2B_meal_exp);
    bindAmount(u.fld_part2B_lodge_exp, t->fld_part2B_lodge_exp);
}
