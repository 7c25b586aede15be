#include "TaxForm_PE_Tax_tab3.h"
#include "TaxData_PE_Tax.h"
#include "ui_TaxForm_PE_Tax_tab3.h"

TaxForm_PE_Tax_tab3::TaxForm_PE_Tax_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_PE_Tax_tab3().setupUi(this);
    bindOnlyTo<TaxData_PE_Tax>();
}
