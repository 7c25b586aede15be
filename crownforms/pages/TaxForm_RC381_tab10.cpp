#include "TaxForm_RC381_tab10.h"
#include "TaxData_RC381.h"
#include "ui_TaxForm_RC381_tab10.h"

TaxForm_RC381_tab10::TaxForm_RC381_tab10(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
    , m_ui(new Ui::TaxForm_RC381_tab10)
{
    m_ui->setupUi(this);
    bindOnlyTo<TaxData_RC381>();
}

TaxForm_RC381_tab10::~TaxForm_RC381_tab10() { delete m_ui; }
