#include "TaxForm_T1258New_tab1.h"
#include "TaxData_T1258New.h"
#include "ui_TaxForm_T1258New_tab1.h"

TaxForm_T1258New_tab1::TaxForm_T1258New_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_T1258New_tab1().setupUi(this);
    bindOnlyTo<TaxData_T1258New>();
}
