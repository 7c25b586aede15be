#include "TaxForm_SK_Sch12_tab1.h"
#include "ui_TaxForm_SK_Sch12_tab1.h"

TaxForm_SK_Sch12_tab1::TaxForm_SK_Sch12_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_SK_Sch12_tab1().setupUi(this);
}
