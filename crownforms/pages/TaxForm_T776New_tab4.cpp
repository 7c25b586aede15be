#include "TaxForm_T776New_tab4.h"
#include "PageDecimals.h"
#include "ui_TaxForm_T776New_tab4.h"

TaxForm_T776New_tab4::TaxForm_T776New_tab4(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent), m_ui(new Ui::TaxForm_T776New_tab4)
{
    m_ui->setupUi(this);
}

TaxForm_T776New_tab4::TaxForm_T776New_tab4(const char* title, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(title, form, parent), m_ui(new Ui::TaxForm_T776New_tab4)
{
    m_ui->setupUi(this);
}

TaxForm_T776New_tab4::~TaxForm_T776New_tab4() { delete m_ui; }

void TaxForm_T776New_tab4::AssociateFormData()
{
    // Columns 4 and 5 of both charts count days.
    setEntryDecimals(this, {"fld_short_rental_days_", "fld_short_rental_cca_days_"}, 0);
    SameNameBindingPage::AssociateFormData();
}
