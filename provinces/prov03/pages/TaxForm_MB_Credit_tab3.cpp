#include "TaxForm_MB_Credit_tab3.h"
#include "ui_TaxForm_MB_Credit_tab3.h"

TaxForm_MB_Credit_tab3::TaxForm_MB_Credit_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_MB_Credit_tab3().setupUi(this);
}
