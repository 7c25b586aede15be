#include "TaxForm_Sch8_14_tab7.h"
#include "ui_TaxForm_Sch8_14_tab7.h"

TaxForm_Sch8_14_tab7::TaxForm_Sch8_14_tab7(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_Sch8_14_tab7().setupUi(this);
}
