#include "TaxForm_YT_Sch14_tab1.h"
#include "TaxData_YT_Sch14.h"
#include "ui_TaxForm_YT_Sch14_tab1.h"

TaxForm_YT_Sch14_tab1::TaxForm_YT_Sch14_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_YT_Sch14_tab1().setupUi(this);
    bindOnlyTo<TaxData_YT_Sch14>();
}
