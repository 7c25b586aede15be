#include "TaxForm_RC381_tab3.h"
#include "TaxData_RC381.h"
#include "ui_TaxForm_RC381_tab3.h"

TaxForm_RC381_tab3::TaxForm_RC381_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
    , m_ui(new Ui::TaxForm_RC381_tab3)
{
    m_ui->setupUi(this);
    bindOnlyTo<TaxData_RC381>();
}

TaxForm_RC381_tab3::~TaxForm_RC381_tab3() { delete m_ui; }
