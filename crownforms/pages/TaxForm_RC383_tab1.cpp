#include "TaxForm_RC383_tab1.h"
#include "TaxData_RC383.h"
#include "ui_TaxForm_RC383_tab1.h"

TaxForm_RC383_tab1::TaxForm_RC383_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent) : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_RC383_tab1().setupUi(this);
    bindOnlyTo<TaxData_RC383>();
}
