#include "TaxForm_Sch8_14_tab5.h"
#include "ui_TaxForm_Sch8_14_tab5.h"

TaxForm_Sch8_14_tab5::TaxForm_Sch8_14_tab5(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_Sch8_14_tab5().setupUi(this);
}
