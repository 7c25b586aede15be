#include "TaxForm_MB_Credit_tab5.h"
#include "ui_TaxForm_MB_Credit_tab5.h"

TaxForm_MB_Credit_tab5::TaxForm_MB_Credit_tab5(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_MB_Credit_tab5().setupUi(this);
}
