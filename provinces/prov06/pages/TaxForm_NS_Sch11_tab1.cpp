#include "TaxForm_NS_Sch11_tab1.h"
#include "TaxData_NS_Sch11.h"
#include "ui_TaxForm_NS_Sch11_tab1.h"

TaxForm_NS_Sch11_tab1::TaxForm_NS_Sch11_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_NS_Sch11_tab1().setupUi(this);
    bindOnlyTo<TaxData_NS_Sch11>();
}
