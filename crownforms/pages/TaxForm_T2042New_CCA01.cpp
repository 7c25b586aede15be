#include "TaxForm_T2042New_CCA01.h"
#include "PageDecimals.h"
#include "ui_TaxForm_T2042New_CCA01.h"

TaxForm_T2042New_CCA01::TaxForm_T2042New_CCA01(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent), m_ui(new Ui::TaxForm_T2042New_CCA01)
{
    m_ui->setupUi(this);
}

TaxForm_T2042New_CCA01::TaxForm_T2042New_CCA01(const char* title, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(title, form, parent), m_ui(new Ui::TaxForm_T2042New_CCA01)
{
    m_ui->setupUi(this);
}

TaxForm_T2042New_CCA01::~TaxForm_T2042New_CCA01() { delete m_ui; }

void TaxForm_T2042New_CCA01::AssociateFormData()
{
    setEntryDecimals(this, {"fld_a_Rate_", "fld_rate_"}, 4);
    SameNameBindingPage::AssociateFormData();
}
