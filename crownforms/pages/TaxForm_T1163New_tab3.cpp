#include "TaxForm_T1163New_tab3.h"
#include "ui_TaxForm_T1163New_tab3.h"

TaxForm_T1163New_tab3::TaxForm_T1163New_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent) : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_T1163New_tab3().setupUi(this);
}
