#include "TaxForm_YT_Tax_tab3.h"
#include "TaxData_YT_Tax.h"
#include "ui_TaxForm_YT_Tax_tab3.h"

TaxForm_YT_Tax_tab3::TaxForm_YT_Tax_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_YT_Tax_tab3().setupUi(this);
    bindOnlyTo<TaxData_YT_Tax>();
}
