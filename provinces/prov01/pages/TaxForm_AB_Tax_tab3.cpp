#include "TaxForm_AB_Tax_tab3.h"
#include "TaxData_AB_Tax.h"
#include "ui_TaxForm_AB_Tax_tab3.h"

TaxForm_AB_Tax_tab3::TaxForm_AB_Tax_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_AB_Tax_tab3().setupUi(this);
    bindOnlyTo<TaxData_AB_Tax>();
}
