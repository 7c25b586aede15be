#include "TaxForm_BC_Sch12_tab1.h"
#include "ui_TaxForm_BC_Sch12_tab1.h"

TaxForm_BC_Sch12_tab1::TaxForm_BC_Sch12_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_BC_Sch12_tab1().setupUi(this);
}
