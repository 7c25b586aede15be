#include "TaxForm_Sch7_tab3.h"
#include "ui_TaxForm_Sch7_tab3.h"

TaxForm_Sch7_tab3::TaxForm_Sch7_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_Sch7_tab3().setupUi(this);
}

TaxForm_Sch7_tab3::TaxForm_Sch7_tab3(const char* title, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(title, form, parent)
{
    Ui::TaxForm_Sch7_tab3().setupUi(this);
}
