#include "TaxForm_Sch8_14_tab6.h"
#include "ui_TaxForm_Sch8_14_tab6.h"

TaxForm_Sch8_14_tab6::TaxForm_Sch8_14_tab6(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_Sch8_14_tab6::TaxForm_Sch8_14_tab6(const char* title, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(title, form, parent)
{
    setupLayout();
}

TaxForm_Sch8_14_tab6::~TaxForm_Sch8_14_tab6() { delete m_ui; }

void TaxForm_Sch8_14_tab6::setupLayout()
{
    m_ui = new Ui::TaxForm_Sch8_14_tab6;
    m_ui->setupUi(this);
}
