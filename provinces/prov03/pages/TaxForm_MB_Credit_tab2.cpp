#include "TaxForm_MB_Credit_tab2.h"
#include "ui_TaxForm_MB_Credit_tab2.h"

TaxForm_MB_Credit_tab2::TaxForm_MB_Credit_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_MB_Credit_tab2().setupUi(this);
}
