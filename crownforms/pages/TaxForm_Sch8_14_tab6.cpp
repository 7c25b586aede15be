#include "TaxForm_Sch8_14_tab6.h"
#include "ui_TaxForm_Sch8_14_tab6.h"

TaxForm_Sch8_14_tab6::TaxForm_Sch8_14_tab6(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_Sch8_14_tab6().setupUi(this);
}
