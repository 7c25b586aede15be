#include "TaxForm_Sch8_14_tab4.h"
#include "ui_TaxForm_Sch8_14_tab4.h"

TaxForm_Sch8_14_tab4::TaxForm_Sch8_14_tab4(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_Sch8_14_tab4().setupUi(this);
}
