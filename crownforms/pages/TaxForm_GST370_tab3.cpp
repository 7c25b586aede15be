#include "TaxForm_GST370_tab3.h"
#include "ui_TaxForm_GST370_tab3.h"

TaxForm_GST370_tab3::TaxForm_GST370_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent) : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_GST370_tab3().setupUi(this);
}
