#include "TaxForm_T2121New_CCAPage1.h"
#include "ui_TaxForm_T2121New_CCAPage1.h"

TaxForm_T2121New_CCAPage1::TaxForm_T2121New_CCAPage1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_T2121New_CCAPage1().setupUi(this);
}
