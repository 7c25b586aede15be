#include "TaxForm_RC267New_tab1.h"
#include "TaxData_RC267New.h"
#include "ui_TaxForm_RC267New_tab1.h"

TaxForm_RC267New_tab1::TaxForm_RC267New_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent) : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_RC267New_tab1().setupUi(this);
    bindOnlyTo<TaxData_RC267New>();
}
