#include "TaxForm_NT_Tax_tab3.h"
#include "TaxData_NT_Tax.h"
#include "ui_TaxForm_NT_Tax_tab3.h"

TaxForm_NT_Tax_tab3::TaxForm_NT_Tax_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_NT_Tax_tab3().setupUi(this);
    bindOnlyTo<TaxData_NT_Tax>();
}
