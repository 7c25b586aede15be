#include "TaxForm_Sch7_tab2.h"
#include "ui_TaxForm_Sch7_tab2.h"

TaxForm_Sch7_tab2::TaxForm_Sch7_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_Sch7_tab2().setupUi(this);
}

TaxForm_Sch7_tab2::TaxForm_Sch7_tab2(const char* title, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(title, form, parent)
{
    Ui::TaxForm_Sch7_tab2().setupUi(this);
}
