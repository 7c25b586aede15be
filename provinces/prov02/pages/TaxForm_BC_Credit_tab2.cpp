#include "TaxForm_BC_Credit_tab2.h"
#include "ui_TaxForm_BC_Credit_tab2.h"

TaxForm_BC_Credit_tab2::TaxForm_BC_Credit_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_BC_Credit_tab2().setupUi(this);
}
