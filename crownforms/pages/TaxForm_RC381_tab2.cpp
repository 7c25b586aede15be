#include "TaxForm_RC381_tab2.h"
#include "TaxData_RC381.h"
#include "ui_TaxForm_RC381_tab2.h"

TaxForm_RC381_tab2::TaxForm_RC381_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
    , m_ui(new Ui::TaxForm_RC381_tab2)
{
    m_ui->setupUi(this);
    bindOnlyTo<TaxData_RC381>();
    m_ui->fld_CPPRate->m_decimals = 5;
}

TaxForm_RC381_tab2::~TaxForm_RC381_tab2() { delete m_ui; }
