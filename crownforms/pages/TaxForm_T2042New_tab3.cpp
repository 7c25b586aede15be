#include "TaxForm_T2042New_tab3.h"
#include "PageDecimals.h"
#include "ui_TaxForm_T2042New_tab3.h"

TaxForm_T2042New_tab3::TaxForm_T2042New_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent), m_ui(new Ui::TaxForm_T2042New_tab3)
{
    m_ui->setupUi(this);
}

TaxForm_T2042New_tab3::TaxForm_T2042New_tab3(const char* title, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(title, form, parent), m_ui(new Ui::TaxForm_T2042New_tab3)
{
    m_ui->setupUi(this);
}

TaxForm_T2042New_tab3::~TaxForm_T2042New_tab3() { delete m_ui; }

void TaxForm_T2042New_tab3::AssociateFormData()
{
    // The province lists are filled before they are bound: filling them is no edit.
    loadProvinceLists();
    setEntryDecimals(this, {"fld_usehome_personal_rate", "fld_coowner_percent_"}, 4);
    SameNameBindingPage::AssociateFormData();
}
