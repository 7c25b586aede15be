#include "TaxForm_Sch12_2016_tab1.h"
#include "ui_TaxForm_Sch12_2016_tab1.h"

TaxForm_Sch12_2016_tab1::TaxForm_Sch12_2016_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_Sch12_2016_tab1().setupUi(this);
}

TaxForm_Sch12_2016_tab1::TaxForm_Sch12_2016_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(title, form, parent)
{
    Ui::TaxForm_Sch12_2016_tab1().setupUi(this);
}
