#include "TaxForm_RC269_tab2.h"
#include "TaxData_RC269.h"
#include "ui_TaxForm_RC269_tab2.h"

TaxForm_RC269_tab2::TaxForm_RC269_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent) : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_RC269_tab2().setupUi(this);
    bindOnlyTo<TaxData_RC269>();
}
