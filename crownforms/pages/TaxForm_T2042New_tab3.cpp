#include "TaxForm_T2042New_tab3.h"
#include "ui_TaxForm_T2042New_tab3.h"

TaxForm_T2042New_tab3::TaxForm_T2042New_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_T2042New_tab3().setupUi(this);
    loadProvinceLists();
}
