#include "TaxForm_NU_Tax_tab3.h"
#include "TaxData_NU_Tax.h"
#include "ui_TaxForm_NU_Tax_tab3.h"

TaxForm_NU_Tax_tab3::TaxForm_NU_Tax_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_NU_Tax_tab3().setupUi(this);
    bindOnlyTo<TaxData_NU_Tax>();
}
