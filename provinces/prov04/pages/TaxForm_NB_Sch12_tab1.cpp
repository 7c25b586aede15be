#include "TaxForm_NB_Sch12_tab1.h"
#include "TaxData_NB_Sch12.h"
#include "ui_TaxForm_NB_Sch12_tab1.h"

TaxForm_NB_Sch12_tab1::TaxForm_NB_Sch12_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_NB_Sch12_tab1().setupUi(this);
    bindOnlyTo<TaxData_NB_Sch12>();
}
