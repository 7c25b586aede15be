#include "TaxForm_Sch8_14_tab2.h"
#include "ui_TaxForm_Sch8_14_tab2.h"

TaxForm_Sch8_14_tab2::TaxForm_Sch8_14_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_Sch8_14_tab2().setupUi(this);
}
