#include "TaxForm_T1163New_CCA02.h"
#include "ui_TaxForm_T1163New_CCA02.h"

TaxForm_T1163New_CCA02::TaxForm_T1163New_CCA02(int pageNumber, CTaxData_Form* form, QWidget* parent) : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_T1163New_CCA02().setupUi(this);
}
