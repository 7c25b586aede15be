#include "TaxForm_Sch6_NU_tab2.h"
#include "ui_TaxForm_Sch6_NU_tab2.h"

TaxForm_Sch6_NU_tab2::TaxForm_Sch6_NU_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_Sch6_NU_tab2::TaxForm_Sch6_NU_tab2(const char* title, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(title, form, parent)
{
    setupLayout();
}

TaxForm_Sch6_NU_tab2::~TaxForm_Sch6_NU_tab2() { delete m_ui; }

void TaxForm_Sch6_NU_tab2::setupLayout()
{
    m_ui = new Ui::TaxForm_Sch6_NU_tab2;
    m_ui->setupUi(this);
}
