#include "TaxForm_Sch8_14_tab3.h"
#include "ui_TaxForm_Sch8_14_tab3.h"

TaxForm_Sch8_14_tab3::TaxForm_Sch8_14_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_Sch8_14_tab3().setupUi(this);
}
