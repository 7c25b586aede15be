#include "TaxForm_MB_Credit_tab1.h"
#include "ui_TaxForm_MB_Credit_tab1.h"

TaxForm_MB_Credit_tab1::TaxForm_MB_Credit_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_MB_Credit_tab1().setupUi(this);
}
