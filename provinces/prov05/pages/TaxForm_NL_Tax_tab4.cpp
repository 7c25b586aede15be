#include "TaxForm_NL_Tax_tab4.h"
#include "TaxData_NL_Tax.h"
#include "ui_TaxForm_NL_Tax_tab4.h"

TaxForm_NL_Tax_tab4::TaxForm_NL_Tax_tab4(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_NL_Tax_tab4().setupUi(this);
    bindOnlyTo<TaxData_NL_Tax>();
}
