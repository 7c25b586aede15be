#include "TaxForm_Sch8_14_tab1.h"
#include "ui_TaxForm_Sch8_14_tab1.h"

TaxForm_Sch8_14_tab1::TaxForm_Sch8_14_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_Sch8_14_tab1().setupUi(this);
}
