#include "TaxForm_GST370_tab1.h"
#include "ui_TaxForm_GST370_tab1.h"

TaxForm_GST370_tab1::TaxForm_GST370_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent) : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_GST370_tab1().setupUi(this);
}
