#include "TaxForm_T1170_Page1.h"
#include "ui_TaxForm_T1170_Page1.h"

TaxForm_T1170_Page1::TaxForm_T1170_Page1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_T1170_Page1::TaxForm_T1170_Page1(const char* title, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_T1170_Page1::setupLayout()
{
    Ui::TaxForm_T1170_Page1().setupUi(this);
}
