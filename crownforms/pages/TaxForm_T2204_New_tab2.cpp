#include "TaxForm_T2204_New_tab2.h"
#include "TaxData_T2204_New.h"
#include "ui_TaxForm_T2204_New_tab2.h"

TaxForm_T2204_New_tab2::TaxForm_T2204_New_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent) : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_T2204_New_tab2().setupUi(this);
    bindOnlyTo<TaxData_T2204_New>();
}
