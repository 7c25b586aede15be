#include "TaxForm_MB_Credit_tab4.h"
#include "ui_TaxForm_MB_Credit_tab4.h"

TaxForm_MB_Credit_tab4::TaxForm_MB_Credit_tab4(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_MB_Credit_tab4().setupUi(this);
}
