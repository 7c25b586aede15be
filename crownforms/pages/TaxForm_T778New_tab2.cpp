#include "TaxForm_T778New_tab2.h"
#include "TaxData_T778New.h"
#include "ui_TaxForm_T778New_tab2.h"

TaxForm_T778New_tab2::TaxForm_T778New_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent), m_ui(new Ui::TaxForm_T778New_tab2)
{
    m_ui->setupUi(this);
}

TaxForm_T778New_tab2::TaxForm_T778New_tab2(const char* title, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(title, form, parent), m_ui(new Ui::TaxForm_T778New_tab2)
{
    m_ui->setupUi(this);
}

TaxForm_T778New_tab2::~TaxForm_T778New_tab2() { delete m_ui; }

void TaxForm_T778New_tab2::AssociateFormData()
{
    auto* t778 = qobject_cast<TaxData_T778New*>(form());
    if (!t778)
        return;
    // Weeks and months are whole numbers.
    for (DoubleLineEdit* count : {m_ui->fld_week1, m_ui->fld_month1, m_ui->fld_week2, m_ui->fld_month2})
        count->m_decimals = 0;
    SameNameBindingPage::AssociateFormData();
    bindShownAmount(m_ui->fld_4_2, t778->fld_4);
}
