#include "TaxForm_T2121New_tab1.h"
#include "CSharableTaxData_Form.h"
#include "PageDecimals.h"
#include "ui_TaxForm_T2121New_tab1.h"

TaxForm_T2121New_tab1::TaxForm_T2121New_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent), m_ui(new Ui::TaxForm_T2121New_tab1)
{
    m_ui->setupUi(this);
    loadProvinceLists();
}

TaxForm_T2121New_tab1::TaxForm_T2121New_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(title, form, parent), m_ui(new Ui::TaxForm_T2121New_tab1)
{
    m_ui->setupUi(this);
    loadProvinceLists();
}

TaxForm_T2121New_tab1::~TaxForm_T2121New_tab1() { delete m_ui; }

void TaxForm_T2121New_tab1::AssociateFormData()
{
    setEntryDecimals(this, {"fld_percentowner", "fld_webincome_percent"}, 4);
    setEntryDecimals(this, {"fld_websites"}, 0);
    SameNameBindingPage::AssociateFormData();
    // The box is the shared-form base's own, shown under another name.
    auto* t = qobject_cast<CSharableTaxData_Form*>(m_form);
    if (t)
        bindCheck(m_ui->fld_bOverwritePercentIfShared_1, t->fld_bOverwritePercentIfShared);
}
