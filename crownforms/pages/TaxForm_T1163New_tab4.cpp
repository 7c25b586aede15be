#include "TaxForm_T1163New_tab4.h"
#include "ui_TaxForm_T1163New_tab4.h"

TaxForm_T1163New_tab4::TaxForm_T1163New_tab4(int pageNumber, CTaxData_Form* form, QWidget* parent) : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_T1163New_tab4().setupUi(this);
}
