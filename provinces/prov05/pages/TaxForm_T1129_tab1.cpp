#include "TaxForm_T1129_tab1.h"
#include "CTaxData_T1129.h"
#include "ui_TaxForm_T1129_tab1.h"

TaxForm_T1129_tab1::TaxForm_T1129_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_T1129_tab1().setupUi(this);
    bindOnlyTo<CTaxData_T1129>();
}
