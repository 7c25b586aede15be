#include "TaxForm_RC381_tab7.h"
#include "TaxData_RC381.h"
#include "ui_TaxForm_RC381_tab7.h"

TaxForm_RC381_tab7::TaxForm_RC381_tab7(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
    , m_ui(new Ui::TaxForm_RC381_tab7)
{
    m_ui->setupUi(this);
    bindOnlyTo<TaxData_RC381>();
    m_ui->fld_Part4_line22->m_decimals = 5;
}

TaxForm_RC381_tab7::~TaxForm_RC381_tab7() { delete m_ui; }
