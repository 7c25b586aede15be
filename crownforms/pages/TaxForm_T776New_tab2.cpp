#include "TaxForm_T776New_tab2.h"
#include "ui_TaxForm_T776New_tab2.h"

TaxForm_T776New_tab2::TaxForm_T776New_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    Ui::TaxForm_T776New_tab2().setupUi(this);
}
