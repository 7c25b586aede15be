#include "TaxForm_T776New_tab4.h"
#include "ui_TaxForm_T776New_tab4.h"

TaxForm_T776New_tab4::TaxForm_T776New_tab4(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent), m_ui(new Ui::TaxForm_T776New_tab4)
{
    m_ui->setupUi(this);
}

TaxForm_T776New_tab4::~TaxForm_T776New_tab4() { delete m_ui; }
