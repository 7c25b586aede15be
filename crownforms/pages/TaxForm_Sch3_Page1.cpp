#include "TaxForm_Sch3_Page1.h"
#include "CT1ComboBox.h"
#include "ui_TaxForm_Sch3_Page1.h"

TaxForm_Sch3_Page1::TaxForm_Sch3_Page1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_Sch3_Page1::TaxForm_Sch3_Page1(const char* title, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_Sch3_Page1::setupLayout()
{
    Ui::TaxForm_Sch3_Page1().setupUi(this);
    // The province lists are filled before the page binds them.
    for (CT1ComboBox* list : findChildren<CT1ComboBox*>())
        list->LoadProvs();
}
