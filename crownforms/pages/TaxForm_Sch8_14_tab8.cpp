#include "TaxForm_Sch8_14_tab8.h"
#include "ui_TaxForm_Sch8_14_tab8.h"

TaxForm_Sch8_14_tab8::TaxForm_Sch8_14_tab8(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_Sch8_14_tab8().setupUi(this);
}
