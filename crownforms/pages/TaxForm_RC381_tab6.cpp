#include "TaxForm_RC381_tab6.h"
#include "TaxData_RC381.h"
#include "ui_TaxForm_RC381_tab6.h"

TaxForm_RC381_tab6::TaxForm_RC381_tab6(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
    , m_ui(new Ui::TaxForm_RC381_tab6)
{
    m_ui->setupUi(this);
    bindOnlyTo<TaxData_RC381>();
}

TaxForm_RC381_tab6::~TaxForm_RC381_tab6() { delete m_ui; }
