#include "TaxForm_NL_Tax_tab3.h"
#include "TaxData_NL_Tax.h"
#include "ui_TaxForm_NL_Tax_tab3.h"

TaxForm_NL_Tax_tab3::TaxForm_NL_Tax_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_NL_Tax_tab3().setupUi(this);
    bindOnlyTo<TaxData_NL_Tax>();
}
