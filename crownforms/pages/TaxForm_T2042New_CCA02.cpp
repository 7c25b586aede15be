#include "TaxForm_T2042New_CCA02.h"
#include "ui_TaxForm_T2042New_CCA02.h"

TaxForm_T2042New_CCA02::TaxForm_T2042New_CCA02(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_T2042New_CCA02().setupUi(this);
}
