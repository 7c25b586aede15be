#include "TaxForm_NB_Tax_tab3.h"
#include "TaxData_NB_Tax.h"
#include "ui_TaxForm_NB_Tax_tab3.h"

TaxForm_NB_Tax_tab3::TaxForm_NB_Tax_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_NB_Tax_tab3().setupUi(this);
    bindOnlyTo<TaxData_NB_Tax>();
}
