#include "TaxForm_T2121New_CCAPage1.h"
#include "PageDecimals.h"
#include "ui_TaxForm_T2121New_CCAPage1.h"

TaxForm_T2121New_CCAPage1::TaxForm_T2121New_CCAPage1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent), m_ui(new Ui::TaxForm_T2121New_CCAPage1)
{
    m_ui->setupUi(this);
}

TaxForm_T2121New_CCAPage1::TaxForm_T2121New_CCAPage1(const char* title, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(title, form, parent), m_ui(new Ui::TaxForm_T2121New_CCAPage1)
{
    m_ui->setupUi(this);
}

TaxForm_T2121New_CCAPage1::~TaxForm_T2121New_CCAPage1() { delete m_ui; }

void TaxForm_T2121New_CCAPage1::AssociateFormData()
{
    setEntryDecimals(this, {"fld_a_Rate_"}, 4);
    SameNameBindingPage::AssociateFormData();
}
