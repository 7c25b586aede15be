#include "TaxForm_T776New_tab4.h"
#include "ui_TaxForm_T776New_tab4.h"

TaxForm_T776New_tab4::TaxForm_T776New_tab4(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    Ui::TaxForm_T776New_tab4().setupUi(this);
}
