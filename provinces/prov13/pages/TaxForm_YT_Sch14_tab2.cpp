#include "TaxForm_YT_Sch14_tab2.h"
#include "TaxData_YT_Sch14.h"
#include "ui_TaxForm_YT_Sch14_tab2.h"

TaxForm_YT_Sch14_tab2::TaxForm_YT_Sch14_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_YT_Sch14_tab2().setupUi(this);
    bindOnlyTo<TaxData_YT_Sch14>();
}
