#include "TaxForm_T224_tab1.h"
#include "TaxData_T224.h"
#include "ui_TaxForm_T224_tab1.h"

TaxForm_T224_tab1::TaxForm_T224_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent), m_ui(new Ui::TaxForm_T224_tab1)
{
    m_ui->setupUi(this);
}

TaxForm_T224_tab1::TaxForm_T224_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(title, form, parent), m_ui(new Ui::TaxForm_T224_tab1)
{
    m_ui->setupUi(this);
}

TaxForm_T224_tab1::~TaxForm_T224_tab1() { delete m_ui; }

void TaxForm_T224_tab1::AssociateFormData()
{
    // A page over another form shows its layout and binds nothing.
    if (dynamic_cast<TaxData_T224*>(form()))
        SameNameBindingPage::AssociateFormData();
}
