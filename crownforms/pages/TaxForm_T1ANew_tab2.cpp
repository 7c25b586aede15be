#include "TaxForm_T1ANew_tab2.h"
#include "ui_TaxForm_T1ANew_tab2.h"

TaxForm_T1ANew_tab2::TaxForm_T1ANew_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_T1ANew_tab2().setupUi(this);
}
