#include "TaxForm_RC381_tab1.h"
#include "TaxData_RC381.h"
#include "ui_TaxForm_RC381_tab1.h"

TaxForm_RC381_tab1::TaxForm_RC381_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
    , m_ui(new Ui::TaxForm_RC381_tab1)
{
    m_ui->setupUi(this);
    bindOnlyTo<TaxData_RC381>();
    for (DoubleLineEdit* month : {m_ui->fld_CPT30_Month, m_ui->fld_CPT30_Month2, m_ui->fld_372, m_ui->fld_374, m_ui->fld_A, m_ui->fld_B})
        month->m_decimals = 0;
}

TaxForm_RC381_tab1::~TaxForm_RC381_tab1() { delete m_ui; }
