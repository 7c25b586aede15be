#include "TaxForm_RC381_tab7.h"
#include "ui_TaxForm_RC381_tab7.h"

TaxForm_RC381_tab7::TaxForm_RC381_tab7(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
    , m_ui(new Ui::TaxForm_RC381_tab7)
{
    m_ui->setupUi(this);
}

TaxForm_RC381_tab7::~TaxForm_RC381_tab7() { delete m_ui; }
