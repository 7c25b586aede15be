#include "TaxForm_T776New_tab1.h"
#include "PageDecimals.h"
#include "ui_TaxForm_T776New_tab1.h"

TaxForm_T776New_tab1::TaxForm_T776New_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent), m_ui(new Ui::TaxForm_T776New_tab1)
{
    m_ui->setupUi(this);
}

TaxForm_T776New_tab1::TaxForm_T776New_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(title, form, parent), m_ui(new Ui::TaxForm_T776New_tab1)
{
    m_ui->setupUi(this);
}

TaxForm_T776New_tab1::~TaxForm_T776New_tab1() { delete m_ui; }

void TaxForm_T776New_tab1::AssociateFormData()
{
    loadProvinceLists();
    setEntryDecimals(this, {"fld_ownership_percent", "fld_coowner_percent_"}, 4);
    SameNameBindingPage::AssociateFormData();
}
