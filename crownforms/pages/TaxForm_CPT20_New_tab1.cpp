#include "TaxForm_CPT20_New_tab1.h"
#include "TaxData_CPT20_New.h"
#include "ui_TaxForm_CPT20_New_tab1.h"

TaxForm_CPT20_New_tab1::TaxForm_CPT20_New_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
    , m_ui(new Ui::TaxForm_CPT20_New_tab1)
{
    m_ui->setupUi(this);
    bindOnlyTo<TaxData_CPT20_New>();
}

TaxForm_CPT20_New_tab1::~TaxForm_CPT20_New_tab1() { delete m_ui; }
