#include "TaxForm_RC381_tab11.h"
#include "TaxData_RC381.h"
#include "ui_TaxForm_RC381_tab11.h"

TaxForm_RC381_tab11::TaxForm_RC381_tab11(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
    , m_ui(new Ui::TaxForm_RC381_tab11)
{
    m_ui->setupUi(this);
    bindOnlyTo<TaxData_RC381>();
}

TaxForm_RC381_tab11::~TaxForm_RC381_tab11() { delete m_ui; }
