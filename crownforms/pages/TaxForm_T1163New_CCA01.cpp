#include "TaxForm_T1163New_CCA01.h"
#include "ui_TaxForm_T1163New_CCA01.h"

TaxForm_T1163New_CCA01::TaxForm_T1163New_CCA01(int pageNumber, CTaxData_Form* form, QWidget* parent) : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_T1163New_CCA01().setupUi(this);
}
