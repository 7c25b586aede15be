#include "TaxForm_GST370_tab2.h"
#include "ui_TaxForm_GST370_tab2.h"

TaxForm_GST370_tab2::TaxForm_GST370_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent) : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_GST370_tab2().setupUi(this);
}
