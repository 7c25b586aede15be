#include "TaxForm_NT_Sch11_tab1.h"
#include "TaxData_NT_Sch11.h"
#include "ui_TaxForm_NT_Sch11_tab1.h"

TaxForm_NT_Sch11_tab1::TaxForm_NT_Sch11_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_NT_Sch11_tab1().setupUi(this);
    bindOnlyTo<TaxData_NT_Sch11>();
}
