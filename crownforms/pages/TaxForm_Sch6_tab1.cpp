#include "TaxForm_Sch6_tab1.h"
#include "ui_TaxForm_Sch6_tab1.h"

TaxForm_Sch6_tab1::TaxForm_Sch6_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_Sch6_tab1::TaxForm_Sch6_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(title, form, parent)
{
    setupLayout();
}

TaxForm_Sch6_tab1::~TaxForm_Sch6_tab1() { delete m_ui; }

void TaxForm_Sch6_tab1::setupLayout()
{
    m_ui = new Ui::TaxForm_Sch6_tab1;
    m_ui->setupUi(this);
}
